#pragma once
// The menu bar: File, Edit, Activity and Help, built once. Items are QActions whose
// objectName is the item's name; each carries its auto-enable flag. Menus and items have
// the usual mnemonics ("&File": Alt+F), and F10 opens the first menu; the texts shown
// are the design's.

#include <QAction>
#include <QMenuBar>
#include <QPointer>

class Menu : public QMenuBar {
    Q_OBJECT
public:
    // The single menu bar; built on the first call. The exercise window takes it over.
    static Menu *instance();
    // Looks an item up by name through all the menus; nullptr when there is none.
    QAction *item(const QString &name) const;
    QMenu *menuNamed(const QString &titleName) const;
    static bool autoEnable(const QAction *a);
    // The text as shown, without its mnemonic mark.
    static QString designText(const QAction *a);
    // Opens the first menu that can open, as F10 does.
    void openFirstMenu();

private:
    Menu();
    void Constructor();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    QMenu *addTitle(const char *name, const QString &text, bool autoEnable);
    QAction *addItem(const char *menu, const char *name, const QString &text, const char *shortcut,
                     bool autoEnable);
    static QPointer<Menu> s_instance;
};

// The items whose state the enabling event sets.
QAction *AppleAboutTallimo();
QAction *Cont();
QAction *Help();
QAction *Teach();
QAction *Preferences();
QAction *EditPaste();
QAction *EditCopy();
QAction *EditUndo();
QAction *FileQuit();
QAction *FilePrint();
QAction *FilePageSetup();
