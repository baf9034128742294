#include "exercise/QuitDialog.h"

#include <QCloseEvent>
#include <QPainter>
#include <QStyle>

#include "app/BoxPressGuard.h"
#include "app/Form.h"
#include "app/PushButton.h"
#include "app/Label.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/Shell.h"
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

QuitDialog::QuitDialog(const QString &name, bool second)
{
    setObjectName(name);
    setUpWindow();
    createControls(second);
}

void QuitDialog::setUpWindow()
{
    setWindowTitle(QStringLiteral("Tallimo"));
    // Movable modal without a close box: it ends through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 84);
    // Opened by a press on Quit: a second tap of Space there must not answer it unseen.
    BoxPressGuard::install(this);
}

void QuitDialog::createControls(bool second)
{
    if (second)
        Form::build(this, kQuitForm2);
    else
        Form::build(this, kQuitForm);
    Form::bind(this, quitButton, "Quit1");
    Form::bind(this, dontQuitButton, "DonQuitButton");
    Form::bind(this, question, "QuitDialogText");
    Form::bind(this, hintLine, "StaticText1");
    quitButton->onAction = [this] { quitProgram(); };
    dontQuitButton->onAction = [this] { dontQuit(); };
    // "Quit" comes first in the tab order, but one Space on it would end the session: the
    // dialog opens on the safe answer.
    dontQuitButton->setFocus();
}

void QuitDialog::paintCaution(QPainter &g)
{
    const QIcon caution = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    g.drawPixmap(10, 10, caution.pixmap(32, 32));
}

void QuitDialog::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    paintCaution(g);
}

// The dialog stays open: the application's quit closes it with every other window, and
// the exercise window now lets itself close.
void QuitDialog::quitProgram()
{
    currentSession().quitting = true;
    quitting = true;
    Shell::current().quit();
}

void QuitDialog::reject() { dontQuitButton->click(); }

void QuitDialog::closeEvent(QCloseEvent *e)
{
    forgetInstance();
    // Closed by the window manager rather than by a button or the quit: take "Don't Quit".
    if (e->spontaneous() && !quitting)
        afterDontQuit();
    e->accept();
}

QuitBeforeReportDialog::QuitBeforeReportDialog() : QuitDialog(QStringLiteral("QuitDialogBox"), false) {}

void QuitBeforeReportDialog::dontQuit()
{
    closeInstance(this);
    afterDontQuit();
}

// Back to where the marking left the exercise window; Continue only while another sum
// may start.
void QuitBeforeReportDialog::afterDontQuit()
{
    if (ExerciseWindow *w = ExerciseWindow::existing()) {
        w->resumeAfterMarking();
        // The session goes on: its next step is Continue, not Quit again.
        w->focusNextStep();
    }
}

QuitAfterReportDialog::QuitAfterReportDialog() : QuitDialog(QStringLiteral("QuitDialogBox2"), true) {}

void QuitAfterReportDialog::hideHintWithoutResults()
{
    const Session &session = currentSession();
    if (session.sumNumber() == 0 || session.reportPrinted)
        hintLine->setVisible(false);
}

void QuitAfterReportDialog::dontQuit()
{
    closeInstance(this);
    // A printed session goes back to its next step; a sum in progress keeps its focus.
    if (ExerciseWindow *w = ExerciseWindow::existing(); w && currentSession().reportPrinted)
        w->focusNextStep();
}
