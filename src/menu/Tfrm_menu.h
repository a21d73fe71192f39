#pragma once
// The main menu: the application's working window. Closing it ends the
// application.

#include <QMainWindow>

class QLabel;

class Tfrm_menu : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrm_menu(QWidget *parent = nullptr);

    // The server marker: "S" on the workstation that holds the database.
    void setServerMarker(const QString &marker);
    QString serverMarker() const;

    // Shows the menu modally, maximised; returns when it closes.
    void mostra();

    void v_pcClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *lbl_server;
};
