/*
 * Hands out one stream each for stdout and stderr, created on first use.
 */
#include "Console.h"

namespace console {

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

} // namespace console
