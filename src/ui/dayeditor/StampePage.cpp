#include "StampePage.h"

#include "DatasetGrid.h"
#include "DayListGrid.h"
#include "HeadingSheet.h"
#include "LogoSheet.h"
#include "PageWidgets.h"
#include "Tdm.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QRadioButton *radio(const QString &name, const QString &text, QWidget *parent)
{
    auto *r = new QRadioButton(text, parent);
    r->setObjectName(name);
    return r;
}

// A caption and a choice of two, the first chosen.
QGroupBox *choice(const QString &caption, QRadioButton *first, QRadioButton *second, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    first->setParent(box);
    second->setParent(box);
    first->setChecked(true);
    auto *group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addStretch(1);
    return box;
}

} // namespace

StampePage::StampePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("p_stampe"));

    auto *left = new QVBoxLayout;
    left->addWidget(buildFilters());
    left->addWidget(buildOptions());
    left->addWidget(buildNote());
    left->addWidget(buildPrintButtons());
    left->addStretch(1);
    auto *leftPanel = new QWidget(this);
    leftPanel->setLayout(left);

    auto *top = new QWidget(this);
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(leftPanel, 2);
    topLayout->addWidget(buildSheets(), 3);

    auto *split = new QSplitter(Qt::Vertical, this);
    dbg_orario = new DayListGrid(QStringLiteral("dbg_orario"), dm->t_ora, split);
    split->addWidget(top);
    split->addWidget(dbg_orario);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);
    impostaTastiera();
}

QWidget *StampePage::buildOptions()
{
    auto *options = new QWidget(this);
    rdb_doc_si = radio(QStringLiteral("rdb_doc_si"), QStringLiteral("Sì"), options);
    rdb_doc_no = radio(QStringLiteral("rdb_doc_no"), QStringLiteral("No"), options);
    rdb_ente = radio(QStringLiteral("rdb_ente"), QStringLiteral("dati ente gestore"), options);
    rdb_age = radio(QStringLiteral("rdb_age"), QStringLiteral("dati agenzia"), options);
    rdb_week_si = radio(QStringLiteral("rdb_week_si"), QStringLiteral("Sì"), options);
    rdb_week_no = radio(QStringLiteral("rdb_week_no"), QStringLiteral("No"), options);
    btn_loghi = pushButton(QStringLiteral("btn_loghi"), QStringLiteral("Scegli loghi"), options);
    auto *layout = new QVBoxLayout(options);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(choice(QStringLiteral("Vedere solo questo formatore"), rdb_doc_si, rdb_doc_no, options));
    auto *heading = new QHBoxLayout;
    heading->addWidget(choice(QStringLiteral("Sulla stampa riportare:"), rdb_ente, rdb_age, options), 1);
    heading->addWidget(btn_loghi);
    layout->addLayout(heading);
    layout->addWidget(choice(QStringLiteral("Stampare una pagina a settimana"), rdb_week_si, rdb_week_no, options));
    connect(rdb_age, &QRadioButton::clicked, this, &StampePage::rdb_ageClick);
    connect(btn_loghi, &QPushButton::clicked, this, [this] { showSheet(p_loghi_sta); });
    return options;
}

QWidget *StampePage::buildPrintButtons()
{
    auto *panel = new QWidget(this);
    btn_stampa_a4 = pushButton(QStringLiteral("btn_stampa_a4"),
                               QStringLiteral("Stampa ORARIO formato A4 (solo prime 10 ore)"), panel);
    btn_stampa_a3 = pushButton(QStringLiteral("btn_stampa_a3"), QStringLiteral("Stampa ORARIO formato A3 (tutte le ore)"),
                               panel);
    btn_stampa_docenti = pushButton(QStringLiteral("btn_stampa_docenti"),
                                    QStringLiteral("Stampa orario dettagliato docenti"), panel);
    btn_riep_strutture = pushButton(QStringLiteral("btn_riep_strutture"),
                                    QStringLiteral("Riepilogo generico ore di utilizzo Strutture"), panel);
    btn_riep_strutture_det = pushButton(QStringLiteral("btn_riep_strutture_det"),
                                        QStringLiteral("Riepilogo dettagliato ore di utilizzo Strutture"), panel);
    btn_calendari = pushButton(QStringLiteral("btn_calendari"), QStringLiteral("Calendari formatori"), panel);
    btn_chiudi = pushButton(QStringLiteral("AdvGlowButton2"), QStringLiteral("Chiudi"), panel);
    auto *layout = new QGridLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(btn_stampa_a4, 0, 0);
    layout->addWidget(btn_stampa_a3, 0, 1);
    layout->addWidget(btn_stampa_docenti, 1, 0);
    layout->addWidget(btn_chiudi, 1, 1);
    layout->addWidget(btn_riep_strutture, 2, 0);
    layout->addWidget(btn_riep_strutture_det, 2, 1);
    layout->addWidget(btn_calendari, 3, 0);
    connect(btn_stampa_a4, &QPushButton::clicked, this, &StampePage::btn_stampa_a4Click);
    connect(btn_stampa_a3, &QPushButton::clicked, this, &StampePage::btn_stampa_a3Click);
    connect(btn_stampa_docenti, &QPushButton::clicked, this, &StampePage::btn_stampa_docentiClick);
    connect(btn_riep_strutture, &QPushButton::clicked, this, &StampePage::btn_riep_struttureClick);
    connect(btn_riep_strutture_det, &QPushButton::clicked, this, &StampePage::btn_riep_strutture_detClick);
    connect(btn_calendari, &QPushButton::clicked, this, &StampePage::btn_calendariClick);
    connect(btn_chiudi, &QPushButton::clicked, this, &StampePage::chiudi);
    return panel;
}

