/*
 * Turns the copy's state into positioned note texts and draws them. items adds a heading, then, by
 * topic, either a mode note or a sum-type note followed by a worked example whose decimal points
 * use the separator passed in. Example appends each example line and places every exponent at the
 * pixel width of the text before it. paint breaks items that carry a width through wrapLines and
 * draws each line kLineStep below the one before, in font() and kColour. Exponents line up only if
 * the metrics passed to items come from font(), the font paint uses.
 */
#include "info/PracticeNote.h"

#include "app/ControlHelpers.h"

#include <QPainter>
#include <cmath>

namespace PracticeNote {

namespace {

// The note texts are named by letter. A and B are the two significant-figures modes, C to F are
// the standard-form sum types, and the digits 1 and 2 split a type either by direction or by
// level.
const char *const kNoteA = "In the default mode, sums will be provided by Tallimo. Numbers of different values and "
                           "different number of digits will be generated at random.";
const char *const kNoteB = "In this mode, you must key in your own sums. After keying in the number (maximum 30 "
                           "digits), you need to select the number of significant figures required (maximum 12 "
                           "significant figures).";
const char *const kNoteC1 = "Conversion from ordinary form to Standard Form.";
const char *const kNoteC2 = "Conversion from Standard Form to ordinary form.";
const char *const kNoteD1 = "Addition and subtraction of numbers in standard form. Simple sums that are suitable for "
                            "beginners. (Answers are to be in standard form only.)";
const char *const kNoteD2 = "Addition and subtraction of numbers in standard form. Includes sums that need a shift "
                            "of decimal point before adding or subtracting. (Answers are to be in standard form "
                            "only.)";
const char *const kNoteE1 = "Multiplication and division of numbers in standard form. Multiplication or division by "
                            "single-digit numbers. (Answers are to be in standard form only.)";
const char *const kNoteE2 = "Multiplication and division of numbers in standard form. Multiplication or division by "
                            "numbers of up to 2 digits. (Answers are to be in standard form only.)";
const char *const kNoteF = "Miscellaneous sums in Standard Form, including addition, subtraction, multiplication "
                           "and division. (Answers are to be in standard form only.)";

// Builds one example: its line, and each exponent after the "x 10" that ends the text
// before it, measured in whole pixels with the fraction dropped.
class Example {
public:
    Example(QList<Item> &out, const QFontMetricsF &fm) : out(out), fm(fm) {}

    // The floor drops the fraction, so a prefix 83.7 pixels wide places its exponent at x 83.
    int width(const QString &t) const { return int(std::floor(fm.horizontalAdvance(t))); }

