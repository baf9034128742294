// The sum cycle: starting a sum, continuing to the next one, and the sum clock.

#include "app/ControlHelpers.h"
#include "app/Services.h"
#include "app/SourceCaptions.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/Shell.h"
#include "numbers/Platform.h"
#include "numbers/SumGenerators.h"
#include "numbers/TextHelpers.h"

namespace {
const QColor kLocked(171, 171, 171);

// The heading over a standard-form question: the conversions say which way, the
// arithmetic says in which form to answer.
QString standardFormHeading(SumType type)
{
    switch (type) {
    case SumType::ToStandardForm: return QStringLiteral("Convert to Standard Form");
    case SumType::ToOrdinaryForm: return QStringLiteral("Convert to ordinary form");
    case SumType::AddSubtract:
    case SumType::MultiplyDivide:
    case SumType::Miscellaneous: return QStringLiteral("Evaluate, giving your answer in Std Form");
    case SumType::None: break;
    }
    return QString();
}
}  // namespace

void ExerciseWindow::startSum()
{
    // The first start takes the set-up as the panel chose it, and locks the panel for the
    // rest of the run.
    if (session.sumNumber() == 0)
        recordSetup();
    Controls::setTextColor(classCaption, kLocked);
    Controls::setTextColor(namePrompt, kLocked);
    modeHeading->setText(QStringLiteral("MODE"));
    if (programNumbersRadio->isChecked())
        Controls::setTextColor(ownNumbersCaption, SourceCaptions::kNotChosen);
    else if (ownNumbersRadio->isChecked())
        Controls::setTextColor(programNumbersCaption, SourceCaptions::kNotChosen);
    namePrompt->setText(QStringLiteral("Name"));
    helpButton->setText(QStringLiteral("Help Me"));
    for (QWidget *c : {static_cast<QWidget *>(programNumbersRadio), static_cast<QWidget *>(ownNumbersRadio),
                       static_cast<QWidget *>(dateField), static_cast<QWidget *>(classField)})
        c->setEnabled(false);
    startButton->hide();
    clockHeading->show();
    for (QWidget *c : {static_cast<QWidget *>(nameField), static_cast<QWidget *>(answerFormChooser),
                       static_cast<QWidget *>(topicChooser), static_cast<QWidget *>(sumTypeChooser),
                       static_cast<QWidget *>(levelChooser)})
        c->setEnabled(false);

    session.mostSums = kMostSums;
    session.startSum();

    numberField->setText(QString());
    numberEntry.undoText = QString();

    if (Platform::systemSeparators().decimal != session.separators.dec) {
        Services::messageBox(this, QStringLiteral("The decimal separator in the system has been changed. You "
                                                  "need to restart Tallimo to avoid errors."));
        session.quitting = true;
        Shell::current().quit();
    }

    session.scoring.answersPerAward = answersPerAward(sessionMode(session.setup));
    bool openAnswer = true;
    if (session.setup.programNumbers()) {
        Controls::setTextColor(instructionLine, Qt::black);
        numberField->setReadOnly(true);
        const ProgramNumber drawn = drawProgramNumber(session);
        numberField->setText(drawn.shown);  // takes the number on screen afresh through the chooser
        recordProgramNumber(session, drawn, numberField->text());
        instructionLine->setText(drawn.instruction);
    } else if (session.setup.ownNumbers()) {
        openAnswerArea(false);
        helpButton->setEnabled(false);
        numberField->setEnabled(true);
        numberField->setReadOnly(false);
        numberField->takeFocus();
        figuresChooser->show();
        figuresChooser->choose(-1);
        figuresCaption->show();
        numberHeading->setText(QStringLiteral("Please key in a number."));
        openAnswer = false;
    } else if (session.setup.standardForm()) {
        if (!session.setup.lacksSumType())
            numberHeading->setText(standardFormHeading(session.setup.sumType));
        poseStandardFormSum(session);
    }

    if (openAnswer) {
        openAnswerArea(true);
        markedAnswerCanvas->hide();
        answerField->show();
        answerField->setEnabled(true);
        answerField->takeFocus();
        awaitAnswer(true);
        promptForAnswer();
    }

    sumNumberField->setEnabled(true);
    numberField->setEnabled(true);
    sumNumberField->setText(CStr(qint64(session.sumNumber())));
    sumNumberCaption->show();
    numberHeading->show();
    refreshNow();
    clockText->setText(QStringLiteral("0:00"));
    session.clock.startSecond = qint32(Ticks() / 60);
}

void ExerciseWindow::continueToNextSum()
{
    if (session.sumNumber() == session.mostSums) {
        Services::beep();
        feedbackLine->setText(QStringLiteral("Maximum number of sums reached. Please print report."));
        printButton->setFocus();  // before Continue goes, so the focus passes nothing else
        offerNextSum(false);
        return;
    }
    ordinaryAnswerHeading->hide();
    ordinaryAnswerText->setText(QString());
    standardAnswerCanvas->update();  // with the ordinary answer empty the canvas paints no answer
    standardAnswerHeading->hide();
    printButton->hide();
    offerNextSum(false);
    quitButton->hide();
    startButton->setEnabled(true);
    answerField->setText(QString());
    feedbackLine->setText(QString());
    instructionLine->setText(QString());
    startButton->click();
    session.scoring.helpUsed = false;
    Shell::current().refreshMenus();
}

void ExerciseWindow::tickSumClock()
{
    SumClock &clock = session.clock;
    if (clock.startSecond == 0 || !answerAwaited)
        return;
    const double t = double(Ticks()) / 60.0;
    clock.lastSeconds = qint32(t - clock.startSecond);
    const qint32 minutes = clock.lastSeconds / 60;
    const int sec = clock.lastSeconds - 60 * minutes;
    clockText->setText(CStr(qint64(minutes)) + QLatin1Char(':')
                       + Format(sec, QStringLiteral("00"), session.separators.dec));
}

void ExerciseWindow::passSumNumberFocus()
{
    numberField->takeFocus();
    answerField->takeFocus();
    // Neither takes it when the number field is hidden (Standard Form) and the answer
    // field disabled (the sum marked): the box lets the focus go all the same, to the
    // next step where there is one.
    if (!sumNumberField->hasFocus())
        return;
    if (nextSumOffered)
        continueButton->setFocus();
    else
        sumNumberField->clearFocus();
}
