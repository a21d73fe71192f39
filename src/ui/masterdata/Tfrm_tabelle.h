#pragma once
// The master-data form: one page per table in a page control whose tabs
// are hidden; the main menu opens one page at a time. The form holds what
// the pages share: the title, the organisation heading of the list prints,
// the grid widths, the search panel.

#include "LessonChecks.h"
#include "RecordForm.h"

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class Tfrm_tabelle : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrm_tabelle(QWidget *parent = nullptr);

    // What a menu entry does before it shows the form: the page of that
    // index opened (its lists, "Pulisci"; the shared list texts rebuilt
    // first where the page needs them), then shown alone.
    void apriPagina(int index);
    // Shows only the page of that index and its caption in lbl_titolo_tab.
    void mostra_pagina(int index);
    void focusFirstField() override;
    QWidget *pagina(int index) const;
    int paginaCorrente() const;
    template <typename Page>
    Page *page() const
    {
        return findChild<Page *>();
    }

    void larghezze_colonne(const QString &key) override;

    // Opens the search panel for a kind ("Docente", "Materia", "Obiettivo").
    void apriRicerca(const QString &kind, int top, int left);
    void btn_avvia_cercaClick();
    void btn_chiudi_cercaClick();

    QString sigla_cambiata = QStringLiteral("N");


    // After a change is saved that may break saved lessons (a holiday, a
    // calendar row, a subject's limit or hours): tells whoever shows the
    // lessons in conflict.
    void dopoModifica(const timetable::rules::ChangeFilter &change) { emit modificaSalvata(change); }

signals:
    void modificaSalvata(const timetable::rules::ChangeFilter &change);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    // Esc closes the search panel or an open pick sheet, nothing else.
    bool escape() override;

private:
    void buildPages();
    void buildSearchPanel();
    // Reopens the list of the search kind, filtered by pattern when given.
    void riapriElencoRicerca(const QString &pattern);

    QLabel *lbl_titolo_tab;
    QTabWidget *pgc_tab;
    QWidget *pnl_cerca;
    QLabel *lbl_cosa;
    QLineEdit *edt_cosa;
};

extern Tfrm_tabelle *frm_tabelle;
