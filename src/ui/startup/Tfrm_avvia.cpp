/*
 * Runs the start sequence behind AVVIA: it loads the connection parameters, then reads the
 * settings line that names the database, first asking for the server and writing it when no
 * settings exist. It may then create a missing local database, and it connects, opens the
 * organisation row and upgrades the schema before swapping this form for the main menu. Each step
 * reports its own failure and returns, leaving the form up for another try, while some answers end
 * the application instead. The data module dm carries the parameters and database name the steps
 * share, so bbt_avviaClick sets both before createMissingDatabase and connectDatabase run. The
 * link labels and the title act through eventFilter, not signals.
 */
#include "Tfrm_avvia.h"

#include "AppSettings.h"
#include "BusyIndicator.h"
#include "ConnectionSettings.h"
#include "Connector.h"
#include "DialogService.h"
#include "FbError.h"
#include "Modal.h"
#include "OrganisationRow.h"
#include "SchemaScript.h"
#include "IndexStatistics.h"
#include "SchemaUpgrade.h"
#include "Tdm.h"
#include "Tfrm_menu.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

Tfrm_avvia *frm_avvia = nullptr;

namespace {

// Title and prompt shared by both server inputs, at the first start and on a change of connection.
const QString kServerTitle = QStringLiteral("Indirizzo IP o Nome PC");
const QString kServerPrompt = QStringLiteral("Digitare indirizzo IP SERVER o NOME SERVER e cliccare su OK");

// Styled to look clickable; QLabel emits no click, so the caller installs the form as event filter
// to turn a mouse release into the handler call.
QLabel *link(const QString &text, const QString &name, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setCursor(Qt::PointingHandCursor);
    l->setStyleSheet(QStringLiteral("color: silver; text-decoration: underline;"));
    return l;
}

} // namespace

