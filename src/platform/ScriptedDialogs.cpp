/*
 * Test dialog service. The constructor installs it, and the destructor uninstalls it only if it is
 * still the active one. Each call appends a record of its kind and text to shown, then takes the
 * next queued answer from answers. An empty queue gives an invalid QVariant, read as cancel, an
 * empty string or false. texts, textsOf and wasShown query the records.
 */
#include "ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs()
{
    setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // A service installed after this one is left in place.
    if (&dialogs() == this)
        setDialogs(nullptr);
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const auto &s : shown)
        out << s.text;
    return out;
}

QStringList ScriptedDialogs::textsOf(DialogKind kind) const
{
    QStringList out;
    for (const auto &s : shown)
        if (s.kind == kind)
            out << s.text;
    return out;
}

bool ScriptedDialogs::wasShown(const QString &text) const
{
    for (const auto &s : shown)
        if (s.text == text)
            return true;
    return false;
}

QVariant ScriptedDialogs::next()
{
    if (answers.empty())
        return {};
    QVariant v = answers.front();
    answers.pop_front();
    return v;
}

void ScriptedDialogs::notice(const QString &text) { shown.append({DialogKind::Notice, text}); }

QString ScriptedDialogs::question(const QString &text, DefaultAnswer defaultAnswer)
{
    // Only questions record their default answer.
    shown.append({DialogKind::Question, text, defaultAnswer});
    // With an empty queue the result is an empty string, as for a box closed without an answer.
    return next().toString();
}

SaveChoice ScriptedDialogs::saveChanges(const QString &text)
{
    shown.append({DialogKind::SaveChanges, text});
    const QString a = next().toString();
    // Answers use the question's letters: "S" saves, "N" discards, and anything else or nothing
    // cancels.
    if (a == QLatin1String("S"))
        return SaveChoice::Save;
    if (a == QLatin1String("N"))
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

void ScriptedDialogs::plainBox(const QString &text) { shown.append({DialogKind::PlainBox, text}); }

void ScriptedDialogs::error(const QString &text) { shown.append({DialogKind::Error, text}); }

std::optional<QString> ScriptedDialogs::input(const QString &title, const QString &prompt,
                                              const QString &)
{
    // Title and prompt are joined by "\n" into one text; the initial value is not recorded.
    shown.append({DialogKind::Input, title + "\n" + prompt});
    QVariant v = next();
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

std::optional<QString> ScriptedDialogs::saveFileName(const QString &caption, const QString &folder,
                                                     const QString &proposedName, const QString &)
{
    // The record is the proposed path; caption and filter are not recorded.
    shown.append({DialogKind::SaveFile, folder + "/" + proposedName});
    QVariant v = next();
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

std::optional<QString> ScriptedDialogs::openFileName(const QString &caption, const QString &folder,
                                                     const QString &)
{
    shown.append({DialogKind::OpenFile, folder});
    QVariant v = next();
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

std::optional<QString> ScriptedDialogs::folderName(const QString &, const QString &folder)
{
    shown.append({DialogKind::Folder, folder});
    QVariant v = next();
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

bool ScriptedDialogs::prompt(const QString &text)
{
    shown.append({DialogKind::Prompt, text});
    QVariant v = next();
    // Only a queued value that converts to true confirms; an empty queue answers false.
    return v.isValid() && v.toBool();
}

std::optional<unsigned> ScriptedDialogs::colour(unsigned)
{
    shown.append({DialogKind::Colour, QString()});
    QVariant v = next();
    if (!v.isValid())
        return std::nullopt;
    // A queued value that cannot convert to a number gives 0.
    return v.toUInt();
}
