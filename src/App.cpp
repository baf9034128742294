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
#include "exercise/Window1.h"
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

void App::_Startup()
{
    App *app = instance();
    Shell::install(app);
    // Every window without an icon of its own shows the application's.
    QApplication::setWindowIcon(Pictures::programIcon());
    Tutorial::setNoteReturn([] { HelpWindow2::instance()->show(); });
    Menu::instance();
    app->_ApplicationAddMenuHandlers();
    Window1::instance();
    app->EnableMenuItems();
}

void App::_ApplicationAddMenuHandlers()
{
    const struct {
        const char *name;
        bool (App::*handler)();
    } bindings[] = {
        {"AppleAboutTallimo", &App::_AppleAboutTallimo_Action},
        {"FilePrint", &App::_FilePrint_Action},
        {"FileQuit", &App::_FileQuit_Action},
        {"EditCopy", &App::_EditCopy_Action},
        {"EditPaste", &App::_EditPaste_Action},
        {"EditUndo", &App::_EditUndo_Action},
        {"FilePageSetup", &App::_FilePageSetup_Action},
        {"Cont", &App::_Continue_Action},
        {"Help", &App::_Help_Action},
        {"Info", &App::_Info_Action},
        {"ProgHelp", &App::_ProgHelp_Action},
        {"Teach", &App::_Teach_Action},
        {"Preferences", &App::_Preferences_Action},
    };
    Menu *bar = Menu::instance();
    for (const auto &b : bindings) {
        QAction *a = bar->item(QString::fromLatin1(b.name));
        auto handler = b.handler;
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); }, Qt::DirectConnection);
    }
    // The platform refreshes the menus before it shows one.
    for (QMenu *m : bar->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        connect(m, &QMenu::aboutToShow, this, &App::EnableMenuItems, Qt::DirectConnection);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &App::EnableMenuItems);
}

bool App::eventFilter(QObject *watched, QEvent *e)
{
    // Refresh before a shortcut is matched, so a shortcut never runs a command that the
    // menu would show disabled, nor misses one that it would show enabled.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(e);
        const bool shiftInsert = k->key() == Qt::Key_Insert && k->modifiers() == Qt::ShiftModifier;
        if ((k->modifiers() & Qt::ControlModifier) || shiftInsert)
            EnableMenuItems();
    }
    return QObject::eventFilter(watched, e);
}

void App::EnableMenuItems()
{
    Menu *bar = Menu::instance();
    for (QMenu *m : bar->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QAction *a : m->actions())
            a->setEnabled(Menu::autoEnable(a));
    }
    Event_EnableMenuItems();
}

void App::Event_EnableMenuItems()
{
    AppleAboutTallimo()->setEnabled(true);
    FilePageSetup()->setEnabled(true);
    FileQuit()->setEnabled(true);

    const Window1 *w = Window1::existing();
    if (!w)
        return;
    const MenuState m = w->menuState();
    if (m.canPrint)
        FilePrint()->setEnabled(true);
    EditPaste()->setEnabled(m.canPaste);
    EditCopy()->setEnabled(m.canCopy);
    EditUndo()->setEnabled(m.canUndo);
    if (m.canHelp)
        Help()->setEnabled(true);
    if (m.canContinue)
        Cont()->setEnabled(true);
    if (!m.canPreferences)
        Preferences()->setEnabled(false);
}

bool App::_AppleAboutTallimo_Action()
{
    AboutBox::instance()->show();
    return false;
}

bool App::_FilePrint_Action()
{
    Window1 *w = Window1::instance();
    w->PrintButton->setEnabled(true);
    w->PrintButton->click();
    w->PrintButton->setEnabled(false);
    return false;
}

bool App::_FileQuit_Action()
{
    // The platform's quit: closing the exercise window goes through its close check.
    if (Window1 *w = Window1::existing()) {
        if (!w->close())
            return false;
    }
    Quit();
    return false;
}

void App::Quit()
{
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

bool App::_EditCopy_Action()
{
    if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
        if (field->hasSelectedText())
            Services::setClipboardText(field->selectedText());
    }
    return false;
}

bool App::_EditPaste_Action()
{
    QWidget *focused = QApplication::focusWidget();
    Window1 *w = Window1::existing();
    if (w && focused == w->NumberField) {
        w->pasteNumber(Services::clipboardText());
    } else if (auto *field = qobject_cast<TextField *>(focused)) {
        // Cut to the field's limit and seen by its text change like a typed edit.
        field->paste(Services::clipboardText());
    } else if (auto *line = qobject_cast<QLineEdit *>(focused)) {
        if (!line->isReadOnly())
            line->insert(Services::clipboardText());
    }
    return false;
}

bool App::_EditUndo_Action()
{
    Window1::instance()->undoNumber();
    return false;
}

bool App::_FilePageSetup_Action()
{
    QString setup;
    if (PageSetup::runDialog(setup))
        currentSession().pageSetup = setup;
    return false;
}

bool App::_Continue_Action()
{
    // A push reaches a hidden button too; the next sum starts only where Continue shows.
    Window1 *w = Window1::instance();
    if (!w->ContinueButton->isHidden())
        w->ContinueButton->click();
    return false;
}

bool App::_Help_Action()
{
    Window1::instance()->HelpButton->click();
    return false;
}

bool App::_Info_Action()
{
    Window1::instance()->PushButton2->click();
    return false;
}

bool App::_ProgHelp_Action()
{
    MainHelp::instance()->show();
    return false;
}

bool App::_Teach_Action()
{
    Window1::instance()->HelpButton->click();
    return false;
}

bool App::_Preferences_Action()
{
    PreferencesWindow::instance()->show();
    return false;
}
