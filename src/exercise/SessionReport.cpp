#include "exercise/SessionReport.h"

#include "exercise/ExerciseWindow.h"
#include "exercise/ReportCanvas.h"
#include "numbers/Marking.h"
#include "numbers/TextHelpers.h"

namespace {
const QString kTimes = QStringLiteral("Times");
const QColor kBlack(0, 0, 0);
const QColor kMarkRed(220, 0, 0);
}  // namespace

ReportFields ReportFields::fromWindow(const ExerciseWindow &w)
{
    ReportFields f;
    f.name = w.nameField->text();
    f.date = w.dateField->text();
    f.className = w.classField->text();
    f.topic = w.topicChooser->listIndex();
    f.sumType = w.sumTypeChooser->listIndex();
    f.answerForm = w.answerFormChooser->listIndex();
    return f;
}

SessionReport::SessionReport(ReportCanvas &g, const Session &session, int pageWidth, int pageHeight,
                             const ReportFields &fields, const Report::Times &times)
    : g(g), session(session), pageWidth(pageWidth), pageHeight(pageHeight), f(fields), times(times)
{
}

QString SessionReport::modeLabel() const { return Marking::markedModeLabel(session); }

int SessionReport::w12(const QString &t)
{
    g.setTextSize(12);
    return int(g.stringWidth(t));
}

int SessionReport::w10(const QString &t)
{
    g.setTextSize(10);
    return int(g.stringWidth(t));
}

// The two columns shared by every Standard Form row: the correct answers start 10 after
// the widest question, the students' answers 15 after the widest correct answer.
void SessionReport::measureColumns()
{
    const int last = session.sumsMarked();
    int widestQuestion = 0;
    for (int i = 1; i <= last; ++i) {
        const SumRecord &sum = session.sum(i);
        g.setTextFont(kTimes);
        const int pow1 = w10(sum.headPower);
        const int pow2 = w10(sum.tailPower);
        const int width = w12(sum.questionHead) + w12(sum.questionTail) + pow1 + pow2;
        widestQuestion = qMax(widestQuestion, width);
    }
    answerCol = widestQuestion + 60 + 10;
    int widestAnswer = 0;
    for (int i = 1; i <= last; ++i) {
        const SumRecord &sum = session.sum(i);
        const int ans = w12(sum.answerHead);
        const int width = ans + w10(sum.answerPower);
        widestAnswer = qMax(widestAnswer, width);
    }
    typedCol = answerCol + widestAnswer + 15;
}

void SessionReport::drawHeader()
{
    g.setTextFont(kTimes);
    g.setTextSize(12);
    g.setBold(true);
    g.drawString(Report::nameLine(f.name), 32, 36, pageWidth - 20);
    const QString mode = Report::modeLine(modeLabel(), f.date, f.className);
    g.drawString(mode, 32, 50, pageWidth - 52);
    if (g.stringHeight(mode, pageWidth - 52) > 24)
        line += 16;
    g.setBold(false);
    if (standardForm()) {
        g.drawString(Report::topicLine(f.sumType), 32, line, 0);
        line += 20;
    }
}

void SessionReport::continuationPage()
{
    g.nextPage();
    g.setTextSize(12);
    g.setBold(true);
    g.drawString(Report::nameLine(f.name), 32, 36, pageWidth - 52);
    const QString mode = Report::modeLine(modeLabel(), f.date);
    g.drawString(mode, 32, 50, pageWidth - 52);
    line = 75;
    if (g.stringHeight(mode, pageWidth - 52) > 24)
        line += 16;
    g.setBold(false);
}

void SessionReport::drawRows()
{
    const int last = session.sumsMarked();
    // A new page always takes its first row, even when the page is too short for it, so
    // that printing ends on any paper.
    bool freshPage = false;
    while (rows < last) {
        if (!freshPage && pageHeight - line - 30 < 31) {
            continuationPage();
            freshPage = true;
            continue;
        }
        freshPage = false;
        const int i = ++rows;
        const SumRecord &sum = session.sum(i);
        g.setTextSize(12);
        g.drawString(CStr(i) + QLatin1Char('.'), 32, line, 0);
        if (standardForm())
            stdFormRow(sum);
        else
            sigFigRow(sum);
        g.setTextFont(kTimes);
        g.setTextSize(12);
        g.setForeColor(kBlack);
        g.drawString(sum.helpMark, pageWidth - 30, standardForm() ? line : line + 13, 0);
        if (rows == last)
            break;
        line += standardForm() ? 18 : 43;
    }
}

void SessionReport::drawMark(const SumRecord &sum, int x, int y)
{
    g.setTextFont(session.markFont);
    g.setTextSize(12);
    g.setForeColor(kMarkRed);
    g.drawString(sum.mark, x, y, 0);
}

