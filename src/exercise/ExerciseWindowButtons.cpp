// The help, information and quit buttons, and the close check of the window.

#include "app/Services.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/QuitDialog.h"
#include "help/HelpWindows.h"
#include "info/InfoWindows.h"
#include "tutorial/TutorialPages.h"

void ExerciseWindow::showInfoBox() { InfoBox::instance()->show(); }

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
    {0, openPage<CountingWholeNumbersPage>},  // before the first sum: the tutorial
    {1, openPage<RoundingWholeNumbersHelp>},
    {2, openPage<RoundingDecimalsHelp>},
    {3, openPage<RoundingBelowOneHelp>},
};

constexpr HelpRoute kStandardForm[] = {
    {101, openPage<ToStandardFormHelp>},
    {102, openPage<ToOrdinaryFormHelp>},
    {103, openPage<AddingPositivePowersHelp>},
    {104, openPage<AddingNegativePowersHelp>},
    {105, openPage<SubtractingPositivePowersHelp>},
    {106, openPage<SubtractingNegativePowersHelp>},
    {107, openPage<MultiplyingHelp>},
    {108, openPage<DividingHelp>},
    {109, openPage<MultiplyingAdjustedHelp>},
    {110, openPage<DividingAdjustedHelp>},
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

void ExerciseWindow::openHelpPage()
{
    const bool standardForm = topicChooser->chosenRow() == 1;
    if (!standardForm)
        route(kSignificantFigures, session.helpPage);
    else if (session.sumNumber() == 0)
        openPage<ToStandardFormHelp>();  // the whole chain, from its first page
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
    m.canPrint = session.sumNumber() != 0 && okButton->isHidden();
    const bool entering = !dateField->isEnabled() && !numberField->isReadOnly();
    const bool answerClosed = yourAnswerCaption->isHidden();
    m.canPaste = entering && !Services::clipboardText().isEmpty() && answerClosed;
    m.canCopy = entering && numberEntry.selectionLength != 0 && answerClosed;
    m.canUndo = entering && numberField->text() != numberEntry.undoText && answerClosed;
    m.canHelp = helpButton->text() == QLatin1String("Help Me") && helpButton->isEnabled();
    m.canContinue = !continueButton->isHidden();
    m.canPreferences = session.sumNumber() == 0;
    return m;
}

void ExerciseWindow::resumeAfterMarking()
{
    printButton->setVisible(true);
    quitButton->setVisible(true);
    continueButton->setVisible(nextSumMayStart());
}

bool ExerciseWindow::nextSumMayStart() const
{
    return session.sumMarked() && session.sumNumber() != session.mostSums && !session.reportPrinted;
}

void ExerciseWindow::focusNextStep()
{
    const QWidget *f = focusWidget();
    const bool working = (f == answerField && answerField->isEnabled() && !answerField->isHidden())
                         || (f == figuresChooser && figuresChooser->isEnabled() && !figuresChooser->isHidden())
                         || (f == numberField && numberField->isEnabled() && !numberField->isHidden()
                             && !numberField->isReadOnly());
    if (working)
        return;
    // A printed session has nothing left to lose: its step is Quit.
    QWidget *step = nullptr;
    if (!continueButton->isHidden())
        step = continueButton;
    else if (!session.reportPrinted && !printButton->isHidden() && printButton->isEnabled())
        step = printButton;
    else if (!quitButton->isHidden())
        step = quitButton;
    if (step)
        step->setFocus(Qt::TabFocusReason);
}

void ExerciseWindow::askToQuit()
{
    Services::beep();
    if (session.reportPrinted)
        QuitAfterReportDialog::instance()->show();
    else
        QuitBeforeReportDialog::instance()->show();
}

bool ExerciseWindow::refuseCloseUnlessQuitting()
{
    if (!session.quitting) {
        Services::beep();
        QuitAfterReportDialog::instance()->show();
        return true;
    }
    return false;
}
