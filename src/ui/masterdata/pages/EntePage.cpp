/*
 * Edits the single organisation row without the master-data base page. The details are built from
 * kDetails and the twelve slot fields from buildSlots; both append to m_columns, and that one list
 * gives the order of loading, of the snapshot used to spot unsaved edits and of the update's
 * columns and values. carica_ente must run before edits can be detected, since the snapshot m_read
 * stays empty until then and hasUnsavedEdits reports false. The save runs its checks, asks for
 * confirmation, updates the row, closes t_ente and then the form.
 */
#include "EntePage.h"

#include "DialogService.h"
#include "FbError.h"
#include "FieldCaption.h"
#include "FieldValues.h"
#include "KeyFilters.h"
#include "SlotAssignment.h"
#include "SlotTimeFields.h"
#include "TabOrder.h"
#include "OrganisationRow.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One detail field: digits installs the digit-only key filter, and a field without caption is
// built and saved but kept hidden.
struct DetailField {
    const char *name;
    const char *column;
    int maxLength;
    const char *caption; // nullptr: not shown
    bool digits;
};

// In the order of the update statement.
const DetailField kDetails[] = {
    {"edt_denom", "denom", 120, "Denominazione *", false},
    {"edt_sigla", "sigla", 20, "Sigla", false},
    {"edt_indir", "indir", 50, "Indirizzo *", false},
    {"edt_local", "local", 50, "Località *", false},
    {"edt_cofisc", "cofisc", 16, "Codice Fiscale", false},
    {"edt_piva", "piva", 11, "Partita IVA", true},
    {"edt_tel", "tel", 20, "Telefono", false},
    {"edt_fax", "fax", 20, "Fax", false},
    {"edt_sito", "sito", 50, "Sito", false},
    {"edt_email", "email", 50, "E-Mail", false},
    {"edt_pec", "pec", 50, "PEC", false},
    {"edt_leg_rappr", "leg_rappr", 50, "Legale Rappresentante", false},
    {"edt_cap", "cap", 5, "C.A.P.", true},
    {"edt_pr", "pr", 2, "Provincia", false},
    {"edt_wora", "larghezza_ora", 3, "Larghezza colonne ore (pixel) *", true},
    {"edt_logo_ente", "path_logo", 200, nullptr, false},
};

QLineEdit *namedEdit(const QString &name, int maxLength, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

// A new organisation row holds texts such as "...digitare indirizzo...":
// when such a field gets the focus its text is selected, so typing
// replaces it instead of adding to it.
bool isPlaceholder(const QString &text)
{
    // More than six characters so that something lies between the dots: "...x..." (seven) counts,
    // "......" (six) does not.
    return text.size() > 6 && text.startsWith(QLatin1String("...")) && text.endsWith(QLatin1String("..."));
}

// One filter instance serves every detail field; it only adds a selection and lets each event
// through.
class SelectPlaceholderOnFocus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast holds because the filter is installed only on the QLineEdits made in
        // buildDetails.
        auto *edit = static_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::FocusIn && isPlaceholder(edit->text())) {
            // after a mouse press has placed the cursor
            QTimer::singleShot(0, edit, [edit] {
                if (isPlaceholder(edit->text()))
                    edit->selectAll();
            });
        } else if (event->type() == QEvent::MouseButtonRelease && isPlaceholder(edit->text())
                   && !edit->hasSelectedText()) {
            // a click into the field that already had the focus
            edit->selectAll();
        }
        // Returning false lets the edit handle the focus or click itself, so the cursor is still
        // placed before the selection is added.
        return false;
    }
};

} // namespace

