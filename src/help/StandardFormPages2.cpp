// Help pages 107 to 110: multiplying and dividing in standard form, the last four pages
// of the standard-form chain. Each page is worked examples in Courier 12, whose
// characters advance 7.2 px: an exponent stands at the character column right after its
// "10" (the line's left + 7.2 x column, rounded down, a pixel or two off in places) and
// 3 or 4 px above its line; a continuation or answer line begins under the working
// line's "=". Only the decimal points follow the student's separator.

#include "help/HelpPage.h"
#include "help/HelpWindows.h"

namespace {

// Every heading, working line, answer line and exponent on these pages is drawn in this colour;
// only the title and the sum rows take kBlue instead.
constexpr int kBlack = 0x000000;
// sumPower reaches this colour by recolouring a power row, so the exponents on the Evaluate line
// match the blue of their sum.
constexpr int kBlue = 0x131ba8;  // the title and the sum to work
// Used only by note and notePower, so each side note and every exponent inside it share one
// colour, apart from the sum's kBlue.
constexpr int kNoteBlue = 0x1822cd;

// All four page forms place this same row right after their three buttons, so the heading text and
// box are kept in one place rather than repeated per page.
constexpr Form::Row title()
{
    // The box starts at x 21, the same left edge as the headings, sums and first working lines
    // below it.
    return Form::label("StaticText8", {21, 13, 476, 17}, Form::helv(12, Form::Bold), Form::Align::Left, kBlue,
                       "Standard Form or Scientific Notation ")
        .oneLine();
}

// Each example heading sits at x 21 a few pixels under the divider that ends the example before
// it, e.g. page 107's Line1 at y 116 and its Example 2 heading at 124.
constexpr Form::Row heading(const char *name, int top, const char *text)
{
    // Headings use the title's bold size-12 font but in black, so only the title and the sums
    // stand out in blue.
    return Form::label(name, {21, top, 93, 16}, Form::helv(12, Form::Bold), Form::Align::Left, kBlack, text)
        .oneLine();
}

// The "Evaluate" line: the sum to work.
constexpr Form::Row sum(const char *name, int top, const char *text, const char *pattern)
{
    // The box starts at x 21, the left from which the sum's exponents are counted. In "Evaluate
    // 2.3 x 10  x 3 x 10" the first "10" fills columns 15-16, so its exponent goes at 21 + 7.2 x
    // 17 = 143.4, drawn at 143. The second "10" ends at column 26, giving 21 + 7.2 x 27 = 215.4,
    // drawn at 215. Both sit at y 48, 3 px above the line's top of 51. The blanks after each "10"
    // leave room for those labels.
    return Form::label(name, {21, top, 338, 17}, Form::courier(12), Form::Align::Left, kBlue, text)
        .oneLine()
        .opens(pattern);
}

// A working, continuation or answer line with no decimal point.
constexpr Form::Row fixedLine(const char *name, Form::Box box, const char *text)
{
    // A continuation line starts under the working line's "=". In "2.3 x 10  x 3 x 10  = (2.3 x 3)
    // x 10" at x 21 the "=" is column 20, so the line below starts at 21 + 7.2 x 20 = 165, the
    // left page 107's first answer line uses. Box widths (308, 328, 388) vary only to fit the
    // longer lines. Page 110 calls this directly for its "= 8 x 10" lines, which have no decimal
    // point.
    return Form::label(name, box, Form::courier(12), Form::Align::Left, kBlack, text).oneLine();
}

// A working, continuation or answer line whose decimal points are the student's.
constexpr Form::Row working(const char *name, Form::Box box, const char *text, const char *pattern)
{
    // In every call the pattern is the text with each "." written as {D} and every other character
    // unchanged, e.g. "= 6.9 x 10    (Answer)" beside "= 6{D}9 x 10    (Answer)". Lines with no
    // point go through fixedLine instead, since nothing on them follows the separator.
    return fixedLine(name, box, text).opens(pattern);
}

// The exponent of a power of ten on a working or answer line.
constexpr Form::Row power(const char *name, int x, int y, const char *text, int w = 19, int h = 20)
{
    // x is the line's left plus 7.2 x the column right after its "10", and y is 3 or 4 px above
    // the line's top. Example: "= 6.9 x 10" at left 165 has its "10" at columns 8-9, so the
    // exponent "5" goes at 165 + 7.2 x 10 = 237, y 87, for a line at 91. The 19 x 20 default fits
    // one or two characters. Longer exponents such as "-2 + (-5)" pass a wider w and sometimes h
    // 15.
    return Form::label(name, {x, y, w, h}, Form::courier(12), Form::Align::Left, kBlack, text).oneLine();
}

// The exponent of a power of ten on the "Evaluate" line.
constexpr Form::Row sumPower(const char *name, int x, int y, const char *text)
{
    // Positions follow the same column rule as power, counted from the sum's left of 21. Only the
    // colour is changed, to kBlue, so the exponents read as part of the blue sum rather than the
    // black working.
    return power(name, x, y, text).colored(kBlue);
}

// A side note at the right of the page; its full stops are sentence stops.
constexpr Form::Row note(const char *name, int x, int y, const char *text, int h = 16)
{
    // Notes sit at x 413 to 417, clear of the working lines, in a fixed 110 px width. Longer notes
    // such as "[-2 + (-5) = -2 - 5 = -7]" pass h 14 instead of the default 16.
    return Form::label(name, {x, y, 110, h}, Form::helv(10), Form::Align::Left, kNoteBlue, text).oneLine();
}

// An exponent inside a side note, right after its "10".
constexpr Form::Row notePower(const char *name, int x, int y, const char *text, int w = 18, int h = 16)
{
    // Page 109's note "[10   x 10   = 10         ]" leaves blanks after each "10" that these
    // labels fill, at x 427, 456 and 483 for "1", "5" and "1 + 5". They sit 2 or 3 px above the
    // note's top of 113, and the last one passes a wider w of 36.
    return Form::label(name, {x, y, w, h}, Form::helv(10), Form::Align::Left, kNoteBlue, text).oneLine();
}

// The rule between two examples.
constexpr Form::Row divider(const char *name, int y) { return Form::line(name, 20, y, 520, y); }

// Multiplying when the first factors multiply to less than 10.
constexpr Form::Row kForm107[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
    title(),

    heading("StaticText6", 29, "Example 1"),
    sum("StaticText2", 51, "Evaluate 2.3 x 10  x 3 x 10", "Evaluate 2{D}3 x 10  x 3 x 10"),
    sumPower("StaticText5", 143, 48, "2"),
    sumPower("StaticText1", 215, 48, "3"),
    working("StaticText3", {21, 70, 308, 20}, "2.3 x 10  x 3 x 10  = (2.3 x 3) x 10",
            "2{D}3 x 10  x 3 x 10  = (2{D}3 x 3) x 10"),
    power("StaticText7", 78, 66, "2"),
    power("StaticText9", 150, 66, "3"),
    power("StaticText10", 280, 66, "2 + 3", 40, 20),
    note("StaticText12", 413, 72, "[Re-arrange.]"),
    working("StaticText4", {165, 91, 308, 20}, "= 6.9 x 10    (Answer)", "= 6{D}9 x 10    (Answer)"),
    power("StaticText11", 237, 87, "5"),
    divider("Line1", 116),

    heading("StaticText13", 124, "Example 2"),
    sum("StaticText14", 146, "Evaluate 1.35 x 10   x 4 x 10", "Evaluate 1{D}35 x 10   x 4 x 10"),
    sumPower("StaticText17", 150, 143, "-2"),
    sumPower("StaticText18", 229, 143, "-5"),
    working("StaticText15", {21, 165, 308, 20}, "1.35 x 10   x 4 x 10   = (1.35 x 4) x 10",
            "1{D}35 x 10   x 4 x 10   = (1{D}35 x 4) x 10"),
    power("StaticText19", 85, 161, "-2"),
    power("StaticText20", 165, 161, "-5"),
    power("StaticText21", 311, 161, "-2 + (-5)", 68, 15),
    note("StaticText29", 413, 166, "[-2 + (-5) = -2 - 5 = -7]", 14),
    working("StaticText24", {186, 188, 308, 20}, "= 5.4 x 10       (Answer)", "= 5{D}4 x 10       (Answer)"),
    power("StaticText25", 258, 184, "-7"),
    divider("Line2", 212),

    heading("StaticText32", 219, "Example 3"),
    sum("StaticText33", 241, "Evaluate 1.3 x 10  x 5 x 10", "Evaluate 1{D}3 x 10  x 5 x 10"),
    sumPower("StaticText36", 143, 238, "7"),
    sumPower("StaticText37", 215, 238, "-3"),
    working("StaticText34", {21, 260, 388, 20}, "1.3 x 10  x 5 x 10   = (1.3 x 5) x 10",
            "1{D}3 x 10  x 5 x 10   = (1{D}3 x 5) x 10"),
    power("StaticText38", 78, 256, "7"),
    power("StaticText39", 150, 256, "-3"),
    power("StaticText40", 286, 256, "7 + (-3)", 58, 20),
    note("StaticText47", 413, 262, "[7 + (-3) = 7 - 3 = 4]"),
    working("StaticText43", {172, 283, 308, 20}, "= 6.5 x 10        (Answer)", "= 6{D}5 x 10        (Answer)"),
    power("StaticText44", 244, 279, "4"),
    divider("Line3", 308),

    heading("StaticText16", 315, "Example 4"),
    sum("StaticText22", 337, "Evaluate 4.3 x 10   x 2 x 10", "Evaluate 4{D}3 x 10   x 2 x 10"),
    sumPower("StaticText26", 143, 334, "-5"),
    sumPower("StaticText27", 223, 334, "2"),
    working("StaticText23", {21, 356, 388, 20}, "4.3 x 10   x 2 x 10  = (4.3 x 2) x 10",
            "4{D}3 x 10   x 2 x 10  = (4{D}3 x 2) x 10"),
    power("StaticText28", 78, 352, "-5"),
    power("StaticText30", 157, 352, "2"),
    power("StaticText31", 287, 352, "-5 + 2", 58, 20),
    note("StaticText42", 413, 358, "[-5 + 2 = -3]"),
    working("StaticText35", {171, 379, 308, 20}, "= 8.6 x 10        (Answer)", "= 8{D}6 x 10        (Answer)"),
    power("StaticText41", 243, 375, "-3"),
};

// The first lambda is the Next action and the second the Back action, as wire110's nullptr Next
// shows. Here Next goes to DividingHelp, the next page of the chain, and Back to
// SubtractingNegativePowersHelp, the page before it.
void wire107(PageWindow &page)
{
    // The lambdas capture nothing, so they stay valid after this function returns; each only calls
    // instance() on the page class it leads to.
    Help::wireButtons(page, [] { DividingHelp::instance(); }, [] { SubtractingNegativePowersHelp::instance(); });
}

// Dividing when the first factors divide to 1 or more (and less than 10).
constexpr Form::Row kForm108[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
    title(),

    heading("StaticText6", 29, "Example 1"),
    sum("StaticText2", 48, "Evaluate (6.3 x 10 ) ÷ (3 x 10 )", "Evaluate (6{D}3 x 10 ) ÷ (3 x 10 )"),
    sumPower("StaticText5", 151, 45, "6"),
    sumPower("StaticText1", 236, 45, "2"),
    working("StaticText3", {21, 67, 308, 20}, "(6.3 x 10 ) ÷ (3 x 10 ) = (6.3 ÷ 3) x 10",
            "(6{D}3 x 10 ) ÷ (3 x 10 ) = (6{D}3 ÷ 3) x 10"),
    power("StaticText7", 86, 63, "6"),
    power("StaticText9", 171, 63, "2"),
    power("StaticText10", 307, 63, "6 - 2", 40, 20),
    note("StaticText49", 413, 69, "[Re-arrange.]"),
    working("StaticText4", {193, 86, 308, 20}, "= 2.1 x 10    (Answer)", "= 2{D}1 x 10    (Answer)"),
    power("StaticText11", 265, 82, "4"),
    divider("Line1", 103),

    heading("StaticText13", 107, "Example 2"),
    sum("StaticText14", 126, "Evaluate (5.36 x 10  ) ÷ (2 x 10  )", "Evaluate (5{D}36 x 10  ) ÷ (2 x 10  )"),
    sumPower("StaticText17", 157, 123, "-2"),
    sumPower("StaticText18", 251, 123, "-5"),
    working("StaticText15", {21, 145, 328, 20}, "(5.36 x 10  ) ÷ (2 x 10  ) = (5.36 ÷ 2) x 10",
            "(5{D}36 x 10  ) ÷ (2 x 10  ) = (5{D}36 ÷ 2) x 10"),
    power("StaticText19", 93, 141, "-2"),
    power("StaticText20", 187, 141, "-5"),
    power("StaticText21", 338, 141, "-2 - (-5)", 68, 15),
    note("StaticText50", 413, 144, "[-2 - (-5) = -2 + 5]"),
    working("StaticText24", {215, 164, 308, 20}, "= 2.68 x 10", "= 2{D}68 x 10"),
    power("StaticText25", 295, 160, "-2 + 5", 81, 20),
    note("StaticText29", 413, 164, "[-2 + 5 = 5 - 2 = 3]", 14),
    working("StaticText12", {215, 183, 308, 20}, "= 2.68 x 10       (Answer)", "= 2{D}68 x 10       (Answer)"),
    power("StaticText45", 294, 179, "3"),
    divider("Line2", 199),

    heading("StaticText32", 203, "Example 3"),
    sum("StaticText33", 223, "Evaluate (8.6 x 10 ) ÷ (4 x 10  )", "Evaluate (8{D}6 x 10 ) ÷ (4 x 10  )"),
    sumPower("StaticText36", 150, 220, "7"),
    sumPower("StaticText37", 237, 220, "-3"),
    working("StaticText34", {21, 242, 388, 20}, "(8.6 x 10 ) ÷ (4 x 10  ) = (8.6 ÷ 4) x 10",
            "(8{D}6 x 10 ) ÷ (4 x 10  ) = (8{D}6 ÷ 4) x 10"),
    power("StaticText38", 86, 238, "7"),
    power("StaticText39", 171, 238, "-3"),
    power("StaticText40", 314, 238, "7 - (-3)", 58, 20),
    note("StaticText47", 413, 242, "[7 - (-3) = 7 + 3 = 10]"),
    working("StaticText43", {201, 261, 308, 20}, "= 2.15 x 10", "= 2{D}15 x 10"),
    power("StaticText44", 280, 257, "7 + 3", 77, 20),
    working("StaticText46", {200, 280, 308, 20}, "= 2.15 x 10        (Answer)", "= 2{D}15 x 10        (Answer)"),
    power("StaticText48", 280, 276, "10"),
    divider("Line3", 297),

    // 9.2 ÷ 2, so that the quotient is the 4.6 of the answer line.
    heading("StaticText16", 301, "Example 4"),
    sum("StaticText22", 321, "Evaluate (9.2 x 10  ) ÷ (2 x 10 )", "Evaluate (9{D}2 x 10  ) ÷ (2 x 10 )"),
    sumPower("StaticText26", 151, 318, "-5"),
    sumPower("StaticText27", 244, 318, "2"),
    working("StaticText23", {21, 340, 388, 20}, "(9.2 x 10  ) ÷ (2 x 10 ) = (9.2 ÷ 2) x 10",
            "(9{D}2 x 10  ) ÷ (2 x 10 ) = (9{D}2 ÷ 2) x 10"),
    power("StaticText28", 86, 336, "-5"),
    power("StaticText30", 179, 336, "2"),
    power("StaticText31", 316, 336, "-5 - 2", 58, 20),
    note("StaticText42", 413, 342, "[-5 - 2 = -7]"),
    working("StaticText35", {201, 363, 308, 20}, "= 4.6 x 10        (Answer)", "= 4{D}6 x 10        (Answer)"),
    power("StaticText41", 273, 359, "-7"),
};

// Page 108 sits between the two multiplying pages: Next leads to MultiplyingAdjustedHelp and Back
// returns to MultiplyingHelp, in the same Next-then-Back argument order as wire107.
void wire108(PageWindow &page)
{
    Help::wireButtons(page, [] { MultiplyingAdjustedHelp::instance(); }, [] { MultiplyingHelp::instance(); });
}

// Multiplying when the first factors multiply to 10 or more: the product is adjusted.
constexpr Form::Row kForm109[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
    title(),

    heading("StaticText6", 29, "Example 1"),
    sum("StaticText2", 51, "Evaluate 4.3 x 10  x 3 x 10", "Evaluate 4{D}3 x 10  x 3 x 10"),
    sumPower("StaticText5", 143, 48, "2"),
    sumPower("StaticText1", 215, 48, "3"),
    working("StaticText3", {21, 70, 308, 20}, "4.3 x 10  x 3 x 10  = (4.3 x 3) x 10",
            "4{D}3 x 10  x 3 x 10  = (4{D}3 x 3) x 10"),
    power("StaticText7", 78, 66, "2"),
    power("StaticText9", 150, 66, "3"),
    power("StaticText10", 280, 66, "2 + 3", 40, 20),
    note("StaticText12", 413, 72, "[Re-arrange.]"),
    working("StaticText4", {165, 91, 308, 20}, "= 12.9 x 10", "= 12{D}9 x 10"),
    power("StaticText11", 244, 87, "5"),
    note("StaticText26", 413, 90, "[Not in Std Form.]"),
    working("StaticText45", {165, 111, 308, 20}, "= 1.29 x 10 x 10", "= 1{D}29 x 10 x 10"),
    power("StaticText22", 280, 107, "5"),
    note("StaticText27", 414, 113, "[10   x 10   = 10         ]"),
    notePower("StaticText28", 427, 110, "1"),
    notePower("StaticText30", 456, 110, "5"),
    notePower("StaticText31", 483, 111, "1 + 5", 36, 15),
    working("StaticText16", {165, 130, 308, 20}, "= 1.29 x 10    (Answer)", "= 1{D}29 x 10    (Answer)"),
    power("StaticText23", 244, 126, "6"),
    divider("Line1", 150),

    heading("StaticText13", 156, "Example 2"),
    sum("StaticText14", 178, "Evaluate 5.35 x 10   x 4 x 10", "Evaluate 5{D}35 x 10   x 4 x 10"),
    sumPower("StaticText17", 150, 175, "-2"),
    sumPower("StaticText18", 229, 175, "-5"),
    working("StaticText15", {21, 197, 308, 20}, "5.35 x 10   x 4 x 10   = (5.35 x 4) x 10",
            "5{D}35 x 10   x 4 x 10   = (5{D}35 x 4) x 10"),
    power("StaticText19", 85, 193, "-2"),
    power("StaticText20", 165, 193, "-5"),
    power("StaticText21", 309, 193, "-2 + (-5)", 68, 15),
    note("StaticText29", 413, 198, "[-2 + (-5) = -2 - 5 = -7]", 14),
    working("StaticText24", {186, 220, 308, 20}, "= 21.4 x 10", "= 21{D}4 x 10"),
    power("StaticText25", 265, 216, "-7"),
    note("StaticText48", 414, 215, "[Not in Std Form.]"),
    working("StaticText35", {186, 239, 308, 20}, "= 2.14 x 10 x 10", "= 2{D}14 x 10 x 10"),
    power("StaticText42", 301, 236, "-7"),
    note("StaticText49", 414, 238, "[1 + (-7) = 1 - 7 = -6]", 14),
    working("StaticText41", {186, 258, 308, 20}, "= 2.14 x 10       (Answer)", "= 2{D}14 x 10       (Answer)"),
    power("StaticText46", 265, 255, "-6"),
    divider("Line2", 279),

    heading("StaticText32", 286, "Example 3"),
    sum("StaticText33", 308, "Evaluate 9.3 x 10  x 1.2 x 10", "Evaluate 9{D}3 x 10  x 1{D}2 x 10"),
    sumPower("StaticText36", 143, 305, "7"),
    sumPower("StaticText37", 229, 305, "-3"),
    working("StaticText34", {21, 327, 388, 20}, "9.3 x 10  x 1.2 x 10   = (9.3 x 1.2) x 10",
            "9{D}3 x 10  x 1{D}2 x 10   = (9{D}3 x 1{D}2) x 10"),
    power("StaticText38", 78, 323, "7"),
    power("StaticText39", 165, 323, "-3"),
    power("StaticText40", 315, 323, "7 + (-3)", 58, 20),
    note("StaticText47", 413, 329, "[7 + (-3) = 7 - 3 = 4]"),
    working("StaticText43", {186, 348, 308, 20}, "= 11.16 x 10", "= 11{D}16 x 10"),
    power("StaticText44", 272, 344, "4"),
    note("StaticText55", 413, 346, "[Not in Std Form.]"),
    working("StaticText50", {186, 368, 308, 20}, "= 1.116 x 10 x 10", "= 1{D}116 x 10 x 10"),
    power("StaticText52", 308, 365, "4"),
    note("StaticText54", 414, 364, "[1 + 4 = 5]"),
    working("StaticText51", {186, 387, 308, 20}, "= 1.116 x 10        (Answer)", "= 1{D}116 x 10        (Answer)"),
    power("StaticText53", 272, 384, "5"),
};

// Page 109: Next leads to DividingAdjustedHelp, the last page of the chain, and Back returns to
// DividingHelp.
void wire109(PageWindow &page)
{
    Help::wireButtons(page, [] { DividingAdjustedHelp::instance(); }, [] { DividingHelp::instance(); });
}

// Dividing when the first factors divide to less than 1: the quotient is adjusted.
constexpr Form::Row kForm110[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
    title(),

    heading("StaticText6", 29, "Example 1"),
    sum("StaticText2", 51, "Evaluate (2.4 x 10 ) ÷ (3 x 10 )", "Evaluate (2{D}4 x 10 ) ÷ (3 x 10 )"),
    sumPower("StaticText5", 151, 48, "2"),
    sumPower("StaticText1", 236, 48, "4"),
    working("StaticText3", {21, 70, 308, 20}, "(2.4 x 10 ) ÷ (3 x 10 ) = (2.4 ÷ 3) x 10",
            "(2{D}4 x 10 ) ÷ (3 x 10 ) = (2{D}4 ÷ 3) x 10"),
    power("StaticText7", 86, 66, "2"),
    power("StaticText9", 171, 66, "4"),
    power("StaticText10", 307, 66, "2 - 4", 40, 20),
    note("StaticText12", 413, 72, "[Re-arrange.]"),
    working("StaticText4", {193, 91, 308, 20}, "= 0.8 x 10", "= 0{D}8 x 10"),
    power("StaticText11", 265, 87, "-2"),
    note("StaticText26", 413, 90, "[Not in Std Form.]"),
    fixedLine("StaticText45", {193, 111, 308, 20}, "= 8 x 10   x 10"),
    power("StaticText56", 251, 108, "-1"),
    power("StaticText22", 300, 107, "-2"),
    note("StaticText27", 413, 111, "[-1 + (-2) = -1 - 2 = -3"),
    fixedLine("StaticText16", {193, 130, 308, 20}, "= 8 x 10     (Answer)"),
    power("StaticText23", 250, 126, "-3"),
    divider("Line1", 150),

    heading("StaticText13", 156, "Example 2"),
    sum("StaticText14", 178, "Evaluate (2.5 x 10  ) ÷ (4 x 10  )", "Evaluate (2{D}5 x 10  ) ÷ (4 x 10  )"),
    sumPower("StaticText17", 151, 175, "-2"),
    sumPower("StaticText18", 244, 175, "-5"),
    working("StaticText15", {21, 197, 308, 20}, "(2.5 x 10  ) ÷ (4 x 10  ) = (2.5 ÷ 4) x 10",
            "(2{D}5 x 10  ) ÷ (4 x 10  ) = (2{D}5 ÷ 4) x 10"),
    power("StaticText19", 85, 193, "-2"),
    power("StaticText20", 179, 193, "-5"),
    power("StaticText21", 322, 193, "-2 - (-5)", 68, 15),
    note("StaticText29", 413, 198, "[-2 - (-5) = -2 + 5 = 3]", 14),
    working("StaticText24", {207, 220, 308, 20}, "= 0.625 x 10", "= 0{D}625 x 10"),
    power("StaticText25", 293, 216, "3"),
    note("StaticText48", 413, 218, "[Not in Std Form.]"),
    working("StaticText35", {207, 239, 308, 20}, "= 6.25 x 10   x 10", "= 6{D}25 x 10   x 10"),
    power("StaticText57", 286, 236, "-1"),
    power("StaticText42", 336, 236, "3"),
    note("StaticText49", 413, 238, "[-1 + 3 = 2]", 14),
    working("StaticText41", {207, 258, 308, 20}, "= 6.25 x 10       (Answer)", "= 6{D}25 x 10       (Answer)"),
    power("StaticText46", 286, 255, "2"),
    divider("Line2", 279),

    heading("StaticText32", 286, "Example 3"),
    sum("StaticText33", 308, "Evaluate (1.02 x 10 ) ÷ (1.2 x 10  )", "Evaluate (1{D}02 x 10 ) ÷ (1{D}2 x 10  )"),
    sumPower("StaticText36", 157, 305, "7"),
    sumPower("StaticText37", 259, 305, "-3"),
    working("StaticText34", {21, 327, 388, 20}, "(1.02 x 10 ) ÷ (1.2 x 10  ) = (1.02 ÷ 1.2) x 10",
            "(1{D}02 x 10 ) ÷ (1{D}2 x 10  ) = (1{D}02 ÷ 1{D}2) x 10"),
    power("StaticText38", 92, 323, "7"),
    power("StaticText39", 193, 323, "-3"),
    power("StaticText40", 357, 323, "7 - (-3)", 58, 20),
    note("StaticText47", 417, 329, "[7 - (-3) = 7 + 3 = 10]"),
    working("StaticText43", {221, 348, 308, 20}, "= 0.85 x 10", "= 0{D}85 x 10"),
    power("StaticText44", 300, 344, "10"),
    note("StaticText55", 417, 346, "[Not in Std Form.]"),
    working("StaticText50", {221, 368, 308, 20}, "= 8.5 x 10   x 10", "= 8{D}5 x 10   x 10"),
    power("StaticText58", 293, 365, "-1"),
    power("StaticText52", 343, 365, "10"),
    note("StaticText54", 417, 364, "[-1 + 10 = 9]"),
    working("StaticText51", {221, 387, 308, 20}, "= 8.5 x 10        (Answer)", "= 8{D}5 x 10        (Answer)"),
    power("StaticText53", 293, 384, "9"),
};

// The end of the chain: Next is never shown.
void wire110(PageWindow &page)
{
    // Back still returns to MultiplyingAdjustedHelp, the page before, so the chain can be walked
    // backwards from here.
    Help::wireButtons(page, nullptr, [] { MultiplyingAdjustedHelp::instance(); });
}

}  // namespace

