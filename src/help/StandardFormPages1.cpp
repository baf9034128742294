// Help pages 101 to 106 on standard form: writing an ordinary number in standard form
// (101) and back (102), each under the formula banner, then adding (103, 104) and
// subtracting (105, 106) with positive and with negative powers of ten. Next and Back
// lead along the chain from 101 to 107 and back.
//
// Each page is a form table in creation order (also the stacking and tab order). Every
// decimal point of an example is written with the student's separator when the page is
// built ({D}); a few texts set then differ from their form text on purpose, as noted at
// their rows. The worked lines are Courier 12, which advances 7.2 px a character, and
// each exponent is a label of its own standing over the blanks its line leaves after
// "x 10", a little higher.

#include "app/Canvas.h"
#include "help/FormulaBanner.h"
#include "help/HelpPage.h"
#include "help/HelpWindows.h"

namespace {

using namespace Form;

// Page 101: ordinary numbers to standard form. It begins the chain and has no Back.
constexpr Row kForm101[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    label("StaticText8", {21, 13, 476, 17}, helv(12, Bold), Align::Left, 0x131ba8, "Standard Form or Scientific Notation "),
    canvas("Canvas1", {21, 29, 504, 24}).noFocus(),
    // Shown as "avoiding long list of zeros", without the "a" of the form text.
    label("StaticText1", {21, 56, 490, 33}, helv(12), Align::Left, 0x000000, "This format is convenient for writing very large or very small numbers, avoiding a long list of zeros, such as 2000000000000 or 0.0000000000345.")
        .opens("This format is convenient for writing very large or very small numbers, avoiding long list of zeros, such as 2000000000000 or 0{D}0000000000345."),
    label("StaticText6", {21, 90, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 1").oneLine(),
    label("StaticText2", {21, 112, 338, 17}, courier(12), Align::Left, 0x131ba8, "Convert 123000 to Standard Form"),
    label("StaticText3", {21, 131, 308, 20}, courier(12), Align::Left, 0x000000, "123000 = 1.23 x 100000")
        .opens("123000 = 1{D}23 x 100000"),
    // Shown with six blanks before "(Answer)", where the form text has five.
    label("StaticText4", {72, 148, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.23 x 10     (Answer)")
        .opens("= 1{D}23 x 10      (Answer)"),
    label("StaticText5", {151, 145, 19, 20}, courier(12), Align::Left, 0x000000, "5"),
    label("StaticText7", {21, 171, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 2").oneLine(),
    label("StaticText9", {21, 193, 338, 17}, courier(12), Align::Left, 0x131ba8, "Convert 543.89 to Standard Form")
        .opens("Convert 543{D}89 to Standard Form"),
    label("StaticText10", {21, 212, 308, 20}, courier(12), Align::Left, 0x000000, "543.89 = 5.4389 x 100")
        .opens("543{D}89 = 5{D}4389 x 100"),
    // Shown with six blanks before "(Answer)", where the form text has five.
    label("StaticText11", {72, 229, 308, 20}, courier(12), Align::Left, 0x000000, "= 5.4389 x 10     (Answer)")
        .opens("= 5{D}4389 x 10      (Answer)"),
    label("StaticText12", {165, 226, 19, 20}, courier(12), Align::Left, 0x000000, "2"),
    line("Line1", 20, 165, 520, 165),
    line("Line2", 20, 247, 520, 247),
    label("StaticText13", {21, 254, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 3").oneLine(),
    label("StaticText14", {21, 276, 338, 17}, courier(12), Align::Left, 0x131ba8, "Convert 0.000356 to Standard Form")
        .opens("Convert 0{D}000356 to Standard Form"),
    // "÷" is the division sign U+00F7.
    label("StaticText15", {21, 295, 308, 20}, courier(12), Align::Left, 0x000000, "0.000356 = 3.56 ÷ 10000")
        .opens("0{D}000356 = 3{D}56 ÷ 10000"),
    // Shown without the blank that ends the form text.
    label("StaticText16", {86, 315, 308, 20}, courier(12), Align::Left, 0x000000, "= 3.56 x ")
        .opens("= 3{D}56 x"),
    // A hyphen-minus; the steps beside it write "–4" with an en dash.
    label("StaticText17", {166, 336, 19, 20}, courier(12), Align::Left, 0x000000, "-4"),
    // Shown with six blanks before "(Answer)", where the form text has five.
    label("StaticText18", {87, 340, 308, 20}, courier(12), Align::Left, 0x000000, "= 3.56 x 10     (Answer)")
        .opens("= 3{D}56 x 10      (Answer)"),
    label("StaticText19", {146, 310, 42, 15}, courier(10, Underline), Align::Centre, 0x000000, "  1  "),
    label("StaticText20", {146, 321, 42, 15}, courier(10), Align::Centre, 0x000000, "10000"),
    label("StaticText21", {290, 90, 116, 16}, helv(12, Bold), Align::Left, 0x000000, "Shortcut Method").oneLine(),
    label("StaticText22", {290, 112, 217, 20}, courier(12), Align::Left, 0x000000, "123000.")
        .opens("123000{D}"),
    label("StaticText23", {290, 129, 231, 30}, helv(10), Align::Left, 0x1822cd, "1. Move the decimal point 5 places to the LEFT.\n2. Multiply the result by 10 to the power of 5."),
    label("StaticText25", {290, 171, 116, 16}, helv(12, Bold), Align::Left, 0x000000, "Shortcut Method").oneLine(),
    label("StaticText26", {290, 193, 217, 20}, courier(12), Align::Left, 0x000000, "543.89")
        .opens("543{D}89"),
    label("StaticText27", {290, 209, 231, 30}, helv(10), Align::Left, 0x1822cd, "1. Move the decimal point 2 places to the LEFT.\n2. Multiply the result by 10 to the power of 2."),
    label("StaticText29", {290, 253, 116, 16}, helv(12, Bold), Align::Left, 0x000000, "Shortcut Method").oneLine(),
    label("StaticText30", {290, 275, 217, 20}, courier(12), Align::Left, 0x000000, "0.000356")
        .opens("0{D}000356"),
    // An en dash before the 4.
    label("StaticText31", {290, 291, 231, 30}, helv(10), Align::Left, 0x1822cd, "1. Move the decimal point 4 places to the RIGHT.\n2. Multiply the result by 10 to the power of –4."),
    line("Line3", 20, 365, 520, 365),
    label("StaticText33", {21, 374, 93, 16}, helv(12, Bold), Align::Left, 0x0000ff, "Note:").oneLine(),
    // Power 1: no exponent label over the blanks after "x 10".
    // Shown with six blanks before "(Answer)", where the form text has five.
    label("StaticText34", {65, 375, 308, 20}, courier(12), Align::Left, 0x0000ff, "89.1 = 8.91 x 10     (Answer)")
        .opens("89{D}1 = 8{D}91 x 10      (Answer)"),
    // Shown with six blanks before "(Answer)", where the form text has five.
    label("StaticText35", {65, 393, 308, 20}, courier(12), Align::Left, 0x0000ff, "6.98 = 6.98 x 10     (Answer)")
        .opens("6{D}98 = 6{D}98 x 10      (Answer)"),
    label("StaticText36", {180, 390, 19, 20}, courier(12), Align::Left, 0x0000ff, "0"),
    label("StaticText37", {290, 327, 231, 36}, helv(10), Align::Left, 0x000000, "Note: For numbers greater than 10, the value of n will be positive and for numbers less than 1 the value of n will be negative."),
    label("StaticText38", {285, 394, 231, 16}, helv(10), Align::Left, 0x000000, "[Any number to the power of 0 is equal to 1.]"),
    label("StaticText24", {346, 112, 186, 16}, helv(10), Align::Left, 0x1822cd, "[Decimal point is after the last digit.]"),
};

// Wiring step handed to kToStandardFormHelp below, run with the page built from kForm101. It
// reaches controls only through the name strings in kForm101, so renaming or dropping the Canvas1
// row means changing the lookup here as well. Page 101 heads the chain, so this is the one wiring
// step in the document that gives no Back action; every later page passes two lambdas. Each lambda
// only calls instance() on the target page class, so the next page is looked up when the action
// runs, not when this page is wired.
void wire101(PageWindow &page)
{
    // The first lambda is the Next action and the second the Back action, as the later pages show:
    // wire102 passes page 101 second, and wire106 passes page 105 second. Here Next opens
    // ToOrdinaryFormHelp, page 102. Back is nullptr to match kForm101, which has close and next
    // rows but no backButton row. The page begins the chain from 101 to 107.
    Help::wireButtons(page, [] { ToOrdinaryFormHelp::instance(); }, nullptr);
    // Canvas1 is the 504 by 24 px strip at (21, 29) that kForm101 creates, marked noFocus, just
    // under the title label at y 13. It has no text of its own. Its content comes from this
    // handler: Help::paintBanner, from FormulaBanner.h, is the function run each time the canvas
    // paints. The lookup asks for a Canvas by the row's name, so the row must stay a canvas named
    // Canvas1. Pages 101 and 102 are the only pages here that carry this canvas and set this
    // handler.
    page.control<Canvas>("Canvas1")->onPaint = Help::paintBanner;
}

// Page 102: standard form to ordinary numbers.
constexpr Row kForm102[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
    label("StaticText8", {21, 13, 476, 17}, helv(12, Bold), Align::Left, 0x131ba8, "Standard Form or Scientific Notation "),
    canvas("Canvas1", {21, 29, 504, 24}).noFocus(),
    label("StaticText6", {21, 60, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 1").oneLine(),
    label("StaticText2", {21, 82, 338, 17}, courier(12), Align::Left, 0x131ba8, "Convert 2.35 x 10  to ordinary form")
        .opens("Convert 2{D}35 x 10  to ordinary form"),
    label("StaticText3", {21, 101, 308, 20}, courier(12), Align::Left, 0x000000, "2.35 x 10  = 2.35 x 100000")
        .opens("2{D}35 x 10  = 2{D}35 x 100000"),
    label("StaticText4", {100, 119, 308, 20}, courier(12), Align::Left, 0x000000, "= 235000     (Answer)"),
    label("StaticText5", {143, 79, 19, 20}, courier(12), Align::Left, 0x131ba8, "5"),
    label("StaticText7", {21, 145, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 2").oneLine(),
    label("StaticText9", {21, 167, 338, 17}, courier(12), Align::Left, 0x131ba8, "Convert 8.912 x 10   to ordinary form")
        .opens("Convert 8{D}912 x 10   to ordinary form"),
    // Ends in "x " (a blank): the fraction one over 1000 follows.
    label("StaticText10", {21, 186, 308, 20}, courier(12), Align::Left, 0x000000, "8.912 x 10   = 8.912 x ")
        .opens("8{D}912 x 10   = 8{D}912 x "),
    // "÷" is the division sign U+00F7.
    label("StaticText11", {114, 208, 308, 20}, courier(12), Align::Left, 0x000000, "= 8.912 ÷ 1000")
        .opens("= 8{D}912 ÷ 1000"),
    line("Line1", 20, 138, 520, 138),
    line("Line2", 20, 249, 520, 249),
    label("StaticText17", {92, 182, 19, 20}, courier(12), Align::Left, 0x000000, "-3"),
    label("StaticText18", {114, 227, 308, 20}, courier(12), Align::Left, 0x000000, "= 0.008912     (Answer)")
        .opens("= 0{D}008912     (Answer)"),
    label("StaticText19", {183, 181, 42, 15}, courier(10, Underline), Align::Centre, 0x000000, "  1  "),
    label("StaticText20", {183, 192, 42, 15}, courier(10), Align::Centre, 0x000000, "1000"),
    label("StaticText21", {302, 60, 116, 16}, helv(12, Bold), Align::Left, 0x000000, "Shortcut Method").oneLine(),
    label("StaticText22", {302, 82, 217, 20}, courier(12), Align::Left, 0x000000, "2.35")
        .opens("2{D}35"),
    label("StaticText23", {302, 99, 231, 30}, helv(10), Align::Left, 0x1822cd, "Move the decimal point 5 places to the RIGHT. \nAdd zeros where there are no numbers.\n"),
    label("StaticText25", {302, 145, 116, 16}, helv(12, Bold), Align::Left, 0x000000, "Shortcut Method").oneLine(),
    label("StaticText26", {302, 167, 217, 20}, courier(12), Align::Left, 0x000000, "8.912")
        .opens("8{D}912"),
    label("StaticText27", {302, 183, 231, 30}, helv(10), Align::Left, 0x1822cd, "Move the decimal point 3 places to the LEFT.\nAdd zeros where there are no numbers."),
    label("StaticText37", {302, 257, 220, 86}, helv(10), Align::Left, 0x000000, "Note: \nWhen the value of n is positive, the answer will be much larger than the value of A, so we need to move the decimal point to the RIGHT.\n\nWhen the value of n is negative, the answer will be much smaller than the value of A, so we need to move the decimal point to the LEFT.\n"),
    label("StaticText1", {85, 98, 19, 20}, courier(12), Align::Left, 0x000000, "5"),
    label("StaticText24", {150, 163, 19, 20}, courier(12), Align::Left, 0x131ba8, "-3"),
    label("StaticText12", {354, 82, 170, 16}, helv(10), Align::Left, 0x1822cd, "[Use the value of A.]"),
    label("StaticText13", {354, 167, 170, 16}, helv(10), Align::Left, 0x1822cd, "[Use the value of A.]"),
    label("StaticText33", {21, 257, 93, 16}, helv(12, Bold), Align::Left, 0x0000ff, "Note:").oneLine(),
    label("StaticText35", {21, 299, 308, 20}, courier(12), Align::Left, 0x0000ff, "6.98 x 10  = 6.98 x 1")
        .opens("6{D}98 x 10  = 6{D}98 x 1"),
    label("StaticText38", {21, 343, 231, 16}, helv(10), Align::Left, 0x000000, "[Any number to the power of 0 is equal to 1.]"),
    label("StaticText36", {85, 295, 19, 20}, courier(12), Align::Left, 0x0000ff, "0"),
    label("StaticText14", {100, 318, 204, 20}, courier(12), Align::Left, 0x0000ff, "= 6.98   (Answer)")
        .opens("= 6{D}98   (Answer)"),
    // Shown with three blanks before "(Answer)", where the form text has five.
    label("StaticText34", {21, 276, 308, 20}, courier(12), Align::Left, 0x0000ff, "8.91 x 10  = 89.1     (Answer)")
        .opens("8{D}91 x 10  = 89{D}1   (Answer)"),
    label("StaticText15", {85, 273, 19, 20}, courier(12), Align::Left, 0x0000ff, "1"),
};

// Wiring step handed to kToOrdinaryFormHelp. Page 102 is the only page here that has both the
// banner canvas and a Back button, so it sets both navigation actions and the paint handler.
// kForm102 puts its back row at x 345, left of close at 404 and next at 463, all at y 410, the
// same places the other pages use except page 105.
void wire102(PageWindow &page)
{
    // Next opens AddingPositivePowersHelp, page 103, and Back opens ToStandardFormHelp, page 101.
    // So 101 and 102 link in both directions: wire101's Next reaches this page, and this page's
    // Back returns there. A page placed between them would need both this Back lambda and the Next
    // lambda in wire101 changed, or the chain would pass over it in one direction.
    Help::wireButtons(page, [] { AddingPositivePowersHelp::instance(); }, [] { ToStandardFormHelp::instance(); });
    // Uses the same painter and the same canvas rectangle as page 101, so the banner stands in the
    // same place when the student moves between the two conversion pages. The tables kForm103 to
    // kForm106 have no Canvas1 row, and their wiring steps make no such call.
    page.control<Canvas>("Canvas1")->onPaint = Help::paintBanner;
}

// Page 103: addition, positive powers.
constexpr Row kForm103[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
    label("StaticText8", {21, 13, 476, 17}, helv(12, Bold), Align::Left, 0x131ba8, "Standard Form or Scientific Notation "),
    label("StaticText6", {21, 29, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 1").oneLine(),
    label("StaticText2", {21, 51, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 2.35 x 10  + 3.4 x 10")
        .opens("Evaluate 2{D}35 x 10  + 3{D}4 x 10"),
    label("StaticText3", {21, 70, 308, 20}, courier(12), Align::Left, 0x000000, "2.35 x 10  + 3.4 x 10  = (2.35 + 3.4) x 10")
        .opens("2{D}35 x 10  + 3{D}4 x 10  = (2{D}35 + 3{D}4) x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText4", {186, 91, 308, 20}, courier(12), Align::Left, 0x000000, "= 5.75 x 10     (Answer)")
        .opens("= 5{D}75 x 10    (Answer)"),
    label("StaticText5", {150, 48, 19, 20}, courier(12), Align::Left, 0x131ba8, "8"),
    label("StaticText1", {236, 48, 19, 20}, courier(12), Align::Left, 0x131ba8, "8"),
    label("StaticText7", {85, 66, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText9", {173, 66, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText10", {323, 66, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText11", {265, 87, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    line("Line1", 20, 116, 520, 116),
    label("StaticText12", {413, 72, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText13", {21, 128, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 2").oneLine(),
    label("StaticText14", {21, 150, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 8.35 x 10  + 5.4 x 10")
        .opens("Evaluate 8{D}35 x 10  + 5{D}4 x 10"),
    label("StaticText15", {21, 169, 308, 20}, courier(12), Align::Left, 0x000000, "8.35 x 10  + 5.4 x 10  = (8.35 + 5.4) x 10")
        .opens("8{D}35 x 10  + 5{D}4 x 10  = (8{D}35 + 5{D}4) x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText16", {186, 240, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.375 x 10     (Answer)")
        .opens("= 1{D}375 x 10    (Answer)"),
    label("StaticText17", {150, 147, 19, 20}, courier(12), Align::Left, 0x131ba8, "8"),
    label("StaticText18", {237, 147, 19, 20}, courier(12), Align::Left, 0x131ba8, "8"),
    label("StaticText19", {85, 165, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText20", {172, 165, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText21", {323, 165, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText22", {272, 236, 19, 20}, courier(12), Align::Left, 0x000000, "9"),
    line("Line2", 20, 265, 520, 265),
    label("StaticText23", {413, 171, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText24", {186, 192, 308, 20}, courier(12), Align::Left, 0x000000, "= 13.75 x 10")
        .opens("= 13{D}75 x 10"),
    label("StaticText25", {272, 188, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    // The first "x 10" is the bare factor ten: no exponent label.
    label("StaticText26", {186, 214, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.375 x 10 x 10")
        .opens("= 1{D}375 x 10 x 10"),
    label("StaticText27", {308, 210, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText28", {413, 213, 110, 16}, helv(10), Align::Left, 0x1822cd, "[13.75 = 1.375 x 10]")
        .opens("[13{D}75 = 1{D}375 x 10]"),
    label("StaticText29", {413, 242, 110, 14}, helv(10), Align::Left, 0x1822cd, "[10 x 10   = 10         ]"),
    label("StaticText30", {449, 239, 18, 14}, helv(10), Align::Left, 0x1822cd, "8"),
    label("StaticText31", {477, 239, 34, 14}, helv(10), Align::Left, 0x1822cd, "1 + 8"),
    label("StaticText32", {21, 272, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 3").oneLine(),
    label("StaticText33", {21, 294, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 1.35 x 10  + 4.5 x 10")
        .opens("Evaluate 1{D}35 x 10  + 4{D}5 x 10"),
    // The third "x 10" is the bare factor ten: no exponent label.
    label("StaticText34", {21, 313, 388, 20}, courier(12), Align::Left, 0x000000, "1.35 x 10  + 4.5 x 10  = 0.135 x 10 x 10  + 4.5 x 10")
        .opens("1{D}35 x 10  + 4{D}5 x 10  = 0{D}135 x 10 x 10  + 4{D}5 x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText35", {186, 384, 308, 20}, courier(12), Align::Left, 0x000000, "= 4.635 x 10     (Answer)")
        .opens("= 4{D}635 x 10    (Answer)"),
    label("StaticText36", {150, 291, 19, 20}, courier(12), Align::Left, 0x131ba8, "7"),
    label("StaticText37", {237, 291, 19, 20}, courier(12), Align::Left, 0x131ba8, "8"),
    label("StaticText38", {85, 309, 19, 20}, courier(12), Align::Left, 0x000000, "7"),
    label("StaticText39", {172, 309, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText40", {308, 309, 19, 20}, courier(12), Align::Left, 0x000000, "7"),
    label("StaticText41", {272, 380, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText42", {413, 357, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText43", {186, 336, 308, 20}, courier(12), Align::Left, 0x000000, "= 0.135 x 10  + 4.5 x 10")
        .opens("= 0{D}135 x 10  + 4{D}5 x 10"),
    label("StaticText44", {272, 332, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText45", {186, 358, 308, 20}, courier(12), Align::Left, 0x000000, "= (0.135 + 4.5) x 10")
        .opens("= (0{D}135 + 4{D}5) x 10"),
    label("StaticText46", {329, 354, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText47", {413, 315, 110, 16}, helv(10), Align::Left, 0x1822cd, "[1.35 = 0.135 x 10]")
        .opens("[1{D}35 = 0{D}135 x 10]"),
    label("StaticText48", {413, 336, 110, 14}, helv(10), Align::Left, 0x1822cd, "[10 x 10   = 10         ]"),
    label("StaticText49", {449, 333, 18, 14}, helv(10), Align::Left, 0x1822cd, "7"),
    label("StaticText50", {477, 333, 34, 14}, helv(10), Align::Left, 0x1822cd, "1 + 7"),
    label("StaticText51", {395, 309, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText52", {358, 332, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText53", {413, 192, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Not in Std Form]"),
};

// Wiring step for page 103, the first addition page. kForm103 has no Canvas1 row, so unlike
// wire101 and wire102 it sets no paint handler and handles only the buttons. Asking for Canvas1
// here would name a control this page does not create. Its worked lines still use the Courier
// layout with separate exponent labels, worked through at kAddingPositivePowersHelp.
void wire103(PageWindow &page)
{
    // Next opens AddingNegativePowersHelp, page 104, and Back opens ToOrdinaryFormHelp, page 102.
    // For each page in this document, the Back target is the page whose Next leads to it. Here
    // wire102's Next names AddingPositivePowersHelp, which is this page. The order of the chain
    // exists only in these lambda pairs, so reordering pages means editing the actions of both
    // neighbours.
    Help::wireButtons(page, [] { AddingNegativePowersHelp::instance(); }, [] { ToOrdinaryFormHelp::instance(); });
}

// Page 104: addition, negative powers. The exponents take two characters, so the lines
// leave three blanks for them and the later lines start at x 201.
constexpr Row kForm104[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
    label("StaticText8", {21, 13, 476, 17}, helv(12, Bold), Align::Left, 0x131ba8, "Standard Form or Scientific Notation "),
    label("StaticText6", {21, 29, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 1").oneLine(),
    label("StaticText2", {21, 51, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 2.35 x 10   + 3.4 x 10")
        .opens("Evaluate 2{D}35 x 10   + 3{D}4 x 10"),
    label("StaticText3", {21, 70, 328, 20}, courier(12), Align::Left, 0x000000, "2.35 x 10   + 3.4 x 10   = (2.35 + 3.4) x 10")
        .opens("2{D}35 x 10   + 3{D}4 x 10   = (2{D}35 + 3{D}4) x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText4", {201, 91, 308, 20}, courier(12), Align::Left, 0x000000, "= 5.75 x 10     (Answer)")
        .opens("= 5{D}75 x 10    (Answer)"),
    label("StaticText5", {150, 48, 19, 20}, courier(12), Align::Left, 0x131ba8, "-3"),
    label("StaticText1", {244, 48, 19, 20}, courier(12), Align::Left, 0x131ba8, "-3"),
    label("StaticText7", {85, 66, 19, 20}, courier(12), Align::Left, 0x000000, "-3"),
    label("StaticText9", {179, 66, 19, 20}, courier(12), Align::Left, 0x000000, "-3"),
    label("StaticText10", {337, 66, 19, 20}, courier(12), Align::Left, 0x000000, "-3"),
    label("StaticText11", {280, 87, 19, 20}, courier(12), Align::Left, 0x000000, "-3"),
    line("Line1", 20, 116, 520, 116),
    label("StaticText12", {413, 72, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText13", {21, 128, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 2").oneLine(),
    label("StaticText14", {21, 150, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 8.35 x 10   + 5.4 x 10")
        .opens("Evaluate 8{D}35 x 10   + 5{D}4 x 10"),
    label("StaticText15", {21, 169, 328, 20}, courier(12), Align::Left, 0x000000, "8.35 x 10   + 5.4 x 10   = (8.35 + 5.4) x 10")
        .opens("8{D}35 x 10   + 5{D}4 x 10   = (8{D}35 + 5{D}4) x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText16", {201, 240, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.375 x 10     (Answer)")
        .opens("= 1{D}375 x 10    (Answer)"),
    label("StaticText17", {150, 147, 19, 20}, courier(12), Align::Left, 0x131ba8, "-4"),
    label("StaticText18", {244, 147, 19, 20}, courier(12), Align::Left, 0x131ba8, "-4"),
    label("StaticText19", {85, 165, 19, 20}, courier(12), Align::Left, 0x000000, "-4"),
    label("StaticText20", {179, 165, 19, 20}, courier(12), Align::Left, 0x000000, "-4"),
    label("StaticText21", {337, 165, 19, 20}, courier(12), Align::Left, 0x000000, "-4"),
    label("StaticText22", {287, 236, 19, 20}, courier(12), Align::Left, 0x000000, "-3"),
    line("Line2", 20, 265, 520, 265),
    label("StaticText23", {413, 171, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText24", {201, 192, 308, 20}, courier(12), Align::Left, 0x000000, "= 13.75 x 10")
        .opens("= 13{D}75 x 10"),
    label("StaticText25", {287, 188, 19, 20}, courier(12), Align::Left, 0x000000, "-4"),
    label("StaticText26", {201, 214, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.375 x 10 x 10")
        .opens("= 1{D}375 x 10 x 10"),
    label("StaticText27", {323, 210, 19, 20}, courier(12), Align::Left, 0x000000, "-4"),
    label("StaticText28", {413, 214, 110, 16}, helv(10), Align::Left, 0x1822cd, "[13.75 = 1.375 x 10]")
        .opens("[13{D}75 = 1{D}375 x 10]"),
    label("StaticText29", {413, 241, 110, 14}, helv(10), Align::Left, 0x1822cd, "[10 x 10     = 10         ]"),
    label("StaticText30", {449, 238, 18, 14}, helv(10), Align::Left, 0x1822cd, "-4"),
    // An en dash between 1 and 4.
    label("StaticText31", {482, 238, 34, 14}, helv(10), Align::Left, 0x1822cd, "1 – 4"),
    label("StaticText32", {21, 272, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 3").oneLine(),
    label("StaticText33", {21, 294, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 1.35 x 10   + 4.5 x 10")
        .opens("Evaluate 1{D}35 x 10   + 4{D}5 x 10"),
    // The fourth "x 10" is the bare factor ten: no exponent label.
    label("StaticText34", {21, 313, 408, 20}, courier(12), Align::Left, 0x000000, "1.35 x 10   + 4.5 x 10   = 1.35 x 10   + 0.45 x 10 x 10")
        .opens("1{D}35 x 10   + 4{D}5 x 10   = 1{D}35 x 10   + 0{D}45 x 10 x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText35", {201, 384, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.8 x 10     (Answer)")
        .opens("= 1{D}8 x 10    (Answer)"),
    label("StaticText36", {150, 291, 19, 20}, courier(12), Align::Left, 0x131ba8, "-5"),
    label("StaticText37", {244, 291, 19, 20}, courier(12), Align::Left, 0x131ba8, "-6"),
    label("StaticText38", {85, 309, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText39", {179, 309, 19, 20}, courier(12), Align::Left, 0x000000, "-6"),
    label("StaticText40", {279, 309, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText41", {272, 380, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText42", {416, 357, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText43", {201, 336, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.35 x 10   + 0.45 x 10")
        .opens("= 1{D}35 x 10   + 0{D}45 x 10"),
    label("StaticText44", {280, 332, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText45", {201, 358, 308, 20}, courier(12), Align::Left, 0x000000, "= (1.35 + 0.45) x 10")
        .opens("= (1{D}35 + 0{D}45) x 10"),
    label("StaticText46", {344, 354, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText47", {438, 314, 90, 16}, helv(10), Align::Left, 0x1822cd, "[4.5 = 0.45 x 10]")
        .opens("[4{D}5 = 0{D}45 x 10]"),
    label("StaticText48", {417, 336, 110, 14}, helv(10), Align::Left, 0x1822cd, "[10 x 10    = 10         ]"),
    label("StaticText49", {453, 333, 18, 14}, helv(10), Align::Left, 0x1822cd, "-6"),
    // An en dash between 1 and 6.
    label("StaticText50", {484, 333, 34, 14}, helv(10), Align::Left, 0x1822cd, "1 – 6"),
    label("StaticText51", {416, 309, 19, 20}, courier(12), Align::Left, 0x000000, "-6"),
    label("StaticText52", {380, 332, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText53", {413, 193, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Not in Std Form]"),
};

// Wiring step for page 104, addition with negative powers. Like wire103, it has no banner to
// connect and passes only the two navigation actions. The call is split over two lines only for
// width. The argument order, Next first and Back second, is the same as on every other page here.
void wire104(PageWindow &page)
{
    // Next opens SubtractingPositivePowersHelp, page 105, where the addition pages end and
    // subtraction begins. Back opens AddingPositivePowersHelp, page 103, which names this page as
    // its own Next.
    Help::wireButtons(page, [] { SubtractingPositivePowersHelp::instance(); },
                      [] { AddingPositivePowersHelp::instance(); });
}

// Page 105: subtraction, positive powers. Its buttons stand 10 px right of the other
// pages' buttons.
constexpr Row kForm105[] = {
    Help::closeButton(414, 410),
    Help::nextButton(473, 410),
    Help::backButton(355, 410),
    label("StaticText8", {21, 13, 476, 17}, helv(12, Bold), Align::Left, 0x131ba8, "Standard Form or Scientific Notation "),
    label("StaticText6", {21, 29, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 1").oneLine(),
    label("StaticText2", {21, 51, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 4.52 x 10  - 3.4 x 10")
        .opens("Evaluate 4{D}52 x 10  - 3{D}4 x 10"),
    label("StaticText3", {21, 70, 308, 20}, courier(12), Align::Left, 0x000000, "4.52 x 10  - 3.4 x 10  = (4.52 - 3.4) x 10")
        .opens("4{D}52 x 10  - 3{D}4 x 10  = (4{D}52 - 3{D}4) x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText4", {186, 91, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.12 x 10     (Answer)")
        .opens("= 1{D}12 x 10    (Answer)"),
    label("StaticText5", {150, 48, 19, 20}, courier(12), Align::Left, 0x131ba8, "8"),
    label("StaticText1", {236, 48, 19, 20}, courier(12), Align::Left, 0x131ba8, "8"),
    label("StaticText7", {85, 66, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText9", {173, 66, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText10", {323, 66, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText11", {265, 87, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    line("Line1", 20, 116, 520, 116),
    label("StaticText12", {413, 72, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText13", {21, 128, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 2").oneLine(),
    label("StaticText14", {21, 150, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 1.35 x 10  - 1.2 x 10")
        .opens("Evaluate 1{D}35 x 10  - 1{D}2 x 10"),
    label("StaticText15", {21, 169, 308, 20}, courier(12), Align::Left, 0x000000, "1.35 x 10  - 1.2 x 10  = (1.35 - 1.2) x 10")
        .opens("1{D}35 x 10  - 1{D}2 x 10  = (1{D}35 - 1{D}2) x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText16", {186, 240, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.5 x 10     (Answer)")
        .opens("= 1{D}5 x 10    (Answer)"),
    label("StaticText17", {150, 147, 19, 20}, courier(12), Align::Left, 0x131ba8, "8"),
    label("StaticText18", {237, 147, 19, 20}, courier(12), Align::Left, 0x131ba8, "8"),
    label("StaticText19", {85, 165, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText20", {172, 165, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText21", {323, 165, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText22", {257, 236, 19, 20}, courier(12), Align::Left, 0x000000, "7"),
    line("Line2", 20, 265, 520, 265),
    label("StaticText23", {413, 171, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText24", {186, 192, 308, 20}, courier(12), Align::Left, 0x000000, "= 0.15 x 10")
        .opens("= 0{D}15 x 10"),
    label("StaticText25", {265, 188, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    label("StaticText26", {186, 214, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.5 x 10   x 10")
        .opens("= 1{D}5 x 10   x 10"),
    label("StaticText27", {308, 210, 19, 20}, courier(12), Align::Left, 0x000000, "8"),
    // "÷" is the division sign U+00F7.
    label("StaticText28", {413, 213, 110, 16}, helv(10), Align::Left, 0x1822cd, "[0.15 = 1.5 ÷ 10]")
        .opens("[0{D}15 = 1{D}5 ÷ 10]"),
    label("StaticText29", {413, 242, 110, 14}, helv(10), Align::Left, 0x1822cd, "[10    x 10   = 10          ]"),
    label("StaticText30", {458, 239, 18, 14}, helv(10), Align::Left, 0x1822cd, "8"),
    label("StaticText31", {486, 239, 34, 14}, helv(10), Align::Left, 0x1822cd, "-1 + 8"),
    label("StaticText32", {21, 272, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 3").oneLine(),
    label("StaticText33", {21, 294, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 1.85 x 10  - 4.5 x 10")
        .opens("Evaluate 1{D}85 x 10  - 4{D}5 x 10"),
    // The fourth "x 10" is the bare factor ten: no exponent label.
    label("StaticText34", {21, 313, 388, 20}, courier(12), Align::Left, 0x000000, "1.85 x 10  - 4.5 x 10  = 1.85 x 10  - 0.45 x 10 x 10")
        .opens("1{D}85 x 10  - 4{D}5 x 10  = 1{D}85 x 10  - 0{D}45 x 10 x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText35", {186, 384, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.4 x 10     (Answer)")
        .opens("= 1{D}4 x 10    (Answer)"),
    label("StaticText36", {150, 291, 19, 20}, courier(12), Align::Left, 0x131ba8, "7"),
    label("StaticText37", {237, 291, 19, 20}, courier(12), Align::Left, 0x131ba8, "6"),
    label("StaticText38", {85, 309, 19, 20}, courier(12), Align::Left, 0x000000, "7"),
    label("StaticText39", {172, 309, 19, 20}, courier(12), Align::Left, 0x000000, "6"),
    label("StaticText40", {265, 309, 19, 20}, courier(12), Align::Left, 0x000000, "7"),
    label("StaticText41", {257, 380, 19, 20}, courier(12), Align::Left, 0x000000, "7"),
    label("StaticText42", {413, 357, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText43", {186, 336, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.85 x 10  - 0.45 x 10")
        .opens("= 1{D}85 x 10  - 0{D}45 x 10"),
    label("StaticText44", {264, 332, 19, 20}, courier(12), Align::Left, 0x000000, "7"),
    label("StaticText45", {186, 358, 308, 20}, courier(12), Align::Left, 0x000000, "= (1.85 - 0.45) x 10")
        .opens("= (1{D}85 - 0{D}45) x 10"),
    label("StaticText46", {329, 354, 19, 20}, courier(12), Align::Left, 0x000000, "7"),
    label("StaticText47", {413, 315, 110, 16}, helv(10), Align::Left, 0x1822cd, "[4.5 = 0.45 x 10]")
        .opens("[4{D}5 = 0{D}45 x 10]"),
    label("StaticText48", {413, 336, 110, 14}, helv(10), Align::Left, 0x1822cd, "[10 x 10   = 10         ]"),
    label("StaticText49", {449, 333, 18, 14}, helv(10), Align::Left, 0x1822cd, "6"),
    label("StaticText50", {477, 333, 34, 14}, helv(10), Align::Left, 0x1822cd, "1 + 6"),
    label("StaticText51", {395, 309, 19, 20}, courier(12), Align::Left, 0x000000, "6"),
    label("StaticText52", {358, 332, 19, 20}, courier(12), Align::Left, 0x000000, "7"),
    label("StaticText53", {413, 192, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Not in Std Form]"),
    label("StaticText54", {258, 210, 19, 20}, courier(12), Align::Left, 0x000000, "-1"),
    label("StaticText55", {427, 239, 18, 14}, helv(10), Align::Left, 0x1822cd, "-1"),
};

// Wiring step for page 105. The three button rows of kForm105 stand 10 px further right than on
// the other pages (close 414, next 473, back 355). This call passes no coordinates, so nothing
// here depends on that offset. Moving the buttons means changing only the rows.
void wire105(PageWindow &page)
{
    // Next opens SubtractingNegativePowersHelp, page 106, and Back opens AddingNegativePowersHelp,
    // page 104. This keeps the two-way link with wire104, whose Next names this page.
    Help::wireButtons(page, [] { SubtractingNegativePowersHelp::instance(); },
                      [] { AddingNegativePowersHelp::instance(); });
}

// Page 106: subtraction, negative powers. Next leads on to page 107.
constexpr Row kForm106[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
    label("StaticText8", {21, 13, 476, 17}, helv(12, Bold), Align::Left, 0x131ba8, "Standard Form or Scientific Notation "),
    label("StaticText6", {21, 29, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 1").oneLine(),
    label("StaticText2", {21, 51, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 5.35 x 10   - 3.1 x 10")
        .opens("Evaluate 5{D}35 x 10   - 3{D}1 x 10"),
    label("StaticText3", {21, 70, 328, 20}, courier(12), Align::Left, 0x000000, "5.35 x 10   - 3.1 x 10   = (5.35 - 3.1) x 10")
        .opens("5{D}35 x 10   - 3{D}1 x 10   = (5{D}35 - 3{D}1) x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText4", {201, 91, 308, 20}, courier(12), Align::Left, 0x000000, "= 2.25 x 10     (Answer)")
        .opens("= 2{D}25 x 10    (Answer)"),
    label("StaticText5", {150, 48, 19, 20}, courier(12), Align::Left, 0x131ba8, "-3"),
    label("StaticText1", {244, 48, 19, 20}, courier(12), Align::Left, 0x131ba8, "-3"),
    label("StaticText7", {85, 66, 19, 20}, courier(12), Align::Left, 0x000000, "-3"),
    label("StaticText9", {179, 66, 19, 20}, courier(12), Align::Left, 0x000000, "-3"),
    label("StaticText10", {337, 66, 19, 20}, courier(12), Align::Left, 0x000000, "-3"),
    label("StaticText11", {280, 87, 19, 20}, courier(12), Align::Left, 0x000000, "-3"),
    line("Line1", 20, 116, 520, 116),
    label("StaticText12", {413, 72, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText13", {21, 128, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 2").oneLine(),
    label("StaticText14", {21, 150, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 1.35 x 10   - 1.2 x 10")
        .opens("Evaluate 1{D}35 x 10   - 1{D}2 x 10"),
    label("StaticText15", {21, 169, 328, 20}, courier(12), Align::Left, 0x000000, "1.35 x 10   - 1.2 x 10   = (1.35 - 1.2) x 10")
        .opens("1{D}35 x 10   - 1{D}2 x 10   = (1{D}35 - 1{D}2) x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText16", {201, 240, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.5 x 10     (Answer)")
        .opens("= 1{D}5 x 10    (Answer)"),
    label("StaticText17", {150, 147, 19, 20}, courier(12), Align::Left, 0x131ba8, "-4"),
    label("StaticText18", {244, 147, 19, 20}, courier(12), Align::Left, 0x131ba8, "-4"),
    label("StaticText19", {85, 165, 19, 20}, courier(12), Align::Left, 0x000000, "-4"),
    label("StaticText20", {179, 165, 19, 20}, courier(12), Align::Left, 0x000000, "-4"),
    label("StaticText21", {337, 165, 19, 20}, courier(12), Align::Left, 0x000000, "-4"),
    label("StaticText22", {273, 236, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    line("Line2", 20, 265, 520, 265),
    label("StaticText23", {413, 171, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText24", {201, 192, 308, 20}, courier(12), Align::Left, 0x000000, "= 0.15 x 10")
        .opens("= 0{D}15 x 10"),
    label("StaticText25", {280, 188, 19, 20}, courier(12), Align::Left, 0x000000, "-4"),
    label("StaticText26", {201, 214, 308, 20}, courier(12), Align::Left, 0x000000, "= 1.5 x 10   x 10")
        .opens("= 1{D}5 x 10   x 10"),
    label("StaticText27", {323, 210, 19, 20}, courier(12), Align::Left, 0x000000, "-4"),
    // "÷" is the division sign U+00F7.
    label("StaticText28", {413, 214, 110, 16}, helv(10), Align::Left, 0x1822cd, "[0.15 = 1.5 ÷ 10]")
        .opens("[0{D}15 = 1{D}5 ÷ 10]"),
    label("StaticText29", {413, 241, 110, 14}, helv(10), Align::Left, 0x1822cd, "[10    x 10     = 10         ]"),
    label("StaticText30", {457, 238, 18, 14}, helv(10), Align::Left, 0x1822cd, "-4"),
    label("StaticText31", {491, 238, 34, 14}, helv(10), Align::Left, 0x1822cd, "-1 - 4"),
    label("StaticText32", {21, 272, 93, 16}, helv(12, Bold), Align::Left, 0x000000, "Example 3").oneLine(),
    label("StaticText33", {21, 294, 338, 17}, courier(12), Align::Left, 0x131ba8, "Evaluate 5.35 x 10   - 2.5 x 10")
        .opens("Evaluate 5{D}35 x 10   - 2{D}5 x 10"),
    // The fourth "x 10" is the bare factor ten: no exponent label.
    label("StaticText34", {21, 313, 408, 20}, courier(12), Align::Left, 0x000000, "5.35 x 10   - 2.5 x 10   = 5.35 x 10   - 0.25 x 10 x 10")
        .opens("5{D}35 x 10   - 2{D}5 x 10   = 5{D}35 x 10   - 0{D}25 x 10 x 10"),
    // Shown with four blanks before "(Answer)", where the form text has five.
    label("StaticText35", {201, 384, 308, 20}, courier(12), Align::Left, 0x000000, "= 5.1 x 10     (Answer)")
        .opens("= 5{D}1 x 10    (Answer)"),
    label("StaticText36", {150, 291, 19, 20}, courier(12), Align::Left, 0x131ba8, "-5"),
    label("StaticText37", {244, 291, 19, 20}, courier(12), Align::Left, 0x131ba8, "-6"),
    label("StaticText38", {85, 309, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText39", {179, 309, 19, 20}, courier(12), Align::Left, 0x000000, "-6"),
    label("StaticText40", {279, 309, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText41", {272, 380, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText42", {416, 357, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Factorise.]"),
    label("StaticText43", {201, 336, 308, 20}, courier(12), Align::Left, 0x000000, "= 5.35 x 10   - 0.25 x 10")
        .opens("= 5{D}35 x 10   - 0{D}25 x 10"),
    label("StaticText44", {280, 332, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText45", {201, 358, 308, 20}, courier(12), Align::Left, 0x000000, "= (5.35 - 0.25) x 10")
        .opens("= (5{D}35 - 0{D}25) x 10"),
    label("StaticText46", {344, 354, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText47", {438, 314, 90, 16}, helv(10), Align::Left, 0x1822cd, "[2.5 = 0.25 x 10]")
        .opens("[2{D}5 = 0{D}25 x 10]"),
    label("StaticText48", {417, 336, 110, 14}, helv(10), Align::Left, 0x1822cd, "[10 x 10    = 10         ]"),
    label("StaticText49", {453, 333, 18, 14}, helv(10), Align::Left, 0x1822cd, "-6"),
    // An en dash between 1 and 6; every other minus on the page is a hyphen-minus.
    label("StaticText50", {484, 333, 34, 14}, helv(10), Align::Left, 0x1822cd, "1 – 6"),
    label("StaticText51", {416, 309, 19, 20}, courier(12), Align::Left, 0x000000, "-6"),
    label("StaticText52", {380, 332, 19, 20}, courier(12), Align::Left, 0x000000, "-5"),
    label("StaticText53", {413, 193, 110, 16}, helv(10), Align::Left, 0x1822cd, "[Not in Std Form]"),
    label("StaticText54", {273, 210, 19, 20}, courier(12), Align::Left, 0x000000, "-1"),
    label("StaticText55", {427, 238, 18, 14}, helv(10), Align::Left, 0x1822cd, "-1"),
};

// Wiring step for page 106, the last of the six pages defined here. Like the other pages without a
// banner, it sets only the two navigation actions.
void wire106(PageWindow &page)
{
    // Next leaves these six pages for MultiplyingHelp, page 107. It is the only target in this
    // document that has no table here. Back opens SubtractingPositivePowersHelp, page 105, whose
    // Next names this page.
    Help::wireButtons(page, [] { MultiplyingHelp::instance(); }, [] { SubtractingPositivePowersHelp::instance(); });
}

}  // namespace

// Definition of page 101: window name HelpWindow101, the Help::kFrame that all six pages share,
// the kForm101 table, and wire101. The "CButton" string, nullptr and chainButtonRule are the same
// for all six definitions. In kForm101, each exponent label stands where its Courier line stops.
// For example, StaticText4 starts at x 72, and "= 1.23 x 10" is 11 characters, so 72 + 11 x 7.2 =
// 151.2. The "5" label therefore sits at x 151, y 145, three px above the line's 148. Changing a
// line's text moves the point where its exponent belongs.
const PageDef kToStandardFormHelp{"HelpWindow101", Help::kFrame, kForm101, "CButton", nullptr, wire101,
                                  Help::chainButtonRule};
// Definition of page 102, built the same way around kForm102 and wire102. The exponents follow the
// same rule. "Convert 2.35 x 10" is 17 characters from x 21, so 21 + 17 x 7.2 = 143.4, and the "5"
// label stands at x 143. Example 2 works 8.912 x 10 to the power -3 as 8.912 divided by 1000,
// which is 0.008912. This matches the shortcut beside it, which moves the point three places left.
const PageDef kToOrdinaryFormHelp{"HelpWindow102", Help::kFrame, kForm102, "CButton", nullptr, wire102,
                                  Help::chainButtonRule};
// Definition of page 103, around kForm103 and wire103. Example 2 adds 8.35 and 5.4, both times 10
// to the 8, to get 13.75, which is not in standard form. It is rewritten as 1.375 x 10 x 10 to the
// 8, so the answer's exponent is 1 + 8 = 9. That label stands at x 272 because "= 1.375 x 10" is
// 12 characters from x 186: 186 + 86.4 = 272.4. Example 3 turns 1.35 x 10 to the 7 into 0.135 x 10
// to the 8, so 0.135 + 4.5 = 4.635, times 10 to the 8.
const PageDef kAddingPositivePowersHelp{"HelpWindow103", Help::kFrame, kForm103, "CButton", nullptr, wire103,
                                        Help::chainButtonRule};
// Definition of page 104, around kForm104 and wire104. Its exponents take two characters, so the
// answer lines start at x 201, and "= 5.75 x 10" ends at 201 + 79.2 = 280.2, where the "-3" label
// stands. In Example 2, 8.35 + 5.4 = 13.75, which becomes 1.375 x 10 to the power 1 - 4 = -3. In
// Example 3, 4.5 x 10 to the -6 becomes 0.45 x 10 to the -5, so 1.35 + 0.45 gives 1.8 x 10 to the
// -5.
const PageDef kAddingNegativePowersHelp{"HelpWindow104", Help::kFrame, kForm104, "CButton", nullptr, wire104,
                                        Help::chainButtonRule};
const PageDef kSubtractingPositivePowersHelp{"HelpWindow105", Help::kFrame, kForm105, "CButton", nullptr, wire105,
                                             Help::chainButtonRule};
// Definition of page 106, around kForm106 and wire106. Example 1 gives 5.35 - 3.1 = 2.25, times 10
// to the -3. Example 2 gives 1.35 - 1.2 = 0.15, which becomes 1.5 x 10 to the power -1 - 4 = -5.
// The "-5" label stands at x 273, which is 201 + 10 x 7.2 for "= 1.5 x 10". Example 3 turns 2.5 x
// 10 to the -6 into 0.25 x 10 to the -5, so 5.35 - 0.25 = 5.1, times 10 to the -5.
const PageDef kSubtractingNegativePowersHelp{"HelpWindow106", Help::kFrame, kForm106, "CButton", nullptr, wire106,
                                             Help::chainButtonRule};
