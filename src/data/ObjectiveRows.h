#pragma once
// The objectives (f15obiettivi) that units and distributions refer to:
// a new one typed in their pages, or one corrected in place (every unit
// and distribution that refers to it reads the new text). Failures throw
// fb::Error with the server's text.

#include <QString>
#include <QVariant>

class Tdm;

// The new objective's id.
QVariant insertObjective(Tdm &dm, const QString &text);
void renameObjective(Tdm &dm, qint64 id, const QString &text);
