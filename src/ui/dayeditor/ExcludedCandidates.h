#pragma once
// "Mostra anche gli esclusi": a switch on each slot list of the day editor
// (distributions, rooms, trainers). Off, a list offers what fits the slot,
// as always. On, it shows every candidate: those it offers as usual, the
// others greyed with their reasons in a column "Motivo"; choosing one the
// list leaves out is refused with those reasons and changes nothing.
// Rooms, tutors and co-teachers another course holds in the slot are
// offered, but greyed with their reason whether the switch is on or off:
// their pick refuses them, naming the course.

#include "CandidateVerdicts.h"

#include <QObject>

class CandidateListModel;
class DatasetGrid;
class QCheckBox;

class ExcludedCandidates : public QObject {
    Q_OBJECT
public:
    // A slot list and its switch.
    struct Switched {
        QCheckBox *toggle;
        DatasetGrid *grid;
    };
    // Built once the lists' grids show their usual models: switched on, a
    // list shows that model's rows and columns with the reasons added.
    ExcludedCandidates(Switched distributions, Switched rooms, Switched trainers, QObject *parent);

    // The statement each list opens for the slot: the slot list itself
    // while its switch is off, every candidate (judged) while it is on.
    timetable::Statement distributions(const timetable::SlotContext &c, const QString &cercaMat,
                                       const QString &cercaDoc);
    timetable::Statement rooms(const timetable::SlotContext &c);
    timetable::Statement tutors(const timetable::SlotContext &c);
    timetable::Statement coTeachers(const timetable::SlotContext &c);

    // True when the grid's current row is greyed.
    bool greyed(const DatasetGrid *grid) const;
    // True when the grid's current row is one the slot's list leaves out,
    // after saying why it cannot be chosen.
    bool refuses(const DatasetGrid *grid);

    // The facts are read again at the next listing (after a save, a delete).
    void forget() { m_verdicts.forget(); }

signals:
    // A switch was turned: the current list must be shown again.
    void switched();

private:
    struct Shown {
        QCheckBox *toggle;
        DatasetGrid *grid;
        CandidateListModel *model;
        bool alwaysJudged; // greyed rows even with the switch off
    };
    void addSwitch(QCheckBox *toggle, DatasetGrid *grid, bool alwaysJudged);
    const timetable::Verdict *currentVerdict(const DatasetGrid *grid) const;
    const Shown *shownIn(const DatasetGrid *grid) const;
    timetable::Statement listing(const DatasetGrid *grid, timetable::SlotList list, const timetable::SlotContext &c,
                                 const timetable::Statement &offered, const timetable::Statement &all);

    DatasetGrid *m_distributions, *m_rooms, *m_trainers;
    timetable::CandidateVerdicts m_verdicts;
    QList<Shown> m_shown;
};
