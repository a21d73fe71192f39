#pragma once
// The main menu: the application's working window, with the menu bar, the
// vertical tool bar, the panel with the program's picture and the hidden
// table emptying. Closing it ends the application.

#include <QMainWindow>

class QLabel;
class QToolBar;
class TableEmptyingPanel;

class Tfrm_menu : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrm_menu(QWidget *parent = nullptr);

    // The server marker: "S" on the workstation that holds the database.
    void setServerMarker(const QString &marker);
    QString serverMarker() const;

    // Shows the menu modally, maximised; returns when it closes.
    void mostra();

    TableEmptyingPanel *pannelloSvuota() const { return pnl_svuota_tab; }

public slots:
    // "Visualizza nome PC o numero IP": the workstation's address and name.
    void v_pcClick();
    // "Help": the help document, opened with the system's viewer.
    void Help1Click();
    // "Svuota Tabelle Database": the emptying panel, under its cover.
    void v_svuotaClick();
    // A double click on the picture reveals "Svuota Tabelle Database".
    void Image2DblClick();
    // "Copia" and "Ripristino": backup copy and restore of the database.
    void v_copiaClick();
    void Ripristino1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildStatusBar();
    void buildYearPanel();
    // Places the picture panel at the lower right and the tool bar at top 100.
    void placePanels();

    QLabel *lbl_server;
    QToolBar *toolbar_menu;
    QWidget *pnl_anno_gest;
    TableEmptyingPanel *pnl_svuota_tab;
};

extern Tfrm_menu *frm_menu;