// Each definition binds a window name, the shared Help::kFrame, one form array and its wire
// function, and all four pass Help::chainButtonRule. The forms place Close, Next and Back at y 410
// and dividers out to x 520, so they are laid out for this shared frame.
const PageDef kMultiplyingHelp{"helpWindow107", Help::kFrame, kForm107, "CButton", nullptr, wire107,
                               Help::chainButtonRule};
// Uses the same frame, button entry and rule as kMultiplyingHelp; only the window name, the form
// and the wire function change.
const PageDef kDividingHelp{"HelpWindow108", Help::kFrame, kForm108, "CButton", nullptr, wire108,
                            Help::chainButtonRule};
// This form adds a "Not in Std Form." step to each example, moving one power of ten out of a
// product of 10 or more before the answer line.
const PageDef kMultiplyingAdjustedHelp{"HelpWindow109", Help::kFrame, kForm109, "CButton", nullptr, wire109,
                                       Help::chainButtonRule};
// This page ends the chain because wire110 passes no Next action; its form moves a power of ten
// the other way, turning a quotient below 1, such as 0.8, into 8 x 10 to the -1.
const PageDef kDividingAdjustedHelp{"HelpWindow110", Help::kFrame, kForm110, "CButton", nullptr, wire110,
                                    Help::chainButtonRule};
