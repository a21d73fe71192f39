#pragma once
// Every message and question the program asks goes through one service.
// The default implementation (DefaultDialogs, Widgets) shows real dialogs;
// ScriptedDialogs answers from a queue and records what was shown (tests).
// This header needs QtCore only, so the data and backup layers can use it.

#include <QString>
#include <QStringList>
#include <optional>

enum class DialogKind {
    Notice,     // "OK" notice, caption "Quadrivo", button "Ok"
    Question,   // "SN" question, buttons "Sì" / "No"
    PlainBox,   // the system's plain message box (lock refusal)
    Error,      // the application's default error box
    Input,      // input box (title, prompt)
    SaveFile,   // save dialog
    OpenFile,   // open dialog
    Prompt,     // OK / Cancel prompt (disk change of the archive)
    Colour,     // colour picker
    Folder,     // folder chooser
    SaveChanges // "Salvare le modifiche?" with "Sì" / "No" / "Annulla"
};

// The answer to a question about unsaved edits.
enum class SaveChoice {
    Save,    // "Sì": save, then go on
    Discard, // "No": drop the edits and go on
    Cancel   // "Annulla" or the box closed: stay where the edits are
};

// The text of that question.
inline const QString kSaveChangesQuestion = QStringLiteral("Salvare le modifiche?");

// The refusal of a row another workstation holds (shown in the plain box).
inline const QString kRecordLocked = QStringLiteral("Record bloccato da un altro utente!");

// The button a question has as default (Enter answers it). A question
// that deletes, empties or overwrites defaults to "No".
enum class DefaultAnswer { Yes, No };

class DialogService {
public:
    virtual ~DialogService() = default;

    virtual void notice(const QString &text) = 0;
    // "S" for "Sì", "N" for "No", empty when closed without an answer.
    virtual QString question(const QString &text, DefaultAnswer defaultAnswer) = 0;
    virtual void plainBox(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> input(const QString &title, const QString &prompt,
                                         const QString &initial) = 0;
    virtual std::optional<QString> saveFileName(const QString &caption, const QString &folder,
                                                const QString &proposedName,
                                                const QString &filter) = 0;
    virtual std::optional<QString> openFileName(const QString &caption, const QString &folder,
                                                const QString &filter) = 0;
    // true on OK.
    virtual bool prompt(const QString &text) = 0;
    // Sì / No / Annulla, "Annulla" the default (Enter and Esc stay put).
    virtual SaveChoice saveChanges(const QString &text)
    {
        (void)text;
        return SaveChoice::Cancel;
    }
    // Colour as 0xRRGGBB; nullopt when cancelled.
    virtual std::optional<unsigned> colour(unsigned initial) = 0;
    // A folder to write into, starting at folder; nullopt when cancelled.
    virtual std::optional<QString> folderName(const QString &caption, const QString &folder)
    {
        (void)caption;
        (void)folder;
        return std::nullopt;
    }
};

// The service in use. Until one is installed, a silent one that answers
// nothing (questions return "", inputs and dialogs are cancelled) is used.
DialogService &dialogs();
// Installs a service (not owned); nullptr goes back to the silent one.
void setDialogs(DialogService *service);
