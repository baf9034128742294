#pragma once
// The generators that pose each sum: the significant-figure numbers of the program's own
// sums and the six kinds of standard-form sum. They write sum st.N into the session
// state st (the window passes Module1) and touch no widget; what the exercise window
// must show comes back as plain texts.
//
// Every random draw goes through Rnd() and Random::InRange() (numbers/Platform.h), in the
// order listed for each generator, so tests can fix the draws. Every loop that draws again
// gives up after kMaxRedraws attempts and keeps its last draw, so a broken random source
// cannot hang the window. Nothing is written when st.N lies outside 1..300.

#include <QString>

struct Module1State;

constexpr int kMaxRedraws = 10000;

// ---------------------------------------------------------------------------------------
// Significant figures on the program's numbers (Module1.Level 1).

struct ProgramNumber {
    QString shown;        // the number for Window1.NumberField, digit-grouped
    qint32 figures = 0;   // the number of significant figures asked, 1 to 5
    QString instruction;  // "The number correct to 3 significant figures." for StaticText14
};

// Draws a number no earlier sum of the run has posed, and writes Module1.Qo1, Module1.Q(N)
// and Module1.w (1 whole, 2 one or more with decimals, 3 below 1). Five Rnd() per draw
// (range, value, coin, power of ten, figures), four when the coin keeps a whole number.
//
// The window, in this order:
//   1. StaticText14 text colour black; NumberField read-only.
//   2. drawn = DrawProgramNumber();
//   3. NumberField text = drawn.shown. Its change handler runs at once and, through
//      PopupMenu1_Change, re-derives Module1.N01/N0/Nv/Nn/Na/Nb from the shown text, sets
//      Module1.Nsig to 0 and empties StaticText14, so steps 4 and 5 must come after it.
//   4. RecordProgramNumber(drawn, NumberField text read back).
//   5. StaticText14 text = drawn.instruction.
ProgramNumber DrawProgramNumber(Module1State &st);

// Module1.Question(N) = the number field's text as shown; Module1.Nsig = drawn.figures.
void RecordProgramNumber(Module1State &st, const ProgramNumber &drawn, const QString &numberFieldText);

// ---------------------------------------------------------------------------------------
// Standard form (Module1.Level 3 to 10). Each generator writes, for sum N, Q, QPow1, Q1,
// QPow2, Ans1 and APow1, plus Module1.An1 (the answer as it must be typed, e.g.
// "4.52x10^-3") and Module1.w (101 to 110). An exponent of 1 leaves its entry empty.
// None touches a widget: the window's own methods are one-line calls of these, after
// Module1.N has been raised, and its refresh paints the question from the arrays.

// Picks the generator for Module1.Level (sums 1 to 3 of Levels 6 and 8 take the Easy one;
// Levels 9 and 10 toss InRange(1, 2) before every attempt) and draws again while the new
// sum's Q and Q1 equal those of an earlier sum. Leaves Module1.Flag3 at 0. Does nothing
// for a Level outside 3..10.
void GetSums914(Module1State &st);

// Ordinary number to standard form. Draws: toss, n, exponent 1..8, sign toss.
void L914OrdinaryToStdForm(Module1State &st);
// Standard form to ordinary number. The same draws.
void L914SFormToOrdinary(Module1State &st);
// Addition or subtraction, Easy: the two terms share their power of ten.
void L914SFormAddSubtrEz(Module1State &st);
// Addition or subtraction, Average: the powers of ten may differ by up to two.
void L914SFormAddSubtr(Module1State &st);
// Multiplication or division, Easy: the answer needs no adjusting.
void L914SFormMultiDivideEz(Module1State &st);
// Multiplication or division, Average.
void L914SFormMultiDivide(Module1State &st);
