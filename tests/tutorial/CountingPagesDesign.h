/*
 * Holds the tutorial's counting pages 1, 2 and 6 as plain data: each control's kind, box, font,
 * colours, text and starting visibility, and which controls each press of Continue brings on.
 * Small builders (lab, hint, btn, rect, line, rule) fill a Design row with each kind's usual
 * values. One function per page builds that page's rows once, in creation order. designOf and
 * stepsOf pick a page by number, and continueOf names that page's Continue button. In every page's
 * Steps, atStart names exactly the controls whose row has shown set, so the rows and the steps
 * have to be edited together.
 */
#pragma once
// The tutorial's counting pages, CountingWholeNumbersPage, CountingDecimalsPage and
// TutorialSummaryPage, as their design gives them: every control in creation order, and
// what each press of "Continue" shows.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace CountingPagesDesign {

// ---- The pages' designs, one row per control in creation order ----------------------

enum Kind { Label, Hint, Button, Rect, Line, Rule, Field };

// One row of a page's design. The builders below fill it by position in field order, so reordering
// these fields silently shifts values between members whose types convert, such as the bools and
// ints.
struct Design {
    const char *name;
    // Says which builder made the row, and so how box and the other fields are to be read.
    Kind kind;
    QRect box;  // a line: its ends, x1, y1, x2, y2
    // Empty, like size 0, for the kinds that carry no text of their own: rectangles, lines and
    // rules.
    const char *face = "";
    int size = 0;
    bool bold = false;
    // -1 is what a row keeps when its builder sets no colour; buttons and rules keep it.
    int colour = -1;  // text, border or line
    Qt::Alignment align = Qt::AlignLeft;
    // Only labels passed false, buttons and EditField1 turn this off; every other row keeps the
    // default of true.
    bool wraps = true;
    // Whether the control is visible before Continue is first pressed; it must agree with atStart
    // in stepsOf for the same page.
    bool shown = false;
    const char *text = "";  // SeparatorLabels: as they read with "." and blanks
    // Set by rect and by EditField1's row; every other kind keeps -1.
    int fill = -1;
    // EditField1 on page 2 is the only row that sets this to false.
    bool enabled = true;
};

// The parameters list text before shown and wraps, but the brace list below follows the struct's
// order (wraps, then shown, then text), so keep the two orders apart when editing.
inline Design lab(const char *name, QRect box, const char *face, int size, bool bold, int colour, Qt::Alignment align,
           const char *text, bool shown = false, bool wraps = true)
{
    // fill and enabled are not listed, so a label keeps -1 and true.
    return {name, Label, box, face, size, bold, colour, align, wraps, shown, text};
}
// Every hint is the same 14-point Helvetica "?", left aligned and hidden at start; only its box
// and boldness vary (page 6 passes bold).
inline Design hint(const char *name, QRect box, bool bold = false)
{
    return {name, Hint, box, "Helvetica", 14, bold, 0x4618c6, Qt::AlignLeft, true, false, "?"};
}
// Buttons default to shown; on page 2 only PushButton1 and PushButton2 are passed false. Their
// colour stays -1 and they do not wrap.
inline Design btn(const char *name, QRect box, const char *caption, bool shown = true)
{
    return {name, Button, box, "System", 12, false, -1, Qt::AlignLeft, false, shown, caption};
}
inline Design rect(const char *name, QRect box, int fill, int border)
{
    // Starting from name, kind and box leaves face empty, size 0 and shown false; border goes into
    // colour.
    Design d{name, Rect, box};
    d.colour = border;
    d.fill = fill;
    return d;
}
// Lines start hidden unless shown is passed. On page 2, Line1 passes true and is on screen from
// the start.
inline Design line(const char *name, int x1, int y1, int x2, int y2, bool shown = false)
{
    // QRect takes these four as x, y, width and height, so box.width() returns x2 and box.height()
    // returns y2. For Line7 on page 1, QRect(33, 440, 595, 440) gives width() 595, which is x2.
    // box.right() would give 33 + 595 - 1 = 627, which is not an end of the line.
    Design d{name, Line, QRect(x1, y1, x2, y2)};
    d.colour = 0x000000;
    d.shown = shown;
    return d;
}
// Unlike a line, a rule's box is a real rectangle. Separator4 on page 6 is {16, 464, 650, 4}, four
// units high, where the other separators are one.
inline Design rule(const char *name, QRect box) { return {name, Rule, box}; }

