// The help, information and quit buttons, and the close check of the window.

#include "app/Services.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/QuitDialog.h"
#include "help/HelpWindows.h"
#include "info/InfoWindows.h"
#include "tutorial/TutorialPages.h"

void ExerciseWindow::showInfoBox() { InfoBox::instance()->show(); }

namespace {

template <class Page>
void openPage()
{
    Page::instance()->show();
}

// The window of each help page.
struct HelpRoute {
    HelpPage page;
    // Each route opens its page through that page's own single instance.
    void (*open)();
};

// Searched in order by openHelpWindow. A page with no entry here opens nothing.
constexpr HelpRoute kHelpRoutes[] = {
    {HelpPage::Tutorial, openPage<CountingWholeNumbersPage>},
    {HelpPage::RoundingWholeNumbers, openPage<RoundingWholeNumbersHelp>},
    {HelpPage::RoundingDecimals, openPage<RoundingDecimalsHelp>},
    {HelpPage::RoundingBelowOne, openPage<RoundingBelowOneHelp>},
    {HelpPage::ToStandardForm, openPage<ToStandardFormHelp>},
    {HelpPage::ToOrdinaryForm, openPage<ToOrdinaryFormHelp>},
    {HelpPage::AddingPositivePowers, openPage<AddingPositivePowersHelp>},
    {HelpPage::AddingNegativePowers, openPage<AddingNegativePowersHelp>},
    {HelpPage::SubtractingPositivePowers, openPage<SubtractingPositivePowersHelp>},
    {HelpPage::SubtractingNegativePowers, openPage<SubtractingNegativePowersHelp>},
    {HelpPage::Multiplying, openPage<MultiplyingHelp>},
    {HelpPage::Dividing, openPage<DividingHelp>},
    {HelpPage::MultiplyingAdjusted, openPage<MultiplyingAdjustedHelp>},
    {HelpPage::DividingAdjusted, openPage<DividingAdjustedHelp>},
};

void openHelpWindow(HelpPage page)
{
    for (const HelpRoute &r : kHelpRoutes) {
        if (r.page == page) {
            r.open();
            return;
        }
    }
}

}  // namespace

// Standard Form goes to the first page of its chain only before the first sum; after that, and for
// Significant Figures, the session's helpPage decides.
void ExerciseWindow::openHelpPage()
{
    // Before the first sum, Standard Form teaches with its chain of help pages, from the
    // first; Significant Figures with the tutorial.
    if (session.setup.standardForm() && session.sumNumber() == 0)
        openHelpWindow(HelpPage::ToStandardForm);
    else
        openHelpWindow(session.helpPage);
    // Help before the first sum sets helpMarks to zero. From the first sum on it only flags the
    // sum, and continueToNextSum clears that flag for the next one.
    if (session.sumNumber() == 0)
        session.scoring.helpMarks = 0;
    else
        session.scoring.helpUsed = true;
}

MenuState ExerciseWindow::menuState() const
{
    MenuState m;
    m.canPrint = session.sumNumber() != 0 && !answerAwaited;
    // The panel's date field is disabled once startSum has locked the panel, so this is true only
    // while the student keys in an own number after the session started.
    const bool entering = !dateField->isEnabled() && !numberField->isReadOnly();
    const bool answerClosed = !answerAreaOpen;
    // Copy, paste and undo all belong to number entry, so each also needs the answer area closed.
    m.canPaste = entering && !Services::clipboardText().isEmpty() && answerClosed;
    m.canCopy = entering && numberEntry.selectionLength != 0 && answerClosed;
    // Undo is offered only while the text differs from the one saved at the last click.
    m.canUndo = entering && numberField->text() != numberEntry.undoText && answerClosed;
    // Help time: "Help Me" from the first sum on.
    m.canHelp = session.sumNumber() != 0 && helpButton->isEnabled();
    // Read from the flag that offerNextSum keeps, not from the button's visibility.
    m.canContinue = nextSumOffered;
    m.canPreferences = session.sumNumber() == 0;
    return m;
}

void ExerciseWindow::awaitAnswer(bool awaited)
{
    answerAwaited = awaited;
    okButton->setVisible(awaited);
}

void ExerciseWindow::offerNextSum(bool offered)
{
    nextSumOffered = offered;
    continueButton->setVisible(offered);
}

void ExerciseWindow::openAnswerArea(bool open)
{
    answerAreaOpen = open;
    yourAnswerCaption->setVisible(open);
}

// Print and Quit come back in every case, while Continue depends on nextSumMayStart.
void ExerciseWindow::resumeAfterMarking()
{
    printButton->setVisible(true);
    quitButton->setVisible(true);
    offerNextSum(nextSumMayStart());
}

bool ExerciseWindow::nextSumMayStart() const
{
    // If sumNumber equals mostSums (set to kMostSums in startSum), Continue stays hidden even
    // though the sum is marked.
    return session.sumMarked() && session.sumNumber() != session.mostSums && !session.reportPrinted;
}

void ExerciseWindow::focusNextStep()
{
    const QWidget *f = focusWidget();
    // A field counts as in use only if it holds the focus, is enabled and shown, and (for the
    // number field) still editable.
    const bool working = (f == answerField && answerField->isEnabled() && !answerField->isHidden())
                         || (f == figuresChooser && figuresChooser->isEnabled() && !figuresChooser->isHidden())
                         || (f == numberField && numberField->isEnabled() && !numberField->isHidden()
                             && !numberField->isReadOnly());
    if (working)
        return;
    // A printed session has nothing left to lose: its step is Quit.
    QWidget *step = nullptr;
    // Continue comes first, then Print, then Quit. If none of them fits, the focus stays where it
    // is.
    if (nextSumOffered)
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
    // The dialog depends on whether the report has been printed.
    if (session.reportPrinted)
        QuitAfterReportDialog::instance()->show();
    else
        QuitBeforeReportDialog::instance()->show();
}

bool ExerciseWindow::refuseCloseUnlessQuitting()
{
    // Once session.quitting is set, as startSum sets it before it quits on a changed decimal
    // separator, the close goes ahead without a dialog.
    if (!session.quitting) {
        Services::beep();
        QuitAfterReportDialog::instance()->show();
        return true;
    }
    return false;
}
