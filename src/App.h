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
    static void start();

    // A menu refresh: every item takes its auto-enable flag, then the exercise window's
    // state enables the items it rules.
    void refreshMenuItems();

    // The menu commands.
    void showAboutBox();
    void printReport();
    void quitProgram();
    void copy();
    void paste();
    void undo();
    void pageSetup();
    void continueToNextSum();
    void openHelp();
    void openInfo();
    void openProgramHelp();
    void openPreferences();

    // Ends the application; callers mark the session as quitting first, so that the
    // exercise window lets itself be closed.
    static void endApplication();

    // Shell: what the exercise window asks for.
    void refreshMenus() override { refreshMenuItems(); }
    void quit() override { endApplication(); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    App();
    void bindMenuCommands();
    void enableExerciseItems();
};
