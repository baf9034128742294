#pragma once
// One practice session: how it was set up, one record per sum posed, the score, the sum
// clock, and the separators and marks that numbers and the report are written with.
// The program keeps one, reached through currentSession(); the numbers layer works on
// the session, or the part of it, that it is handed. Nothing is saved and nothing is
// reset while the program runs.

#include <QString>
#include <vector>

#include "numbers/SeparatorSet.h"

// What the session practises, as the report names it: significant figures on the
// program's numbers or on the student's own, or one kind of standard-form sum. It follows
// from the set-up (sessionMode below); ModeNone is a set-up no session starts from.
enum SessionMode : qint32 {
    ModeNone = 0,
    ModeProgramNumbers = 1,
    ModeOwnNumbers = 2,
    ModeToStandardForm = 3,
    ModeToOrdinaryForm = 4,
    ModeAddSubtractEasy = 5,
    ModeAddSubtractAverage = 6,
    ModeMultiplyDivideEasy = 7,
    ModeMultiplyDivideAverage = 8,
    ModeMiscEasy = 9,
    ModeMiscAverage = 10,
};

// What a run practises: significant figures or standard form.
enum class Topic : qint32 { SignificantFigures = 0, StandardForm = 1 };

// Where the numbers of significant-figure sums come from: the program draws them, or the
// student keys them in. Standard-form sums are always the program's.
enum class SumSource : qint32 { Program = 0, Student = 1 };

// The kind of standard-form sum.
enum class SumType : qint32 {
    None = 0,  // not chosen yet
    ToStandardForm = 1,
    ToOrdinaryForm = 2,
    AddSubtract = 3,
    MultiplyDivide = 4,
    Miscellaneous = 5,  // additions and subtractions, multiplications and divisions mixed
};

// How hard the arithmetic sum types are.
enum class Level : qint32 { Average = 0, Easy = 1 };

// The arithmetic sum types come at a level; the conversions have none.
constexpr bool hasLevel(SumType t)
{
    return t == SumType::AddSubtract || t == SumType::MultiplyDivide || t == SumType::Miscellaneous;
}

// The form in which a significant-figure answer is accepted.
enum class AnswerForm : qint32 { Either = 0, OrdinaryOnly = 1, StandardOnly = 2 };

// What the set-up panel chose for the run. The values follow the rows of the panel's
// choosers, which the panel alone reads, and the source its radio buttons.
struct SessionSetup {
    Topic topic = Topic::SignificantFigures;
    SumSource source = SumSource::Program;
    SumType sumType = SumType::None;
    Level level = Level::Average;
    AnswerForm answerForm = AnswerForm::Either;

    bool standardForm() const { return topic == Topic::StandardForm; }
    // Standard Form cannot start before its sum type is chosen.
    bool lacksSumType() const { return standardForm() && sumType == SumType::None; }
    // Significant figures on the program's numbers: the sums whose number is drawn and shown.
    bool programNumbers() const { return !standardForm() && source == SumSource::Program; }
    // Significant figures on the student's own numbers, keyed into the number field.
    bool ownNumbers() const { return !standardForm() && source == SumSource::Student; }
};

// The mode this set-up practises: the source under Significant Figures; under Standard
// Form the sum type and, for the arithmetic types, the level. ModeNone for Standard Form
// before its sum type is chosen.
SessionMode sessionMode(const SessionSetup &setup);

// Right answers per award, and wrong answers per bomb, before the steps grow: 20 on the
// program's numbers, 15 in every other mode.
constexpr qint32 answersPerAward(SessionMode mode) { return mode == ModeProgramNumbers ? 20 : 15; }

// The page that the help button opens for the sum on screen. The standard-form pages
// keep the numbers of their windows' names ("HelpWindow107").
enum class HelpPage : qint32 {
    Tutorial = 0,  // no sum posed yet: the help button teaches
    RoundingWholeNumbers = 1,
    RoundingDecimals = 2,  // a number of 1 or more with decimals
    RoundingBelowOne = 3,
    ToStandardForm = 101,
    ToOrdinaryForm = 102,
    AddingPositivePowers = 103,
    AddingNegativePowers = 104,  // powers of ten not all positive
    SubtractingPositivePowers = 105,
    SubtractingNegativePowers = 106,
    Multiplying = 107,          // the product is in standard form as it stands
    Dividing = 108,             // the quotient is in standard form as it stands
    MultiplyingAdjusted = 109,  // the product is 10 or more
    DividingAdjusted = 110,     // the quotient is below 1
};

// The most sums one session poses.
constexpr qint32 kMostSums = 300;

// What is kept of one sum posed: its question and correct answer, and the student's
// answer and mark, for the screen while the sum is on show and for the printed report.
struct SumRecord {
    // A significant-figure sum.
    QString numberShown;      // the number as the number field shows it, grouped: "12,345.678"
    QString numberPlain;      // the number without grouping, by which a sum posed twice is found
    qint32 figuresAsked = 0;  // of the student's own number, by which a sum posed twice is found

    // A standard-form sum. The question is written in two parts, each but a converted
    // ordinary number ending in " x 10" before its raised power, "(2.4 x 10" with "3" and
    // ") ÷ (1.2 x 10" with "-2"; a power of 1 is left empty. The correct answer likewise.
    QString questionHead;
    QString headPower;
    QString questionTail;
    QString tailPower;
    QString answerHead;     // "4.52 x 10", or the ordinary number of a conversion to it
    QString answerPower;    // "-3"
    QString answerAsTyped;  // the correct answer as the student must type it: "4.52x10^-3"

