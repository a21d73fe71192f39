/*
 * Shows one course's proposal as a grid with one row per date of the problem's period and one
 * column per slot. fill keeps the shared problem and proposal, rebuilds the course combo with each
 * course's proposed hours, picks a course and draws once. draw maps each date to a row by its
 * distance in days from the period's first date. It then paints in a fixed order: headings,
 * Sundays and holidays, and slots not taught first, then saved lessons, then proposed lessons. A
 * later layer replaces an earlier item in the same cell. Changing the combo redraws; clear drops
 * the data and empties the table without drawing.
 */
#include "ProposalCalendar.h"

#include "DateText.h"
#include "DistributionLabels.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace timetable::autoplan;

namespace {

// Saved lessons use a light grey background with dark grey text. Sundays use a darker grey and
// holidays a pink. Slots the course does not teach are nearly white.
const QColor kSavedBackground(0xdc, 0xdc, 0xdc);
const QColor kSavedText(0x50, 0x50, 0x50);
const QColor kSundayBackground(0xc8, 0xc8, 0xc8);
const QColor kHolidayBackground(0xf4, 0xcc, 0xcc);
const QColor kClosedSlotBackground(0xf4, 0xf4, 0xf4);

// Finds the room by a linear search of the problem's rooms. Both a null id and an id with no
// matching room give an empty string, so callers can simply test isEmpty.
QString roomCode(const PlanProblem &problem, const timetable::Id &roomId)
{
    if (!roomId)
        return QString();
    for (const PlanRoom &r : problem.rooms)
        if (r.id == *roomId)
            return r.code;
    return QString();
}

// "M1 UD2 ROSSI MARIO" of a distribution the problem knows, planned or not.
QString knownLabel(const PlanProblem &problem, const timetable::Id &distributionId)
{
    // A null id and an id the problem does not know both fall back to "occupata".
    if (!distributionId)
        return QStringLiteral("occupata");
    for (const timetable::rules::DistributionFacts &d : problem.knownDistributions)
        if (d.id == *distributionId) {
            // Only the facts are set, which is enough for distributionLabel to format a
            // distribution that has no planned hours.
            PlanDistribution shown;
            shown.facts = d;
            return planform::distributionLabel(problem, shown);
        }
    return QStringLiteral("occupata");
}

// The item is selectable but not editable, and its text is centred. The table takes ownership of
// it once setItem places it.
QTableWidgetItem *cell(const QString &text, const QColor &background, const QColor &foreground = Qt::black)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setBackground(background);
    item->setForeground(foreground);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QString slotTitle(const PlanCourse &course, int slot)
{
    // Slots count from 1 and times from 0, so slot 2 reads times[1]. A time of " 09:00 " gives
    // "2ª\n09:00", and a blank time gives just "2ª".
    const QString time = course.times.at(std::size_t(slot - 1)).trimmed();
    return time.isEmpty() ? QStringLiteral("%1ª").arg(slot) : QStringLiteral("%1ª\n%2").arg(slot).arg(time);
}

} // namespace

ProposalCalendar::ProposalCalendar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("p_calendario"));
    cmb_corso_calendario = new QComboBox(this);
    cmb_corso_calendario->setObjectName(QStringLiteral("cmb_corso_calendario"));
    cmb_corso_calendario->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lbl_legenda = new QLabel(
        QStringLiteral("A colori: le lezioni proposte (un colore per ripartizione).  In grigio: le lezioni già "
                       "salvate.  Righe grigie: domeniche; righe rosa: festività."),
        this);
    lbl_legenda->setObjectName(QStringLiteral("lbl_legenda"));
    lbl_legenda->setWordWrap(true);
    // There are always kSlotCount columns; draw sets the rows for the period.
    tbl_calendario = new QTableWidget(0, timetable::kSlotCount, this);
    tbl_calendario->setObjectName(QStringLiteral("tbl_calendario"));
    tbl_calendario->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbl_calendario->setWordWrap(true);
    tbl_calendario->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tbl_calendario->horizontalHeader()->setMinimumSectionSize(70);
    tbl_calendario->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is two text lines tall plus 8 pixels, so a cell can show the label on one line and
    // the room on the next.
    tbl_calendario->verticalHeader()->setDefaultSectionSize(tbl_calendario->fontMetrics().lineSpacing() * 2 + 8);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Corso"), this));
    top->addWidget(cmb_corso_calendario);
    top->addWidget(lbl_legenda, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tbl_calendario, 1);
    // Every index change redraws. This is why fill and clear block the combo's signals while they
    // rebuild or empty it.
    connect(cmb_corso_calendario, &QComboBox::currentIndexChanged, this, &ProposalCalendar::draw);
}

