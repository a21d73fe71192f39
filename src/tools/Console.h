#pragma once
// The tool's standard output and error, one stream each shared by every
// command, so that lines come out in the order they were written.

#include <QTextStream>

namespace console {

QTextStream &out();
QTextStream &err();

} // namespace console
