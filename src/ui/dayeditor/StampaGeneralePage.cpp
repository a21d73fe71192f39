/*
 * Prints the summary of one course. A click in the t_cor grid chooses the course, and the page
 * shows it in a read-only field with its id in a hidden label. Choosing or clearing a course
 * reopens the summary modules through timetable::openSummaryModules. Three buttons hold the band
 * colours in a "colore" property, and a checkbox decides whether the second heading is printed.
 * Print needs a chosen course and a confirmation, then builds the settings, lays out the report
 * and opens a preview.
 */
#include "StampaGeneralePage.h"

#include "BusyIndicator.h"
#include "DatasetGrid.h"
#include "DialogService.h"
#include "FbError.h"
#include "PageWidgets.h"
#include "ReportLayout.h"
#include "ReportPreview.h"
#include "RiepilogoPrint.h"
#include "SceltaStampa.h"
#include "StampePage.h"
#include "Tdm.h"
#include "TimetableFormLists.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The default-constructed settings supply the initial band colours.
const timetable::RiepilogoSettings kIniziali;

// Example: 0x112233 becomes red 0x11, green 0x22, blue 0x33; any bits above 24 and the alpha are
// not used.
QColor fromRgb(unsigned rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

unsigned toRgb(const QColor &colour)
{
    // The inverse of fromRgb, packing the colour into 0xRRGGBB and dropping alpha.
    return (unsigned(colour.red()) << 16) | (unsigned(colour.green()) << 8) | unsigned(colour.blue());
}

} // namespace

StampaGeneralePage::StampaGeneralePage(const StampePage *stampe, QWidget *parent)
    : QWidget(parent), m_stampe(stampe)
{
    setObjectName(QStringLiteral("p_sta_gen"));

    auto *courses = new QGroupBox(QStringLiteral("Corsi"), this);
    dbg_cor = new DatasetGrid(QStringLiteral("dbg_cor"), dm->t_cor, DatasetGrid::Activation::ClickOrEnter, courses);
    (new QVBoxLayout(courses))->addWidget(dbg_cor);

    auto *chosen = new QGroupBox(QStringLiteral("Filtra stampa per il CORSO"), this);
    edt_cor_sta2 = readOnly(new QLineEdit(chosen));
    edt_cor_sta2->setObjectName(QStringLiteral("edt_cor_sta2"));
    // The hidden label carries the chosen course's id as text, and stays empty when no course is
    // chosen.
    lbl_id_cor_sta2 = hiddenLabel(QStringLiteral("lbl_id_cor_sta2"), chosen);
    btn_pul_filtri_riepilogo = pushButton(QStringLiteral("btn_pul_filtri_riepilogo"), QStringLiteral("Pulisci Filtri"), chosen);
    auto *chosenRow = new QHBoxLayout(chosen);
    chosenRow->addWidget(edt_cor_sta2, 1);
    chosenRow->addWidget(lbl_id_cor_sta2);
    chosenRow->addWidget(btn_pul_filtri_riepilogo);

    ckb_testata2 = new QCheckBox(QStringLiteral("Stampa due intestazioni (se attive)"), this);
    ckb_testata2->setObjectName(QStringLiteral("ckb_testata2"));
    ckb_testata2->setChecked(true);
    btn_stampa_riepilogo = pushButton(QStringLiteral("btn_stampa_riepilogo"), QStringLiteral("Stampa"), this);
    btn_chiudi_sta_gen = pushButton(QStringLiteral("btn_chiudi_sta_gen"), QStringLiteral("Chiudi"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btn_stampa_riepilogo);
    buttons->addStretch(1);
    buttons->addWidget(btn_chiudi_sta_gen);

    auto *left = new QVBoxLayout;
    left->addWidget(chosen);
    left->addWidget(buildColours());
    left->addWidget(ckb_testata2);
    left->addLayout(buttons);
    left->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addWidget(courses, 3);

    connect(dbg_cor, &DatasetGrid::rowClicked, this, &StampaGeneralePage::dbg_corCellClick);
    connect(btn_pul_filtri_riepilogo, &QPushButton::clicked, this, &StampaGeneralePage::btn_pul_filtri_riepilogoClick);
    connect(btn_stampa_riepilogo, &QPushButton::clicked, this, &StampaGeneralePage::btn_stampa_riepilogoClick);
    connect(btn_chiudi_sta_gen, &QPushButton::clicked, this, &StampaGeneralePage::chiudi);
    // The buttons are coloured here, so colore() finds a colour in every button before any print.
    coloriIniziali();
}

QWidget *StampaGeneralePage::buildColours()
{
    auto *box = new QGroupBox(QStringLiteral("Colore bande:"), this);
    btn_color_mod = pushButton(QStringLiteral("btn_color_mod"), QStringLiteral("Moduli..................."), box);
    btn_color_uni = pushButton(QStringLiteral("btn_color_uni"), QStringLiteral("Unità Didattiche...."), box);
    btn_color_rud = pushButton(QStringLiteral("btn_color_rud"), QStringLiteral("Ripartiz. Unità Did."), box);
    auto *layout = new QVBoxLayout(box);
    for (QPushButton *picker : {btn_color_mod, btn_color_uni, btn_color_rud}) {
        layout->addWidget(picker);
        connect(picker, &QPushButton::clicked, this, [this, picker] { sceltaColore(picker); });
    }
    return box;
}

void StampaGeneralePage::coloraPulsante(QPushButton *picker, const QColor &colour)
{
    // The property is the value printing reads; the stylesheet only shows it, with black text so
    // the label stays readable on any colour.
    picker->setProperty("colore", colour);
    picker->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; }").arg(colour.name()));
}