void ProposalCalendar::fill(std::shared_ptr<const PlanProblem> problem, std::shared_ptr<const Proposal> proposal)
{
    m_problem = std::move(problem);
    m_proposal = std::move(proposal);
    // The id shown before is read before the combo is emptied, so refilling keeps the user on the
    // same course when it still exists.
    const qint64 before = shownCourse();
    {
        // While the block is active, clearing and adding items cannot trigger draw on a half-built
        // combo. draw runs once, after the block ends.
        const QSignalBlocker quiet(cmb_corso_calendario);
        cmb_corso_calendario->clear();
        for (const PlanCourse &c : m_problem->courses) {
            // Sums the hours of every proposed lesson of this course. A course with no lessons
            // shows "(0 ore proposte)".
            int hours = 0;
            for (const PlannedLesson &l : m_proposal->lessons)
                if (l.courseId == c.id)
                    hours += l.hours;
            const QString name = c.description.isEmpty() ? c.code : c.code + QStringLiteral(" - ") + c.description;
            cmb_corso_calendario->addItem(QStringLiteral("%1 (%2 ore proposte)").arg(name).arg(hours), c.id);
        }
        // The course shown before, else the first with proposed lessons.
        int shown = cmb_corso_calendario->findData(before);
        // Combo indexes equal course indexes because items were added in course order. The loop
        // stops at the first course with a lesson. When no course has one, index 0 is chosen.
        for (int i = 0; shown < 0 && i < m_problem->courses.size(); ++i)
            if (std::any_of(m_proposal->lessons.cbegin(), m_proposal->lessons.cend(),
                            [&](const PlannedLesson &l) { return l.courseId == m_problem->courses.at(i).id; }))
                shown = i;
        cmb_corso_calendario->setCurrentIndex(std::max(shown, 0));
    }
    draw();
}

void ProposalCalendar::clear()
{
    // With the data gone, a later draw returns at once. The combo and table are emptied directly.
    m_problem.reset();
    m_proposal.reset();
    const QSignalBlocker quiet(cmb_corso_calendario);
    cmb_corso_calendario->clear();
    tbl_calendario->clearSpans();
    tbl_calendario->setRowCount(0);
}

qint64 ProposalCalendar::shownCourse() const
{
    // With an empty combo the data is an invalid variant, and toLongLong gives 0.
    return cmb_corso_calendario->currentData().toLongLong();
}

void ProposalCalendar::showCourse(qint64 courseId)
{
    // An id the combo does not hold leaves the selection as it is. A change of index redraws
    // through the signal.
    const int index = cmb_corso_calendario->findData(courseId);
    if (index >= 0)
        cmb_corso_calendario->setCurrentIndex(index);
}

int ProposalCalendar::rowOf(const QDate &date) const
{
    // The period's first date is row 0, and a date three days later is row 3.
    return int(m_problem->from.daysTo(date));
}

void ProposalCalendar::draw()
{
    // Merged cells and rows of the previous course are dropped before anything is drawn.
    tbl_calendario->clearSpans();
    tbl_calendario->setRowCount(0);
    if (!m_problem || !m_proposal)
        return;
    const PlanCourse *course = nullptr;
    // The course is looked up by the combo's id. With no match the table stays empty.
    for (const PlanCourse &c : m_problem->courses)
        if (c.id == shownCourse())
            course = &c;
    if (!course)
        return;
    QStringList titles;
    for (int n = 1; n <= timetable::kSlotCount; ++n)
        titles << slotTitle(*course, n);
    tbl_calendario->setHorizontalHeaderLabels(titles);
    // The period is inclusive: 1 to 30 September gives 30 rows.
    tbl_calendario->setRowCount(int(m_problem->from.daysTo(m_problem->to)) + 1);
    // The order matters: saved lessons overwrite pale cells, and proposed lessons overwrite both.
    markDates(*course);
    drawSaved(*course);
    drawProposed(*course);
    // Scrolls to the first lesson of this course in the proposal's order, putting its row at the
    // top.
    for (const PlannedLesson &l : m_proposal->lessons)
        if (l.courseId == course->id) {
            tbl_calendario->scrollToItem(tbl_calendario->item(rowOf(l.date), l.firstSlot - 1),
                                         QAbstractItemView::PositionAtTop);
            break;
        }
}