EntePage::EntePage(Tfrm_tabelle *form) : QWidget(form), m_form(form)
{
    setObjectName(QStringLiteral("p_ente"));

    QWidget *details = buildDetails();
    QWidget *slotsBox = buildSlots();

    auto *assegna = new QPushButton(QStringLiteral("Assegna Ore"), this);
    assegna->setObjectName(QStringLiteral("btn_assegna_ore"));
    auto *salva = new QPushButton(QStringLiteral("Salva"), this);
    salva->setObjectName(QStringLiteral("btn_salva"));
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("btn_chiudi"));
    connect(assegna, &QPushButton::clicked, this, &EntePage::btn_assegna_oreClick);
    connect(salva, &QPushButton::clicked, this, &EntePage::btn_salvaClick);
    connect(chiudi, &QPushButton::clicked, this, &EntePage::btn_chiudiClick);

    auto *slotRow = new QHBoxLayout;
    slotRow->addWidget(slotsBox);
    slotRow->addWidget(assegna, 0, Qt::AlignBottom);
    slotRow->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(salva);
    buttons->addWidget(chiudi);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(details);
    layout->addLayout(slotRow);
    layout->addLayout(buttons);
    layout->addStretch();

    // Down the left column of details, then the right one; the morning
    // slots, the afternoon ones, then the buttons.
    QList<QWidget *> order = focusOrderByColumn(static_cast<QGridLayout *>(details->layout()));
    order << cmb_amora;
    // Slots 0 to 5 are the morning ones and 6 to 11 the afternoon ones, in the order buildSlots
    // appended them.
    for (int i = 0; i < 6; ++i)
        order << edt_ora.at(i);
    order << cmb_pmora;
    for (int i = 6; i < 12; ++i)
        order << edt_ora.at(i);
    order << assegna << salva << chiudi;
    chainTabOrder(order);
}

QWidget *EntePage::buildDetails()
{
    auto *box = new QGroupBox(QStringLiteral("Dati dell'ente"), this);
    auto *grid = new QGridLayout(box);
    m_details = grid;
    auto *placeholders = new SelectPlaceholderOnFocus(this);
    // Counts only captioned fields, so hidden ones leave no gap in the grid.
    int shown = 0;
    for (const DetailField &d : kDetails) {
        QLineEdit *e = namedEdit(QLatin1String(d.name), d.maxLength, box);
        e->installEventFilter(placeholders);
        if (d.digits)
            installKeyFilter(e, KeyFilter::Digits);
        m_columns.append({e, QLatin1String(d.column)});
        if (!d.caption) {
            e->hide();
            continue;
        }
        // Captioned fields alternate between the two column pairs: the first goes to row 0,
        // columns 0 and 1, the second to row 0, columns 2 and 3, and the third to row 1, columns 0
        // and 1.
        const int row = shown / 2, column = (shown % 2) * 2;
        grid->addWidget(new QLabel(QString::fromUtf8(d.caption), box), row, column);
        grid->addWidget(e, row, column + 1);
        ++shown;
    }
    // These indexes follow the order of kDetails (denom 0, indir 2, local 3, larghezza_ora 14,
    // path_logo 15), so they must change together with it; the slot columns come after index 15
    // only because buildSlots runs second.
    edt_denom = m_columns.at(0).field;
    edt_indir = m_columns.at(2).field;
    edt_local = m_columns.at(3).field;
    edt_wora = m_columns.at(14).field;
    edt_logo_ente = m_columns.at(15).field;
    // An hour count of the original layout, kept empty.
    edt_hora = namedEdit(QStringLiteral("edt_hora"), 3, box);
    installKeyFilter(edt_hora, KeyFilter::Digits);
    // It is not in m_columns, so it is neither loaded, compared nor written; carica_ente only
    // clears it.
    edt_hora->hide();
    return box;
}

QWidget *EntePage::buildSlots()
{
    auto *box = new QGroupBox(QStringLiteral("Orari delle ore"), this);
    auto *layout = new QHBoxLayout(box);
    cmb_amora = morningStartCombo(QStringLiteral("cmb_amora"), box);
    cmb_pmora = afternoonStartCombo(QStringLiteral("cmb_pmora"), box);
    for (int half = 0; half < 2; ++half) {
        auto *group = new QGroupBox(half == 0 ? QStringLiteral("Mattino") : QStringLiteral("Pomeriggio"), box);
        auto *grid = new QGridLayout(group);
        grid->addWidget(new QLabel(QStringLiteral("Inizio"), group), 0, 0);
        grid->addWidget(half == 0 ? cmb_amora : cmb_pmora, 0, 1);
        for (int i = 0; i < 6; ++i) {
            // Slot numbers run 1 to 6 in the morning and 7 to 12 in the afternoon, giving the
            // columns ora1 … ora12 in save order.
            const int n = half * 6 + i + 1;
            QLineEdit *e = namedEdit(QStringLiteral("edt_ora%1").arg(n), 11, group);
            installKeyFilter(e, KeyFilter::Time);
            edt_ora.append(e);
            m_columns.append({e, QStringLiteral("ora%1").arg(n)});
            grid->addWidget(new QLabel(QStringLiteral("%1ª").arg(n), group), i + 1, 0);
            grid->addWidget(e, i + 1, 1);
        }
        layout->addWidget(group);
    }
    return box;
}

