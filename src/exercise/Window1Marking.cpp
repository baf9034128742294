// Marking an answer and drawing standard-form numbers on the canvases. What is right,
// wrong or badly formed, and what the score does, is worked out in numbers/Marking; this
// file only shows it.

#include <QPainter>

#include "app/Drawing.h"
#include "app/Pictures.h"
#include "app/Services.h"
#include "exercise/Shell.h"
#include "exercise/Window1.h"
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

using Drawing::drawString;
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
    case Marking::Picture::Star: return star();
    case Marking::Picture::Medal: return Medal();
    case Marking::Picture::Cup: return Cup();
    case Marking::Picture::Bomb: return Bomb();
    case Marking::Picture::None: break;
    }
    return QPixmap();
}

Marking::AnswerSetting settingOf(const Window1 *w)
{
    Marking::AnswerSetting s;
    s.answerForm = w->AnswerForm->listIndex();
    s.standardFormTopic = w->PopupMenu2->listIndex() == 1;
    s.sumType = w->PopupMenu3->listIndex();
    return s;
}

void caretToEnd(TextField *f) { f->setCursorPosition(int(f->text().size())); }

}  // namespace

void Window1::OKButton_Action()
{
    // A marked sum is closed until Continue: nothing marks it a second time.
    if (Module1.sumMarked())
        return;
    const int n = Module1.N;
    if (Module1.sumInRange()) {
        Module1.z3[n] = 0;
        Module1.z4[n] = 0;
    }
    if (Module1.Level < ModeToStandardForm)
        Marking::workOutExpectedAnswer(Module1);

    const Marking::AnswerSetting setting = settingOf(this);
    const Marking::AnswerCheck check = Marking::examineAnswer(Module1, AnswerField->text(), setting);
    if (AnswerField->text() != check.fieldText)
        AnswerField->setText(check.fieldText);  // a typed "*" stays shown as "x"
    Marking::recordExamination(Module1, check);

    switch (check.refusal) {
    case Marking::Refusal::EmptyAnswer:
        Controls::setTextColor(RorWStaticText, kEmptyAnswer);
        RorWStaticText->setText(check.message);
        AnswerField->SetFocus();
        break;
    case Marking::Refusal::Line:
        Controls::setTextColor(RorWStaticText, kRefused);
        RorWStaticText->setText(check.message);
        AnswerField->SetFocus();
        caretToEnd(AnswerField);
        break;
    case Marking::Refusal::StandardFormBox:
        Services::messageBox(this, check.message);
        Controls::setTextColor(RorWStaticText, kPrompt);
        RorWStaticText->setText(QStringLiteral("Please type in your answer."));
        AnswerField->SetFocus();  // back to the answer the message is about
        caretToEnd(AnswerField);
        break;
    case Marking::Refusal::OrdinaryFormBox:
        Services::messageBox(this, check.message);
        AnswerField->SetFocus();
        caretToEnd(AnswerField);
        break;
    case Marking::Refusal::None: {
        // Marking. The student's own number is closed with the sum: what was marked is
        // what the report shows.
        OKButton->hide();
        AnswerField->setEnabled(false);
        NumberField->setReadOnly(true);
        PrintButton->show();
        ContinueButton->setHidden(Module1.flag2 == 1);
        QuitButton->show();

        const Marking::Verdict verdict = Marking::markAnswer(Module1, setting);
        if (verdict.well.well >= 1 && verdict.well.well <= 6)
            ImageWell1[verdict.well.well]->setImage(pictureOf(verdict.well.picture));
        Controls::setTextColor(ScoreText, verdict.board.red ? kScoreLow : kScoreFine);
        ScoreText->setText(verdict.board.text);
        if (!verdict.right)
            StaticText7->show();

        // The student's answer and the correct one.
        const Marking::AnswerDisplay shown = Marking::displayForm(Module1, Module1.Y1, check.z3, check.z4);
        if (shown.hasSigns && Module1.sumInRange())
            Module1.dp2[n] = widthIn(fontOf("Times", 12, false), shown.y1a);
        AnswerField->setText(shown.fieldText);
        if (!setting.standardFormTopic) {
            StaticText5->show();
            StaticText7->show();
            if (setting.answerForm == 2)
                Controls::setTextColor(StaticText6, kGreyed);
            StaticText6->setText(Module1.N3);
        }
        if (Module1.sumInRange()) {
            AnsIndex[n] = Module1.N5;
            Module1.dp1[n] = widthIn(fontOf("Times", 12, false), Module1.N4 + kTimesTen);
            Module1.dist[n] = widthIn(fontOf("Helvetica", 16, true), Module1.N4 + kTimesTen) + 1;
        }
        Marking::recordMarkedSum(Module1, shown);
        // Canvas1 shows the correct answer from its paint handler at the refresh below.
        PopupMenu1->setEnabled(false);
        Controls::setTextColor(StaticText16, kChooserDone);
        Controls::setTextColor(RorWStaticText, kPrompt);
        RorWStaticText->setText(Module1.RW);
        Canvas3->show();
        AnswerField->hide();
        // The next step is Continue; without it (a printed session), Quit. No key there
        // acts on the marked sum.
        focusNextStep();
        break;
    }
    }

    Shell::current().refreshMenus();
    RefreshNow();
}