QTabWidget *StampePage::buildSheets()
{
    pgc_sta = new QTabWidget(this);
    pgc_sta->setObjectName(QStringLiteral("pgc_sta"));
    auto listSheet = [this](QWidget *&page, DatasetGrid *&grid, const QString &pageName, const QString &gridName,
                            Dataset &list, const QString &caption) {
        page = namedPage(pageName, pgc_sta);
        grid = new DatasetGrid(gridName, list, DatasetGrid::Activation::ClickOrEnter, page);
        (new QVBoxLayout(page))->addWidget(grid);
        pgc_sta->addTab(page, caption);
    };
    listSheet(p_cor_sta, SMDBGrid5, QStringLiteral("p_cor_sta"), QStringLiteral("SMDBGrid5"), dm->t_cor,
              QStringLiteral("Corsi"));
    listSheet(p_doc_sta, SMDBGrid2, QStringLiteral("p_doc_sta"), QStringLiteral("SMDBGrid2"), dm->t_doc,
              QStringLiteral("Docenti"));
    listSheet(p_str_sta, SMDBGrid3, QStringLiteral("p_str_sta"), QStringLiteral("SMDBGrid3"), dm->t_str,
              QStringLiteral("Strutture / Aule"));
    p_age_sta = new HeadingSheet(pgc_sta);
    pgc_sta->addTab(p_age_sta, QStringLiteral("Intestazione Stampa"));
    listSheet(p_note_sta, SMDBGrid1, QStringLiteral("p_note_sta"), QStringLiteral("SMDBGrid1"), dm->t_note,
              QStringLiteral("Note"));
    p_loghi_sta = new LogoSheet(pgc_sta);
    pgc_sta->addTab(p_loghi_sta, QStringLiteral("Loghi"));
    connect(SMDBGrid5, &DatasetGrid::rowClicked, this, &StampePage::SMDBGrid5CellClick);
    connect(SMDBGrid2, &DatasetGrid::rowClicked, this, &StampePage::SMDBGrid2CellClick);
    connect(SMDBGrid3, &DatasetGrid::rowClicked, this, &StampePage::SMDBGrid3CellClick);
    connect(SMDBGrid1, &DatasetGrid::rowClicked, this, &StampePage::SMDBGrid1CellClick);
    return pgc_sta;
}

void StampePage::showSheet(QWidget *sheet)
{
    pgc_sta->setCurrentWidget(sheet);
}

void StampePage::rdb_ageClick()
{
    showSheet(p_age_sta);
}

void StampePage::imposta_larghezze_ora(int w)
{
    m_larghezzaOra = w;
    dbg_orario->imposta_larghezze_ora(w);
}

void StampePage::allaComparsa()
{
    const timetable::Intestazioni intestazioni = timetable::leggiIntestazioni(*dm);
    m_intestazioneEnte = intestazioni.ente;
    if (intestazioni.testata2)
        p_age_sta->mostraTestata2(*intestazioni.testata2);
    p_loghi_sta->leggiLoghi();
}

timetable::SceltaStampa StampePage::sceltaStampa(QString *errore) const
{
    timetable::SceltaStampa scelta = sceltaFiltri();
    // With no agency to take, the organisation heads the print.
    const QString agenzia = rdb_age->isChecked() ? p_age_sta->intestazione_agenzia() : QString();
    scelta.intestazione = agenzia.isEmpty() ? m_intestazioneEnte : agenzia;
    scelta.testata2 = p_age_sta->testata2();
    scelta.nota = memo_note->toPlainText();
    scelta.soloFormatore = rdb_doc_si->isChecked();
    scelta.paginaSettimana = rdb_week_si->isChecked();
    QString error;
    if (!p_loghi_sta->logoDaStampare(1, scelta.logo1, error) || !p_loghi_sta->logoDaStampare(2, scelta.logo2, error))
        if (errore)
            *errore = error;
    return scelta;
}

timetable::TimetablePrintSettings StampePage::impostazioniStampa(QString *errore) const
{
    return timetable::impostazioniStampa(sceltaStampa(errore));
}

timetable::Id StampePage::idDi(const QLabel *label)
{
    bool ok = false;
    const qint64 id = label->text().trimmed().toLongLong(&ok);
    return ok ? timetable::Id(id) : std::nullopt;
}
