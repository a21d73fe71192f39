/*
 * Lets each slot-list grid also show, behind a check box, the candidates that were excluded. When
 * the box is checked, listing() swaps the offered query for the all-candidates one. It first hands
 * the verdicts to the grid's model through expect, so they match when the dataset reopens with
 * that text. greyed and refuses then block picking an excluded row.
 */
#include "ExcludedCandidates.h"

#include "CandidateListModel.h"
#include "DatasetGrid.h"
#include "SlotLists.h"
#include "SlotListsTabs.h"
#include "Tdm.h"

#include <QCheckBox>
#include <QHeaderView>

using timetable::SlotContext;
using timetable::SlotList;
using timetable::Statement;

ExcludedCandidates::ExcludedCandidates(SlotListsTabs &tabs) : QObject(&tabs), m_tabs(tabs), m_verdicts(*dm)
{
    addSwitch(tabs.chk_esclusi_rud, tabs.dbg_rud);
    addSwitch(tabs.chk_esclusi_str, tabs.dbg_str);
    // Tutors and co-teachers share the dbg_doc grid and its check box.
    addSwitch(tabs.chk_esclusi_doc, tabs.dbg_doc);
}

namespace {

// The reasons first, where they are seen without scrolling.
void reasonsFirst(DatasetGrid *grid, const CandidateListModel *model)
{
    if (grid->model() != model || model->reasonsColumn() < 0)
        return;
    QHeaderView *header = grid->horizontalHeader();
    header->moveSection(header->visualIndex(model->reasonsColumn()), 0);
}

} // namespace

void ExcludedCandidates::addSwitch(QCheckBox *toggle, DatasetGrid *grid)
{
    // One model per grid, owned by this object.
    auto *model = new CandidateListModel(*grid->model(), grid->dataset(), this);
    m_shown.append({toggle, grid, model});
    // Each time the grid shows a list, the reasons column is moved to the front again.
    connect(grid, &DatasetGrid::listShown, this, [grid, model] { reasonsFirst(grid, model); });
    connect(toggle, &QCheckBox::toggled, this, [this, grid, model](bool on) {
        // When unchecked, the grid shows its dataset plain.
        grid->showThrough(on ? model : nullptr);
        emit switched();
    });
}

const ExcludedCandidates::Shown *ExcludedCandidates::shownIn(const DatasetGrid *grid) const
{
    for (const Shown &shown : m_shown)
        if (shown.grid == grid)
            return &shown;
    return nullptr;
}

Statement ExcludedCandidates::listing(const DatasetGrid *grid, SlotList list, const SlotContext &c,
                                      const Statement &offered, const Statement &all)
{
    const Shown *shown = shownIn(grid);
    // For an unknown grid or an unchecked box, the usual list is returned with no verdicts.
    if (!shown || !shown->toggle->isChecked())
        return offered;
    // The listing is judged against the offered list before the text is returned, so the expected
    // text is set before the dataset opens it.
    shown->model->expect(all.sql, m_verdicts.judge(list, c, offered, all));
    return all;
}

Statement ExcludedCandidates::distributions(const SlotContext &c, const QString &cercaMat, const QString &cercaDoc)
{
    return listing(m_tabs.dbg_rud, SlotList::Distributions, c,
                   timetable::distributionList(dm->sql, c, cercaMat, cercaDoc),
                   timetable::distributionCandidates(dm->sql, c.courseId, cercaMat, cercaDoc));
}

Statement ExcludedCandidates::rooms(const SlotContext &c)
{
    return listing(m_tabs.dbg_str, SlotList::Rooms, c, timetable::roomList(dm->sql, c),
                   timetable::roomCandidates(dm->sql));
}

Statement ExcludedCandidates::tutors(const SlotContext &c)
{
    return listing(m_tabs.dbg_doc, SlotList::Tutors, c, timetable::tutorList(dm->sql, c),
                   timetable::tutorCandidates(dm->sql));
}

Statement ExcludedCandidates::coTeachers(const SlotContext &c)
{
    return listing(m_tabs.dbg_doc, SlotList::CoTeachers, c, timetable::coTeacherList(dm->sql, c),
                   timetable::coTeacherCandidates(dm->sql));
}

bool ExcludedCandidates::greyed(const DatasetGrid *grid) const
{
    const Shown *shown = shownIn(grid);
    if (!shown || !shown->toggle->isChecked())
        return false;
    const timetable::Verdict *verdict = shown->model->verdictOf(grid->dataset().currentRow());
    // A row is greyed only when the box is checked and the current row's verdict excludes it.
    return verdict && verdict->excluded;
}

bool ExcludedCandidates::refuses(const DatasetGrid *grid)
{
    if (!greyed(grid))
        return false;
    const timetable::Verdict *verdict = shownIn(grid)->model->verdictOf(grid->dataset().currentRow());
    // The reasons are shown one per line, with a CR between them; greyed has already made sure the
    // verdict exists.
    dm->messaggio(QStringLiteral("Non assegnabile:\r") + verdict->reasons.join(QLatin1Char('\r')));
    return true;
}
