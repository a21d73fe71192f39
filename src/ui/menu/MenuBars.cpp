/*
 * Builds the main window's menu bar and vertical tool bar from tables of Entry and ToolButton
 * values. Each named Entry becomes a QAction carrying the entry's name as its object name, with
 * its caption given an Alt letter by withMnemonics and its triggered signal calling the handler.
 * The tool bar buttons then look those actions up by object name, so buildMenuBar must run before
 * buildToolBar, and every entry a button names must exist in some menu. The Servizi and Aiuto
 * handlers call slots of the Tfrm_menu passed in; the other menus call free functions in
 * MenuEntries.
 */
#include "MenuBars.h"

#include "MenuEntries.h"
#include "MenuMnemonics.h"
#include "Tfrm_menu.h"
#include "ToolIcons.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace {

// An entry with a null name becomes a separator, and its caption and handler are ignored. enabled
// is copied onto the action as it is created.
struct Entry {
    const char *name;    // null: a separator
    const char *caption;
    std::function<void()> handler;
    bool enabled = true;
};

QList<Entry> orarioEntries()
{
    return {
        {"v_consulta_ora", "Consultazione Orario", MenuEntries::v_consulta_oraClick},
        {"v_pianificazione", "Pianificazione automatica", MenuEntries::v_pianificazioneClick},
        {"Stampe1", "Stampe Orario", MenuEntries::Stampe1Click},
        {"StampaRiepilogoGenerale1", "Stampa Riepilogo Generale", MenuEntries::StampaRiepilogoGenerale1Click},
    };
}

QList<Entry> tabelleEntries()
{
    using namespace MenuEntries;
    return {
        {"EnteGestore1", "Ente Gestore", EnteGestore1Click},
        {"CategorieMaterie1", "Categorie Materie", CategorieMaterie1Click},
        {"Materie1", "Materie", Materie1Click},
        {"Obiettivi1", "Obiettivi", Obiettivi1Click},
        {"Festivit1", "Festività", Festivit1Click},
        {"Note1", "Note", Note1Click},
        {"Agenzie1", "Agenzie", Agenzie1Click},
        {"Docenti1", "Formatori (Docenti - Tutor - Co.Docenti)", Docenti1Click},
        {"Strutture1", "Strutture/Aule", Strutture1Click},
        {"Corsi1", "Corsi", Corsi1Click},
        {"DocentiMaterie1", "Docenti - Materie - Corsi", DocentiMaterie1Click},
        {"Moduli1", "Moduli", Moduli1Click},
        {"UnitDidattiche1", "Unità Didattiche", UnitDidattiche1Click},
        {"v_rud", "Ripartizione Unità Didattica", v_rudClick},
        {nullptr, nullptr, {}},
        {"Impostazioneprerequisiti1", "Impostazione pre-requisiti Ripartizioni", Impostazioneprerequisiti1Click},
        {"LimitazioniMaterie1", "Limitazioni Materie", LimitazioniMaterie1Click},
        {"OccupazioneStrutture1", "Occupazione Strutture", OccupazioneStrutture1Click},
        {"OccupazioneDocenti1", "Occupazione Formatori", OccupazioneDocenti1Click},
    };
}

// Each lambda captures the menu pointer, so these handlers act on the same window whose menu bar
// holds their actions.
QList<Entry> serviziEntries(Tfrm_menu *menu)
{
    return {
        {"v_copia", "Copia", [menu] { menu->v_copiaClick(); }},
        {"Ripristino1", "Ripristino", [menu] { menu->Ripristino1Click(); }},
        {nullptr, nullptr, {}},
        {"v_svuota", "Svuota Tabelle Database", [menu] { menu->v_svuotaClick(); }},
        {nullptr, nullptr, {}},
        {"v_pc", "Visualizza nome PC o numero IP", [menu] { menu->v_pcClick(); }},
    };
}

// The sweeping checks of the timetable and of the data.
QList<Entry> utilitaEntries()
{
    return {
        {"v_verifica_orario", "Verifica orario", MenuEntries::v_verifica_orarioClick},
        {"v_verifica_dati", "Verifica dati", MenuEntries::v_verifica_datiClick},
    };
}

QList<Entry> aiutoEntries(Tfrm_menu *menu)
{
    return {{"Help1", "Help", [menu] { menu->Help1Click(); }}};
}

