// Marking an answer and drawing standard-form numbers on the canvases. What is right,
// wrong or badly formed, and what the score does, is worked out in numbers/Marking; this
// file only shows it.

#include <QPainter>

#include "app/ControlHelpers.h"
#include "app/Drawing.h"
#include "app/Pictures.h"
#include "app/Services.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/Shell.h"
#include "numbers/Marking.h"

namespace {

const QColor kPrompt(23, 33, 204);
const QColor kRefused(220, 0, 0);
const QColor kEmptyAnswer(240, 0, 0);
const QColor kGreyed(180, 180, 180);
const QColor kChooserDone(145, 145, 145);
const QColor kScoreLow(255, 0, 0);
const QColor kScoreFine(0, 0, 255);

const QString kTimesTen = QStringLiteral(" x 10");


QFont fontOf(const char *family, int pixelSize, bool bold)
{
    return Controls::designFont(QString::fromLatin1(family), pixelSize, bold);
}

using Drawing::drawAtBaseline;
using Drawing::widthIn;

void setSize(QPainter &g, int pixelSize)
{
    QFont f = g.font();
    f.setPixelSize(pixelSize);
    g.setFont(f);
}

QPixmap pictureOf(Marking::Picture p)
{
    switch (p) {
    case Marking::Picture::Star: return Pictures::star();
    case Marking::Picture::Medal: return Pictures::medal();
    case Marking::Picture::Cup: return Pictures::cup();
    case Marking::Picture::Bomb: return Pictures::bomb();
    case Marking::Picture::None: break;
    }
    return QPixmap();
}

void caretToEnd(TextField *f) { f->setCursorPosition(int(f->text().size())); }

}  // namespace

void ExerciseWindow::markAnswer()
{
    // A marked sum is closed until Continue: nothing marks it a second time.
    if (session.sumMarked())
        return;
    if (SumRecord *sum = session.currentSum()) {
        sum->typedCarets = 0;
        sum->typedTimesSigns = 0;
    }
    const Marking::ExpectedAnswer expected = Marking::expectedAnswerOfSum(session);

    const Marking::AnswerCheck check = Marking::examineAnswer(session, answerField->text());
    if (answerField->text() != check.fieldText)
        answerField->setText(check.fieldText);  // a typed "*" stays shown as "x"
    Marking::recordExamination(session, check);

    switch (check.refusal) {
    case Marking::Refusal::EmptyAnswer:
        Controls::setTextColor(feedbackLine, kEmptyAnswer);
        feedbackLine->setText(check.message);
        answerField->takeFocus();
        break;
    case Marking::Refusal::Line:
        Controls::setTextColor(feedbackLine, kRefused);
        feedbackLine->setText(check.message);
        answerField->takeFocus();
        caretToEnd(answerField);
        break;
    case Marking::Refusal::StandardFormBox:
        Services::messageBox(this, check.message);
        promptForAnswer();
        answerField->takeFocus();  // back to the answer the message is about
        caretToEnd(answerField);
        break;
    case Marking::Refusal::OrdinaryFormBox:
        Services::messageBox(this, check.message);
        answerField->takeFocus();
        caretToEnd(answerField);
        break;
    case Marking::Refusal::None: {
        // Marking. The student's own number is closed with the sum: what was marked is
        // what the report shows.
        awaitAnswer(false);
        answerField->setEnabled(false);
        numberField->setReadOnly(true);
        printButton->show();
        offerNextSum(!session.reportPrinted);
        quitButton->show();

        const Marking::Verdict verdict = Marking::markAnswer(session, check.checked, expected);
        if (verdict.well.well >= 1 && verdict.well.well <= 6)
            awardWells[verdict.well.well]->setImage(pictureOf(verdict.well.picture));
        Controls::setTextColor(scoreText, verdict.board.red ? kScoreLow : kScoreFine);
        scoreText->setText(verdict.board.text);
        if (!verdict.right)
            standardAnswerHeading->show();

        // The student's answer and the correct one, kept in the sum's record before either
        // is shown.
        const Marking::AnswerDisplay shown =
            Marking::displayForm(session.separators, check.normalised, check.caretCount, check.timesSignCount);
        Marking::recordMarkedSum(session, shown, expected);
        SumRecord *sum = session.currentSum();
        if (shown.hasSigns && sum)
            sum->typedPowerX = widthIn(fontOf("Times", 12, false), shown.head);
        answerField->setText(shown.fieldText);
        if (!session.setup.standardForm()) {
            ordinaryAnswerHeading->show();
            standardAnswerHeading->show();
            if (session.setup.answerForm == AnswerForm::StandardOnly)
                Controls::setTextColor(ordinaryAnswerText, kGreyed);
            ordinaryAnswerText->setText(expected.ordinary);
        }
        if (sum) {
            sum->answerPowerX = widthIn(fontOf("Times", 12, false), expected.mantissa + kTimesTen);
            sum->answerPowerXOnScreen = widthIn(fontOf("Helvetica", 16, true), expected.mantissa + kTimesTen) + 1;
        }
        // The standard-form canvas shows the correct answer from its paint handler at the refresh below.
        figuresChooser->setEnabled(false);
        Controls::setTextColor(figuresCaption, kChooserDone);
        Controls::setTextColor(feedbackLine, kPrompt);
        feedbackLine->setText(verdict.feedback);
        markedAnswerCanvas->show();
        answerField->hide();
        // The next step is Continue; without it (a printed session), Quit. No key there
        // acts on the marked sum.
        focusNextStep();
        break;
    }
    }

    Shell::current().refreshMenus();
    refreshNow();
}