// Short names for the alignments in the lab rows below.
inline constexpr Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
// Used as both fill and border of the band rectangles behind table rows, so a band shows no
// outline of a different colour.
inline constexpr int kBand = 0xffedf3;

// The static list is built on the first call only, and every caller gets a reference to that same
// list for the rest of the run.
inline const QList<Design> &revision1Design()
{
    // Only StaticText1, StaticText5, StaticText8 and the three buttons start shown, which is the
    // atStart list of page 1 in stepsOf.
    static const QList<Design> d = {
        rect("Rectangle3", {33, 422, 562, 16}, kBand, kBand),
        lab("StaticText35", {440, 424, 16, 14}, "Helvetica", 16, false, 0, R, "1"),
        rect("Rectangle4", {33, 316, 562, 20}, kBand, kBand),
        lab("StaticText7", {32, 319, 595, 18}, "Helvetica", 16, false, 0, L,
            "Number                  Accuracy                                  Number of Significant Figures"),
        rect("Rectangle2", {33, 389, 562, 16}, kBand, kBand),
        lab("StaticText33", {440, 391, 16, 14}, "Helvetica", 16, false, 0, R, "3"),
        rect("Rectangle1", {33, 354, 562, 16}, kBand, kBand),
        lab("StaticText31", {440, 356, 16, 14}, "Helvetica", 16, false, 0, R, "4"),
        lab("StaticText19", {167, 356, 203, 16}, "Helvetica", 16, false, 0, L, "Nearest ten"),
        lab("StaticText1", {16, 57, 648, 39}, "Helvetica", 16, false, 0, L,
            "All the numbers from 1 to 9 are always significant.\nZero (0) is the only number that is sometimes "
            "significant and sometimes not.",
            true),
        lab("StaticText5", {243, 5, 193, 25}, "Helvetica", 16, true, 0x5410d1, C, "Tallimo", true, false),
        lab("StaticText8", {16, 32, 410, 24}, "Helvetica", 16, true, 0x32323d, L,
            "Counting the Significant Figures in a Number.", true),
        lab("StaticText2", {16, 102, 636, 36}, "Helvetica", 16, true, 0x184b81, L,
            "Zero is significant when it is representing the actual value; it is not significant when it is there "
            "to indicate place value."),
        lab("StaticText3", {16, 141, 657, 84}, "Helvetica", 16, false, 0, L,
            "For example:\nIf a school has exactly 1 900 students, then the zeros are significant. (No. of sig. "
            "fig. = 4.)\nIf a newspaper reports that the school has about 2 000 students, then the 3 zeros only "
            "indicate place values and are not significant.  (Number of significant figures = 1.)"),
        lab("StaticText4", {16, 216, 552, 28}, "Helvetica", 16, true, 0, L, "Numbers can be classified into 3 groups:"),
        lab("StaticText6", {16, 240, 644, 25}, "Helvetica", 16, true, 0x6c18b0, L,
            "1. Numbers greater than 1, with no decimal point. (i.e. whole numbers.)"),
        lab("StaticText9", {167, 339, 222, 18}, "Helvetica", 16, false, 0, L, "Nearest whole number"),
        btn("CButton", {553, 480, 52, 18}, "Close"),
        btn("NextButton", {612, 480, 52, 18}, "Next"),
        hint("StaticText11", {558, 339, 16, 16}),
        hint("StaticText12", {558, 356, 16, 16}),
        hint("StaticText13", {558, 373, 16, 16}),
        hint("StaticText14", {558, 391, 16, 16}),
        hint("StaticText15", {558, 407, 16, 16}),
        hint("StaticText16", {558, 424, 16, 16}),
        lab("StaticText17", {32, 483, 507, 17}, "Helvetica", 12, true, 0x1822cd, L,
            "Place mouse pointer over blue '?' to see the significant figures in red."),
        lab("StaticText10", {31, 262, 629, 39}, "Helvetica", 16, true, 0x184b81, L,
            "Generally, for a whole number, the trailing zeros (zeros on the right) are not significant, unless the "
            "accuracy is specified."),
        btn("PushButton1", {594, 447, 69, 20}, "Continue"),
        line("Line7", 33, 440, 595, 440),
        lab("StaticText18", {42, 356, 50, 18}, "Courier", 16, true, 0, R, "12 30"),
        lab("StaticText20", {167, 373, 152, 14}, "Helvetica", 16, false, 0, L, "Nearest hundred"),
        lab("StaticText21", {167, 391, 153, 16}, "Helvetica", 16, false, 0, L, "--  (Not specified)"),
        lab("StaticText22", {167, 408, 180, 15}, "Helvetica", 16, false, 0, L, "--"),
        lab("StaticText23", {167, 423, 206, 19}, "Helvetica", 16, false, 0, L, "--"),
        lab("StaticText24", {32, 373, 50, 18}, "Courier", 16, true, 0, R, "12 3"),
        lab("StaticText25", {32, 391, 50, 18}, "Courier", 16, true, 0, R, "12 3"),
        lab("StaticText26", {42, 425, 30, 18}, "Courier", 16, true, 0, R, "9 "),
        lab("StaticText27", {29, 339, 72, 18}, "Courier", 16, true, 0, R, "12 300"),
        lab("StaticText28", {51, 407, 50, 18}, "Courier", 16, true, 0, R, "4 001"),
        lab("StaticText29", {31, 297, 499, 27}, "Helvetica", 16, true, 0x184b81, L, "For example,"),
        lab("StaticText30", {440, 339, 16, 14}, "Helvetica", 16, false, 0, R, "5"),
        lab("StaticText32", {440, 373, 16, 14}, "Helvetica", 16, false, 0, R, "3"),
        lab("StaticText34", {440, 407, 16, 14}, "Helvetica", 16, false, 0, R, "4"),
        lab("StaticText36", {92, 356, 14, 16}, "Courier", 16, true, 0, L, "0"),
        lab("StaticText37", {82, 373, 50, 18}, "Courier", 16, true, 0, L, "00"),
        lab("StaticText38", {82, 391, 50, 18}, "Courier", 16, true, 0, L, "00"),
        lab("StaticText39", {72, 425, 56, 17}, "Courier", 16, true, 0, L, "000"),
    };
    // A reference to the static, so it stays valid after the call returns.
    return d;
}

