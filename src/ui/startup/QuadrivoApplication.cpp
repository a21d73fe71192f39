#include "QuadrivoApplication.h"

#include "DialogService.h"
#include "FbError.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QuadrivoApplication::QuadrivoApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quadrivo"));
    setApplicationVersion(QStringLiteral("2.4"));
    setOrganizationName(QStringLiteral("Quadrivo"));
    // Dates are typed and shown day first.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Without a desktop that names its icon theme, the common one.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    // Qt's own texts (file dialogs, the calendar, standard buttons) in Italian.
    auto *translator = new QTranslator(this);
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

bool QuadrivoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const fb::Error &e) {
        dialogs().error(e.text());
    } catch (const std::exception &e) {
        dialogs().error(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
