/*
 * One page serves two occupation calendars, structures (f03occ_stru) and trainers (f09stato_doc),
 * and a Gemello descriptor supplies each one's table, columns, widget names, datasets and SQL. The
 * user picks a subject from the side sheet, which also filters the list to that subject. The user
 * then ticks weekdays or enters a single date, plus the hours. salva validates the choice and
 * calls scrivi, which writes one row per weekday, or one row for the date, inside one
 * WriteTransaction. Slots already held by another row are skipped and reported, and a change
 * filter built from the subject id is then passed to the form.
 */
#include "CalendarioPage.h"

#include "Dataset.h"
#include "DatasetGrid.h"
#include "DialogService.h"
#include "DateText.h"
#include "FbError.h"
#include "FieldEvents.h"
#include "FieldValues.h"
#include "LocateRow.h"
#include "MaskedDateEdit.h"
#include "PageWidgets.h"
#include "ReportLayout.h"
#include "ReportPreview.h"
#include "SlotBoxes.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"
#include "TrainerNotes.h"
#include "WriteTransaction.h"

#include "prints/PlanningPrints.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QStringList kGiorniCaselle = {QStringLiteral("lun"), QStringLiteral("mar"), QStringLiteral("mer"),
                                    QStringLiteral("gio"), QStringLiteral("ven"), QStringLiteral("sab")};
const QStringList kGiorniDidascalie = {QStringLiteral("Lunedì"),  QStringLiteral("Martedì"), QStringLiteral("Mercoledì"),
                                       QStringLiteral("Giovedì"), QStringLiteral("Venerdì"), QStringLiteral("Sabato")};

} // namespace

// Built by the lambda on the first call and returned as the same static object afterwards. The
// pointers to members let the page pick the dataset and SQL text on dm without naming them.
const Gemello &Gemello::strutture()
{
    static const Gemello g = [] {
        Gemello s;
        s.pageName = QStringLiteral("p_occ");
        s.shortName = QStringLiteral("occ");
        s.table = QStringLiteral("f03occ_stru");
        s.list = &Tdm::t_occ;
        s.listSql = &SharedQueries::sql_occ;
        s.widthsKey = QStringLiteral("t_occ");
        s.subjectColumn = QStringLiteral("id_lab");
        s.dateColumn = QStringLiteral("data");
        s.listSubject = QStringLiteral("Struttura");
        s.listOrder = QStringLiteral("ORDER BY struttura, data, ng");
        s.subjectField = QStringLiteral("edt_struttura_occ");
        s.subjectCaption = QStringLiteral("Struttura");
        s.subjectLength = 100;
        s.boxSuffix = QStringLiteral("_occ");
        s.hourBoxes = QStringLiteral("ckb_h%1occ");
        s.allHours = QStringLiteral("ckb_tutto_occ");
        s.hourLabels = QStringLiteral("lbl_h%1_occ");
        s.pickButton = QStringLiteral("SpeedButton29");
        s.clearButton = QStringLiteral("SpeedButton30");
        s.sheetPages = QStringLiteral("pgc_occ");
        s.sheetName = QStringLiteral("p_stru3");
        s.sheetCaption = QStringLiteral("Strutture");
        s.sheetGrid = QStringLiteral("dbg_str_occ");
        s.pickList = &Tdm::t_str;
        s.pickText = &SharedQueries::sql_str;
        s.pickOrder = QStringLiteral(" ORDER BY Sigla");
        s.pickWidths = QStringLiteral("t_str");
        s.pickColumns = {QStringLiteral("Descrizione_Struttura")};
        s.filterCaption = QStringLiteral("Elenco occupazioni della struttura selezionata");
        s.viewAllButton = QStringLiteral("btn_filtri_occ_stru");
        s.filterLabel = QStringLiteral("lbl_filtri_occ");
        s.firstNotice = QStringLiteral("Selezionare La Struttura!");
        s.conflictNotice = QStringLiteral("Struttura già occupata nella data o giorni di seguito indicati:");
        s.printButton = QStringLiteral("AdvGlowButton16");
        s.stampa = &stampaOccupazioniStrutture;
        s.cambio = &timetable::rules::ChangeFilter::roomCalendar;
        return s;
    }();
    return g;
}

