#pragma once
// How a save or a delete of a day ended, for the form to show.

#include "TimetableDay.h"

#include <QString>

namespace timetable {

struct Outcome {
    enum class Kind {
        Done,    // written and committed
        Refused, // nothing written; message is the notice to show (kind "OK")
        Locked,  // nothing written; another workstation holds the day
        Failed,  // nothing written; message is "Operazione non effettuabile!\r" + the reason
    };
    Kind kind = Kind::Done;
    QString message;
    Id dayId; // Done (save): the saved row's id

    static Outcome done(Id id = {}) { return {Kind::Done, {}, id}; }
    static Outcome refused(const QString &notice) { return {Kind::Refused, notice, {}}; }
    static Outcome locked() { return {Kind::Locked, {}, {}}; }
    static Outcome failed(const QString &reason);
};

inline const QString kOperationFailed = QStringLiteral("Operazione non effettuabile!\r");

inline Outcome Outcome::failed(const QString &reason)
{
    return {Kind::Failed, kOperationFailed + reason, {}};
}

} // namespace timetable
