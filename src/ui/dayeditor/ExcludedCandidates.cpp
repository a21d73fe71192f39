/*
 * Lets the distribution, room and trainer lists show candidates that the slot's own query leaves
 * out, with the reasons the verdicts give. Each grid gets a CandidateListModel over its own model.
 * listing picks the full statement when the grid's toggle is on, and has the model expect the
 * verdicts for the rows that statement brings. greyed and refuses read the verdict of the grid's
 * current row, so they answer only while the grid shows through that model.
 */
#include "ExcludedCandidates.h"

#include "CandidateListModel.h"
#include "DatasetGrid.h"
#include "PickChecks.h"
#include "SlotLists.h"
#include "Tdm.h"

#include <QCheckBox>
#include <QHeaderView>

using timetable::SlotContext;
using timetable::SlotList;
using timetable::Statement;

ExcludedCandidates::ExcludedCandidates(Switched distributions, Switched rooms, Switched trainers, QObject *parent)
    : QObject(parent), m_distributions(distributions.grid), m_rooms(rooms.grid), m_trainers(trainers.grid),
      m_verdicts(*dm)
{
    // Distributions are judged only while their toggle is on. Rooms and trainers always show
    // through the judging model, so their offered rows carry verdicts too.
    addSwitch(distributions.toggle, distributions.grid, false);
    addSwitch(rooms.toggle, rooms.grid, true);
    addSwitch(trainers.toggle, trainers.grid, true);
}

namespace {

// The reasons first, where they are seen without scrolling.
void reasonsFirst(DatasetGrid *grid, const CandidateListModel *model)
{
    // Runs on every listing shown; nothing moves when the grid shows its plain model or the model
    // has no reasons column.
    if (grid->model() != model || model->reasonsColumn() < 0)
        return;
    QHeaderView *header = grid->horizontalHeader();
    header->moveSection(header->visualIndex(model->reasonsColumn()), 0);
}

} // namespace

void ExcludedCandidates::addSwitch(QCheckBox *toggle, DatasetGrid *grid, bool alwaysJudged)
{
    auto *model = new CandidateListModel(*grid->model(), grid->dataset(), this);
    m_shown.append({toggle, grid, model, alwaysJudged});
    connect(grid, &DatasetGrid::listShown, this, [grid, model] { reasonsFirst(grid, model); });
    if (alwaysJudged)
        grid->showThrough(model);
    connect(toggle, &QCheckBox::toggled, this, [this, grid, model, alwaysJudged](bool on) {
        // For rooms and trainers the model stays; the toggle matters only to the statement the
        // next listing picks.
        if (!alwaysJudged)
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
    // A grid not registered here gets the offered statement unchanged.
    if (!shown)
        return offered;
    if (shown->toggle->isChecked()) {
        // All candidates are listed and judged against the offered ones, so the rows the slot's
        // query would not give can be told apart.
        shown->model->expect(all.sql, m_verdicts.judge(list, c, offered, all));
        return all;
    }
    if (shown->alwaysJudged)
        shown->model->expect(offered.sql, m_verdicts.judge(list, c, offered, offered), true);
    return offered;
}

Statement ExcludedCandidates::distributions(const SlotContext &c, const QString &cercaMat, const QString &cercaDoc)
{
    return listing(m_distributions, SlotList::Distributions, c,
                   timetable::distributionList(dm->sql, c, cercaMat, cercaDoc),
                   timetable::distributionCandidates(dm->sql, c.courseId, cercaMat, cercaDoc));
}

Statement ExcludedCandidates::rooms(const SlotContext &c)
{
    return listing(m_rooms, SlotList::Rooms, c, timetable::roomList(dm->sql, c),
                   timetable::roomCandidates(dm->sql));
}

Statement ExcludedCandidates::tutors(const SlotContext &c)
{
    return listing(m_trainers, SlotList::Tutors, c, timetable::tutorList(dm->sql, c),
                   timetable::tutorCandidates(dm->sql));
}

Statement ExcludedCandidates::coTeachers(const SlotContext &c)
{
    // Tutors and co-teachers share the trainer grid and its toggle.
    return listing(m_trainers, SlotList::CoTeachers, c, timetable::coTeacherList(dm->sql, c),
                   timetable::coTeacherCandidates(dm->sql));
}

const timetable::Verdict *ExcludedCandidates::currentVerdict(const DatasetGrid *grid) const
{
    const Shown *shown = shownIn(grid);
    // No verdict while the grid shows its plain model, as the distributions do with their toggle
    // off.
    if (!shown || grid->model() != shown->model)
        return nullptr;
    return shown->model->verdictOf(grid->dataset().currentRow());
}

bool ExcludedCandidates::greyed(const DatasetGrid *grid) const
{
    const timetable::Verdict *verdict = currentVerdict(grid);
    return verdict && verdict->excluded;
}

bool ExcludedCandidates::refuses(const DatasetGrid *grid)
{
    const timetable::Verdict *verdict = currentVerdict(grid);
    if (!verdict || !verdict->leftOut)
        return false;
    // Only leftOut refuses the pick and shows the reasons; excluded alone just makes greyed true.
    dm->messaggio(timetable::notAssignableNotice(verdict->reasons));
    return true;
}
