#pragma once
// Which trainer teaches which subject in which course (f08doc_mat). No
// record pattern: three lists side by side, the current rows of the three
// are paired by "Salva"; the pairs list below, filtered by a click on any
// of the three, tells its filter by the title and colour of its frame; a
// pair is deleted from the pairs list's pop-up menu.

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QWidget>

class Dataset;
class DatasetGrid;
class QGroupBox;
class Tfrm_tabelle;

class AbbinamentiPage : public QWidget {
    Q_OBJECT
public:
    explicit AbbinamentiPage(Tfrm_tabelle *form);

    // What the menu entry does before the page is shown: the three lists
    // and all pairs, titled "Elenco abbinamenti generale" in black.
    void apri();

    void dbg_cor_domaCellClick();
    void dbg_mat_domaCellClick();
    void dbg_doc_domaCellClick();
    void dbg_domaCellClick();       // the three lists move to the pair
    void btn_all_abb_domaClick();   // "Vedi tutti gli abbinamenti"
    void AdvGlowButton2Click();     // "Salva"
    void EliminaAbbinamento1Click(); // pop-up "Elimina  abbinamento selezionato"
    void AdvGlowButton13Click();    // "Chiudi"

    QString titolo() const;
    QColor coloreTitolo() const { return m_colore; }

private:
    // Reopens the pairs list, with a filter on one id when column is given.
    void elenco(const QString &column, const QVariant &id, const QString &title, const QColor &colour);

    Tfrm_tabelle *m_form;
    QGroupBox *pnl_abbina_doc_mat;
    QColor m_colore;
};
