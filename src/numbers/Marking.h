#pragma once
// Marking one typed answer: the expected answer of a significant-figure sum, the ordered
// checks of the typed text with their messages, the completion and comparison of a
// well-formed answer, and the score with its awards and bombs. Nothing here touches a
// widget; the exercise window shows what these functions return.
//
// Every function takes the session, or the part of it, that it reads and writes, so tests
// can work on one of their own; the window passes the program's.

#include <QString>

#include "numbers/Session.h"

namespace Marking {

// ---------------------------------------------------------------------------------------
// The expected answer.

// The answer a sum expects. A standard-form sum has only ordinaryPlain, the answer as its
// generator wrote it, whatever its form.
struct ExpectedAnswer {
    QString ordinary;       // ordinary form, signed and grouped: "-235,000"
    QString mantissa;       // standard-form mantissa, signed and grouped: "-2.35"
    QString exponent;       // "-5", "0", "17"
    QString ordinaryPlain;  // the ordinary form without group separators
    QString standardPlain;  // the mantissa without group separators, "x10^" and the exponent
};

// The number `digits` (no sign, no group separators, s.dec as its point; "0.5", "1200",
// "123456789012345678901234567890") rounded half up to `figures` significant figures on
// its decimal text, once. `negative` gives the sign; a number whose digits are all zero
// gives "0" and "0x10^0". Grouped with s.
ExpectedAnswer expectedAnswer(const NumberEntry::Separators &s, const QString &digits, bool negative, int figures);

// What the sum on screen expects: for a significant-figure sum the number on screen
// rounded to the figures asked, for a standard-form sum the answer its generator wrote
// into the sum's record.
ExpectedAnswer expectedAnswerOfSum(const Session &s);

// ---------------------------------------------------------------------------------------
// Checks of the typed answer.

// How a failing check tells the student.
enum class Refusal {
    None,             // the answer is well formed
    EmptyAnswer,      // message line in RGB(240, 0, 0), focus, caret left where it is
    Line,             // message line in RGB(220, 0, 0), focus, caret at the end
    StandardFormBox,  // message box, then the prompt line; caret at the end, no focus
    OrdinaryFormBox,  // message box, message line left alone; caret at the end, no focus
};

struct AnswerCheck {
    QString fieldText;       // the answer field's text from now on: every "*" shown as "x"
    QString normalised;      // "x" for "*" and "X", "0" before a leading decimal separator, no
                             // group separators, no decimal separator just before an "x"
    QString checked;         // its copy that the checks read
    int caretCount = 0;      // "^" signs
    int timesSignCount = 0;  // "x" signs
    int minusCount = 0;
    int pointCount = 0;
    bool powMinus = false;  // "^-" occurs
    bool powZero = false;   // an exponent begins with a "0" followed by more than a point
    QString partBeforeX;
    QString partBeforePow;

    int check = 0;  // the first check that failed, 1 to 36; 0 when all passed
    QString message;
    Refusal refusal = Refusal::None;
};

// Normalises the typed text and runs the 36 checks in their order, stopping at the first
// that fails. Reads the session's set-up, separators and answer-form warnings; writes
// nothing.
AnswerCheck examineAnswer(const Session &s, const QString &typed);

// Keeps what a press leaves in the session: the sign counts in the record of the sum on
// screen, and one more answer-form warning for the four message-box checks.
void recordExamination(Session &s, const AnswerCheck &c);

// ---------------------------------------------------------------------------------------
// Marking a well-formed answer.

// "Sums provided by Tallimo" ... for SessionMode 1 to 10; empty otherwise.
QString modeLabel(SessionMode mode);

// The mode the report's header names: the session set-up's once a sum has been marked,
// none before.
QString markedModeLabel(const Session &s);

// The answer as examined (AnswerCheck::checked) completed for the comparison: a trailing
// decimal separator cut, "x10" read as "x10^1", and for standard-form sums (but
// conversion to ordinary form) the mantissa written without trailing zeros (1.50x10^3 as
// 1.5x10^3).
QString completedAnswer(const QString &checked, const QString &dec, const SessionSetup &setup);

// Whether the completed answer matches the expected one, written plain in ordinary form
// or in standard form, in a form the answer form accepts. Letter case is ignored.
bool answerIsRight(const QString &completed, const QString &ordinaryPlain, const QString &standardPlain,
                   AnswerForm form);

// The feedback line r (1 to 6) of the right or the wrong list.
QString feedbackLine(bool right, int r);

// ---------------------------------------------------------------------------------------
// Score, awards and bombs.

enum class Picture { None, Star, Medal, Cup, Bomb };

// One award well that takes a new picture; well 0 means none changes.
struct WellChange {
    int well = 0;
    Picture picture = Picture::None;
};

struct ScoreBoard {
    QString text;  // the marks: ten for each right answer, less the help marks
    bool red = false;  // below 50 per cent
};

// A right answer given after help: "H" for the sum on screen and 2 marks off.
void helpMark(Session &s);
// Counts a right answer towards the next award and gives it when due.
WellChange rightAnswerStep(Scoring &score);
// Counts a wrong answer towards the next bomb and gives it when due.
WellChange wrongAnswerStep(Scoring &score);
// The score out of 100 after `sums` sums, and what the scoreboard shows.
ScoreBoard scoreboard(Scoring &score, qint32 sums);

struct Verdict {
    bool right = false;
    WellChange well;
    ScoreBoard board;
    QString feedback;  // the feedback line
};

// The marking of a well-formed answer after its checks, for the sum on screen: the answer
// as examined (AnswerCheck::checked) completed and compared with the expected one, the
// sum's mark, the help mark, the award or bomb step, the scoreboard, and the feedback line
// picked by one Rnd() draw. Reads the session's set-up.
Verdict markAnswer(Session &s, const QString &checked, const ExpectedAnswer &expected);

// ---------------------------------------------------------------------------------------
// Display form and records.

struct AnswerDisplay {
    QString head;           // up to, not including, the exponent ('1.23 x 10')
    QString power;          // the exponent as typed ('5'); empty without "^"
    QString fieldText;      // the answer field's text after marking ('1.23 x 10^5')
    bool hasSigns = false;  // an "x" or a "^": the exponent and its place are kept
};

// The student's normalised answer (AnswerCheck::normalised, with its caretCount and
// timesSignCount) as shown after marking, digit-grouped with s.
AnswerDisplay displayForm(const NumberEntry::Separators &s, const QString &normalised, int caretCount,
                          int timesSignCount);

// Whole seconds spent on the sum on screen, read from the clock now.
qint32 secondsOnSum(const SumClock &clock);

// What the record of the marked sum on screen keeps that needs no drawing: the student's
// answer as shown, the correct answer and the figures asked; and the time of the sum,
// taken afresh and added to the total.
void recordMarkedSum(Session &s, const AnswerDisplay &shown, const ExpectedAnswer &expected);

}  // namespace Marking