// Only this descriptor sets notesField, pickNotes and searchButton, so only the trainer calendar
// gets the notes edit and the search button.
const Gemello &Gemello::formatori()
{
    static const Gemello g = [] {
        Gemello s;
        s.pageName = QStringLiteral("p_stato_doc");
        s.shortName = QStringLiteral("sta");
        s.table = QStringLiteral("f09stato_doc");
        s.list = &Tdm::t_sta;
        s.listSql = &SharedQueries::sql_sta;
        s.widthsKey = QStringLiteral("t_sta");
        s.subjectColumn = QStringLiteral("id_doc");
        s.dateColumn = QStringLiteral("data_doc");
        s.listSubject = QStringLiteral("Docente");
        s.listOrder = QStringLiteral("ORDER BY docente, data_doc, ng");
        s.subjectField = QStringLiteral("edt_docente_sta");
        s.subjectCaption = QStringLiteral("Formatore e Note/Preferenze");
        s.subjectLength = 50;
        s.notesField = QStringLiteral("edt_note_occ");
        s.boxSuffix = QStringLiteral("_sta");
        s.hourBoxes = QStringLiteral("ckb_h%1sta");
        s.allHours = QStringLiteral("ckb_tutto_doc");
        s.hourLabels = QStringLiteral("lbl_h%1_sta");
        s.pickButton = QStringLiteral("SpeedButton31");
        s.clearButton = QStringLiteral("SpeedButton32");
        s.sheetPages = QStringLiteral("pgc_sta");
        s.sheetName = QStringLiteral("p_doc9");
        s.sheetCaption = QStringLiteral("Formatori");
        s.sheetGrid = QStringLiteral("dbg_doc_sta");
        s.pickList = &Tdm::t_doc;
        s.pickText = &SharedQueries::sql_doc;
        s.pickOrder = QStringLiteral(" ORDER BY Cognome, Nome");
        s.pickWidths = QStringLiteral("t_doc");
        s.pickColumns = {QStringLiteral("Cognome"), QStringLiteral("Nome")};
        s.pickNotes = QStringLiteral("note");
        s.searchButton = QStringLiteral("AdvGlowButton26");
        s.filterCaption = QStringLiteral("Elenco occupazioni del formatore selezionato");
        s.viewAllButton = QStringLiteral("btn_filtri_occ_doc");
        s.filterLabel = QStringLiteral("lbl_filtri_sta");
        s.firstNotice = QStringLiteral("Selezionare il Docente!");
        s.conflictNotice = QStringLiteral("Docente già occupato nella data o giorni di seguito indicati:");
        s.printButton = QStringLiteral("AdvGlowButton5");
        s.stampa = &stampaOccupazioniDocenti;
        s.cambio = &timetable::rules::ChangeFilter::trainerCalendar;
        return s;
    }();
    return g;
}

