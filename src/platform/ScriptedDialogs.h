#pragma once
// Dialogs for tests: answers come from a queue, every dialog is recorded.

#include "DialogService.h"

#include <QList>
#include <QVariant>
#include <deque>

class ScriptedDialogs final : public DialogService {
public:
    struct Shown {
        DialogKind kind;
        QString text;
        DefaultAnswer defaultAnswer = DefaultAnswer::Yes; // questions only
    };

    // Queue an answer for the next question ("S", "N" or "" for closed),
    // input (nullopt = cancel), file dialog (nullopt = cancel), prompt
    // ("OK"/"" as bool) or colour. Answers are taken in order by whichever
    // answering dialog comes next; a dialog with no queued answer gets the
    // "closed" answer.
    void answer(const QVariant &value) { answers.push_back(value); }
    void answerCancel() { answers.push_back(QVariant()); }

    QList<Shown> shown;
    QStringList texts() const;
    QStringList textsOf(DialogKind kind) const;
    bool wasShown(const QString &text) const;
    int pendingAnswers() const { return int(answers.size()); }
    // Forgets the answers queued and not taken, keeps what was shown.
    void clearAnswers() { answers.clear(); }
    void clear()
    {
        shown.clear();
        answers.clear();
    }

    // Installs itself as the current service for its lifetime.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void notice(const QString &text) override;
    QString question(const QString &text, DefaultAnswer defaultAnswer) override;
    // Answered from the queue like a question: "S" saves, "N" discards,
    // anything else (or nothing queued) cancels.
    SaveChoice saveChanges(const QString &text) override;
    void plainBox(const QString &text) override;
    void error(const QString &text) override;
    std::optional<QString> input(const QString &title, const QString &prompt,
                                 const QString &initial) override;
    std::optional<QString> saveFileName(const QString &caption, const QString &folder,
                                        const QString &proposedName,
                                        const QString &filter) override;
    std::optional<QString> openFileName(const QString &caption, const QString &folder,
                                        const QString &filter) override;
    bool prompt(const QString &text) override;
    std::optional<unsigned> colour(unsigned initial) override;
    std::optional<QString> folderName(const QString &caption, const QString &folder) override;

private:
    QVariant next();
    std::deque<QVariant> answers;
};
