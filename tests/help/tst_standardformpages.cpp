#include <QtTest>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPointer>

#include "app/Controls.h"
#include "app/Drawing.h"
#include "help/FormulaBanner.h"
#include "help/HelpWindows.h"
#include "numbers/Module1.h"

// Help pages 101 to 106: every control against the page's design, the texts written with
// the student's decimal separator, the exponents over their "10"s, and the banner.
namespace {

// One control as the design gives it. Kind: 'B' button, 'K' canvas, '-' line (the box
// holds its end points), 'L' label, '1' one-line label, 'C' centred label. Font: face
// (H Helvetica, C Courier, S System), pixel size, B bold, U underlined. A SeparatorLabel's
// text is its form text; the page shows the text set when it opens.
struct Expect {
    const char *name;
    char kind;
    int x, y, w, h;
    const char *font;
    int colour;
    const char *text;
};

const Expect kPage101[] = {
    {"CButton", 'B', 404, 410, 52, 18, "S12", 0, "Close"},
    {"NButton", 'B', 463, 410, 52, 18, "S12", 0, "Next"},
    {"StaticText8", 'L', 21, 13, 476, 17, "H12B", 0x131ba8, "Standard Form or Scientific Notation "},
    {"Canvas1", 'K', 21, 29, 504, 24, "", 0, ""},
    {"StaticText1", 'L', 21, 56, 490, 33, "H12", 0x000000, "This format is convenient for writing very large or very small numbers, avoiding a long list of zeros, such as 2000000000000 or 0.0000000000345."},
    {"StaticText6", '1', 21, 90, 93, 16, "H12B", 0x000000, "Example 1"},
    {"StaticText2", 'L', 21, 112, 338, 17, "C12", 0x131ba8, "Convert 123000 to Standard Form"},
    {"StaticText3", 'L', 21, 131, 308, 20, "C12", 0x000000, "123000 = 1.23 x 100000"},
    {"StaticText4", 'L', 72, 148, 308, 20, "C12", 0x000000, "= 1.23 x 10     (Answer)"},
    {"StaticText5", 'L', 151, 145, 19, 20, "C12", 0x000000, "5"},
    {"StaticText7", '1', 21, 171, 93, 16, "H12B", 0x000000, "Example 2"},
    {"StaticText9", 'L', 21, 193, 338, 17, "C12", 0x131ba8, "Convert 543.89 to Standard Form"},
    {"StaticText10", 'L', 21, 212, 308, 20, "C12", 0x000000, "543.89 = 5.4389 x 100"},
    {"StaticText11", 'L', 72, 229, 308, 20, "C12", 0x000000, "= 5.4389 x 10     (Answer)"},
    {"StaticText12", 'L', 165, 226, 19, 20, "C12", 0x000000, "2"},
    {"Line1", '-', 20, 165, 520, 165, "", 0x000000, ""},
    {"Line2", '-', 20, 247, 520, 247, "", 0x000000, ""},
    {"StaticText13", '1', 21, 254, 93, 16, "H12B", 0x000000, "Example 3"},
    {"StaticText14", 'L', 21, 276, 338, 17, "C12", 0x131ba8, "Convert 0.000356 to Standard Form"},
    {"StaticText15", 'L', 21, 295, 308, 20, "C12", 0x000000, "0.000356 = 3.56 ÷ 10000"},
    {"StaticText16", 'L', 86, 315, 308, 20, "C12", 0x000000, "= 3.56 x "},
    {"StaticText17", 'L', 166, 336, 19, 20, "C12", 0x000000, "-4"},
    {"StaticText18", 'L', 87, 340, 308, 20, "C12", 0x000000, "= 3.56 x 10     (Answer)"},
    {"StaticText19", 'C', 146, 310, 42, 15, "C10U", 0x000000, "  1  "},
    {"StaticText20", 'C', 146, 321, 42, 15, "C10", 0x000000, "10000"},
    {"StaticText21", '1', 290, 90, 116, 16, "H12B", 0x000000, "Shortcut Method"},
    {"StaticText22", 'L', 290, 112, 217, 20, "C12", 0x000000, "123000."},
    {"StaticText23", 'L', 290, 129, 231, 30, "H10", 0x1822cd, "1. Move the decimal point 5 places to the LEFT.\n2. Multiply the result by 10 to the power of 5."},
    {"StaticText25", '1', 290, 171, 116, 16, "H12B", 0x000000, "Shortcut Method"},
    {"StaticText26", 'L', 290, 193, 217, 20, "C12", 0x000000, "543.89"},
    {"StaticText27", 'L', 290, 209, 231, 30, "H10", 0x1822cd, "1. Move the decimal point 2 places to the LEFT.\n2. Multiply the result by 10 to the power of 2."},
    {"StaticText29", '1', 290, 253, 116, 16, "H12B", 0x000000, "Shortcut Method"},
    {"StaticText30", 'L', 290, 275, 217, 20, "C12", 0x000000, "0.000356"},
    {"StaticText31", 'L', 290, 291, 231, 30, "H10", 0x1822cd, "1. Move the decimal point 4 places to the RIGHT.\n2. Multiply the result by 10 to the power of –4."},
    {"Line3", '-', 20, 365, 520, 365, "", 0x000000, ""},
    {"StaticText33", '1', 21, 374, 93, 16, "H12B", 0x0000ff, "Note:"},
    {"StaticText34", 'L', 65, 375, 308, 20, "C12", 0x0000ff, "89.1 = 8.91 x 10     (Answer)"},
    {"StaticText35", 'L', 65, 393, 308, 20, "C12", 0x0000ff, "6.98 = 6.98 x 10     (Answer)"},
    {"StaticText36", 'L', 180, 390, 19, 20, "C12", 0x0000ff, "0"},
    {"StaticText37", 'L', 290, 327, 231, 36, "H10", 0x000000, "Note: For numbers greater than 10, the value of n will be positive and for numbers less than 1 the value of n will be negative."},
    {"StaticText38", 'L', 285, 394, 231, 16, "H10", 0x000000, "[Any number to the power of 0 is equal to 1.]"},
    {"StaticText24", 'L', 346, 112, 186, 16, "H10", 0x1822cd, "[Decimal point is after the last digit.]"},
};

const Expect kPage102[] = {
    {"CButton", 'B', 404, 410, 52, 18, "S12", 0, "Close"},
    {"NButton", 'B', 463, 410, 52, 18, "S12", 0, "Next"},
    {"BButton", 'B', 345, 410, 52, 18, "S12", 0, "Back"},
    {"StaticText8", 'L', 21, 13, 476, 17, "H12B", 0x131ba8, "Standard Form or Scientific Notation "},
    {"Canvas1", 'K', 21, 29, 504, 24, "", 0, ""},
    {"StaticText6", '1', 21, 60, 93, 16, "H12B", 0x000000, "Example 1"},
    {"StaticText2", 'L', 21, 82, 338, 17, "C12", 0x131ba8, "Convert 2.35 x 10  to ordinary form"},
    {"StaticText3", 'L', 21, 101, 308, 20, "C12", 0x000000, "2.35 x 10  = 2.35 x 100000"},
    {"StaticText4", 'L', 100, 119, 308, 20, "C12", 0x000000, "= 235000     (Answer)"},
    {"StaticText5", 'L', 143, 79, 19, 20, "C12", 0x131ba8, "5"},
    {"StaticText7", '1', 21, 145, 93, 16, "H12B", 0x000000, "Example 2"},
    {"StaticText9", 'L', 21, 167, 338, 17, "C12", 0x131ba8, "Convert 8.912 x 10   to ordinary form"},
    {"StaticText10", 'L', 21, 186, 308, 20, "C12", 0x000000, "8.912 x 10   = 8.912 x "},
    {"StaticText11", 'L', 114, 208, 308, 20, "C12", 0x000000, "= 8.912 ÷ 1000"},
    {"Line1", '-', 20, 138, 520, 138, "", 0x000000, ""},
    {"Line2", '-', 20, 249, 520, 249, "", 0x000000, ""},
    {"StaticText17", 'L', 92, 182, 19, 20, "C12", 0x000000, "-3"},
    {"StaticText18", 'L', 114, 227, 308, 20, "C12", 0x000000, "= 0.008912     (Answer)"},
    {"StaticText19", 'C', 183, 181, 42, 15, "C10U", 0x000000, "  1  "},
    {"StaticText20", 'C', 183, 192, 42, 15, "C10", 0x000000, "1000"},
    {"StaticText21", '1', 302, 60, 116, 16, "H12B", 0x000000, "Shortcut Method"},
    {"StaticText22", 'L', 302, 82, 217, 20, "C12", 0x000000, "2.35"},
    {"StaticText23", 'L', 302, 99, 231, 30, "H10", 0x1822cd, "Move the decimal point 5 places to the RIGHT. \nAdd zeros where there are no numbers.\n"},
    {"StaticText25", '1', 302, 145, 116, 16, "H12B", 0x000000, "Shortcut Method"},
    {"StaticText26", 'L', 302, 167, 217, 20, "C12", 0x000000, "8.912"},
    {"StaticText27", 'L', 302, 183, 231, 30, "H10", 0x1822cd, "Move the decimal point 3 places to the LEFT.\nAdd zeros where there are no numbers."},
    {"StaticText37", 'L', 302, 257, 220, 86, "H10", 0x000000, "Note: \nWhen the value of n is positive, the answer will be much larger than the value of A, so we need to move the decimal point to the RIGHT.\n\nWhen the value of n is negative, the answer will be much smaller than the value of A, so we need to move the decimal point to the LEFT.\n"},
    {"StaticText1", 'L', 85, 98, 19, 20, "C12", 0x000000, "5"},
    {"StaticText24", 'L', 150, 163, 19, 20, "C12", 0x131ba8, "-3"},
    {"StaticText12", 'L', 354, 82, 170, 16, "H10", 0x1822cd, "[Use the value of A.]"},
    {"StaticText13", 'L', 354, 167, 170, 16, "H10", 0x1822cd, "[Use the value of A.]"},
    {"StaticText33", '1', 21, 257, 93, 16, "H12B", 0x0000ff, "Note:"},
    {"StaticText35", 'L', 21, 299, 308, 20, "C12", 0x0000ff, "6.98 x 10  = 6.98 x 1"},
    {"StaticText38", 'L', 21, 343, 231, 16, "H10", 0x000000, "[Any number to the power of 0 is equal to 1.]"},
    {"StaticText36", 'L', 85, 295, 19, 20, "C12", 0x0000ff, "0"},
    {"StaticText14", 'L', 100, 318, 204, 20, "C12", 0x0000ff, "= 6.98   (Answer)"},
    {"StaticText34", 'L', 21, 276, 308, 20, "C12", 0x0000ff, "8.91 x 10  = 89.1     (Answer)"},
    {"StaticText15", 'L', 85, 273, 19, 20, "C12", 0x0000ff, "1"},
};

const Expect kPage103[] = {
    {"CButton", 'B', 404, 410, 52, 18, "S12", 0, "Close"},
    {"NButton", 'B', 463, 410, 52, 18, "S12", 0, "Next"},
    {"BButton", 'B', 345, 410, 52, 18, "S12", 0, "Back"},
    {"StaticText8", 'L', 21, 13, 476, 17, "H12B", 0x131ba8, "Standard Form or Scientific Notation "},
    {"StaticText6", '1', 21, 29, 93, 16, "H12B", 0x000000, "Example 1"},
    {"StaticText2", 'L', 21, 51, 338, 17, "C12", 0x131ba8, "Evaluate 2.35 x 10  + 3.4 x 10"},
    {"StaticText3", 'L', 21, 70, 308, 20, "C12", 0x000000, "2.35 x 10  + 3.4 x 10  = (2.35 + 3.4) x 10"},
    {"StaticText4", 'L', 186, 91, 308, 20, "C12", 0x000000, "= 5.75 x 10     (Answer)"},
    {"StaticText5", 'L', 150, 48, 19, 20, "C12", 0x131ba8, "8"},
    {"StaticText1", 'L', 236, 48, 19, 20, "C12", 0x131ba8, "8"},
    {"StaticText7", 'L', 85, 66, 19, 20, "C12", 0x000000, "8"},
    {"StaticText9", 'L', 173, 66, 19, 20, "C12", 0x000000, "8"},
    {"StaticText10", 'L', 323, 66, 19, 20, "C12", 0x000000, "8"},
    {"StaticText11", 'L', 265, 87, 19, 20, "C12", 0x000000, "8"},
    {"Line1", '-', 20, 116, 520, 116, "", 0x000000, ""},
    {"StaticText12", 'L', 413, 72, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText13", '1', 21, 128, 93, 16, "H12B", 0x000000, "Example 2"},
    {"StaticText14", 'L', 21, 150, 338, 17, "C12", 0x131ba8, "Evaluate 8.35 x 10  + 5.4 x 10"},
    {"StaticText15", 'L', 21, 169, 308, 20, "C12", 0x000000, "8.35 x 10  + 5.4 x 10  = (8.35 + 5.4) x 10"},
    {"StaticText16", 'L', 186, 240, 308, 20, "C12", 0x000000, "= 1.375 x 10     (Answer)"},
    {"StaticText17", 'L', 150, 147, 19, 20, "C12", 0x131ba8, "8"},
    {"StaticText18", 'L', 237, 147, 19, 20, "C12", 0x131ba8, "8"},
    {"StaticText19", 'L', 85, 165, 19, 20, "C12", 0x000000, "8"},
    {"StaticText20", 'L', 172, 165, 19, 20, "C12", 0x000000, "8"},
    {"StaticText21", 'L', 323, 165, 19, 20, "C12", 0x000000, "8"},
    {"StaticText22", 'L', 272, 236, 19, 20, "C12", 0x000000, "9"},
    {"Line2", '-', 20, 265, 520, 265, "", 0x000000, ""},
    {"StaticText23", 'L', 413, 171, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText24", 'L', 186, 192, 308, 20, "C12", 0x000000, "= 13.75 x 10"},
    {"StaticText25", 'L', 272, 188, 19, 20, "C12", 0x000000, "8"},
    {"StaticText26", 'L', 186, 214, 308, 20, "C12", 0x000000, "= 1.375 x 10 x 10"},
    {"StaticText27", 'L', 308, 210, 19, 20, "C12", 0x000000, "8"},
    {"StaticText28", 'L', 413, 213, 110, 16, "H10", 0x1822cd, "[13.75 = 1.375 x 10]"},
    {"StaticText29", 'L', 413, 242, 110, 14, "H10", 0x1822cd, "[10 x 10   = 10         ]"},
    {"StaticText30", 'L', 449, 239, 18, 14, "H10", 0x1822cd, "8"},
    {"StaticText31", 'L', 477, 239, 34, 14, "H10", 0x1822cd, "1 + 8"},
    {"StaticText32", '1', 21, 272, 93, 16, "H12B", 0x000000, "Example 3"},
    {"StaticText33", 'L', 21, 294, 338, 17, "C12", 0x131ba8, "Evaluate 1.35 x 10  + 4.5 x 10"},
    {"StaticText34", 'L', 21, 313, 388, 20, "C12", 0x000000, "1.35 x 10  + 4.5 x 10  = 0.135 x 10 x 10  + 4.5 x 10"},
    {"StaticText35", 'L', 186, 384, 308, 20, "C12", 0x000000, "= 4.635 x 10     (Answer)"},
    {"StaticText36", 'L', 150, 291, 19, 20, "C12", 0x131ba8, "7"},
    {"StaticText37", 'L', 237, 291, 19, 20, "C12", 0x131ba8, "8"},
    {"StaticText38", 'L', 85, 309, 19, 20, "C12", 0x000000, "7"},
    {"StaticText39", 'L', 172, 309, 19, 20, "C12", 0x000000, "8"},
    {"StaticText40", 'L', 308, 309, 19, 20, "C12", 0x000000, "7"},
    {"StaticText41", 'L', 272, 380, 19, 20, "C12", 0x000000, "8"},
    {"StaticText42", 'L', 413, 357, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText43", 'L', 186, 336, 308, 20, "C12", 0x000000, "= 0.135 x 10  + 4.5 x 10"},
    {"StaticText44", 'L', 272, 332, 19, 20, "C12", 0x000000, "8"},
    {"StaticText45", 'L', 186, 358, 308, 20, "C12", 0x000000, "= (0.135 + 4.5) x 10"},
    {"StaticText46", 'L', 329, 354, 19, 20, "C12", 0x000000, "8"},
    {"StaticText47", 'L', 413, 315, 110, 16, "H10", 0x1822cd, "[1.35 = 0.135 x 10]"},
    {"StaticText48", 'L', 413, 336, 110, 14, "H10", 0x1822cd, "[10 x 10   = 10         ]"},
    {"StaticText49", 'L', 449, 333, 18, 14, "H10", 0x1822cd, "7"},
    {"StaticText50", 'L', 477, 333, 34, 14, "H10", 0x1822cd, "1 + 7"},
    {"StaticText51", 'L', 395, 309, 19, 20, "C12", 0x000000, "8"},
    {"StaticText52", 'L', 358, 332, 19, 20, "C12", 0x000000, "8"},
    {"StaticText53", 'L', 413, 192, 110, 16, "H10", 0x1822cd, "[Not in Std Form]"},
};

const Expect kPage104[] = {
    {"CButton", 'B', 404, 410, 52, 18, "S12", 0, "Close"},
    {"NButton", 'B', 463, 410, 52, 18, "S12", 0, "Next"},
    {"BButton", 'B', 345, 410, 52, 18, "S12", 0, "Back"},
    {"StaticText8", 'L', 21, 13, 476, 17, "H12B", 0x131ba8, "Standard Form or Scientific Notation "},
    {"StaticText6", '1', 21, 29, 93, 16, "H12B", 0x000000, "Example 1"},
    {"StaticText2", 'L', 21, 51, 338, 17, "C12", 0x131ba8, "Evaluate 2.35 x 10   + 3.4 x 10"},
    {"StaticText3", 'L', 21, 70, 328, 20, "C12", 0x000000, "2.35 x 10   + 3.4 x 10   = (2.35 + 3.4) x 10"},
    {"StaticText4", 'L', 201, 91, 308, 20, "C12", 0x000000, "= 5.75 x 10     (Answer)"},
    {"StaticText5", 'L', 150, 48, 19, 20, "C12", 0x131ba8, "-3"},
    {"StaticText1", 'L', 244, 48, 19, 20, "C12", 0x131ba8, "-3"},
    {"StaticText7", 'L', 85, 66, 19, 20, "C12", 0x000000, "-3"},
    {"StaticText9", 'L', 179, 66, 19, 20, "C12", 0x000000, "-3"},
    {"StaticText10", 'L', 337, 66, 19, 20, "C12", 0x000000, "-3"},
    {"StaticText11", 'L', 280, 87, 19, 20, "C12", 0x000000, "-3"},
    {"Line1", '-', 20, 116, 520, 116, "", 0x000000, ""},
    {"StaticText12", 'L', 413, 72, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText13", '1', 21, 128, 93, 16, "H12B", 0x000000, "Example 2"},
    {"StaticText14", 'L', 21, 150, 338, 17, "C12", 0x131ba8, "Evaluate 8.35 x 10   + 5.4 x 10"},
    {"StaticText15", 'L', 21, 169, 328, 20, "C12", 0x000000, "8.35 x 10   + 5.4 x 10   = (8.35 + 5.4) x 10"},
    {"StaticText16", 'L', 201, 240, 308, 20, "C12", 0x000000, "= 1.375 x 10     (Answer)"},
    {"StaticText17", 'L', 150, 147, 19, 20, "C12", 0x131ba8, "-4"},
    {"StaticText18", 'L', 244, 147, 19, 20, "C12", 0x131ba8, "-4"},
    {"StaticText19", 'L', 85, 165, 19, 20, "C12", 0x000000, "-4"},
    {"StaticText20", 'L', 179, 165, 19, 20, "C12", 0x000000, "-4"},
    {"StaticText21", 'L', 337, 165, 19, 20, "C12", 0x000000, "-4"},
    {"StaticText22", 'L', 287, 236, 19, 20, "C12", 0x000000, "-3"},
    {"Line2", '-', 20, 265, 520, 265, "", 0x000000, ""},
    {"StaticText23", 'L', 413, 171, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText24", 'L', 201, 192, 308, 20, "C12", 0x000000, "= 13.75 x 10"},
    {"StaticText25", 'L', 287, 188, 19, 20, "C12", 0x000000, "-4"},
    {"StaticText26", 'L', 201, 214, 308, 20, "C12", 0x000000, "= 1.375 x 10 x 10"},
    {"StaticText27", 'L', 323, 210, 19, 20, "C12", 0x000000, "-4"},
    {"StaticText28", 'L', 413, 214, 110, 16, "H10", 0x1822cd, "[13.75 = 1.375 x 10]"},
    {"StaticText29", 'L', 413, 241, 110, 14, "H10", 0x1822cd, "[10 x 10     = 10         ]"},
    {"StaticText30", 'L', 449, 238, 18, 14, "H10", 0x1822cd, "-4"},
    {"StaticText31", 'L', 482, 238, 34, 14, "H10", 0x1822cd, "1 – 4"},
    {"StaticText32", '1', 21, 272, 93, 16, "H12B", 0x000000, "Example 3"},
    {"StaticText33", 'L', 21, 294, 338, 17, "C12", 0x131ba8, "Evaluate 1.35 x 10   + 4.5 x 10"},
    {"StaticText34", 'L', 21, 313, 408, 20, "C12", 0x000000, "1.35 x 10   + 4.5 x 10   = 1.35 x 10   + 0.45 x 10 x 10"},
    {"StaticText35", 'L', 201, 384, 308, 20, "C12", 0x000000, "= 1.8 x 10     (Answer)"},
    {"StaticText36", 'L', 150, 291, 19, 20, "C12", 0x131ba8, "-5"},
    {"StaticText37", 'L', 244, 291, 19, 20, "C12", 0x131ba8, "-6"},
    {"StaticText38", 'L', 85, 309, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText39", 'L', 179, 309, 19, 20, "C12", 0x000000, "-6"},
    {"StaticText40", 'L', 279, 309, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText41", 'L', 272, 380, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText42", 'L', 416, 357, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText43", 'L', 201, 336, 308, 20, "C12", 0x000000, "= 1.35 x 10   + 0.45 x 10"},
    {"StaticText44", 'L', 280, 332, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText45", 'L', 201, 358, 308, 20, "C12", 0x000000, "= (1.35 + 0.45) x 10"},
    {"StaticText46", 'L', 344, 354, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText47", 'L', 438, 314, 90, 16, "H10", 0x1822cd, "[4.5 = 0.45 x 10]"},
    {"StaticText48", 'L', 417, 336, 110, 14, "H10", 0x1822cd, "[10 x 10    = 10         ]"},
    {"StaticText49", 'L', 453, 333, 18, 14, "H10", 0x1822cd, "-6"},
    {"StaticText50", 'L', 484, 333, 34, 14, "H10", 0x1822cd, "1 – 6"},
    {"StaticText51", 'L', 416, 309, 19, 20, "C12", 0x000000, "-6"},
    {"StaticText52", 'L', 380, 332, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText53", 'L', 413, 193, 110, 16, "H10", 0x1822cd, "[Not in Std Form]"},
};

const Expect kPage105[] = {
    {"CButton", 'B', 414, 410, 52, 18, "S12", 0, "Close"},
    {"NButton", 'B', 473, 410, 52, 18, "S12", 0, "Next"},
    {"BButton", 'B', 355, 410, 52, 18, "S12", 0, "Back"},
    {"StaticText8", 'L', 21, 13, 476, 17, "H12B", 0x131ba8, "Standard Form or Scientific Notation "},
    {"StaticText6", '1', 21, 29, 93, 16, "H12B", 0x000000, "Example 1"},
    {"StaticText2", 'L', 21, 51, 338, 17, "C12", 0x131ba8, "Evaluate 4.52 x 10  - 3.4 x 10"},
    {"StaticText3", 'L', 21, 70, 308, 20, "C12", 0x000000, "4.52 x 10  - 3.4 x 10  = (4.52 - 3.4) x 10"},
    {"StaticText4", 'L', 186, 91, 308, 20, "C12", 0x000000, "= 1.12 x 10     (Answer)"},
    {"StaticText5", 'L', 150, 48, 19, 20, "C12", 0x131ba8, "8"},
    {"StaticText1", 'L', 236, 48, 19, 20, "C12", 0x131ba8, "8"},
    {"StaticText7", 'L', 85, 66, 19, 20, "C12", 0x000000, "8"},
    {"StaticText9", 'L', 173, 66, 19, 20, "C12", 0x000000, "8"},
    {"StaticText10", 'L', 323, 66, 19, 20, "C12", 0x000000, "8"},
    {"StaticText11", 'L', 265, 87, 19, 20, "C12", 0x000000, "8"},
    {"Line1", '-', 20, 116, 520, 116, "", 0x000000, ""},
    {"StaticText12", 'L', 413, 72, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText13", '1', 21, 128, 93, 16, "H12B", 0x000000, "Example 2"},
    {"StaticText14", 'L', 21, 150, 338, 17, "C12", 0x131ba8, "Evaluate 1.35 x 10  - 1.2 x 10"},
    {"StaticText15", 'L', 21, 169, 308, 20, "C12", 0x000000, "1.35 x 10  - 1.2 x 10  = (1.35 - 1.2) x 10"},
    {"StaticText16", 'L', 186, 240, 308, 20, "C12", 0x000000, "= 1.5 x 10     (Answer)"},
    {"StaticText17", 'L', 150, 147, 19, 20, "C12", 0x131ba8, "8"},
    {"StaticText18", 'L', 237, 147, 19, 20, "C12", 0x131ba8, "8"},
    {"StaticText19", 'L', 85, 165, 19, 20, "C12", 0x000000, "8"},
    {"StaticText20", 'L', 172, 165, 19, 20, "C12", 0x000000, "8"},
    {"StaticText21", 'L', 323, 165, 19, 20, "C12", 0x000000, "8"},
    {"StaticText22", 'L', 257, 236, 19, 20, "C12", 0x000000, "7"},
    {"Line2", '-', 20, 265, 520, 265, "", 0x000000, ""},
    {"StaticText23", 'L', 413, 171, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText24", 'L', 186, 192, 308, 20, "C12", 0x000000, "= 0.15 x 10"},
    {"StaticText25", 'L', 265, 188, 19, 20, "C12", 0x000000, "8"},
    {"StaticText26", 'L', 186, 214, 308, 20, "C12", 0x000000, "= 1.5 x 10   x 10"},
    {"StaticText27", 'L', 308, 210, 19, 20, "C12", 0x000000, "8"},
    {"StaticText28", 'L', 413, 213, 110, 16, "H10", 0x1822cd, "[0.15 = 1.5 ÷ 10]"},
    {"StaticText29", 'L', 413, 242, 110, 14, "H10", 0x1822cd, "[10    x 10   = 10          ]"},
    {"StaticText30", 'L', 458, 239, 18, 14, "H10", 0x1822cd, "8"},
    {"StaticText31", 'L', 486, 239, 34, 14, "H10", 0x1822cd, "-1 + 8"},
    {"StaticText32", '1', 21, 272, 93, 16, "H12B", 0x000000, "Example 3"},
    {"StaticText33", 'L', 21, 294, 338, 17, "C12", 0x131ba8, "Evaluate 1.85 x 10  - 4.5 x 10"},
    {"StaticText34", 'L', 21, 313, 388, 20, "C12", 0x000000, "1.85 x 10  - 4.5 x 10  = 1.85 x 10  - 0.45 x 10 x 10"},
    {"StaticText35", 'L', 186, 384, 308, 20, "C12", 0x000000, "= 1.4 x 10     (Answer)"},
    {"StaticText36", 'L', 150, 291, 19, 20, "C12", 0x131ba8, "7"},
    {"StaticText37", 'L', 237, 291, 19, 20, "C12", 0x131ba8, "6"},
    {"StaticText38", 'L', 85, 309, 19, 20, "C12", 0x000000, "7"},
    {"StaticText39", 'L', 172, 309, 19, 20, "C12", 0x000000, "6"},
    {"StaticText40", 'L', 265, 309, 19, 20, "C12", 0x000000, "7"},
    {"StaticText41", 'L', 257, 380, 19, 20, "C12", 0x000000, "7"},
    {"StaticText42", 'L', 413, 357, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText43", 'L', 186, 336, 308, 20, "C12", 0x000000, "= 1.85 x 10  - 0.45 x 10"},
    {"StaticText44", 'L', 264, 332, 19, 20, "C12", 0x000000, "7"},
    {"StaticText45", 'L', 186, 358, 308, 20, "C12", 0x000000, "= (1.85 - 0.45) x 10"},
    {"StaticText46", 'L', 329, 354, 19, 20, "C12", 0x000000, "7"},
    {"StaticText47", 'L', 413, 315, 110, 16, "H10", 0x1822cd, "[4.5 = 0.45 x 10]"},
    {"StaticText48", 'L', 413, 336, 110, 14, "H10", 0x1822cd, "[10 x 10   = 10         ]"},
    {"StaticText49", 'L', 449, 333, 18, 14, "H10", 0x1822cd, "6"},
    {"StaticText50", 'L', 477, 333, 34, 14, "H10", 0x1822cd, "1 + 6"},
    {"StaticText51", 'L', 395, 309, 19, 20, "C12", 0x000000, "6"},
    {"StaticText52", 'L', 358, 332, 19, 20, "C12", 0x000000, "7"},
    {"StaticText53", 'L', 413, 192, 110, 16, "H10", 0x1822cd, "[Not in Std Form]"},
    {"StaticText54", 'L', 258, 210, 19, 20, "C12", 0x000000, "-1"},
    {"StaticText55", 'L', 427, 239, 18, 14, "H10", 0x1822cd, "-1"},
};

const Expect kPage106[] = {
    {"CButton", 'B', 404, 410, 52, 18, "S12", 0, "Close"},
    {"NButton", 'B', 463, 410, 52, 18, "S12", 0, "Next"},
    {"BButton", 'B', 345, 410, 52, 18, "S12", 0, "Back"},
    {"StaticText8", 'L', 21, 13, 476, 17, "H12B", 0x131ba8, "Standard Form or Scientific Notation "},
    {"StaticText6", '1', 21, 29, 93, 16, "H12B", 0x000000, "Example 1"},
    {"StaticText2", 'L', 21, 51, 338, 17, "C12", 0x131ba8, "Evaluate 5.35 x 10   - 3.1 x 10"},
    {"StaticText3", 'L', 21, 70, 328, 20, "C12", 0x000000, "5.35 x 10   - 3.1 x 10   = (5.35 - 3.1) x 10"},
    {"StaticText4", 'L', 201, 91, 308, 20, "C12", 0x000000, "= 2.25 x 10     (Answer)"},
    {"StaticText5", 'L', 150, 48, 19, 20, "C12", 0x131ba8, "-3"},
    {"StaticText1", 'L', 244, 48, 19, 20, "C12", 0x131ba8, "-3"},
    {"StaticText7", 'L', 85, 66, 19, 20, "C12", 0x000000, "-3"},
    {"StaticText9", 'L', 179, 66, 19, 20, "C12", 0x000000, "-3"},
    {"StaticText10", 'L', 337, 66, 19, 20, "C12", 0x000000, "-3"},
    {"StaticText11", 'L', 280, 87, 19, 20, "C12", 0x000000, "-3"},
    {"Line1", '-', 20, 116, 520, 116, "", 0x000000, ""},
    {"StaticText12", 'L', 413, 72, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText13", '1', 21, 128, 93, 16, "H12B", 0x000000, "Example 2"},
    {"StaticText14", 'L', 21, 150, 338, 17, "C12", 0x131ba8, "Evaluate 1.35 x 10   - 1.2 x 10"},
    {"StaticText15", 'L', 21, 169, 328, 20, "C12", 0x000000, "1.35 x 10   - 1.2 x 10   = (1.35 - 1.2) x 10"},
    {"StaticText16", 'L', 201, 240, 308, 20, "C12", 0x000000, "= 1.5 x 10     (Answer)"},
    {"StaticText17", 'L', 150, 147, 19, 20, "C12", 0x131ba8, "-4"},
    {"StaticText18", 'L', 244, 147, 19, 20, "C12", 0x131ba8, "-4"},
    {"StaticText19", 'L', 85, 165, 19, 20, "C12", 0x000000, "-4"},
    {"StaticText20", 'L', 179, 165, 19, 20, "C12", 0x000000, "-4"},
    {"StaticText21", 'L', 337, 165, 19, 20, "C12", 0x000000, "-4"},
    {"StaticText22", 'L', 273, 236, 19, 20, "C12", 0x000000, "-5"},
    {"Line2", '-', 20, 265, 520, 265, "", 0x000000, ""},
    {"StaticText23", 'L', 413, 171, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText24", 'L', 201, 192, 308, 20, "C12", 0x000000, "= 0.15 x 10"},
    {"StaticText25", 'L', 280, 188, 19, 20, "C12", 0x000000, "-4"},
    {"StaticText26", 'L', 201, 214, 308, 20, "C12", 0x000000, "= 1.5 x 10   x 10"},
    {"StaticText27", 'L', 323, 210, 19, 20, "C12", 0x000000, "-4"},
    {"StaticText28", 'L', 413, 214, 110, 16, "H10", 0x1822cd, "[0.15 = 1.5 ÷ 10]"},
    {"StaticText29", 'L', 413, 241, 110, 14, "H10", 0x1822cd, "[10    x 10     = 10         ]"},
    {"StaticText30", 'L', 457, 238, 18, 14, "H10", 0x1822cd, "-4"},
    {"StaticText31", 'L', 491, 238, 34, 14, "H10", 0x1822cd, "-1 - 4"},
    {"StaticText32", '1', 21, 272, 93, 16, "H12B", 0x000000, "Example 3"},
    {"StaticText33", 'L', 21, 294, 338, 17, "C12", 0x131ba8, "Evaluate 5.35 x 10   - 2.5 x 10"},
    {"StaticText34", 'L', 21, 313, 408, 20, "C12", 0x000000, "5.35 x 10   - 2.5 x 10   = 5.35 x 10   - 0.25 x 10 x 10"},
    {"StaticText35", 'L', 201, 384, 308, 20, "C12", 0x000000, "= 5.1 x 10     (Answer)"},
    {"StaticText36", 'L', 150, 291, 19, 20, "C12", 0x131ba8, "-5"},
    {"StaticText37", 'L', 244, 291, 19, 20, "C12", 0x131ba8, "-6"},
    {"StaticText38", 'L', 85, 309, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText39", 'L', 179, 309, 19, 20, "C12", 0x000000, "-6"},
    {"StaticText40", 'L', 279, 309, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText41", 'L', 272, 380, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText42", 'L', 416, 357, 110, 16, "H10", 0x1822cd, "[Factorise.]"},
    {"StaticText43", 'L', 201, 336, 308, 20, "C12", 0x000000, "= 5.35 x 10   - 0.25 x 10"},
    {"StaticText44", 'L', 280, 332, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText45", 'L', 201, 358, 308, 20, "C12", 0x000000, "= (5.35 - 0.25) x 10"},
    {"StaticText46", 'L', 344, 354, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText47", 'L', 438, 314, 90, 16, "H10", 0x1822cd, "[2.5 = 0.25 x 10]"},
    {"StaticText48", 'L', 417, 336, 110, 14, "H10", 0x1822cd, "[10 x 10    = 10         ]"},
    {"StaticText49", 'L', 453, 333, 18, 14, "H10", 0x1822cd, "-6"},
    {"StaticText50", 'L', 484, 333, 34, 14, "H10", 0x1822cd, "1 – 6"},
    {"StaticText51", 'L', 416, 309, 19, 20, "C12", 0x000000, "-6"},
    {"StaticText52", 'L', 380, 332, 19, 20, "C12", 0x000000, "-5"},
    {"StaticText53", 'L', 413, 193, 110, 16, "H10", 0x1822cd, "[Not in Std Form]"},
    {"StaticText54", 'L', 273, 210, 19, 20, "C12", 0x000000, "-1"},
    {"StaticText55", 'L', 427, 238, 18, 14, "H10", 0x1822cd, "-1"},
};

struct PageDesign {
    int code;
    const Expect *rows;
    int count;
};

template <std::size_t N>
constexpr PageDesign design(int code, const Expect (&rows)[N])
{
    return {code, rows, int(N)};
}

const PageDesign kDesigns[] = {design(101, kPage101), design(102, kPage102), design(103, kPage103),
                               design(104, kPage104), design(105, kPage105), design(106, kPage106)};

const PageDesign &designOf(int code) { return kDesigns[code - 101]; }

// The pieces of each SeparatorLabel's text; the separator goes between each two.
struct Pieces {
    int code;
    const char *label;
    std::initializer_list<const char *> pieces;
};

const Pieces kPieces[] = {
    {101, "StaticText1", {"This format is convenient for writing very large or very small numbers, avoiding long list of zeros, such as 2000000000000 or 0", "0000000000345."}},
    {101, "StaticText3", {"123000 = 1", "23 x 100000"}},
    {101, "StaticText4", {"= 1", "23 x 10      (Answer)"}},
    {101, "StaticText9", {"Convert 543", "89 to Standard Form"}},
    {101, "StaticText10", {"543", "89 = 5", "4389 x 100"}},
    {101, "StaticText11", {"= 5", "4389 x 10      (Answer)"}},
    {101, "StaticText14", {"Convert 0", "000356 to Standard Form"}},
    {101, "StaticText15", {"0", "000356 = 3", "56 ÷ 10000"}},
    {101, "StaticText16", {"= 3", "56 x"}},
    {101, "StaticText18", {"= 3", "56 x 10      (Answer)"}},
    {101, "StaticText22", {"123000", ""}},
    {101, "StaticText26", {"543", "89"}},
    {101, "StaticText30", {"0", "000356"}},
    {101, "StaticText34", {"89", "1 = 8", "91 x 10      (Answer)"}},
    {101, "StaticText35", {"6", "98 = 6", "98 x 10      (Answer)"}},
    {102, "StaticText2", {"Convert 2", "35 x 10  to ordinary form"}},
    {102, "StaticText3", {"2", "35 x 10  = 2", "35 x 100000"}},
    {102, "StaticText9", {"Convert 8", "912 x 10   to ordinary form"}},
    {102, "StaticText10", {"8", "912 x 10   = 8", "912 x "}},
    {102, "StaticText11", {"= 8", "912 ÷ 1000"}},
    {102, "StaticText18", {"= 0", "008912     (Answer)"}},
    {102, "StaticText22", {"2", "35"}},
    {102, "StaticText26", {"8", "912"}},
    {102, "StaticText35", {"6", "98 x 10  = 6", "98 x 1"}},
    {102, "StaticText14", {"= 6", "98   (Answer)"}},
    {102, "StaticText34", {"8", "91 x 10  = 89", "1   (Answer)"}},
    {103, "StaticText2", {"Evaluate 2", "35 x 10  + 3", "4 x 10"}},
    {103, "StaticText3", {"2", "35 x 10  + 3", "4 x 10  = (2", "35 + 3", "4) x 10"}},
    {103, "StaticText4", {"= 5", "75 x 10    (Answer)"}},
    {103, "StaticText14", {"Evaluate 8", "35 x 10  + 5", "4 x 10"}},
    {103, "StaticText15", {"8", "35 x 10  + 5", "4 x 10  = (8", "35 + 5", "4) x 10"}},
    {103, "StaticText16", {"= 1", "375 x 10    (Answer)"}},
    {103, "StaticText24", {"= 13", "75 x 10"}},
    {103, "StaticText26", {"= 1", "375 x 10 x 10"}},
    {103, "StaticText28", {"[13", "75 = 1", "375 x 10]"}},
    {103, "StaticText33", {"Evaluate 1", "35 x 10  + 4", "5 x 10"}},
    {103, "StaticText34", {"1", "35 x 10  + 4", "5 x 10  = 0", "135 x 10 x 10  + 4", "5 x 10"}},
    {103, "StaticText35", {"= 4", "635 x 10    (Answer)"}},
    {103, "StaticText43", {"= 0", "135 x 10  + 4", "5 x 10"}},
    {103, "StaticText45", {"= (0", "135 + 4", "5) x 10"}},
    {103, "StaticText47", {"[1", "35 = 0", "135 x 10]"}},
    {104, "StaticText2", {"Evaluate 2", "35 x 10   + 3", "4 x 10"}},
    {104, "StaticText3", {"2", "35 x 10   + 3", "4 x 10   = (2", "35 + 3", "4) x 10"}},
    {104, "StaticText4", {"= 5", "75 x 10    (Answer)"}},
    {104, "StaticText14", {"Evaluate 8", "35 x 10   + 5", "4 x 10"}},
    {104, "StaticText15", {"8", "35 x 10   + 5", "4 x 10   = (8", "35 + 5", "4) x 10"}},
    {104, "StaticText16", {"= 1", "375 x 10    (Answer)"}},
    {104, "StaticText24", {"= 13", "75 x 10"}},
    {104, "StaticText26", {"= 1", "375 x 10 x 10"}},
    {104, "StaticText28", {"[13", "75 = 1", "375 x 10]"}},
    {104, "StaticText33", {"Evaluate 1", "35 x 10   + 4", "5 x 10"}},
    {104, "StaticText34", {"1", "35 x 10   + 4", "5 x 10   = 1", "35 x 10   + 0", "45 x 10 x 10"}},
    {104, "StaticText35", {"= 1", "8 x 10    (Answer)"}},
    {104, "StaticText43", {"= 1", "35 x 10   + 0", "45 x 10"}},
    {104, "StaticText45", {"= (1", "35 + 0", "45) x 10"}},
    {104, "StaticText47", {"[4", "5 = 0", "45 x 10]"}},
    {105, "StaticText2", {"Evaluate 4", "52 x 10  - 3", "4 x 10"}},
    {105, "StaticText3", {"4", "52 x 10  - 3", "4 x 10  = (4", "52 - 3", "4) x 10"}},
    {105, "StaticText4", {"= 1", "12 x 10    (Answer)"}},
    {105, "StaticText14", {"Evaluate 1", "35 x 10  - 1", "2 x 10"}},
    {105, "StaticText15", {"1", "35 x 10  - 1", "2 x 10  = (1", "35 - 1", "2) x 10"}},
    {105, "StaticText16", {"= 1", "5 x 10    (Answer)"}},
    {105, "StaticText24", {"= 0", "15 x 10"}},
    {105, "StaticText26", {"= 1", "5 x 10   x 10"}},
    {105, "StaticText28", {"[0", "15 = 1", "5 ÷ 10]"}},
    {105, "StaticText33", {"Evaluate 1", "85 x 10  - 4", "5 x 10"}},
    {105, "StaticText34", {"1", "85 x 10  - 4", "5 x 10  = 1", "85 x 10  - 0", "45 x 10 x 10"}},
    {105, "StaticText35", {"= 1", "4 x 10    (Answer)"}},
    {105, "StaticText43", {"= 1", "85 x 10  - 0", "45 x 10"}},
    {105, "StaticText45", {"= (1", "85 - 0", "45) x 10"}},
    {105, "StaticText47", {"[4", "5 = 0", "45 x 10]"}},
    {106, "StaticText2", {"Evaluate 5", "35 x 10   - 3", "1 x 10"}},
    {106, "StaticText3", {"5", "35 x 10   - 3", "1 x 10   = (5", "35 - 3", "1) x 10"}},
    {106, "StaticText4", {"= 2", "25 x 10    (Answer)"}},
    {106, "StaticText14", {"Evaluate 1", "35 x 10   - 1", "2 x 10"}},
    {106, "StaticText15", {"1", "35 x 10   - 1", "2 x 10   = (1", "35 - 1", "2) x 10"}},
    {106, "StaticText16", {"= 1", "5 x 10    (Answer)"}},
    {106, "StaticText24", {"= 0", "15 x 10"}},
    {106, "StaticText26", {"= 1", "5 x 10   x 10"}},
    {106, "StaticText28", {"[0", "15 = 1", "5 ÷ 10]"}},
    {106, "StaticText33", {"Evaluate 5", "35 x 10   - 2", "5 x 10"}},
    {106, "StaticText34", {"5", "35 x 10   - 2", "5 x 10   = 5", "35 x 10   - 0", "25 x 10 x 10"}},
    {106, "StaticText35", {"= 5", "1 x 10    (Answer)"}},
    {106, "StaticText43", {"= 5", "35 x 10   - 0", "25 x 10"}},
    {106, "StaticText45", {"= (5", "35 - 0", "25) x 10"}},
    {106, "StaticText47", {"[2", "5 = 0", "25 x 10]"}},
};

// Each exponent label and the line it raises: the k-th "10" of that line's text (a "10"
// that is a number of its own, not the start of "100000").
struct Raise {
    int code;
    const char *exponent;
    const char *line;
    int k;
};

const Raise kRaises[] = {
    {101, "StaticText5", "StaticText4", 1},
    {101, "StaticText12", "StaticText11", 1},
    {101, "StaticText17", "StaticText18", 1},
    {101, "StaticText36", "StaticText35", 1},
    {102, "StaticText5", "StaticText2", 1},
    {102, "StaticText17", "StaticText10", 1},
    {102, "StaticText1", "StaticText3", 1},
    {102, "StaticText24", "StaticText9", 1},
    {102, "StaticText36", "StaticText35", 1},
    {102, "StaticText15", "StaticText34", 1},
    {103, "StaticText5", "StaticText2", 1},
    {103, "StaticText1", "StaticText2", 2},
    {103, "StaticText7", "StaticText3", 1},
    {103, "StaticText9", "StaticText3", 2},
    {103, "StaticText10", "StaticText3", 3},
    {103, "StaticText11", "StaticText4", 1},
    {103, "StaticText17", "StaticText14", 1},
    {103, "StaticText18", "StaticText14", 2},
    {103, "StaticText19", "StaticText15", 1},
    {103, "StaticText20", "StaticText15", 2},
    {103, "StaticText21", "StaticText15", 3},
    {103, "StaticText25", "StaticText24", 1},
    {103, "StaticText27", "StaticText26", 2},
    {103, "StaticText22", "StaticText16", 1},
    {103, "StaticText30", "StaticText29", 2},
    {103, "StaticText31", "StaticText29", 3},
    {103, "StaticText36", "StaticText33", 1},
    {103, "StaticText37", "StaticText33", 2},
    {103, "StaticText38", "StaticText34", 1},
    {103, "StaticText39", "StaticText34", 2},
    {103, "StaticText40", "StaticText34", 4},
    {103, "StaticText51", "StaticText34", 5},
    {103, "StaticText44", "StaticText43", 1},
    {103, "StaticText52", "StaticText43", 2},
    {103, "StaticText49", "StaticText48", 2},
    {103, "StaticText50", "StaticText48", 3},
    {103, "StaticText46", "StaticText45", 1},
    {103, "StaticText41", "StaticText35", 1},
    {104, "StaticText5", "StaticText2", 1},
    {104, "StaticText1", "StaticText2", 2},
    {104, "StaticText7", "StaticText3", 1},
    {104, "StaticText9", "StaticText3", 2},
    {104, "StaticText10", "StaticText3", 3},
    {104, "StaticText11", "StaticText4", 1},
    {104, "StaticText17", "StaticText14", 1},
    {104, "StaticText18", "StaticText14", 2},
    {104, "StaticText19", "StaticText15", 1},
    {104, "StaticText20", "StaticText15", 2},
    {104, "StaticText21", "StaticText15", 3},
    {104, "StaticText22", "StaticText16", 1},
    {104, "StaticText25", "StaticText24", 1},
    {104, "StaticText27", "StaticText26", 2},
    {104, "StaticText30", "StaticText29", 2},
    {104, "StaticText31", "StaticText29", 3},
    {104, "StaticText36", "StaticText33", 1},
    {104, "StaticText37", "StaticText33", 2},
    {104, "StaticText38", "StaticText34", 1},
    {104, "StaticText39", "StaticText34", 2},
    {104, "StaticText40", "StaticText34", 3},
    {104, "StaticText41", "StaticText35", 1},
    {104, "StaticText44", "StaticText43", 1},
    {104, "StaticText46", "StaticText45", 1},
    {104, "StaticText49", "StaticText48", 2},
    {104, "StaticText50", "StaticText48", 3},
    {104, "StaticText51", "StaticText34", 5},
    {104, "StaticText52", "StaticText43", 2},
    {105, "StaticText5", "StaticText2", 1},
    {105, "StaticText1", "StaticText2", 2},
    {105, "StaticText7", "StaticText3", 1},
    {105, "StaticText9", "StaticText3", 2},
    {105, "StaticText10", "StaticText3", 3},
    {105, "StaticText11", "StaticText4", 1},
    {105, "StaticText17", "StaticText14", 1},
    {105, "StaticText18", "StaticText14", 2},
    {105, "StaticText19", "StaticText15", 1},
    {105, "StaticText20", "StaticText15", 2},
    {105, "StaticText21", "StaticText15", 3},
    {105, "StaticText25", "StaticText24", 1},
    {105, "StaticText54", "StaticText26", 1},
    {105, "StaticText27", "StaticText26", 2},
    {105, "StaticText22", "StaticText16", 1},
    {105, "StaticText55", "StaticText29", 1},
    {105, "StaticText30", "StaticText29", 2},
    {105, "StaticText31", "StaticText29", 3},
    {105, "StaticText36", "StaticText33", 1},
    {105, "StaticText37", "StaticText33", 2},
    {105, "StaticText38", "StaticText34", 1},
    {105, "StaticText39", "StaticText34", 2},
    {105, "StaticText40", "StaticText34", 3},
    {105, "StaticText51", "StaticText34", 5},
    {105, "StaticText44", "StaticText43", 1},
    {105, "StaticText52", "StaticText43", 2},
    {105, "StaticText49", "StaticText48", 2},
    {105, "StaticText50", "StaticText48", 3},
    {105, "StaticText46", "StaticText45", 1},
    {105, "StaticText41", "StaticText35", 1},
    {106, "StaticText5", "StaticText2", 1},
    {106, "StaticText1", "StaticText2", 2},
    {106, "StaticText7", "StaticText3", 1},
    {106, "StaticText9", "StaticText3", 2},
    {106, "StaticText10", "StaticText3", 3},
    {106, "StaticText11", "StaticText4", 1},
    {106, "StaticText17", "StaticText14", 1},
    {106, "StaticText18", "StaticText14", 2},
    {106, "StaticText19", "StaticText15", 1},
    {106, "StaticText20", "StaticText15", 2},
    {106, "StaticText21", "StaticText15", 3},
    {106, "StaticText25", "StaticText24", 1},
    {106, "StaticText54", "StaticText26", 1},
    {106, "StaticText27", "StaticText26", 2},
    {106, "StaticText22", "StaticText16", 1},
    {106, "StaticText55", "StaticText29", 1},
    {106, "StaticText30", "StaticText29", 2},
    {106, "StaticText31", "StaticText29", 3},
    {106, "StaticText36", "StaticText33", 1},
    {106, "StaticText37", "StaticText33", 2},
    {106, "StaticText38", "StaticText34", 1},
    {106, "StaticText39", "StaticText34", 2},
    {106, "StaticText40", "StaticText34", 3},
    {106, "StaticText51", "StaticText34", 5},
    {106, "StaticText44", "StaticText43", 1},
    {106, "StaticText52", "StaticText43", 2},
    {106, "StaticText49", "StaticText48", 2},
    {106, "StaticText50", "StaticText48", 3},
    {106, "StaticText46", "StaticText45", 1},
    {106, "StaticText41", "StaticText35", 1},
};

const PageDef *defOf(int code)
{
    static const PageDef *defs[] = {&kHelpWindow101, &kHelpWindow102, &kHelpWindow103,
                                      &kHelpWindow104, &kHelpWindow105, &kHelpWindow106};
    return defs[code - 101];
}

PageWindow *open(int code)
{
    switch (code) {
    case 101: return HelpWindow101::instance();
    case 102: return HelpWindow102::instance();
    case 103: return HelpWindow103::instance();
    case 104: return HelpWindow104::instance();
    case 105: return HelpWindow105::instance();
    case 106: return HelpWindow106::instance();
    }
    return nullptr;
}

PageWindow *existing(int code)
{
    switch (code) {
    case 101: return HelpWindow101::existing();
    case 102: return HelpWindow102::existing();
    case 103: return HelpWindow103::existing();
    case 104: return HelpWindow104::existing();
    case 105: return HelpWindow105::existing();
    case 106: return HelpWindow106::existing();
    }
    return nullptr;
}

void closeAll()
{
    for (int code = 101; code <= 106; ++code) {
        if (PageWindow *p = existing(code))
            p->closePage();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

PageWindow *openWith(int code, const QString &decPt)
{
    closeAll();
    Module1.DecPt = decPt;
    return open(code);
}

const Form::Row *formRow(int code, const char *name)
{
    for (const Form::Row &r : defOf(code)->form) {
        if (qstrcmp(r.name, name) == 0)
            return &r;
    }
    return nullptr;
}

bool isSeparatorLabel(int code, const char *name)
{
    const Form::Row *r = formRow(code, name);
    return r && r->pattern;
}

QFont courier12() { return Controls::designFont(QStringLiteral("Courier"), 12); }

// Where the k-th "10" of the text ends, in characters; -1 when there is none.
int columnAfterTen(const QString &text, int k)
{
    static const QRegularExpression ten(QStringLiteral("10(?!\\d)"));
    auto it = ten.globalMatch(text);
    for (int i = 1; it.hasNext(); ++i) {
        const QRegularExpressionMatch m = it.next();
        if (i == k)
            return int(m.capturedEnd());
    }
    return -1;
}

// Whether a pixel carries ink on a background.
bool inked(QRgb pixel, QRgb background)
{
    return qAbs(qRed(pixel) - qRed(background)) + qAbs(qGreen(pixel) - qGreen(background))
               + qAbs(qBlue(pixel) - qBlue(background))
           > 90;
}

bool inkIn(const QImage &img, QRect r, QRgb background)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (inked(img.pixel(x, y), background))
                return true;
        }
    }
    return false;
}

}  // namespace

class TestStandardFormPages : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Module1 = Module1State{};
        Module1.N = 1;  // the buttons play no part here
    }

    void cleanup() { closeAll(); }

    // Courier 12 is the fixed-pitch face whose 7.2-pixel advance the columns count on.
    void courierIsFixedPitch()
    {
        const QFont f = courier12();
        QVERIFY(QFontInfo(f).fixedPitch());
        const QFontMetricsF fm(f);
        const qreal zero = fm.horizontalAdvance(QLatin1Char('0'));
        QVERIFY2(zero >= 7.1 && zero <= 7.3, qPrintable(QString::number(zero)));
        for (const QChar c : QStringLiteral(" .,x-=+()÷[]A"))
            QCOMPARE(fm.horizontalAdvance(c), zero);
    }

    // The controls in creation order: nothing more, nothing less.
    void creationOrder_data()
    {
        QTest::addColumn<int>("code");
        for (const PageDesign &d : kDesigns)
            QTest::addRow("%d", d.code) << d.code;
    }

    void creationOrder()
    {
        QFETCH(int, code);
        PageWindow *page = openWith(code, QStringLiteral("."));
        QStringList built;
        for (QObject *o : page->children()) {
            if (o->isWidgetType())
                built << o->objectName();
        }
        QStringList designed;
        const PageDesign &d = designOf(code);
        for (int i = 0; i < d.count; ++i)
            designed << QString::fromLatin1(d.rows[i].name);
        QCOMPARE(built, designed);
    }

    // One row per control: place, size, font, colour, alignment, wrapping and text. The
    // page is built with a decimal comma, so every label that is not a SeparatorLabel
    // shows its form text under it.
    void controls_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("row");
        for (const PageDesign &d : kDesigns) {
            for (int i = 0; i < d.count; ++i)
                QTest::addRow("%d %s", d.code, d.rows[i].name) << d.code << i;
        }
    }

    void controls()
    {
        QFETCH(int, code);
        QFETCH(int, row);
        const Expect &e = designOf(code).rows[row];
        PageWindow *page = openWith(code, QStringLiteral(","));
        QWidget *w = page->control(e.name);
        QVERIFY(w);
        QVERIFY(w->isEnabled());

        if (e.kind == '-') {
            auto *l = qobject_cast<LineControl *>(w);
            QVERIFY(l);
            QCOMPARE(l->from(), QPoint(e.x, e.y));
            QCOMPARE(l->to(), QPoint(e.w, e.h));
            QCOMPARE(l->color(), QColor::fromRgb(QRgb(e.colour)));
            QVERIFY(!l->isHidden());
            return;
        }
        if (e.kind == 'K') {
            QVERIFY(qobject_cast<Canvas *>(w));
            QCOMPARE(w->geometry(), QRect(e.x, e.y, e.w, e.h));
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
            QVERIFY(!w->isHidden());
            return;
        }

        const QRegularExpressionMatch font
            = QRegularExpression(QStringLiteral("^([HCS])(\\d+)(B?)(U?)$")).match(QString::fromLatin1(e.font));
        QVERIFY(font.hasMatch());
        const QString face = font.captured(1);
        const QString family = face == QLatin1String("H")   ? QStringLiteral("Helvetica")
                               : face == QLatin1String("C") ? QStringLiteral("Courier")
                                                            : QApplication::font().family();
        QCOMPARE(w->font().family(), family);
        QCOMPARE(w->font().pixelSize(), font.captured(2).toInt());
        QCOMPARE(w->font().bold(), !font.captured(3).isEmpty());
        QCOMPARE(w->font().underline(), !font.captured(4).isEmpty());
        QVERIFY(!w->font().italic());

        if (e.kind == 'B') {
            auto *b = qobject_cast<PushButton *>(w);
            QVERIFY(b);
            QCOMPARE(b->geometry(), QRect(e.x, e.y, e.w, e.h));
            QCOMPARE(b->text(), QString::fromUtf8(e.text));
            return;
        }

        auto *label = qobject_cast<StaticText *>(w);
        QVERIFY(label);
        QCOMPARE(label->designGeometry(), QRect(e.x, e.y, e.w, e.h));
        QCOMPARE(Controls::textColor(label), QColor::fromRgb(QRgb(e.colour)));
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, e.kind == 'C' ? Qt::AlignHCenter : Qt::AlignLeft);
        QCOMPARE(label->wordWrap(), e.kind != '1');
        QVERIFY(!label->isHidden());
        const QString text = QString::fromUtf8(e.text);
        if (isSeparatorLabel(code, e.name))
            QCOMPARE(QString::fromUtf8(formRow(code, e.name)->text), text);
        else
            QCOMPARE(label->text(), text);
    }

    // Every SeparatorLabel shows its pieces joined with the separator of the moment.
    void separatorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("decPt");
        for (const Pieces &p : kPieces) {
            QStringList pieces;
            for (const char *piece : p.pieces)
                pieces << QString::fromUtf8(piece);
            for (const char *sep : {".", ","})
                QTest::addRow("%d %s %s", p.code, p.label, sep) << p.code << p.label << pieces << sep;
        }
    }

    void separatorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, label);
        QFETCH(QStringList, pieces);
        QFETCH(QString, decPt);
        PageWindow *page = openWith(code, decPt);
        QCOMPARE(page->label(qPrintable(label))->text(), pieces.join(decPt));
        QVERIFY(isSeparatorLabel(code, qPrintable(label)));
    }

    // Exactly the labels listed have an Open event; with a full stop they show their form
    // texts but for the differences kept on purpose.
    void separatorLabelsAndTheirDifferences_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("differing");
        QTest::newRow("101") << 101
                             << QStringList{"StaticText1",  "StaticText4",  "StaticText11", "StaticText16",
                                            "StaticText18", "StaticText34", "StaticText35"};
        QTest::newRow("102") << 102 << QStringList{"StaticText34"};
        for (int code = 103; code <= 106; ++code)
            QTest::addRow("%d", code) << code << QStringList{"StaticText4", "StaticText16", "StaticText35"};
    }

    void separatorLabelsAndTheirDifferences()
    {
        QFETCH(int, code);
        QFETCH(QStringList, differing);
        QStringList listed;
        for (const Pieces &p : kPieces) {
            if (p.code == code)
                listed << QString::fromLatin1(p.label);
        }
        QStringList withOpen;
        for (const Form::Row &r : defOf(code)->form) {
            if (r.pattern)
                withOpen << QString::fromLatin1(r.name);
        }
        listed.sort();
        withOpen.sort();
        QCOMPARE(withOpen, listed);

        PageWindow *page = openWith(code, QStringLiteral("."));
        QStringList found;
        for (const QString &name : withOpen) {
            if (page->label(qPrintable(name))->text() != QString::fromUtf8(formRow(code, qPrintable(name))->text))
                found << name;
        }
        differing.sort();
        QCOMPARE(found, differing);
    }

    // Each exponent stands where its "10" ends (line left + 7.2 px a character, within
    // 2 px; in a Helvetica side note, at the measured end of the "10"), 3 or 4 px above its
    // line and above it in the stacking order, over blanks of its line or past its end,
    // whatever the decimal separator.
    void exponents_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("decPt");
        for (const Raise &r : kRaises) {
            for (const char *sep : {".", ","})
                QTest::addRow("%d %s %s", r.code, r.exponent, sep) << r.code << r.exponent << r.line << r.k << sep;
        }
    }

    void exponents()
    {
        QFETCH(int, code);
        QFETCH(QString, exponent);
        QFETCH(QString, line);
        QFETCH(int, k);
        QFETCH(QString, decPt);
        PageWindow *page = openWith(code, decPt);
        const StaticText *e = page->label(qPrintable(exponent));
        const StaticText *l = page->label(qPrintable(line));
        QVERIFY(e && l);
        // Created after its line, so it lies above it; page 101 creates its "-4" just
        // before its line (labels draw no background, so neither hides the other).
        if (!(code == 101 && exponent == QLatin1String("StaticText17")))
            QVERIFY(page->children().indexOf(e) > page->children().indexOf(l));
        QCOMPARE(e->font(), l->font());
        QCOMPARE(Controls::textColor(e), Controls::textColor(l));
        const int raise = l->designGeometry().top() - e->designGeometry().top();
        QVERIFY2(raise == 3 || raise == 4, qPrintable(QString::number(raise)));

        const QString text = l->text();
        const int column = columnAfterTen(text, k);
        QVERIFY2(column > 0, qPrintable(text));
        const QFontMetricsF fm(l->font());
        const bool courier = l->font().family() == QLatin1String("Courier");
        const qreal lineLeft = l->designGeometry().left();
        const qreal tenEnds = lineLeft + (courier ? 7.2 * column : fm.horizontalAdvance(text.left(column)));
        const qreal left = e->designGeometry().left();
        QVERIFY2(qAbs(left - tenEnds) <= 2, qPrintable(QStringLiteral("%1 for %2").arg(left).arg(tenEnds)));

        // The exponent's ink lies over the blanks after its "10" (2 px of slack at the
        // start), or past the line's end.
        int blanksEnd = column;
        while (blanksEnd < text.length() && text.at(blanksEnd) == QLatin1Char(' '))
            ++blanksEnd;
        const qreal exponentEnds = left + fm.horizontalAdvance(e->text());
        if (blanksEnd < text.length()) {
            const qreal nextInk = lineLeft + fm.horizontalAdvance(text.left(blanksEnd));
            QVERIFY2(exponentEnds <= nextInk,
                     qPrintable(QStringLiteral("%1 ends at %2, the text goes on at %3").arg(e->text()).arg(exponentEnds).arg(nextInk)));
        }
    }

    // The fractions one over 10000 (page 101) and one over 1000 (page 102) follow the end
    // of their line's text and straddle its top; the numerator's underline is the bar.
    void fractions_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("denominator");
        QTest::newRow("101") << 101 << "StaticText16" << "10000";
        QTest::newRow("102") << 102 << "StaticText10" << "1000";
    }

    void fractions()
    {
        QFETCH(int, code);
        QFETCH(QString, line);
        QFETCH(QString, denominator);
        for (const QString &decPt : {QStringLiteral("."), QStringLiteral(",")}) {
            PageWindow *page = openWith(code, decPt);
            const StaticText *l = page->label(qPrintable(line));
            const StaticText *top = page->label("StaticText19");
            const StaticText *bottom = page->label("StaticText20");
            QCOMPARE(top->text(), QStringLiteral("  1  "));
            QCOMPARE(bottom->text(), denominator);
            QVERIFY(top->font().underline());
            QVERIFY(!bottom->font().underline());
            const qreal textEnds
                = l->designGeometry().left() + QFontMetricsF(l->font()).horizontalAdvance(l->text().trimmed());
            QVERIFY(top->designGeometry().left() >= textEnds);
            QCOMPARE(top->designGeometry().left(), bottom->designGeometry().left());
            QVERIFY(top->designGeometry().top() < l->designGeometry().top());
            QVERIFY(bottom->designGeometry().top() > l->designGeometry().top());
        }
    }

    // No worked line, exponent or side note wraps: each fits its width on one line under
    // either separator.
    void linesFitTheirWidth_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("decPt");
        for (int code = 101; code <= 106; ++code) {
            QTest::addRow("%d .", code) << code << ".";
            QTest::addRow("%d ,", code) << code << ",";
        }
    }

    void linesFitTheirWidth()
    {
        QFETCH(int, code);
        QFETCH(QString, decPt);
        PageWindow *page = openWith(code, decPt);
        for (const StaticText *l : page->findChildren<StaticText *>()) {
            const QString t = l->text();
            const bool worked = l->font().family() == QLatin1String("Courier");
            const bool sideNote = t.startsWith(QLatin1Char('[')) || (l->font().pixelSize() == 10 && t.length() <= 6);
            if (!worked && !sideNote)
                continue;
            QVERIFY(!t.contains(QLatin1Char('\n')));
            QVERIFY2(QFontMetricsF(l->font()).horizontalAdvance(t) <= l->designGeometry().width(),
                     qPrintable(l->objectName() + ": " + t));
        }
    }

    // "÷" is one character, U+00F7; the en dash stands only where the design writes one,
    // every other minus is a hyphen-minus.
    void signs_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("division");
        QTest::addColumn<QStringList>("enDash");
        QTest::newRow("101") << 101 << QStringList{"StaticText15"} << QStringList{"StaticText31"};
        QTest::newRow("102") << 102 << QStringList{"StaticText11"} << QStringList{};
        QTest::newRow("103") << 103 << QStringList{} << QStringList{};
        QTest::newRow("104") << 104 << QStringList{} << QStringList{"StaticText31", "StaticText50"};
        QTest::newRow("105") << 105 << QStringList{"StaticText28"} << QStringList{};
        QTest::newRow("106") << 106 << QStringList{"StaticText28"} << QStringList{"StaticText50"};
    }

    void signs()
    {
        QFETCH(int, code);
        QFETCH(QStringList, division);
        QFETCH(QStringList, enDash);
        PageWindow *page = openWith(code, QStringLiteral(","));
        QStringList withDivision, withDash;
        for (const StaticText *l : page->findChildren<StaticText *>()) {
            const QString t = l->text();
            QCOMPARE(t.count(QChar(0x00f7)), t.contains(QChar(0x00f7)) ? 1 : 0);
            QVERIFY(!t.contains(QChar(0x2212)));  // no minus sign: hyphen-minus or en dash
            QVERIFY(!t.contains(QLatin1Char('/')) && !t.contains(QLatin1Char('\r')));
            if (t.contains(QChar(0x00f7)))
                withDivision << l->objectName();
            if (t.contains(QChar(0x2013)))
                withDash << l->objectName();
        }
        withDivision.sort();
        withDash.sort();
        QCOMPARE(withDivision, division);
        QCOMPARE(withDash, enDash);
    }

    // Closing discards the page; the next opening builds it anew with the separator of
    // that moment, and the same separator gives the same page.
    void reopenedPageIsBuiltAfresh_data()
    {
        QTest::addColumn<int>("code");
        for (int code = 101; code <= 106; ++code)
            QTest::addRow("%d", code) << code;
    }

    void reopenedPageIsBuiltAfresh()
    {
        QFETCH(int, code);
        auto texts = [](const PageWindow *p) {
            QStringList all;
            for (const StaticText *l : p->findChildren<StaticText *>())
                all << l->objectName() + '=' + l->text();
            return all;
        };
        QPointer<PageWindow> first = openWith(code, QStringLiteral("."));
        const QStringList withPoint = texts(first);
        QTest::mouseClick(first->button("CButton"), Qt::LeftButton);
        QVERIFY(!existing(code));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        Module1.DecPt = QStringLiteral(",");
        QPointer<PageWindow> second = open(code);
        const QStringList withComma = texts(second);
        QCOMPARE(withComma.size(), withPoint.size());
        int changed = 0;
        for (int i = 0; i < withPoint.size(); ++i) {
            if (withPoint[i] != withComma[i]) {
                ++changed;
                QCOMPARE(QString(withComma[i]).replace(QLatin1Char(','), QLatin1Char('.')).size(), withPoint[i].size());
            }
        }
        QCOMPARE(changed, code == 102 ? 11 : 15);
        second->closePage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        Module1.DecPt = QStringLiteral(".");
        QCOMPARE(texts(open(code)), withPoint);
    }

    // The banner's three draws: the line, then "n" and the underlined "<" at the widths of
    // the texts before them, the fractions cut off, never rounded up.
    void bannerSteps()
    {
        const QFont font = Help::bannerFont();
        QCOMPARE(font.family(), QStringLiteral("Helvetica"));
        QCOMPARE(font.pixelSize(), 12);
        const auto steps = Help::bannerSteps(font);
        QCOMPARE(steps[0].text, QStringLiteral("A x 10  , where 1    A < 10 and n is an integer."));
        QCOMPARE(steps[0].text.size(), 48);
        QCOMPARE(steps[0].x, 0);
        QCOMPARE(steps[0].baseline, 17);
        QCOMPARE(steps[1].text, QStringLiteral("n"));
        QCOMPARE(steps[1].baseline, 14);
        QCOMPARE(steps[2].text, QStringLiteral("<"));
        QCOMPARE(steps[2].baseline, 15);
        QCOMPARE((QList<bool>{steps[0].underline, steps[1].underline, steps[2].underline}),
                 (QList<bool>{false, false, true}));

        // Over a range of sizes, one of them with a fraction of a half or more: the x is
        // the width with its fraction dropped.
        bool sawLargeFraction = false;
        for (int size = 9; size <= 24; ++size) {
            QFont f = font;
            f.setPixelSize(size);
            const auto s = Help::bannerSteps(f);
            const qreal toN = QFontMetricsF(f).horizontalAdvance(QStringLiteral("A x 10"));
            const qreal toLess = QFontMetricsF(f).horizontalAdvance(QStringLiteral("A x 10  , where 1 "));
            QCOMPARE(s[1].x, int(std::floor(toN)));
            QCOMPARE(s[2].x, int(std::floor(toLess)));
            sawLargeFraction |= toN - std::floor(toN) >= 0.5 || toLess - std::floor(toLess) >= 0.5;
        }
        QVERIFY(sawLargeFraction);
    }

    // Pages 101 and 102 paint the same banner at the same place, again after a repaint;
    // only the "<" is underlined.
    void bannerOnBothPages()
    {
        Module1.DecPt = QStringLiteral(".");
        PageWindow *p101 = HelpWindow101::instance();
        PageWindow *p102 = HelpWindow102::instance();
        QVERIFY(QTest::qWaitForWindowExposed(p101));
        QVERIFY(QTest::qWaitForWindowExposed(p102));
        QWidget *c101 = p101->control("Canvas1");
        QWidget *c102 = p102->control("Canvas1");
        QCOMPARE(c101->geometry(), c102->geometry());
        const QImage first = c101->grab().toImage();
        QCOMPARE(c102->grab().toImage(), first);
        c101->repaint();
        const QImage again = c101->grab().toImage();
        QCOMPARE(again, first);

        const auto steps = Help::bannerSteps(Help::bannerFont());
        const QRgb background = first.pixel(first.width() - 1, 0);
        QVERIFY(inkIn(first, QRect(0, 5, 40, 12), background));  // the line is there
        // Nothing under "A x 10": the line is not underlined.
        QVERIFY(!inkIn(first, QRect(0, 18, steps[1].x, 6), background));
        // Nothing under the raised "n".
        const int nWidth = Drawing::widthIn(Help::bannerFont(), QStringLiteral("n"));
        QVERIFY(!inkIn(first, QRect(steps[1].x + 1, 15, nWidth - 2, 2), background));
        // A bar under every column of the "<".
        const int lessWidth = Drawing::widthIn(Help::bannerFont(), QStringLiteral("<"));
        for (int x = steps[2].x + 1; x < steps[2].x + lessWidth - 1; ++x)
            QVERIFY2(inkIn(first, QRect(x, 16, 1, 3), background), qPrintable(QString::number(x)));
    }
};

QTEST_MAIN(TestStandardFormPages)
#include "tst_standardformpages.moc"
