/*
 * Shows the active courses in a four-column table where each row has a checkbox in its code cell
 * and a room combo box in its last cell. Checks live in m_checked and room choices in
 * m_chosenRooms, both keyed by course id rather than by row, so load() can rebuild every row and
 * restore them; each row's course id sits in the code cell's Qt::UserRole. load() reads the rooms
 * before it builds the rows, because every combo box is filled from that list. User checks reach
 * the owner through checksChanged; load() and checkOnly() change checks with signals blocked, and
 * only checkOnly() emits once afterwards.
 */
#include "CourseChoiceTable.h"

#include "DateText.h"
#include "Dataset.h"
#include "DayEditorLists.h"
#include "Tdm.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>

namespace {

// Shown as the first entry of every room box with an invalid QVariant as data; that invalid data
// is how a box means that no room is fixed.
const QString kUsualRoom = QStringLiteral("— abituale —");

// Column indexes in display order; ColumnCount must stay last because it sizes the table.
enum Column { Code, Description, Period, RoomColumn, ColumnCount };

fb::Rows readList(const QString &sql, const QVariantList &params = {})
{
    // The dataset is local, so the rows are returned by value before it is destroyed.
    Dataset list(QStringLiteral("elenco"), dm->tr);
    list.reopen(sql, params);
    return list.rows();
}

QTableWidgetItem *readOnlyItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

CourseChoiceTable::CourseChoiceTable(QWidget *parent) : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(QStringLiteral("tbl_corsi"));
    setHorizontalHeaderLabels(
        {QStringLiteral("Corso"), QStringLiteral("Descrizione"), QStringLiteral("Periodo"), QStringLiteral("Struttura")});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(Code, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(Description, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(Period, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(RoomColumn, QHeaderView::ResizeToContents);
    setToolTip(QStringLiteral("Spuntare i corsi da pianificare; \"Struttura\": l'aula di tutte le loro lezioni "
                              "(\"abituale\": quella usata di più dai giorni salvati)"));
    // Only the code column is checkable, so changes to other cells are ignored; the set is updated
    // by course id so the check survives a later load().
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != Code)
            return;
        const qint64 id = courseAt(item->row());
        if (item->checkState() == Qt::Checked)
            m_checked.insert(id);
        else
            m_checked.remove(id);
        emit checksChanged();
    });
}

void CourseChoiceTable::load()
{
    const timetable::Statement courses = timetable::allCourses(dm->sql);
    const fb::Rows rows = readList(courses.sql, courses.params);
    const fb::Rows rooms = readList(dm->sql.sql_str + QStringLiteral(" ORDER BY Sigla"));
    m_rooms.clear();
    // Rooms are read first because roomBox() fills every combo from m_rooms. A room with code "A1"
    // and description "Aula magna" is shown as "A1 - Aula magna"; with an empty description it is
    // shown as just "A1".
    for (int r = 0; r < rooms.rowCount(); ++r) {
        const QString code = rooms.value(r, QStringLiteral("Sigla")).toString().trimmed();
        const QString description = rooms.value(r, QStringLiteral("Descrizione_Struttura")).toString().trimmed();
        m_rooms.append({rooms.value(r, QStringLiteral("id")).toLongLong(),
                        description.isEmpty() ? code : code + QStringLiteral(" - ") + description});
    }

    // Blocks itemChanged while the rows are rebuilt, so restoring the checks neither re-enters the
    // handler nor emits checksChanged.
    const QSignalBlocker quiet(this);
    setRowCount(0);
    QSet<qint64> listed;
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Only courses whose attivo field, trimmed, is exactly "S" are listed.
        if (rows.value(r, QStringLiteral("attivo")).toString().trimmed() != QLatin1String("S"))
            continue;
        const qint64 id = rows.value(r, QStringLiteral("id")).toLongLong();
        listed.insert(id);
        const int row = rowCount();
        insertRow(row);
        auto *code = new QTableWidgetItem(rows.value(r, QStringLiteral("Sigla_Corso")).toString().trimmed());
        code->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        code->setCheckState(m_checked.contains(id) ? Qt::Checked : Qt::Unchecked);
        code->setData(Qt::UserRole, id);
        setItem(row, Code, code);
        setItem(row, Description, readOnlyItem(rows.value(r, QStringLiteral("descrizione_breve")).toString().trimmed()));
        const QDate from = rows.value(r, QStringLiteral("data_dal")).toDate();
        const QDate to = rows.value(r, QStringLiteral("data_al")).toDate();
        // The cell is left empty only when both dates are missing.
        setItem(row, Period, readOnlyItem(from.isValid() || to.isValid()
                                              ? dateText(from).trimmed() + QStringLiteral(" – ") + dateText(to).trimmed()
                                              : QString()));
        setCellWidget(row, RoomColumn, roomBox(id));
    }
    // A course no longer active is no longer planned.
    m_checked.intersect(listed);
}

QComboBox *CourseChoiceTable::roomBox(qint64 courseId)
{
    auto *box = new QComboBox(this);
    box->setObjectName(QStringLiteral("cmb_struttura_%1").arg(courseId));
    box->addItem(kUsualRoom, QVariant());
    for (const Room &room : m_rooms)
        box->addItem(room.shown, room.id);
    // A saved room that is no longer in m_rooms makes findData return -1, so the box falls back to
    // index 0, the usual room; the old entry in m_chosenRooms stays until the user changes the
    // box.
    const int chosen = m_chosenRooms.contains(courseId) ? box->findData(m_chosenRooms.value(courseId)) : 0;
    box->setCurrentIndex(chosen < 0 ? 0 : chosen);
    // Connected after the initial setCurrentIndex, so restoring a saved choice does not write back
    // into m_chosenRooms.
    connect(box, &QComboBox::currentIndexChanged, this, [this, box, courseId] {
        if (box->currentData().isValid())
            m_chosenRooms.insert(courseId, box->currentData().toLongLong());
        else
            m_chosenRooms.remove(courseId);
    });
    return box;
}

qint64 CourseChoiceTable::courseAt(int row) const
{
    // Expects the row to have a code item, which load() sets on every row it inserts.
    return item(row, Code)->data(Qt::UserRole).toLongLong();
}

void CourseChoiceTable::checkOnly(const QList<qint64> &courseIds)
{
    // Ids that are not in the table stay in m_checked but are never reported by checkedCourses(),
    // which walks the rows; the next load() drops them.
    m_checked = QSet<qint64>(courseIds.cbegin(), courseIds.cend());
    {
        const QSignalBlocker quiet(this);
        for (int row = 0; row < rowCount(); ++row)
            item(row, Code)->setCheckState(m_checked.contains(courseAt(row)) ? Qt::Checked : Qt::Unchecked);
    }
    emit checksChanged();
}

QList<qint64> CourseChoiceTable::checkedCourses() const
{
    // Walks the rows rather than the set, which gives the table's order and leaves out checked ids
    // that are not listed.
    QList<qint64> ids;
    for (int row = 0; row < rowCount(); ++row)
        if (m_checked.contains(courseAt(row)))
            ids << courseAt(row);
    return ids;
}

QHash<qint64, qint64> CourseChoiceTable::fixedRooms() const
{
    QHash<qint64, qint64> rooms;
    // Only checked courses are reported, so a room chosen for an unchecked course is remembered
    // but not returned.
    for (qint64 id : checkedCourses())
        if (m_chosenRooms.contains(id))
            rooms.insert(id, m_chosenRooms.value(id));
    return rooms;
}
