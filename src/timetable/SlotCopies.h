#pragma once
// What the timetable's slots keep of the records they name: each of the
// twelve slots of a day holds, beside the id of its subject, trainer, room,
// tutor, co-teacher and distribution, a copy of that record's code or name
// (h3_id_mat and h3_de_mat …). A record that is renamed is rewritten in
// every slot that names it, inside the save that renamed it; a record that
// a slot names is in use.

#include <QList>
#include <QString>
#include <QVariant>

class Tdm;
class WriteTransaction;

namespace timetable {

// What a slot names, by the suffix of its columns.
enum class SlotRole {
    Subject,      // id_mat / de_mat
    Trainer,      // id_doc / de_doc
    Room,         // id_str / de_str
    Tutor,        // id_tut / de_tut
    CoTeacher,    // id_codoc / de_codoc
    Distribution, // id_rud / de_rud
};

// Rewrites the copy of the role's code in every slot whose id is id; a
// failure throws fb::Error and fails the whole save.
void rewriteSlotCopies(WriteTransaction &write, SlotRole role, const QString &text, const QVariant &id);

// The days (their ids) that name the record, its id the one parameter, in
// any slot in one of the roles: an in-use check.
QString daysNamingSql(const QList<SlotRole> &roles);
// Some day names the record in the role.
bool isNamedInSlots(Tdm &dm, SlotRole role, qint64 id);

} // namespace timetable
