#pragma once
// The table emptying panel of the main menu (pnl_svuota_tab): twenty check
// boxes, one per table, behind a password cover (pnl_psw_svuota). Emptying
// deletes every row of each chosen table in the order of the table numbers,
// restarts its id generator where it has one, and resets the organisation
// row to placeholder texts. The panel is modeless over the menu.

#include <QFrame>
#include <QList>

class QCheckBox;
class QLineEdit;
class QWidget;

class TableEmptyingPanel : public QFrame {
    Q_OBJECT
public:
    explicit TableEmptyingPanel(QWidget *parent = nullptr);

    // Opens the panel with the cover on and the password field empty.
    void apri();
    bool coperto() const;

    // "Attiva Funzione": a right password lifts the cover.
    void AdvGlowButton6Click();
    // "Seleziona tutto" / "Deseleziona tutto".
    void sbt_pul_gg_staClick();
    void btn_nosel_tabClick();
    // "Svuota tabelle selezionate".
    void AdvGlowButton26Click();
    // "X": closes the panel and unchecks every box.
    void AdvGlowButton27Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildBody();
    QWidget *buildCover();
    void setCovered(bool covered);
    void checkAll(bool checked);
    bool anyChecked() const;
    // Resets and empties the checked tables; false when a statement failed
    // (the error has been shown).
    bool emptyChecked();

    QList<QCheckBox *> m_boxes; // in the order of emptyingTables()
    QWidget *m_body;
    QWidget *pnl_psw_svuota;
    QLineEdit *edt_psw_svuota;
};
