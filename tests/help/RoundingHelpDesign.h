/*
 * Builds, as plain data, the control lists of three help pages on rounding, which page(n) hands
 * out as vectors of Control built once. Small factory functions fill in a Control with the face,
 * size and colour each kind uses, so a page list gives little more than a name, a box and a text.
 * page1 writes out its examples and then generates its five-row table from a Row array, while
 * page2 and page3 list every cell one by one. Control names are plain C strings, so every
 * generated name must outlive the vectors that point at it.
 */
#pragma once
// The three help pages on rounding off as their design describes them: every control
// with its kind, box (a line's two end points), font, colour, alignment, whether it
// shows at first, and its text with "." as the decimal point and a blank between digit
// groups. Listed as the design lists them, not in the order the pages create them.

#include <QString>
#include <vector>

namespace RoundingHelpDesign {

// The kind decides how a control's four numbers are read: a Line takes them as two end points, and
// every other kind as a box.
enum class Kind { Label, Hint, Line, Band, Rule, Button };

// A font as a family name, a size in pixels and two style flags. The named faces below are the
// only ones any control ends up with, whether given directly or through the factories.
struct Face {
    // Only the pointer is held, so the family must be a string with static lifetime; every face
    // here uses a literal.
    const char *family;
    int pixels;
    bool bold;
    bool underline;
};

// Each name is the family's initial, the pixel size, and b or u for bold or underline, so H12b is
// Helvetica 12 bold and C10 is plain Courier 10. Because they are inline const, each face has one
// definition across every file that includes the header.
inline const Face H12{"Helvetica", 12, false, false};
inline const Face H12b{"Helvetica", 12, true, false};
inline const Face H12u{"Helvetica", 12, false, true};
inline const Face H10{"Helvetica", 10, false, false};
inline const Face H10b{"Helvetica", 10, true, false};
inline const Face C12{"Courier", 12, false, false};
inline const Face C12b{"Courier", 12, true, false};
inline const Face C10{"Courier", 10, false, false};
// The face a Control falls back to, and so the one that lines, bands, rules and buttons carry.
inline const Face S12{"System", 12, false, false};

// L is the default on Control. The page lists use R on digit groups and on the "Answer:" labels.
enum Align { L, R };

// One control of a page, built by aggregate initialisation. The factories must therefore give the
// fields in declaration order: name, kind, the four numbers, then optionally font, alignment,
// colour and text. shown and isDefault are changed afterwards.
struct Control {
    // Not owned. It points at a string literal or, in page1's generated table, at a QByteArray
    // kept alive in a static vector.
    const char *name;
    Kind kind;
    int x, y, w, h;  // a line: from (x, y) to (w, h)
    Face font{S12};
    Align align = L;
    // Zero unless a factory sets it. Lines, rules, buttons and exponent labels all end with zero,
    // as do labels given kZeros.
    int colour = 0;
    QString text;
    // Only line() ever clears it, so the only controls that start hidden are some lines on pages 1
    // and 3.
    bool shown = true;
    // Only button() sets it: each page's Close button has it, and page 2's More... button does
    // not.
    bool isDefault = false;
};

// The full form for text controls: every visual field is given and the text is read as UTF-8,
// while shown and isDefault keep their defaults.
inline Control label(const char *n, int x, int y, int w, int h, Face f, Align a, int colour, const char *text)
{
    return {n, Kind::Label, x, y, w, h, f, a, colour, QString::fromUtf8(text)};
}
// A fixed 12 by 14 "?" at (x, y) in H12, with the same colour value as kCounted. Only the position
// varies between hints.
inline Control hint(const char *n, int x, int y) { return {n, Kind::Hint, x, y, 12, 14, H12, L, 0x4618c6, "?"}; }
// Stores the end points in the box fields. A line from (74, 97) to (125, 97) therefore has x 74, y
// 97, w 125 and h 97, which is not a width of 125.
inline Control line(const char *n, int x1, int y1, int x2, int y2, bool shown = true)
{
    Control c{n, Kind::Line, x1, y1, x2, y2, S12, L, 0, QString()};
    c.colour = 0x000000;
    c.shown = shown;
    return c;
}
// A box with a fixed colour and no text. On every page one band spans the table's header, and two
// more span its second and fourth rows; on page 1, Rectangle1 covers y 323 to 343, around the row
// at y 328.
inline Control band(const char *n, int x, int y, int w, int h)
{
    Control c{n, Kind::Band, x, y, w, h, S12, L, 0, QString()};
    c.colour = 0xffedf3;
    return c;
}
// Every optional field keeps its default. The pages place rules 512 wide: 10 high between sections
// and 4 high above the foot.
inline Control rule(const char *n, int x, int y, int w, int h)
{
    return {n, Kind::Rule, x, y, w, h, S12, L, 0, QString()};
}
// A button keeps the System face and zero colour, so only its box, text and isDefault differ.
inline Control button(const char *n, int x, int y, int w, int h, const char *text, bool isDefault)
{
    Control c{n, Kind::Button, x, y, w, h, S12, L, 0, QString::fromUtf8(text)};
    c.isDefault = isDefault;
    return c;
}

// Sets the gap between the two words of a sub-heading.
inline QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
// With gap 10 the text is "Ordinary", ten blanks, then "Std Form": 26 characters in a 125-wide H10
// label. The pages pass gaps between 4 and 10, one per column.
inline Control subHeading(const char *n, int x, int y, int gap)
{
    // The label starts with empty text because its text is assembled from QString parts on the
    // next line.
    Control c = label(n, x, y, 125, 17, H10, L, 0x184b81, "");
    c.text = QStringLiteral("Ordinary") + blanks(gap) + QStringLiteral("Std Form");
    return c;
}

// The colours of the worked examples, by role: the digits counted, the digit after them together
// with its +1, the other digits, the zeros written in, and the step texts. kSteps has the same
// value as the sub-headings, and kCounted the same as the hints.
constexpr int kCounted = 0x4618c6, kDeciding = 0xdc54ad, kOther = 0x32323d, kZeros = 0x000000, kSteps = 0x184b81;

// Texts shared between pages. kTitle, kStep1, kStep2Up and kNote appear on all three pages, kFoot
// only on pages 1 and 3, and kGrey only on page 3.
inline const char *const kTitle = "Rounding Off to the Specified Number of Significant Figures.";
inline const char *const kStep1 = "Step 1 -- Count to the required number of significant figures.";
inline const char *const kStep2Up =
    "Step 2 -- Look at the next number. If it is 5 and above, add 1 to the last significant figure.";
inline const char *const kNote = "Note that the place values of the numbers do not change.";
inline const char *const kFoot = "Place mouse pointer over blue '?' to see the significant figures in red.";
// Used on page 3 once per example, with colour 0x777777 in one and 0x888888 in the other.
inline const char *const kGrey = "(Zeros on the left are not significant.)";

// A table cell and a standard form with its exponent.
inline Control cell(const char *n, int x, int y, int w, const char *text, int h = 17)
{
    // Courier 12 with the same value as kOther. Most cells keep the default height of 17; a few
    // pass 15, 16 or 18 to match their row.
    return label(n, x, y, w, h, C12, L, 0x32323d, text);
}
// The exponent for the standard form to its left, 17 by 11 in Courier 10, set a few pixels above
// that cell. On page 1 the first row's cells sit at y 308 and its exponents at y 305 to 307.
inline Control power(const char *n, int x, int y, const char *text) { return label(n, x, y, 17, 11, C10, L, 0, text); }

// Lists the two worked examples, the lines, the rules and the table heading literally, then
// appends the table rows built from rows[]. The cells of the table's body therefore come last in
// the vector.
inline std::vector<Control> page1()
{
    std::vector<Control> p = {
        label("StaticText8", 16, 9, 476, 17, H12b, L, 0x131ba8, kTitle),
        // Example 1
        label("StaticText1", 32, 31, 369, 17, H12, L, 0x32323d,
              "Example 1: Round off 42 359 correct to 3 significant figures."),
        label("StaticText2", 60, 70, 45, 17, C12b, R, kCounted, "42 3"),
        label("StaticText3", 106, 70, 13, 17, C12b, L, kDeciding, "5"),
        label("StaticText4", 113, 70, 13, 17, C12b, L, kOther, "9"),
        label("StaticText10", 86, 84, 20, 17, C12b, R, kDeciding, "+1"),
        label("StaticText11", 61, 101, 45, 17, C12b, R, kOther, "42 4"),
        label("StaticText13", 106, 101, 24, 15, C12b, L, kZeros, "00"),
        label("StaticText15", 20, 101, 53, 12, H10, R, kSteps, "Answer:"),
        label("StaticText7", 140, 51, 369, 17, H10, L, kSteps, kStep1),
        label("StaticText9", 140, 83, 397, 17, H10, L, kSteps, kStep2Up),
        label("StaticText12", 140, 101, 397, 17, H10, L, kSteps,
              "Step 3 -- Convert the digits on the right of the last significant figure to zeros."),
        label("StaticText14", 140, 121, 340, 17, H10b, L, kSteps, kNote),
        hint("StaticText54", 118, 122),
        // Example 2
        label("StaticText16", 32, 150, 369, 17, H12, L, 0x32323d,
              "Example 2: Round off 2 365 383 correct to 4 significant figures."),
        label("StaticText17", 72, 189, 45, 17, C12b, R, kCounted, "2 365"),
        label("StaticText18", 110, 189, 20, 17, C12b, R, kDeciding, " 3"),
        label("StaticText19", 123, 189, 24, 15, C12b, L, kOther, " 83"),
        label("StaticText22", 67, 204, 50, 14, C12b, R, kOther, "2 365"),
        label("StaticText33", 115, 204, 16, 14, C12b, R, kDeciding, " 0"),
        label("StaticText23", 57, 222, 60, 15, C12b, R, kOther, "2 365"),
        label("StaticText52", 116, 222, 15, 15, C12b, R, kOther, " 0"),
        label("StaticText25", 124, 222, 24, 15, C12b, L, kZeros, " 00"),
        label("StaticText27", 22, 222, 52, 12, H10, R, kSteps, "Answer:"),
        label("StaticText20", 154, 170, 369, 17, H10, L, kSteps, kStep1),
        label("StaticText21", 154, 207, 397, 17, H10, L, kSteps,
              "Step 2 -- Look at the next number. If it is less than 5, change it to 0."),
        label("StaticText24", 154, 227, 397, 17, H10, L, kSteps,
              "Step 3 -- Convert the remaining digits on the right  to zeros."),
        label("StaticText26", 154, 243, 340, 17, H10b, L, kSteps, kNote),
        hint("StaticText55", 140, 242),
        // Lines and rules
        line("Line1", 74, 97, 125, 97),
        line("Line2", 74, 115, 125, 115),
        line("Line3", 100, 69, 137, 57),
        line("Line4", 110, 81, 137, 89),
        line("Line5", 80, 218, 146, 218),
        line("Line6", 80, 236, 146, 236),
        line("Line7", 114, 187, 152, 176),
        line("Line8", 127, 200, 152, 209, false),
        line("Line9", 119, 200, 152, 210, false),
        rule("Separator1", 9, 134, 512, 10),
        rule("Separator2", 9, 254, 512, 10),
        rule("Separator4", 9, 400, 512, 4),
        // The table
        label("StaticText5", 22, 263, 369, 17, H12b, L, 0x32323d, "More Examples..."),
        band("Rectangle3", 21, 279, 488, 24),
        label("StaticText6", 22, 283, 107, 17, H12u, L, 0x32323d, "Number"),
        label("StaticText28", 97, 279, 121, 17, H12u, L, 0x32323d, "Correct to 1 Sig. Fig."),
        label("StaticText29", 231, 279, 121, 17, H12u, L, 0x32323d, "Correct to 2 Sig. Fig."),
        label("StaticText30", 370, 279, 121, 17, H12u, L, 0x32323d, "Correct to 3 Sig. Fig."),
        subHeading("StaticText61", 98, 293, 10),
        subHeading("StaticText67", 232, 293, 9),
        subHeading("StaticText78", 375, 293, 8),
        band("Rectangle1", 21, 323, 488, 20),
        band("Rectangle2", 21, 363, 488, 20),
        // Foot
        label("StaticText53", 30, 415, 371, 17, H10, L, 0x1822cd, kFoot),
        button("CButton", 463, 410, 52, 18, "Close", true),
    };
    // One table row: the number, its ordinary answers to 1, 2 and 3 figures, each standard form's
    // text up to "x 10", and the exponent that goes with each.
    struct Row {
        const char *number, *n1, *n2, *n3;
        const char *s1, *s2, *s3;
        const char *e1, *e2, *e3;
    };
    // The fifth row shows rounding across a place. 9 950 to one figure is 10 000, written 1 x 10
    // with exponent 4, while to three figures it stays 9 950 with exponent 3.
    const Row rows[] = {
        {"2 065", "2 000", "2 100", "2 070", "2 x 10", "2.1 x 10", "2.07 x 10", "3", "3", "3"},
        {"67 699", "70 000", "68 000", "67 700", "7 x 10", "6.8 x 10", "6.77 x 10", "4", "4", "4"},
        {"1 360", "1 000", "1 400", "1 360", "1 x 10", "1.4 x 10", "1.36 x 10", "3", "3", "3"},
        {"309 701", "300 000", "310 000", "310 000", "3 x 10", "3.1 x 10", "3.10 x 10", "5", "5", "5"},
        {"9 950", "10 000", "10 000", "9 950", "1 x 10", "1.0 x 10", "9.95 x 10", "4", "4", "3"},
    };
    // The Number column's names follow no pattern, so they are listed here. The other nine names
    // of a row are counted from a fixed base plus the row index.
    const char *numbers[] = {"StaticText31", "StaticText32", "StaticText34", "StaticText35", "StaticText36"};
    // Each exponent label's top-left corner, indexed by row and then by column, as {x, y}. The
    // corners are given one by one because they shift by a pixel from row to row.
    const int exponentAt[5][3][2] = {{{208, 305}, {353, 307}, {501, 305}},
                                     {{209, 324}, {353, 326}, {502, 326}},
                                     {{208, 345}, {353, 346}, {501, 345}},
                                     {{208, 365}, {353, 366}, {501, 365}},
                                     {{209, 385}, {353, 385}, {502, 386}}};
    static std::vector<QByteArray> names;  // keeps the made-up names alive
    // Appends the name and returns a pointer into the stored QByteArray; with r at 2, name(37 + r)
    // stores and returns StaticText39.
    auto name = [](int n) {
        names.push_back("StaticText" + QByteArray::number(n));
        return names.back().constData();
    };
    // Each call adds nine names per row, 45 in all, and a first call's 45 fit within the 64
    // reserved without the vector growing.
    names.reserve(64);
    // Row r sits at y = 308 + 20 * r, giving rows at 308, 328, 348, 368 and 388. Within a row, the
    // second standard-form cell is one pixel lower than the rest.
    for (int r = 0; r < 5; ++r) {
        const int y = 308 + 20 * r;
        const Row &row = rows[r];
        p.push_back(cell(numbers[r], 22, y, 107, row.number));
        p.push_back(cell(name(37 + r), 99, y, 60, row.n1));
        p.push_back(cell(name(56 + r), 165, y, 60, row.s1));
        p.push_back(power(name(62 + r), exponentAt[r][0][0], exponentAt[r][0][1], row.e1));
        p.push_back(cell(name(42 + r), 233, y, 60, row.n2));
        p.push_back(cell(name(68 + r), 296, y + 1, 65, row.s2));
        p.push_back(power(name(73 + r), exponentAt[r][1][0], exponentAt[r][1][1], row.e2));
        p.push_back(cell(name(47 + r), 375, y, 60, row.n3));
        // The first row's last standard-form cell is 74 by 18; the other rows use 75 by the
        // default 17.
        p.push_back(r == 0 ? cell(name(79 + r), 436, y, 74, row.s3, 18) : cell(name(79 + r), 436, y, 75, row.s3));
        p.push_back(power(name(84 + r), exponentAt[r][2][0], exponentAt[r][2][1], row.e3));
    }
    return p;
}

// Written out control by control, in a different order from page 1 and with its own coordinates.
// It has no hint and no foot text, and besides Close it has a More... button. In rows 3 and 4 the
// standard-form cells end at "x 10" and have no exponent label.
inline std::vector<Control> page2()
{
    std::vector<Control> p = {
        label("StaticText8", 16, 11, 476, 17, H12b, L, 0x131ba8, kTitle),
        // Example 1
        label("StaticText1", 32, 33, 369, 17, H12, L, 0x32323d,
              "Example 1: Round off 32.168 correct to 3 significant figures."),
        label("StaticText7", 140, 53, 369, 17, H10, L, kSteps, kStep1),
        label("StaticText2", 60, 65, 45, 17, C12b, R, kCounted, "32.1"),
        label("StaticText3", 105, 65, 13, 17, C12b, L, kDeciding, "6"),
        label("StaticText4", 112, 65, 13, 17, C12b, L, kOther, "8"),
        label("StaticText9", 140, 78, 397, 17, H10, L, kSteps, kStep2Up),
        label("StaticText10", 85, 79, 20, 17, C12b, R, kDeciding, "+1"),
        line("Line1", 74, 92, 125, 92),
        label("StaticText15", 20, 96, 53, 12, H10, R, kSteps, "Answer:"),
        label("StaticText11", 61, 96, 45, 17, C12b, R, kOther, "32.2"),
        label("StaticText12", 140, 96, 397, 17, H10, L, kSteps,
              "Step 3 -- Drop the digits on the right of the last significant figure."),
        line("Line2", 74, 110, 125, 110),
        label("StaticText14", 140, 116, 397, 17, H10b, L, kSteps, kNote),
        line("Line3", 100, 64, 136, 57),
        line("Line4", 109, 76, 136, 84),
        rule("Separator1", 9, 126, 512, 10),
        // Example 2
        label("StaticText16", 32, 139, 369, 17, H12, L, 0x32323d,
              "Example 2: Round off 18.192 86 correct to 4 significant figures."),
        label("StaticText20", 154, 159, 369, 17, H10, L, kSteps, kStep1),
        label("StaticText17", 74, 171, 45, 17, C12b, R, kCounted, "18.19"),
        label("StaticText18", 118, 171, 13, 17, C12b, L, kDeciding, "2"),
        label("StaticText19", 125, 171, 24, 15, C12b, L, kOther, " 86"),
        label("StaticText21", 154, 184, 397, 17, H10, L, kSteps,
              "Step 2 -- Look at the next number. If it is less than 5, drop it."),
        line("Line5", 83, 200, 149, 200),
        label("StaticText27", 26, 204, 52, 12, H10, R, kSteps, "Answer:"),
        label("StaticText23", 67, 204, 53, 17, C12b, R, kOther, "18.19"),
        label("StaticText24", 154, 204, 397, 17, H10, L, kSteps,
              "Step 3 -- Drop the digits on the right of the last significant figure."),
        line("Line6", 83, 218, 149, 218),
        label("StaticText26", 154, 225, 397, 17, H10b, L, kSteps, kNote),
        line("Line7", 114, 170, 151, 163),
        line("Line8", 123, 182, 151, 189),
        // The note
        label("StaticText13", 32, 239, 462, 20, H12, L, 0xef1f1d,
              "Important: If the answer has no decimal point, follow the rule for whole numbers."),
        button("PushButton4", 463, 229, 56, 18, "More...", false),
        rule("Separator2", 9, 249, 512, 10),
        // The table
        label("StaticText5", 32, 264, 369, 17, H12b, L, 0x32323d, "More Examples..."),
        band("Rectangle3", 27, 282, 480, 23),
        band("Rectangle1", 27, 325, 480, 19),
        band("Rectangle2", 27, 365, 480, 19),
        label("StaticText6", 28, 287, 107, 17, H12u, L, 0x32323d, "Number"),
        label("StaticText28", 103, 283, 121, 17, H12u, L, 0x32323d, "Correct to 1 Sig. Fig."),
        label("StaticText29", 235, 283, 121, 17, H12u, L, 0x32323d, "Correct to 2 Sig. Fig."),
        label("StaticText30", 381, 282, 121, 17, H12u, L, 0x32323d, "Correct to 3 Sig. Fig."),
        subHeading("StaticText61", 104, 295, 7),
        subHeading("StaticText67", 235, 295, 6),
        subHeading("StaticText78", 381, 295, 5),
        rule("Separator4", 9, 401, 512, 4),
        button("CButton", 460, 409, 52, 18, "Close", true),
        // Row 1
        cell("StaticText31", 28, 309, 107, "1.454"),
        cell("StaticText37", 105, 309, 50, "1"),
        cell("StaticText22", 163, 308, 50, "1 x 10"),
        power("StaticText63", 206, 305, "0"),
        cell("StaticText42", 238, 309, 50, "1.5"),
        cell("StaticText56", 290, 310, 65, "1.5 x 10"),
        power("StaticText62", 347, 307, "0"),
        cell("StaticText47", 382, 309, 50, "1.45"),
        cell("StaticText66", 434, 310, 70, "1.45 x 10", 15),
        power("StaticText72", 498, 308, "0"),
        // Row 2
        cell("StaticText32", 28, 329, 107, "6.239 5"),
        cell("StaticText38", 105, 329, 50, "6"),
        cell("StaticText25", 163, 328, 50, "6 x 10"),
        power("StaticText54", 206, 325, "0"),
        cell("StaticText43", 238, 329, 50, "6.2"),
        cell("StaticText57", 290, 330, 65, "6.2 x 10"),
        power("StaticText64", 347, 327, "0"),
        cell("StaticText48", 382, 329, 50, "6.24"),
        cell("StaticText68", 434, 330, 70, "6.24 x 10"),
        power("StaticText73", 498, 328, "0"),
        // Row 3
        cell("StaticText34", 28, 349, 107, "34.516"),
        cell("StaticText39", 105, 349, 50, "30"),
        cell("StaticText33", 163, 348, 50, "3 x 10"),
        cell("StaticText44", 238, 349, 50, "35"),
        cell("StaticText58", 290, 350, 65, "3.5 x 10"),
        cell("StaticText49", 382, 349, 50, "34.5"),
        cell("StaticText69", 434, 350, 66, "3.45 x 10", 15),
        // Row 4
        cell("StaticText35", 28, 369, 107, "54.003"),
        cell("StaticText40", 105, 369, 50, "50"),
        cell("StaticText52", 163, 368, 50, "5 x 10"),
        cell("StaticText45", 238, 369, 50, "54"),
        cell("StaticText59", 290, 370, 65, "5.4 x 10"),
        cell("StaticText50", 382, 369, 50, "54.0"),
        cell("StaticText70", 434, 370, 70, "5.40 x 10", 16),
        // Row 5
        cell("StaticText36", 28, 389, 107, "259.4"),
        cell("StaticText41", 105, 389, 50, "300"),
        cell("StaticText53", 163, 388, 50, "3 x 10"),
        power("StaticText55", 206, 385, "2"),
        cell("StaticText46", 238, 389, 50, "260"),
        cell("StaticText60", 290, 390, 65, "2.6 x 10"),
        power("StaticText65", 348, 387, "2"),
        cell("StaticText51", 382, 389, 50, "259"),
        cell("StaticText71", 434, 390, 70, "2.59 x 10"),
        power("StaticText74", 499, 388, "2"),
    };
    return p;
}

// Covers numbers below 1, so the leading zeros get their own kOther labels before the counted
// digits. Six of the page's lines start hidden.
inline std::vector<Control> page3()
{
    // The page's frame comes first: the title, separators, table heading, foot and Close button
    // precede the examples.
    std::vector<Control> p = {
        label("StaticText8", 16, 11, 476, 17, H12b, L, 0x131ba8, kTitle),
        rule("Separator1", 9, 135, 512, 10),
        rule("Separator2", 9, 256, 512, 10),
        label("StaticText5", 18, 265, 369, 17, H12b, L, 0x32323d, "More Examples..."),
        rule("Separator4", 9, 401, 512, 4),
        label("StaticText53", 30, 416, 371, 17, H10, L, 0x1822cd, kFoot),
        button("CButton", 463, 410, 52, 18, "Close", true),
        // Example 1
        label("StaticText1", 32, 31, 369, 17, H12, L, 0x32323d,
              "Example 1: Round off 0.012 679 correct to 3 significant figures."),
        label("StaticText7", 140, 51, 369, 17, H10, L, kSteps, kStep1),
        label("StaticText25", 180, 64, 340, 17, H10, L, 0x777777, kGrey),
        label("StaticText34", 50, 70, 33, 17, C12b, R, kOther, "0.0"),
        label("StaticText2", 84, 70, 35, 17, C12b, L, kCounted, "12 6"),
        label("StaticText3", 106, 70, 20, 17, C12b, L, kDeciding, " 7"),
        label("StaticText4", 113, 70, 20, 17, C12b, L, kOther, " 9"),
        label("StaticText9", 140, 83, 397, 17, H10, L, kSteps, kStep2Up),
        label("StaticText10", 93, 84, 20, 17, C12b, R, kDeciding, "+1"),
        line("Line1", 64, 97, 133, 97),
        label("StaticText22", 8, 101, 52, 12, H10, R, kSteps, "Answer:"),
        label("StaticText11", 29, 101, 54, 15, C12b, R, kOther, "0.0"),
        label("StaticText52", 84, 101, 35, 15, C12b, L, kOther, "12 7"),
        label("StaticText12", 140, 101, 397, 17, H10, L, kSteps,
              "Step 3 -- Drop the digits on the right of the last significant figure."),
        line("Line2", 64, 115, 133, 115),
        hint("StaticText54", 127, 121),
        label("StaticText14", 181, 121, 340, 17, H10b, L, kSteps, kNote),
        line("Line3", 108, 69, 137, 57, false),
        line("Line9", 102, 68, 137, 56, false),
        line("Line4", 117, 81, 137, 89, false),
        line("Line10", 110, 81, 137, 89, false),
        // Example 2
        label("StaticText16", 32, 150, 369, 17, H12, L, 0x32323d,
              "Example 2: Round off 0.008 063 469 correct to 4 significant figures."),
        label("StaticText20", 168, 170, 369, 17, H10, L, kSteps, kStep1),
        label("StaticText33", 208, 183, 264, 16, H10, L, 0x888888, kGrey),
        label("StaticText13", 59, 189, 45, 17, C12b, R, kOther, "0.00 "),
        label("StaticText17", 88, 189, 45, 17, C12b, R, kCounted, "8 063"),
        label("StaticText18", 133, 189, 18, 15, C12b, L, kDeciding, " 4"),
        label("StaticText19", 140, 189, 24, 15, C12b, L, kOther, " 69"),
        line("Line7", 129, 188, 166, 176),
        label("StaticText21", 168, 202, 397, 17, H10, L, kSteps,
              "Step 2 -- Look at the next number. If it is less than 5, drop it."),
        line("Line5", 67, 218, 163, 218),
        label("StaticText27", 11, 222, 52, 12, H10, R, kSteps, "Answer:"),
        label("StaticText23", 60, 222, 45, 17, C12b, R, kOther, "0.00 "),
        label("StaticText56", 79, 222, 55, 17, C12b, R, kOther, "8 063"),
        label("StaticText24", 168, 222, 397, 17, H10, L, kSteps,
              "Step 3 -- Drop the remaining digits on the right of the last significant figure."),
        line("Line6", 67, 236, 163, 236),
        hint("StaticText55", 156, 243),
        label("StaticText26", 210, 243, 340, 17, H10b, L, kSteps, kNote),
        line("Line8", 142, 200, 167, 207, false),
        line("Line11", 135, 200, 167, 207, false),
        // The table
        band("Rectangle3", 17, 280, 502, 24),
        band("Rectangle1", 17, 325, 502, 18),
        band("Rectangle2", 17, 365, 502, 18),
        label("StaticText6", 18, 285, 107, 17, H12u, L, 0x32323d, "Number"),
        label("StaticText28", 96, 280, 121, 17, H12u, L, 0x32323d, "Correct to 1 Sig. Fig."),
        label("StaticText29", 220, 280, 121, 17, H12u, L, 0x32323d, "Correct to 2 Sig. Fig."),
        label("StaticText30", 371, 280, 121, 17, H12u, L, 0x32323d, "Correct to 3 Sig. Fig."),
        subHeading("StaticText61", 98, 293, 4),
        subHeading("StaticText67", 221, 293, 9),
        subHeading("StaticText78", 372, 293, 10),
        // Row 1
        cell("StaticText31", 18, 309, 107, "0.085 233"),
        cell("StaticText37", 98, 309, 60, "0.09"),
        cell("StaticText57", 146, 309, 60, "9 x 10"),
        power("StaticText64", 190, 306, "-2"),
        cell("StaticText42", 221, 309, 60, "0.085"),
        cell("StaticText69", 284, 309, 60, "8.5 x 10"),
        power("StaticText74", 341, 306, "-2"),
        cell("StaticText47", 372, 309, 60, "0.085 2"),
        cell("StaticText80", 439, 309, 70, "8.52 x 10"),
        power("StaticText85", 503, 306, "-2"),
        // Row 2
        cell("StaticText32", 18, 329, 107, "0.004 389"),
        cell("StaticText38", 98, 329, 60, "0.004"),
        cell("StaticText58", 146, 329, 60, "4 x 10"),
        power("StaticText63", 190, 326, "-3"),
        cell("StaticText43", 221, 329, 60, "0.004 4"),
        cell("StaticText70", 284, 329, 60, "4.4 x 10"),
        power("StaticText75", 342, 326, "-3"),
        cell("StaticText48", 372, 329, 60, "0.004 39"),
        cell("StaticText81", 439, 329, 70, "4.39 x 10"),
        power("StaticText86", 503, 326, "-3"),
        // Row 3
        cell("StaticText15", 18, 349, 107, "0.995 52"),
        cell("StaticText39", 98, 349, 60, "1"),
        cell("StaticText59", 146, 349, 60, "1 x 10"),
        power("StaticText65", 189, 346, "0"),
        cell("StaticText44", 221, 349, 60, "1.0"),
        cell("StaticText71", 284, 349, 60, "1.0 x 10"),
        power("StaticText76", 341, 346, "0"),
        cell("StaticText49", 372, 349, 60, "0.996"),
        cell("StaticText82", 439, 349, 70, "9.96 x 10"),
        power("StaticText87", 503, 346, "-1"),
        // Row 4
        cell("StaticText35", 18, 369, 107, "0.096 55"),
        cell("StaticText40", 98, 369, 60, "0.1"),
        cell("StaticText60", 146, 369, 60, "1 x 10"),
        power("StaticText66", 190, 366, "-1"),
        cell("StaticText45", 221, 369, 60, "0.097"),
        cell("StaticText72", 284, 369, 60, "9.7 x 10"),
        power("StaticText77", 341, 366, "-2"),
        cell("StaticText50", 372, 369, 60, "0.096 6"),
        cell("StaticText83", 439, 369, 70, "9.66 x 10"),
        power("StaticText88", 503, 366, "-2"),
        // Row 5
        cell("StaticText36", 18, 389, 107, "0.030 009"),
        cell("StaticText41", 98, 389, 60, "0.03"),
        cell("StaticText62", 146, 389, 60, "3 x 10"),
        power("StaticText68", 190, 385, "-2"),
        cell("StaticText46", 221, 389, 60, "0.030"),
        cell("StaticText73", 284, 389, 60, "3.0 x 10"),
        power("StaticText79", 342, 385, "-2"),
        cell("StaticText51", 372, 389, 60, "0.030 0"),
        cell("StaticText84", 439, 389, 70, "3.00 x 10"),
        power("StaticText89", 503, 385, "-2"),
    };
    return p;
}

// n must be 1, 2 or 3, which maps to pages[0] to pages[2]. The reference returned stays valid for
// the rest of the program.
inline const std::vector<Control> &page(int n)
{
    // A function-local static, so all three page builders run together on the first call for any
    // page. C++ guarantees that this initialisation happens only once, even when several threads
    // call at the same time.
    static const std::vector<Control> pages[] = {page1(), page2(), page3()};
    return pages[n - 1];
}

}  // namespace RoundingHelpDesign