void ProposalCalendar::markDates(const PlanCourse &course)
{
    for (QDate date = m_problem->from; date <= m_problem->to; date = date.addDays(1)) {
        const int row = rowOf(date);
        // The heading is the first three letters of the weekday followed by the date.
        auto *heading = new QTableWidgetItem(giorno_settimana(date).left(3) + QStringLiteral(" ") + dateText(date));
        tbl_calendario->setVerticalHeaderItem(row, heading);
        const std::optional<QString> holiday = m_problem->facts.holiday(date);
        // A Sunday or holiday gets a single cell spanning every slot. When a Sunday is also a
        // holiday, the holiday's text and colour win.
        if (date.dayOfWeek() == Qt::Sunday || holiday) {
            const QString text = holiday ? QStringLiteral("Festività: %1").arg(*holiday) : QStringLiteral("Domenica");
            heading->setForeground(QColor(0xb0, 0x00, 0x00));
            heading->setToolTip(text);
            tbl_calendario->setItem(row, 0, cell(text, holiday ? kHolidayBackground : kSundayBackground, kSavedText));
            tbl_calendario->setSpan(row, 0, 1, timetable::kSlotCount);
            continue;
        }
        // The slots the course does not teach in stay pale.
        for (int n = 1; n <= timetable::kSlotCount; ++n)
            if (!course.teachingSlots.test(std::size_t(n)))
                tbl_calendario->setItem(row, n - 1, cell(QString(), kClosedSlotBackground));
    }
}

void ProposalCalendar::drawSaved(const PlanCourse &course)
{
    QSet<int> savedRows;
    for (const timetable::rules::SavedSlot &s : m_problem->facts.savedSlots()) {
        // Only this course's saved slots that fall inside the planned period are drawn.
        if (s.courseId != course.id || s.date < m_problem->from || s.date > m_problem->to)
            continue;
        const QString room = roomCode(*m_problem, s.roomId);
        QString text = knownLabel(*m_problem, s.distributionId);
        if (!room.isEmpty())
            text += QStringLiteral("\n") + room;
        QTableWidgetItem *item = cell(text, kSavedBackground, kSavedText);
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setToolTip(QStringLiteral("Già salvata: ") + QString(text).replace(QLatin1Char('\n'), QLatin1String(", ")));
        // This mark lets the merge pass below join only saved cells, never pale or proposed ones.
        item->setData(Qt::UserRole, true);
        tbl_calendario->setItem(rowOf(s.date), s.slot - 1, item);
        savedRows.insert(rowOf(s.date));
    }
    // Consecutive slots of one lesson read as one block.
    for (int row : savedRows)
        for (int first = 0; first < timetable::kSlotCount;) {
            const QTableWidgetItem *start = tbl_calendario->item(row, first);
            int last = first;
            if (start && start->data(Qt::UserRole).toBool())
                while (last + 1 < timetable::kSlotCount && tbl_calendario->item(row, last + 1)
                       && tbl_calendario->item(row, last + 1)->data(Qt::UserRole).toBool()
                       && tbl_calendario->item(row, last + 1)->text() == start->text())
                    ++last;
            if (last > first)
                tbl_calendario->setSpan(row, first, 1, last - first + 1);
            first = last + 1;
        }
}

void ProposalCalendar::drawProposed(const PlanCourse &course)
{
    for (const PlannedLesson &l : m_proposal->lessons) {
        if (l.courseId != course.id)
            continue;
        const PlanDistribution *d = planform::findDistribution(*m_problem, l.distributionId);
        // When the problem has no such distribution, the cell shows its id number instead.
        const QString label = d ? planform::distributionLabel(*m_problem, *d) : QString::number(l.distributionId);
        const QString room = roomCode(*m_problem, l.roomId);
        // The colour depends only on the distribution id, so the same distribution keeps one
        // colour here and in the summary.
        QTableWidgetItem *item = cell(label + QStringLiteral("\n") + room, planform::distributionColour(l.distributionId));
        QString hint = QStringLiteral("Proposta: %1, aula %2, %3 ore dalla %4")
                           .arg(label, room)
                           .arg(l.hours)
                           .arg(timetable::rules::slotOrdinal(l.firstSlot));
        if (d)
            hint += QStringLiteral("\nMateria %1").arg(d->facts.subjectCode.trimmed());
        item->setToolTip(hint);
        const int row = rowOf(l.date);
        // The item sits at the first slot and spans the lesson's hours. For example, firstSlot 3
        // with 2 hours covers columns 2 and 3.
        tbl_calendario->setItem(row, l.firstSlot - 1, item);
        if (l.hours > 1)
            tbl_calendario->setSpan(row, l.firstSlot - 1, 1, l.hours);
    }
}
