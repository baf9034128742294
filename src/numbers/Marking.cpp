#include "numbers/Marking.h"

#include "numbers/DecimalText.h"
#include "numbers/Grouping.h"
#include "numbers/Platform.h"
#include "numbers/TextHelpers.h"

#include <algorithm>

namespace Marking {

namespace {

// Removes a separator; an empty one removes nothing.
QString without(const QString &s, const QString &sep) { return sep.isEmpty() ? s : ReplaceAll(s, sep, QString()); }

bool endsWith(const QString &s, const QString &tail) { return Right(s, Len(tail)) == tail; }

// Whether the number at the start of t reads as zero: an optional "-", then digits with
// at most one decimal separator; whatever follows is ignored, and no number at all reads
// as zero. Decided on the digits, so a long exponent or mantissa is never misread.
bool readsAsZero(const QString &t, const QString &decimal)
{
    qsizetype i = 0;
    if (i < t.size() && t.at(i) == QLatin1Char('-'))
        ++i;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return false;
        if (c == QLatin1Char('0'))
            continue;
        if (!point && QStringView(t).mid(i).startsWith(decimal)) {
            point = true;
            i += decimal.size() - 1;
            continue;
        }
        break;
    }
    return true;
}

// The messages of the checks, by number.
const char *const kMessages[37] = {
    "",
    "No answer? Please key in your answer.",
    "The option you have chosen only accepts correct answers in Standard Form.",
    "Your answer is again not in Standard Form. Click the Info button to see how to key in answers "
    "in Standard Form.",
    "Error in answer - Answer not in Standard Form.",
    "Error in answer - Missing '^' sign.",
    "Error in answer - Missing 'x' sign.",
    "The option you have chosen only accepts correct answers in Ordinary Form.",
    "Your answer is again not in Ordinary Form. Ordinary form must not contain 'x' or '^' signs.",
    "Error in answer - No 'x' or '^' sign is allowed.",
    "Error in answer - No 'x' sign is allowed.",
    "Error in answer - No '^' sign is allowed.",
    "Error in answer - No numbers or zeros after 'x' sign.",
    "Error in answer - '-' sign after 'x' sign.",
    "Error in answer - Missing '^' sign.",
    "Error in answer - Too many '^' signs.",
    "Error in answer - Too many 'x' signs.",
    "Error in answer - '^' should be after 'x' sign.",
    "Error in answer - Zero in front of number.",
    "Error in answer - Zero after '^' sign.",
    "Error in answer - Zero in front of number.",
    "Error in answer - No numbers after decimal point.",
    "Error in answer - No numbers after decimal point.",
    "Error in answer - Too many '-' signs.",
    "Error in answer - '-' sign in wrong position.",
    "Error in answer - '-' sign in wrong position.",
    "Error in answer - Too many '-' signs.",
    "Error in answer - Too many decimal points.",
    "Error in answer - Too many numbers.",
    "Error in answer - No numbers or zeros before '^' sign.",
    "Error in answer - No numbers or zeros before 'x' sign.",
    "Error in answer - No numbers or zeros after 'x' sign.",
    "Error in answer - Zero in front of number after 'x' sign.",
    "Error in answer - No numbers after '^' sign.",
    "Error in answer - no numbers after '-' sign.",
    "Answer not in Standard Form - missing 'x' sign.",
    "Error in answer - no number after 'x' sign.",
};

Refusal refusalOf(int check)
{
    switch (check) {
    case 0: return Refusal::None;
    case 1: return Refusal::EmptyAnswer;
    case 2:
    case 3: return Refusal::StandardFormBox;
    case 7:
    case 8: return Refusal::OrdinaryFormBox;
    default: return Refusal::Line;
    }
}

// The first of the 36 checks that fails, 0 when none does.
int firstFailingCheck(const AnswerCheck &c, const QString &decimal, int warnings, const SessionSetup &setup)
{
    const QString &normalised = c.normalised;
    const QString &answer = c.checked;
    const int carets = c.caretCount;
    const int timesSigns = c.timesSignCount;
    const bool standardOnly = setup.answerForm == AnswerForm::StandardOnly;
    const bool ordinaryOnly = setup.answerForm == AnswerForm::OrdinaryOnly;
    const bool noSigns = carets == 0 && timesSigns == 0;
    const bool anySign = carets >= 1 || timesSigns >= 1;

    // Empty answer, answer form, and the number and places of "x" and "^".
    if (normalised.isEmpty())
        return 1;  // nothing typed
    if (warnings == 0 && standardOnly && noSigns)
        return 2;  // standard form only, yet no "x" or "^": first warning, in a box
    if (warnings == 1 && standardOnly && noSigns)
        return 3;  // ... second warning, in a box
    if (standardOnly && noSigns)
        return 4;  // ... from then on, on the message line
    if (standardOnly && carets == 0 && !endsWith(answer, QStringLiteral("x10")))
        return 5;  // standard form only: no "^" (an answer ending "x10" needs none)
    if (standardOnly && timesSigns == 0)
        return 6;  // standard form only: no "x"
    if (warnings == 0 && ordinaryOnly && anySign)
        return 7;  // ordinary form only, yet an "x" or "^": first warning, in a box
    if (warnings == 1 && ordinaryOnly && anySign)
        return 8;  // ... second warning, in a box
    if (ordinaryOnly && carets >= 1 && timesSigns >= 1)
        return 9;  // ordinary form only: both an "x" and a "^"
    if (ordinaryOnly && timesSigns >= 1)
        return 10;  // ordinary form only: an "x"
    if (ordinaryOnly && carets >= 1)
        return 11;  // ordinary form only: a "^"
    if (Right(answer, 2) == QLatin1String("x") || Right(answer, 2) == QLatin1String("x0"))
        return 12;  // nothing, or only a zero, after the "x"
    if (endsWith(answer, QStringLiteral("x-")) || endsWith(answer, QStringLiteral("x-0")))
        return 13;  // a "-" straight after the "x"
    if (timesSigns == 1 && carets == 0 && !endsWith(answer, QStringLiteral("x10"))
        && !endsWith(answer, QStringLiteral("x")))
        return 14;  // an "x" without a "^", other than "x10"
    if (carets >= 2)
        return 15;  // more than one "^"
    if (timesSigns >= 2)
        return 16;  // more than one "x"
    if (timesSigns == 1 && carets == 1 && Len(c.partBeforePow) < Len(c.partBeforeX))
        return 17;  // the "^" before the "x"

    // Zeros, minus signs, points and digits.
    const QString left2 = Left(answer, 2);
    const QString left3 = Left(answer, 3);
    if (Left(answer, 1) == QLatin1String("0") && left2 != QLatin1String("0") + decimal && left2 != QLatin1String("0x")
        && left2 != QLatin1String("0^") && Len(answer) != 1)
        return 18;  // a zero in front of the number ("05"; "0.5" and "0" are fine)
    if (c.powZero)
        return 19;  // a zero in front of the power ("^05")
    if (left2 == QLatin1String("-0") && left3 != QLatin1String("-0") + decimal && left3 != QLatin1String("-0x")
        && left3 != QLatin1String("-0^") && Len(answer) != 2)
        return 20;  // a zero in front of the number after its "-" ("-05")
    if (answer == QLatin1String("0") + decimal || left3 == QLatin1String("0") + decimal + QLatin1String("x"))
        return 21;  // no digit after the decimal point of "0."
    if (answer == QLatin1String("-0") + decimal
        || Left(answer, 4) == QLatin1String("-0") + decimal + QLatin1String("x"))
        return 22;  // no digit after the decimal point of "-0."
    const bool leadingMinus = Left(answer, 1) == QLatin1String("-");
    if (carets == 0 && c.minusCount == 2)
        return 23;  // two "-" signs in an answer without a power
    if (c.minusCount == 1 && !c.powMinus && !leadingMinus)
        return 24;  // one "-" that leads neither the number nor the power
    if (c.minusCount == 2 && ((c.powMinus && !leadingMinus) || !c.powMinus))
        return 25;  // two "-" signs, not one leading the number and one the power
    if (c.minusCount >= 3)
        return 26;  // three or more "-" signs
    if (c.pointCount >= 2)
        return 27;  // more than one decimal point
    if ((carets == 1 || timesSigns == 1) && Len(answer) > 23)
        return 28;  // a standard-form answer longer than 23 characters
    if (carets == 1 && timesSigns == 0 && readsAsZero(c.partBeforePow, decimal))
        return 29;  // only zeros before the "^" of an answer without "x"
    if (timesSigns == 1 && readsAsZero(c.partBeforeX, decimal))
        return 30;  // only zeros before the "x"
    // beforeX + 1 is the position of the "x", beforePow + 1 that of the "^".
    const int beforeX = Len(c.partBeforeX);
    const int beforePow = Len(c.partBeforePow);
    if ((timesSigns == 1 && Mid(answer, beforeX + 2, 1) == QLatin1String("^"))
        || (timesSigns == 1 && Mid(answer, beforeX + 2, 2) == QLatin1String("0^"))
        || (carets == 1 && timesSigns == 1 && readsAsZero(Mid(answer, beforeX + 2, beforePow - beforeX), decimal)))
        return 31;  // only zeros, or nothing, between the "x" and the "^"
    if (Mid(answer, beforeX + 2, 1) == QLatin1String("0")
        && !readsAsZero(Mid(answer, beforeX + 3, beforePow - beforeX - 1), decimal))
        return 32;  // a zero in front of the number after the "x"
    if (Right(answer, 1) == QLatin1String("^") || Right(answer, 2) == QLatin1String("^-"))
        return 33;  // no digit after the "^" or its "-"
    if (answer == QLatin1String("-"))
        return 34;  // a "-" alone
    if (setup.standardForm() && setup.sumType != SumType::ToOrdinaryForm && timesSigns == 0)
        return 35;  // a sum to be answered in standard form, without an "x"
    if (Right(answer, 1) == QLatin1String("x"))
        return 36;  // nothing after the "x"
    return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------

ExpectedAnswer expectedAnswer(const NumberEntry::Separators &s, const QString &digits, bool negative, int figures)
{
    ExpectedAnswer e;
    const QString decimal = numberDecimal(s.dec);
    DecimalText::Decimal number = DecimalText::parse(digits, decimal);
    number.negative = false;
    if (number.isZero()) {
        e.ordinary = e.mantissa = e.exponent = e.ordinaryPlain = QStringLiteral("0");
        e.standardPlain = QStringLiteral("0x10^0");
        return e;
    }
    // Half up on the digits as written, once: no 13-digit writing can carry into the
    // dropped digit, and "below 1" and "whole" follow from the rounded digits themselves.
    const DecimalText::Decimal rounded = DecimalText::roundSignificant(number, std::max(figures, 1));
    const QString sign = negative ? QStringLiteral("-") : QString();
    e.ordinary = sign + groupDigits(DecimalText::ordinaryForm(rounded, decimal), s);
    e.mantissa = sign + groupDigits(DecimalText::mantissa(rounded, decimal), s);
    e.exponent = QString::number(rounded.exponent);
    e.ordinaryPlain = without(without(e.ordinary, s.group), s.groupDec);
    e.standardPlain =
        without(without(e.mantissa, s.group) + QStringLiteral("x10^") + without(e.exponent, s.group), s.groupDec);
    return e;
}

ExpectedAnswer expectedAnswerOfSum(const Session &s)
{
    if (!s.setup.standardForm())
        return expectedAnswer(s.separators, s.number.plain, s.number.value < 0, s.figuresAsked);
    ExpectedAnswer e;
    if (const SumRecord *sum = s.currentSum())
        e.ordinaryPlain = sum->answerAsTyped;
    return e;
}

// ---------------------------------------------------------------------------------------

AnswerCheck examineAnswer(const Session &s, const QString &typed)
{
    AnswerCheck c;
    const QString decimal = numberDecimal(s.separators.dec);

    // Normalising. Only the first rewrite goes back into the field.
    QString normalised = ReplaceAll(typed, QStringLiteral("*"), QStringLiteral("x"));
    c.fieldText = normalised;
    if (Left(normalised, Len(decimal)) == decimal)
        normalised.prepend(QLatin1Char('0'));
    if (Left(normalised, 1 + Len(decimal)) == QLatin1String("-") + decimal)
        normalised = QStringLiteral("-0") + Mid(normalised, 2);
    normalised.replace(QLatin1Char('X'), QLatin1Char('x'));
    normalised = without(normalised, s.separators.group);
    normalised = without(normalised, s.separators.groupDec);
    normalised = ReplaceAll(normalised, decimal + QLatin1String("x"), QStringLiteral("x"));
    c.normalised = normalised;
    c.checked = normalised;
    const QString &answer = c.checked;
    c.partBeforeX = NthField(answer, QStringLiteral("x"), 1);
    c.partBeforePow = NthField(answer, QStringLiteral("^"), 1);

    // Counting.
    const int n = Len(answer);
    for (int i = 1; i <= n; ++i) {
        const QString ch = Mid(answer, i, 1);
        if (ch == QLatin1String("^"))
            ++c.caretCount;
        if (ch == QLatin1String("x"))
            ++c.timesSignCount;
        if (ch == QLatin1String("-"))
            ++c.minusCount;
        if (Mid(answer, i, 2) == QLatin1String("^-"))
            c.powMinus = true;
        if (Mid(answer, i, Len(decimal)) == decimal)
            ++c.pointCount;
        // An exponent "0" or "-0" is fine, and so is one going on with a decimal decimal.
        if ((Mid(answer, i, 2) == QLatin1String("^0") && !Mid(answer, i + 2, 1).isEmpty()
             && Mid(answer, i, 2 + Len(decimal)) != QLatin1String("^0") + decimal)
            || (Mid(answer, i, 3) == QLatin1String("^-0") && !Mid(answer, i + 3, 1).isEmpty()
                && Mid(answer, i, 3 + Len(decimal)) != QLatin1String("^-0") + decimal))
            c.powZero = true;
    }

    c.check = firstFailingCheck(c, decimal, s.answerFormWarnings, s.setup);
    c.message = QString::fromUtf8(kMessages[c.check]);
    c.refusal = refusalOf(c.check);
    return c;
}

void recordExamination(Session &s, const AnswerCheck &c)
{
    if (SumRecord *sum = s.currentSum()) {
        sum->typedCarets = c.caretCount;
        sum->typedTimesSigns = c.timesSignCount;
    }
    if (c.refusal == Refusal::StandardFormBox || c.refusal == Refusal::OrdinaryFormBox)
        s.answerFormWarnings += 1;
}

// ---------------------------------------------------------------------------------------

QString modeLabel(SessionMode mode)
{
    switch (mode) {
    case ModeProgramNumbers: return QStringLiteral("Sums provided by Tallimo");
    case ModeOwnNumbers: return QStringLiteral("Sums provided by user");
    case ModeToStandardForm:
    case ModeToOrdinaryForm: return QStringLiteral("Standard Form - Conversion");
    case ModeAddSubtractEasy: return QStringLiteral("Std Form - Addition/Subtraction (Easy)");
    case ModeAddSubtractAverage: return QStringLiteral("Std Form - Addition/Subtraction (Average)");
    case ModeMultiplyDivideEasy: return QStringLiteral("Std Form - Multipliction/Division (Easy)");
    case ModeMultiplyDivideAverage: return QStringLiteral("Std Form - Multipliction/Division (Average)");
    case ModeMiscEasy: return QStringLiteral("Std Form - Miscellaneous (Easy)");
    case ModeMiscAverage: return QStringLiteral("Std Form - Miscellaneous (Average)");
    case ModeNone: break;
    }
    return QString();
}

QString markedModeLabel(const Session &s)
{
    return s.sumsMarked() > 0 ? modeLabel(sessionMode(s.setup)) : QString();
}

QString completedAnswer(const QString &checked, const QString &dec, const SessionSetup &setup)
{
    const QString decimal = dec.isEmpty() ? QStringLiteral(".") : dec;
    QString completed = checked;
    if (endsWith(completed, decimal))
        completed.chop(decimal.size());
    if (endsWith(completed, QStringLiteral("x10^")))
        completed += QLatin1Char('1');
    else if (endsWith(completed, QStringLiteral("x10")))
        completed += QStringLiteral("^1");
    if (setup.standardForm() && setup.sumType != SumType::ToOrdinaryForm) {
        // The mantissa as the sum generators write theirs: no trailing zeros, no bare decimal.
        const DecimalText::Decimal mantissa = DecimalText::trimmed(
            DecimalText::roundSignificant(DecimalText::parse(NthField(completed, QStringLiteral("x"), 1), decimal),
                                          15));
        QString text = DecimalText::ordinaryForm(mantissa, decimal);
        if (mantissa.negative && !mantissa.isZero())
            text.prepend(QLatin1Char('-'));
        completed = text + QLatin1Char('x') + NthField(completed, QStringLiteral("x"), 2);
    }
    return completed;
}

bool answerIsRight(const QString &completed, const QString &ordinaryPlain, const QString &standardPlain,
                   AnswerForm form)
{
    const auto same = [&completed](const QString &t) { return completed.compare(t, Qt::CaseInsensitive) == 0; };
    switch (form) {
    case AnswerForm::OrdinaryOnly: return same(ordinaryPlain);
    case AnswerForm::StandardOnly: return same(standardPlain);
    case AnswerForm::Either: break;
    }
    return same(ordinaryPlain) || same(standardPlain);
}

QString feedbackLine(bool right, int line)
{
    static const char *const kRight[] = {
        "Congratulations! That's it!",     "Good! You've got it right!", "Yes! That's the correct answer.",
        "Yes! You're right!",              "You're absolutely right!",   "Good. Your answer is correct!",
    };
    static const char *const kWrong[] = {
        "Uh-oh. Your answer is wrong. ", "Sorry, but that's the wrong answer.", "No, that's not the answer.",
        "Oh no! The answer is wrong.",   "Sorry, you've got it wrong.",         "Check carefully!  That's wrong.",
    };
    if (line < 1 || line > 6)
        return QString();
    return QString::fromUtf8(right ? kRight[line - 1] : kWrong[line - 1]);
}

// ---------------------------------------------------------------------------------------

namespace {

// The right or wrong answers that give the next award or bomb, by how many are held.
qint32 stepFor(qint32 answersPerAward, qint32 held)
{
    if (held < 2)
        return answersPerAward;
    if (held < 5)
        return answersPerAward + 10;
    return answersPerAward + 20;
}

bool wholeMultiple(qint32 count, qint32 step)
{
    if (step <= 0)
        return false;
    const double q = double(count) / double(step);
    return q == Round(q);
}

Picture awardPicture(qint32 awards)
{
    if (awards <= 2)
        return Picture::Star;
    if (awards <= 5)
        return Picture::Medal;
    return Picture::Cup;
}

}  // namespace

void helpMark(Session &s)
{
    if (!s.scoring.helpUsed)
        return;
    if (SumRecord *sum = s.currentSum())
        sum->helpMark = QStringLiteral("H");
    s.scoring.helpMarks += 2;
}

WellChange rightAnswerStep(Scoring &score)
{
    WellChange change;
    score.right += 1;
    const qint32 step = stepFor(score.answersPerAward, score.awards);
    score.rightTowardsAward += 1;
    if (!wholeMultiple(score.rightTowardsAward, step))
        return change;
    score.rightTowardsAward = 0;
    score.awards = std::min(score.awards + 1, 6);
    change = {score.awards, awardPicture(score.awards)};
    if (score.bombs > 0)
        score.bombs -= 1;  // the award has just covered the first bomb's well
    return change;
}

WellChange wrongAnswerStep(Scoring &score)
{
    WellChange change;
    const qint32 step = stepFor(score.answersPerAward, score.bombs);
    score.wrongTowardsBomb += 1;
    if (!wholeMultiple(score.wrongTowardsBomb, step))
        return change;
    score.wrongTowardsBomb = 0;
    score.bombs = std::min(score.bombs + 1, 6);
    if (score.awards > 0) {
        change = {score.awards, Picture::Bomb};  // over the last award
        score.awards -= 1;
    } else {
        change = {score.bombs, Picture::Bomb};
    }
    return change;
}

ScoreBoard scoreboard(Scoring &score, qint32 sums)
{
    const qint32 marks = score.right * 10 - score.helpMarks;
    score.outOf100 = sums > 0 ? Round(double(marks) / double(sums) * 100.0) / 10.0 : 0.0;
    return {CStr(qint64(marks)), score.outOf100 < 50};
}

Verdict markAnswer(Session &s, const QString &checked, const ExpectedAnswer &expected)
{
    Verdict v;
    const QString completed = completedAnswer(checked, numberDecimal(s.separators.dec), s.setup);
    v.right = answerIsRight(completed, expected.ordinaryPlain, expected.standardPlain, s.setup.answerForm);
    SumRecord *sum = s.currentSum();
    if (v.right) {
        helpMark(s);
        if (sum)
            sum->mark = s.tick;
        v.well = rightAnswerStep(s.scoring);
    } else {
        if (sum)
            sum->mark = s.cross;
        v.well = wrongAnswerStep(s.scoring);
    }
    v.board = scoreboard(s.scoring, s.sumNumber());
    const int line = std::clamp(qint32(Rnd() * 6 + 1), 1, 6);
    v.feedback = feedbackLine(v.right, line);
    return v;
}

// ---------------------------------------------------------------------------------------

AnswerDisplay displayForm(const NumberEntry::Separators &s, const QString &normalised, int caretCount,
                          int timesSignCount)
{
    AnswerDisplay d;
    const QString decimal = numberDecimal(s.dec);
    const QString x = QStringLiteral("x");
    const QString spacedX = QStringLiteral(" x ");
    if (timesSignCount == 1) {
        d.hasSigns = true;
        const QString beforePow = NthField(normalised, QStringLiteral("^"), 1);
        d.power = Mid(normalised, Len(beforePow) + 2);
        const QString mantissa = NthField(normalised, x, 1);
        const QString tail = Mid(normalised, Len(mantissa) + 1);
        const QString base =
            caretCount != 0 ? Left(tail, Len(tail) - Len(d.power) - 1) : Left(tail, Len(tail) - Len(d.power));
        const QString grouped = groupDigits(mantissa, s);
        d.head = ReplaceAll(grouped + base, x, spacedX);
        d.fieldText = grouped + ReplaceAll(tail, x, spacedX);
    } else if (caretCount == 1) {
        d.hasSigns = true;
        const QString beforePow = NthField(normalised, QStringLiteral("^"), 1);
        d.power = Mid(normalised, Len(beforePow) + 2);
        const QString tail = Mid(normalised, Len(beforePow) + 1);
        d.head = groupDigits(beforePow, s);
        d.fieldText = d.head + tail;
    } else {
        d.head = groupDigits(normalised, s);
        if (endsWith(d.head, decimal))
            d.head.chop(decimal.size());
        d.fieldText = d.head;
    }
    return d;
}

qint32 secondsOnSum(const SumClock &clock)
{
    return qint32(double(Ticks()) / 60.0 - clock.startSecond);
}

void recordMarkedSum(Session &s, const AnswerDisplay &shown, const ExpectedAnswer &expected)
{
    if (SumRecord *sum = s.currentSum()) {
        sum->typedHead = shown.head;
        if (shown.hasSigns)
            sum->typedPower = shown.power;
        sum->ordinaryAnswer = expected.ordinary;
        sum->mantissa = expected.mantissa;
        sum->exponent = expected.exponent;
        sum->figuresWords =
            s.figuresAsked == 1 ? QStringLiteral(" significant figure.") : QStringLiteral(" significant figures.");
        sum->figuresText = CStr(qint64(s.figuresAsked));
    }
    // Read the clock now: the timer may not yet have ticked on this sum, and the seconds
    // last read would still be those of the sum before.
    if (s.clock.startSecond != 0)
        s.clock.lastSeconds = secondsOnSum(s.clock);
    s.clock.totalSeconds += s.clock.lastSeconds;
}

}  // namespace Marking
