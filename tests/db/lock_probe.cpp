// Another workstation: connects through the server and tries to take the
// write lock of one row with a no-wait transaction.
// Exit: 0 locked, 3 lock conflict, 1 any other error.

#include "Connection.h"
#include "Execute.h"
#include "FbError.h"
#include "TempDatabase.h"
#include "Transaction.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 1;
    try {
        fb::Connection c;
        c.attach(QString::fromUtf8(argv[1]), testParams(false));
        fb::Transaction tr(c);
        tr.start();
        fb::execute(tr, "UPDATE t SET id=id WHERE id=?", {QString::fromUtf8(argv[2]).toInt()});
        tr.rollback();
        return 0;
    } catch (const fb::Error &e) {
        std::fprintf(stderr, "%s\n", e.text().toUtf8().constData());
        return e.isLockConflict() ? 3 : 1;
    }
}
