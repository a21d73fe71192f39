/*
 * Builds the objective field of a master-data page: a text field with pick, remove, activate,
 * insert and modify buttons in one row, and a pick sheet over dm->t_obi. The chosen objective's id
 * is held in m_id, set by taking a row in the sheet, by set or by an insert. Inserisci and
 * Modifica are visible only while editing is on, which typing or the activate button turns on and
 * remove, insert and modify turn off. After each successful write the list is reopened and
 * positioned on the written objective.
 */
#include "ObjectiveEditor.h"

#include "Dataset.h"
#include "DatasetGrid.h"
#include "FbError.h"
#include "ObiettiviPage.h"
#include "ObjectiveRows.h"
#include "PageWidgets.h"
#include "Tdm.h"
#include "Tfrm_tabelle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPushButton *pushButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

ObjectiveEditor::ObjectiveEditor(Tfrm_tabelle *form, QWidget *page, const ObjectiveNames &names)
    : QObject(page), m_form(form)
{
    // A field like the others, never greyed: typing in it starts the
    // objective editing as "Attiva Inserimento/Modifica Obiettivo" does.
    m_edit = new QLineEdit(page);
    m_edit->setObjectName(QLatin1String(names.edit));
    // Longer text is cut to 1200 characters as it is typed.
    m_edit->setMaxLength(1200);
    m_edit->setPlaceholderText(QStringLiteral("scegliere con \"...\" o digitare un nuovo obiettivo"));
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        if (!m_editing)
            setEditing(true);
    });
    // The id label is made hidden when a name is given; without one no label is made.
    if (names.id) {
        auto *label = new QLabel(page);
        label->setObjectName(QLatin1String(names.id));
        label->hide();
        m_id.showIn(label);
    }
    auto *pickButton = toolButton(QLatin1String(names.pick), QStringLiteral("..."), QStringLiteral("Scegli l'obiettivo"), page);
    auto *removeButton = toolButton(QLatin1String(names.remove), QStringLiteral("X"), QStringLiteral("Togli l'obiettivo"), page);
    auto *activateButton = pushButton(names.activate, QStringLiteral("Attiva Inserimento/Modifica Obiettivo"), page);
    m_insert = pushButton(names.insert, QStringLiteral("Inserisci"), page);
    m_modify = pushButton(names.modify, QStringLiteral("Modifica"), page);
    // Made without a parent, so it belongs to no widget until it is added to one.
    m_row = new QHBoxLayout;
    m_row->addWidget(m_edit, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{pickButton, removeButton, activateButton, m_insert, m_modify})
        m_row->addWidget(w);
    connect(pickButton, &QToolButton::clicked, this, &ObjectiveEditor::pick);
    connect(removeButton, &QToolButton::clicked, this, &ObjectiveEditor::remove);
    connect(activateButton, &QPushButton::clicked, this, &ObjectiveEditor::activate);
    connect(m_insert, &QPushButton::clicked, this, &ObjectiveEditor::insert);
    connect(m_modify, &QPushButton::clicked, this, &ObjectiveEditor::modify);

    // The sheet is built on dm->t_obi, the same dataset reopenList reloads.
    m_sheet = makePickSheet(page, QLatin1String(names.sheetPages), QLatin1String(names.sheet),
                            QStringLiteral("Obiettivi"), QLatin1String(names.grid), dm->t_obi);
    auto *search = pushButton(names.search, QStringLiteral("Cerca Obiettivo"), m_sheet.sheet);
    // The sheet's layout is taken as a QVBoxLayout; the search button goes after what it holds,
    // aligned left.
    static_cast<QVBoxLayout *>(m_sheet.sheet->layout())->addWidget(search, 0, Qt::AlignLeft);
    connect(search, &QPushButton::clicked, this, [this] { m_form->apriRicerca(QStringLiteral("Obiettivo"), 344, 144); });
    // One click on a row takes it.
    connect(m_sheet.grid, &DatasetGrid::rowClicked, this, &ObjectiveEditor::take);
    // Editing starts off, so Inserisci and Modifica start hidden.
    setEditing(false);
}

void ObjectiveEditor::setEditing(bool on)
{
    m_editing = on;
    m_insert->setVisible(on);
    m_modify->setVisible(on);
}

void ObjectiveEditor::reopenList(const QVariant &positionOn)
{
    // Closing and setting the query before opening makes the list read the objectives again, so
    // rows written since show up.
    dm->t_obi.close();
    dm->t_obi.setSql(ObiettiviPage::listQuery());
    dm->t_obi.open();
    // An invalid value, as pick passes, skips positioning.
    if (positionOn.isValid())
        dm->t_obi.locate(QStringLiteral("id"), positionOn);
}

void ObjectiveEditor::pick()
{
    // Emitted before the list is reloaded and the sheet opened.
    emit sheetOpening();
    reopenList(QVariant());
    openPickSheet(m_sheet);
}

void ObjectiveEditor::take()
{
    // An empty list takes nothing and leaves the sheet open.
    if (dm->t_obi.isEmpty())
        return;
    set(dm->t_obi.field(QStringLiteral("id")), dm->t_obi.text(QStringLiteral("Obiettivo")));
    m_sheet.pages->hide();
}

void ObjectiveEditor::set(const QVariant &id, const QString &text)
{
    m_id.set(id);
    // A null id empties the field whatever text is given.
    m_edit->setText(id.isNull() ? QString() : text);
}

void ObjectiveEditor::remove()
{
    // Removing also ends editing, hiding the insert and modify buttons.
    m_id.clear();
    m_edit->clear();
    setEditing(false);
}

void ObjectiveEditor::activate()
{
    setEditing(true);
    m_edit->setFocus();
}

void ObjectiveEditor::insert()
{
    // Ignored unless editing is on.
    if (!m_editing)
        return;
    if (m_edit->text().isEmpty()) {
        dm->messaggio(QStringLiteral("Per inserire un obiettivo bisogna prima digitarne la descrizione"));
        return;
    }
    // Editing goes off before the write, so after a failed insert the buttons stay hidden while
    // the text remains in the field.
    setEditing(false);
    QVariant id;
    try {
        id = insertObjective(*dm, m_edit->text());
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    // The new objective becomes both the list's current row and the field's id.
    reopenList(id);
    m_id.set(id);
}

void ObjectiveEditor::modify()
{
    if (!m_editing)
        return;
    // Modify renames the objective already chosen with the field's text, so it needs an id.
    if (m_id.isEmpty()) {
        dm->messaggio(QStringLiteral("Per modificare un obiettivo bisogna prima selezionarlo dalla tabella"));
        return;
    }
    setEditing(false);
    const qint64 id = m_id.id();
    try {
        renameObjective(*dm, id, m_edit->text());
    } catch (const fb::Error &e) {
        dm->messaggio(QStringLiteral("Operazione non effettuabile!\r") + e.text());
        return;
    }
    // Only the list is positioned; m_id already holds this id.
    reopenList(id);
}
