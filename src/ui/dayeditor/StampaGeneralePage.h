#pragma once
// The page "Stampa generale" of the timetable form: the course summary
// "RIEPILOGO". The user picks a course from the list of courses not
// ceased, chooses the colours of the module, unit and distribution bands
// and whether the secondary heading prints, then previews the summary.

#include "TimetableDay.h"

#include <QColor>
#include <QWidget>

class DatasetGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StampePage;

class StampaGeneralePage : public QWidget {
    Q_OBJECT
public:
    // The headings are the ones the page "Stampe" read when the form was shown.
    StampaGeneralePage(const StampePage *stampe, QWidget *parent = nullptr);

    // What the menu does before showing the page: the courses not ceased,
    // the initial colours, no course chosen.
    void apri();

    void dbg_corCellClick();
    void btn_pul_filtri_riepilogoClick();
    void btn_stampa_riepilogoClick();
    // A colour picker: the colour picked paints the picker.
    void sceltaColore(QPushButton *picker);

    // The colour a picker holds (what the print uses).
    static QColor colore(const QPushButton *picker);

signals:
    void chiudi();

private:
    QWidget *buildColours();
    void coloraPulsante(QPushButton *picker, const QColor &colour);
    void coloriIniziali();
    // The course chosen (none: every course's modules listed).
    void sceltaCorso(const timetable::Id &corso, const QString &testo);

    const StampePage *m_stampe;
    timetable::Id m_corso;
    DatasetGrid *dbg_cor;
    QLineEdit *edt_cor_sta2;
    QLabel *lbl_id_cor_sta2;
    QPushButton *btn_stampa_riepilogo, *btn_pul_filtri_riepilogo, *btn_chiudi_sta_gen;
    QPushButton *btn_color_mod, *btn_color_uni, *btn_color_rud;
    QCheckBox *ckb_testata2;
};
