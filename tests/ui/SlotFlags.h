#pragma once
// The twelve slot flags h1 … h12 of a stored row as one text: "N" for a
// slot not available, "." for the empty text.

#include "Rows.h"

#include <QString>

inline QString slotFlags(const fb::Rows &rows, int row)
{
    QString flags;
    for (int n = 1; n <= 12; ++n) {
        const QString f = rows.value(row, QString("h%1").arg(n)).toString();
        flags += f.isEmpty() ? QString(".") : f;
    }
    return flags;
}
