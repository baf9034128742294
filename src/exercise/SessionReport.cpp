#include "exercise/SessionReport.h"

#include "exercise/ExerciseWindow.h"
#include "exercise/ReportCanvas.h"
#include "numbers/Marking.h"
#include "numbers/TextHelpers.h"

namespace {
const QString kTimes = QStringLiteral("Times");
const QColor kBlack(0, 0, 0);
const QColor kMarkRed(220, 0, 0);
// The header's two lines, and how far above its baseline a line's capitals and their
// accents reach in Times 12: where one line's room ends and the next one's begins.
constexpr int kNameBaseline = 36;
constexpr int kModeBaseline = 50;
constexpr int kCapitalsAbove = 11;
}  // namespace

ReportFields ReportFields::fromWindow(const ExerciseWindow &w)
{
    ReportFields f;
    f.name = w.nameField->text();
    f.date = w.dateField->text();
    f.className = w.classField->text();
    return f;
}

SessionReport::SessionReport(ReportCanvas &canvas, const Session &session, int pageWidth, int pageHeight,
                             const ReportFields &fields, const Report::Times &times)
    : canvas(canvas), session(session), pageWidth(pageWidth), pageHeight(pageHeight), fields(fields), times(times)
{
}

QString SessionReport::modeLabel() const { return Marking::markedModeLabel(session); }

int SessionReport::widthAt12(const QString &t)
{
    canvas.setSize(12);
    return int(canvas.textWidth(t));
}

int SessionReport::widthAt10(const QString &t)
{
    canvas.setSize(10);
    return int(canvas.textWidth(t));
}

// The two columns shared by every Standard Form row: the correct answers start 10 after
// the widest question, the students' answers 15 after the widest correct answer.
void SessionReport::measureColumns()
{
    const int last = session.sumsMarked();
    int widestQuestion = 0;
    for (int i = 1; i <= last; ++i) {
        const SumRecord &sum = session.sum(i);
        canvas.setFamily(kTimes);
        const int headPowerWidth = widthAt10(sum.headPower);
        const int tailPowerWidth = widthAt10(sum.tailPower);
        const int width = widthAt12(sum.questionHead) + widthAt12(sum.questionTail) + headPowerWidth + tailPowerWidth;
        widestQuestion = qMax(widestQuestion, width);
    }
    answerCol = widestQuestion + 60 + 10;
    int widestAnswer = 0;
    for (int i = 1; i <= last; ++i) {
        const SumRecord &sum = session.sum(i);
        const int answerWidth = widthAt12(sum.answerHead);
        const int width = answerWidth + widthAt10(sum.answerPower);
        widestAnswer = qMax(widestAnswer, width);
    }
    typedCol = answerCol + widestAnswer + 15;
}

// The name and mode lines head every page. The student's texts in them may hold
// combining marks that reach far above or below the line (the window's fields clip
// them): each line's ink is kept above the top of what follows it, so that nothing the
// student typed draws over another line of the paper.
void SessionReport::drawNameLine(int wrapWidth)
{
    canvas.setBand(0, kModeBaseline - kCapitalsAbove);
    canvas.drawText(Report::nameLine(fields.name), 32, kNameBaseline, wrapWidth);
    canvas.clearBand();
}

void SessionReport::drawModeLine(const QString &mode, int nextBaseline)
{
    canvas.setBand(kModeBaseline - kCapitalsAbove, nextBaseline - kCapitalsAbove);
    canvas.drawText(mode, 32, kModeBaseline, pageWidth - 52);
    canvas.clearBand();
}

bool SessionReport::modeLineWraps(const QString &mode) { return canvas.textHeight(mode, pageWidth - 52) > 24; }

void SessionReport::drawHeader()
{
    canvas.setFamily(kTimes);
    canvas.setSize(12);
    canvas.setBold(true);
    const QString mode = Report::modeLine(modeLabel(), fields.date, fields.className);
    if (modeLineWraps(mode))
        line += 16;
    drawNameLine(pageWidth - 20);
    drawModeLine(mode, line);
    canvas.setBold(false);
    if (standardForm()) {
        canvas.drawText(Report::topicLine(session.setup.sumType), 32, line, 0);
        line += 20;
    }
}

