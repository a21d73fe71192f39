#pragma once
// One rule of a slot, in every form the program applies it. Each rule is
// one object in a file of its own, listed once in the table (RuleTable):
//
// - what it is: its reason, its effect (the slot's list hides the
//   candidate, or the list shows it and the pick refuses it) and what it
//   judges (the date, or the candidates of some lists);
// - check(): the rule on the planning facts in memory (the day editor's
//   "why not", the picks, copies and blocks of hours);
// - listFilter(): the SQL a slot's list adds to leave out what check()
//   hides (only bound values);
// - pickNotice(): the refusal of a pick the list could not foresee;
// - lessonCheck(): what a saved lesson breaks (the conflicting lessons);
// - saveStep() / saveCheck(): the day save's check on the committed data;
// - sweep(): the integrity check's findings over every saved day.
//
// Every form is answered by every rule: a rule that has no such form says
// so (none) and why, in its own file.

#include "LessonChecks.h"
#include "PlanningFacts.h"
#include "SaveSteps.h"
#include "SlotContext.h"
#include "SlotRules.h"
#include "Target.h"

#include "Finding.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

class ReadSnapshot;
class Tdm;

namespace timetable::rules {

// A candidate for a slot: the date itself, or a row of a slot's list.
struct Candidate {
    Target target = Target::Date;
    qint64 id = 0;                                   // the distribution, room or trainer
    const DistributionFacts *distribution = nullptr; // Target::Distributions

    // The trainer or room the candidate puts into the slot: the
    // distribution's teacher, or the room, tutor or co-teacher itself.
    qint64 holderId() const { return distribution ? distribution->trainerId : id; }
};

// The columns of a list's query that its filters compare with. Only those
// of the list's own candidates are set.
struct ListColumns {
    QString distribution; // the f13rip_ud row: "f13rip_ud"
    QString course;       // the distribution's course: "f16moduli.id_cor"
    QString subjectId;    // its subject's id: "f16moduli.id_mat"
    QString subject;      // its f04materie row: "f04materie"
    QString holder;       // the trainer or room: "f13rip_ud.id_doc", "f02strutture.id", "f07docenti.id"
};

// What a saved lesson breaks: in its slot, or (slot 0) in its whole day.
struct LessonFinding {
    int slot = 0;
    Clash clash = Clash::Sunday;
    qint64 owner = 0; // the trainer, room or subject concerned; 0 for the day
    QString what;     // "Formatore non disponibile il martedì (ROSSI MARIO)"
};

// The saved lessons being checked: the facts and which lessons are in scope.
struct LessonContext {
    const PlanningFacts &facts;
    const LessonScope &scope;
};

class Rule {
public:
    virtual ~Rule() = default;

    virtual Reason reason() const = 0;
    virtual Effect effect() const = 0;
    virtual bool judges(Target target) const = 0;

    // The finding's text when the rule keeps the candidate out of slot
    // c.slot of c.date for course c.courseId (the day on screen c.day
    // counting as it is); none when it does not.
    virtual std::optional<QString> check(const PlanningFacts &facts, const SlotContext &c,
                                         const Candidate &candidate) const = 0;

    // " AND …" over the list's columns, its values appended to params;
    // none when the list shows what the rule finds.
    virtual std::optional<QString> listFilter(const ListColumns &columns, const SlotContext &c,
                                              QVariantList &params) const = 0;

    // The notice refusing the pick of candidate id (of a list the rule
    // judges) on the database as it is now; empty when nothing refuses it.
    virtual QString pickNotice(Tdm &dm, const SlotContext &c, qint64 id) const = 0;

    // What the saved slot s breaks in the role of the target's candidates
    // (Target::Date: its day, asked once per day).
    virtual QList<LessonFinding> lessonCheck(const LessonContext &lessons, const SavedSlot &s,
                                             Target target) const = 0;

    // The step of the day save's chain the rule is checked in; none when
    // the save does not check it.
    virtual std::optional<SaveStep> saveStep() const = 0;
    virtual SaveFinding saveCheck(const DayUnderSave &day) const = 0;

    // The integrity check's findings over every saved day.
    virtual QList<integrity::Finding> sweep(ReadSnapshot &read) const = 0;
};

} // namespace timetable::rules
