// The sum cycle: starting a sum, continuing to the next one, and the sum clock.

#include "app/ControlHelpers.h"
#include "app/Services.h"
#include "exercise/Shell.h"
#include "exercise/Window1.h"
#include "numbers/Platform.h"
#include "numbers/SumGenerators.h"
#include "numbers/TextHelpers.h"

namespace {
// Grey for the captions locked at Start, a lighter grey for the radio caption not chosen, and blue
// for the prompt line.
const QColor kLocked(171, 171, 171);
const QColor kDim(180, 180, 180);
const QColor kPrompt(23, 33, 204);

// One row per standard-form sum type, and for some types per level, giving the session mode and
// the question's heading.
struct StandardFormMode {
    int sumType;
    // The level is read from PopupMenu5's index: 1 for Easy, 0 for Average.
    int difficulty;  // -1: any
    SessionMode mode;
    const char *heading;
};

// The first row that matches wins; type 3 at index 1 gives ModeAddSubtractEasy. A type with no row
// leaves the session mode and the heading unchanged.
const StandardFormMode kStandardFormModes[] = {
    {1, -1, ModeToStandardForm, "Convert to Standard Form"},
    {2, -1, ModeToOrdinaryForm, "Convert to ordinary form"},
    {3, 1, ModeAddSubtractEasy, "Evaluate, giving your answer in Std Form"},
    {3, 0, ModeAddSubtractAverage, "Evaluate, giving your answer in Std Form"},
    {4, 1, ModeMultiplyDivideEasy, "Evaluate, giving your answer in Std Form"},
    {4, 0, ModeMultiplyDivideAverage, "Evaluate, giving your answer in Std Form"},
    {5, 1, ModeMiscEasy, "Evaluate, giving your answer in Std Form"},
    {5, 0, ModeMiscAverage, "Evaluate, giving your answer in Std Form"},
};
}  // namespace

// Runs both for the first sum and, through Continue's click, for each later one: it locks the
// set-up panel, opens the next sum, sets it up for the mode and topic, opens the answer area where
// the sum already has its number, and restarts the clock.
void Window1::StartButton_Action()
{
    // Lock the set-up panel for the rest of the run.
    Controls::setTextColor(StaticText8, kLocked);
    Controls::setTextColor(StaticText11, kLocked);
    StaticText1->setText(QStringLiteral("MODE"));
    if (RadioButton1->isChecked())
        Controls::setTextColor(StaticText4, kDim);
    else if (RadioButton2->isChecked())
        Controls::setTextColor(StaticText3, kDim);
    StaticText11->setText(QStringLiteral("Name"));
    HelpButton->setText(QStringLiteral("Help Me"));
    for (QWidget *c : {static_cast<QWidget *>(RadioButton1), static_cast<QWidget *>(RadioButton2),
                       static_cast<QWidget *>(DateField), static_cast<QWidget *>(ClassField)})
        c->setEnabled(false);
    StartButton->hide();
    StaticText19->show();
    for (QWidget *c : {static_cast<QWidget *>(NameField), static_cast<QWidget *>(AnswerForm),
                       static_cast<QWidget *>(PopupMenu2), static_cast<QWidget *>(PopupMenu3),
                       static_cast<QWidget *>(PopupMenu5)})
        c->setEnabled(false);

    session.mostSums = kMostSums;
    session.startSum();

    // Both the field and the Undo target are cleared, so Undo has nothing to go back to on the new
    // sum.
    NumberField->setText(QString());
    entry.Ud = QString();

    // The session keeps the decimal separator it started with; if the system's separator now
    // differs, the student is told and the run is marked as quitting before the shell is asked to
    // end it.
    if (Platform::systemSeparators().decimal != session.separators.dec) {
        Services::messageBox(this, QStringLiteral("The decimal separator in the system has been changed. You "
                                                  "need to restart Tallimo to avoid errors."));
        session.quitting = true;
        Shell::current().quit();
    }

    bool openAnswer = true;
    // Program-provided numbers in significant figures need 20 answers per award; own numbers and
    // standard form need 15.
    if (session.mode == ModeProgramNumbers && PopupMenu2->listIndex() == 0) {
        session.scoring.answersPerAward = 20;
        Controls::setTextColor(StaticText14, Qt::black);
        NumberField->setReadOnly(true);
        const ProgramNumber drawn = DrawProgramNumber(session);
        NumberField->setText(drawn.shown);  // takes the number on screen afresh through the chooser
        // The text recorded is what the field holds once set, not drawn.shown.
        RecordProgramNumber(session, drawn, NumberField->text());
        StaticText14->setText(drawn.instruction);
    } else if (session.mode == ModeOwnNumbers) {
        session.scoring.answersPerAward = 15;
        StaticText9->hide();
        HelpButton->setEnabled(false);
        NumberField->setEnabled(true);
        NumberField->setReadOnly(false);
        NumberField->SetFocus();
        PopupMenu1->show();
        PopupMenu1->setListIndex(-1);
        StaticText16->show();
        StaticText15->setText(QStringLiteral("Please key in a number."));
        openAnswer = false;
    } else if (PopupMenu2->listIndex() == 1) {
        session.scoring.answersPerAward = 15;
        const int sumType = PopupMenu3->listIndex();
        const int difficulty = PopupMenu5->listIndex();
        for (const StandardFormMode &mode : kStandardFormModes) {
            if (mode.sumType == sumType && (mode.difficulty < 0 || mode.difficulty == difficulty)) {
                session.mode = mode.mode;
                StaticText15->setText(QString::fromUtf8(mode.heading));
                break;
            }
        }
        GetSums914();
    }

    // The answer field takes the focus and the OK button shows, which also lets the clock tick.
    if (openAnswer) {
        StaticText9->show();
        Canvas3->hide();
        AnswerField->show();
        AnswerField->setEnabled(true);
        AnswerField->SetFocus();
        OKButton->show();
        Controls::setTextColor(RorWStaticText, kPrompt);
        RorWStaticText->setText(QStringLiteral("Please type in your answer."));
    }

    EquationNumber->setEnabled(true);
    NumberField->setEnabled(true);
    EquationNumber->setText(CStr(qint64(session.sumNumber())));
    StaticText13->show();
    StaticText15->show();
    RefreshNow();
    TimerText->setText(QStringLiteral("0:00"));
    // Ticks() divided by 60 gives the seconds the clock counts; Timer1 treats a start of 0 as no
    // sum being timed.
    session.clock.startSecond = qint32(Ticks() / 60);
}

