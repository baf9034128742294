#pragma once
// The menu bar: File, Edit, Activity and Help, built once. Items are QActions whose
// objectName is the item's name; each carries its auto-enable flag. Menus and items have
// the usual mnemonics ("&File": Alt+F), and F10 opens the first menu.

#include <QAction>
#include <QMenuBar>
#include <QPointer>

class Menu : public QMenuBar {
    Q_OBJECT
public:
    // The single menu bar; built on the first call. The exercise window takes it over.
    static Menu *instance();
    // Looks an item up by name through all the menus. Every name the program uses is an
    // item: one that is not stops the program with a message naming it.
    QAction *item(const QString &name) const;
    QMenu *menuNamed(const QString &titleName) const;
    static bool autoEnable(const QAction *a);
    // Opens the first menu that can open, as F10 does.
    void openFirstMenu();

    // The items whose state the program sets, by objectName: "AppleAboutTallimo", "Cont",
    // "Help", "Preferences", "EditPaste", "EditCopy", "EditUndo", "FileQuit",
    // "FilePrint" and "FilePageSetup".
    static QAction *aboutItem();
    static QAction *continueItem();
    static QAction *helpMeItem();
    static QAction *preferencesItem();
    static QAction *pasteItem();
    static QAction *copyItem();
    static QAction *undoItem();
    static QAction *quitItem();
    static QAction *printItem();
    static QAction *pageSetupItem();

private:
    Menu();
    void buildFileMenu();
    void buildEditMenu();
    void buildActivityMenu();
    void buildHelpMenu();
    QMenu *addTitle(const char *name, const QString &text, bool autoEnable);
    QAction *addItem(const char *menu, const char *name, const QString &text, const char *shortcut,
                     bool autoEnable);
    static QPointer<Menu> s_instance;
};
