#pragma once
// The start form: the first window, the application's main form. "AVVIA"
// reads the connection settings (asking for the server at a workstation's
// first start), connects, brings the database up to date and opens the
// main menu.

#include "ApplicationObjects.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Tfrm_avvia : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_avvia(const StartOptions &options = {}, QWidget *parent = nullptr);

    // Handlers of the form's controls.
    void bbt_avviaClick();
    void lbl_cambia_connClick();
    void Label12Click();
    void Label5DblClick();

    const QString &server_name() const { return m_serverName; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // First start: asks where the database lies; empty when not given.
    QString askServerName();
    // The server name typed in the input box; empty when cancelled, or
    // left empty (then emptyMessage is shown).
    QString typedServerName(const QString &emptyMessage);
    // Asks for a server name as the change of connection does; empty when
    // nothing was given or confirmed.
    QString askNewServerName(const QString &emptyMessage);
    bool loadSettingsLine(QString &line);
    // When the database should lie on this workstation and is missing,
    // offers to create it. False when creating was tried and failed.
    bool createMissingDatabase();
    bool connectDatabase(QString &error);
    bool runUpgrade();

    StartOptions m_options;
    QString m_serverName;
    bool m_autoStarted = false;

    QPushButton *bbt_avvia;
    QLabel *lbl_cambia_conn;
    QLabel *Label12;
    QLabel *Label5;
    QPlainTextEdit *memo_connetti;
};

extern Tfrm_avvia *frm_avvia;
