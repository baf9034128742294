#pragma once
// What the exercise window asks of the program around it: to read the window's menu
// state again, and to end the run. The program installs itself at start-up; until then
// (in tests that build the window alone) requests go nowhere.

class Shell {
public:
    virtual ~Shell() = default;
    // The menu rules read the exercise window's state again (ExerciseWindow::menuState).
    virtual void refreshMenus() = 0;
    // Ends the application. Callers mark the session as quitting first, so that the
    // exercise window lets itself be closed.
    virtual void quit() = 0;

    static Shell &current();
    static void install(Shell *shell);
};
