#pragma once
// One pick for a block of consecutive slots: which slots of the block take
// the candidate and, for each slot left as it was, why. Every slot is
// judged by the slot rules as its own list and pick would judge it, and a
// distribution takes no more slots than it has hours left, counting the
// slots the unsaved day already gives it as the save will.

#include "CandidateVerdicts.h"
#include "TimetableDay.h"

#include <QList>
#include <QPair>
#include <QStringList>

namespace timetable {

class SlotFit;

struct BlockFill {
    QList<int> taken;                     // the slots to fill, in order
    QList<QPair<int, QStringList>> left;  // the slots left, each with its reasons

    // "Non assegnabile alle ore seguenti:\rOra 3: …" listing the slots
    // left; empty when every slot takes the candidate.
    QString notice() const;
};

inline const QString kBlockLeftHeading = QStringLiteral("Non assegnabile alle ore seguenti:\r");

// The slots first … last of the day that can take the candidate of the
// list. A room, tutor or co-teacher goes with the distributions: when some
// slots of the block hold one, the others are passed over (not listed).
BlockFill fillBlock(const SlotFit &fit, const Day &day, SlotList list, qint64 id, int first, int last);

} // namespace timetable