void SessionReport::continuationPage()
{
    canvas.nextPage();
    canvas.setSize(12);
    canvas.setBold(true);
    const QString mode = Report::modeLine(modeLabel(), fields.date);
    line = 75;
    if (modeLineWraps(mode))
        line += 16;
    drawNameLine(pageWidth - 52);
    drawModeLine(mode, line);
    canvas.setBold(false);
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
        canvas.setSize(12);
        canvas.drawText(CStr(i) + QLatin1Char('.'), 32, line, 0);
        if (standardForm())
            drawStandardFormRow(sum);
        else
            drawSignificantFiguresRow(sum);
        canvas.setFamily(kTimes);
        canvas.setSize(12);
        canvas.setColor(kBlack);
        canvas.drawText(sum.helpMark, pageWidth - 30, standardForm() ? line : line + 13, 0);
        if (rows == last)
            break;
        line += standardForm() ? 18 : 43;
    }
}

void SessionReport::drawMark(const SumRecord &sum, int x, int y)
{
    canvas.setFamily(session.markFont);
    canvas.setSize(12);
    canvas.setColor(kMarkRed);
    canvas.drawText(sum.mark, x, y, 0);
}

// Three lines 13 apart: the question, the correct answer, the student's answer and mark.
void SessionReport::drawSignificantFiguresRow(const SumRecord &sum)
{
    const int top = line;
    const QString question = Report::expressText(sum.numberShown);
    canvas.drawText(question, 60, top, 0);
    const double questionWidth = canvas.textWidth(question);
    canvas.drawText(Report::correctToText(sum.figuresText, sum.figuresWords), int(questionWidth + 63), top, 0);

    const AnswerForm form = session.setup.answerForm;
    const QString stdAnswer = sum.mantissa + QStringLiteral(" x 10");
    canvas.drawText(Report::correctAnswerLabel(form), 60, top + 13, 0);
    switch (form) {
    case AnswerForm::Either:
        canvas.drawText(sum.ordinaryAnswer, 109, top + 13, 0);
        canvas.drawText(QStringLiteral("Std Form: "), 328, top + 13, 0);
        canvas.drawText(stdAnswer, 380, top + 13, 0);
        canvas.setSize(10);
        canvas.drawText(sum.exponent, 380 + sum.answerPowerX, top + 10, 0);
        canvas.setSize(12);
        break;
    case AnswerForm::OrdinaryOnly:
        canvas.drawText(sum.ordinaryAnswer, 185, top + 13, 0);
        break;
    case AnswerForm::StandardOnly:
        canvas.drawText(stdAnswer, 165, top + 13, 0);
        canvas.setSize(10);
        canvas.drawText(sum.exponent, 165 + sum.answerPowerX, top + 10, 0);
        canvas.setSize(12);
        break;
    }

    const bool raised = Report::exponentLayout(sum.typedTimesSigns, sum.typedCarets);
    const Report::StudentLine student = Report::studentLine(form, raised);
    canvas.drawText(student.label, 60, top + 26, 0);
    canvas.drawText(sum.typedHead, student.column, top + 26, 0);
    const int typedWidth = int(canvas.textWidth(sum.typedHead) + student.widthExtra);
    int powerWidth = 0;
    if (raised) {
        canvas.setSize(10);
        powerWidth = int(canvas.textWidth(sum.typedPower));
        canvas.drawText(sum.typedPower, student.column + sum.typedPowerX, top + 23, 0);
    }
    drawMark(sum, student.markBase + typedWidth + powerWidth, top + student.markDy);
}