// Page 2 adds a practice area below Line1 (y 392): the answer rectangles, the field and the Start
// and OK buttons.
inline const QList<Design> &revision2Design()
{
    // The list is built by a lambda that is called at once, and it is still built only on the
    // first call.
    static const QList<Design> d = [] {
        // Rectangle1 and Rectangle2 get fill 0xffffff and border 0x000000, unlike the band
        // rectangles, whose fill and border are both kBand.
        QList<Design> t = {
            lab("StaticText34", {34, 375, 108, 17}, "Courier", 16, true, 0, L, "0."),
            lab("StaticText24", {53, 375, 40, 17}, "Courier", 16, true, 0, L, "12"),
            rect("Rectangle8", {31, 277, 365, 19}, kBand, kBand),
            rect("Rectangle7", {32, 104, 330, 20}, kBand, kBand),
            rect("Rectangle4", {31, 316, 365, 17}, kBand, kBand),
            hint("StaticText14", {370, 318, 12, 14}),
            lab("StaticText25", {34, 318, 108, 17}, "Courier", 16, true, 0, L, "0.00"),
            lab("StaticText15", {72, 318, 40, 17}, "Courier", 16, true, 0, L, "6 99"),
            rect("Rectangle3", {31, 354, 365, 16}, kBand, kBand),
            hint("StaticText17", {370, 356, 12, 14}),
            rect("Rectangle5", {31, 141, 330, 16}, kBand, kBand),
            rect("Rectangle6", {31, 173, 330, 16}, kBand, kBand),
            rect("Rectangle2", {212, 426, 156, 25}, 0xffffff, 0x000000),
            lab("StaticText4", {34, 299, 143, 17}, "Courier", 16, true, 0, L, "0.000 "),
            lab("StaticText27", {82, 299, 63, 17}, "Courier", 16, true, 0, L, " 520 4"),
            rect("Rectangle1", {172, 426, 34, 25}, 0xffffff, 0x000000),
            btn("PushButton2", {590, 402, 73, 23}, "OK", false),
            lab("StaticText5", {242, 5, 193, 25}, "Helvetica", 16, true, 0x5410d1, C, "Tallimo", true, false),
            // One line, so the whole title shows.
            lab("StaticText8", {16, 37, 432, 17}, "Helvetica", 16, true, 0x32323d, L,
                "Counting the Significant Figures in a Number. (Continued)", true, false),
            lab("StaticText6", {16, 65, 480, 19}, "Helvetica", 16, true, 0x6c18b0, L,
                "2. Numbers greater than 1, with a decimal point.", true),
            lab("StaticText1", {33, 83, 628, 30}, "Helvetica", 16, true, 0x184b81, L,
                "For a number greater than 1 with a decimal point, all digits are significant."),
            lab("StaticText7", {34, 108, 480, 26}, "Helvetica", 16, true, 0, L,
                "Number         Number of significant figures"),
            lab("StaticText9", {215, 127, 160, 90}, "Helvetica", 16, false, 0, L, "4\n4\n3\n3\n4"),
            lab("StaticText2", {16, 217, 514, 19}, "Helvetica", 16, true, 0x6c18b0, L, "3. Numbers less than 1."),
            lab("StaticText3", {33, 280, 514, 20}, "Helvetica", 16, false, 0, L,
                "Number                     Number of significant figures"),
            lab("StaticText10", {33, 235, 614, 47}, "Helvetica", 16, true, 0x184b81, L,
                "The zeros on the left, before the first non-zero digit, are not significant. (They are only there to "
                "indicate place value.) All other digits are significant."),
            line("Line1", 0, 392, 680, 392, true),
            lab("StaticText11", {30, 400, 89, 21}, "Helvetica", 18, true, 0x5918bb, L, "Practice"),
            Design{"EditField1", Field, {446, 427, 36, 22}, "Helvetica", 16, true, 0x000000, L, false, false, "",
                   0xffffff, false},
            lab("StaticText12", {144, 402, 386, 22}, "Helvetica", 14, true, 0x1822cd, L,
                "Count the number of significant figures in the number.", false, false),
            btn("PushButton1", {588, 403, 73, 20}, "Start", false),
            lab("Rtext", {106, 459, 480, 25}, "Helvetica", 15, true, 0x184b81, C, "", true),
            btn("CButton", {553, 480, 52, 18}, "Close"),
            btn("NextButton", {612, 480, 52, 18}, "Next"),
            btn("BackButton", {494, 480, 52, 18}, "Back"),
            lab("StaticText32", {528, 433, 51, 15}, "Helvetica", 14, false, 0, C, "correct", false, false),
            lab("StaticText30", {494, 431, 35, 18}, "Helvetica", 16, true, 0x1822cd, R, "", true, false),
            lab("NumberText", {166, 432, 34, 26}, "Helvetica", 16, true, 0, R, "", true),
            hint("StaticText13", {370, 300, 12, 14}),
            hint("StaticText16", {370, 337, 12, 14}),
            hint("StaticText18", {370, 375, 12, 14}),
            lab("StaticText19", {34, 485, 440, 23}, "Helvetica", 12, true, 0x1822cd, L,
                "Place mouse pointer over blue '?' to see the significant figures in red."),
            btn("PushButton3", {588, 361, 69, 20}, "Continue"),
            line("Line7", 33, 207, 360, 207),
            lab("StaticText20", {366, 178, 303, 33}, "Helvetica", 12, true, 0x1822cd, L,
                "(Trailing zeros after the decimal point are significant because they indicate the degree of "
                "accuracy.)"),
            lab("StaticText21", {376, 430, 65, 18}, "Helvetica", 14, true, 0, C, "Answer:", false, false),
            lab("StaticText28", {34, 337, 108, 17}, "Courier", 16, true, 0, L, "0.0"),
            lab("StaticText22", {63, 337, 40, 17}, "Courier", 16, true, 0, L, "91 0"),
            lab("StaticText23", {72, 356, 53, 17}, "Courier", 16, true, 0, L, "5 00"),
            lab("StaticText43", {27, 426, 138, 22}, "System", 14, true, 0x1822cd, R, "Question No.", false, false),
            lab("NField", {216, 432, 150, 22}, "Helvetica", 16, true, 0, L, "", true),
            lab("StaticText26", {261, 299, 30, 17}, "Helvetica", 16, false, 0, L, "4"),
            lab("StaticText29", {261, 318, 30, 17}, "Helvetica", 16, false, 0, L, "3"),
            lab("StaticText31", {34, 356, 108, 17}, "Courier", 16, true, 0, L, "0.00"),
            lab("StaticText33", {261, 337, 30, 17}, "Helvetica", 16, false, 0, L, "3"),
            lab("StaticText35", {261, 356, 30, 17}, "Helvetica", 16, false, 0, L, "3"),
            lab("StaticText36", {261, 375, 30, 17}, "Helvetica", 16, false, 0, L, "2"),
            lab("StaticText37", {34, 127, 103, 17}, "Courier", 16, true, 0, L, "542.5"),
            lab("StaticText38", {34, 144, 103, 17}, "Courier", 16, true, 0, L, "1.006"),
            lab("StaticText39", {34, 159, 103, 17}, "Courier", 16, true, 0, L, "10.9"),
            lab("StaticText40", {34, 176, 103, 17}, "Courier", 16, true, 0, L, "30.0"),
            lab("StaticText41", {34, 192, 103, 17}, "Courier", 16, true, 0, L, "3.000"),
        };
        // Returned by value into the static d above.
        return t;
    }();
    return d;
}

