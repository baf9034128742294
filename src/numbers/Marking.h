#pragma once
// Marking one typed answer: the expected answer of a significant-figure sum, the ordered
// checks of the typed text with their messages, the completion and comparison of a
// well-formed answer, and the score with its awards and bombs. Nothing here touches a
// widget; the exercise window shows what these functions return.
//
// Every function takes the session state it reads and writes, so tests can work on a
// state of their own; the window passes Module1.

#include <QString>

#include "numbers/Module1.h"

namespace Marking {

// ---------------------------------------------------------------------------------------
// Expected answer of a significant-figure sum.

struct ExpectedAnswer {
    QString ordinary;       // N3: ordinary form, signed and grouped
    QString mantissa;       // N4: standard-form mantissa, signed and grouped
    QString exponent;       // N5: "-5", "0", "17"
    QString ordinaryPlain;  // An1: N3 without group separators
    QString standardPlain;  // Ans2: N4 without group separators + "x10^" + N5
};

// The number `digits` (no sign, no group separators, m.separators.dec as its point; "0.5", "1200",
// "123456789012345678901234567890") rounded half up to `figures` significant figures on
// its decimal text, once. `negative` gives the sign (the sum's Nv below 0); a number
// whose digits are all zero gives "0" and "0x10^0". Grouped with m's separators.
ExpectedAnswer expectedAnswer(const Module1State &m, const QString &digits, bool negative, int figures);

// The stage of OK for SessionMode 1 and 2: from m.N0, m.Nv and m.Nsig writes m.N1 (the
// rounded number in scientific notation), m.N2 (its value), m.N3, m.N4, m.N5, m.An1 and
// m.Ans2.
void workOutExpectedAnswer(Module1State &m);

// ---------------------------------------------------------------------------------------
// Checks of the typed answer.

// What the set-up panel holds when OK is pressed.
struct AnswerSetting {
    int answerForm = 0;              // AnswerFormOption: 0 either form, 1 ordinary, 2 standard
    bool standardFormTopic = false;  // PracticeTopic 1
    int sumType = 0;                 // SumType; 2 is Convert To Ordinary Form
};

// How a failing check tells the student.
enum class Refusal {
    None,             // the answer is well formed
    EmptyAnswer,      // message line in RGB(240, 0, 0), focus, caret left where it is
    Line,             // message line in RGB(220, 0, 0), focus, caret at the end
    StandardFormBox,  // message box, then the prompt line; caret at the end, no focus
    OrdinaryFormBox,  // message box, message line left alone; caret at the end, no focus
};

struct AnswerCheck {
    QString fieldText;  // the answer field's text from now on: every "*" shown as "x"
    QString y1;         // the normalised answer
    QString y2;         // its copy that the checks read
    int z3 = 0;         // "^" signs
    int z4 = 0;         // "x" signs
    int minusCount = 0;
    int pointCount = 0;
    bool powMinus = false;  // "^-" occurs
    bool powZero = false;   // an exponent begins with a "0" followed by more than a point
    QString partBeforeX;
    QString partBeforePow;

    int check = 0;  // the first check that failed, 1 to 36; 0 when all passed
    QString message;
    Refusal refusal = Refusal::None;
    bool wellFormed() const { return check == 0; }
};

// Normalises the typed text and runs the 36 checks in their order, stopping at the first
// that fails. Reads m.separators.dec, m.separators.group, m.separators.groupDec and m.Warn; writes nothing.
AnswerCheck examineAnswer(const Module1State &m, const QString &typed, const AnswerSetting &setting);

// Keeps what a press leaves in the session: m.Y1, m.Y2, the sign counts of sum m.N, and
// one more answer-form warning for the four message-box checks.
void recordExamination(Module1State &m, const AnswerCheck &c);

// ---------------------------------------------------------------------------------------
// Marking a well-formed answer.

// "Sums provided by Tallimo" ... for SessionMode 1 to 10; empty otherwise.
QString modeLabel(int level);

// m.Y2 completed for the comparison: a trailing decimal separator cut, "x10" read as
// "x10^1", and for standard-form sums (but conversion to ordinary form) the mantissa
// written without trailing zeros (1.50x10^3 as 1.5x10^3).
QString completedAnswer(const QString &y2, const QString &decPt, const AnswerSetting &setting);

// Whether the completed answer matches the expected one in a form the option accepts.
// Letter case is ignored.
bool answerIsRight(const QString &completed, const QString &an1, const QString &ans2, int answerForm);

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
    QString text;  // the marks, CStr(m.SBoard)
    bool red = false;  // below 50 per cent
};

// A right answer given after help: "H" for sum m.N and 2 marks off.
void helpMark(Module1State &m);
// Counts a right answer towards the next award and gives it when due.
WellChange rightAnswerStep(Module1State &m);
// Counts a wrong answer towards the next bomb and gives it when due.
WellChange wrongAnswerStep(Module1State &m);
// m.SBoard and m.Score1 from the counts, and what the scoreboard shows.
ScoreBoard scoreboard(Module1State &m);

struct Verdict {
    bool right = false;
    WellChange well;
    ScoreBoard board;
};

// The marking of a well-formed answer after its checks, for sum m.N: m.L, m.Y2 completed
// and compared with m.An1 and m.Ans2, the verdict m.RorW and m.r2(N), the help mark, the
// award or bomb step, the scoreboard, and the feedback line m.RW picked by m.R from one
// Rnd() draw.
Verdict markAnswer(Module1State &m, const AnswerSetting &setting);

// ---------------------------------------------------------------------------------------
// Display form and records.

struct AnswerDisplay {
    QString y1a;          // up to, not including, the exponent ('1.23 x 10')
    QString y1p;          // the exponent as typed ('5'); empty without "^"
    QString fieldText;    // the answer field's text after marking ('1.23 x 10^5')
    bool hasSigns = false;  // an "x" or a "^": Y1P and the width dp2 are written
};

// The student's answer m.Y1 as shown after marking, digit-grouped with m's separators.
AnswerDisplay displayForm(const Module1State &m, const QString &y1, int z3, int z4);

// Whole seconds spent on the current sum, read from the clock now (m.s is the second at
// which its clock started).
qint32 secondsOnSum(const Module1State &m);

// The records of sum m.N that need no drawing: Y1A, Y1P, NorAns, StdFormAns, Sf, NsigP;
// the time of the sum taken afresh into m.s1 and added to m.TotalSec.
void recordMarkedSum(Module1State &m, const AnswerDisplay &shown);

}  // namespace Marking