    // The correct answer of a significant-figure sum, kept when it is marked.
    QString ordinaryAnswer;  // "235,000"
    QString mantissa;        // "2.35"
    QString exponent;        // "5"
    QString figuresText;     // the figures asked: "3"
    QString figuresWords;    // " significant figures."

    // The student's answer, once marked: up to its raised exponent, with " x " spaced and
    // the digits grouped ("2.35 x 10", or the whole of an ordinary "235,000"), and the
    // exponent as typed ("5"; empty without "^"). The "^" and "x" signs it held decide
    // how the report lays it out.
    QString typedHead;
    QString typedPower;
    qint32 typedCarets = 0;
    qint32 typedTimesSigns = 0;

    QString mark;      // the tick or the cross; empty until the sum is marked
    QString helpMark;  // "H" for a right answer after help

    // Where raised exponents go, as offsets from the start of what they follow: in the
    // report, the correct answer's after the mantissa and " x 10" (Times 12) and the
    // student's after typedHead (Times 12, only with a "^" or "x"); on screen, the
    // correct answer's (Helvetica 16 bold, measured afresh as the canvas paints).
    qint32 answerPowerX = 0;
    qint32 typedPowerX = 0;
    qint32 answerPowerXOnScreen = 0;
};

// The number of the significant-figure sum on screen, as taken from the number field.
struct NumberOnScreen {
    QString plain;     // no sign, no grouping, "0" before a leading decimal separator: "0.5"
    double value = 0;  // its value, sign included
};

// The score, and the awards and bombs it has earned.
struct Scoring {
    // Right answers that earn the next award, and wrong answers the next bomb, while
    // fewer than two are held: answersPerAward() of the session's mode.
    qint32 answersPerAward = 0;
    qint32 right = 0;              // right answers
    qint32 rightTowardsAward = 0;  // since the last award
    qint32 wrongTowardsBomb = 0;   // since the last bomb
    qint32 awards = 0;             // held, up to 6
    qint32 bombs = 0;              // held, up to 6
    bool helpUsed = false;         // help was opened on the sum on screen
    qint32 helpMarks = 0;          // marks taken off for right answers after help, 2 each
    double outOf100 = 0;           // the score out of 100, to one decimal
};

// The sum clock, in whole seconds of Ticks().
struct SumClock {
    qint32 startSecond = 0;   // when the sum on screen started; 0 before the first
    qint32 lastSeconds = 0;   // on the sum, as last read
    double totalSeconds = 0;  // on every sum marked
};

struct Session {
    SessionSetup setup;
    qint32 mostSums = 0;          // kMostSums once the first sum has started
    std::vector<SumRecord> sums;  // sum n is sums[n - 1]

    // The sum on screen.
    HelpPage helpPage = HelpPage::Tutorial;  // what the help button opens
    NumberOnScreen number;    // of a significant-figure sum
    qint32 figuresAsked = 0;  // of a significant-figure sum; 0 while none is chosen

    qint32 answerFormWarnings = 0;  // answers refused with a message box for their form
    Scoring scoring;
    SumClock clock;

    // The decimal separator is the system's, the group separators the student's.
    NumberEntry::Separators separators;
    // The marks of the report, and their font.
    QString tick;
    QString cross;
    QString markFont;
    QString pageSetup;  // as PageSetup keeps it; empty: the printer's own

    bool reportPrinted = false;  // no sum is marked after a printed report
    bool quitting = false;       // the exercise window may close: the program is ending

    // The number of the sum on screen, which is how many sums have been posed; 0 before
    // the first.
    qint32 sumNumber() const { return qint32(sums.size()); }
    // Poses a sum: its record, empty, becomes the sum on screen.
    SumRecord &startSum()
    {
        sums.emplace_back();
        return sums.back();
    }
    // The record of sum `number`, counted from 1; one that was never posed throws.
    SumRecord &sum(qint32 number) { return sums.at(std::size_t(number - 1)); }
    const SumRecord &sum(qint32 number) const { return sums.at(std::size_t(number - 1)); }
    // The record of the sum on screen; none before the first sum.
    SumRecord *currentSum() { return sums.empty() ? nullptr : &sums.back(); }
    const SumRecord *currentSum() const { return sums.empty() ? nullptr : &sums.back(); }
    // Whether the sum on screen has been marked: only marking gives a sum its mark.
    bool sumMarked() const
    {
        const SumRecord *sum = currentSum();
        return sum && !sum->mark.isEmpty();
    }
    // The question of the student's own sum on screen, as it stands: the number and the
    // figures asked go into its record, by which a sum posed twice is found.
    void recordOwnQuestion()
    {
        if (SumRecord *sum = currentSum()) {
            sum->numberPlain = number.plain;
            sum->figuresAsked = figuresAsked;
        }
    }
    // The earlier sum that asked the same number to the same figures as the sum on
    // screen; 0 when there is none.
    qint32 earlierSameSum() const
    {
        const SumRecord *sum = currentSum();
        for (qint32 r = 1; sum && r < sumNumber(); ++r) {
            const SumRecord &earlier = this->sum(r);
            if (earlier.numberPlain.compare(sum->numberPlain, Qt::CaseInsensitive) == 0
                && earlier.figuresAsked == sum->figuresAsked)
                return r;
        }
        return 0;
    }
    // The sums that have been answered and marked: every sum posed, but for one still
    // waiting for its number or answer.
    qint32 sumsMarked() const
    {
        if (sums.empty())
            return 0;
        return sumMarked() ? sumNumber() : sumNumber() - 1;
    }
};

// The session of this run. Tests start afresh with currentSession() = Session{}.
Session &currentSession();
