/*
 * Runs external readers on the files the program writes: a python-docx script for Word documents,
 * unzip -t for zip integrity and pdftotext for a PDF's text. Each goes through run, which starts a
 * process and collects its exit code and output. readDocument parses the JSON the script prints
 * into a ReadDocument and keeps unavailable (no suitable python) apart from error (the script
 * failed or printed nothing).
 */
#include "DocumentReader.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Prints one JSON object: each body paragraph's text, each paragraph's runs as [text, bold,
// italic] with a None bold or italic turned into false, and the paragraphs of the headers and
// footers that are not linked to the previous section.
const char *const kReader = R"(
import sys, json, docx
d = docx.Document(sys.argv[1])
out = {"body": [], "runs": [], "headers": [], "footers": []}
for p in d.paragraphs:
    out["body"].append(p.text)
    out["runs"].append([[r.text, bool(r.bold), bool(r.italic)] for r in p.runs])
for s in d.sections:
    if not s.header.is_linked_to_previous:
        out["headers"] += [p.text for p in s.header.paragraphs]
    if not s.footer.is_linked_to_previous:
        out["footers"] += [p.text for p in s.footer.paragraphs]
print(json.dumps(out))
)";

struct Run {
    // Stays -1 when the process did not start or did not exit normally.
    int exitCode = -1;
    QByteArray out, err;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    // Waits up to 10 seconds for the process to start and up to 60 for it to finish.
    if (!process.waitForStarted(10000))
        return result;
    process.waitForFinished(60000);
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// The first python that can import the module: the system's, then the one on PATH.
QString pythonWith(const QString &module)
{
    for (const QString &python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        // An absolute path that does not exist is skipped without starting a process.
        if (python.startsWith('/') && !QFileInfo::exists(python))
            continue;
        if (run(python, {QStringLiteral("-c"), QStringLiteral("import ") + module}).exitCode == 0)
            return python;
    }
    return {};
}

QStringList texts(const QJsonValue &array)
{
    QStringList list;
    for (const QJsonValue &value : array.toArray())
        list << value.toString();
    return list;
}

} // namespace

PythonDocxRun runPythonDocx(const QString &script, const QStringList &arguments)
{
    return runPythonWith(QStringLiteral("docx"), QStringLiteral("python3-docx"), script, arguments);
}

PythonDocxRun runPythonWith(const QString &module, const QString &package, const QString &script,
                            const QStringList &arguments)
{
    // One lookup per module per process; a failed lookup is cached too, as an empty path.
    static QHash<QString, QString> found; // module -> python, looked up once
    if (!found.contains(module))
        found.insert(module, pythonWith(module));
    const QString python = found.value(module);
    PythonDocxRun result;
    if (python.isEmpty()) {
        result.unavailable = QStringLiteral("python3 with %1 is not installed (package %2)").arg(module, package);
        return result;
    }
    const Run ran = run(python, QStringList{QStringLiteral("-c"), script} + arguments);
    if (ran.exitCode != 0)
        result.error = QStringLiteral("python exited with %1: %2").arg(ran.exitCode).arg(QString::fromUtf8(ran.err));
    result.output = ran.out;
    return result;
}

ReadDocument readDocument(const QString &path)
{
    ReadDocument document;
    const PythonDocxRun result = runPythonDocx(QString::fromUtf8(kReader), {path});
    document.unavailable = result.unavailable;
    const QJsonObject json = QJsonDocument::fromJson(result.output).object();
    // A missing python is reported as unavailable, not as an error, and nothing is parsed.
    if (!result.unavailable.isEmpty())
        return document;
    // A run that exited cleanly but printed no JSON object still counts as an error, reported as
    // no output.
    if (!result.error.isEmpty() || json.isEmpty()) {
        document.error = result.error.isEmpty() ? QStringLiteral("no output") : result.error;
        return document;
    }
    document.body = texts(json.value("body"));
    document.headers = texts(json.value("headers"));
    document.footers = texts(json.value("footers"));
    for (const QJsonValue &paragraph : json.value("runs").toArray()) {
        QList<ReadRun> runs;
        for (const QJsonValue &run : paragraph.toArray()) {
            const QJsonArray fields = run.toArray();
            // The fields come in the order the script writes them: text, bold, italic.
            runs.append({fields.at(0).toString(), fields.at(1).toBool(), fields.at(2).toBool()});
        }
        document.runs.append(runs);
    }
    return document;
}

QString zipTestFailure(const QString &path)
{
    const Run result = run(QStringLiteral("unzip"), {QStringLiteral("-t"), path});
    if (result.exitCode == 0)
        return {};
    return QStringLiteral("unzip -t failed (%1): %2%3")
        .arg(result.exitCode)
        .arg(QString::fromUtf8(result.out), QString::fromUtf8(result.err));
}

QString readPdfText(const QString &path)
{
    // The trailing - makes pdftotext write to standard output, which becomes the returned text;
    // when it cannot run, the output is empty.
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                               QStringLiteral("-")})
                                 .out);
}
