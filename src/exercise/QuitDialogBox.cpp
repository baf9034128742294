#include "exercise/QuitDialogBox.h"

#include <QCloseEvent>
#include <QPainter>
#include <QStyle>

#include "app/Form.h"
#include "app/PushButton.h"
#include "app/StaticText.h"
#include "exercise/Shell.h"
#include "exercise/Window1.h"
#include "numbers/Session.h"

namespace {

using namespace Form;

// The two dialogs differ only in where their question starts.
constexpr Row kQuitForm[] = {
    button("Quit1", {200, 54, 78, 20}, "Quit"),
    button("DonQuitButton", {41, 54, 88, 20}, "Don't Quit"),
    label("QuitDialogText", {46, 5, 209, 37}, system(12), Align::Left, 0x000000, "Are you sure you want to Quit?\n")
        .oneLine(),
    label("StaticText1", {46, 32, 255, 24}, system(10), Align::Left, 0x000000,
          "Don't quit if you want your results printed.\n"),
};

constexpr Row kQuitForm2[] = {
    kQuitForm[0],
    kQuitForm[1],
    label("QuitDialogText", {46, 4, 209, 37}, system(12), Align::Left, 0x000000, "Are you sure you want to Quit?\n")
        .oneLine(),
    kQuitForm[3],
};

}  // namespace

QuitDialogBase::QuitDialogBase(const QString &name, bool second)
{
    setObjectName(name);
    Layout();
    CreateControls(second);
}

void QuitDialogBase::Layout()
{
    setWindowTitle(QStringLiteral("Tallimo"));
    // Movable modal without a close box: it ends through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 84);
}

void QuitDialogBase::CreateControls(bool second)
{
    if (second)
        Form::build(this, kQuitForm2);
    else
        Form::build(this, kQuitForm);
    Form::bind(this, Quit1, "Quit1");
    Form::bind(this, DonQuitButton, "DonQuitButton");
    Form::bind(this, QuitDialogText, "QuitDialogText");
    Form::bind(this, StaticText1, "StaticText1");
    Quit1->onAction = [this] { Quit1_Action(); };
    DonQuitButton->onAction = [this] { DonQuitButton_Action(); };
    // "Quit" comes first in the tab order, but one Space on it would end the session: the
    // dialog opens on the safe answer.
    DonQuitButton->setFocus();
}

void QuitDialogBase::Event_Paint(QPainter &g)
{
    const QIcon caution = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    g.drawPixmap(10, 10, caution.pixmap(32, 32));
}

void QuitDialogBase::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Event_Paint(g);
}

// The dialog stays open: the application's quit closes it with every other window, and
// the exercise window now lets itself close.
void QuitDialogBase::Quit1_Action()
{
    currentSession().quitting = true;
    quitting = true;
    Shell::current().quit();
}

void QuitDialogBase::reject() { DonQuitButton->click(); }

void QuitDialogBase::closeEvent(QCloseEvent *e)
{
    forgetInstance();
    // Closed by the window manager rather than by a button or the quit: take "Don't Quit".
    if (e->spontaneous() && !quitting)
        afterDontQuit();
    e->accept();
}

QuitDialogBox::QuitDialogBox() : QuitDialogBase(QStringLiteral("QuitDialogBox"), false) {}

void QuitDialogBox::DonQuitButton_Action()
{
    closeInstance(this);
    afterDontQuit();
}

// Back to where the marking left the exercise window; Continue only while another sum
// may start.
void QuitDialogBox::afterDontQuit()
{
    if (Window1 *w = Window1::existing()) {
        w->resumeAfterMarking();
        // The session goes on: its next step is Continue, not Quit again.
        w->focusNextStep();
    }
}

QuitDialogBox2::QuitDialogBox2() : QuitDialogBase(QStringLiteral("QuitDialogBox2"), true) {}

// The hint only while there are results that have not been printed.
void QuitDialogBox2::Event_Open()
{
    const Session &session = currentSession();
    if (session.sumNumber() == 0 || session.reportPrinted)
        StaticText1->setVisible(false);
}

void QuitDialogBox2::DonQuitButton_Action()
{
    closeInstance(this);
    // A printed session goes back to its next step; a sum in progress keeps its focus.
    if (Window1 *w = Window1::existing(); w && currentSession().reportPrinted)
        w->focusNextStep();
}