CalendarioPage::CalendarioPage(Tfrm_tabelle *form, const Gemello &gemello)
    : MasterDataPage(form, gemello.pageName, gemello.shortName, gemello.table, dm->*(gemello.list)), m_g(gemello)
{
    m_subject = lineEdit(m_g.subjectField, m_g.subjectLength, this);
    m_subject->setReadOnly(true);
    auto *pick = toolButton(m_g.pickButton, QStringLiteral("..."), QStringLiteral("Scegli dall'elenco"), this);
    auto *clear = toolButton(m_g.clearButton, QStringLiteral("X"), QStringLiteral("Togli la scelta"), this);
    connect(pick, &QToolButton::clicked, this, &CalendarioPage::pickClick);
    connect(clear, &QToolButton::clicked, this, &CalendarioPage::clearSubjectClick);
    auto *subject = new QHBoxLayout;
    subject->addWidget(m_subject, 1);
    subject->addWidget(pick);
    subject->addWidget(clear);
    if (!m_g.notesField.isEmpty()) {
        m_notes = lineEdit(m_g.notesField, 100, this); // as long as the trainer's notes
        m_notes->setToolTip(QStringLiteral("Note/Preferenze del formatore: si salvano con \"Salva\""));
        subject->addWidget(m_notes, 2);
    }

    auto *giorni = new QHBoxLayout;
    // The boxes are created in the order of kGiorniCaselle, and salva and afterLoad map box i to
    // giorni_settimana() entry i, so the two orders must stay aligned. Names come out as, for
    // example, "ckb_mer_occ".
    for (int i = 0; i < kGiorniCaselle.size(); ++i) {
        auto *box = new QCheckBox(kGiorniDidascalie[i], this);
        box->setObjectName(QStringLiteral("ckb_") + kGiorniCaselle[i] + m_g.boxSuffix);
        giorni->addWidget(box);
        m_giorni << box;
    }
    m_tutti = new QCheckBox(QStringLiteral("Tutti giorni"), this);
    m_tutti->setObjectName(QStringLiteral("ckb_gg") + m_g.boxSuffix);
    // Reacts only to clicked, which setChecked does not emit, so afterClear must untick each
    // weekday box itself.
    connect(m_tutti, &QCheckBox::clicked, this, [this](bool ticked) {
        for (QCheckBox *b : m_giorni)
            b->setChecked(ticked);
    });
    giorni->addWidget(m_tutti);
    giorni->addStretch();

    m_data = new MaskedDateEdit(QStringLiteral("mke_data") + m_g.boxSuffix, this);
    m_data->setToolTip(QStringLiteral("Data occupazione"));
    // Leaving the date field validates it at once, as salva does again before saving.
    whenLeft(m_data, [this] { mke_dataExit(); });
    m_ore = new SlotBoxes(m_g.hourBoxes, m_g.allHours, m_g.hourLabels, this);

    m_filterLabel = new QLabel(m_g.filterCaption, this);
    m_filterLabel->setObjectName(m_g.filterLabel);
    m_filterLabel->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    keepPlaceWhenHidden(m_filterLabel);
    // Shown only while pickGridClick has filtered the list by a subject; vedi_tutte hides it
    // again.
    m_filterLabel->hide();

    m_sheet = makePickSheet(this, m_g.sheetPages, m_g.sheetName, m_g.sheetCaption, m_g.sheetGrid,
                            dm->*(m_g.pickList));
    connect(m_sheet.grid, &DatasetGrid::rowClicked, this, &CalendarioPage::pickGridClick);
    if (!m_g.searchButton.isEmpty()) {
        auto *cerca = new QPushButton(QStringLiteral("Cerca Formatore"), m_sheet.sheet);
        cerca->setObjectName(m_g.searchButton);
        m_sheet.sheet->layout()->addWidget(cerca);
        connect(cerca, &QPushButton::clicked, this, &CalendarioPage::cercaClick);
    }

    fields()->addWidget(new QLabel(m_g.subjectCaption, this), 0, 0);
    fields()->addLayout(subject, 0, 1);
    fields()->addWidget(new QLabel(QStringLiteral("Giorni"), this), 1, 0);
    fields()->addLayout(giorni, 1, 1);
    fields()->addWidget(new QLabel(QStringLiteral("oppure la data"), this), 2, 0);
    fields()->addWidget(m_data, 2, 1, Qt::AlignLeft);
    fields()->addWidget(new QLabel(QStringLiteral("Ore"), this), 3, 0, Qt::AlignTop);
    fields()->addWidget(m_ore, 3, 1);
    fields()->addWidget(m_filterLabel, 4, 0, 1, 2);
    fields()->addWidget(m_sheet.pages, 0, 2, 5, 1);
    fields()->setColumnStretch(1, 2);
    fields()->setColumnStretch(2, 1);

    auto *tutte = addButton(m_g.viewAllButton, QStringLiteral("Vedi tutte le occupazioni"));
    auto *stampa = addButton(m_g.printButton, QStringLiteral("Stampa occupazioni"));
    connect(tutte, &QPushButton::clicked, this, &CalendarioPage::vedi_tutte);
    connect(stampa, &QPushButton::clicked, this, &CalendarioPage::stampaClick);

    // The subject id, name, date and notes follow the loaded row; the weekday boxes and hours are
    // filled by afterLoad instead.
    bind(m_subjectId, m_g.subjectColumn, QString());
    bind(m_subject, m_g.listSubject, QString());
    bind(m_data, QStringLiteral("data"), QString(), FieldKind::Date);
    if (m_notes)
        bind(m_notes, QStringLiteral("note"), QString());
    setWidthsKey(m_g.widthsKey);
    setNothingLoadedMessage(QStringLiteral("Selezionare prima l'occupazione da eliminare!"));
}

