/*
 * Runs the record-page cycle from the bindings a subclass declares. Those bindings drive emptying,
 * filling from the dataset's current row, building the INSERT or UPDATE, and the snapshot that
 * unsaved edits are measured against. Loading from the grid takes lock 1 first. salva validates,
 * calls the hooks and then writes inside one WriteTransaction. elimina runs the usage checks
 * before deleting. Both salva and elimina re-query the list and end in pulisci, which returns to
 * insert mode and takes a fresh snapshot.
 */
#include "RecordPage.h"

#include "Dataset.h"
#include "DatasetGrid.h"
#include "DateText.h"
#include "DialogService.h"
#include "FbError.h"
#include "FieldCaption.h"
#include "FieldValues.h"
#include "RecordDelete.h"
#include "RowReader.h"
#include "Tdm.h"
#include "TabOrder.h"
#include "RecordForm.h"
#include "WriteTransaction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

const QString RecordPage::kInserimento = QStringLiteral("...inserimento");
const QString RecordPage::kModifica = QStringLiteral("...modifica");

RecordPage::RecordPage(RecordForm *form, const QString &pageName, const QString &shortName,
                       const QString &table, Dataset &dataset, QWidget *parent)
    : QWidget(parent), m_form(form), m_short(shortName), m_table(table), m_dataset(dataset)
{
    setObjectName(pageName);

    m_fields = new QGridLayout;
    lbl_id = new QLabel(this);
    lbl_id->setObjectName(QStringLiteral("lbl_id_") + shortName);
    lbl_id->hide();
    m_id.showIn(lbl_id);
    lbl_sm = new QLabel(kInserimento, this);
    lbl_sm->setObjectName(QStringLiteral("lbl_sm_") + shortName);
    lbl_sm->setStyleSheet(QStringLiteral("color: #a00000; font-style: italic;"));

    m_buttons = new QWidget(this);
    auto *buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto *salvaButton = new QPushButton(QStringLiteral("Salva"), m_buttons);
    salvaButton->setObjectName(QStringLiteral("btn_salva_") + shortName);
    auto *pulButton = new QPushButton(QStringLiteral("Pulisci"), m_buttons);
    pulButton->setObjectName(QStringLiteral("btn_pul_") + shortName);
    auto *delButton = new QPushButton(QStringLiteral("Elimina"), m_buttons);
    delButton->setObjectName(QStringLiteral("btn_del_") + shortName);
    auto *closeButton = new QPushButton(QStringLiteral("Chiudi"), m_buttons);
    closeButton->setObjectName(QStringLiteral("btn_chiudi_") + shortName);
    buttons->addWidget(lbl_sm);
    buttons->addStretch();
    for (QPushButton *b : {salvaButton, pulButton, delButton, closeButton})
        buttons->addWidget(b);
    connect(salvaButton, &QPushButton::clicked, this, &RecordPage::salva);
    connect(pulButton, &QPushButton::clicked, this, &RecordPage::btn_pulClick);
    connect(delButton, &QPushButton::clicked, this, &RecordPage::elimina);
    connect(closeButton, &QPushButton::clicked, this, &RecordPage::chiudi);

    m_grid = new DatasetGrid(QStringLiteral("dbg_") + shortName, dataset, DatasetGrid::Activation::ClickOrMove, this);
    connect(m_grid, &DatasetGrid::rowClicked, this, &RecordPage::caricaDaGriglia);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_fields);
    layout->addWidget(m_buttons);
    // Stretch 1 gives the grid all the height the fields and buttons leave.
    layout->addWidget(m_grid, 1);
}

QLineEdit *RecordPage::lineEdit(const QString &name, int maxLength, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

QPushButton *RecordPage::addButton(const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, m_buttons);
    b->setObjectName(name);
    // Index 0 is the mode label and index 1 the stretch, so an added button goes just before
    // "Salva". A later addButton then puts its button ahead of the earlier one.
    static_cast<QHBoxLayout *>(m_buttons->layout())->insertWidget(2, b);
    return b;
}

void RecordPage::showEvent(QShowEvent *event)
{
    // The order is built on the first show, after the subclass constructor has filled fields(). At
    // this base constructor's time that layout is still empty.
    if (!m_tabsOrdered) {
        orderTabs();
        m_tabsOrdered = true;
    }
    QWidget::showEvent(event);
}

void RecordPage::orderTabs()
{
    QList<QWidget *> order = focusOrderByColumn(m_fields);
    QLayout *buttons = m_buttons->layout();
    for (int i = 0; i < buttons->count(); ++i)
        if (QWidget *w = buttons->itemAt(i)->widget(); w && (w->focusPolicy() & Qt::TabFocus))
            order << w;
    order << m_grid;
    chainTabOrder(order);
}

