/*
 * Builds the program's single menu bar of four menus, shown in the window rather than handed to
 * the platform. The bar is built once, by instance(), and built again if it was deleted. Each item
 * comes from addItem, which names it, records an AutoEnable flag and enables it only when that
 * flag is set. The named accessors all go through item(), which searches the menus by objectName
 * and stops the program when a name is missing.
 */
#include "app/Menu.h"

#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

QPointer<Menu> Menu::s_instance;

Menu *Menu::instance()
{
    // The guarded pointer turns null when the bar is deleted, so the next call builds a fresh one.
    if (!s_instance)
        s_instance = new Menu();
    return s_instance;
}

Menu::Menu()
{
    setObjectName(QStringLiteral("Menu"));
    // Drawn as a widget in the window, not moved into a platform menu bar.
    setNativeMenuBar(false);
    // The build order is the order on the bar, which decides the menu F10 opens first.
    buildFileMenu();
    buildEditMenu();
    buildActivityMenu();
    buildHelpMenu();
    // Alt and the underlined letters are Qt's own; F10 opens the first menu, as on the
    // usual Linux desktops.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("MenuKey"));
    // F10 acts only while the bar's window is active.
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &Menu::openFirstMenu);
}

void Menu::openFirstMenu()
{
    // The bar's actions are the menus' title actions in bar order; hidden or disabled titles are
    // passed over, and with none left nothing opens.
    for (QAction *a : actions()) {
        if (a->isVisible() && a->isEnabled()) {
            setActiveAction(a);
            return;
        }
    }
}

// The name goes on the menu, for menuNamed, and on its title action, which carries the AutoEnable
// flag. Unlike addItem, this leaves the title's enabled state alone.
QMenu *Menu::addTitle(const char *name, const QString &text, bool autoEnable)
{
    auto *m = addMenu(text);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setProperty("AutoEnable", autoEnable);
    return m;
}

// menu must name a title added earlier, since the item is added to the menu menuNamed finds.
QAction *Menu::addItem(const char *menu, const char *name, const QString &text, const char *shortcut,
                       bool autoEnable)
{
    QMenu *m = menuNamed(QString::fromLatin1(menu));
    // A text of "-" makes a separator, which still gets a name and flag so item() can find it.
    QAction *a = text == QLatin1String("-") ? m->addSeparator() : m->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setProperty("AutoEnable", autoEnable);
    // Items start enabled only when autoEnable is set; the others stay disabled until the program
    // enables them.
    a->setEnabled(autoEnable);
    // A null or empty shortcut leaves the item without a key; a given one works anywhere in the
    // application.
    if (shortcut && *shortcut) {
        a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    return a;
}

void Menu::buildFileMenu()
{
    // These names are the keys item() and the accessors look up, so a rename here needs the same
    // change there.
    addTitle("UntitledMenu3", QStringLiteral("&File"), false);
    addItem("UntitledMenu3", "FilePageSetup", QStringLiteral("Page Set&up"), nullptr, false);
    addItem("UntitledMenu3", "FilePrint", QStringLiteral("&Print..."), "Ctrl+P", false);
    addItem("UntitledMenu3", "FileQuit", QStringLiteral("&Quit"), "Ctrl+Q", false)->setMenuRole(QAction::QuitRole);
}

void Menu::buildEditMenu()
{
    addTitle("Edit", QStringLiteral("&Edit"), false);
    addItem("Edit", "EditUndo", QStringLiteral("&Undo"), "Ctrl+Z", false);
    addItem("Edit", "UntitledMenu2", QStringLiteral("-"), nullptr, false);
    addItem("Edit", "EditCopy", QStringLiteral("&Copy"), "Ctrl+C", false);
    // Shift+Insert is Linux's other paste key: it pastes as Ctrl+V does, wherever the
    // field leaves its edit keys to the menu.
    addItem("Edit", "EditPaste", QStringLiteral("&Paste"), "Ctrl+V", false)
        ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+V")), QKeySequence(QStringLiteral("Shift+Ins"))});
}

void Menu::buildActivityMenu()
{
    addTitle("Activity", QStringLiteral("&Activity"), false);
    // Info, Preferences and Teach start enabled; Help Me and Continue start disabled.
    addItem("Activity", "Info", QStringLiteral("&Info..."), "Ctrl+I", true);
    addItem("Activity", "Preferences", QStringLiteral("Pr&eferences..."), nullptr, true)
        ->setMenuRole(QAction::PreferencesRole);
    addItem("Activity", "UntitledMenu1", QStringLiteral("-"), nullptr, true);
    addItem("Activity", "Teach", QStringLiteral("&Teach Me (Tutorial)..."), "Ctrl+T", true);
    addItem("Activity", "UntitledMenu0", QStringLiteral("-"), nullptr, true);
    addItem("Activity", "Help", QStringLiteral("&Help Me..."), "Ctrl+H", false);
    addItem("Activity", "Cont", QStringLiteral("&Continue (Next Sum)..."), "Ctrl+N", false);
}

void Menu::buildHelpMenu()
{
    addTitle("HelpMenu", QStringLiteral("&Help"), true);
    addItem("HelpMenu", "ProgHelp", QStringLiteral("Tallimo &Help..."), "Ctrl+?", true);
    addItem("HelpMenu", "AppleAboutTallimo", QStringLiteral("&About Tallimo..."), nullptr, false)
        ->setMenuRole(QAction::AboutRole);
}

QMenu *Menu::menuNamed(const QString &titleName) const
{
    // Direct children only; returns null when no menu has that name.
    return findChild<QMenu *>(titleName, Qt::FindDirectChildrenOnly);
}

QAction *Menu::item(const QString &name) const
{
    // Menus are searched in the order they were built, and the first item with the name wins.
    // Separators count, since they carry names too.
    for (QMenu *m : findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QAction *a : m->actions()) {
            if (a->objectName() == name)
                return a;
        }
    }
    // qFatal does not return, so the caller always gets an item.
    qFatal("The menu bar has no item named \"%s\"", qPrintable(name));
}

// An action without the property reads false.
bool Menu::autoEnable(const QAction *a) { return a->property("AutoEnable").toBool(); }

// Each accessor builds the bar on first use and stops the program if its name is not an item.
QAction *Menu::aboutItem() { return Menu::instance()->item(QStringLiteral("AppleAboutTallimo")); }
QAction *Menu::continueItem() { return Menu::instance()->item(QStringLiteral("Cont")); }
QAction *Menu::helpMeItem() { return Menu::instance()->item(QStringLiteral("Help")); }
QAction *Menu::preferencesItem() { return Menu::instance()->item(QStringLiteral("Preferences")); }
QAction *Menu::pasteItem() { return Menu::instance()->item(QStringLiteral("EditPaste")); }
QAction *Menu::copyItem() { return Menu::instance()->item(QStringLiteral("EditCopy")); }
QAction *Menu::undoItem() { return Menu::instance()->item(QStringLiteral("EditUndo")); }
QAction *Menu::quitItem() { return Menu::instance()->item(QStringLiteral("FileQuit")); }
QAction *Menu::printItem() { return Menu::instance()->item(QStringLiteral("FilePrint")); }
QAction *Menu::pageSetupItem() { return Menu::instance()->item(QStringLiteral("FilePageSetup")); }