QString CalendarioPage::listText() const
{
    // For structures this gives sql_occ followed by "ORDER BY struttura, data, ng". pickGridClick
    // inserts " AND <subject column>=? " between the two parts, which relies on the shared text
    // already holding a WHERE.
    return dm->sql.*(m_g.listSql) + m_g.listOrder;
}

void CalendarioPage::apri()
{
    RecordPage::apri();
    // The hour labels are filled after the base class has opened the page.
    m_ore->orari_in_etichette();
}

void CalendarioPage::vedi_tutte()
{
    dataset().close();
    dataset().setSql(listText());
    dataset().open();
    // Column widths are set again after each reopen of the list.
    form()->larghezze_colonne(m_g.widthsKey);
    m_filterLabel->hide();
}

void CalendarioPage::requery()
{
    vedi_tutte();
    // Reopens the list unfiltered and returns to a row of the subject still in the field.
    locateRow(dataset(), {{m_g.listSubject, m_subject->text()}});
}

void CalendarioPage::pickClick()
{
    Dataset &picks = dm->*(m_g.pickList);
    // The pick list is reopened on each click so that newly added subjects appear. It is then
    // positioned on the subject of the last save, if there was one.
    picks.close();
    picks.setSql(dm->sql.*(m_g.pickText) + m_g.pickOrder);
    picks.open();
    form()->larghezze_colonne(m_g.pickWidths);
    if (m_ultimo.isValid())
        picks.locate(QStringLiteral("id"), m_ultimo);
    openPickSheet(m_sheet);
}

void CalendarioPage::pickGridClick()
{
    Dataset &picks = dm->*(m_g.pickList);
    // An empty pick list leaves the current choice untouched.
    if (picks.isEmpty())
        return;
    QStringList parts;
    for (const QString &column : m_g.pickColumns)
        parts << picks.text(column);
    m_subjectId.set(picks.field(QStringLiteral("id")));
    // The shown name joins pickColumns with a space, so a trainer reads as "Cognome Nome".
    m_subject->setText(parts.join(QLatin1Char(' ')));
    if (m_notes) {
        // The notes read from the pick row become the baseline that noteCambiate compares against.
        m_notesStored = picks.text(m_g.pickNotes);
        m_notes->setText(m_notesStored);
    }
    m_sheet.pages->hide();
    dataset().close();
    dataset().setSql(dm->sql.*(m_g.listSql) + QStringLiteral(" AND %1=? ").arg(m_g.subjectColumn) + m_g.listOrder,
                     {m_subjectId.id()});
    dataset().open();
    form()->larghezze_colonne(m_g.widthsKey);
    // With the rows ordered by subject, date and ng, this lands on the subject's last entry.
    dataset().last();
    m_filterLabel->show();
}

void CalendarioPage::clearSubjectClick()
{
    m_subjectId.clear();
    m_subject->clear();
    m_notesStored.clear();
    if (m_notes)
        m_notes->clear();
}

void CalendarioPage::cercaClick()
{
    form()->apriRicerca(QStringLiteral("Docente"), 432, 256);
}

void CalendarioPage::stampaClick()
{
    // Prints whatever the list currently holds, filtered or not, and does nothing without rows or
    // a print function.
    if (dataset().isEmpty() || !m_g.stampa)
        return;
    reports::showPreview(reports::layoutReport(m_g.stampa(dataset(), form()->intestazione_ente)), form());
}

void CalendarioPage::mke_dataExit()
{
    QString data = m_data->text();
    // An empty date is left alone, so leaving a blank field never raises a message.
    if (isEmptyDate(data))
        return;
    QString risultato;
    dm->controlla_data(data, Tdm::Verifica | Tdm::Copia | Tdm::Festivi, risultato);
    // When the check leaves the text as the empty date, the field is cleared; salva reads that as
    // a refused date and stops.
    if (data == kEmptyDate)
        m_data->clear();
}

void CalendarioPage::afterClear()
{
    // setChecked emits no clicked, so each weekday box is unticked here as well.
    m_tutti->setChecked(false);
    for (QCheckBox *b : m_giorni)
        b->setChecked(false);
    m_ore->clear();
    m_sheet.pages->hide();
    m_notesStored.clear();
}

