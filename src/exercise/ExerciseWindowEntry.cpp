// Number and answer entry: the student's own number, the chooser of significant figures
// and the answer field. The rules live in NumberEntry; these handlers feed them the
// fields' state and write the results back.

#include "app/ControlHelpers.h"
#include "app/Services.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/Shell.h"
#include "numbers/NumberEntry.h"
#include "numbers/Platform.h"
#include "numbers/TextHelpers.h"

namespace {

const QColor kLabelOn(0, 0, 0);
const QColor kLabelOff(145, 145, 145);
const QColor kRefused(220, 0, 0);

QString figuresInstruction(qint32 figures)
{
    return QStringLiteral("The number correct to ") + CStr(qint64(figures))
           + (figures == 1 ? QStringLiteral(" significant figure.") : QStringLiteral(" significant figures."));
}

}  // namespace

// ---- The chooser and the current number ----------------------------------------------

void ExerciseWindow::figuresChosen()
{
    const NumberEntry::Separators seps = session.separators;
    const QString shown = numberField->text();
    session.number.value = CDbl(NumberEntry::withoutSeparators(shown, seps), seps.dec);
    session.number.plain = NumberEntry::plainNumber(shown, seps);
    // Below 1, whole and zero come from the digits, never a double: thirty nines after
    // the point are below 1 though they read as 1.0.
    if (session.setup.ownNumbers())
        session.helpPage = NumberEntry::helpPageFor(session.number.plain, seps.dec);
    const int row = figuresChooser->chosenRow();
    session.figuresAsked = row >= 0 ? qint32(CDbl(figuresChooser->itemText(row), seps.dec)) : 0;
    if (session.setup.ownNumbers())
        session.recordOwnQuestion();
    answerField->setText(QString());

    // The chooser shows for the student's own numbers once the session has started.
    const bool ownSum = session.setup.ownNumbers() && session.sumNumber() > 0;
    if (ownSum && row >= 1) {
        helpButton->setEnabled(true);
        markedAnswerCanvas->hide();
        answerField->show();
        answerField->setEnabled(true);
        answerField->takeFocus();
        promptForAnswer();
        openAnswerArea(true);
        instructionLine->setText(figuresInstruction(session.figuresAsked));
    } else if (session.setup.ownNumbers()) {
        helpButton->setEnabled(false);
        answerField->setEnabled(false);
        openAnswerArea(false);
    }
    clockText->setText(QStringLiteral("0 : 00"));
    session.clock.startSecond = qint32(Ticks() / 60);
    if (session.setup.ownNumbers() && !answerField->isEnabled()) {
        instructionLine->setText(QString());
        clearFeedbackWhileTyping();
        awaitAnswer(false);
    }
}

void ExerciseWindow::clearFeedbackWhileTyping()
{
    // Which character the decimal separator is stays said while the number is typed on.
    if (feedbackLine->text() != NumberEntry::decimalSeparatorHere(session.separators.dec))
        feedbackLine->setText(QString());
}

void ExerciseWindow::restoreNumberHeading()
{
    numberHeading->setText(QStringLiteral("Number"));
    figuresChooser->setFont(Controls::designFont(QStringLiteral("System"), figuresChooser->font().pixelSize()));
}

// ---- The number field ----------------------------------------------------------------

void ExerciseWindow::numberEdited()
{
    // The text change writes into its own field; those writes must not run it again.
    if (numberEntry.rewriting)
        return;

    clearFeedbackWhileTyping();
    instructionLine->setText(QString());
    answerField->setEnabled(false);
    if (!session.setup.standardForm())
        awaitAnswer(false);
    if (!session.setup.ownNumbers()) {
        figuresChooser->choose(-1);
        return;
    }

    helpButton->setEnabled(false);
    const NumberEntry::Separators seps = session.separators;

    // Qt reports the change before the caret move: during a key or a paste the field
    // itself holds the caret after the edit and the text before it.
    const TextField::Edit *typed = numberField->editUnderWay();
    const NumberEntry::Edit edit{typed ? typed->textBefore : QString(), typed ? typed->caretAfter : 0};
    const NumberEntry::TextChange change =
        NumberEntry::textChanged(numberEntry, numberField->text(), typed ? &edit : nullptr, seps);

    figuresChooser->setEnabled(change.valid);
    openAnswerArea(false);
    Controls::setTextColor(figuresCaption, change.valid ? kLabelOn : kLabelOff);

    if (SumRecord *sum = session.currentSum())
        sum->numberShown = change.text;
    if (numberField->text() != change.text) {
        numberEntry.rewriting = true;
        numberField->setText(change.text);
        numberEntry.rewriting = false;
    }
    numberField->placeCaret(change.caret.caret);

    // The chooser's rows: "Select" and one row per digit, at most 12; choosing its row
    // runs the chooser's change once, for the text as it now stands. The digits are
    // counted on that text: a repair can put back the text from before a paste, with
    // other digits than the pasted text had.
    if (!NumberEntry::isValidNumber(numberField->text(), seps)) {
        figuresChooser->choose(-1);
    } else {
        QStringList rows{QStringLiteral("Select")};
        const QString digits =
            NumberEntry::significantDigits(NumberEntry::plainNumber(numberField->text(), seps), seps.dec);
        const int figures = qMin(int(digits.size()), 12);
        for (int i = 1; i <= figures; ++i)
            rows << CStr(qint64(i));
        figuresChooser->setRows(rows);
        figuresChooser->choose(0);
    }
    Shell::current().refreshMenus();
}