// title: the caption with its Alt-letter marked.
void addMenu(QMenuBar *bar, const char *name, const QString &title, const QList<Entry> &entries)
{
    // Captions are collected only from named entries, so marked holds one string per action. next
    // walks it in step with entries, skipping separators. In Servizi, six entries with two
    // separators give four captions, and next ends at 4.
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    QStringList captions;
    for (const Entry &e : entries)
        if (e.name)
            captions << QString::fromUtf8(e.caption);
    const QStringList marked = withMnemonics(captions);
    int next = 0;
    for (const Entry &e : entries) {
        if (!e.name) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(marked.at(next++));
        action->setObjectName(QLatin1String(e.name));
        action->setEnabled(e.enabled);
        // The handler is copied into the connection because the entries list is a temporary that
        // ends after addMenu returns. The action is the context object, so the connection goes
        // away with the action.
        if (e.handler)
            QObject::connect(action, &QAction::triggered, action, [h = e.handler] { h(); });
    }
}

// entry is the object name of the menu action the button drives.
struct ToolButton {
    const char *name;
    const char *hint;
    const char *entry; // the menu entry it stands for; null for closing
    ToolPicture picture;
};

} // namespace

void buildMenuBar(Tfrm_menu *menu)
{
    QMenuBar *bar = menu->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // The trailing spaces are part of the titles and only widen them on the bar. withMnemonics
    // marks letters and digits only, so the spaces never take the Alt letter.
    const QStringList titles =
        withMnemonics({QStringLiteral("Gestione Orario   "), QStringLiteral("Tabelle   "), QStringLiteral("Servizi   "),
                       QStringLiteral("Utilità   "), QStringLiteral("Aiuto")});
    addMenu(bar, "GestioneOrario1", titles.at(0), orarioEntries());
    addMenu(bar, "Tabelle1", titles.at(1), tabelleEntries());
    addMenu(bar, "Servizi1", titles.at(2), serviziEntries(menu));
    addMenu(bar, "Utilita1", titles.at(3), utilitaEntries());
    addMenu(bar, "Aiuto1", titles.at(4), aiutoEntries(menu));
    // Revealed by a double click on the picture of the menu.
    menu->findChild<QAction *>(QStringLiteral("v_svuota"))->setVisible(false);
}

QToolBar *buildToolBar(Tfrm_menu *menu, QWidget *parent)
{
    // The first button closes the window and has no entry. Every other entry name here appears in
    // orarioEntries or tabelleEntries.
    static const ToolButton buttons[] = {
        {"AdvGlowButton5", "Chiudi applicazione", nullptr, ToolPicture::Exit},
        {"AdvGlowButton1", "Gestione Orario", "v_consulta_ora", ToolPicture::Timetable},
        {"AdvGlowButton7", "Ripartizione Unità Didattiche", "v_rud", ToolPicture::Distribution},
        {"AdvGlowButton2", "Docenti", "Docenti1", ToolPicture::Trainers},
        {"AdvGlowButton3", "Occupazione Strutture", "OccupazioneStrutture1", ToolPicture::RoomOccupancy},
        {"AdvGlowButton4", "Occupazione Docenti", "OccupazioneDocenti1", ToolPicture::TrainerOccupancy},
    };
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("toolbar_menu"));
    bar->setOrientation(Qt::Vertical);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(40, 40));
    bool first = true;
    for (const ToolButton &b : buttons) {
        // Separators go between buttons only, so six buttons get five separators.
        if (!first)
            bar->addSeparator();
        first = false;
        auto *button = new QToolButton(bar);
        button->setObjectName(QLatin1String(b.name));
        button->setIcon(toolIcon(b.picture));
        button->setToolTip(QString::fromUtf8(b.hint));
        // The tooltip stays up for 6000 milliseconds.
        button->setToolTipDuration(6000);
        bar->addWidget(button);
        if (!b.entry) {
            QObject::connect(button, &QToolButton::clicked, menu, &QWidget::close);
            continue;
        }
        // findChild returns null when no action has that name, so the lookup relies on
        // buildMenuBar having run first. The button copies the action's current enabled state,
        // follows later changes through enabledChanged, and triggers the action on click. Menu
        // entry and button therefore run the same handler.
        QAction *action = menu->findChild<QAction *>(QLatin1String(b.entry));
        button->setEnabled(action->isEnabled());
        QObject::connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
        QObject::connect(button, &QToolButton::clicked, action, &QAction::trigger);
    }
    bar->adjustSize();
    return bar;
}
