#pragma once
// The refusals of a date that must be a school day, in the same words
// wherever a date is checked: typed into a field, or carried by a day that
// is saved again.

#include <QString>

// "La data 31/02/2026 non è una data valida!"
inline QString notADateNotice(const QString &date)
{
    return QStringLiteral("La data ") + date + QStringLiteral(" non è una data valida!");
}

// "La data 13/09/2026 è una domenica!"
inline QString sundayNotice(const QString &date)
{
    return QStringLiteral("La data ") + date + QStringLiteral(" è una domenica!");
}

// "La data 08/12/2026 è stata impostata come festività!"
inline QString holidayNotice(const QString &date)
{
    return QStringLiteral("La data ") + date + QStringLiteral(" è stata impostata come festività!");
}

inline const QString kOutsideCoursePeriod =
    QStringLiteral("La data selezionata non è compresa nelle date limite del corso!");