void Window1::OKButton_MouseMove(int, int) { AnswerField->SetFocus(); }

// The correct answer in standard form, once the sum is marked.
void Window1::Canvas1_Paint(QPainter &g)
{
    if (!Module1.sumInRange())
        return;
    const int n = Module1.N;
    if (!Module1.N4.isEmpty() && !StaticText6->text().isEmpty()) {
        g.setPen(AnswerForm->listIndex() == 1 ? kGreyed : QColor(Qt::black));
        g.setFont(fontOf("Helvetica", 16, true));
        Module1.dist[n] = widthIn(g, Module1.N4 + kTimesTen);
        drawString(g, Module1.N4 + kTimesTen, 0, 17);
        setSize(g, 13);
        drawString(g, Module1.N5, Module1.dist[n], 12);
    } else if (Module1.Level >= ModeToStandardForm && Module1.Level <= ModeMiscAverage && OKButton->isHidden()) {
        g.setPen(Qt::black);
        g.setFont(fontOf("Helvetica", 16, false));
        const int x = widthIn(g, Module1.Ans1[n]);
        drawString(g, Module1.Ans1[n], 0, 17);
        setSize(g, 13);
        drawString(g, Module1.APow1[n], x, 14);
    }
}

// The question of a standard-form sum, each exponent raised after its " x 10".
void Window1::Canvas2_Paint(QPainter &g)
{
    if (Module1.Level < ModeToStandardForm || Module1.Level > ModeMiscAverage || !Module1.sumInRange())
        return;
    const int n = Module1.N;
    g.setPen(Qt::black);
    g.setFont(fontOf("Helvetica", 13, false));
    const int w1 = widthIn(g, Module1.QPow1[n]);
    const int w2 = widthIn(g, Module1.QPow2[n]);
    setSize(g, 16);
    drawString(g, Module1.Q[n], 0, 17);
    const int wQ = widthIn(g, Module1.Q[n]);
    drawString(g, Module1.Q1[n], wQ + w1, 17);
    const int wQ1 = widthIn(g, Module1.Q1[n]);
    setSize(g, 13);
    drawString(g, Module1.QPow1[n], wQ, 14);
    drawString(g, Module1.QPow2[n], wQ + w1 + wQ1, 14);
    if (Module1.Q[n].startsWith(QLatin1Char('('))) {
        setSize(g, 16);
        drawString(g, QStringLiteral(")"), wQ + w1 + wQ1 + w2, 17);
    }
}

// The student's marked answer over the answer field.
void Window1::Canvas3_Paint(QPainter &g)
{
    if (!Module1.sumInRange())
        return;
    const int n = Module1.N;
    g.setPen(Qt::black);
    g.setFont(fontOf("Helvetica", 15, true));
    drawString(g, Module1.Y1A[n], 0, 17);
    const int x = widthIn(g, Module1.Y1A[n]);
    setSize(g, 13);
    drawString(g, Module1.Y1P[n], x, 14);
}