// Three lines 13 apart: the question, the correct answer, the student's answer and mark.
void SessionReport::sigFigRow(const SumRecord &sum)
{
    const int L = line;
    const QString question = Report::expressText(sum.numberShown);
    g.drawString(question, 60, L, 0);
    const double w = g.stringWidth(question);
    g.drawString(Report::correctToText(sum.figuresText, sum.figuresWords), int(w + 63), L, 0);

    const Report::AnswerOption option = Report::answerOption(f.answerForm);
    const QString stdAnswer = sum.mantissa + QStringLiteral(" x 10");
    g.drawString(Report::correctAnswerLabel(option), 60, L + 13, 0);
    switch (option) {
    case Report::AnswerOption::EitherForm:
        g.drawString(sum.ordinaryAnswer, 109, L + 13, 0);
        g.drawString(QStringLiteral("Std Form: "), 328, L + 13, 0);
        g.drawString(stdAnswer, 380, L + 13, 0);
        g.setTextSize(10);
        g.drawString(sum.exponent, 380 + sum.answerPowerX, L + 10, 0);
        g.setTextSize(12);
        break;
    case Report::AnswerOption::OrdinaryOnly:
        g.drawString(sum.ordinaryAnswer, 185, L + 13, 0);
        break;
    case Report::AnswerOption::StdFormOnly:
        g.drawString(stdAnswer, 165, L + 13, 0);
        g.setTextSize(10);
        g.drawString(sum.exponent, 165 + sum.answerPowerX, L + 10, 0);
        g.setTextSize(12);
        break;
    }

    const bool raised = Report::exponentLayout(sum.typedTimesSigns, sum.typedCarets);
    const Report::StudentLine s = Report::studentLine(option, raised);
    g.drawString(s.label, 60, L + 26, 0);
    g.drawString(sum.typedHead, s.column, L + 26, 0);
    const int a = int(g.stringWidth(sum.typedHead) + s.widthExtra);
    int b = 0;
    if (raised) {
        g.setTextSize(10);
        b = int(g.stringWidth(sum.typedPower));
        g.drawString(sum.typedPower, s.column + sum.typedPowerX, L + 23, 0);
    }
    drawMark(sum, s.markBase + a + b, L + s.markDy);
}

// One line, or two or three when the correct answer or the student's answer would run
// past page width - 52; each such part moves down 16 and starts at x 70.
void SessionReport::stdFormRow(const SumRecord &sum)
{
    const int y0 = line;
    const QString &q = sum.questionHead;
    const int pow1 = w10(sum.headPower);
    const int pow2 = w10(sum.tailPower);
    const int wq = w12(q);
    const int wq1 = w12(sum.questionTail);
    g.drawString(q, 60, y0, 0);
    g.drawString(sum.questionTail, 60 + wq + pow1, y0, 0);
    g.setTextSize(10);
    g.drawString(sum.headPower, 60 + wq, y0 - 3, 0);
    g.drawString(sum.tailPower, 60 + wq + pow1 + wq1, y0 - 3, 0);
    if (Left(q, 1) == QLatin1String("(")) {
        g.setTextSize(12);
        g.drawString(QStringLiteral(")"), 60 + wq + pow1 + wq1 + pow2, y0, 0);
    }

    const QString answer = QStringLiteral("= ") + sum.answerHead;
    const int wa = w12(answer);
    const int wap = w10(sum.answerPower);
    int ax = answerCol;
    const bool moved = answerCol + wa + wap > pageWidth - 52;
    if (moved) {
        line += 16;
        ax = 70;
    }
    g.setTextSize(12);
    g.drawString(answer, ax, line, 0);
    g.setTextSize(10);
    g.drawString(sum.answerPower, ax + wa, line - 3, 0);

    const QString yours = QStringLiteral("Your ans: ") + sum.typedHead;
    const int wy = w12(yours);
    const int wyp = w10(sum.typedPower);
    int yx;
    if (typedCol + wy + wyp > pageWidth - 52) {
        line += 16;
        yx = 70;
    } else {
        yx = moved ? typedCol - answerCol + 70 : typedCol;
    }
    g.setTextSize(12);
    g.drawString(yours, yx, line, 0);
    g.setTextSize(10);
    g.drawString(sum.typedPower, yx + wy, line - 3, 0);
    drawMark(sum, yx + wy + wyp + 10, line);
}

void SessionReport::keyLine(int y)
{
    const int wrap = pageWidth - 52;
    g.drawString(QStringLiteral("Note: "), 32, y, wrap);
    g.setTextFont(session.markFont);
    g.setForeColor(kMarkRed);
    g.drawString(session.tick, 62, y, wrap);
    g.drawString(session.cross, 134, y, wrap);
    g.setForeColor(kBlack);
    g.setTextFont(kTimes);
    g.drawString(QStringLiteral("= correct; "), 77, y, wrap);
    g.drawString(QStringLiteral("= wrong."), 148, y, wrap);
}

// The summary stays in one block: under the last row when it fits there (room is kept
// for the help note either way), otherwise on a page of its own.
void SessionReport::drawSummary()
{
    const int wrap = pageWidth - 52;
    int key, result, time, note;
    if (pageHeight - 36 < line + 109) {
        g.nextPage();
        g.setTextSize(12);
        g.setBold(true);
        g.drawString(Report::nameLine(f.name), 32, 36, wrap);
        g.drawString(Report::modeLine(modeLabel(), f.date), 32, 50, wrap);
        key = 81;
        result = 95;
        time = 121;
        note = 147;
    } else {
        if (standardForm())
            line -= 28;
        key = line + 47;
        result = line + 61;
        time = line + 85;
        note = line + 109;
    }
    g.setBold(false);
    g.setTextSize(12);
    keyLine(key);
    g.setBold(true);
    const Scoring &score = session.scoring;
    const QString resultLine =
        Report::resultLine(session.sumsMarked(), score.right, score.outOf100, session.separators.dec);
    g.drawString(resultLine, 32, result, wrap);
    g.drawString(Report::timeLine(times, session.separators.dec), 32, time, wrap);
    g.setBold(false);
    if (score.helpMarks > 0) {
        g.setItalic(true);
        g.setTextSize(10);
        g.drawString(Report::helpNote(), 32, note, wrap);
        g.setItalic(false);
        g.setTextSize(12);
    }
}
