/*
 * Keeps the master interface and the dispatcher in function statics, fetched on first use, and
 * turns a failed status into fb::Error with its gds codes, formatted text and SQLSTATE.
 */
#include "FbApi.h"

#include <ibase.h>

namespace fb::api {

Firebird::IMaster *master()
{
    static Firebird::IMaster *m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil *util()
{
    return master()->getUtilInterface();
}

Firebird::IProvider *provider()
{
    static Firebird::IProvider *p = master()->getDispatcher();
    return p;
}

Error toError(Firebird::IStatus *status)
{
    QList<qint64> codes;
    const intptr_t *v = status->getErrors();
    int end = 0;         // length of the vector up to its end tag
    int fitting = 0;     // length of the whole clusters that fit a short vector
    // Walks the vector cluster by cluster: a counted string takes two arguments, every other tag
    // one; fitting records where the last whole cluster ends below ISC_STATUS_LENGTH - 1.
    for (int &i = end; v && v[i] != isc_arg_end;) {
        if (i < ISC_STATUS_LENGTH - 1)
            fitting = i;
        switch (v[i]) {
        case isc_arg_gds:
            codes << qint64(v[i + 1]);
            i += 2;
            break;
        case isc_arg_cstring:
            i += 3;
            break;
        default:
            i += 2;
            break;
        }
        if (i < ISC_STATUS_LENGTH - 1)
            fitting = i;
    }

    char buffer[4096];
    util()->formatStatus(buffer, sizeof buffer, status);
    QString text = QString::fromUtf8(buffer).trimmed();

    char state[6] = {};
    ISC_STATUS vector[ISC_STATUS_LENGTH] = {};
    // Only whole clusters are copied and the rest stays zero, so fb_sqlstate reads a properly
    // ended vector.
    for (int n = 0; v && n < fitting; ++n)
        vector[n] = v[n];
    fb_sqlstate(state, vector);

    return Error(text, codes, QString::fromLatin1(state, 5));
}

} // namespace fb::api
