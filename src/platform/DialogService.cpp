/*
 * Holds the process-wide dialog service. dialogs() returns the installed one or, while none is
 * installed, a static silent one. setDialogs only stores the pointer, so the caller keeps the
 * service alive while it is installed.
 */
#include "DialogService.h"

namespace {

// saveChanges and folderName are left to the base defaults, Cancel and nullopt; prompt answers
// false.
class SilentDialogs final : public DialogService {
public:
    void notice(const QString &) override {}
    QString question(const QString &, DefaultAnswer) override { return {}; }
    void plainBox(const QString &) override {}
    void error(const QString &) override {}
    std::optional<QString> input(const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const QString &, const QString &, const QString &,
                                        const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFileName(const QString &, const QString &,
                                        const QString &) override
    {
        return std::nullopt;
    }
    bool prompt(const QString &) override { return false; }
    std::optional<unsigned> colour(unsigned) override { return std::nullopt; }
};

SilentDialogs silent;
DialogService *current = nullptr;

} // namespace

DialogService &dialogs()
{
    return current ? *current : silent;
}

void setDialogs(DialogService *service)
{
    current = service;
}