// One line, or two or three when the correct answer or the student's answer would run
// past page width - 52; each such part moves down 16 and starts at x 70.
void SessionReport::drawStandardFormRow(const SumRecord &sum)
{
    const int top = line;
    const QString &head = sum.questionHead;
    const int headPowerWidth = widthAt10(sum.headPower);
    const int tailPowerWidth = widthAt10(sum.tailPower);
    const int headWidth = widthAt12(head);
    const int tailWidth = widthAt12(sum.questionTail);
    canvas.drawText(head, 60, top, 0);
    canvas.drawText(sum.questionTail, 60 + headWidth + headPowerWidth, top, 0);
    canvas.setSize(10);
    canvas.drawText(sum.headPower, 60 + headWidth, top - 3, 0);
    canvas.drawText(sum.tailPower, 60 + headWidth + headPowerWidth + tailWidth, top - 3, 0);
    if (Left(head, 1) == QLatin1String("(")) {
        canvas.setSize(12);
        canvas.drawText(QStringLiteral(")"), 60 + headWidth + headPowerWidth + tailWidth + tailPowerWidth, top, 0);
    }

    const QString answer = QStringLiteral("= ") + sum.answerHead;
    const int answerWidth = widthAt12(answer);
    const int answerPowerWidth = widthAt10(sum.answerPower);
    int answerX = answerCol;
    const bool moved = answerCol + answerWidth + answerPowerWidth > pageWidth - 52;
    if (moved) {
        line += 16;
        answerX = 70;
    }
    canvas.setSize(12);
    canvas.drawText(answer, answerX, line, 0);
    canvas.setSize(10);
    canvas.drawText(sum.answerPower, answerX + answerWidth, line - 3, 0);

    const QString yours = QStringLiteral("Your ans: ") + sum.typedHead;
    const int yoursWidth = widthAt12(yours);
    const int yoursPowerWidth = widthAt10(sum.typedPower);
    int yoursX;
    if (typedCol + yoursWidth + yoursPowerWidth > pageWidth - 52) {
        line += 16;
        yoursX = 70;
    } else {
        yoursX = moved ? typedCol - answerCol + 70 : typedCol;
    }
    canvas.setSize(12);
    canvas.drawText(yours, yoursX, line, 0);
    canvas.setSize(10);
    canvas.drawText(sum.typedPower, yoursX + yoursWidth, line - 3, 0);
    drawMark(sum, yoursX + yoursWidth + yoursPowerWidth + 10, line);
}

void SessionReport::drawKey(int y)
{
    const int wrap = pageWidth - 52;
    canvas.drawText(QStringLiteral("Note: "), 32, y, wrap);
    canvas.setFamily(session.markFont);
    canvas.setColor(kMarkRed);
    canvas.drawText(session.tick, 62, y, wrap);
    canvas.drawText(session.cross, 134, y, wrap);
    canvas.setColor(kBlack);
    canvas.setFamily(kTimes);
    canvas.drawText(QStringLiteral("= correct; "), 77, y, wrap);
    canvas.drawText(QStringLiteral("= wrong."), 148, y, wrap);
}

// The summary stays in one block: under the last row when it fits there (room is kept
// for the help note either way), otherwise on a page of its own.
void SessionReport::drawSummary()
{
    const int wrap = pageWidth - 52;
    int key, result, time, note;
    if (pageHeight - 36 < line + 109) {
        canvas.nextPage();
        canvas.setSize(12);
        canvas.setBold(true);
        key = 81;
        drawNameLine(wrap);
        drawModeLine(Report::modeLine(modeLabel(), fields.date), key);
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
    canvas.setBold(false);
    canvas.setSize(12);
    drawKey(key);
    canvas.setBold(true);
    const Scoring &score = session.scoring;
    const QString resultLine =
        Report::resultLine(session.sumsMarked(), score.right, score.outOf100, session.separators.dec);
    canvas.drawText(resultLine, 32, result, wrap);
    canvas.drawText(Report::timeLine(times, session.separators.dec), 32, time, wrap);
    canvas.setBold(false);
    if (score.helpMarks > 0) {
        canvas.setItalic(true);
        canvas.setSize(10);
        canvas.drawText(Report::helpNote(), 32, note, wrap);
        canvas.setItalic(false);
        canvas.setSize(12);
    }
}