void RecordPage::bind(QWidget *field, const QString &listColumn, const QString &tableColumn, FieldKind kind,
                      bool capitalise)
{
    // A field binding has no HeldId, and an id binding has no widget. textOf, clear and valueOf
    // choose their branch by which pointer is set.
    m_bindings.append({field, nullptr, listColumn, tableColumn, kind, capitalise});
}

void RecordPage::bind(HeldId &id, const QString &listColumn, const QString &tableColumn)
{
    // Held ids are always saved as numbers and never capitalised.
    m_bindings.append({nullptr, &id, listColumn, tableColumn, FieldKind::Number, false});
}

QString RecordPage::textOf(const Binding &b)
{
    return b.id ? b.id->text() : fieldText(b.field);
}

void RecordPage::clear(const Binding &b)
{
    if (b.id)
        b.id->clear();
    else
        clearField(b.field);
}

void RecordPage::setMandatory(const QList<QWidget *> &fields, const QString &message)
{
    // The list given replaces the whole earlier list. An empty message keeps the current text.
    m_mandatory = fields;
    if (!message.isEmpty())
        m_mandatoryMessage = message;
}

void RecordPage::setLocate(const QString &listColumn, QWidget *field)
{
    m_locateColumn = listColumn;
    m_locateField = field;
}

void RecordPage::addUsageCheck(const QString &sql, const QString &notice, const QString &tableName)
{
    m_usage.append({sql, notice, tableName});
}

void RecordPage::setInserting(bool inserting)
{
    m_inserting = inserting;
    lbl_sm->setText(inserting ? kInserimento : kModifica);
}

void RecordPage::apri()
{
    const QString text = listText();
    // With an empty listText the dataset stays as the subclass opened it. pulisci runs in either
    // case.
    if (!text.isEmpty()) {
        m_dataset.close();
        m_dataset.setSql(text);
        m_dataset.open();
        if (!m_widthsKey.isEmpty())
            m_form->larghezze_colonne(m_widthsKey);
    }
    pulisci();
}

void RecordPage::pulisci()
{
    // This uses the same lock number 1 that caricaDaGriglia passes to blocca. salva and elimina
    // also call fine_blocco with it before writing.
    dm->fine_blocco(QStringLiteral("1"));
    setInserting(true);
    m_id.clear();
    for (const Binding &b : m_bindings)
        clear(b);
    afterClear();
    // The snapshot is taken after afterClear, so defaults a subclass fills in count as clean, not
    // as edits.
    markClean();
}

void RecordPage::btn_pulClick()
{
    if (!mayLeave(*this))
        return;
    pulisci();
    m_form->focusFirstField();
}

QStringList RecordPage::editState() const
{
    QStringList state;
    for (const Binding &b : m_bindings)
        state << textOf(b);
    // The bound texts come first, then the subclass's texts. The lists are compared whole, so a
    // change in either part counts as an edit.
    return state + ownEditState();
}

void RecordPage::markClean()
{
    m_cleanState = editState();
    m_cleanKnown = true;
}

bool RecordPage::hasUnsavedEdits() const
{
    // Before the first markClean there is no snapshot, so nothing counts as unsaved.
    return m_cleanKnown && editState() != m_cleanState;
}

bool RecordPage::saveEdits()
{
    // A save that stores the record ends in "Pulisci"; one that is refused
    // or fails leaves the edits where they were.
    salva();
    return !hasUnsavedEdits();
}

bool RecordPage::mayLoadOver()
{
    // The row the user moved to is read before the question. A "Sì" answer runs salva, which
    // re-queries the list and moves the dataset.
    const QVariant wanted = m_dataset.field(QStringLiteral("id"));
    if (!mayLeave(*this)) {
        // When the user stays, the list goes back to the loaded record's row. For a new record,
        // the grid's selection is cleared instead.
        if (!m_id.isEmpty())
            m_dataset.locate(QStringLiteral("id"), m_id.id());
        else
            m_grid->clearSelection();
        return false;
    }
    // A save reopens the list: back to the row that was asked for.
    if (m_dataset.currentRow() >= 0 && m_dataset.field(QStringLiteral("id")) == wanted)
        return true;
    // The load goes on only if locate reports that it found the wanted id again.
    return m_dataset.locate(QStringLiteral("id"), wanted);
}

