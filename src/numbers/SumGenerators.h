#pragma once
// The generators that pose each sum: the significant-figure numbers of the program's own
// sums and the six kinds of standard-form sum. They write the record of the sum on screen
// and the help page into the session they are handed, and touch no widget; what the
// exercise window must show comes back as plain texts.
//
// Every random draw goes through Rnd() and Random::InRange() (numbers/Platform.h), in the
// order listed for each generator, so tests can fix the draws. Every loop that draws again
// gives up after kMaxRedraws attempts and keeps its last draw, so a broken random source
// cannot hang the window. Nothing is written before the first sum has started.

#include <QString>

#include "numbers/Session.h"

constexpr int kMaxRedraws = 10000;

// ---------------------------------------------------------------------------------------
// Significant figures on the program's numbers (ModeProgramNumbers).

struct ProgramNumber {
    QString shown;        // the number for the number field, digit-grouped
    qint32 figures = 0;   // the number of significant figures asked, 1 to 5
    QString instruction;  // "The number correct to 3 significant figures." for the line under it
    double value = 0;     // the number drawn
};

// Draws a number no earlier sum of the session has posed, and writes it, ungrouped, into
// the record of the sum on screen, and the help page (1 whole, 2 one or more with
// decimals, 3 below 1). Five Rnd() per draw (range, value, coin, power of ten, figures),
// four when the coin keeps a whole number.
//
// The window, in this order:
//   1. the instruction line in black; the number field read-only.
//   2. drawn = drawProgramNumber();
//   3. the number field's text = drawn.shown. Its change handler runs at once and,
//      through the figures chooser's change, takes the number on screen from the shown
//      text, sets the figures asked to 0 and empties the instruction line, so steps 4
//      and 5 must come after it.
//   4. recordProgramNumber(drawn, the number field's text read back).
//   5. the instruction line = drawn.instruction.
ProgramNumber drawProgramNumber(Session &s);

// Keeps the number field's text as shown in the sum's record, and drawn.figures as the
// figures asked.
void recordProgramNumber(Session &s, const ProgramNumber &drawn, const QString &numberFieldText);

// ---------------------------------------------------------------------------------------
// Standard form. Each generator writes the question and the correct
// answer into the record of the sum on screen, with the answer as it must be typed (e.g.
// "4.52x10^-3"), and the help page (101 to 110). An exponent of 1 leaves its entry empty.
// None touches a widget: the window calls them once the sum has started, and its refresh
// paints the question from the record.

// Poses the next standard-form sum: picks the generator for the session's mode (sums 1 to
// 3 of ModeAddSubtractAverage and ModeMultiplyDivideAverage take the Easy one; the two
// Misc modes toss InRange(1, 2) before every attempt) and draws again while the new sum's
// question head and tail equal those of an earlier sum. Does nothing but on the Standard
// Form topic with a sum type chosen.
void poseStandardFormSum(Session &s);

// Ordinary number to standard form. Draws: toss, n, exponent 1..8, sign toss.
void poseToStandardForm(Session &s);
// Standard form to ordinary number. The same draws.
void poseToOrdinaryForm(Session &s);
// Addition or subtraction, Easy: the two terms share their power of ten.
void poseAddSubtractEasy(Session &s);
// Addition or subtraction, Average: the powers of ten may differ by up to two.
void poseAddSubtractAverage(Session &s);
// Multiplication or division, Easy: the answer needs no adjusting.
void poseMultiplyDivideEasy(Session &s);
// Multiplication or division, Average.
void poseMultiplyDivideAverage(Session &s);