QColor StampaGeneralePage::colore(const QPushButton *picker)
{
    return picker->property("colore").value<QColor>();
}

void StampaGeneralePage::coloriIniziali()
{
    coloraPulsante(btn_color_mod, kIniziali.moduli);
    coloraPulsante(btn_color_uni, kIniziali.unita);
    coloraPulsante(btn_color_rud, kIniziali.ripartizioni);
    ckb_testata2->setChecked(true);
}

void StampaGeneralePage::sceltaColore(QPushButton *picker)
{
    // The dialog opens on the button's current colour; when it returns nothing the button keeps
    // its colour.
    if (const std::optional<unsigned> picked = dialogs().colour(toRgb(colore(picker))))
        coloraPulsante(picker, fromRgb(*picked));
}

void StampaGeneralePage::apri()
{
    // Courses are reopened, colours and the two-headings box are reset, and the course is cleared,
    // which also reopens the summary modules with no course.
    timetable::openCourses(*dm);
    coloriIniziali();
    btn_pul_filtri_riepilogoClick();
}

void StampaGeneralePage::dbg_corCellClick()
{
    const Dataset &cor = dm->t_cor;
    if (cor.isEmpty() || cor.currentRow() < 0)
        return;
    // The field shows "Sigla_Corso - descrizione_breve" for the chosen course.
    sceltaCorso(timetable::idOf(cor.field(QStringLiteral("id"))),
                cor.text(QStringLiteral("Sigla_Corso")) + QStringLiteral(" - ")
                    + cor.text(QStringLiteral("descrizione_breve")));
}

void StampaGeneralePage::btn_pul_filtri_riepilogoClick()
{
    // Clearing passes no id and empty text through the same path as a choice.
    sceltaCorso(std::nullopt, QString());
}

void StampaGeneralePage::sceltaCorso(const timetable::Id &corso, const QString &testo)
{
    m_corso = corso;
    lbl_id_cor_sta2->setText(corso ? QString::number(*corso) : QString());
    edt_cor_sta2->setText(testo);
    // The summary modules follow every choice and every clear of the course.
    timetable::openSummaryModules(*dm, corso);
}

void StampaGeneralePage::btn_stampa_riepilogoClick()
{
    if (!m_corso) {
        dm->messaggio(QStringLiteral("Selezionare prima il Corso!"));
        return;
    }
    if (dm->chiedi(QStringLiteral("Effettuare la stampa?")) == QLatin1String("N"))
        return;
    // The chosen course, not the list's current row: moving in the list
    // with the keyboard does not choose.
    std::optional<reports::Report> report;
    reports::PagedReport pages;
    // BusyIndicator lives only inside the try, so it has ended before any message appears. An
    // fb::Error from building or laying out the report shows its text and ends the print with no
    // preview.
    try {
        BusyIndicator busy;
        timetable::RiepilogoSettings settings;
        settings.heading = m_stampe->intestazione_ente();
        // The second heading is copied only while its checkbox is ticked; otherwise the setting
        // keeps its default.
        if (ckb_testata2->isChecked())
            settings.secondaryHeading = m_stampe->impostazioniStampa().secondaryHeading;
        settings.moduli = colore(btn_color_mod);
        settings.unita = colore(btn_color_uni);
        settings.ripartizioni = colore(btn_color_rud);
        // Today's date goes into the report; no report means no data, and that message is shown
        // after the try.
        report = timetable::stampaRiepilogoCorso(*dm, *m_corso, settings, QDate::currentDate());
        if (report)
            pages = reports::layoutReport(*report);
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    if (!report) {
        dm->messaggio(timetable::kNessunDatoRiepilogo);
        return;
    }
    // The preview is parented to this page.
    reports::showPreview(pages, this);
}