void RecordPage::caricaDaGriglia()
{
    // With an empty list or no current row, the page is left untouched.
    if (m_dataset.isEmpty() || m_dataset.currentRow() < 0)
        return;
    // The user is asked only when there are unsaved edits; without any, the new row loads at once.
    if (hasUnsavedEdits() && !mayLoadOver())
        return;
    // pulisci runs before the lock is tried, so a refused lock leaves an empty new-record page
    // rather than the earlier record.
    pulisci();
    const QVariant id = m_dataset.field(QStringLiteral("id"));
    if (!dm->blocca(1, m_table, id)) {
        dialogs().plainBox(kRecordLocked);
        return;
    }
    m_id.set(id);
    for (const Binding &b : m_bindings) {
        // A binding with no list column is only saved, so it keeps the value pulisci gave it.
        if (b.listColumn.isEmpty())
            continue;
        const QVariant value = m_dataset.field(b.listColumn);
        if (b.id)
            b.id->set(value);
        else
            setFieldValue(b.field, value);
    }
    // afterLoad runs before the snapshot, so whatever it fills in counts as loaded, not as an
    // edit.
    afterLoad();
    setInserting(false);
    markClean();
}

bool RecordPage::refuseDuplicate(const QString &sql, const QVariantList &params, const QString &notice)
{
    const fb::Rows rows = RowReader::shared(*dm).select(sql, params);
    bool duplicate = false;
    // Ids are compared as text with the loaded one, across every row. Editing id 7: rows {7} give
    // no duplicate, while rows {7, 12} give one. For a new record the held text is empty, so any
    // row found is a duplicate.
    for (int r = 0; r < rows.rowCount(); ++r)
        if (rows.value(r, QStringLiteral("id")).toString() != m_id.text())
            duplicate = true;
    if (duplicate)
        dm->messaggio(notice);
    // Returns true when a row with another id exists; the notice has already been shown.
    return duplicate;
}

QVariant RecordPage::valueOf(const Binding &b) const
{
    if (b.id)
        return b.id->value();
    const QString text = fieldText(b.field);
    switch (b.kind) {
    case FieldKind::Number:
        // The text is trimmed first: " 42 " saves 42 and a blank field saves null. Text that is
        // not a number yields 0 from toLongLong.
        return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed().toLongLong());
    case FieldKind::Date:
        return dateParam(text);
    case FieldKind::Text:
        break;
    }
    // Text fields are saved as typed, untrimmed, and as '' when empty.
    return text;
}

