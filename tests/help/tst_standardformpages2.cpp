/*
 * Qt Test checks of four help pages on multiplying and dividing in standard form, numbered 107 to
 * 110, against a table of every control the pages' design gives. The page functions build each
 * page's list once: the shared frame first, then the page's rows. find, powerBox and shown turn a
 * row into the name, rectangle and text a test expects. Each test slot opens the page through
 * openPage after init has reset the session and its separators. The slots then compare the
 * window's labels, buttons, rules, child order, exponent columns and button behaviour with that
 * table.
 */
#include <QtTest>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <vector>

#include "PageShown.h"
#include "CutOffInk.h"
#include "app/ControlHelpers.h"
#include "app/LineControl.h"
#include "app/PushButton.h"
#include "app/Label.h"
#include "help/HelpWindows.h"
#include "numbers/Session.h"

// Help pages 107 to 110, multiplying and dividing in standard form: every control as the
// page's design has it, the decimal points that follow the student's separator, and the
// exponents and answer lines that stand on the character columns of their Courier lines.
namespace {

// The role picks which checks a control gets and, for labels, its face, size, weight and colour;
// Power and NotePower take their look from the control they are raised over.
enum class Role { Button, Title, Heading, Sum, Line, Power, Note, NotePower, Rule };

// One control of a page as the design gives it.
struct Ctl {
    // Object name the window gives the control; find and every window lookup key on it, so within
    // one page it must be unique.
    const char *name;
    // Rule and Button rows are checked as line and button controls; every other role is checked as
    // a Label.
    Role role;
    // For every other role these are left, top, width and height. rule("Line1", 116) gives the
    // ends (20, 116) and (520, 116).
    int x = 0, y = 0, w = 0, h = 0;  // a rule: its two ends
    const char *text = "";           // as shown with the decimal point "."
    int seps = 0;                    // decimal points that are the student's separator
    const char *on = nullptr;        // a power: the line or note it is raised over
    // Since the exponent follows a "10", the two characters before this column must be "10", which
    // exponentsFollowTheirTen checks.
    int column = 0;                  // ... the characters of that text before it
    int raise = 0;                   // ... how far its top lies above the line's
    bool byColumn = false;           // ... its left follows the column rule exactly
};

// Every button shares top 410 and the 52 x 18 size; only its left and caption differ.
Ctl button(const char *name, int x, const char *caption) { return {name, Role::Button, x, 410, 52, 18, caption}; }
Ctl title()
{
    // The title's trailing space is part of the expected text, which is compared exactly.
    return {"StaticText8", Role::Title, 21, 13, 476, 17, "Standard Form or Scientific Notation "};
}
// Headings all stand at left 21 in a 93 x 16 box; only their top and text vary.
Ctl head(const char *name, int y, const char *text) { return {name, Role::Heading, 21, y, 93, 16, text}; }
// An "Evaluate" line at left 21, 338 wide; seps has no default here because every sum shows at
// least one decimal.
Ctl eval(const char *name, int y, const char *text, int seps) { return {name, Role::Sum, 21, y, 338, 17, text, seps}; }
Ctl ln(const char *name, int x, int y, int w, const char *text, int seps = 0)
{
    // Working and answer lines are 20 high; with seps left at 0 the text keeps its "." whatever
    // the separator, as in "= 8 x 10   x 10".
    return {name, Role::Line, x, y, w, 20, text, seps};
}
// A power whose left the column rule gives: line left + 7.2 x column, rounded down.
Ctl pw(const char *name, const char *on, int column, int raise, const char *text, int w = 19, int h = 20)
{
    // Left and top stay 0 here because powerBox computes both from the line named by on.
    return {name, Role::Power, 0, 0, w, h, text, 0, on, column, raise, true};
}
// A power whose left the design gives in pixels.
Ctl pwAt(const char *name, int x, const char *on, int column, int raise, const char *text, int w = 19, int h = 20)
{
    // Only the left is fixed; the top still comes from the line's top less raise.
    return {name, Role::Power, x, 0, w, h, text, 0, on, column, raise, false};
}
// Notes are all 110 wide; a few pass 14 as their height.
Ctl nt(const char *name, int x, int y, const char *text, int h = 16) { return {name, Role::Note, x, y, 110, h, text}; }
Ctl npw(const char *name, int x, const char *on, int column, int raise, const char *text, int w = 18, int h = 16)
{
    // A power raised over a note; its left is given in pixels and its default box is 18 x 16,
    // smaller than a line power's.
    return {name, Role::NotePower, x, 0, w, h, text, 0, on, column, raise, false};
}
// A horizontal rule from x 20 to x 520 at height y.
Ctl rule(const char *name, int y) { return {name, Role::Rule, 20, y, 520, y}; }

std::vector<Ctl> frame()
{
    // The order Close, Next, Back, title is the start of every page's expected child order.
    return {button("CButton", 404, "Close"), button("NButton", 463, "Next"), button("BButton", 345, "Back"), title()};
}

std::vector<Ctl> with(std::vector<Ctl> rows)
{
    // Every page's list is the frame followed by its own rows, in that order.
    std::vector<Ctl> all = frame();
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

const std::vector<Ctl> &page107()
{
    // Built once, on the first call, and returned by reference, so the pointers find returns stay
    // valid until the program ends.
    static const std::vector<Ctl> rows = with({
        head("StaticText6", 29, "Example 1"),
        eval("StaticText2", 51, "Evaluate 2.3 x 10  x 3 x 10", 1),
        pw("StaticText5", "StaticText2", 17, 3, "2"),
        pw("StaticText1", "StaticText2", 27, 3, "3"),
        ln("StaticText3", 21, 70, 308, "2.3 x 10  x 3 x 10  = (2.3 x 3) x 10", 2),
        pw("StaticText7", "StaticText3", 8, 4, "2"),
        pw("StaticText9", "StaticText3", 18, 4, "3"),
        pw("StaticText10", "StaticText3", 36, 4, "2 + 3", 40, 20),
        nt("StaticText12", 413, 72, "[Re-arrange.]"),
        ln("StaticText4", 165, 91, 308, "= 6.9 x 10    (Answer)", 1),
        pw("StaticText11", "StaticText4", 10, 4, "5"),
        rule("Line1", 116),

        head("StaticText13", 124, "Example 2"),
        eval("StaticText14", 146, "Evaluate 1.35 x 10   x 4 x 10", 1),
        pw("StaticText17", "StaticText14", 18, 3, "-2"),
        pw("StaticText18", "StaticText14", 29, 3, "-5"),
        ln("StaticText15", 21, 165, 308, "1.35 x 10   x 4 x 10   = (1.35 x 4) x 10", 2),
        pw("StaticText19", "StaticText15", 9, 4, "-2"),
        pw("StaticText20", "StaticText15", 20, 4, "-5"),
        pwAt("StaticText21", 311, "StaticText15", 40, 4, "-2 + (-5)", 68, 15),
        nt("StaticText29", 413, 166, "[-2 + (-5) = -2 - 5 = -7]", 14),
        ln("StaticText24", 186, 188, 308, "= 5.4 x 10       (Answer)", 1),
        pw("StaticText25", "StaticText24", 10, 4, "-7"),
        rule("Line2", 212),

        head("StaticText32", 219, "Example 3"),
        eval("StaticText33", 241, "Evaluate 1.3 x 10  x 5 x 10", 1),
        pw("StaticText36", "StaticText33", 17, 3, "7"),
        pw("StaticText37", "StaticText33", 27, 3, "-3"),
        ln("StaticText34", 21, 260, 388, "1.3 x 10  x 5 x 10   = (1.3 x 5) x 10", 2),
        pw("StaticText38", "StaticText34", 8, 4, "7"),
        pw("StaticText39", "StaticText34", 18, 4, "-3"),
        pwAt("StaticText40", 286, "StaticText34", 37, 4, "7 + (-3)", 58, 20),
        nt("StaticText47", 413, 262, "[7 + (-3) = 7 - 3 = 4]"),
        ln("StaticText43", 172, 283, 308, "= 6.5 x 10        (Answer)", 1),
        pw("StaticText44", "StaticText43", 10, 4, "4"),
        rule("Line3", 308),

        head("StaticText16", 315, "Example 4"),
        eval("StaticText22", 337, "Evaluate 4.3 x 10   x 2 x 10", 1),
        pw("StaticText26", "StaticText22", 17, 3, "-5"),
        pwAt("StaticText27", 223, "StaticText22", 28, 3, "2"),
        ln("StaticText23", 21, 356, 388, "4.3 x 10   x 2 x 10  = (4.3 x 2) x 10", 2),
        pw("StaticText28", "StaticText23", 8, 4, "-5"),
        pw("StaticText30", "StaticText23", 19, 4, "2"),
        pw("StaticText31", "StaticText23", 37, 4, "-5 + 2", 58, 20),
        nt("StaticText42", 413, 358, "[-5 + 2 = -3]"),
        ln("StaticText35", 171, 379, 308, "= 8.6 x 10        (Answer)", 1),
        pw("StaticText41", "StaticText35", 10, 4, "-3"),
    });
    // Page 107 places most powers by the column rule; only three use a pixel left.
    return rows;
}

const std::vector<Ctl> &page108()
{
    // Every power on this page has a pixel left from the design, so none relies on the column rule
    // for its position.
    static const std::vector<Ctl> rows = with({
        head("StaticText6", 29, "Example 1"),
        eval("StaticText2", 48, "Evaluate (6.3 x 10 ) ÷ (3 x 10 )", 1),
        pwAt("StaticText5", 151, "StaticText2", 18, 3, "6"),
        pwAt("StaticText1", 236, "StaticText2", 30, 3, "2"),
        ln("StaticText3", 21, 67, 308, "(6.3 x 10 ) ÷ (3 x 10 ) = (6.3 ÷ 3) x 10", 2),
        pwAt("StaticText7", 86, "StaticText3", 9, 4, "6"),
        pwAt("StaticText9", 171, "StaticText3", 21, 4, "2"),
        pwAt("StaticText10", 307, "StaticText3", 40, 4, "6 - 2", 40, 20),
        nt("StaticText49", 413, 69, "[Re-arrange.]"),
        ln("StaticText4", 193, 86, 308, "= 2.1 x 10    (Answer)", 1),
        pwAt("StaticText11", 265, "StaticText4", 10, 4, "4"),
        rule("Line1", 103),

        head("StaticText13", 107, "Example 2"),
        eval("StaticText14", 126, "Evaluate (5.36 x 10  ) ÷ (2 x 10  )", 1),
        pwAt("StaticText17", 157, "StaticText14", 19, 3, "-2"),
        pwAt("StaticText18", 251, "StaticText14", 32, 3, "-5"),
        ln("StaticText15", 21, 145, 328, "(5.36 x 10  ) ÷ (2 x 10  ) = (5.36 ÷ 2) x 10", 2),
        pwAt("StaticText19", 93, "StaticText15", 10, 4, "-2"),
        pwAt("StaticText20", 187, "StaticText15", 23, 4, "-5"),
        pwAt("StaticText21", 338, "StaticText15", 44, 4, "-2 - (-5)", 68, 15),
        nt("StaticText50", 413, 144, "[-2 - (-5) = -2 + 5]"),
        ln("StaticText24", 215, 164, 308, "= 2.68 x 10", 1),
        pwAt("StaticText25", 295, "StaticText24", 11, 4, "-2 + 5", 81, 20),
        nt("StaticText29", 413, 164, "[-2 + 5 = 5 - 2 = 3]", 14),
        ln("StaticText12", 215, 183, 308, "= 2.68 x 10       (Answer)", 1),
        pwAt("StaticText45", 294, "StaticText12", 11, 4, "3"),
        rule("Line2", 199),

        head("StaticText32", 203, "Example 3"),
        eval("StaticText33", 223, "Evaluate (8.6 x 10 ) ÷ (4 x 10  )", 1),
        pwAt("StaticText36", 150, "StaticText33", 18, 3, "7"),
        pwAt("StaticText37", 237, "StaticText33", 30, 3, "-3"),
        ln("StaticText34", 21, 242, 388, "(8.6 x 10 ) ÷ (4 x 10  ) = (8.6 ÷ 4) x 10", 2),
        pwAt("StaticText38", 86, "StaticText34", 9, 4, "7"),
        pwAt("StaticText39", 171, "StaticText34", 21, 4, "-3"),
        pwAt("StaticText40", 314, "StaticText34", 41, 4, "7 - (-3)", 58, 20),
        nt("StaticText47", 413, 242, "[7 - (-3) = 7 + 3 = 10]"),
        ln("StaticText43", 201, 261, 308, "= 2.15 x 10", 1),
        pwAt("StaticText44", 280, "StaticText43", 11, 4, "7 + 3", 77, 20),
        ln("StaticText46", 200, 280, 308, "= 2.15 x 10        (Answer)", 1),
        pwAt("StaticText48", 280, "StaticText46", 11, 4, "10"),
        rule("Line3", 297),

        // 9.2 ÷ 2 = 4.6: the divisor is 2, so that the quotient is the answer's.
        head("StaticText16", 301, "Example 4"),
        eval("StaticText22", 321, "Evaluate (9.2 x 10  ) ÷ (2 x 10 )", 1),
        pwAt("StaticText26", 151, "StaticText22", 18, 3, "-5"),
        pwAt("StaticText27", 244, "StaticText22", 31, 3, "2"),
        ln("StaticText23", 21, 340, 388, "(9.2 x 10  ) ÷ (2 x 10 ) = (9.2 ÷ 2) x 10", 2),
        pwAt("StaticText28", 86, "StaticText23", 9, 4, "-5"),
        pwAt("StaticText30", 179, "StaticText23", 22, 4, "2"),
        pwAt("StaticText31", 316, "StaticText23", 41, 4, "-5 - 2", 58, 20),
        nt("StaticText42", 413, 342, "[-5 - 2 = -7]"),
        ln("StaticText35", 201, 363, 308, "= 4.6 x 10        (Answer)", 1),
        pwAt("StaticText41", 273, "StaticText35", 10, 4, "-7"),
    });
    // Page 108 has two "=" lines in examples 2 and 3, the second giving the summed power.
    return rows;
}

const std::vector<Ctl> &page109()
{
    // Page 109 adds lines that bring a product like 12.9 back into standard form, with powers
    // raised over a note.
    static const std::vector<Ctl> rows = with({
        head("StaticText6", 29, "Example 1"),
        eval("StaticText2", 51, "Evaluate 4.3 x 10  x 3 x 10", 1),
        pw("StaticText5", "StaticText2", 17, 3, "2"),
        pw("StaticText1", "StaticText2", 27, 3, "3"),
        ln("StaticText3", 21, 70, 308, "4.3 x 10  x 3 x 10  = (4.3 x 3) x 10", 2),
        pw("StaticText7", "StaticText3", 8, 4, "2"),
        pw("StaticText9", "StaticText3", 18, 4, "3"),
        pw("StaticText10", "StaticText3", 36, 4, "2 + 3", 40, 20),
        nt("StaticText12", 413, 72, "[Re-arrange.]"),
        ln("StaticText4", 165, 91, 308, "= 12.9 x 10", 1),
        pw("StaticText11", "StaticText4", 11, 4, "5"),
        nt("StaticText26", 413, 90, "[Not in Std Form.]"),
        ln("StaticText45", 165, 111, 308, "= 1.29 x 10 x 10", 1),
        pw("StaticText22", "StaticText45", 16, 4, "5"),
        nt("StaticText27", 414, 113, "[10   x 10   = 10         ]"),
        npw("StaticText28", 427, "StaticText27", 3, 3, "1"),
        npw("StaticText30", 456, "StaticText27", 10, 3, "5"),
        npw("StaticText31", 483, "StaticText27", 17, 2, "1 + 5", 36, 15),
        ln("StaticText16", 165, 130, 308, "= 1.29 x 10    (Answer)", 1),
        pw("StaticText23", "StaticText16", 11, 4, "6"),
        rule("Line1", 150),

        head("StaticText13", 156, "Example 2"),
        eval("StaticText14", 178, "Evaluate 5.35 x 10   x 4 x 10", 1),
        pw("StaticText17", "StaticText14", 18, 3, "-2"),
        pw("StaticText18", "StaticText14", 29, 3, "-5"),
        ln("StaticText15", 21, 197, 308, "5.35 x 10   x 4 x 10   = (5.35 x 4) x 10", 2),
        pw("StaticText19", "StaticText15", 9, 4, "-2"),
        pw("StaticText20", "StaticText15", 20, 4, "-5"),
        pw("StaticText21", "StaticText15", 40, 4, "-2 + (-5)", 68, 15),
        nt("StaticText29", 413, 198, "[-2 + (-5) = -2 - 5 = -7]", 14),
        ln("StaticText24", 186, 220, 308, "= 21.4 x 10", 1),
        pw("StaticText25", "StaticText24", 11, 4, "-7"),
        nt("StaticText48", 414, 215, "[Not in Std Form.]"),
        ln("StaticText35", 186, 239, 308, "= 2.14 x 10 x 10", 1),
        pw("StaticText42", "StaticText35", 16, 3, "-7"),
        nt("StaticText49", 414, 238, "[1 + (-7) = 1 - 7 = -6]", 14),
        ln("StaticText41", 186, 258, 308, "= 2.14 x 10       (Answer)", 1),
        pw("StaticText46", "StaticText41", 11, 3, "-6"),
        rule("Line2", 279),

        head("StaticText32", 286, "Example 3"),
        eval("StaticText33", 308, "Evaluate 9.3 x 10  x 1.2 x 10", 2),
        pw("StaticText36", "StaticText33", 17, 3, "7"),
        pw("StaticText37", "StaticText33", 29, 3, "-3"),
        ln("StaticText34", 21, 327, 388, "9.3 x 10  x 1.2 x 10   = (9.3 x 1.2) x 10", 4),
        pw("StaticText38", "StaticText34", 8, 4, "7"),
        pw("StaticText39", "StaticText34", 20, 4, "-3"),
        pwAt("StaticText40", 315, "StaticText34", 41, 4, "7 + (-3)", 58, 20),
        nt("StaticText47", 413, 329, "[7 + (-3) = 7 - 3 = 4]"),
        ln("StaticText43", 186, 348, 308, "= 11.16 x 10", 1),
        pw("StaticText44", "StaticText43", 12, 4, "4"),
        nt("StaticText55", 413, 346, "[Not in Std Form.]"),
        ln("StaticText50", 186, 368, 308, "= 1.116 x 10 x 10", 1),
        pw("StaticText52", "StaticText50", 17, 3, "4"),
        nt("StaticText54", 414, 364, "[1 + 4 = 5]"),
        ln("StaticText51", 186, 387, 308, "= 1.116 x 10        (Answer)", 1),
        pw("StaticText53", "StaticText51", 12, 3, "5"),
    });
    return rows;
}

const std::vector<Ctl> &page110()
{
    // In several lines of page 110 seps is left at 0 because the line has no decimal, as in "= 8 x
    // 10   x 10".
    static const std::vector<Ctl> rows = with({
        head("StaticText6", 29, "Example 1"),
        eval("StaticText2", 51, "Evaluate (2.4 x 10 ) ÷ (3 x 10 )", 1),
        pwAt("StaticText5", 151, "StaticText2", 18, 3, "2"),
        pwAt("StaticText1", 236, "StaticText2", 30, 3, "4"),
        ln("StaticText3", 21, 70, 308, "(2.4 x 10 ) ÷ (3 x 10 ) = (2.4 ÷ 3) x 10", 2),
        pwAt("StaticText7", 86, "StaticText3", 9, 4, "2"),
        pwAt("StaticText9", 171, "StaticText3", 21, 4, "4"),
        pwAt("StaticText10", 307, "StaticText3", 40, 4, "2 - 4", 40, 20),
        nt("StaticText12", 413, 72, "[Re-arrange.]"),
        ln("StaticText4", 193, 91, 308, "= 0.8 x 10", 1),
        pw("StaticText11", "StaticText4", 10, 4, "-2"),
        nt("StaticText26", 413, 90, "[Not in Std Form.]"),
        ln("StaticText45", 193, 111, 308, "= 8 x 10   x 10"),
        pwAt("StaticText56", 251, "StaticText45", 8, 3, "-1"),
        pwAt("StaticText22", 300, "StaticText45", 15, 4, "-2"),
        nt("StaticText27", 413, 111, "[-1 + (-2) = -1 - 2 = -3"),
        ln("StaticText16", 193, 130, 308, "= 8 x 10     (Answer)"),
        pw("StaticText23", "StaticText16", 8, 4, "-3"),
        rule("Line1", 150),

        head("StaticText13", 156, "Example 2"),
        eval("StaticText14", 178, "Evaluate (2.5 x 10  ) ÷ (4 x 10  )", 1),
        pwAt("StaticText17", 151, "StaticText14", 18, 3, "-2"),
        pw("StaticText18", "StaticText14", 31, 3, "-5"),
        ln("StaticText15", 21, 197, 308, "(2.5 x 10  ) ÷ (4 x 10  ) = (2.5 ÷ 4) x 10", 2),
        pw("StaticText19", "StaticText15", 9, 4, "-2"),
        pw("StaticText20", "StaticText15", 22, 4, "-5"),
        pwAt("StaticText21", 322, "StaticText15", 42, 4, "-2 - (-5)", 68, 15),
        nt("StaticText29", 413, 198, "[-2 - (-5) = -2 + 5 = 3]", 14),
        ln("StaticText24", 207, 220, 308, "= 0.625 x 10", 1),
        pw("StaticText25", "StaticText24", 12, 4, "3"),
        nt("StaticText48", 413, 218, "[Not in Std Form.]"),
        ln("StaticText35", 207, 239, 308, "= 6.25 x 10   x 10", 1),
        pw("StaticText57", "StaticText35", 11, 3, "-1"),
        pw("StaticText42", "StaticText35", 18, 3, "3"),
        nt("StaticText49", 413, 238, "[-1 + 3 = 2]", 14),
        ln("StaticText41", 207, 258, 308, "= 6.25 x 10       (Answer)", 1),
        pw("StaticText46", "StaticText41", 11, 3, "2"),
        rule("Line2", 279),

        head("StaticText32", 286, "Example 3"),
        eval("StaticText33", 308, "Evaluate (1.02 x 10 ) ÷ (1.2 x 10  )", 2),
        pw("StaticText36", "StaticText33", 19, 3, "7"),
        pwAt("StaticText37", 259, "StaticText33", 33, 3, "-3"),
        ln("StaticText34", 21, 327, 388, "(1.02 x 10 ) ÷ (1.2 x 10  ) = (1.02 ÷ 1.2) x 10", 4),
        pwAt("StaticText38", 92, "StaticText34", 10, 4, "7"),
        pw("StaticText39", "StaticText34", 24, 4, "-3"),
        pwAt("StaticText40", 357, "StaticText34", 47, 4, "7 - (-3)", 58, 20),
        nt("StaticText47", 417, 329, "[7 - (-3) = 7 + 3 = 10]"),
        ln("StaticText43", 221, 348, 308, "= 0.85 x 10", 1),
        pw("StaticText44", "StaticText43", 11, 4, "10"),
        nt("StaticText55", 417, 346, "[Not in Std Form.]"),
        ln("StaticText50", 221, 368, 308, "= 8.5 x 10   x 10", 1),
        pw("StaticText58", "StaticText50", 10, 3, "-1"),
        pw("StaticText52", "StaticText50", 17, 3, "10"),
        nt("StaticText54", 417, 364, "[-1 + 10 = 9]"),
        ln("StaticText51", 221, 387, 308, "= 8.5 x 10        (Answer)", 1),
        pw("StaticText53", "StaticText51", 10, 3, "9"),
    });
    return rows;
}

// Any number other than 107, 108 or 109 gives page 110's list; the tests only pass the four
// numbers in kPages.
const std::vector<Ctl> &expected(int page)
{
    switch (page) {
    case 107: return page107();
    case 108: return page108();
    case 109: return page109();
    default: return page110();
    }
}

// The pages every data-driven test walks, in this order.
const int kPages[] = {107, 108, 109, 110};

// Linear search by name within one page's list; the pointer refers into that page's static vector.
const Ctl *find(int page, const char *name)
{
    for (const Ctl &c : expected(page)) {
        // qstrcmp compares the C strings' contents, not their addresses.
        if (qstrcmp(c.name, name) == 0)
            return &c;
    }
    // No row of that page has the name; callers dereference the result, so they only pass names
    // taken from the same page's list.
    return nullptr;
}

// The left edge the column rule gives: the line's left + 7.2 px a character, rounded down.
int columnLeft(int lineLeft, int column) { return (lineLeft * 10 + 72 * column) / 10; }

// Where a power lies, from its line: its left, and its top above the line's.
QRect powerBox(int page, const Ctl &c)
{
    // c.on must name a row of the same page, since the result is used without a check.
    const Ctl *on = find(page, c.on);
    // StaticText5 on page 107 sits on StaticText2 at x 21, column 17: (210 + 1224) / 10 = 143.
    const int x = c.byColumn ? columnLeft(on->x, c.column) : c.x;
    // The top is the line's top less raise, so StaticText5 gets 51 - 3 = 48 with its 19 x 20 size.
    return QRect(x, on->y - c.raise, c.w, c.h);
}

// The text a control shows with this decimal separator.
QString shown(const Ctl &c, const QString &decPt)
{
    // The design texts hold "÷" as UTF-8 bytes, so they are decoded as UTF-8 rather than Latin-1.
    QString t = QString::fromUtf8(c.text);
    // Rows with seps 0 keep every ".", so the full stop in a note such as "[Re-arrange.]" never
    // becomes the student's separator.
    if (c.seps > 0)
        t.replace(QLatin1Char('.'), decPt);
    // Replacing "." with "," keeps the length, so character columns are the same with either
    // separator.
    return t;
}

PageWindow *openPage(int page)
{
    switch (page) {
    // instance() is how each test opens a page and gets its window.
    case 107: return MultiplyingHelp::instance();
    case 108: return DividingHelp::instance();
    case 109: return MultiplyingAdjustedHelp::instance();
    default: return DividingAdjustedHelp::instance();
    }
}

PageWindow *existingPage(int page)
{
    switch (page) {
    // After Close this must give null, and while the page is open it must give the same window
    // instance() returned; composedAtEachOpening and buttons compare it so.
    case 107: return MultiplyingHelp::existing();
    case 108: return DividingHelp::existing();
    case 109: return MultiplyingAdjustedHelp::existing();
    default: return DividingAdjustedHelp::existing();
    }
}

// The separators of a student who writes decimals with decPt, with the other separator
// between groups: no number on these pages may be grouped.
void useSeparators(const QString &decPt)
{
    // The separators live in the current session, which the page reads when it is opened.
    NumberEntry::Separators &s = currentSession().separators;
    s.dec = decPt;
    // The group separator is always the other of the two, so "." gives "," and "," gives ".".
    s.group = decPt == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
    // groupDec takes the same value as group.
    s.groupDec = s.group;
}

void closeAll()
{
    // Closing alone can leave windows waiting for deferred deletion; delivering those events
    // destroys them before the next test opens a page.
    QApplication::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// Each slot that opens a page gets a window built after init, since init closes and deletes
// whatever the previous test left open.
class TestStandardFormPages2 : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test function and every data row, so no page from an earlier row
        // survives into this one.
        closeAll();
        // A default session, so the count of sums and the separators of one row never leak into
        // the next.
        currentSession() = Session{};
        // "." is the default; rows that test "," set it again after this.
        useSeparators(QStringLiteral("."));
    }
    void cleanupTestCase() { closeAll(); }

    // Courier 12 px must be the fixed pitch the column rule counts in, "÷" included.
    void courierKeepsItsColumns()
    {
        // The column rule of 7.2 px a character depends on this font being fixed pitch at 12 px.
        const QFont courier = Controls::designFont(QStringLiteral("Courier"), 12);
        QVERIFY(QFontInfo(courier).fixedPitch());
        const QFontMetricsF fm(courier);
        const qreal advance = fm.horizontalAdvance(QLatin1Char('x'));
        // The advance is allowed 7.1 to 7.3, so 7.2 times a column of about 40 can drift by up to
        // 4 px; the exponent test bounds the real drift separately.
        QVERIFY2(advance >= 7.1 && advance <= 7.3, qPrintable(QString::number(advance)));
        // "÷" (U+00F7) must take one column like any ASCII character, or every power after it on a
        // division line would shift.
        QCOMPARE(fm.horizontalAdvance(QChar(0x00F7)), advance);
    }

    // Each control as the design has it, with either decimal separator.
    void controls_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("decPt");
        // One row per page, control and separator, named by page number, control name and
        // separator.
        for (const int page : kPages) {
            for (const Ctl &c : expected(page)) {
                for (const char *decPt : {".", ","}) {
                    QTest::addRow("%d %s %s", page, c.name, decPt)
                        << page << QString::fromLatin1(c.name) << QString::fromLatin1(decPt);
                }
            }
        }
    }

