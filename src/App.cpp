#include "App.h"

#include <QApplication>
#include <QWindow>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "help/HelpWindows.h"
#include "info/InfoWindows.h"
#include "tutorial/TutorialPages.h"
#include "app/Menu.h"
#include "app/PageSetup.h"
#include "app/Pictures.h"
#include "app/Services.h"
#include "app/PreferencesWindow.h"
#include "exercise/ExerciseWindow.h"
#include "numbers/Session.h"

App *App::instance()
{
    static App *app = new App();
    return app;
}

App::App()
{
    setObjectName(QStringLiteral("App"));
    qApp->installEventFilter(this);
}

void App::start()
{
    App *app = instance();
    Shell::install(app);
    // Every window without an icon of its own shows the application's.
    QApplication::setWindowIcon(Pictures::programIcon());
    Tutorial::setNoteReturn([] { RoundingDecimalsHelp::instance()->show(); });
    Menu::instance();
    app->bindMenuCommands();
    // Paste follows what the clipboard holds.
    Services::watchClipboard([app] { app->refreshMenuItems(); });
    ExerciseWindow::instance();
    app->refreshMenuItems();
}

void App::bindMenuCommands()
{
    const struct {
        const char *name;
        void (App::*handler)();
    } bindings[] = {
        {"AppleAboutTallimo", &App::showAboutBox},
        {"FilePrint", &App::printReport},
        {"FileQuit", &App::quitProgram},
        {"EditCopy", &App::copy},
        {"EditPaste", &App::paste},
        {"EditUndo", &App::undo},
        {"FilePageSetup", &App::pageSetup},
        {"Cont", &App::continueToNextSum},
        {"Help", &App::openHelp},
        {"Info", &App::openInfo},
        {"ProgHelp", &App::openProgramHelp},
        {"Teach", &App::openHelp},
        {"Preferences", &App::openPreferences},
    };
    Menu *bar = Menu::instance();
    for (const auto &b : bindings) {
        QAction *a = bar->item(QString::fromLatin1(b.name));
        auto handler = b.handler;
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); }, Qt::DirectConnection);
    }
    // The platform refreshes the menus before it shows one.
    for (QMenu *m : bar->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        connect(m, &QMenu::aboutToShow, this, &App::refreshMenuItems, Qt::DirectConnection);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &App::refreshMenuItems);
}

bool App::eventFilter(QObject *watched, QEvent *e)
{
    // Refresh before a shortcut is matched, so a shortcut never runs a command that the
    // menu would show disabled, nor misses one that it would show enabled.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(e);
        const bool shiftInsert = k->key() == Qt::Key_Insert && k->modifiers() == Qt::ShiftModifier;
        if ((k->modifiers() & Qt::ControlModifier) || shiftInsert)
            refreshMenuItems();
    }
    return QObject::eventFilter(watched, e);
}

void App::refreshMenuItems()
{
    Menu *bar = Menu::instance();
    for (QMenu *m : bar->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QAction *a : m->actions())
            a->setEnabled(Menu::autoEnable(a));
    }
    enableExerciseItems();
}

void App::enableExerciseItems()
{
    Menu::aboutItem()->setEnabled(true);
    Menu::pageSetupItem()->setEnabled(true);
    Menu::quitItem()->setEnabled(true);

    const ExerciseWindow *w = ExerciseWindow::existing();
    if (!w)
        return;
    const MenuState m = w->menuState();
    if (m.canPrint)
        Menu::printItem()->setEnabled(true);
    Menu::pasteItem()->setEnabled(m.canPaste);
    Menu::copyItem()->setEnabled(m.canCopy);
    Menu::undoItem()->setEnabled(m.canUndo);
    if (m.canHelp)
        Menu::helpMeItem()->setEnabled(true);
    if (m.canContinue)
        Menu::continueItem()->setEnabled(true);
    if (!m.canPreferences)
        Menu::preferencesItem()->setEnabled(false);
}

void App::showAboutBox()
{
    AboutBox::instance()->show();
}

void App::printReport()
{
    ExerciseWindow::instance()->printFromMenu();
}

void App::quitProgram()
{
    // The platform's quit: closing the exercise window goes through its close check.
    if (ExerciseWindow *w = ExerciseWindow::existing()) {
        if (!w->close())
            return;
    }
    endApplication();
}

void App::endApplication()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void App::copy()
{
    if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
        if (field->hasSelectedText())
            Services::setClipboardText(field->selectedText());
    }
}

void App::paste()
{
    QWidget *focused = QApplication::focusWidget();
    ExerciseWindow *w = ExerciseWindow::existing();
    if (w && focused == w->numberField) {
        w->pasteNumber(Services::clipboardText());
    } else if (auto *field = qobject_cast<TextField *>(focused)) {
        // Cut to the field's limit and seen by its text change like a typed edit.
        field->paste(Services::clipboardText());
    } else if (auto *line = qobject_cast<QLineEdit *>(focused)) {
        if (!line->isReadOnly())
            line->insert(Services::clipboardText());
    }
}

void App::undo()
{
    ExerciseWindow::instance()->undoNumber();
}

void App::pageSetup()
{
    QString setup;
    if (PageSetup::runDialog(setup))
        currentSession().pageSetup = setup;
}

void App::continueToNextSum()
{
    // A push reaches a hidden button too; the next sum starts only where Continue shows.
    ExerciseWindow *w = ExerciseWindow::instance();
    if (w->nextSumIsOffered())
        w->continueButton->click();
}

// Activity > Teach before the first sum and Help Me... after it: the help button's page.
void App::openHelp()
{
    ExerciseWindow::instance()->helpButton->click();
}

void App::openInfo()
{
    ExerciseWindow::instance()->infoButton->click();
}

void App::openProgramHelp()
{
    ProgramHelpWindow::instance()->show();
}

void App::openPreferences()
{
    PreferencesWindow::instance()->show();
}