bool ExerciseWindow::refuseNumberKey(const QString &key)
{
    const int selected = int(numberField->selectedText().size());
    const bool refused = NumberEntry::keyPressed(numberEntry, numberField->text(), numberField->caretOrSelectionStart(),
                                                 selected, key, session.separators.dec, numberField->admitsTyped(key))
                             .refused;
    if (refused && !numberField->isReadOnly())
        tellDecimalSeparator(key);
    return refused;
}

void ExerciseWindow::tellDecimalSeparator(const QString &key)
{
    const QString hint = NumberEntry::decimalSeparatorHint(key, session.separators);
    if (hint.isEmpty())
        return;
    Controls::setTextColor(feedbackLine, kRefused);
    feedbackLine->setText(hint);
}

void ExerciseWindow::setUndoPoint()
{
    NumberEntry::clicked(numberEntry, numberField->text());
}

void ExerciseWindow::trackNumberSelection()
{
    NumberEntry::selectionChanged(numberEntry, numberField->caretOrSelectionStart(),
                                  int(numberField->selectedText().size()), numberField->text());
}

void ExerciseWindow::undoNumber()
{
    if (numberField->isReadOnly())
        return;
    // Only a write that changes the text runs the text change, which clears the Undo's
    // flag again: the flag must not wait for some later edit.
    if (NumberEntry::startUndo(numberEntry, numberField->text()))
        numberField->setText(numberEntry.undoText);
}

void ExerciseWindow::pasteNumber(const QString &pasted)
{
    if (numberField->isReadOnly())
        return;
    const NumberEntry::Paste p =
        NumberEntry::paste(numberField->text(), numberField->caretOrSelectionStart(),
                           int(numberField->selectedText().size()), pasted, session.separators);
    if (p.verdict != NumberEntry::PasteVerdict::Accepted) {
        Services::beep();
        Controls::setTextColor(feedbackLine, kRefused);
        feedbackLine->setText(NumberEntry::pasteRefusal(p.verdict, session.separators));
        return;
    }
    // Seen by the text change like a typed edit; the caret then goes after what came in,
    // so the next digit follows the pasted ones.
    numberField->insertEdit(p.inserted);
    numberField->placeCaret(p.caret);
}

void ExerciseWindow::routeNumberFocus()
{
    if (session.setup.programNumbers() && answerField->isEnabled()) {
        answerField->takeFocus();
    } else if (session.setup.ownNumbers() && !numberField->isReadOnly()) {
        numberField->setFocus();
    } else {
        // The number takes no typing: the focus goes on to the next step where there is
        // one, and is dropped otherwise.
        focusNextStep();
        if (focusWidget() == numberField)
            numberField->clearFocus();
    }
}


// ---- The answer field ----------------------------------------------------------------

void ExerciseWindow::rememberAnswerCaret() { answerCaret = answerField->caretOrSelectionStart(); }

bool ExerciseWindow::refuseAnswerKey(const QString &key)
{
    if (NumberEntry::answerKeyPasses(answerField->text(), answerCaret, key, session.separators))
        return false;
    tellDecimalSeparator(key);
    return true;
}

void ExerciseWindow::beginAnswer()
{
    awaitAnswer(true);
    if (!session.setup.ownNumbers())
        return;

    // A sum posed before, the same number to the same figures, must be changed first.
    if (const qint32 r = session.earlierSameSum()) {
        instructionLine->setText(QString());
        feedbackLine->setText(QString());
        awaitAnswer(false);
        Services::beep();
        answerField->setEnabled(false);
        Services::messageBox(this, QStringLiteral("This sum is the same as Question Number ") + CStr(qint64(r))
                                       + QStringLiteral(".\n")
                                       + QStringLiteral("Please change it before you proceed."));
        answerField->setText(QString());
        numberField->takeFocus();
        numberField->placeCaret(Len(numberField->text()));
        clockText->setText(QStringLiteral("0 : 00"));
        session.clock.startSecond = qint32(Ticks() / 60);
        return;
    }
}
