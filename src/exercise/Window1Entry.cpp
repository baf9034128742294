// Number and answer entry: the student's own number, the chooser of significant figures
// and the answer field.

#include "app/App.h"
#include "exercise/Window1.h"
#include "numbers/Platform.h"
#include "numbers/TextHelpers.h"

namespace {
// Help page for a number text without separators or sign: 1 whole and 1 or more,
// 3 below 1, 2 otherwise. Decided on the digits, so long numbers are judged exactly.
int helpPageFor(const QString &n0)
{
    const QString dec = Module1.DecPt;
    const int point = dec.isEmpty() ? -1 : n0.indexOf(dec);
    const QString whole = point < 0 ? n0 : n0.left(point);
    bool belowOne = true;
    for (QChar c : whole) {
        if (c != QLatin1Char('0'))
            belowOne = false;
    }
    if (belowOne)
        return 3;
    if (point < 0 || point == n0.length() - dec.length())
        return 1;
    return 2;
}
}  // namespace

void Window1::PopupMenu1_Change()
{
    Module1.N01 = NumberField->text();
    Module1.N0 = ReplaceAll(ReplaceAll(Module1.N01, Module1.TSep, QString()), Module1.TSepDec, QString());
    Module1.Nv = CDbl(Module1.N0);
    Module1.Nn = qAbs(Module1.Nv);
    if (Module1.N0.startsWith(QLatin1Char('-')))
        Module1.N0 = Module1.N0.mid(1);
    if (!Module1.DecPt.isEmpty() && Module1.N0.startsWith(Module1.DecPt))
        Module1.N0 = QStringLiteral("0") + Module1.N0;
    if (Module1.Level == ModeOwnNumbers)
        Module1.w = helpPageFor(Module1.N0);
    Module1.Na = ReplaceAll(Module1.N0, Module1.DecPt, QString());
    if (Module1.Nv != 0) {
        int i = 0;
        while (i < Module1.Na.length() && Module1.Na.at(i) == QLatin1Char('0'))
            ++i;
        Module1.Na = Module1.Na.mid(i);
    }
    Module1.Nb = Len(Module1.Na);
    const int row = PopupMenu1->listIndex();
    Module1.Nsig = row >= 0 ? qint32(CDbl(PopupMenu1->itemText(row))) : 0;
    AnswerField->setText(QString());

    if (!PopupMenu1->isHidden() && row >= 1) {
        HelpButton->setEnabled(true);
        Canvas3->hide();
        AnswerField->show();
        AnswerField->setEnabled(true);
        AnswerField->SetFocus();
        Controls::setTextColor(RorWStaticText, QColor(23, 33, 204));
        RorWStaticText->setText(QStringLiteral("Please type in your answer."));
        StaticText9->show();
        StaticText14->setText(QStringLiteral("The number correct to ") + CStr(qint64(Module1.Nsig))
                              + (Module1.Nsig == 1 ? QStringLiteral(" significant figure.")
                                                   : QStringLiteral(" significant figures.")));
    } else if (Module1.Level == ModeOwnNumbers) {
        HelpButton->setEnabled(false);
        AnswerField->setEnabled(false);
        StaticText9->hide();
    }
    TimerText->setText(QStringLiteral("0 : 00"));
    Module1.s = qint32(Ticks() / 60);
    if (Module1.Level == ModeOwnNumbers && !AnswerField->isEnabled()) {
        StaticText14->setText(QString());
        RorWStaticText->setText(QString());
        OKButton->hide();
    }
}

void Window1::PopupMenu1_MouseMove(int, int) { EnableMenuItems(); }
void Window1::PopupMenu1_MouseExit() { EnableMenuItems(); }

bool Window1::PopupMenu1_MouseUp(int, int)
{
    StaticText15->setText(QStringLiteral("Number"));
    PopupMenu1->setFont(Controls::designFont(QStringLiteral("System"), PopupMenu1->font().pixelSize()));
    return false;
}

void Window1::NumberField_TextChange()
{
    PopupMenu1->setListIndex(-1);
    RorWStaticText->setText(QString());
    StaticText14->setText(QString());
    AnswerField->setEnabled(false);
    if (!NumberField->isHidden())
        OKButton->hide();
}

bool Window1::NumberField_KeyDown(const QString &) { return false; }
bool Window1::NumberField_MouseDown(int, int)
{
    Module1.Ud = NumberField->text();
    Module1.mdi = 1;
    return false;
}

void Window1::NumberField_SelChange()
{
    qq = NumberField->cursorPosition();
    Module1.ql = NumberField->selectedText().length();
    Tu2 = Tu1;
    Tu1 = NumberField->text();
}

void Window1::NumberField_GotFocus()
{
    if (Module1.Level == ModeProgramNumbers && AnswerField->isEnabled()) {
        AnswerField->SetFocus();
    } else if (Module1.Level == ModeOwnNumbers && !NumberField->isReadOnly()) {
        // the student keys the number in here
    } else if (QWidget *f = focusWidget()) {
        f->clearFocus();
    }
}
void Window1::NumberField_MouseMove(int, int) { EnableMenuItems(); }
void Window1::NumberField_MouseExit() { EnableMenuItems(); }

void Window1::AnswerField_MouseExit() { EnableMenuItems(); }
void Window1::AnswerField_MouseMove(int, int) { EnableMenuItems(); }
void Window1::AnswerField_SelChange() { qq2 = AnswerField->cursorPosition(); }
void Window1::AnswerField_TextChange() { EnableMenuItems(); }
void Window1::AnswerField_GotFocus() { OKButton->show(); }
bool Window1::AnswerField_KeyDown(const QString &) { return false; }