void ExerciseWindow::promptForAnswer()
{
    Controls::setTextColor(feedbackLine, kPrompt);
    feedbackLine->setText(QStringLiteral("Please type in your answer."));
}

void ExerciseWindow::focusAnswerOnHover() { answerField->takeFocus(); }

// The correct answer in standard form, once the sum is marked.
void ExerciseWindow::paintStandardAnswer(QPainter &g)
{
    SumRecord *sum = session.currentSum();
    if (!sum)
        return;
    // A significant-figure sum shows its correct answer in ordinary form beside.
    if (!sum->mantissa.isEmpty() && !ordinaryAnswerText->text().isEmpty()) {
        g.setPen(session.setup.answerForm == AnswerForm::OrdinaryOnly ? kGreyed : QColor(Qt::black));
        g.setFont(fontOf("Helvetica", 16, true));
        sum->answerPowerXOnScreen = widthIn(g, sum->mantissa + kTimesTen);
        drawAtBaseline(g, sum->mantissa + kTimesTen, 0, 17);
        setSize(g, 13);
        drawAtBaseline(g, sum->exponent, sum->answerPowerXOnScreen, 12);
    } else if (session.setup.standardForm() && !answerAwaited) {
        g.setPen(Qt::black);
        g.setFont(fontOf("Helvetica", 16, false));
        const int x = widthIn(g, sum->answerHead);
        drawAtBaseline(g, sum->answerHead, 0, 17);
        setSize(g, 13);
        drawAtBaseline(g, sum->answerPower, x, 14);
    }
}

// The question of a standard-form sum, each exponent raised after its " x 10".
void ExerciseWindow::paintQuestion(QPainter &g)
{
    const SumRecord *sum = session.currentSum();
    if (!session.setup.standardForm() || !sum)
        return;
    g.setPen(Qt::black);
    g.setFont(fontOf("Helvetica", 13, false));
    const int headPowerWidth = widthIn(g, sum->headPower);
    const int tailPowerWidth = widthIn(g, sum->tailPower);
    setSize(g, 16);
    drawAtBaseline(g, sum->questionHead, 0, 17);
    const int headWidth = widthIn(g, sum->questionHead);
    drawAtBaseline(g, sum->questionTail, headWidth + headPowerWidth, 17);
    const int tailWidth = widthIn(g, sum->questionTail);
    setSize(g, 13);
    drawAtBaseline(g, sum->headPower, headWidth, 14);
    drawAtBaseline(g, sum->tailPower, headWidth + headPowerWidth + tailWidth, 14);
    if (sum->questionHead.startsWith(QLatin1Char('('))) {
        setSize(g, 16);
        drawAtBaseline(g, QStringLiteral(")"), headWidth + headPowerWidth + tailWidth + tailPowerWidth, 17);
    }
}

// The student's marked answer over the answer field.
void ExerciseWindow::paintMarkedAnswer(QPainter &g)
{
    const SumRecord *sum = session.currentSum();
    if (!sum)
        return;
    g.setPen(Qt::black);
    g.setFont(fontOf("Helvetica", 15, true));
    drawAtBaseline(g, sum->typedHead, 0, 17);
    const int x = widthIn(g, sum->typedHead);
    setSize(g, 13);
    drawAtBaseline(g, sum->typedPower, x, 14);
}
