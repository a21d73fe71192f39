#pragma once
// A date field: dd/mm/yyyy typed through a mask, a calendar to pick from,
// and "  /  /    " as the text of an empty field. A day or month typed with
// one digit and a year with two ("5/3/25") read as the whole date.

#include <QWidget>

class QLineEdit;
class QToolButton;

class MaskedDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit MaskedDateEdit(const QString &name, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void clear();
    QLineEdit *lineEdit() const { return m_edit; }

signals:
    void editingFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pickFromCalendar();

    QLineEdit *m_edit;
    QToolButton *m_button;
};
