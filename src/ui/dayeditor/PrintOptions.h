#pragma once
// The options of the page "Stampe": whether a trainer's print shows only
// that trainer, which heading the print carries (with "Scegli loghi"),
// and whether each week starts a page.

#include <QWidget>

class QPushButton;
class QRadioButton;

class PrintOptions : public QWidget {
    Q_OBJECT
public:
    explicit PrintOptions(QWidget *parent = nullptr);

    bool soloFormatore() const;
    // "dati agenzia" rather than the organisation's.
    bool conAgenzia() const;
    bool paginaSettimana() const;

    void rdb_ageClick();

    // The options in the order Tab goes through them.
    QList<QWidget *> ordineTab() const;

signals:
    // "dati agenzia" chosen: the agencies are wanted.
    void agenziaScelta();
    // "Scegli loghi".
    void loghiChiesti();

private:
    QRadioButton *rdb_doc_si, *rdb_doc_no, *rdb_ente, *rdb_age, *rdb_week_si, *rdb_week_no;
    QPushButton *btn_loghi;
};
