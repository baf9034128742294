#pragma once
// The session report's layout: the header, the rows with their page breaks, and the
// result summary, drawn on a ReportCanvas from the session's records of its sums.
//
// The print run calls the stages in order on one SessionReport: measureColumns (Standard
// Form only), then drawHeader, drawRows and drawSummary.
//
// The report holds the marked sums. A report printed while the student is still keying
// in the number of the latest sum leaves that sum out: it has no answer yet, so it is
// neither a row, nor a sum done, nor part of the average time.

#include <QString>

#include "numbers/Report.h"
#include "numbers/Session.h"

class ReportCanvas;
class ExerciseWindow;

// What the report's header reads of the exercise window: the student's fields as shown.
struct ReportFields {
    QString name;
    QString date;
    QString className;

    static ReportFields fromWindow(const ExerciseWindow &w);
};

class SessionReport {
public:
    // Starts with the line position at 75, both columns at 0 and no row drawn.
    SessionReport(ReportCanvas &canvas, const Session &session, int pageWidth, int pageHeight,
                  const ReportFields &fields, const Report::Times &times);

    void measureColumns();
    void drawHeader();
    void drawRows();
    void drawSummary();

    int linePosition() const { return line; }
    int answerColumn() const { return answerCol; }
    int typedColumn() const { return typedCol; }
    int rowsDrawn() const { return rows; }

private:
    bool standardForm() const { return session.setup.standardForm(); }
    void continuationPage();
    // The header's lines, each kept within its own room on the page.
    void drawNameLine(int wrapWidth);
    void drawModeLine(const QString &mode, int nextBaseline);
    bool modeLineWraps(const QString &mode);
    void drawSignificantFiguresRow(const SumRecord &sum);
    void drawStandardFormRow(const SumRecord &sum);
    // The mode the header names.
    QString modeLabel() const;
    void drawMark(const SumRecord &sum, int x, int y);
    void drawKey(int y);
    // The text's width at 12 or 10 points; the canvas keeps that size.
    int widthAt12(const QString &t);
    int widthAt10(const QString &t);

    ReportCanvas &canvas;
    const Session &session;
    int pageWidth;
    int pageHeight;
    ReportFields fields;
    Report::Times times;
    int line = 75;
    int answerCol = 0;
    int typedCol = 0;
    int rows = 0;  // rows drawn, which is the number of the last sum drawn
};