void CalendarioPage::afterLoad()
{
    // A date row also names its weekday: only a weekday row ticks its box,
    // so that the loaded row can be saved as it is.
    if (dataset().field(QStringLiteral("data")).isNull()) {
        // A weekday missing from giorni_settimana() gives -1 and ticks nothing.
        const int i = giorni_settimana().indexOf(dataset().text(QStringLiteral("giorno")));
        if (i >= 0 && i < m_giorni.size())
            m_giorni[i]->setChecked(true);
    }
    m_ore->loadFrom(dataset());
    if (m_notes)
        m_notesStored = m_notes->text();
}

bool CalendarioPage::noteCambiate() const
{
    // Always false on the structure calendar, which has no notes edit.
    return m_notes && m_notes->text() != m_notesStored;
}

bool CalendarioPage::nienteScelto() const
{
    for (const QCheckBox *b : m_giorni)
        if (b->isChecked())
            return false;
    // True only when no weekday, no "Tutti giorni", no date and no hour is chosen.
    return !m_tutti->isChecked() && isEmptyDate(m_data->text()) && !m_ore->anyTicked();
}

QStringList CalendarioPage::ownEditState() const
{
    // The hour flags followed by one entry per weekday box.
    QStringList state = m_ore->flags();
    for (const QCheckBox *b : m_giorni)
        state << fieldText(b);
    return state;
}

QString CalendarioPage::rifiuto() const
{
    // "Tutti giorni" counts as a choice of days even if its boxes were later unticked. For
    // example, Monday plus a date is refused, and so is editing with Monday and Tuesday ticked,
    // because an update rewrites a single row.
    int giorni = 0;
    for (const QCheckBox *b : m_giorni)
        giorni += b->isChecked();
    const bool giorniScelti = giorni > 0 || m_tutti->isChecked();
    const bool dataData = !isEmptyDate(m_data->text());
    if (!giorniScelti && !dataData)
        return QStringLiteral("Selezionare i giorni o la data!");
    if (giorniScelti && dataData)
        return QStringLiteral("È possibile scegliere solo i giorni o solo la data!");
    if (!m_ore->anyTicked())
        return QStringLiteral("Indicare almeno un'ora di occupazione!");
    if (!inserimento() && giorni > 1)
        return QStringLiteral("In modifica non è possibile selezionare più di un giorno!");
    return QString();
}