// Page 6 is the summary page. Its horizontal rules are the Separator rows, built with rule rather
// than line.
inline const QList<Design> &revision6Design()
{
    // The labels shown at start, with BackButton, PushButton3 and CButton, are exactly page 6's
    // atStart list. NextButton has no row here.
    static const QList<Design> d = {
        btn("BackButton", {494, 480, 52, 18}, "Back"),
        lab("StaticText5", {239, 5, 193, 25}, "Helvetica", 16, true, 0x5410d1, C, "Tallimo", true, false),
        lab("StaticText8", {16, 26, 369, 24}, "Helvetica", 16, true, 0x32323d, L, "Summary", true),
        lab("StaticText6", {16, 48, 644, 26}, "Helvetica", 16, true, 0x6c18b0, L,
            "1. Numbers greater than 1, with no decimal point. (i.e. whole numbers.)", true),
        lab("StaticText10", {32, 73, 628, 42}, "Helvetica", 16, true, 0x184b81, L,
            "Generally, for a whole number the trailing zeros (zeros on the right) are not significant, unless the "
            "accuracy is specified."),
        lab("StaticText1", {16, 139, 480, 18}, "Helvetica", 16, true, 0x6c18b0, L,
            "2. Numbers greater than 1, with a decimal point."),
        lab("StaticText3", {32, 110, 472, 22}, "Courier", 16, true, 0, L,
            "For example:     000  (3 significant figures)"),
        lab("StaticText29", {156, 110, 37, 18}, "Courier", 16, true, 0, L, "125"),
        lab("StaticText2", {32, 166, 634, 25}, "Helvetica", 16, true, 0x184b81, L,
            "For a number greater than 1 with a decimal point, all digits are significant."),
        lab("StaticText4", {32, 187, 444, 20}, "Courier", 16, true, 0, L,
            "For example: 6.780  (4 significant figures)"),
        lab("StaticText7", {16, 219, 514, 18}, "Helvetica", 16, true, 0x6c18b0, L, "3. Numbers less than 1."),
        lab("StaticText9", {32, 243, 634, 45}, "Helvetica", 16, true, 0x184b81, L,
            "The zeros on the left, before the first non-zero digit, are not significant. (They are only there to "
            "indicate place value.) All other digits are significant."),
        lab("StaticText11", {34, 281, 464, 23}, "Courier", 16, true, 0, L,
            "For example: 0.000       (4 significant figures)"),
        lab("StaticText31", {207, 281, 66, 18}, "Courier", 16, true, 0, L, " 345 0"),
        lab("StaticText12", {16, 316, 648, 41}, "Helvetica", 16, true, 0x6c18b0, L,
            "4. Numbers expressed in standard form (scientific notation), \n                  A x 10  , where 1 ≤ A "
            "< 10 and n is an integer."),
        lab("StaticText13", {142, 327, 16, 16}, "Helvetica", 14, true, 0x6b18af, L, "n"),
        lab("StaticText14", {32, 358, 628, 51}, "Helvetica", 16, true, 0x184b81, L,
            "For a number in standard form, the number of digits in A is the number of significant figures. (Follow "
            "the rule in 2 above.)"),
        lab("StaticText17", {243, 394, 16, 14}, "Courier", 14, true, 0, L, "5"),
        lab("StaticText15", {32, 397, 472, 18}, "Courier", 16, true, 0, L,
            "For example:      x 10   (4 significant figures)"),
        lab("StaticText21", {151, 397, 62, 18}, "Courier", 16, true, 0, L, "2.486"),
        lab("StaticText16", {195, 418, 354, 18}, "Courier", 16, true, 0, L, "x 10    (3 significant figures)"),
        hint("StaticText26", {513, 419, 14, 16}, true),
        lab("StaticText18", {235, 414, 25, 16}, "Courier", 14, true, 0, L, "-3"),
        btn("PushButton3", {595, 437, 69, 18}, "Continue"),
        lab("StaticText19", {168, 439, 328, 18}, "Courier", 16, true, 0, L, "x 10       (1 significant figure)"),
        lab("StaticText20", {206, 434, 18, 16}, "Courier", 14, true, 0, L, "12"),
        btn("CButton", {553, 480, 52, 18}, "Close"),
        lab("StaticText22", {151, 418, 44, 18}, "Courier", 16, true, 0, L, "6.80"),
        lab("StaticText23", {152, 439, 15, 18}, "Courier", 16, true, 0, L, "5"),
        lab("StaticText24", {20, 485, 521, 17}, "Helvetica", 12, true, 0x1822cd, L,
            "Place mouse pointer over blue '?' to see the significant figures in red."),
        hint("StaticText25", {513, 398, 14, 16}, true),
        hint("StaticText27", {513, 439, 14, 16}, true),
        hint("StaticText30", {513, 112, 14, 16}, true),
        hint("StaticText32", {513, 282, 14, 16}, true),
        rule("Separator1", {16, 131, 650, 1}),
        rule("Separator2", {16, 210, 650, 1}),
        rule("Separator3", {16, 307, 650, 1}),
        rule("Separator4", {16, 464, 650, 4}),
    };
    return d;
}

