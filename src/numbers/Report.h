#pragma once
// The texts of the printed session report and its time arithmetic. Everything here is
// plain text; where it goes on the page is the report layout's business.

#include <QString>

#include "numbers/Session.h"

namespace Report {

// The average time per sum, split into whole minutes and the seconds left over (a whole
// number of tenths), and the total time as "h:m:s. ".
struct Times {
    qint32 averageMinutes = 0;
    double averageSeconds = 0;
    QString total;
};
Times times(double totalSeconds, qint32 sums);
QString totalTimeText(double totalSeconds);

// "Your Score: 71.7/100 Marks." Decimals are written with dec, the decimal separator.
QString scoreLine(double outOf100, const QString &dec);

// Header lines. The first page's mode line carries the class when there is one; the
// continuation pages' never does.
QString nameLine(const QString &name);
QString modeLine(const QString &label, const QString &date, const QString &className = QString());
// The line that names a standard-form session's sums.
QString topicLine(SumType sumType);

// Summary lines.
QString resultLine(qint32 sums, qint32 right, double outOf100, const QString &dec);
QString timeLine(const Times &t, const QString &dec);
QString helpNote();

// Rows of significant-figure sums. The answer form chosen in the set-up panel picks which
// correct answers a row shows; the student's answer is laid out with a raised exponent
// when it has exactly one "x" or exactly one "^".
bool exponentLayout(qint32 xCount, qint32 caretCount);

QString expressText(const QString &question);  // "Express 12,345"
// "correct to 3 significant figures.": the sum's figuresText and figuresWords.
QString correctToText(const QString &figuresText, const QString &figuresWords);
QString correctAnswerLabel(AnswerForm form);

struct StudentLine {
    QString label;
    int column = 0;      // x of the student's answer
    int markBase = 0;    // the mark stands at markBase + the answer's width (+ exponent's)
    int markDy = 26;     // baseline of the mark below the row's first baseline
    int widthExtra = 0;  // added to the answer's width before its fraction is dropped
};
StudentLine studentLine(AnswerForm form, bool exponent);

}  // namespace Report
