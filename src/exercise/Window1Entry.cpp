// Number and answer entry: the student's own number, the chooser of significant figures
// and the answer field. The rules live in NumberEntry; these handlers feed them the
// fields' state and write the results back.

#include "app/ControlHelpers.h"
#include "app/Services.h"
#include "exercise/Shell.h"
#include "exercise/Window1.h"
#include "numbers/NumberEntry.h"
#include "numbers/Platform.h"
#include "numbers/TextHelpers.h"

namespace {

const QColor kPrompt(23, 33, 204);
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

void Window1::PopupMenu1_Change()
{
    const NumberEntry::Separators seps = session.separators;
    const QString shown = NumberField->text();
    session.number.value = CDbl(NumberEntry::withoutSeparators(shown, seps), seps.dec);
    session.number.plain = NumberEntry::plainNumber(shown, seps);
    // Below 1, whole and zero come from the digits, never a double: thirty nines after
    // the point are below 1 though they read as 1.0.
    if (session.mode == ModeOwnNumbers)
        session.helpPage = NumberEntry::helpPageFor(session.number.plain, seps.dec);
    const int row = PopupMenu1->listIndex();
    session.figuresAsked = row >= 0 ? qint32(CDbl(PopupMenu1->itemText(row), seps.dec)) : 0;
    AnswerField->setText(QString());

    if (!PopupMenu1->isHidden() && row >= 1) {
        HelpButton->setEnabled(true);
        Canvas3->hide();
        AnswerField->show();
        AnswerField->setEnabled(true);
        AnswerField->SetFocus();
        Controls::setTextColor(RorWStaticText, kPrompt);
        RorWStaticText->setText(QStringLiteral("Please type in your answer."));
        StaticText9->show();
        StaticText14->setText(figuresInstruction(session.figuresAsked));
    } else if (session.mode == ModeOwnNumbers) {
        HelpButton->setEnabled(false);
        AnswerField->setEnabled(false);
        StaticText9->hide();
    }
    TimerText->setText(QStringLiteral("0 : 00"));
    session.clock.startSecond = qint32(Ticks() / 60);
    if (session.mode == ModeOwnNumbers && !AnswerField->isEnabled()) {
        StaticText14->setText(QString());
        RorWStaticText->setText(QString());
        OKButton->hide();
    }
}

void Window1::PopupMenu1_MouseMove(int, int) { Shell::current().refreshMenus(); }
void Window1::PopupMenu1_MouseExit() { Shell::current().refreshMenus(); }

bool Window1::PopupMenu1_MouseUp(int, int)
{
    StaticText15->setText(QStringLiteral("Number"));
    PopupMenu1->setFont(Controls::designFont(QStringLiteral("System"), PopupMenu1->font().pixelSize()));
    return false;
}

// ---- The number field ----------------------------------------------------------------

void Window1::NumberField_TextChange()
{
    // The text change writes into its own field; those writes must not run it again.
    if (entry.rewriting)
        return;

    RorWStaticText->setText(QString());
    StaticText14->setText(QString());
    AnswerField->setEnabled(false);
    if (!NumberField->isHidden())
        OKButton->hide();
    if (session.mode != ModeOwnNumbers) {
        PopupMenu1->setListIndex(-1);
        return;
    }

    HelpButton->setEnabled(false);
    const NumberEntry::Separators seps = session.separators;

    // Qt reports the change before the caret move: during a key or a paste the field
    // itself holds the caret after the edit and the text before it.
    const TextField::Edit *typed = NumberField->editUnderWay();
    const NumberEntry::Edit edit{typed ? typed->textBefore : QString(), typed ? typed->caretAfter : 0};
    const NumberEntry::TextChange change =
        NumberEntry::textChanged(entry, NumberField->text(), typed ? &edit : nullptr, seps);

    PopupMenu1->setEnabled(change.valid);
    StaticText9->hide();
    Controls::setTextColor(StaticText16, change.valid ? kLabelOn : kLabelOff);

    if (SumRecord *sum = session.currentSum())
        sum->numberShown = change.text;
    if (NumberField->text() != change.text) {
        entry.rewriting = true;
        NumberField->setText(change.text);
        entry.rewriting = false;
    }
    NumberField->setSelStart(change.caret.caret);

    // The chooser's rows: "Select" and one row per digit, at most 12; choosing its row
    // runs the chooser's change once, for the text as it now stands. The digits are
    // counted on that text: a repair can put back the text from before a paste, with
    // other digits than the pasted text had.
    if (!NumberEntry::isValidNumber(NumberField->text(), seps)) {
        PopupMenu1->setListIndex(-1);
    } else {
        QStringList rows{QStringLiteral("Select")};
        const QString digits =
            NumberEntry::significantDigits(NumberEntry::plainNumber(NumberField->text(), seps), seps.dec);
        const int figures = qMin(int(digits.size()), 12);
        for (int i = 1; i <= figures; ++i)
            rows << CStr(qint64(i));
        PopupMenu1->setRows(rows);
        PopupMenu1->setListIndex(0);
    }
    Shell::current().refreshMenus();
}

bool Window1::NumberField_KeyDown(const QString &key)
{
    const int selected = int(NumberField->selectedText().size());
    return NumberEntry::keyDown(entry, NumberField->text(), NumberField->selStart(), selected, key,
                                session.separators.dec, NumberField->admitsTyped(key))
        .refused;
}

bool Window1::NumberField_MouseDown(int, int)
{
    NumberEntry::mouseDown(entry, NumberField->text());
    return false;
}

void Window1::NumberField_SelChange()
{
    NumberEntry::selectionChanged(entry, NumberField->selStart(), int(NumberField->selectedText().size()),
                                  NumberField->text());
}

void Window1::undoNumber()
{
    if (NumberField->isReadOnly())
        return;
    // Only a write that changes the text runs the text change, which clears the Undo's
    // flag again: the flag must not wait for some later edit.
    if (NumberEntry::startUndo(entry, NumberField->text()))
        NumberField->setText(entry.Ud);
}

void Window1::pasteNumber(const QString &pasted)
{
    if (NumberField->isReadOnly())
        return;
    const NumberEntry::Paste p =
        NumberEntry::paste(NumberField->text(), NumberField->selStart(), int(NumberField->selectedText().size()),
                           pasted, session.separators);
    if (p.verdict != NumberEntry::PasteVerdict::Accepted) {
        Services::beep();
        Controls::setTextColor(RorWStaticText, kRefused);
        RorWStaticText->setText(NumberEntry::pasteRefusal(p.verdict));
        return;
    }
    // Seen by the text change like a typed edit; the caret then goes after what came in,
    // so the next digit follows the pasted ones.
    NumberField->insertEdit(p.inserted);
    NumberField->setSelStart(p.caret);
}

void Window1::NumberField_GotFocus()
{
    if (session.mode == ModeProgramNumbers && AnswerField->isEnabled()) {
        AnswerField->SetFocus();
    } else if (session.mode == ModeOwnNumbers && !NumberField->isReadOnly()) {
        NumberField->setFocus();
    } else {
        // The number takes no typing: the focus goes on to the next step where there is
        // one, and is dropped otherwise.
        focusNextStep();
        if (focusWidget() == NumberField)
            NumberField->clearFocus();
    }
}

void Window1::NumberField_MouseMove(int, int) { Shell::current().refreshMenus(); }
void Window1::NumberField_MouseExit() { Shell::current().refreshMenus(); }

// ---- The answer field ----------------------------------------------------------------

void Window1::AnswerField_MouseExit() { Shell::current().refreshMenus(); }
void Window1::AnswerField_MouseMove(int, int) { Shell::current().refreshMenus(); }
void Window1::AnswerField_SelChange() { qq2 = AnswerField->selStart(); }
void Window1::AnswerField_TextChange() { Shell::current().refreshMenus(); }

bool Window1::AnswerField_KeyDown(const QString &key)
{
    return !NumberEntry::answerKeyPasses(AnswerField->text(), qq2, key, session.separators);
}

void Window1::AnswerField_GotFocus()
{
    OKButton->show();
    SumRecord *sum = session.currentSum();
    if (session.mode != ModeOwnNumbers || !sum)
        return;

    // A sum posed before, the same number to the same figures, must be changed first.
    sum->numberPlain = session.number.plain;
    sum->figuresAsked = session.figuresAsked;
    for (qint32 r = 1; r < session.sumNumber(); ++r) {
        const SumRecord &earlier = session.sum(r);
        if (earlier.numberPlain.compare(sum->numberPlain, Qt::CaseInsensitive) != 0
            || earlier.figuresAsked != sum->figuresAsked)
            continue;
        StaticText14->setText(QString());
        RorWStaticText->setText(QString());
        OKButton->hide();
        Services::beep();
        AnswerField->setEnabled(false);
        Services::messageBox(this, QStringLiteral("This sum is the same as Question Number ") + CStr(qint64(r))
                                       + QStringLiteral(".\n")
                                       + QStringLiteral("Please change it before you proceed."));
        AnswerField->setText(QString());
        NumberField->SetFocus();
        NumberField->setSelStart(Len(NumberField->text()));
        TimerText->setText(QStringLiteral("0 : 00"));
        session.clock.startSecond = qint32(Ticks() / 60);
        return;
    }
}
