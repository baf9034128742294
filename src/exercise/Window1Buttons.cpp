// The help, information and quit buttons, and the close check of the window.

#include "app/Services.h"
#include "exercise/QuitDialogBox.h"
#include "exercise/Window1.h"
#include "help/HelpWindows.h"
#include "info/InfoWindows.h"
#include "tutorial/TutorialPages.h"

void Window1::PushButton2_Action() { InfoBox::instance()->show(); }

namespace {

// Which page the help button opens for the help page of the sum on screen.
struct HelpRoute {
    // The help page number this route answers to, matched against session.helpPage.
    qint32 w;
    void (*open)();
};

template <class Page>
void openPage()
{
    Page::instance()->show();
}

// Significant-figures routes; page 0 is what helpPage holds before the first sum, so the button
// then opens the counting tutorial.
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

// Opens the first route whose page matches w by a linear search; a page with no route opens
// nothing.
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

// The topic chooser picks the table (index 1 is standard form), and the sum number decides between
// the tutorial chain and the help page of the sum on screen.
void Window1::HelpButton_Action()
{
    const bool standardForm = PopupMenu2->listIndex() == 1;
    if (!standardForm)
        route(kSignificantFigures, session.helpPage);
    else if (session.sumNumber() == 0)
        openPage<ToStandardFormHelp>();  // the whole chain, from its first page
    else
        route(kStandardForm, session.helpPage);
    // A press before the first sum sets helpMarks to 0; after that, it flags help as used for this
    // sum only, since Continue clears the flag again.
    if (session.sumNumber() == 0)
        session.scoring.helpMarks = 0;
    else
        session.scoring.helpUsed = true;
}

MenuState Window1::menuState() const
{
    // Each flag is read afresh from the controls' current visibility and enabled state, so the
    // result holds only until the window changes.
    MenuState m;
    // The OK button is hidden whenever no answer is awaited, so Print is offered only once a sum
    // exists and is marked.
    m.canPrint = session.sumNumber() != 0 && OKButton->isHidden();
    // The date field is disabled once Start has run, and the number field is editable only while
    // the student keys in their own number; the edit commands need both.
    const bool entering = !DateField->isEnabled() && !NumberField->isReadOnly();
    // StaticText9 stays hidden while the answer area is closed, which is the time the number field
    // is being edited.
    const bool answerClosed = StaticText9->isHidden();
    m.canPaste = entering && !Services::clipboardText().isEmpty() && answerClosed;
    m.canCopy = entering && entry.ql != 0 && answerClosed;
    // entry.Ud is the text Undo goes back to, so Undo is offered only when the field has moved
    // away from it.
    m.canUndo = entering && NumberField->text() != entry.Ud && answerClosed;
    m.canHelp = HelpButton->text() == QLatin1String("Help Me") && HelpButton->isEnabled();
    m.canContinue = !ContinueButton->isHidden();
    m.canPreferences = session.sumNumber() == 0;
    return m;
}

void Window1::resumeAfterMarking()
{
    PrintButton->setVisible(true);
    QuitButton->setVisible(true);
    ContinueButton->setVisible(nextSumMayStart());
}

bool Window1::nextSumMayStart() const
{
    // Continue needs a marked sum, room below mostSums and no printed report; a printed report
    // ends the session even with sums to spare.
    return session.sumMarked() && session.sumNumber() != session.mostSums && !session.reportPrinted;
}

void Window1::focusNextStep()
{
    // If the focus is already in a field the student is working in, it is left alone.
    const QWidget *f = focusWidget();
    const bool working = (f == AnswerField && AnswerField->isEnabled() && !AnswerField->isHidden())
                         || (f == PopupMenu1 && PopupMenu1->isEnabled() && !PopupMenu1->isHidden())
                         || (f == NumberField && NumberField->isEnabled() && !NumberField->isHidden()
                             && !NumberField->isReadOnly());
    if (working)
        return;
    // A printed session has nothing left to lose: its step is Quit.
    QWidget *step = nullptr;
    // Continue comes first, then Print for an unprinted session, then Quit; with none showing, the
    // focus does not move.
    if (!ContinueButton->isHidden())
        step = ContinueButton;
    else if (!session.reportPrinted && !PrintButton->isHidden() && PrintButton->isEnabled())
        step = PrintButton;
    else if (!QuitButton->isHidden())
        step = QuitButton;
    if (step)
        step->setFocus(Qt::TabFocusReason);
}

void Window1::QuitButton_Action()
{
    Services::beep();
    // After a printed report the second quit dialog shows, else the first.
    if (session.reportPrinted)
        QuitDialogBox2::instance()->show();
    else
        QuitDialogBox::instance()->show();
}

// Returns true to cancel the close; the close goes ahead only once the session is marked as
// quitting.
bool Window1::Event_CancelClose(bool)
{
    if (!session.quitting) {
        Services::beep();
        QuitDialogBox2::instance()->show();
        return true;
    }
    return false;
}
