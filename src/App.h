#pragma once
// The application object: start-up, menu enabling and the menu commands. It sits on top
// of everything else: it opens the exercise window and the pages, and the exercise window
// reaches it only through the Shell interface.

#include <QObject>

#include "exercise/Shell.h"

class App : public QObject, public Shell {
    Q_OBJECT
public:
    static App *instance();

    // Start-up: the menu bar, the command bindings and the exercise window.
    static void _Startup();

    // A menu refresh: every item takes its auto-enable flag, then the enabling event runs.
    void EnableMenuItems();
    void Event_EnableMenuItems();

    bool _AppleAboutTallimo_Action();
    bool _FilePrint_Action();
    bool _FileQuit_Action();
    bool _EditCopy_Action();
    bool _EditPaste_Action();
    bool _EditUndo_Action();
    bool _FilePageSetup_Action();
    bool _Continue_Action();
    bool _Help_Action();
    bool _Info_Action();
    bool _ProgHelp_Action();
    bool _Teach_Action();
    bool _Preferences_Action();

    // Ends the application; callers mark the session as quitting first, so that the
    // exercise window lets itself be closed.
    static void Quit();

    // Shell: what the exercise window asks for.
    void refreshMenus() override { EnableMenuItems(); }
    void quit() override { Quit(); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    App();
    void _ApplicationAddMenuHandlers();
};