    void line(const QString &t, int x, int baseline) { out.append({t, x, baseline, 0}); }
    // An exponent standing after prefix, on the line at this baseline.
    void exponent(const char *power, const QString &prefix, int baseline)
    {
        // The exponent sits 3 pixels above the baseline, in the same font. Its x is the whole
        // width of prefix measured from 0, so a line that starts further right needs a prefix that
        // includes that indent.
        out.append({QString::fromLatin1(power), width(prefix), baseline - 3, 0});
    }

private:
    QList<Item> &out;
    const QFontMetricsF &fm;
};

}  // namespace

QFont font() { return Controls::designFont(QStringLiteral("Helvetica"), 12); }

QList<Item> items(const State &s, const QString &d, const QFontMetricsF &fm, int width)
{
    QList<Item> out;
    auto note = [&](const char *text, bool wrapped) {
        // Notes sit at baseline 40, under the heading at 17. A wrapped note of three lines ends at
        // 40 + 2 × 13 = 66, which is why the examples below a wrapped note start at 70 or 80.
        out.append({QString::fromUtf8(text), 0, 40, wrapped ? width : 0});
    };
    if (s.topic == Topic::SignificantFigures) {
        out.append({QStringLiteral("Significant Figures"), 0, 17, 0});
        if (s.source == SumSource::Program)
            note(kNoteA, true);
        else if (s.source == SumSource::Student)
            note(kNoteB, true);
        return out;
    }
    // Any topic other than the two handled here yields an empty list, so nothing is drawn.
    if (s.topic != Topic::StandardForm)
        return out;
    out.append({QStringLiteral("Standard Form"), 0, 17, 0});

    const bool easy = s.level == Level::Easy;
    const QString lead = QStringLiteral("For example,  ");
    Example ex(out, fm);
    // SumType::None and any unlisted type reach default, which leaves only the heading and no
    // note.
    switch (s.sumType) {
    case SumType::ToStandardForm: {
        note(kNoteC1, false);
        const QString l = "For example, convert 123000 to 1" + d + "23 x 10";
        ex.line(l, 0, 60);
        ex.exponent("5", l, 60);
        break;
    }
    case SumType::ToOrdinaryForm: {
        note(kNoteC2, false);
        const QString first = "For example, convert 2" + d + "56 x 10";
        ex.line(first + "     to 0" + d + "0256", 0, 60);
        ex.exponent("-2", first, 60);
        break;
    }
    case SumType::AddSubtract: {
        note(easy ? kNoteD1 : kNoteD2, true);
        const int y = easy ? 70 : 80;
        const QString first = lead + "1" + d + "23 x 10";
        const QString l = first + "   + 2" + d + "51 x 10";
        ex.line(l, 0, y);
        ex.exponent("3", first, y);
        // The second exponent is measured after the whole line l, so it lands after the second "x
        // 10". The easy example uses a power of 3 for both terms.
        ex.exponent(easy ? "3" : "4", l, y);
        break;
    }
    case SumType::MultiplyDivide:
        if (easy) {
            note(kNoteE1, true);
            const QString first = lead + "1" + d + "23 x 10";
            const QString second = first + "   x 2 x 10";
            ex.line(second + "  ", 0, 70);
            ex.exponent("2", first, 70);
            ex.exponent("3", second, 70);
        } else {
            note(kNoteE2, true);
            const QString first = lead + "(1" + d + "23 x 10";
            // The ÷ sign goes through fromUtf8 because the literal holds it as UTF-8 bytes.
            const QString second = first + QString::fromUtf8("  ) ÷ (2 x 10");
            ex.line(second + "  )", 0, 80);
            ex.exponent("2", first, 80);
            ex.exponent("3", second, 80);
        }
        break;
    case SumType::Miscellaneous: {
        note(kNoteF, true);
        const QString first = lead + "8" + d + "56 x 10";
        const QString l = first + "   - 3" + d + "3 x 10";
        ex.line(l, 0, 70);
        // The second line starts under the first line's number, and its exponents are
        // measured as if the lead stood before it.
        const QString next = "1" + d + "5 x 10";
        const QString nextWhole = next + "   x 2 x 10";
        // This line is indented by the lead's width. Its exponents are measured with lead in front
        // of them, so their x values include that same indent.
        ex.line(nextWhole, ex.width(lead), 90);
        ex.exponent("8", first, 70);
        ex.exponent("8", l, 70);
        ex.exponent("3", lead + next, 90);
        ex.exponent("5", lead + nextWhole, 90);
        break;
    }
    default:
        break;
    }
    return out;
}

QStringList wrapLines(const QString &text, const QFontMetricsF &fm, int width)
{
    QStringList lines;
    QString line;
    // The text is split on single spaces only. A double space yields an empty word, which keeps
    // the extra space within the line.
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The first word of a line is always taken, so a word wider than width overflows on a line
        // of its own. An empty text ends with line empty and yields no lines at all.
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

void paint(QPainter &p, const QList<Item> &items)
{
    p.setFont(font());
    p.setPen(QColor::fromRgb(kColour));
    const QFontMetricsF fm(p.font(), p.device());
    for (const Item &item : items) {
        const QStringList lines = item.wrap > 0 ? wrapLines(item.text, fm, item.wrap) : QStringList{item.text};
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QPointF(item.x, item.y + i * kLineStep), lines.at(i));
    }
}

}  // namespace PracticeNote