Tfrm_avvia::Tfrm_avvia(const StartOptions &options, QWidget *parent)
    : QWidget(parent), m_options(options)
{
    setObjectName(QStringLiteral("frm_avvia"));
    setWindowTitle(QStringLiteral("Quadrivo"));
    setFixedSize(616, 252);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("Tfrm_avvia { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #1e3c96, stop:1 black); }"));

    auto *header = new QLabel(QStringLiteral("Quadrivo - gestione orario corsi di formazione"), this);
    header->setStyleSheet(QStringLiteral("background: #101020; color: white; padding: 6px;"));

    Label5 = new QLabel(QStringLiteral("Quadrivo"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setStyleSheet(QStringLiteral("color: white; font-size: 36pt; font-weight: bold;"));
    // A double-click on the title runs the support connection test through eventFilter.
    Label5->installEventFilter(this);
    auto *version = new QLabel(QStringLiteral("Vers. 2.4"), this);
    version->setObjectName(QStringLiteral("lbl_versione"));
    version->setStyleSheet(QStringLiteral("color: white;"));

    bbt_avvia = new QPushButton(QStringLiteral("AVVIA"), this);
    bbt_avvia->setObjectName(QStringLiteral("bbt_avvia"));
    bbt_avvia->setDefault(true);
    connect(bbt_avvia, &QPushButton::clicked, this, &Tfrm_avvia::bbt_avviaClick);

    Label12 = link(QStringLiteral("Visualizza nome PC"), QStringLiteral("Label12"), this);
    lbl_cambia_conn = link(QStringLiteral("Cambio connessione"), QStringLiteral("lbl_cambia_conn"), this);
    Label12->installEventFilter(this);
    lbl_cambia_conn->installEventFilter(this);

    memo_connetti = new QPlainTextEdit(this);
    memo_connetti->setObjectName(QStringLiteral("memo_connetti"));
    // Never shown; it only keeps the settings line last read by loadSettingsLine.
    memo_connetti->hide();

    auto *title = new QHBoxLayout;
    title->addStretch();
    title->addWidget(Label5);
    title->addWidget(version, 0, Qt::AlignBottom);
    title->addStretch();

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Label12, 0, Qt::AlignBottom);
    bottom->addStretch();
    bottom->addWidget(bbt_avvia);
    bottom->addStretch();
    bottom->addWidget(lbl_cambia_conn, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addStretch();
    layout->addLayout(title);
    layout->addStretch();
    layout->addLayout(bottom);

    // Centres the window on its screen's available area, guarded because screen() may return null.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void Tfrm_avvia::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_autoStarted limits the automatic start to the first show; a later show after a hide does
    // not repeat it.
    if (m_options.autoStart && !m_autoStarted) {
        m_autoStarted = true;
        // Posted with zero delay so the start runs from the event loop once the show has finished,
        // not inside showEvent.
        QTimer::singleShot(0, this, &Tfrm_avvia::bbt_avviaClick);
    }
}

bool Tfrm_avvia::eventFilter(QObject *watched, QEvent *event)
{
    // A release, not a press, counts as a click on the link labels; returning true keeps the label
    // from handling the event further.
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lbl_cambia_conn) {
            lbl_cambia_connClick();
            return true;
        }
        if (watched == Label12) {
            Label12Click();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == Label5) {
        Label5DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString Tfrm_avvia::typedServerName(const QString &emptyMessage)
{
    // Cancel gives nullopt and returns empty with no message; only OK on blank or space-only text
    // shows emptyMessage.
    const std::optional<QString> typed = dialogs().input(kServerTitle, kServerPrompt, QString());
    if (!typed)
        return QString();
    const QString value = typed->trimmed();
    if (value.isEmpty())
        dm->messaggio(emptyMessage);
    return value;
}

QString Tfrm_avvia::askNewServerName(const QString &emptyMessage)
{
    const QString value = typedServerName(emptyMessage);
    // Empty input or an "N" to the confirmation both give empty, which callers take as nothing to
    // change; any other answer confirms.
    if (value.isEmpty()
        || dm->chiedi(QStringLiteral("Confermare indirizzo IP o NOME: ") + value + QStringLiteral("?"))
               == QLatin1String("N"))
        return QString();
    return value;
}

QString Tfrm_avvia::askServerName()
{
    // What the first start needs, asked once: where the database lies. The
    // answer "Sì" also stands for creating it here when it is missing, and
    // a server name typed and given with OK is taken as typed (a wrong one
    // fails to connect, and the failure offers to change it).
    if (!m_options.databaseHere
        && dm->chiedi(QStringLiteral("È la postazione che conterrà la base dei dati?")) == QLatin1String("S"))
        m_options.databaseHere = true;
    // Once databaseHere is true, from the options or the answer, no name is asked; setting it here
    // also lets createMissingDatabase create a missing database without asking.
    if (m_options.databaseHere)
        return QStringLiteral("localhost");
    return typedServerName(QStringLiteral("Indirizzo IP o NOME non indicato... Riavviare il programma!"));
}

bool Tfrm_avvia::loadSettingsLine(QString &line)
{
    // A settings file that cannot be read shows its path and stops the start.
    const std::optional<QString> first = ConnectionSettings::readFirstLine();
    if (!first) {
        dialogs().error(QStringLiteral("Impossibile leggere il file ")
                        + QDir::toNativeSeparators(ConnectionSettings::filePath()));
        return false;
    }
    memo_connetti->setPlainText(*first);
    line = *first;
    // An empty problem means the line is usable; otherwise the user may go on to change the
    // connection, and either way the start stops with false.
    const QString problem = ConnectionSettings::problemOf(line);
    if (problem.isEmpty())
        return true;
    if (dm->chiedi(problem + QStringLiteral("\rCambiare la connessione?")) == QLatin1String("S"))
        lbl_cambia_connClick();
    return false;
}

bool Tfrm_avvia::createMissingDatabase()
{
    // Creates only a local database: host empty or this machine, an absolute path without
    // backslashes, and no file there yet; every other case returns true and the connection attempt
    // goes ahead.
    const fb::DatabaseAddress address = fb::DatabaseAddress::parse(dm->databaseName);
    if (!(address.host.isEmpty() || address.isThisMachine()) || !QDir::isAbsolutePath(address.path)
        || address.path.contains('\\') || QFileInfo::exists(address.path))
        return true;
    // Without databaseHere the user is asked, and any answer but "S" skips creation yet still
    // proceeds.
    if (!m_options.databaseHere
        && dm->chiedi(QStringLiteral("Il database ") + address.path
                      + QStringLiteral(" non esiste su questa postazione.\rCrearlo ora?"))
               != QLatin1String("S"))
        return true;
    try {
        BusyIndicator busy;
        // The parent folder is made first so the file can be created at that path.
        QDir().mkpath(QFileInfo(address.path).absolutePath());
        fb::ConnectParams params = dm->connectParams;
        // Embedded is switched on in a copy, so dm->connectParams stays as loaded for the real
        // connection.
        params.embedded = true;
        fb::Connection creating;
        SchemaScript::createDatabase(creating, address.path, params);
        creating.detach();
    } catch (const fb::Error &e) {
        // False skips the connection attempt entirely.
        dm->messaggio(QStringLiteral("Creazione del database non riuscita:\r") + e.text());
        return false;
    }
    return true;
}

bool Tfrm_avvia::connectDatabase(QString &error)
{
    // Only fb::Error becomes the error text; any other exception passes to the caller.
    BusyIndicator busy;
    try {
        dm->connect();
        return true;
    } catch (const fb::Error &e) {
        error = e.text();
        return false;
    }
}

bool Tfrm_avvia::runUpgrade()
{
    try {
        BusyIndicator busy;
        // An fb::Error from the upgrade shows its text and keeps the start form up.
        SchemaUpgrade(*dm).run();
        // Fresh figures for the optimizer; a failure (no rights on a shared
        // server) never stops the start.
        IndexStatistics(*dm).refreshQuietly();
        return true;
    } catch (const fb::Error &e) {
        dialogs().error(e.text());
        return false;
    }
}

void Tfrm_avvia::bbt_avviaClick()
{
    // Settings are read again on every click, so a retry sees the current file.
    AppSettings::ensureFile();
    dm->connectParams = AppSettings::connectParams();

    QString line;
    // Both branches end with line read by loadSettingsLine: an existing file directly, a first
    // start after writing the server it asked for.
    if (ConnectionSettings::exists()) {
        if (!loadSettingsLine(line))
            return;
        m_serverName = ConnectionSettings::serverNameOf(line);
    } else {
        m_serverName = askServerName();
        // An empty name, cancelled or blank, ends the application.
        if (m_serverName.isEmpty()) {
            endApplication();
            return;
        }
        QString error;
        if (!ConnectionSettings::writeServer(m_serverName, &error)) {
            dialogs().error(error);
            return;
        }
        if (!loadSettingsLine(line))
            return;
    }

    // Only the exact name "localhost" gets the marker "S"; any other name, even this machine's own
    // address, clears it.
    frm_menu->setServerMarker(m_serverName == QLatin1String("localhost") ? QStringLiteral("S") : QString());
    // The whole settings line becomes the database name that createMissingDatabase parses and
    // connect uses.
    dm->databaseName = line;

    QString error;
    if (!createMissingDatabase())
        return;
    if (!connectDatabase(error)) {
        dm->messaggio(QStringLiteral("Errore di connessione:\r") + error);
        const QString answer = dm->chiedi(
            QStringLiteral("CONNESSIONE AL DATABASE FALLITA!\rAssicurarsi che il Server sia acceso e che venga "
                           "raggiunto dalla rete.\rSe il Server è acceso ma la connessione non viene stabilita "
                           "cliccare su\r[SÌ] per cambiare la connessione, altrimenti cliccare su [NO]"));
        // "N" ends the application; any other answer goes to the change of connection, which can
        // end it too.
        if (answer == QLatin1String("N"))
            endApplication();
        else
            lbl_cambia_connClick();
        return;
    }

    try {
        openOrganisationRow(*dm);
    } catch (const fb::Error &) {
        // The organisation table may be missing only in a database that
        // is not this program's; the upgrade reports what fails.
    }
    // The form hides and the menu opens only after a successful upgrade.
    if (!runUpgrade())
        return;

    hide();
    frm_menu->mostra();
}

void Tfrm_avvia::lbl_cambia_connClick()
{
    // Two confirmations guard the change: this one and the one inside askNewServerName.
    if (dm->chiedi(QStringLiteral("Proseguire per il cambio connessione?")) == QLatin1String("N"))
        return;
    const QString value = askNewServerName(QStringLiteral("Indirizzo IP o NOME non indicato!"));
    if (value.isEmpty())
        return;
    QString error;
    if (!ConnectionSettings::writeServer(value, &error)) {
        dialogs().error(error);
        return;
    }
    // The written server is used only at the next run, so the application ends here.
    dm->messaggio(QStringLiteral("Connessione cambiata... Riavviare il programma!"));
    endApplication();
}

void Tfrm_avvia::Label12Click()
{
    // Forwards to frm_menu, which must already exist.
    frm_menu->v_pcClick();
}

void Tfrm_avvia::Label5DblClick()
{
    // Support test: reloads the parameters and the raw first line and connects, skipping the
    // checks and creation of the normal start; an unreadable file gives an empty database name.
    dm->connectParams = AppSettings::connectParams();
    const std::optional<QString> line = ConnectionSettings::readFirstLine();
    dm->databaseName = line.value_or(QString());
    QString error;
    if (!connectDatabase(error))
        dm->messaggio(QStringLiteral("Connessione al database fallita, segnalare al servizio assistenza la "
                                     "seguente dicitura:\r")
                      + error);
}
