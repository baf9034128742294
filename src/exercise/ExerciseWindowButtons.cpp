// The help, information and quit buttons, and the close check of the window.

#include "app/Services.h"
#include "exercise/QuitDialogBox.h"
#include "exercise/ExerciseWindow.h"
#include "help/HelpWindows.h"
#include "info/InfoWindows.h"
#include "tutorial/TutorialPages.h"

void ExerciseWindow::PushButton2_Action() { InfoBox::instance()->show(); }

namespace {

// Which page the help button opens for the help page of the sum on screen.
struct HelpRoute {
    qint32 w;
    void (*open)();
};

template <class Page>
void openPage()
{
    Page::instance()->show();
}

constexpr HelpRoute kSignificantFigures[] = {
    {0, openPage<Revision1>},  // before the first sum: the tutorial
    {1, openPage<HelpWindow1>},
    {2, openPage<HelpWindow2>},
    {3, openPage<HelpWindow3>},
};

constexpr HelpRoute kStandardForm[] = {
    {101, openPage<HelpWindow101>}, {102, openPage<HelpWindow102>}, {103, openPage<HelpWindow103>},
    {104, openPage<HelpWindow104>}, {105, openPage<HelpWindow105>}, {106, openPage<HelpWindow106>},
    {107, openPage<helpWindow107>}, {108, openPage<HelpWindow108>}, {109, openPage<HelpWindow109>},
    {110, openPage<HelpWindow110>},
};

template <std::size_t N>
void route(const HelpRoute (&routes)[N], qint32 w)
{
    for (const HelpRoute &r : routes) {
        if (r.w == w) {
            r.open();
            return;
        }
    }
}

}  // namespace

void ExerciseWindow::HelpButton_Action()
{
    const bool standardForm = PopupMenu2->listIndex() == 1;
    if (!standardForm)
        route(kSignificantFigures, session.helpPage);
    else if (session.sumNumber() == 0)
        openPage<HelpWindow101>();  // the whole chain, from its first page
    else
        route(kStandardForm, session.helpPage);
    if (session.sumNumber() == 0)
        session.scoring.helpMarks = 0;
    else
        session.scoring.helpUsed = true;
}

MenuState ExerciseWindow::menuState() const
{
    MenuState m;
    m.canPrint = session.sumNumber() != 0 && OKButton->isHidden();
    const bool entering = !DateField->isEnabled() && !NumberField->isReadOnly();
    const bool answerClosed = StaticText9->isHidden();
    m.canPaste = entering && !Services::clipboardText().isEmpty() && answerClosed;
    m.canCopy = entering && entry.ql != 0 && answerClosed;
    m.canUndo = entering && NumberField->text() != entry.Ud && answerClosed;
    m.canHelp = HelpButton->text() == QLatin1String("Help Me") && HelpButton->isEnabled();
    m.canContinue = !ContinueButton->isHidden();
    m.canPreferences = session.sumNumber() == 0;
    return m;
}

void ExerciseWindow::resumeAfterMarking()
{
    PrintButton->setVisible(true);
    QuitButton->setVisible(true);
    ContinueButton->setVisible(nextSumMayStart());
}

bool ExerciseWindow::nextSumMayStart() const
{
    return session.sumMarked() && session.sumNumber() != session.mostSums && !session.reportPrinted;
}

void ExerciseWindow::focusNextStep()
{
    const QWidget *f = focusWidget();
    const bool working = (f == AnswerField && AnswerField->isEnabled() && !AnswerField->isHidden())
                         || (f == PopupMenu1 && PopupMenu1->isEnabled() && !PopupMenu1->isHidden())
                         || (f == NumberField && NumberField->isEnabled() && !NumberField->isHidden()
                             && !NumberField->isReadOnly());
    if (working)
        return;
    // A printed session has nothing left to lose: its step is Quit.
    QWidget *step = nullptr;
    if (!ContinueButton->isHidden())
        step = ContinueButton;
    else if (!session.reportPrinted && !PrintButton->isHidden() && PrintButton->isEnabled())
        step = PrintButton;
    else if (!QuitButton->isHidden())
        step = QuitButton;
    if (step)
        step->setFocus(Qt::TabFocusReason);
}

void ExerciseWindow::QuitButton_Action()
{
    Services::beep();
    if (session.reportPrinted)
        QuitDialogBox2::instance()->show();
    else
        QuitDialogBox::instance()->show();
}

bool ExerciseWindow::Event_CancelClose(bool)
{
    if (!session.quitting) {
        Services::beep();
        QuitDialogBox2::instance()->show();
        return true;
    }
    return false;
}