void Window1::GetSums914() { ::GetSums914(session); }

void Window1::ContinueButton_Action()
{
    // At the limit no sum starts: the student is sent to Print and Continue goes away.
    if (session.sumNumber() == session.mostSums) {
        Services::beep();
        RorWStaticText->setText(QStringLiteral("Maximum number of sums reached. Please print report."));
        PrintButton->setFocus();  // before Continue goes, so the focus passes nothing else
        ContinueButton->hide();
        return;
    }
    StaticText5->hide();
    StaticText6->setText(QString());
    Canvas1->update();  // with StaticText6 empty the canvas paints no answer
    StaticText7->hide();
    PrintButton->hide();
    ContinueButton->hide();
    QuitButton->hide();
    // Start is hidden after the first sum, but must be enabled again for its click to run the
    // start action.
    StartButton->setEnabled(true);
    AnswerField->setText(QString());
    RorWStaticText->setText(QString());
    StaticText14->setText(QString());
    StartButton->click();
    // The flag is cleared after the new sum has started.
    session.scoring.helpUsed = false;
    Shell::current().refreshMenus();
}

void Window1::Timer1_Action()
{
    SumClock &clock = session.clock;
    // The clock stops when the OK button hides, so the last shown time stays on screen after
    // marking.
    if (clock.startSecond == 0 || OKButton->isHidden())
        return;
    const double t = double(Ticks()) / 60.0;
    // lastSeconds 125 gives minutes 2 and sec 5, shown as "2:05" through the "00" format.
    clock.lastSeconds = qint32(t - clock.startSecond);
    const qint32 minutes = clock.lastSeconds / 60;
    const int sec = clock.lastSeconds - 60 * minutes;
    TimerText->setText(CStr(qint64(minutes)) + QLatin1Char(':')
                       + Format(sec, QStringLiteral("00"), session.separators.dec));
}

// The number box is not meant to hold the focus: the answer field is tried last, so it takes the
// focus over the number field whenever both can.
void Window1::EquationNumber_GotFocus()
{
    NumberField->SetFocus();
    AnswerField->SetFocus();
    // Neither takes it when the number field is hidden (Standard Form) and the answer
    // field disabled (the sum marked): the box lets the focus go all the same, to the
    // next step where there is one.
    if (!EquationNumber->hasFocus())
        return;
    if (!ContinueButton->isHidden())
        ContinueButton->setFocus();
    else
        EquationNumber->clearFocus();
}
