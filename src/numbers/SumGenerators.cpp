/*
 * Draws the sums a session poses and writes each one into the record of the sum on screen: a
 * number and the figures to round it to for Significant Figures, or a Standard Form question with
 * its correct answer. Mantissas are drawn as whole numbers and scaled below ten, then added,
 * subtracted, multiplied and divided as exact decimals, and turned into text only at the end, with
 * the session's decimal separator. Each draw also sets the help page. Every function works on the
 * last record, so the sum must be started first; without one they leave the session untouched.
 */
#include "numbers/SumGenerators.h"

#include "numbers/DecimalText.h"
#include "numbers/Grouping.h"
#include "numbers/Platform.h"
#include "numbers/TextHelpers.h"

#include <algorithm>
#include <optional>

namespace {

// ---------------------------------------------------------------------------------------
// Exact decimals. Mantissas are compared and summed on their exact values: worked out by
// dividing by ten in floating point, 1.12 + 8.88 falls just short of 10 and 2.2 - 1.2 just
// exceeds 1, and such sums would slip past the bounds of a draw.

// units x 10^exp10. The operands have at most five digits and the powers of ten of two
// terms lie at most a few places apart, so qint64 never overflows.
struct Exact {
    qint64 units = 0;
    int exp10 = 0;
};

// 10^k by repeated multiplication; a k of 0 or less gives 1.
qint64 powerOfTen(int k)
{
    qint64 p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

// Decimal digits of a non-negative value, with 0 counted as one digit: 3333 gives 4.
int digitCount(qint64 v)
{
    int n = 1;
    for (; v >= 10; v /= 10)
        ++n;
    return n;
}

Exact whole(qint64 n) { return {n, 0}; }

// Both written at the lower power of ten.
std::pair<qint64, qint64> aligned(const Exact &a, const Exact &b)
{
    // 2.5 as {25, -1} and 3 as {3, 0} align at -1 as 25 and 30: only the term with the higher
    // power is scaled.
    const int e = std::min(a.exp10, b.exp10);
    return {a.units * powerOfTen(a.exp10 - e), b.units * powerOfTen(b.exp10 - e)};
}

bool lessThan(const Exact &a, const Exact &b)
{
    const auto [x, y] = aligned(a, b);
    return x < y;
}

bool equal(const Exact &a, const Exact &b)
{
    const auto [x, y] = aligned(a, b);
    return x == y;
}

Exact plus(const Exact &a, const Exact &b)
{
    const auto [x, y] = aligned(a, b);
    return {x + y, std::min(a.exp10, b.exp10)};
}

Exact minus(const Exact &a, const Exact &b)
{
    const auto [x, y] = aligned(a, b);
    return {x - y, std::min(a.exp10, b.exp10)};
}

// Units multiply and powers add: 2.5 x 3 is {75, -1}.
Exact times(const Exact &a, const Exact &b) { return {a.units * b.units, a.exp10 + b.exp10}; }

Exact timesTenTo(Exact a, int e)
{
    a.exp10 += e;
    return a;
}

// a / b when the quotient is a finite decimal of a few digits, as every quotient posed is.
std::optional<Exact> dividedBy(const Exact &a, const Exact &b)
{
    // Scales the dividend by 10^k until the divisor's units divide it: for 6 / 4, k = 0 fails and
    // 60 / 4 = 15 gives {15, -1}, which is 1.5. A quotient needing more than twelve extra places,
    // such as 1 / 3, gives nullopt.
    for (int k = 0; k <= 12; ++k) {
        const qint64 num = a.units * powerOfTen(k);
        if (num % b.units == 0)
            return Exact{num / b.units, a.exp10 - b.exp10 - k};
    }
    return std::nullopt;
}

const Exact kOne{1, 0};
const Exact kTen{10, 0};

// Divided by ten until below ten; a number already below ten is its own mantissa.
Exact mantissaOf(Exact v)
{
    // whole(3333) has lead 3 and becomes 3.333; whole(10) has lead 1 and becomes {10, -1}, which
    // is 1.0. A value below ten has a lead of 0 or less and is returned unchanged.
    const int lead = digitCount(v.units) - 1 + v.exp10;  // power of ten of the first digit
    if (lead >= 1)
        v.exp10 -= lead;
    return v;
}

DecimalText::Decimal toDecimal(const Exact &v)
{
    // The value goes to DecimalText in scientific form with '.' as its separator, so the session's
    // separator plays no part here: {3333, -3} is passed as "3333e-3".
    return DecimalText::parse(QString::number(v.units) + QLatin1Char('e') + QString::number(v.exp10),
                              QStringLiteral("."));
}

// The nearest double, so that CStr and Format write the decimal back without residue.
double toDouble(const Exact &v) { return DecimalText::toDouble(toDecimal(v)); }

QString mantissaText(const Session &s, const Exact &m) { return CStr(toDouble(m), s.separators.dec); }

// A power written after " x 10" in a question or answer: empty for 1.
QString exponentEntry(int e) { return e == 1 ? QString() : CStr(qint64(e)); }

QString cutTrailingDecimalSeparator(const Session &s, const QString &text)
{
    // Drops a decimal separator left at the very end, so "4." becomes "4"; any other text is
    // returned as it is.
    return Right(text, 1) == s.separators.dec ? Left(text, Len(text) - 1) : text;
}

// ---------------------------------------------------------------------------------------
// Draws.

int toss() { return Random::InRange(1, 2); }

// 1..top, made negative on a toss of 1.
int signedExponent(int top)
{
    // Never 0: the magnitude runs from 1 to top and the toss only picks the sign.
    const int e = Random::InRange(1, top);
    return toss() == 1 ? -e : e;
}

// ---------------------------------------------------------------------------------------
// Texts of the sum on screen.

void writeQuestion(SumRecord &sum, const QString &first, int e1, const QString &op, const QString &second, int e2)
{
    // Through exponentEntry a power of 1 leaves headPower or tailPower empty; the tail opens with
    // the operator text, such as " + ".
    sum.questionHead = first + QStringLiteral(" x 10");
    sum.headPower = exponentEntry(e1);
    sum.questionTail = op + second + QStringLiteral(" x 10");
    sum.tailPower = exponentEntry(e2);
}

// Writes the answer head and power and the mantissa part of the answer as typed for the
// result x, and returns the answer's power of ten; the caller appends "x10^" and it to the
// answer as typed after setting the help page.
// The result is rounded half up to six figures on its exact value before Format writes it,
// so a seventh figure of 5 always rounds up.
int writeAnswer(const Session &s, SumRecord &sum, const DecimalText::Decimal &x)
{
    const double rounded = DecimalText::toDouble(DecimalText::roundSignificant(x, 6));
    const QString f = Format(rounded, QStringLiteral("#.#####e"), s.separators.dec);
    const QString mantissa = cutTrailingDecimalSeparator(s, NthField(f, QStringLiteral("e"), 1));
    sum.answerAsTyped = mantissa;
    sum.answerHead = mantissa + QStringLiteral(" x 10");
    // p is the power of ten of the rounded result, so for 3.2 + 9.9 at 10^2 the value is 1310 and
    // p is 3.
    const int p = int(CDbl(NthField(f, QStringLiteral("e"), 2), s.separators.dec));
    sum.answerPower = exponentEntry(p);
    return p;
}

int writeAnswer(const Session &s, SumRecord &sum, const Exact &x) { return writeAnswer(s, sum, toDecimal(x)); }

// The power is written here even when it is 1, as "x10^1", although answerPower stays empty for
// it.
void appendAnswerExponent(SumRecord &sum, int p) { sum.answerAsTyped += QStringLiteral("x10^") + CStr(qint64(p)); }

const QString kPlus = QStringLiteral(" + ");
const QString kMinus = QStringLiteral(" \u2013 ");
const QString kTimes = QStringLiteral(" x ");
// A quotient's question head opens a bracket, and kDivide closes it and opens another for the
// divisor.
const QString kDivide = QStringLiteral(") \u00f7 (");

// The number and its ordinary form shared by the two conversions.
struct Conversion {
    Exact m;
    int e = 0;
    QString ordinary;  // ungrouped
};

Conversion drawConversion(const Session &s)
{
    Conversion c;
    // A whole number of two to three or of four to five digits, scaled to its mantissa: 452 gives
    // 4.52, and with e = -3 the value becomes 0.00452.
    const int n = toss() == 1 ? Random::InRange(10, 999) : Random::InRange(1000, 99999);
    c.m = mantissaOf(whole(n));
    c.e = signedExponent(8);
    double v = toDouble(timesTenTo(c.m, c.e));
    // The mantissa has at most four decimals, so from 10^4 upwards the value is whole, and
    // rounding makes the double exactly that whole number before Format writes it.
    if (c.e >= 4)
        v = Round(v);
    // Twelve decimal places hold the most that a negative power can need, four mantissa decimals
    // shifted eight places; three hold what is left when e is 1.
    c.ordinary = cutTrailingDecimalSeparator(
        s, Format(v, c.e < 0 ? QStringLiteral("#.############") : QStringLiteral("#.###"), s.separators.dec));
    return c;
}

// The answer of a product or quotient: p x 10^e1 times or divided by q x 10^e2.
DecimalText::Decimal quotient(const Exact &p, int e1, const Exact &q, int e2)
{
    // The exact path is taken when the quotient is a short decimal; otherwise the powers of ten
    // are applied and the two doubles are divided.
    if (const std::optional<Exact> r = dividedBy(p, q))
        return toDecimal(timesTenTo(*r, e1 - e2));
    return DecimalText::fromDouble(toDouble(timesTenTo(p, e1)) / toDouble(timesTenTo(q, e2)));
}

}  // namespace

// ---------------------------------------------------------------------------------------

ProgramNumber drawProgramNumber(Session &s)
{
    ProgramNumber drawn;
    SumRecord *sum = s.currentSum();
    // Without a sum on screen an empty ProgramNumber comes back and nothing is written.
    if (!sum)
        return drawn;
    const int n = s.sumNumber();
    const QString &dec = s.separators.dec;

    int figures = 0;
    for (int attempt = 1;; ++attempt) {
        // band picks the scale of the whole part: below 3 up to about 10^8, below 6 up to about
        // 10^7, and otherwise up to about 10^6.
        const int band = int(Round(Rnd() * 9 + 1));
        double raw;
        if (band < 3)
            raw = Rnd() * 1e8 + 1;
        else if (band < 6)
            raw = Rnd() * 1e7 + 1;
        else
            raw = Rnd() * 1e6 + 1;
        const qint32 whole = qint32(Round(raw));

        double value;
        // When Rnd() falls below 0.2 the number stays whole; otherwise it is divided by 10^power,
        // with power from 2 to 13, and that divisor is built as "1" followed by power zeros and
        // read back with CDbl.
        if (Rnd() < 0.2) {
            value = whole;
        } else {
            const int power = int(Round(Rnd() * 11 + 2));
            value = whole / CDbl(QStringLiteral("1") + QString(power, QLatin1Char('0')), dec);
        }
        drawn.value = value;

        const QString mantissa =
            NthField(Format(value, QStringLiteral("#.############e+"), dec), QStringLiteral("e"), 1);
        // The scientific mantissa's length less one for its separator counts the significant
        // figures the number has.
        const int digits = Len(mantissa) - 1;

        figures = int(Round(Rnd() * 4 + 1));
        // The figures asked stay below the figures the number has: with 3 digits and 5 drawn, 2
        // are asked, and a one-digit number is asked to 1.
        if (figures > digits)
            figures = digits >= 2 ? digits - 1 : 1;

        // The format and the help page follow the size of the number: below 1, whole, or whole
        // with decimals. numberPlain is the ungrouped text by which repeats are judged.
        if (value < 1) {
            sum->numberPlain = Format(value, QStringLiteral("#.##############"), dec);
            s.helpPage = HelpPage::RoundingBelowOne;
        } else if (Round(value) == value) {
            sum->numberPlain = Format(value, QStringLiteral("###############"), dec);
            s.helpPage = HelpPage::RoundingWholeNumbers;
        } else {
            sum->numberPlain = Format(value, QStringLiteral("#########.######"), dec);
            s.helpPage = HelpPage::RoundingDecimals;
        }

        // Only earlier records count, since sums.begin() + (n - 1) stops before the sum on screen,
        // whose numberPlain has just been written.
        const bool repeated = std::any_of(s.sums.begin(), s.sums.begin() + (n - 1), [&](const SumRecord &earlier) {
            return earlier.numberPlain == sum->numberPlain;
        });
        // After kMaxRedraws the last draw stands, even if it repeats an earlier sum.
        if (!repeated || attempt >= kMaxRedraws)
            break;
    }

    drawn.shown = groupDigits(sum->numberPlain, s.separators);
    drawn.figures = figures;
    // One figure takes the singular: "The number correct to 1 significant figure."
    drawn.instruction =
        QStringLiteral("The number correct to ") + CStr(qint64(figures))
        + (figures == 1 ? QStringLiteral(" significant figure.") : QStringLiteral(" significant figures."));
    return drawn;
}

void recordProgramNumber(Session &s, const ProgramNumber &drawn, const QString &numberFieldText)
{
    SumRecord *sum = s.currentSum();
    if (!sum)
        return;
    // The record takes the text the number field shows rather than drawn.shown, and the figures go
    // to the session's figuresAsked, not to the record.
    sum->numberShown = numberFieldText;
    s.figuresAsked = drawn.figures;
}

// ---------------------------------------------------------------------------------------

void poseStandardFormSum(Session &s)
{
    SumRecord *sum = s.currentSum();
    // Does nothing without a sum on screen, outside Standard Form, or before a sum type is chosen.
    if (!sum || !s.setup.standardForm() || s.setup.lacksSumType())
        return;
    const int n = s.sumNumber();
    const SessionMode mode = sessionMode(s.setup);

    for (int attempt = 1;; ++attempt) {
        switch (mode) {
        case ModeToStandardForm:
            poseToStandardForm(s);
            break;
        case ModeToOrdinaryForm:
            poseToOrdinaryForm(s);
            break;
        case ModeAddSubtractEasy:
            poseAddSubtractEasy(s);
            break;
        case ModeAddSubtractAverage:
            // The Average modes pose Easy sums for the session's first three sums.
            if (n < 4)
                poseAddSubtractEasy(s);
            else
                poseAddSubtractAverage(s);
            break;
        case ModeMultiplyDivideEasy:
            poseMultiplyDivideEasy(s);
            break;
        case ModeMultiplyDivideAverage:
            if (n < 4)
                poseMultiplyDivideEasy(s);
            else
                poseMultiplyDivideAverage(s);
            break;
        case ModeMiscEasy:
            // Miscellaneous picks addition-and-subtraction or multiplication-and-division on a
            // fresh toss at each draw.
            if (toss() == 1)
                poseAddSubtractEasy(s);
            else
                poseMultiplyDivideEasy(s);
            break;
        case ModeMiscAverage:
            if (toss() == 1)
                poseAddSubtractAverage(s);
            else
                poseMultiplyDivideAverage(s);
            break;
        default:
            break;
        }

        // Exponents are not compared: a sum differing only in its powers of ten repeats.
        const bool repeated = std::any_of(s.sums.begin(), s.sums.begin() + (n - 1), [&](const SumRecord &earlier) {
            return earlier.questionHead == sum->questionHead && earlier.questionTail == sum->questionTail;
        });
        if (!repeated || attempt >= kMaxRedraws)
            break;  // after kMaxRedraws the last draw is kept rather than hang
        // A conversion leaves some of these parts unwritten, so they are cleared to keep a
        // rejected draw's values out of the next one; the head and the answer are always
        // rewritten.
        sum->questionTail.clear();
        sum->headPower.clear();
        sum->tailPower.clear();
        sum->answerPower.clear();
    }
}

void poseToStandardForm(Session &s)
{
    SumRecord *sum = s.currentSum();
    if (!sum)
        return;
    const Conversion c = drawConversion(s);
    // The question is the grouped ordinary number, and the answer is the mantissa with its power.
    sum->answerHead = mantissaText(s, c.m) + QStringLiteral(" x 10");
    sum->questionHead = groupDigits(c.ordinary, s.separators);
    sum->answerPower = exponentEntry(c.e);
    sum->answerAsTyped = mantissaText(s, c.m) + QStringLiteral("x10^") + CStr(qint64(c.e));
    s.helpPage = HelpPage::ToStandardForm;
}

void poseToOrdinaryForm(Session &s)
{
    SumRecord *sum = s.currentSum();
    if (!sum)
        return;
    const Conversion c = drawConversion(s);
    sum->questionHead = mantissaText(s, c.m) + QStringLiteral(" x 10");
    sum->headPower = exponentEntry(c.e);
    // The typed answer is the ungrouped ordinary text and the head is its grouped form;
    // answerPower is not written here.
    sum->answerAsTyped = c.ordinary;
    sum->answerHead = groupDigits(c.ordinary, s.separators);
    s.helpPage = HelpPage::ToOrdinaryForm;
}

void poseAddSubtractEasy(Session &s)
{
    SumRecord *sum = s.currentSum();
    if (!sum)
        return;
    int p = 0;
    if (toss() == 1) {
        Exact a, b;
        // When c is 1 the first pair stands as drawn, so the sum may reach 10 and move the answer
        // up one power; otherwise pairs are redrawn until their sum is below 10.
        const int c = Random::InRange(1, 4);
        for (int attempt = 1;; ++attempt) {
            a = mantissaOf(whole(Random::InRange(10, 3333)));
            b = mantissaOf(whole(Random::InRange(10, 999)));
            if (c == 1 || lessThan(plus(a, b), kTen) || attempt >= kMaxRedraws)
                break;
        }
        const int e = signedExponent(9);
        writeQuestion(*sum, mantissaText(s, a), e, kPlus, mantissaText(s, b), e);
        p = writeAnswer(s, *sum, timesTenTo(plus(a, b), e));
        s.helpPage = e > 0 ? HelpPage::AddingPositivePowers : HelpPage::AddingNegativePowers;
    } else {
        Exact a, b;
        for (int attempt = 1;; ++attempt) {
            const Exact first = mantissaOf(whole(Random::InRange(10, 999)));
            const Exact second = mantissaOf(whole(Random::InRange(10, 999)));
            // The larger mantissa goes first. Both lie from 1 to 9.99, so the difference is always
            // below 10 and the test in effect asks for more than 1; equal pairs are redrawn.
            a = lessThan(first, second) ? second : first;
            b = lessThan(first, second) ? first : second;
            const Exact diff = minus(a, b);
            if ((lessThan(kOne, diff) && lessThan(diff, kTen)) || attempt >= kMaxRedraws)
                break;
        }
        const int e = signedExponent(9);
        writeQuestion(*sum, mantissaText(s, a), e, kMinus, mantissaText(s, b), e);
        p = writeAnswer(s, *sum, timesTenTo(minus(a, b), e));
        s.helpPage = e > 0 ? HelpPage::SubtractingPositivePowers : HelpPage::SubtractingNegativePowers;
    }
    appendAnswerExponent(*sum, p);
}

void poseAddSubtractAverage(Session &s)
{
    SumRecord *sum = s.currentSum();
    if (!sum)
        return;
    int p = 0;
    if (toss() == 1) {
        const Exact a = mantissaOf(whole(Random::InRange(10, 3333)));
        const Exact b = mantissaOf(whole(Random::InRange(10, 999)));
        const int e1 = signedExponent(9);
        int e2 = e1;
        // When InRange(1, 5) gives 1, e2 is redrawn to within two of e1, and it may land on e1
        // again; otherwise both terms share e1.
        if (Random::InRange(1, 5) == 1) {
            for (int attempt = 1;; ++attempt) {
                e2 = signedExponent(9);
                if (std::abs(e1 - e2) <= 2 || attempt >= kMaxRedraws)
                    break;
            }
        }
        writeQuestion(*sum, mantissaText(s, a), e1, kPlus, mantissaText(s, b), e2);
        // The terms are scaled before they are added: 3.2 x 10^2 + 9.9 x 10^1 is summed as 320 +
        // 99 = 419, which is 4.19 x 10^2.
        p = writeAnswer(s, *sum, plus(timesTenTo(a, e1), timesTenTo(b, e2)));
        // signedExponent never gives 0, so the positive page needs both powers to be 1 or more; a
        // single negative power picks the other page.
        s.helpPage = e1 >= 1 && e2 >= 1 ? HelpPage::AddingPositivePowers : HelpPage::AddingNegativePowers;
    } else {
        Exact a, b;
        for (int attempt = 1;; ++attempt) {
            a = mantissaOf(whole(Random::InRange(10, 999)));
            b = mantissaOf(whole(Random::InRange(10, 999)));
            // Equal mantissas at equal powers would make the difference zero, so such pairs are
            // redrawn.
            if (!equal(a, b) || attempt >= kMaxRedraws)
                break;
        }
        int e1 = 0;
        int e2 = 0;
        if (Random::InRange(1, 5) == 1) {
            // The first term keeps the higher power of ten.
            const int e = signedExponent(9);
            // When a is below b, a shift of 1 or 2 still puts a x 10^(e+d) above b x 10^e, because
            // a is at least 1 and b is below 10. When a is above b, one place is enough. Either
            // way the answer is positive: 2.5 at 10^4 less 7.1 at 10^3 is 25000 – 7100 = 1.79 x
            // 10^4.
            if (lessThan(a, b)) {
                const int t = toss();
                const int d = Random::InRange(1, 2);
                if (t == 1) {
                    e2 = e;
                    e1 = e + d;
                } else {
                    e1 = e;
                    e2 = e - d;
                }
            } else if (toss() == 1) {
                e2 = e;
                e1 = e + 1;
            } else {
                e1 = e;
                e2 = e - 1;
            }
        } else {
            // Equal powers of ten: the larger mantissa comes first.
            if (lessThan(a, b))
                std::swap(a, b);
            e1 = e2 = signedExponent(9);
        }
        writeQuestion(*sum, mantissaText(s, a), e1, kMinus, mantissaText(s, b), e2);
        p = writeAnswer(s, *sum, minus(timesTenTo(a, e1), timesTenTo(b, e2)));
        s.helpPage = e1 >= 1 && e2 >= 1 ? HelpPage::SubtractingPositivePowers : HelpPage::SubtractingNegativePowers;
    }
    appendAnswerExponent(*sum, p);
}

void poseMultiplyDivideEasy(Session &s)
{
    SumRecord *sum = s.currentSum();
    if (!sum)
        return;
    int p = 0;
    if (toss() == 1) {
        Exact a;
        qint64 k = 0;
        for (int attempt = 1;; ++attempt) {
            // A range of 10 to 3333 adds four-figure mantissas from 1 to 3.333 to the shorter
            // ones. Pairs are redrawn until a x k is below 10; as k is at least 2, the product's
            // power is then e1 + e2. For example, 3125 gives 3.125, and with k = 3 the product
            // 9.375 is accepted.
            const int c = Random::InRange(1, 4);
            const int n = c == 1 ? Random::InRange(10, 999) : Random::InRange(10, 3333);
            k = Random::InRange(2, 9);
            a = mantissaOf(whole(n));
            if (lessThan(times(a, whole(k)), kTen) || attempt >= kMaxRedraws)
                break;
        }
        const int e1 = signedExponent(9);
        const int e2 = signedExponent(9);
        // The mantissa and k swap places on a toss; the powers keep theirs.
        const bool aFirst = toss() == 1;
        const Exact first = aFirst ? a : whole(k);
        const Exact second = aFirst ? whole(k) : a;
        writeQuestion(*sum, mantissaText(s, first), e1, kTimes, mantissaText(s, second), e2);
        p = writeAnswer(s, *sum, timesTenTo(times(first, second), e1 + e2));
        s.helpPage = HelpPage::Multiplying;
    } else {
        Exact dividend;
        qint64 k = 0;
        for (int attempt = 1;; ++attempt) {
            const int c = Random::InRange(1, 3);
            const int n = c == 1 ? Random::InRange(10, 99) : Random::InRange(10, 555);
            k = Random::InRange(2, 9);
            // dividend is the mantissa of n x k, so dividend / k is n scaled by that same power of
            // ten and divides exactly. With n = 250 and k = 3, 750 gives 7.5 and 7.5 / 3 = 2.5;
            // with n = 37 and k = 4, 148 gives 1.48, which is below 4 and is redrawn.
            dividend = mantissaOf(whole(n * k));
            // dividend / k is 1 or more; it is always below 10.
            if (!lessThan(dividend, whole(k)) || attempt >= kMaxRedraws)
                break;
        }
        const int e1 = signedExponent(9);
        const int e2 = signedExponent(9);
        writeQuestion(*sum, QStringLiteral("(") + mantissaText(s, dividend), e1, kDivide, mantissaText(s, whole(k)),
                      e2);
        // The exact path of quotient is taken here, and while the quotient is 1 or more the
        // answer's power is e1 - e2.
        p = writeAnswer(s, *sum, quotient(dividend, e1, whole(k), e2));
        s.helpPage = HelpPage::Dividing;
    }
    appendAnswerExponent(*sum, p);
}

void poseMultiplyDivideAverage(Session &s)
{
    SumRecord *sum = s.currentSum();
    if (!sum)
        return;
    int p = 0;
    if (toss() == 1) {
        const Exact a = mantissaOf(whole(Random::InRange(10, 999)));
        // b is 2 to 9, or 1.0 to 2.9 when drawn from 10 to 29, so the product can reach 10 and
        // move the answer up one power of ten.
        const Exact b = mantissaOf(whole(Random::InRange(2, 29)));
        const int e1 = signedExponent(9);
        const int e2 = signedExponent(9);
        // The powers of ten keep their places whichever mantissa stands first.
        const bool aFirst = toss() == 1;
        const Exact first = aFirst ? a : b;
        const Exact second = aFirst ? b : a;
        writeQuestion(*sum, mantissaText(s, first), e1, kTimes, mantissaText(s, second), e2);
        p = writeAnswer(s, *sum, timesTenTo(times(first, second), e1 + e2));
        // 4.5 x 2.8 = 12.6 gives 1.26 x 10^(e1 + e2 + 1) and the adjusted page; the test uses a
        // and b, whose product does not depend on their order.
        s.helpPage = lessThan(times(a, b), kTen) ? HelpPage::Multiplying : HelpPage::MultiplyingAdjusted;
    } else {
        const int n = Random::InRange(10, 99);
        // q is 2 to 9, or 1.0, 1.1 or 1.2 when drawn from 10 to 12. The dividend is the mantissa
        // of n x q, so dividend / q is exact but may fall below 1: with n = 15 and q = 8, 120
        // gives 1.2, and 1.2 / 8 = 0.15 is 1.5 x 10^(e1 - e2 - 1).
        const Exact q = mantissaOf(whole(Random::InRange(2, 12)));
        const Exact dividend = mantissaOf(times(whole(n), q));
        const int e1 = signedExponent(9);
        const int e2 = signedExponent(9);
        writeQuestion(*sum, QStringLiteral("(") + mantissaText(s, dividend), e1, kDivide, mantissaText(s, q), e2);
        p = writeAnswer(s, *sum, quotient(dividend, e1, q, e2));
        // A dividend below q is what brings the quotient below 1, and with it the adjusted page.
        s.helpPage = lessThan(dividend, q) ? HelpPage::DividingAdjusted : HelpPage::Dividing;
    }
    appendAnswerExponent(*sum, p);
}
