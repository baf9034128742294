/*
 * Draws the drills' questions and marks their answers through the shared helpers Format, CDbl, Rnd
 * and roundToFigures, using the separators the caller passes in. drawCounting and drawRounding
 * build one question each from Rnd() draws, and draw repeats them while the text matches one
 * already posed. keyPasses and textChanged filter the answer field. The two marking functions turn
 * a typed answer and a try count into a Marking, taking the count before the press and returning
 * it after. wrongOrRetry ends a question on its third wrong try, and a rounding answer is compared
 * with the separators removed from both sides.
 */
#include "numbers/Drills.h"

#include "numbers/Grouping.h"
#include "numbers/NumberText.h"
#include "numbers/Platform.h"
#include "numbers/SumGenerators.h"
#include "numbers/TextHelpers.h"

#include <algorithm>

namespace Drills {

namespace {

QString zeros(int count) { return QString(count, QLatin1Char('0')); }

// "1" followed by k zeros, read back as a number.
double tenTo(int k) { return CDbl(QStringLiteral("1") + zeros(k), QString()); }

// The significant digits of a value by an exponent mask: the text before "e" holds the
// first digit, the decimal separator and the further digits without trailing zeros.
int digitsBeforeExponent(double value, const QString &mask, const QString &dec)
{
    return Len(NthField(Format(value, mask, dec), QStringLiteral("e"), 1)) - 1;
}

Question drawCounting(const QString &dec)
{
    Question q;
    // band runs from 1 to 10: bands 1 and 2 draw up to 100000, bands 3 to 5 up to 10000 and the
    // rest up to 1000.
    const int band = int(Round(Rnd() * 9 + 1));
    const int range = band < 3 ? 100000 : (band < 6 ? 10000 : 1000);
    const qint32 whole = qint32(Round(Rnd() * range + 1));
    double value = whole;
    // When this draw is 0.2 or more the whole number is divided by 10^2 to 10^7, so it gets
    // decimals.
    if (Rnd() >= 0.2) {
        const int power = int(Round(Rnd() * 5 + 2));
        value = whole / tenTo(power);
    }
    if (value < 1)
        q.text = Format(value, QStringLiteral("#.##############"), dec);
    else if (Round(value) == value)
        q.text = Format(value, QStringLiteral("###############"), dec);
    else
        q.text = Format(value, QStringLiteral("#########.######"), dec);
    // The figures are counted on the text read back, so they match the number as the student sees
    // it.
    q.figures = digitsBeforeExponent(CDbl(q.text, dec), QStringLiteral("#.#############e+"), dec);

    // Below 0.2 appends one zero, below 0.5 two, below 0.7 three, otherwise none.
    const double zerosDraw = Rnd();
    const int appended = zerosDraw < 0.2 ? 1 : (zerosDraw < 0.5 ? 2 : (zerosDraw < 0.7 ? 3 : 0));
    if (appended > 0) {
        q.text += zeros(appended);
        // Zeros after decimals are significant; zeros that make a whole number larger are not.
        const double withZeros = CDbl(q.text, dec);
        // Zeros on a whole number multiply it ("25" becomes 2500, figures unchanged), while "2.5"
        // becoming "2.500" stays non-whole, so its figures go from 2 to 4.
        if (Round(withZeros) != withZeros)
            q.figures += appended;
    }
    return q;
}

Question drawRounding(Kind kind, const QString &dec)
{
    Question q;
    int digits = 0;
    const QString exponentMask = QStringLiteral("#.############e+");
    switch (kind) {
    case Kind::Whole: {
        // The same bands as the counting drill, scaling to 10^8, 10^7 or 10^6; the whole-number
        // text's length is its digit count.
        const int band = int(Round(Rnd() * 9 + 1));
        const double scale = band < 3 ? 1e8 : (band < 6 ? 1e7 : 1e6);
        q.value = Rnd() * scale + 1;
        q.text = Format(q.value, QStringLiteral("###############"), dec);
        digits = Len(q.text);
        break;
    }
    case Kind::Decimals: {
        // The numerator runs from 10^5 to about 10^8 and the divisor from 10^4 to 10^7; a result
        // below 1 is multiplied by 10 once.
        const double numerator = Round(Rnd() * 1e8 + 1e5);
        const int power = int(Round(Rnd() * 3 + 4));
        q.value = numerator / tenTo(power);
        if (q.value < 1)
            q.value *= 10;
        digits = digitsBeforeExponent(q.value, exponentMask, dec);
        q.text = Format(q.value, QStringLiteral("#.##########"), dec);
        break;
    }
    case Kind::BelowOne: {
        const double numerator = Round(Rnd() * 1e7 + 1);
        const int power = int(Round(Rnd() * 4 + 7));
        q.value = numerator / tenTo(power);
        // With a numerator of at most 10^7 + 1 over at least 10^7, only a value of 1 or just above
        // it is left, and dividing it by 1000 keeps it below 1.
        if (q.value >= 1)
            q.value /= 1000;
        digits = digitsBeforeExponent(q.value, exponentMask, dec);
        q.text = Format(q.value, QStringLiteral("#.##############"), dec);
        break;
    }
    // Counting questions come from drawCounting; reaching here would leave digits at 0 and so ask
    // for 1 figure.
    case Kind::Counting: break;
    }
    // From 1 to 5 figures. Example: a 3-digit number drawn with 5 is asked to 2 figures.
    q.figures = int(Round(Rnd() * 4 + 1));
    // Never more figures than the number has digits: one fewer, a single digit to 1.
    if (digits < q.figures)
        q.figures = digits >= 2 ? digits - 1 : 1;
    return q;
}

bool isDigitKey(const QString &key)
{
    return key.size() == 1 && key.at(0) >= QLatin1Char('0') && key.at(0) <= QLatin1Char('9');
}

bool isEditingKey(const QString &key)
{
    return key == NumberEntry::backspaceKey() || key == NumberEntry::returnKey() || key == NumberEntry::leftKey()
           || key == NumberEntry::rightKey() || key == NumberEntry::selectAllKey();
}

bool hasDecimals(Kind kind) { return kind == Kind::Decimals || kind == Kind::BelowOne; }

// The try is already counted: tries 1 and 2 ask again, the second in red, and any later try
// settles with the given message. The other fields of m are kept.
Marking wrongOrRetry(Marking m, const QString &settledMessage)
{
    if (m.tries < 3) {
        m.verdict = Verdict::Retry;
        m.message = tryAgain();
        m.colour = m.tries == 2 ? kRed : kMessageColour;
    } else {
        m.verdict = Verdict::Settled;
        m.message = settledMessage;
    }
    return m;
}

}  // namespace

Question drawOnce(Kind kind, const QString &dec)
{
    return kind == Kind::Counting ? drawCounting(dec) : drawRounding(kind, dec);
}

Question draw(Kind kind, const Posed &posed, int number, const QString &dec)
{
    // Clamping keeps the posed range inside the array; question 1 searches an empty range, so its
    // first draw is always kept.
    number = std::clamp(number, 1, kQuestions);
    Question q;
    for (int attempt = 1;; ++attempt) {
        q = drawOnce(kind, dec);
        // Searches posed[1..number-1]; entry 0 is never compared.
        const bool repeated = std::find(posed.begin() + 1, posed.begin() + number, q.text) != posed.begin() + number;
        if (!repeated || attempt >= kMaxRedraws)
            break;
    }
    return q;
}

// Digits and editing keys pass on every drill, and the counting drill takes nothing else. "-" and
// the grouping separator pass on all rounding drills, and the decimal separator only on the two
// with decimals.
bool keyPasses(Kind kind, const QString &key, const NumberEntry::Separators &s)
{
    if (isDigitKey(key) || isEditingKey(key))
        return true;
    if (kind == Kind::Counting || key.isEmpty())
        return false;
    if (key == QLatin1String("-"))
        return true;
    if (!s.group.isEmpty() && key == s.group)
        return true;
    return hasDecimals(kind) && !s.dec.isEmpty() && key == s.dec;
}

QString refusedKeyHint(Kind kind, const QString &key, const NumberEntry::Separators &s)
{
    return hasDecimals(kind) ? NumberEntry::decimalSeparatorHint(key, s) : QString();
}

// Example with group ",": "1,,," loses one comma per pass, "1,," then "1,", and the third pass
// finds nothing. Both rules may chop in the same pass.
Edit textChanged(Kind kind, const QString &text, const NumberEntry::Separators &s)
{
    Edit e{text, -1};
    if (kind == Kind::Counting)
        return e;
    // Each removal runs the change again on the shorter text, until neither rule applies.
    for (bool removed = true; removed;) {
        removed = false;
        if (!s.group.isEmpty() && e.text.endsWith(s.group + s.group)) {
            e.text.chop(1);
            removed = true;
        }
        if (hasDecimals(kind) && !s.dec.isEmpty() && e.text.endsWith(s.dec + s.dec)) {
            e.text.chop(1);
            removed = true;
        }
    }
    // The caret moves to the end only when something was removed.
    if (e.text != text)
        e.caret = int(e.text.size());
    return e;
}

QString praise(double r)
{
    if (r < 0.3)
        return QStringLiteral("Correct!");
    if (r < 0.6)
        return QStringLiteral("Good! You're right.");
    if (r < 0.8)
        return QStringLiteral("Yes! You've got it!");
    return QStringLiteral("Excellent!");
}

Marking markCounting(const QString &answer, int figures, int triesBefore)
{
    Marking m;
    m.tries = triesBefore;
    m.fieldText = answer;
    // Blanks are removed first; an answer of only blanks counts as empty, keeps the try count and
    // leaves the verdict Empty.
    QString typed = answer;
    typed.remove(QLatin1Char(' '));
    if (typed.isEmpty()) {
        m.message = noAnswer();
        return m;
    }
    ++m.tries;
    // Compared as text with CStr(figures), not as a number.
    if (typed == CStr(figures)) {
        m.verdict = Verdict::Right;
        m.message = praise(Rnd());
        return m;
    }
    m = wrongOrRetry(m, figures == 1 ? QStringLiteral("Wrong. There is only 1 significant figure.")
                                     : QStringLiteral("Wrong. There are ") + CStr(figures)
                                           + QStringLiteral(" significant figures."));
    m.selectAnswer = m.verdict == Verdict::Retry;
    return m;
}

NumberEntry::Separators removedSeparators(Kind kind, const NumberEntry::Separators &s)
{
    NumberEntry::Separators r = s;
    // On the whole-number drill groupDec is cleared, so it is not among the separators taken out.
    if (!hasDecimals(kind))
        r.groupDec.clear();
    return r;
}

QString typedAnswer(Kind kind, const QString &answer, const NumberEntry::Separators &s)
{
    QString t = NumberEntry::withoutSeparators(answer, removedSeparators(kind, s));
    // Any rounding drill gets "0" before a leading separator (".5" becomes "0.5"); only the
    // decimals drill drops a trailing one, so "0.5." in the below-1 drill stays as typed and is
    // marked wrong.
    if (!s.dec.isEmpty() && t.startsWith(s.dec))
        t.prepend(QLatin1Char('0'));
    else if (kind == Kind::Decimals && !s.dec.isEmpty() && t.endsWith(s.dec))
        t.chop(s.dec.size());
    return t;
}

Marking markRounding(Kind kind, const QString &answer, const QString &question, int figures, int triesBefore,
                     const NumberEntry::Separators &s)
{
    Marking m;
    m.tries = triesBefore;
    m.fieldText = answer;

    // The expected answer keeps its separators for the settled message and is compared without
    // them.
    const QString expected = roundToFigures(question, figures, s);
    const QString expectedPlain = NumberEntry::withoutSeparators(expected, removedSeparators(kind, s));
    const QString typed = typedAnswer(kind, answer, s);

    if (typed.isEmpty()) {
        m.message = noAnswer();
        return m;
    }
    ++m.tries;
    if (typed == expectedPlain) {
        m.verdict = Verdict::Right;
        m.message = praise(Rnd());
    } else {
        m = wrongOrRetry(m, QStringLiteral("Wrong. It's ") + expected + QStringLiteral("."));
    }
    // Once the question settles, the field shows the typed answer, separators removed, regrouped
    // by groupDigits; an empty answer has already returned.
    if (m.settles())
        m.fieldText = groupDigits(typed, s);
    return m;
}

QString countText(int right) { return CStr(right) + QLatin1Char(' '); }

// Example: 4 right of 9 is below 4.5 and red; 5 of 10 is blue.
int countColour(int right, int asked) { return right < asked * 0.5 ? kRed : kCountBlue; }

QString figuresPrompt(int figures)
{
    // Only a count of exactly 1 takes the singular.
    return QStringLiteral("Correct to ") + CStr(figures)
           + (figures == 1 ? QStringLiteral(" sig. figure:") : QStringLiteral(" sig. figures:"));
}

}  // namespace Drills