void CalendarioPage::salva()
{
    if (m_subject->text().isEmpty()) {
        dm->messaggio(m_g.firstNotice);
        return;
    }
    // A date still in its field is checked as when leaving it.
    if (!isEmptyDate(m_data->text())) {
        mke_dataExit();
        if (isEmptyDate(m_data->text()))
            return;
    }
    // Notes changed and nothing else chosen: only the notes are written.
    const bool soloNote = noteCambiate() && nienteScelto();
    // When only the notes change, the rules are skipped. righe then stays empty, so scrivi writes
    // the notes alone.
    const QString refusal = soloNote ? QString() : rifiuto();
    if (!refusal.isEmpty()) {
        dm->messaggio(refusal);
        return;
    }
    if (dm->chiedi(QStringLiteral("Confermi Operazione?")) == QLatin1String("N"))
        return;

    // One row per ticked weekday with a null date, plus one row with the date and no weekday.
    // Ticking Monday and Wednesday yields two rows.
    QList<Riga> righe;
    for (int i = 0; i < m_giorni.size(); ++i)
        if (m_giorni[i]->isChecked())
            righe.append({giorni_settimana().at(i), QVariant()});
    if (!isEmptyDate(m_data->text()))
        righe.append({QString(), dateParam(m_data->text())});

    // Read before the write, so afterSave learns whether this was an edit even after the form is
    // cleared.
    const bool inserting = inserimento();
    dm->fine_blocco(QStringLiteral("1"));
    Esito esito;
    try {
        esito = scrivi(righe);
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    // bloccato is set only when the trainer's notes could not be written, and then nothing else
    // was attempted.
    if (esito.bloccato) {
        dialogs().plainBox(kRecordLocked);
        return;
    }
    const QString &ultimoGiorno = esito.ultimoGiorno;
    const QString &occupati = esito.occupati;
    const bool scritto = esito.scritto;
    if (scritto) {
        // Remembering the subject lets the next pickClick open the pick list on it. The list is
        // reopened on the last written weekday, which for a date row is the weekday derived from
        // the date.
        m_ultimo = m_subjectId.id();
        vedi_tutte();
        locateRow(dataset(), {{QStringLiteral("giorno"), ultimoGiorno}, {m_g.listSubject, m_subject->text()}});
    } else if (soloNote) {
        m_ultimo = m_subjectId.id();
        requery(); // the list shows the notes
    }
    if (!occupati.isEmpty())
        dm->messaggio(m_g.conflictNotice + occupati);
    if (scritto)
        afterSave(!inserting);
    // On a conflict the choices are kept on screen so they can be corrected; otherwise the form is
    // emptied for the next entry.
    if (occupati.isEmpty()) {
        pulisci();
        form()->focusFirstField();
    }
}

void CalendarioPage::afterSave(bool)
{
    // The edit flag is ignored. The descriptor's change filter is built from the last saved
    // subject id, which is a room calendar for structures.
    form()->dopoModifica(m_g.cambio(m_ultimo.toLongLong()));
}

// For each row, scrivi looks for existing entries of the same subject on the same date, or on the
// same weekday with no date. A match whose id differs from the loaded record marks the slot as
// taken. For example, editing record 12 and finding ids {12} proceeds, while finding {12, 15} is
// reported and skipped. Values go in the order subject, date, weekday, ng, then the kSlots hour
// flags, with the record id appended for an update.
CalendarioPage::Esito CalendarioPage::scrivi(const QList<Riga> &righe)
{
    Esito esito;
    const bool inserting = inserimento();
    const qint64 subject = m_subjectId.id();
    const QString t = m_g.table;
    const QString subj = m_g.subjectColumn;
    const QString date = m_g.dateColumn;
    WriteTransaction write(*dm);
    if (noteCambiate() && !writeTrainerNotes(write, subject, m_notes->text())) {
        esito.bloccato = true;
        return esito;
    }
    for (const Riga &riga : righe) {
        const bool perData = riga.giorno.isEmpty();
        // Weekday rows match only rows with a null date, so a dated entry falling on that weekday
        // does not block it.
        const fb::Rows found =
            perData ? write.select(QStringLiteral("select id from %1 WHERE %2=? AND %3=?").arg(t, date, subj),
                                   {riga.data, subject})
                    : write.select(QStringLiteral("select id from %1 WHERE giorno=? AND %2 IS NULL AND %3=?")
                                       .arg(t, date, subj),
                                   {riga.giorno, subject});
        bool occupato = false;
        for (int r = 0; r < found.rowCount(); ++r)
            occupato = occupato || found.value(r, 0).toString() != idCorrente();
        if (occupato) {
            esito.occupati += QStringLiteral("\r") + (perData ? m_data->text() : riga.giorno);
            continue;
        }
        // A date row stores its computed weekday, so it lists and numbers like a weekday row. ng
        // is the weekday's position plus one, so the first weekday gives 1.
        const QString giorno = perData ? giorno_settimana(riga.data.toDate()) : riga.giorno;
        QVariantList values{subject, riga.data, giorno, int(giorni_settimana().indexOf(giorno)) + 1};
        for (const QString &flag : m_ore->flags())
            values << flag;
        QStringList flagColumns;
        // The columns are h1 to h<kSlots>. For an update, the join gives "h1=?, h2=?, ... hN", and
        // the template adds the last "=?".
        for (int n = 1; n <= SlotBoxes::kSlots; ++n)
            flagColumns << QStringLiteral("h%1").arg(n);
        if (inserting) {
            write.execute(QStringLiteral("INSERT INTO %1 (%2, %3, giorno, ng, %4) VALUES (?, ?, ?, ?, %5)")
                              .arg(t, subj, date, flagColumns.join(QStringLiteral(", ")),
                                   QStringList(SlotBoxes::kSlots, QStringLiteral("?")).join(QStringLiteral(", "))),
                          values);
        } else {
            values << idCorrente().toLongLong();
            write.execute(QStringLiteral("UPDATE %1 SET %2=?, %3=?, giorno=?, ng=?, %4=? WHERE id=?")
                              .arg(t, subj, date, flagColumns.join(QStringLiteral("=?, "))),
                          values);
        }
        esito.ultimoGiorno = giorno;
        esito.scritto = true;
    }
    // A single commit after the loop, so a conflict on one row does not stop the others from being
    // written. The notes baseline moves to the saved text.
    write.commit();
    if (m_notes)
        m_notesStored = m_notes->text();
    return esito;
}
