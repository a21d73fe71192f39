#pragma once
// The sheet "Intestazione Stampa" of the page "Stampe": the agencies whose
// current one heads the prints with "dati agenzia", and the secondary
// heading kept in the organisation's row.

#include <QWidget>

class DatasetGrid;
class QPlainTextEdit;
class QPushButton;

class HeadingSheet : public QWidget {
    Q_OBJECT
public:
    explicit HeadingSheet(QWidget *parent = nullptr);

    // The stored secondary heading, as read when the form is shown.
    void mostraTestata2(const QString &text);
    QString testata2() const;
    // The heading of the current agency; empty when the list has none.
    QString intestazione_agenzia() const;

    void btn_memorizza_testataClick();
    void btn_elimina_testataClick();

private:
    DatasetGrid *SMDBGrid4;
    QPlainTextEdit *memo_testata2;
    QPushButton *btn_memorizza_testata, *btn_elimina_testata;
};
