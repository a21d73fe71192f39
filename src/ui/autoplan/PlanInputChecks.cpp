/*
 * Turns the form's typed choices into the notice of the first one refused, in a fixed order: no
 * course checked, a date that is neither empty nor valid, Al before Dal, a shortest lesson longer
 * than the longest, and listed distributions of which none is checked.
 */
#include "PlanInputChecks.h"

#include "DateText.h"

namespace planform {

namespace {

std::optional<QString> badDate(const QString &caption, const QString &typed)
{
    // An empty field is never refused, since it stands for its default date.
    if (isEmptyDate(typed) || parseDate(typed.trimmed()).isValid())
        return std::nullopt;
    return QStringLiteral("La data \"%1\" (%2) non è una data valida.").arg(caption, typed.trimmed());
}

} // namespace

std::optional<QString> refusalOf(const TypedChoices &choices)
{
    if (choices.checkedCourses == 0)
        return QStringLiteral("Scegliere almeno un corso da pianificare (spuntarlo nell'elenco \"Corsi\").");
    if (const auto refusal = badDate(QStringLiteral("Dal"), choices.from))
        return refusal;
    if (const auto refusal = badDate(QStringLiteral("Al"), choices.to))
        return refusal;
    const QDate from = parseDate(choices.from.trimmed()), to = parseDate(choices.to.trimmed());
    // The dates are compared only when both fields hold one; an empty field is left to its
    // default.
    if (from.isValid() && to.isValid() && to < from)
        return QStringLiteral("La data \"Al\" (%1) precede la data \"Dal\" (%2): correggere il periodo.")
            .arg(dateText(to), dateText(from));
    if (choices.minBlock > choices.maxBlock)
        return QStringLiteral("La lezione più corta (%1 ore) supera la più lunga (%2 ore): correggere la durata "
                              "delle lezioni.")
            .arg(choices.minBlock)
            .arg(choices.maxBlock);
    // Nothing is refused when no distributions are listed, as on the first call from Proponi,
    // where the counts are not yet filled in.
    if (choices.listedDistributions > 0 && choices.checkedDistributions == 0)
        return QStringLiteral("Nessuna ripartizione spuntata: spuntare quelle da pianificare nell'elenco "
                              "\"Ripartizioni\".");
    return std::nullopt;
}

} // namespace planform