// Any number other than 1 or 2 gives page 6's design, so designOf(3) also returns
// revision6Design().
inline const QList<Design> &designOf(int page)
{
    return page == 1 ? revision1Design() : page == 2 ? revision2Design() : revision6Design();
}

// Page 1's Continue button is PushButton1; every other number, pages 2 and 6 included, gets
// PushButton3.
inline const char *continueOf(int page) { return page == 1 ? "PushButton1" : "PushButton3"; }

// Both ends are included: names("StaticText", 11, 39) gives 29 names, StaticText11 to
// StaticText39, and first greater than last gives an empty list.
inline QStringList names(const QString &prefix, int first, int last)
{
    QStringList n;
    for (int i = first; i <= last; ++i)
        n << prefix + QString::number(i);
    return n;
}

// What each press adds to the page, and what its last press takes away.
struct Steps {
    // Every control on screen before the first press; for each page it matches the rows whose
    // shown is true.
    QStringList atStart;
    // Entry i lists what press i + 1 brings on, so the size is the number of presses: 6 on page 1,
    // 6 on page 2 and 11 on page 6.
    QList<QStringList> shows;
};

// Falls back like designOf: 1 and 2 pick their own pages, and any other number gets page 6's
// steps.
inline const Steps &stepsOf(int page)
{
    // Page 1's sixth and last press brings on the whole table at once: the headings, the four band
    // rectangles, Line7 and StaticText11 to StaticText39 from names().
    static const Steps r1{
        {"StaticText1", "StaticText5", "StaticText8", "CButton", "NextButton", "PushButton1"},
        {{"StaticText2"},
         {"StaticText3"},
         {"StaticText4"},
         {"StaticText6"},
         {"StaticText10"},
         QStringList{"StaticText7", "StaticText9", "Rectangle1", "Rectangle2", "Rectangle3", "Rectangle4", "Line7"}
             + names("StaticText", 11, 39)},
    };
    // NField is in atStart and also in the last press's list. The last press is the one that
    // brings on the practice rectangles and EditField1.
    static const Steps r2{
        {"StaticText5", "StaticText8", "StaticText6", "PushButton3", "Line1", "CButton", "NextButton", "BackButton",
         "NField", "NumberText", "StaticText30", "Rtext"},
        {{"StaticText1"},
         {"StaticText7", "StaticText9", "StaticText37", "StaticText38", "StaticText39", "StaticText40", "StaticText41",
          "StaticText20", "Rectangle5", "Rectangle6", "Rectangle7", "Line7"},
         {"StaticText2"},
         {"StaticText10"},
         {"StaticText3",  "StaticText4",  "StaticText13", "StaticText14", "StaticText16", "StaticText17",
          "StaticText18", "StaticText19", "StaticText15", "StaticText22", "StaticText23", "StaticText24",
          "StaticText25", "StaticText26", "StaticText27", "StaticText28", "StaticText29", "StaticText31",
          "StaticText33", "StaticText34", "StaticText35", "StaticText36", "Rectangle3",   "Rectangle4",
          "Rectangle8"},
         {"StaticText11", "StaticText43", "Rectangle1", "NField", "Rectangle2", "EditField1"}},
    };
    // Separator1 to Separator4 come with the third, sixth, ninth and eleventh presses, each
    // together with the heading or example it rules off.
    static const Steps r6{
        {"BackButton", "StaticText5", "StaticText8", "StaticText6", "PushButton3", "CButton"},
        {{"StaticText10"},
         {"StaticText3", "StaticText24", "StaticText29", "StaticText30"},
         {"StaticText1", "Separator1"},
         {"StaticText2"},
         {"StaticText4"},
         {"StaticText7", "Separator2"},
         {"StaticText9"},
         {"StaticText11", "StaticText31", "StaticText32"},
         {"StaticText12", "StaticText13", "Separator3"},
         {"StaticText14"},
         {"StaticText15", "StaticText16", "StaticText17", "StaticText18", "StaticText19", "StaticText20",
          "StaticText21", "StaticText22", "StaticText23", "StaticText25", "StaticText26", "StaticText27",
          "Separator4"}},
    };
    // These three Steps are statics too, built once and shared by every caller.
    return page == 1 ? r1 : page == 2 ? r2 : r6;
}

}  // namespace CountingPagesDesign
