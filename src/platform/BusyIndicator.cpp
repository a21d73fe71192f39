/*
 * Nested wait-cursor scopes are counted in depth: only the outermost construction and the matching
 * last destruction call the installed handler.
 */
#include "BusyIndicator.h"

namespace {
std::function<void(bool)> handler;
int depth = 0;
} // namespace

BusyIndicator::BusyIndicator()
{
    if (depth++ == 0 && handler)
        handler(true);
}

BusyIndicator::~BusyIndicator()
{
    if (--depth == 0 && handler)
        handler(false);
}

void BusyIndicator::install(std::function<void(bool)> on)
{
    handler = std::move(on);
}
