/*
 * Makes itself the current dialog service through setDialogs while it lives, and puts the scripted
 * dialogs back on destruction, so it must not outlive the ScriptedDialogs it refers to. Every call
 * is passed on unchanged; only question first runs the action with the question's text.
 */
#pragma once
// The scripted dialogs with something done at the moment a question is
// asked (another workstation acting while the user reads "Confermi
// Operazione?"). Installed for its lifetime; every dialog still reaches
// the scripted ones, which answer and record it.

#include "ScriptedDialogs.h"

#include <functional>

class QuestionHook final : public DialogService {
public:
    QuestionHook(ScriptedDialogs &scripted, std::function<void(const QString &question)> action)
        : m_scripted(scripted), m_action(std::move(action))
    {
        setDialogs(this);
    }
    ~QuestionHook() override { setDialogs(&m_scripted); }

    QString question(const QString &text, DefaultAnswer defaultAnswer) override
    {
        // The action runs before the scripted answer is taken, so whatever it changes is already
        // in place when the code that asked acts on the answer.
        m_action(text);
        return m_scripted.question(text, defaultAnswer);
    }
    void notice(const QString &text) override { m_scripted.notice(text); }
    void plainBox(const QString &text) override { m_scripted.plainBox(text); }
    void error(const QString &text) override { m_scripted.error(text); }
    std::optional<QString> input(const QString &title, const QString &prompt, const QString &initial) override
    {
        return m_scripted.input(title, prompt, initial);
    }
    std::optional<QString> saveFileName(const QString &caption, const QString &folder, const QString &proposedName,
                                        const QString &filter) override
    {
        return m_scripted.saveFileName(caption, folder, proposedName, filter);
    }
    std::optional<QString> openFileName(const QString &caption, const QString &folder, const QString &filter) override
    {
        return m_scripted.openFileName(caption, folder, filter);
    }
    std::optional<QString> folderName(const QString &caption, const QString &folder) override
    {
        return m_scripted.folderName(caption, folder);
    }
    bool prompt(const QString &text) override { return m_scripted.prompt(text); }
    SaveChoice saveChanges(const QString &text) override { return m_scripted.saveChanges(text); }
    std::optional<unsigned> colour(unsigned initial) override { return m_scripted.colour(initial); }

private:
    // Held by reference: the hook neither owns nor copies the scripted dialogs.
    ScriptedDialogs &m_scripted;
    std::function<void(const QString &)> m_action;
};