    void controls()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(QString, decPt);
        // Separators are set before opening, because the page takes them when it is built.
        useSeparators(decPt);
        PageWindow *w = openPage(page);
        // The name comes from this page's list, so find cannot return null here.
        const Ctl &c = *find(page, name.toLatin1().constData());

        if (c.role == Role::Rule) {
            // A rule's from point is (x, y) and its to point is (w, h), the row's two ends.
            auto *line = w->control<LineControl>(c.name);
            QVERIFY(line);
            QCOMPARE(line->from(), QPoint(c.x, c.y));
            QCOMPARE(line->to(), QPoint(c.w, c.h));
            QCOMPARE(line->color(), QColor(Qt::black));
            return;
        }
        if (c.role == Role::Button) {
            // Buttons are checked for geometry, caption and a 12 px font; they have no separator
            // or colour check.
            PushButton *b = w->button(c.name);
            QVERIFY(b);
            QCOMPARE(b->geometry(), QRect(c.x, c.y, c.w, c.h));
            QCOMPARE(b->text(), QString::fromUtf8(c.text));
            QCOMPARE(b->font().pixelSize(), 12);
            return;
        }

        Label *label = w->label(c.name);
        QVERIFY(label);
        // The text is the design text with "." replaced only in rows that have seps.
        QCOMPARE(label->text(), shown(c, decPt));
        // Only the decimal points change, and each is the student's.
        QCOMPARE(int(label->text().count(decPt)), c.seps > 0 ? c.seps : int(QString::fromUtf8(c.text).count(decPt)));