BoundSql RecordPage::saveStatement(bool inserting)
{
    QStringList columns;
    QVariantList values;
    for (const Binding &b : m_bindings) {
        // A binding with no table column is shown but never written.
        if (b.tableColumn.isEmpty())
            continue;
        columns << b.tableColumn;
        values << valueOf(b);
    }
    // Example: columns nome and codice on table T give "INSERT INTO T (nome, codice) VALUES (?,
    // ?)", with the values bound in the same order.
    if (inserting) {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        return {QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(m_table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                values};
    }
    QStringList sets;
    for (const QString &c : columns)
        sets << c + QStringLiteral("=?");
    // The id is appended last, to match the WHERE id=? that follows the SET marks.
    values << m_id.id();
    return {QStringLiteral("UPDATE %1 SET %2 WHERE id=?").arg(m_table, sets.join(QStringLiteral(", "))), values};
}

void RecordPage::requery()
{
    // Close then open runs the dataset's current SQL again. The column widths are then applied
    // again to the new result.
    m_dataset.close();
    m_dataset.open();
    if (!m_widthsKey.isEmpty())
        m_form->larghezze_colonne(m_widthsKey);
}

void RecordPage::salva()
{
    // Fields are checked in setMandatory's order, and the first empty one stops the save with its
    // notice and focus.
    for (QWidget *f : m_mandatory) {
        if (fieldIsEmpty(f)) {
            refuseMissing(f);
            return;
        }
    }
    // Order matters here: checks runs only once every mandatory field is filled, and the confirm
    // question only after checks passes.
    if (!checks())
        return;
    // Only an "N" answer stops the save. An empty m_confirm skips the question altogether.
    if (!m_confirm.isEmpty() && dm->chiedi(m_confirm) == QLatin1String("N"))
        return;
    // Capitalising rewrites the visible field, so the text shown matches the text stored.
    for (const Binding &b : m_bindings)
        if (b.capitalise && b.field)
            setFieldText(b.field, maiuscola_iniziale(fieldText(b.field)));
    normalise();

    dm->fine_blocco(QStringLiteral("1"));
    // The mode is copied now, because pulisci at the end sets m_inserting back to true while
    // afterSave needs this save's mode.
    const bool inserting = m_inserting;
    // The statement is built after normalise, so it binds the normalised values.
    const BoundSql statement = saveStatement(inserting);
    try {
        WriteTransaction write(*dm);
        // Every row must be taken before anything is checked or written. The first refusal ends
        // the save with the lock notice and no commit.
        for (const RowRef &row : rowsToTake(inserting)) {
            if (!write.take(row.table, row.id)) {
                dialogs().plainBox(kRecordLocked);
                return;
            }
        }
        const QString refusal = checkBeforeWrite(write, inserting);
        if (!refusal.isEmpty()) {
            dm->messaggio(refusal);
            return;
        }
        write.execute(statement.sql, statement.params);
        writeDependents(write, !inserting);
        write.commit();
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    // The text is read before requery and pulisci empty the field. It is then searched for in
    // m_locateColumn of the reopened list.
    const QString located = m_locateField ? fieldText(m_locateField) : QString();
    requery();
    if (!m_locateColumn.isEmpty())
        m_dataset.locate(m_locateColumn, located, true);
    // afterSave runs before pulisci, so the hook still sees the saved values in the fields.
    afterSave(!inserting);
    pulisci();
    m_form->focusFirstField();
}

QStringList RecordPage::mandatoryCaptions() const
{
    QStringList captions;
    for (const QWidget *f : m_mandatory)
        captions << fieldCaption(m_fields, f);
    return captions;
}

void RecordPage::refuseMissing(QWidget *field)
{
    dm->messaggio(missingFieldNotice(m_mandatoryMessage, fieldCaption(m_fields, field)));
    // Not the user entering the field: its entering action does not run.
    if (QWidget *target = focusTargetOf(m_fields, field); target->isVisibleTo(this) && target->isEnabled())
        target->setFocus(Qt::ActiveWindowFocusReason);
}

QString RecordPage::usageNotice(const QStringList &lines) const
{
    return lines.join(QStringLiteral("\r"));
}

void RecordPage::elimina()
{
    if (m_id.isEmpty()) {
        // With no record loaded, the delete stops at once with the page's own message.
        dm->messaggio(m_nothingLoaded);
        return;
    }
    const qint64 id = m_id.id();
    QStringList collected;
    for (const UsageCheck &check : m_usage) {
        // Each check gets the loaded record's id as its only parameter.
        if (!RowReader::shared(*dm).any(check.sql, {id}))
            continue;
        // FirstHit stops at the first table in use and shows that check's own notice. CollectAll
        // runs every check and gathers each table in use as "- name".
        if (m_usageMode == UsageMode::FirstHit) {
            dm->messaggio(check.notice);
            return;
        }
        collected << QStringLiteral("- ") + check.tableName;
    }
    // This is set even when empty, so the form never keeps the tables of an earlier delete.
    m_form->tabelle_collegate = collected.join(QStringLiteral("\r"));
    if (!collected.isEmpty()) {
        dm->messaggio(usageNotice(collected));
        return;
    }
    // The question defaults to No, and an "N" answer stops the delete.
    if (dm->chiedi(QStringLiteral("Confermi ELIMINAZIONE?"), DefaultAnswer::No) == QLatin1String("N"))
        return;
    dm->fine_blocco(QStringLiteral("1"));
    deleteRecord(*dm, m_table, id);
    // The list is re-queried so the deleted row leaves the grid. pulisci then empties the page and
    // retakes the snapshot.
    requery();
    pulisci();
    m_form->focusFirstField();
}

void RecordPage::chiudi()
{
    // Closes the whole form, not only this page.
    m_form->close();
}

QTabWidget *RecordPage::gridSheets(const QString &pagesName, const QString &sheetName, const QString &caption)
{
    auto *pages = new QTabWidget(this);
    pages->setObjectName(pagesName);
    // The sheet starts with no parent; addTab reparents it to pages.
    auto *sheet = new QWidget;
    sheet->setObjectName(sheetName);
    auto *sheetLayout = new QVBoxLayout(sheet);
    auto *pageLayout = static_cast<QVBoxLayout *>(layout());
    // The grid moves out of the page layout onto the first sheet, and the tab control takes its
    // place with the same stretch of 1. This relies on layout() being the QVBoxLayout made in the
    // constructor.
    pageLayout->removeWidget(m_grid);
    sheetLayout->addWidget(m_grid, 1);
    pages->addTab(sheet, caption);
    pageLayout->addWidget(pages, 1);
    return pages;
}