void EntePage::carica_ente()
{
    openOrganisationRow(*dm);
    // Every field is emptied first, so an empty table or a null column leaves its field empty
    // instead of keeping an old text.
    for (const Column &c : m_columns)
        c.field->clear();
    edt_hora->clear();
    if (!dm->t_ente.isEmpty())
        for (const Column &c : m_columns)
            setFieldValue(c.field, dm->t_ente.field(c.name));
    // Each start combo takes the first five characters of slot 1 or slot 7, and only when that
    // slot has text.
    if (!edt_ora.at(0)->text().isEmpty())
        setFieldText(cmb_amora, edt_ora.at(0)->text().left(5));
    if (!edt_ora.at(6)->text().isEmpty())
        setFieldText(cmb_pmora, edt_ora.at(6)->text().left(5));
    // The snapshot is taken after the fill, so the values as read are the baseline for unsaved
    // edits.
    m_read = shown();
}

QStringList EntePage::shown() const
{
    QStringList texts;
    for (const Column &c : m_columns)
        texts << c.field->text();
    return texts;
}

bool EntePage::hasUnsavedEdits() const
{
    // Before the first load the snapshot is empty and nothing is reported as unsaved.
    return !m_read.isEmpty() && shown() != m_read;
}

bool EntePage::saveEdits()
{
    // The save can stop at a check or at an N answer; the fields then still differ from the
    // snapshot, so false is returned.
    btn_salvaClick();
    return !hasUnsavedEdits();
}

void EntePage::btn_assegna_oreClick()
{
    assegnaOre(cmb_amora, cmb_pmora, edt_ora);
}

void EntePage::btn_salvaClick()
{
    // The three mandatory details are checked in this order; the first empty one is named in the
    // message and gets the focus.
    for (QLineEdit *e : {edt_denom, edt_indir, edt_local}) {
        if (e->text().isEmpty()) {
            dm->messaggio(missingFieldNotice(QStringLiteral("Dati obbligatori mancanti!"),
                                             fieldCaption(m_details, e)));
            e->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
    // All twelve slot times must be typed before their format is checked.
    for (QLineEdit *e : edt_ora) {
        if (e->text().isEmpty()) {
            dm->messaggio(QStringLiteral("Tutte le ore devono essere indicate!"));
            return;
        }
    }
    if (!checkSlotTimeFields(edt_ora))
        return;
    if (edt_wora->text().isEmpty()) {
        dm->messaggio(QStringLiteral("La larghezza della tabella \"Orario\" è obbligatoria!"));
        return;
    }
    // A width of only zeros, such as "000", converts to 0 and is refused.
    if (edt_wora->text().toInt() == 0) {
        dm->messaggio(QStringLiteral("La larghezza della tabella \"Orario\" deve essere maggiore di zero (0)!"));
        return;
    }
    if (dm->chiedi(QStringLiteral("Confermi operazione?")) == QLatin1String("N"))
        return;

    // The row is unique: the update has no key.
    QStringList sets;
    QVariantList values;
    // The statement reads "denom=?, sigla=?, …, ora12=?", sixteen detail columns and twelve slots,
    // with the values in the same order.
    for (const Column &c : m_columns) {
        sets << c.name + QStringLiteral("=?");
        values << c.field->text();
    }
    try {
        dm->query.run(QStringLiteral("UPDATE f01ente SET ") + sets.join(QStringLiteral(", ")), values);
        dm->query.close();
    } catch (const fb::Error &e) {
        dialogs().error(e.text());
        return;
    }
    dm->t_ente.close();
    // The snapshot is renewed before the form closes, so hasUnsavedEdits reports false from here
    // on.
    m_read = shown();
    m_form->close();
}

void EntePage::btn_chiudiClick()
{
    m_form->close();
}