        const Ctl *on = c.on ? find(page, c.on) : nullptr;
        // Powers are compared with the box computed from their line; every other label with its
        // own row.
        const QRect box = on ? powerBox(page, c) : QRect(c.x, c.y, c.w, c.h);
        QCOMPARE(label->designGeometry(), box);

        // A power on a Sum line is thus Courier 12 in the sum colour, and a NotePower on a note
        // Helvetica 10 in the note colour.
        const Role look = on ? on->role : c.role;  // a power has its line's face and colour
        const bool helvetica = look == Role::Title || look == Role::Heading || look == Role::Note;
        const int size = look == Role::Note ? 10 : 12;
        // Titles and sums share one blue, notes another, and everything else is black.
        const int colour = look == Role::Title || look == Role::Sum ? 0x131ba8
                           : look == Role::Note                     ? 0x1822cd
                                                                    : 0x000000;
        const bool bold = look == Role::Title || look == Role::Heading;
        QCOMPARE(label->font().family(), helvetica ? QStringLiteral("Helvetica") : QStringLiteral("Courier"));
        QCOMPARE(label->font().pixelSize(), size);
        QCOMPARE(label->font().bold(), bold);
        QVERIFY(!label->font().underline());
        QVERIFY(!label->font().italic());
        QCOMPARE(Controls::textColor(label), QColor::fromRgb(QRgb(colour)));
        // Labels are top-left aligned without wrap, so a label's left and top are where its first
        // character starts.
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!label->wordWrap());
        QVERIFY(!label->isHidden());
    }

    // Every control, in the order that stacks the raised exponents above their lines.
    void childOrder_data()
    {
        // One row per page, reused by several tests that only need the page number.
        QTest::addColumn<int>("page");
        for (const int page : kPages)
            QTest::addRow("%d", page) << page;
    }

    // Each power is listed after the line it is raised over, and Qt draws later siblings over
    // earlier ones.
    void childOrder()
    {
        QFETCH(int, page);
        PageWindow *w = openPage(page);
        QStringList want;
        for (const Ctl &c : expected(page))
            want << QString::fromLatin1(c.name);
        QStringList have;
        // The whole list of children is compared, so the window may have no child object that the
        // table lacks.
        for (const QObject *child : w->children())
            have << child->objectName();
        QCOMPARE(have, want);
    }

    // The labels' design texts show "." before the page writes them with the separators.
    void designTexts_data() { childOrder_data(); }

    void designTexts()
    {
        QFETCH(int, page);
        // With "," set, texts built from the form definition still show ".", so the separator is
        // applied when the page writes its labels and not in the form.
        useSeparators(QStringLiteral(","));
        const PageWindow *w = openPage(page);
        QWidget root;
        // The form is built into a throwaway widget, apart from the open window.
        Form::build(&root, w->def.form);
        for (const Ctl &c : expected(page)) {
            // Rules and buttons have no design text to compare.
            if (c.role == Role::Rule || c.role == Role::Button)
                continue;
            QCOMPARE(Form::find<Label>(&root, c.name)->text(), QString::fromUtf8(c.text));
        }
    }

    // Each exponent stands right after its "10", at that character column of its line
    // (within 2 px of the rule, which a few sit off), with either separator.
    void exponentsFollowTheirTen_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("decPt");
        for (const int page : kPages) {
            for (const Ctl &c : expected(page)) {
                // Only powers get rows here, raised over a line or over a note.
                if (c.role != Role::Power && c.role != Role::NotePower)
                    continue;
                for (const char *decPt : {".", ","})
                    QTest::addRow("%d %s %s", page, c.name, decPt)
                        << page << QString::fromLatin1(c.name) << QString::fromLatin1(decPt);
            }
        }
    }

    void exponentsFollowTheirTen()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(QString, decPt);
        // The column check is run with both separators because replacing "." with "," keeps every
        // column.
        useSeparators(decPt);
        PageWindow *w = openPage(page);
        const Ctl &c = *find(page, name.toLatin1().constData());
        const Label *power = w->label(c.name);
        const Label *line = w->label(c.on);
        const QString text = line->text();
        // On page 107, StaticText2 is "Evaluate 2.3 x 10  x 3 x 10" and column 17 gives mid(15, 2)
        // = "10".
        QCOMPARE(text.mid(c.column - 2, 2), QStringLiteral("10"));
        // In the blank run the line leaves for it, or after the line's end.
        const QString under = text.mid(c.column, power->text().size());
        // Note powers are exempt, since a note's text may have characters under them.
        QVERIFY2(under.trimmed().isEmpty() || c.role == Role::NotePower, qPrintable(under));

        const QRect lineBox = line->designGeometry();
        const int left = power->designGeometry().x();
        const QFontMetricsF fm(line->font());
        // The measured width of the text before the column, in the line's own font on this
        // platform.
        const qreal after = lineBox.x() + fm.horizontalAdvance(text.left(c.column));
        if (c.role == Role::Power) {
            // Line powers are held to the integer column rule, with 2 px slack for the few that
            // sit off it.
            const int rule = columnLeft(lineBox.x(), c.column);
            QVERIFY2(qAbs(left - rule) <= 2, qPrintable(QStringLiteral("%1 against %2").arg(left).arg(rule)));
            // On this platform's Courier, too.
            QVERIFY2(qAbs(after - (lineBox.x() + 7.2 * c.column)) <= 1.0, qPrintable(QString::number(after)));
        } else {
            // Notes are in Helvetica, not fixed pitch, so their powers are only compared with the
            // measured width of the text before the column.
            QVERIFY2(qAbs(left - after) <= 2, qPrintable(QStringLiteral("%1 against %2").arg(left).arg(after)));
        }
    }

    // A continuation or answer line begins under its working line's "=", so that the "="
    // signs stand one above the other (a few lines sit 1 px left).
    void answerLinesUnderEquals_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("working");
        for (const int page : kPages) {
            // The most recent line not beginning with "="; on each page the first Line row is such
            // a line, so it is set before any "=" line needs it.
            const Ctl *working = nullptr;
            for (const Ctl &c : expected(page)) {
                if (c.role != Role::Line)
                    continue;
                // A line starting with "=" pairs with the working line before it; several "="
                // lines in a row all pair with the same one.
                if (c.text[0] != '=')
                    working = &c;
                else
                    QTest::addRow("%d %s", page, c.name)
                        << page << QString::fromLatin1(c.name) << QString::fromLatin1(working->name);
            }
        }
    }

    void answerLinesUnderEquals()
    {
        QFETCH(int, page);
        QFETCH(QString, line);
        QFETCH(QString, working);
        // "," is used so that the "=" column is checked with a separator other than the design's.
        useSeparators(QStringLiteral(","));
        PageWindow *w = openPage(page);
        const Label *l = w->label(line.toLatin1().constData());
        const Label *wl = w->label(working.toLatin1().constData());
        // The first "=" in the working line is the one the continuation lines stand under.
        const int equals = wl->text().indexOf(QLatin1Char('='));
        QVERIFY(equals > 0);
        // Page 107's StaticText15 has "=" at index 23 with left 21, giving 186, the left of
        // StaticText24.
        const int rule = columnLeft(wl->designGeometry().x(), equals);
        const int left = l->designGeometry().x();
        // The design places a few lines one pixel short of the rule, so rule - 1 is also accepted.
        QVERIFY2(left == rule || left == rule - 1, qPrintable(QStringLiteral("%1 against %2").arg(left).arg(rule)));
        // Every continuation line starts with "=" and a space, so its "=" is its first character
        // and stands at its left edge.
        QVERIFY(l->text().startsWith(QLatin1String("= ")));
    }

    // "÷" is U+00F7, "x" the times sign; no other sign outside ASCII (no en dash).
    void signs_data() { childOrder_data(); }

    void signs()
    {
        QFETCH(int, page);
        PageWindow *w = openPage(page);
        int divisions = 0;
        // Every Label in the window, found however deep in the tree, is scanned.
        for (const Label *label : w->findChildren<Label *>()) {
            for (const QChar ch : label->text()) {
                if (ch.unicode() < 0x80)
                    continue;
                // Any non-ASCII character other than "÷" fails here.
                QCOMPARE(ch.unicode(), ushort(0x00F7));
                ++divisions;
            }
        }
        // One on each "Evaluate" line and two on each working line of the division pages.
        QCOMPARE(divisions, page == 108 ? 4 * 3 : page == 110 ? 3 * 3 : 0);
    }

    // Built afresh at each opening: a separator changed while a page is open shows only
    // on the next opening.
    void composedAtEachOpening_data() { childOrder_data(); }

    void composedAtEachOpening()
    {
        QFETCH(int, page);
        // StaticText3 is the first working line on every page and shows two decimal points.
        PageWindow *w = openPage(page);
        const QString before = w->label("StaticText3")->text();
        QVERIFY(before.contains(QLatin1Char('.')));
        useSeparators(QStringLiteral(","));
        // A separator changed while the page is open leaves its texts as they are.
        QCOMPARE(w->label("StaticText3")->text(), before);
        w->button("CButton")->click();
        // Close removes the page, so existing() finds none.
        QVERIFY(!existingPage(page));
        // Deferred deletes are delivered so the reopened page is a new window, built with the new
        // separators.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = openPage(page);
        // Every "." in that line is a decimal point, so replacing all of them gives the expected
        // text.
        QCOMPARE(w->label("StaticText3")->text(), QString(before).replace(QLatin1Char('.'), QLatin1Char(',')));
    }

    // Along the chain (no sum yet) Back and Next show, but never Next on the last page,
    // and none is the default; from the help button Close alone, the default, so that
    // Return closes the page.
    void buttons_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("sums");
        for (const int page : kPages) {
            // No sums means the page was reached along the chain of help pages.
            QTest::addRow("%d along the chain", page) << page << 0;
            // Any count other than zero stands for a page opened from the help button; 3 is used
            // here.
            QTest::addRow("%d for a sum", page) << page << 3;
        }
    }

    void buttons()
    {
        QFETCH(int, page);
        QFETCH(int, sums);
        // The count of sums decides which buttons the page shows, so it is set before opening.
        session.sums.resize(std::size_t(sums));
        PageWindow *w = openPage(page);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(shown(w, "CButton"), true);
        QCOMPARE(shown(w, "BButton"), sums == 0);
        // Page 110 is last in the chain, so Next never shows there.
        QCOMPARE(shown(w, "NButton"), sums == 0 && page != 110);
        QCOMPARE(w->button("CButton")->isDefault(), sums != 0);
        QVERIFY(!w->button("NButton")->isDefault());
        QVERIFY(!w->button("BButton")->isDefault());
        // Escape must leave the page open in both cases.
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(existingPage(page), w);
        if (sums != 0) {
            // Return closes the page only when Close is the default button.
            QTest::keyClick(w, Qt::Key_Return);
            QVERIFY(!existingPage(page));
        }
    }

    // No shown label cuts off its text, whichever way the page was reached.
    void noCutOff_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("sums");
        QTest::addColumn<QString>("decPt");
        for (const int page : kPages) {
            // Both ways of reaching the page, since they show different buttons.
            for (const int sums : {0, 1}) {
                for (const char *decPt : {".", ","})
                    QTest::addRow("%d N=%d %s", page, sums, decPt) << page << sums << QString::fromLatin1(decPt);
            }
        }
    }

    void noCutOff()
    {
        QFETCH(int, page);
        QFETCH(int, sums);
        QFETCH(QString, decPt);
        session.sums.resize(std::size_t(sums));
        useSeparators(decPt);
        PageWindow *w = openPage(page);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The names of the labels found cut off, joined into the failure message.
        const QStringList cut = CutOffInk::cutLabels(w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

// QTEST_MAIN creates the QApplication the windows need and runs each private slot in turn, with
// init before each.
QTEST_MAIN(TestStandardFormPages2)
#include "tst_standardformpages2.moc"
