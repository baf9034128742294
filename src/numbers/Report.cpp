/*
 * Builds the printed report's text lines from session figures: time splits, score, header, summary
 * and sum-row texts. times and totalTimeText do the only arithmetic, and timeLine joins their
 * results; studentLine picks the student answer's label and page offsets by answer form and
 * exponent layout.
 */
#include "numbers/Report.h"

#include "numbers/TextHelpers.h"

namespace Report {

Times times(double totalSeconds, qint32 sums)
{
    Times t;
    // Every print run has at least one sum; a zero count only guards the division.
    const double average = sums > 0 ? Round(totalSeconds / sums * 10) / 10 : 0;
    // Minutes are truncated: an average of 75.3 s gives 1 minute and leaves 15.3 seconds.
    t.averageMinutes = qint32(average / 60);
    // Taking the minutes off can leave 15.299999999999997 for 75.3 - 60: keep whole tenths.
    t.averageSeconds = Round((average - 60.0 * t.averageMinutes) * 10) / 10;
    t.total = totalTimeText(totalSeconds);
    return t;
}

QString totalTimeText(double totalSeconds)
{
    // Each field is truncated: 3725.9 s gives h = 1, rest = 125, m = 2, s = 5, so "1:2:5. "; the
    // trailing ". " lets timeLine append straight after it.
    const qint64 h = qint64(totalSeconds / 60 / 60);
    const qint64 rest = qint64(totalSeconds - 3600.0 * h);
    const qint64 m = qint64(rest / 60.0);
    const qint64 s = rest - 60 * m;
    return CStr(h) + QLatin1Char(':') + CStr(m) + QLatin1Char(':') + CStr(s) + QStringLiteral(". ");
}

QString scoreLine(double outOf100, const QString &dec)
{
    return QStringLiteral("Your Score: ") + CStr(outOf100, dec) + QStringLiteral("/100 Marks.");
}

QString nameLine(const QString &name) { return QStringLiteral("Name: ") + name; }

QString modeLine(const QString &label, const QString &date, const QString &className)
{
    // The spacing between the fields is fixed in the text itself.
    QString line = QStringLiteral("Tallimo   Mode: ") + label + QStringLiteral("    Date: ") + date;
    // Any class text counts, blanks included.
    if (!className.isEmpty())
        line += QStringLiteral("   Class: ") + className;
    return line;
}

QString topicLine(SumType sumType)
{
    switch (sumType) {
    case SumType::ToStandardForm: return QStringLiteral("Convert To Standard Form");
    case SumType::ToOrdinaryForm: return QStringLiteral("Convert To Ordinary Form");
    // Every sum type other than the two conversions gets the evaluation line.
    default: return QStringLiteral("Evaluate, giving your answers in Standard Form");
    }
}

QString resultLine(qint32 sums, qint32 right, double outOf100, const QString &dec)
{
    return QStringLiteral("RESULT: Sums done: ") + CStr(sums) + QStringLiteral("; Sums correct: ") + CStr(right)
        + QStringLiteral("; Score: ") + CStr(outOf100, dec) + QStringLiteral("/100 Marks.");
}

QString timeLine(const Times &t, const QString &dec)
{
    QString line = QStringLiteral("Total time: ") + t.total + QStringLiteral("Average time per sum: ");
    if (t.averageMinutes != 0)
        line += CStr(t.averageMinutes) + QStringLiteral(" min. ");
    return line + CStr(t.averageSeconds, dec) + QStringLiteral(" s.");
}

QString helpNote()
{
    return QStringLiteral("('H' at the end of a sum indicates that Help was used successfully for that sum.)");
}

// Exactly one of either marker is enough; two "x" and no "^" is not an exponent layout.
bool exponentLayout(qint32 xCount, qint32 caretCount) { return xCount == 1 || caretCount == 1; }

QString expressText(const QString &question) { return QStringLiteral("Express ") + question; }

QString correctToText(const QString &figuresText, const QString &figuresWords)
{
    return QStringLiteral("correct to ") + figuresText + figuresWords;
}

QString correctAnswerLabel(AnswerForm form)
{
    switch (form) {
    case AnswerForm::Either: return QStringLiteral("Answer:   ");
    case AnswerForm::OrdinaryOnly: return QStringLiteral("Answer (Ordinary Form): ");
    // Standard only breaks out to share the final label with any other value.
    case AnswerForm::StandardOnly: break;
    }
    return QStringLiteral("Answer (Std Form):   ");
}

StudentLine studentLine(AnswerForm form, bool exponent)
{
    // Columns by answer form: either, ordinary only, standard only.
    const int o = form == AnswerForm::Either ? 0 : form == AnswerForm::OrdinaryOnly ? 1 : 2;
    StudentLine line;
    if (exponent) {
        static const int column[] = {380, 185, 165};
        static const int markBase[] = {378, 186, 166};
        line.label = QStringLiteral("Your answer: ");
        line.column = column[o];
        line.markBase = markBase[o];
        // The exponent layout sets the mark one pixel higher for standard-only answers and widens
        // the answer by 8.
        line.markDy = form == AnswerForm::StandardOnly ? 25 : 26;
        line.widthExtra = 8;
    } else {
        // The plain layout keeps the default markDy of 26 and adds no width.
        static const int column[] = {109, 185, 165};
        static const int markBase[] = {120, 196, 174};
        line.label = form == AnswerForm::Either ? QStringLiteral("Your ans: ") : QStringLiteral("Your answer: ");
        line.column = column[o];
        line.markBase = markBase[o];
    }
    return line;
}

}  // namespace Report
