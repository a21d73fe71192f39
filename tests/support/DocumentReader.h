#pragma once
// Reads a Word document with a reader of its own (python-docx), so tests
// check what another program sees in the files we write, and checks the
// zip with "unzip -t".

#include <QString>
#include <QStringList>

struct ReadRun {
    QString text;
    bool bold = false;
    bool italic = false;
};

struct ReadDocument {
    // Empty when the reader ran; otherwise why it could not (no python3 or
    // no python-docx on this machine).
    QString unavailable;
    // The reader's complaint about the file (not a valid document).
    QString error;
    QStringList body;           // the body's paragraphs, breaks as "\n"
    QList<QList<ReadRun>> runs; // the runs of each body paragraph
    QStringList headers;        // paragraphs of every section's default header
    QStringList footers;
};

ReadDocument readDocument(const QString &path);

struct PythonDocxRun {
    QString unavailable; // as in ReadDocument
    QString error;       // the script failed: its exit code and error output
    QByteArray output;
};
// Runs a python script that imports docx, with the arguments (sys.argv[1:]).
PythonDocxRun runPythonDocx(const QString &script, const QStringList &arguments);
// The same with another python module (package: the Debian package that
// brings it, named when it is missing).
PythonDocxRun runPythonWith(const QString &module, const QString &package, const QString &script,
                            const QStringList &arguments);

// Runs "unzip -t" on the file; empty when it passes, else its output.
QString zipTestFailure(const QString &path);

// The text of a PDF file as an independent reader sees it ("pdftotext
// -enc UTF-8", pages separated by form feeds); empty when it cannot run.
QString readPdfText(const QString &path);
