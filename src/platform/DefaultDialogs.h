/*
 * Declares the widget-backed DialogService. It takes effect only once an instance is passed to
 * setDialogs, which does not take ownership, so the instance must outlive its use.
 */
#pragma once
// The dialogs service on real widgets: caption "Quadrivo", buttons "Sì" /
// "No" and "Ok", centred on the screen.

#include "DialogService.h"

// Overrides saveChanges and folderName too, which the base class otherwise answers with Cancel and
// nullopt.
class DefaultDialogs final : public DialogService {
public:
    void notice(const QString &text) override;
    QString question(const QString &text, DefaultAnswer defaultAnswer) override;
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
};
