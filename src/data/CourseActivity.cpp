/*
 * Writes a course's active flag with one UPDATE through the shared query. writeNow closes the
 * query whether the statement succeeds or fails, and on failure rolls back before passing the
 * error on.
 */
#include "CourseActivity.h"

#include "FbError.h"
#include "Tdm.h"

namespace {

QString flag(bool active)
{
    return active ? QStringLiteral("S") : QStringLiteral("N");
}

void writeNow(Tdm &dm, const QString &sql, const QVariantList &params)
{
    try {
        dm.query.run(sql, params);
        dm.query.close();
    } catch (const fb::Error &) {
        try {
            // A failing rollback is swallowed so that the statement's own error is the one
            // rethrown.
            dm.query.rollback();
        } catch (const fb::Error &) {
            // the connection is gone: nothing was written either way
        }
        dm.query.close();
        throw;
    }
}

} // namespace

void setCourseActive(Tdm &dm, qint64 courseId, bool active)
{
    writeNow(dm, QStringLiteral("UPDATE f12corsi SET attivo=? WHERE id=?"), {flag(active), courseId});
}

void setCoursesActiveByEnd(Tdm &dm, EndingSide side, const QDate &date, bool active)
{
    // Only the operator is chosen in code; the date is bound, and the strict comparison leaves a
    // course ending on that date unchanged.
    const QString comparison = side == EndingSide::Before ? QStringLiteral("<") : QStringLiteral(">");
    writeNow(dm, QStringLiteral("UPDATE f12corsi SET attivo=? WHERE data_al") + comparison + QStringLiteral("?"),
             {flag(active), date});
}
