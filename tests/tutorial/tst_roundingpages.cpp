#include <QtTest>

#include "numbers/Separators.h"

#include <QTimer>

#include "numbers/Module1.h"
#include "tutorial/RoundingStudent.h"

// The rounding pages Revision3, Revision4, Revision5 and the note RevHelp: every control
// against the design, the texts written with the student's separators, the steps of
// "Continue" and the hover hints, on pages reached as a student reaches them.
namespace {

using namespace RoundingStudent;

// One control as the design gives it, in creation order. A line's box holds its two end
// points. Fonts are pixel sizes; colour -1: none. Flags: hidden, default, oneLine,
// disabled. Texts are those shown with "." and blanks as separators. The "(Continued)"
// titles hold one line: wrapped in their one-line boxes, they would run onto the heading.
struct Design {
    const char *page;
    const char *name;
    const char *kind;  // label, hover, button, field, line, rect, rule, timer
    int box[4];
    const char *face;
    int size;
    bool bold;
    char align;  // L, C, R
    int colour;
    const char *text;
    const char *flags;
};

constexpr Design kDesign[] = {
    {"Revision3", "CButton", "button", {553, 480, 52, 18}, "System", 12, false, '-', -1, "Close", ""},
    {"Revision3", "NextButton", "button", {612, 480, 52, 18}, "System", 12, false, '-', -1, "Next", ""},
    {"Revision3", "BackButton", "button", {494, 480, 52, 18}, "System", 12, false, '-', -1, "Back", ""},
    {"Revision3", "StaticText5", "label", {242, 5, 193, 25}, "Helvetica", 16, true, 'C', 0x5410d1,
     "Tallimo", "oneLine"},
    {"Revision3", "StaticText8", "label", {16, 32, 476, 17}, "Helvetica", 16, true, 'L', 0x131ba8,
     "Rounding Off to the Specified Number of Significant Figures.", ""},
    {"Revision3", "StaticText6", "label", {16, 54, 655, 28}, "Helvetica", 16, true, 'L', 0x583fa0,
     "1. For Numbers Greater Than 1, without a decimal point. (Whole numbers)", ""},
    {"Revision3", "StaticText1", "label", {33, 78, 563, 25}, "Helvetica", 16, true, 'L', 0x32323d,
     "Example 1: Round off 42 359 correct to 3 significant figures.", "hidden"},
    {"Revision3", "StaticText2", "label", {94, 114, 15, 20}, "Courier", 18, true, 'R', 0x32323d, "4", "hidden"},
    {"Revision3", "StaticText3", "label", {141, 114, 15, 20}, "Courier", 18, true, 'L', 0x32323d, "5", "hidden"},
    {"Revision3", "StaticText4", "label", {152, 114, 15, 20}, "Courier", 18, true, 'L', 0x000000, "9", "hidden"},
    {"Revision3", "StaticText7", "label", {194, 97, 453, 23}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 1 -- Count to the required number of significant figures.", "hidden"},
    {"Revision3", "StaticText9", "label", {194, 126, 470, 32}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 2 -- Look at the next number. If it is 5 and above, add 1 to the last significant figure.", "hidden"},
    {"Revision3", "StaticText10", "label", {109, 136, 33, 20}, "Courier", 18, true, 'R', 0xdc54ad, "+1", "hidden"},
    {"Revision3", "Line1", "line", {100, 178, 162, 178}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision3", "Line2", "line", {100, 155, 162, 155}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision3", "StaticText11", "label", {97, 160, 45, 20}, "Courier", 18, true, 'R', 0x32323d, "42 4", "hidden"},
    {"Revision3", "StaticText12", "label", {193, 161, 483, 30}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 3 -- Convert the digits on the right of the last significant figure to zeros.", "hidden"},
    {"Revision3", "Line3", "line", {136, 113, 191, 102}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision3", "Line4", "line", {145, 130, 191, 138}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision3", "StaticText13", "label", {142, 160, 31, 20}, "Courier", 18, true, 'L', 0xfa4e19, "00", "hidden"},
    {"Revision3", "StaticText14", "label", {194, 187, 442, 23}, "Helvetica", 14, true, 'L', 0x184b81,
     "Note that the place values of the numbers do not change.", "hidden"},
    {"Revision3", "StaticText15", "label", {21, 160, 72, 24}, "Helvetica", 16, false, 'R', 0x184b81,
     "Answer:", "hidden"},
    {"Revision3", "StaticText16", "label", {32, 222, 607, 25}, "Helvetica", 16, true, 'L', 0x32323d,
     "Example 2: Round off 2 365 383 correct to 4 significant figures.", "hidden"},
    {"Revision3", "StaticText17", "label", {95, 264, 20, 20}, "Courier", 18, true, 'R', 0x32323d, "2", "hidden"},
    {"Revision3", "StaticText18", "label", {157, 264, 22, 20}, "Courier", 18, true, 'L', 0x32323d, " 3", "hidden"},
    {"Revision3", "StaticText19", "label", {168, 264, 39, 20}, "Courier", 18, true, 'L', 0x32323d, " 83", "hidden"},
    {"Revision3", "StaticText20", "label", {220, 247, 451, 22}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 1 -- Count to the required number of significant figures.", "hidden"},
    {"Revision3", "StaticText21", "label", {220, 291, 461, 22}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 2 -- Look at the next number. If it is less than 5, change it to 0.", "hidden"},
    {"Revision3", "StaticText22", "label", {99, 285, 60, 20}, "Courier", 18, true, 'R', 0x32323d, "2 365", "hidden"},
    {"Revision3", "Line5", "line", {106, 303, 199, 303}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision3", "Line6", "line", {106, 324, 199, 324}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision3", "StaticText23", "label", {81, 306, 78, 20}, "Courier", 18, true, 'R', 0x32323d, "2 365", "hidden"},
    {"Revision3", "StaticText24", "label", {220, 308, 456, 24}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 3 -- Convert the remaining digits on the right  to zeros.", "hidden"},
    {"Revision3", "Line7", "line", {151, 263, 216, 251}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision3", "Line8", "line", {172, 280, 216, 295}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision3", "StaticText25", "label", {169, 306, 39, 20}, "Courier", 18, true, 'L', 0xfa4e19, " 00", "hidden"},
    {"Revision3", "StaticText26", "label", {220, 336, 416, 20}, "Helvetica", 14, true, 'L', 0x184b81,
     "Note that the place values of the numbers do not change.", "hidden"},
    {"Revision3", "StaticText27", "label", {20, 307, 72, 17}, "Helvetica", 16, false, 'R', 0x184b81,
     "Answer:", "hidden"},
    {"Revision3", "PushButton2", "button", {590, 428, 73, 20}, "System", 12, false, '-', -1, "OK", "hidden default"},
    {"Revision3", "Line9", "line", {0, 358, 680, 358}, "", 0, false, '-', 0x000000, "", ""},
    {"Revision3", "StaticText28", "label", {21, 367, 95, 21}, "Helvetica", 18, true, 'L', 0x5918bb,
     "Practice", "hidden"},
    {"Revision3", "StaticText29", "label", {236, 368, 92, 17}, "System", 14, false, 'L', 0x1822cd,
     "Number", "hidden oneLine"},
    {"Revision3", "PushButton1", "button", {591, 430, 73, 18}, "System", 12, false, '-', -1, "Start", "hidden"},
    {"Revision3", "StaticText32", "label", {477, 429, 61, 23}, "Helvetica", 14, true, 'L', 0x000000,
     "correct", "hidden oneLine"},
    {"Revision3", "StaticText30", "label", {438, 432, 36, 24}, "Helvetica", 16, true, 'R', 0x1822cd, "", ""},
    {"Revision3", "Rectangle1", "rect", {190, 388, 34, 24}, "", 0, false, '-', 0xffffff, "", "hidden"},
    {"Revision3", "NumberText", "label", {184, 394, 34, 23}, "Helvetica", 16, true, 'R', 0x000000, "", ""},
    {"Revision3", "AField", "field", {235, 425, 183, 23}, "Helvetica", 16, true, 'L', 0x000000,
     "", "hidden disabled"},
    {"Revision3", "StaticText31", "label", {61, 427, 168, 18}, "Helvetica", 14, true, 'R', 0x1822cd,
     "", "hidden oneLine"},
    {"Revision3", "Rtext", "label", {68, 459, 554, 24}, "Helvetica", 15, true, 'C', 0x184b81, "", ""},
    {"Revision3", "PushButton3", "button", {591, 374, 69, 20}, "System", 12, false, '-', -1, "Continue", ""},
    {"Revision3", "StaticText33", "label", {158, 285, 27, 19}, "Courier", 18, true, 'L', 0xdc54ad, " 0", "hidden"},
    {"Revision3", "StaticText34", "label", {104, 114, 15, 20}, "Courier", 18, true, 'R', 0x32323d, "2", "hidden"},
    {"Revision3", "StaticText35", "label", {130, 114, 10, 20}, "Courier", 18, true, 'R', 0x32323d, "3", "hidden"},
    {"Revision3", "Timer1", "timer", {0, 0, 0, 0}, "", 0, false, '-', -1, "", ""},
    {"Revision3", "StaticText36", "label", {101, 131, 296, 24}, "Helvetica", 18, true, 'L', 0xf63f1b,
     "Count to 3 significant figures.", "hidden"},
    {"Revision3", "StaticText37", "label", {122, 264, 15, 20}, "Courier", 18, true, 'R', 0x32323d, "3", "hidden"},
    {"Revision3", "StaticText38", "label", {132, 264, 15, 20}, "Courier", 18, true, 'R', 0x32323d, "6", "hidden"},
    {"Revision3", "StaticText39", "label", {142, 264, 15, 20}, "Courier", 18, true, 'R', 0x32323d, "5", "hidden"},
    {"Revision3", "Timer2", "timer", {0, 0, 0, 0}, "", 0, false, '-', -1, "", ""},
    {"Revision3", "StaticText40", "label", {107, 281, 346, 27}, "Helvetica", 18, true, 'L', 0xf63f1b,
     "Count to 4 significant figures.", "hidden"},
    {"Revision3", "StaticText41", "label", {21, 115, 72, 17}, "Helvetica", 16, false, 'R', 0x184b81,
     "Number:", "hidden"},
    {"Revision3", "StaticText42", "label", {-2, 266, 96, 19}, "Helvetica", 16, false, 'R', 0x184b81,
     "Number:", "hidden"},
    {"Revision3", "StaticText43", "label", {39, 388, 141, 24}, "System", 14, true, 'R', 0x1822cd,
     "Question No.", "hidden oneLine"},
    {"Revision3", "StaticText44", "label", {25, 489, 457, 17}, "Helvetica", 12, true, 'L', 0x1822cd,
     "Place mouse pointer over blue '?' to see the significant figures in red.", "hidden"},
    {"Revision3", "StaticText45", "hover", {154, 185, 14, 16}, "Helvetica", 14, true, 'L', 0x4618c6, "?", "hidden"},
    {"Revision3", "StaticText46", "hover", {189, 332, 14, 16}, "Helvetica", 14, true, 'L', 0x4618c6, "?", "hidden"},
    {"Revision3", "StaticText47", "label", {158, 306, 22, 20}, "Courier", 18, true, 'L', 0x32323d, " 0", "hidden"},
    {"Revision3", "Rectangle2", "rect", {235, 388, 183, 24}, "", 0, false, '-', 0xffffff, "", "hidden"},
    {"Revision3", "NField", "label", {239, 394, 183, 23}, "Helvetica", 16, true, 'L', 0x000000, "", ""},
    {"Revision3", "Separator1", "rule", {0, 204, 680, 10}, "", 0, false, '-', -1, "", "hidden"},
    {"Revision3", "StaticText48", "label", {115, 114, 15, 20}, "Courier", 18, true, 'R', 0x32323d, " ", "hidden"},
    {"Revision3", "StaticText49", "label", {117, 264, 15, 20}, "Courier", 18, true, 'L', 0x32323d, " ", "hidden"},
    {"Revision3", "Line10", "line", {162, 280, 216, 295}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision4", "CButton", "button", {553, 480, 52, 18}, "System", 12, false, '-', -1, "Close", ""},
    {"Revision4", "NextButton", "button", {612, 480, 52, 18}, "System", 12, false, '-', -1, "Next", ""},
    {"Revision4", "BackButton", "button", {494, 480, 52, 18}, "System", 12, false, '-', -1, "Back", ""},
    {"Revision4", "StaticText5", "label", {242, 5, 193, 25}, "Helvetica", 16, true, 'C', 0x5410d1,
     "Tallimo", "oneLine"},
    {"Revision4", "StaticText8", "label", {16, 32, 515, 17}, "Helvetica", 16, true, 'L', 0x131ba8,
     "Rounding Off to the Specified Number of Significant Figures. (Continued)", "oneLine"},
    {"Revision4", "StaticText6", "label", {16, 53, 498, 24}, "Helvetica", 16, true, 'L', 0x4618c6,
     "2. For Numbers Greater Than 1, with a decimal point.", ""},
    {"Revision4", "StaticText1", "label", {17, 81, 625, 28}, "Helvetica", 16, true, 'L', 0x32323d,
     "Example 1: Round off 32.168 correct to 3 significant figures.", "hidden"},
    {"Revision4", "StaticText2", "label", {80, 129, 27, 20}, "Courier", 18, true, 'R', 0x32323d, "3", "hidden"},
    {"Revision4", "StaticText3", "label", {137, 129, 13, 20}, "Courier", 18, true, 'L', 0x32323d, "6", "hidden"},
    {"Revision4", "StaticText4", "label", {148, 129, 13, 20}, "Courier", 18, true, 'L', 0x32323d, "8", "hidden"},
    {"Revision4", "StaticText7", "label", {194, 108, 475, 17}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 1 -- Count to the required number of significant figures.", "hidden"},
    {"Revision4", "StaticText9", "label", {194, 136, 496, 33}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 2 -- Look at the next number. If it is 5 and above, add 1 to the last significant figure.", "hidden"},
    {"Revision4", "StaticText10", "label", {98, 145, 40, 20}, "Courier", 18, true, 'R', 0xdc54ad, "+1", "hidden"},
    {"Revision4", "Line1", "line", {96, 163, 157, 163}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision4", "Line2", "line", {96, 186, 157, 186}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision4", "StaticText11", "label", {95, 167, 45, 20}, "Courier", 18, true, 'R', 0x32323d, "32.2", "hidden"},
    {"Revision4", "StaticText12", "label", {194, 170, 488, 20}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 3 - Drop the digits on the right of the last significant figure.", "hidden"},
    {"Revision4", "Line3", "line", {131, 129, 189, 114}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision4", "Line4", "line", {142, 145, 189, 154}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision4", "StaticText14", "label", {194, 187, 475, 26}, "Helvetica", 14, true, 'L', 0x184b81,
     "Note that the place values of the numbers do not change.", "hidden"},
    {"Revision4", "StaticText15", "label", {12, 168, 73, 18}, "Helvetica", 16, false, 'R', 0x184b81,
     "Answer:", "hidden"},
    {"Revision4", "StaticText16", "label", {17, 223, 634, 21}, "Helvetica", 16, true, 'L', 0x32323d,
     "Example 2: Round off 18.192 86 correct to 4 significant figures.", "hidden"},
    {"Revision4", "StaticText17", "label", {84, 271, 15, 20}, "Courier", 18, true, 'R', 0x32323d, "1", "hidden"},
    {"Revision4", "StaticText18", "label", {140, 271, 15, 20}, "Courier", 18, true, 'L', 0x32323d, "2", "hidden"},
    {"Revision4", "StaticText19", "label", {150, 271, 38, 21}, "Courier", 18, true, 'L', 0x32323d, " 86", "hidden"},
    {"Revision4", "StaticText20", "label", {199, 252, 470, 23}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 1 -- Count to the required number of significant figures.", "hidden"},
    {"Revision4", "StaticText21", "label", {199, 289, 420, 18}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 2 -- Look at the next number. If it is less than 5, drop it.", "hidden"},
    {"Revision4", "Line5", "line", {89, 304, 181, 304}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision4", "Line6", "line", {89, 329, 181, 329}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision4", "StaticText23", "label", {76, 309, 66, 21}, "Courier", 18, true, 'R', 0x32323d, "18.19", "hidden"},
    {"Revision4", "StaticText24", "label", {199, 312, 480, 17}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 3 -- Drop the remaining digits on the right of the last significant figure.", "hidden"},
    {"Revision4", "Line7", "line", {133, 270, 195, 256}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision4", "Line8", "line", {145, 287, 195, 294}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision4", "StaticText26", "label", {199, 329, 453, 17}, "Helvetica", 14, true, 'L', 0x184b81,
     "Note that the place values of the numbers do not change.", "hidden"},
    {"Revision4", "StaticText27", "label", {9, 309, 74, 20}, "Helvetica", 16, false, 'R', 0x184b81,
     "Answer:", "hidden"},
    {"Revision4", "PushButton2", "button", {593, 421, 73, 20}, "System", 12, false, '-', -1, "OK", "hidden default"},
    {"Revision4", "Line9", "line", {0, 367, 680, 367}, "", 0, false, '-', 0x000000, "", ""},
    {"Revision4", "StaticText28", "label", {21, 376, 105, 21}, "Helvetica", 16, true, 'L', 0x6c18b0,
     "Practice", "hidden"},
    {"Revision4", "StaticText29", "label", {230, 373, 100, 17}, "System", 14, false, 'L', 0x1822cd,
     "Number", "hidden oneLine"},
    {"Revision4", "PushButton1", "button", {594, 422, 73, 20}, "System", 12, false, '-', -1, "Start", "hidden"},
    {"Revision4", "StaticText32", "label", {472, 432, 65, 18}, "Helvetica", 14, true, 'L', 0x000000,
     "correct", "hidden oneLine"},
    {"Revision4", "StaticText30", "label", {440, 431, 29, 20}, "Helvetica", 16, true, 'R', 0x1822cd, "", "oneLine"},
    {"Revision4", "Rectangle1", "rect", {184, 391, 34, 24}, "", 0, false, '-', 0xffffff, "", "hidden"},
    {"Revision4", "NumberText", "label", {178, 397, 34, 22}, "Helvetica", 16, true, 'R', 0x000000, "", ""},
    {"Revision4", "AField", "field", {229, 425, 183, 23}, "Helvetica", 16, true, 'L', 0x000000,
     "", "hidden disabled"},
    {"Revision4", "StaticText31", "label", {11, 425, 207, 23}, "System", 14, true, 'R', 0x1822cd,
     "", "hidden oneLine"},
    {"Revision4", "Rtext", "label", {68, 460, 550, 27}, "Helvetica", 16, true, 'C', 0x184b81, "", ""},
    {"Revision4", "PushButton3", "button", {594, 377, 69, 20}, "System", 12, false, '-', -1, "Continue", ""},
    {"Revision4", "StaticText13", "label", {28, 346, 577, 20}, "Helvetica", 14, true, 'L', 0xef1f1d,
     "Important: If the answer has no decimal point, follow the rule for whole numbers.", "hidden"},
    {"Revision4", "PushButton4", "button", {601, 338, 69, 20}, "System", 12, false, '-', -1, "More...", "hidden"},
    {"Revision4", "Timer1", "timer", {0, 0, 0, 0}, "", 0, false, '-', -1, "", ""},
    {"Revision4", "Timer2", "timer", {0, 0, 0, 0}, "", 0, false, '-', -1, "", ""},
    {"Revision4", "StaticText22", "label", {100, 129, 17, 20}, "Courier", 18, true, 'R', 0x32323d, "2", "hidden"},
    {"Revision4", "StaticText25", "label", {112, 129, 26, 20}, "Courier", 18, true, 'R', 0x32323d, ".1", "hidden"},
    {"Revision4", "StaticText40", "label", {98, 145, 342, 27}, "Helvetica", 18, true, 'L', 0xf63f1b,
     "Count to 3 significant figures.", "hidden"},
    {"Revision4", "StaticText33", "label", {90, 286, 278, 27}, "Helvetica", 18, true, 'L', 0xf63f1b,
     "Count to 4 significant figures.", "hidden"},
    {"Revision4", "StaticText34", "label", {93, 271, 15, 20}, "Courier", 18, true, 'R', 0x32323d, "8", "hidden"},
    {"Revision4", "StaticText35", "label", {101, 271, 29, 20}, "Courier", 18, true, 'R', 0x32323d, ".1", "hidden"},
    {"Revision4", "StaticText36", "label", {125, 271, 15, 20}, "Courier", 18, true, 'R', 0x32323d, "9", "hidden"},
    {"Revision4", "StaticText42", "label", {12, 272, 73, 21}, "Helvetica", 16, false, 'R', 0x184b81,
     "Number:", "hidden"},
    {"Revision4", "StaticText37", "label", {14, 130, 73, 18}, "Helvetica", 16, false, 'R', 0x184b81,
     "Number:", "hidden"},
    {"Revision4", "StaticText43", "label", {54, 390, 124, 24}, "System", 14, true, 'R', 0x1822cd,
     "Question No.", "hidden oneLine"},
    {"Revision4", "StaticText38", "label", {141, 309, 15, 20}, "Courier", 18, true, 'L', 0x32323d, "2", "hidden"},
    {"Revision4", "StaticText39", "label", {150, 309, 43, 20}, "Courier", 18, true, 'L', 0x32323d, " 86", "hidden"},
    {"Revision4", "Rectangle2", "rect", {229, 391, 183, 24}, "", 0, false, '-', 0xffffff, "", "hidden"},
    {"Revision4", "NField", "label", {233, 397, 183, 23}, "Helvetica", 16, true, 'L', 0x000000, "", ""},
    {"Revision4", "Separator1", "rule", {0, 203, 680, 10}, "", 0, false, '-', -1, "", "hidden"},
    {"Revision5", "Line4", "line", {176, 144, 218, 154}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision5", "Line12", "line", {200, 292, 249, 297}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision5", "Line11", "line", {167, 144, 218, 154}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision5", "CButton", "button", {553, 480, 52, 18}, "System", 12, false, '-', -1, "Close", ""},
    {"Revision5", "BackButton", "button", {494, 480, 52, 18}, "System", 12, false, '-', -1, "Back", ""},
    {"Revision5", "StaticText5", "label", {241, 5, 193, 25}, "Helvetica", 16, true, 'C', 0x5410d1,
     "Tallimo", "oneLine"},
    {"Revision5", "StaticText8", "label", {16, 32, 515, 18}, "Helvetica", 16, true, 'L', 0x131ba8,
     "Rounding Off to the Specified Number of Significant Figures. (Continued)", "oneLine"},
    {"Revision5", "StaticText6", "label", {16, 53, 480, 18}, "Helvetica", 16, true, 'L', 0x1d5899,
     "3. For Numbers Less Than 1.", ""},
    {"Revision5", "StaticText1", "label", {33, 78, 634, 22}, "Helvetica", 16, true, 'L', 0x32323d,
     "Example 1: Round off 0.012 679 correct to 3 significant figures.", "hidden"},
    {"Revision5", "StaticText2", "label", {128, 128, 13, 20}, "Courier", 18, true, 'R', 0x32323d, "1", "hidden"},
    {"Revision5", "StaticText3", "label", {172, 128, 13, 20}, "Courier", 18, true, 'L', 0x32323d, "7", "hidden"},
    {"Revision5", "StaticText4", "label", {181, 128, 13, 20}, "Courier", 18, true, 'L', 0x32323d, "9", "hidden"},
    {"Revision5", "StaticText7", "label", {220, 102, 480, 23}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 1 -- Count to the required number of significant figures.", "hidden"},
    {"Revision5", "StaticText9", "label", {220, 137, 463, 36}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 2 -- Look at the next number. If it is 5 and above, add 1 to the last significant figure.", "hidden"},
    {"Revision5", "StaticText10", "label", {135, 145, 37, 20}, "Courier", 18, true, 'R', 0xdc54ad, "+1", "hidden"},
    {"Revision5", "Line1", "line", {99, 162, 193, 162}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision5", "Line2", "line", {99, 184, 193, 184}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision5", "StaticText11", "label", {90, 166, 41, 20}, "Courier", 18, true, 'R', 0x32323d, "0.0", "hidden"},
    {"Revision5", "StaticText12", "label", {220, 170, 462, 17}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 3 -- Drop the digits on the right of the last significant figure.", "hidden"},
    {"Revision5", "Line3", "line", {167, 128, 218, 111}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision5", "StaticText14", "label", {220, 190, 441, 22}, "Helvetica", 14, true, 'L', 0x184b81,
     "Note that the place values of the numbers do not change.", "hidden"},
    {"Revision5", "StaticText15", "label", {12, 166, 80, 17}, "Helvetica", 16, false, 'R', 0x184b81,
     "Answer:", "hidden"},
    {"Revision5", "StaticText16", "label", {33, 224, 640, 25}, "Helvetica", 16, true, 'L', 0x32323d,
     "Example 2: Round off 0.008 063 469 correct to 4 significant figures.", "hidden"},
    {"Revision5", "StaticText17", "label", {138, 276, 24, 20}, "Courier", 18, true, 'R', 0x32323d, "8 ", "hidden"},
    {"Revision5", "StaticText18", "label", {193, 276, 25, 20}, "Courier", 18, true, 'L', 0x32323d, " 4", "hidden"},
    {"Revision5", "StaticText19", "label", {203, 276, 34, 20}, "Courier", 18, true, 'L', 0x32323d, " 69", "hidden"},
    {"Revision5", "StaticText20", "label", {251, 249, 433, 24}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 1 -- Count to the required number of significant figures.", "hidden"},
    {"Revision5", "StaticText21", "label", {251, 292, 397, 17}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 2 -- Look at the next number. If it is less than 5, drop it.", "hidden"},
    {"Revision5", "Line5", "line", {100, 308, 234, 308}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision5", "Line6", "line", {100, 332, 234, 332}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision5", "StaticText23", "label", {97, 313, 55, 20}, "Courier", 18, true, 'R', 0x32323d, "0.00 ", "hidden"},
    {"Revision5", "StaticText24", "label", {251, 313, 416, 32}, "Helvetica", 14, false, 'L', 0x184b81,
     "Step 3 -- Drop the remaining digits on the right of the last significant figure.", "hidden"},
    {"Revision5", "Line7", "line", {189, 275, 249, 256}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision5", "Line8", "line", {210, 293, 249, 298}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"Revision5", "StaticText26", "label", {251, 346, 435, 17}, "Helvetica", 14, true, 'L', 0x184b81,
     "Note that the place values of the numbers do not change.", "hidden"},
    {"Revision5", "StaticText27", "label", {26, 314, 67, 20}, "Helvetica", 16, false, 'R', 0x184b81,
     "Answer:", "hidden"},
    {"Revision5", "PushButton2", "button", {589, 415, 73, 20}, "System", 12, false, '-', -1, "OK", "hidden default"},
    {"Revision5", "Line9", "line", {0, 365, 680, 365}, "", 0, false, '-', 0x000000, "", ""},
    {"Revision5", "StaticText28", "label", {21, 374, 89, 17}, "Helvetica", 18, true, 'L', 0x5918bb,
     "Practice", "hidden"},
    {"Revision5", "StaticText29", "label", {234, 372, 92, 17}, "System", 14, false, 'L', 0x1822cd,
     "Number", "hidden oneLine"},
    {"Revision5", "PushButton1", "button", {590, 416, 73, 20}, "System", 12, false, '-', -1, "Start", "hidden"},
    {"Revision5", "StaticText32", "label", {500, 427, 74, 23}, "Helvetica", 14, true, 'L', 0x000000,
     "correct", "hidden"},
    {"Revision5", "StaticText30", "label", {455, 426, 42, 19}, "Helvetica", 16, true, 'R', 0x1822cd, "", ""},
    {"Revision5", "Rectangle1", "rect", {188, 389, 34, 24}, "", 0, false, '-', 0xffffff, "", "hidden"},
    {"Revision5", "NumberText", "label", {182, 395, 34, 26}, "Helvetica", 16, true, 'R', 0x000000, "", ""},
    {"Revision5", "AField", "field", {233, 421, 183, 23}, "Helvetica", 16, true, 'L', 0x000000,
     "", "hidden disabled"},
    {"Revision5", "StaticText31", "label", {54, 424, 168, 18}, "System", 14, false, 'R', 0x1822cd,
     "", "hidden oneLine"},
    {"Revision5", "Rtext", "label", {68, 453, 561, 29}, "Helvetica", 16, true, 'C', 0x184b81, "", ""},
    {"Revision5", "PushButton3", "button", {590, 371, 69, 20}, "System", 12, false, '-', -1, "Continue", ""},
    {"Revision5", "StaticText34", "label", {98, 128, 33, 20}, "Courier", 18, true, 'R', 0x32323d, "0.0", "hidden"},
    {"Revision5", "StaticText13", "label", {97, 276, 55, 20}, "Courier", 18, true, 'R', 0x32323d, "0.00 ", "hidden"},
    {"Revision5", "StaticText25", "label", {277, 118, 350, 17}, "Helvetica", 14, false, 'L', 0x777777,
     "(Zeros on the left are not significant.)", "hidden"},
    {"Revision5", "StaticText33", "label", {308, 264, 264, 16}, "Helvetica", 14, false, 'L', 0x888888,
     "(Zeros on the left are not significant.)", "hidden"},
    {"Revision5", "NextButton", "button", {612, 480, 52, 18}, "System", 12, false, '-', -1, "Next", ""},
    {"Revision5", "Timer1", "timer", {0, 0, 0, 0}, "", 0, false, '-', -1, "", ""},
    {"Revision5", "Timer2", "timer", {0, 0, 0, 0}, "", 0, false, '-', -1, "", ""},
    {"Revision5", "StaticText22", "label", {138, 128, 13, 20}, "Courier", 18, true, 'R', 0x32323d, "2", "hidden"},
    {"Revision5", "StaticText35", "label", {146, 128, 26, 20}, "Courier", 18, true, 'R', 0x32323d, " 6", "hidden"},
    {"Revision5", "StaticText51", "label", {148, 128, 13, 20}, "Courier", 18, true, 'R', 0x32323d, " ", "hidden"},
    {"Revision5", "StaticText36", "label", {148, 276, 25, 20}, "Courier", 18, true, 'R', 0x32323d, " 0", "hidden"},
    {"Revision5", "StaticText37", "label", {168, 276, 15, 20}, "Courier", 18, true, 'R', 0x32323d, "6", "hidden"},
    {"Revision5", "StaticText38", "label", {178, 276, 15, 20}, "Courier", 18, true, 'R', 0x32323d, "3", "hidden"},
    {"Revision5", "StaticText40", "label", {133, 143, 277, 23}, "Helvetica", 18, true, 'L', 0xf63f1b,
     "Count to 3 significant figures.", "hidden"},
    {"Revision5", "StaticText39", "label", {144, 291, 274, 27}, "Helvetica", 18, true, 'L', 0xf63f1b,
     "Count to 4 significant figures.", "hidden"},
    {"Revision5", "StaticText41", "label", {13, 129, 80, 18}, "Helvetica", 16, false, 'R', 0x184b81,
     "Number:", "hidden"},
    {"Revision5", "StaticText42", "label", {20, 277, 74, 20}, "Helvetica", 16, false, 'R', 0x184b81,
     "Number:", "hidden"},
    {"Revision5", "StaticText43", "label", {62, 388, 118, 26}, "System", 14, false, 'R', 0x1822cd,
     "Question No.", "hidden oneLine"},
    {"Revision5", "StaticText44", "label", {25, 487, 452, 17}, "Helvetica", 12, true, 'L', 0x1822cd,
     "Place mouse pointer over blue '?' to see the significant figures in red.", "hidden"},
    {"Revision5", "StaticText45", "hover", {184, 189, 14, 16}, "Helvetica", 14, true, 'L', 0x4618c6, "?", "hidden"},
    {"Revision5", "StaticText46", "hover", {225, 340, 14, 16}, "Helvetica", 14, true, 'L', 0x4618c6, "?", "hidden"},
    {"Revision5", "StaticText47", "label", {131, 166, 46, 20}, "Courier", 18, true, 'L', 0x32323d, "12 7", "hidden"},
    {"Revision5", "StaticText48", "label", {140, 313, 55, 20}, "Courier", 18, true, 'R', 0x32323d, "8 063", "hidden"},
    {"Revision5", "StaticText49", "label", {193, 313, 23, 20}, "Courier", 18, true, 'L', 0x32323d, " 4", "hidden"},
    {"Revision5", "StaticText50", "label", {203, 313, 34, 20}, "Courier", 18, true, 'L', 0x32323d, " 69", "hidden"},
    {"Revision5", "Rectangle2", "rect", {233, 389, 183, 24}, "", 0, false, '-', 0xffffff, "", "hidden"},
    {"Revision5", "NField", "label", {237, 395, 183, 23}, "Helvetica", 16, true, 'L', 0x000000, "", ""},
    {"Revision5", "Separator1", "rule", {0, 208, 680, 10}, "", 0, false, '-', -1, "", "hidden"},
    {"Revision5", "Line10", "line", {156, 128, 217, 111}, "", 0, false, '-', 0x000000, "", "hidden"},
    {"RevHelp", "StaticText5", "label", {243, 5, 193, 25}, "Helvetica", 16, true, 'C', 0x5410d1,
     "Tallimo", "oneLine"},
    {"RevHelp", "StaticText6", "label", {16, 64, 644, 39}, "Helvetica", 16, true, 'L', 0x4618c6,
     "For Numbers Greater Than 1, with a decimal point, but the answer is a whole number.", ""},
    {"RevHelp", "StaticText8", "label", {16, 34, 515, 22}, "Helvetica", 16, true, 'L', 0x131ba8,
     "Rounding Off to the Specified Number of Significant Figures. (Continued)", "oneLine"},
    {"RevHelp", "StaticText1", "label", {22, 154, 369, 24}, "Helvetica", 16, true, 'L', 0x32323d, "Examples:", ""},
    {"RevHelp", "StaticText13", "label", {20, 105, 633, 37}, "Helvetica", 16, true, 'L', 0xef1f1d,
     "If the answer has no decimal point, follow the rule for whole numbers when writing the answer.", ""},
    {"RevHelp", "StaticText2", "label", {27, 179, 532, 17}, "Courier", 16, true, 'L', 0x32323d,
     "1. Round off 4 284.68 correct to 4 significant figures.", ""},
    {"RevHelp", "StaticText3", "label", {56, 199, 369, 17}, "Courier", 16, true, 'L', 0x32323d,
     "Answer:   4 285", ""},
    {"RevHelp", "StaticText4", "label", {27, 237, 563, 26}, "Courier", 16, true, 'L', 0x32323d,
     "2. Round off 4 284.68 correct to 3 significant figures.", ""},
    {"RevHelp", "StaticText7", "label", {56, 257, 369, 17}, "Courier", 16, true, 'L', 0x32323d, "Answer:      ", ""},
    {"RevHelp", "StaticText25", "hover", {227, 258, 16, 16}, "Helvetica", 14, true, 'L', 0x4618c6, "?", ""},
    {"RevHelp", "StaticText9", "label", {27, 294, 626, 27}, "Courier", 16, true, 'L', 0x32323d,
     "3. Round off 4 284.68 correct to 2 significant figures.", ""},
    {"RevHelp", "StaticText10", "label", {55, 314, 369, 17}, "Courier", 16, true, 'L', 0x32323d, "Answer:     ", ""},
    {"RevHelp", "StaticText14", "hover", {227, 315, 16, 16}, "Helvetica", 14, true, 'L', 0x4618c6, "?", ""},
    {"RevHelp", "StaticText17", "label", {152, 314, 41, 17}, "Courier", 16, true, 'L', 0x32323d, "4 3", ""},
    {"RevHelp", "StaticText20", "label", {171, 314, 41, 17}, "Courier", 16, true, 'L', 0x32323d, " 00", ""},
    {"RevHelp", "StaticText11", "label", {27, 350, 597, 26}, "Courier", 16, true, 'L', 0x32323d,
     "4. Round off 4 284.68 correct to 1 significant figure.", ""},
    {"RevHelp", "StaticText12", "label", {56, 370, 369, 17}, "Courier", 16, true, 'L', 0x32323d, "Answer:     ", ""},
    {"RevHelp", "StaticText15", "hover", {227, 371, 16, 16}, "Helvetica", 14, true, 'L', 0x4618c6, "?", ""},
    {"RevHelp", "BackButton", "button", {564, 480, 60, 18}, "System", 12, false, '-', -1, "OK", "default"},
    {"RevHelp", "StaticText26", "label", {27, 407, 642, 62}, "Helvetica", 16, true, 'L', 0x184b81,
     "Note that the place values of the numbers do not change.\n"
     "(For example, the number 4 is in the thousands position in each original number and its answer.)",
     ""},
    {"RevHelp", "StaticText24", "label", {26, 484, 423, 17}, "Helvetica", 12, true, 'L', 0x1822cd,
     "Place mouse pointer over blue '?' to see the significant figures in red.", ""},
    {"RevHelp", "StaticText16", "label", {152, 257, 78, 18}, "Courier", 16, true, 'L', 0x32323d, "4 28", ""},
    {"RevHelp", "StaticText18", "label", {152, 370, 25, 19}, "Courier", 16, true, 'L', 0x32323d, "4", ""},
    {"RevHelp", "Separator1", "rule", {9, 138, 660, 10}, "", 0, false, '-', -1, "", ""},
    {"RevHelp", "Separator2", "rule", {9, 217, 660, 10}, "", 0, false, '-', -1, "", ""},
    {"RevHelp", "Separator3", "rule", {9, 275, 660, 10}, "", 0, false, '-', -1, "", ""},
    {"RevHelp", "Separator4", "rule", {9, 333, 660, 10}, "", 0, false, '-', -1, "", ""},
    {"RevHelp", "Separator5", "rule", {9, 388, 660, 10}, "", 0, false, '-', -1, "", ""},
    {"RevHelp", "Separator6", "rule", {9, 460, 660, 10}, "", 0, false, '-', -1, "", ""},
    {"RevHelp", "StaticText19", "label", {181, 257, 78, 18}, "Courier", 16, true, 'L', 0x32323d, " 0", ""},
    {"RevHelp", "StaticText21", "label", {162, 370, 47, 19}, "Courier", 16, true, 'L', 0x32323d, " 000", ""},
};

PageWindow *build(const QString &page)
{
    if (page == QLatin1String("Revision3"))
        return Revision3::instance();
    if (page == QLatin1String("Revision4"))
        return Revision4::instance();
    if (page == QLatin1String("Revision5"))
        return Revision5::instance();
    return RevHelp::instance();
}

void closeAllPages()
{
    for (int n = 1; n <= 6; ++n) {
        if (PageWindow *p = existing(n))
            p->closePage();
    }
    if (RevHelp::existing())
        RevHelp::existing()->closePage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QColor rgb(int c) { return QColor::fromRgb(QRgb(c)); }

// Moves the pointer over the page, as the window system reports it to the page's window.
void pointTo(const PageWindow *page, QPoint at) { QTest::mouseMove(page->windowHandle(), at); }

// A spot of the page where nothing takes the pointer.
constexpr QPoint kAway(660, 250);

// The pointer comes onto the page at kAway. The test's window system reports no entering
// of the window itself, and drops a move to where the pointer already is.
void pointerOnto(const PageWindow *page)
{
    pointTo(page, kAway + QPoint(0, 1));
    pointTo(page, kAway);
}

Qt::Alignment horizontal(char a)
{
    return a == 'C' ? Qt::AlignHCenter : a == 'R' ? Qt::AlignRight : Qt::AlignLeft;
}

QString family(const char *face)
{
    return qstrcmp(face, "System") == 0 ? QApplication::font().family() : QString::fromLatin1(face);
}

void expectFont(const QWidget *w, const Design &d)
{
    QCOMPARE(w->font().family(), family(d.face));
    QCOMPARE(w->font().pixelSize(), d.size);
    QCOMPARE(w->font().bold(), d.bold);
    QVERIFY(!w->font().italic() && !w->font().underline());
}

// The texts that the pages' labels build when they open, by page, from the separators.
struct Seps {
    QString d, t, td;
};
using Texts = QList<QPair<const char *, QString>>;

Texts revision3Texts(const Seps &s)
{
    const QString &S = s.t;
    const bool none = S.isEmpty();
    return {
        {"StaticText1", "Example 1: Round off 42" + S + "359 correct to 3 significant figures."},
        {"StaticText2", none ? "" : "4"},
        {"StaticText11", "42" + S + "4"},
        {"StaticText16", "Example 2: Round off 2" + S + "365" + S + "383 correct to 4 significant figures."},
        {"StaticText17", none ? "" : "2"},
        {"StaticText18", none ? "3" : S + "3"},
        {"StaticText19", none ? "83" : " 83"},
        {"StaticText22", "2" + S + "365"},
        {"StaticText23", "2" + S + "365"},
        {"StaticText25", none ? "00" : " 00"},
        {"StaticText33", S + "0"},
        {"StaticText34", none ? "4" : "2"},
        {"StaticText47", S + "0"},
        {"StaticText48", none ? "2" : S},
        {"StaticText49", none ? "2" : S},
        // fixed cells
        {"StaticText3", "5"},
        {"StaticText35", "3"},
        {"StaticText13", "00"},
    };
}

Texts revision4Texts(const Seps &s)
{
    const QString &D = s.d, &TD = s.td;
    return {
        {"StaticText1", "Example 1: Round off 32" + D + "168 correct to 3 significant figures."},
        {"StaticText25", D + "1"},
        {"StaticText11", "32" + D + "2"},
        {"StaticText16", "Example 2: Round off 18" + D + "192" + TD + "86 correct to 4 significant figures."},
        {"StaticText35", D + "1"},
        {"StaticText19", TD + "86"},
        {"StaticText23", "18" + D + "19"},
        {"StaticText39", TD + "86"},
        {"StaticText2", "3"},
        {"StaticText18", "2"},
    };
}

Texts revision5Texts(const Seps &s)
{
    const QString &D = s.d, &TD = s.td;
    const bool none = TD.isEmpty();
    return {
        {"StaticText1", "Example 1: Round off 0" + D + "012" + TD + "679 correct to 3 significant figures."},
        {"StaticText34", "0" + D + "0"},
        {"StaticText51", none ? "6" : TD},
        {"StaticText35", none ? "7" : " 6"},
        {"StaticText3", none ? "9" : "7"},
        {"StaticText4", none ? "" : "9"},
        {"StaticText10", none ? "+1 " : "+1"},
        {"StaticText11", "0" + D + "0"},
        {"StaticText47", "12" + TD + "7"},
        {"StaticText16",
         "Example 2: Round off 0" + D + "008" + TD + "063" + TD + "469 correct to 4 significant figures."},
        {"StaticText13", none ? "0" + D + "00" : "0" + D + "00 "},
        {"StaticText17", none ? "8" : "8 "},
        {"StaticText36", TD + "0"},
        {"StaticText18", none ? "4" : TD + "4"},
        {"StaticText19", none ? "69" : " 69"},
        {"StaticText23", none ? "0" + D + "00" : "0" + D + "00 "},
        {"StaticText48", "8" + TD + "063"},
        {"StaticText49", none ? "4" : TD + "4"},
        {"StaticText50", none ? "69" : " 69"},
        {"StaticText2", "1"},
        {"StaticText22", "2"},
        {"StaticText37", "6"},
        {"StaticText38", "3"},
    };
}

Texts revHelpTexts(const Seps &s)
{
    const QString &T = s.t, &D = s.d;
    const bool none = T.isEmpty();
    return {
        {"StaticText2", "1. Round off 4" + T + "284" + D + "68 correct to 4 significant figures."},
        {"StaticText4", "2. Round off 4" + T + "284" + D + "68 correct to 3 significant figures."},
        {"StaticText9", "3. Round off 4" + T + "284" + D + "68 correct to 2 significant figures."},
        {"StaticText11", "4. Round off 4" + T + "284" + D + "68 correct to 1 significant figure."},
        {"StaticText3", "Answer:   4" + T + "285"},
        {"StaticText12", "Answer:   "},
        {"StaticText16", "4" + T + "28"},
        {"StaticText17", "4" + T + "3"},
        {"StaticText21", T + "000"},
        {"StaticText19", none ? "0" : " 0"},
        {"StaticText20", none ? "00" : " 00"},
        {"StaticText7", "Answer:      "},
        {"StaticText10", "Answer:     "},
        {"StaticText18", "4"},
    };
}

// A press of "Continue" as the design lists it: "show A B; hide C; colour D=dc00dc;
// start Timer1 countLabel; push". "ST" abbreviates "StaticText". A name ending in "?set"
// or "?empty" counts only with the page's separator set or empty.
struct Press {
    QStringList shows, hides;
    QMap<QString, QColor> colours;
    QString timer;
    bool pushes = false;
};

Press parsePress(const QString &script, bool separatorSet)
{
    Press p;
    for (const QString &part : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QStringList words = part.simplified().split(QLatin1Char(' '));
        const QString verb = words.takeFirst();
        QStringList names;
        for (QString w : words) {
            if (w.endsWith(QLatin1String("?set"))) {
                if (!separatorSet)
                    continue;
                w.chop(4);
            } else if (w.endsWith(QLatin1String("?empty"))) {
                if (separatorSet)
                    continue;
                w.chop(6);
            }
            if (w.startsWith(QLatin1String("ST")))
                w = QLatin1String("StaticText") + w.mid(2);
            names << w;
        }
        if (verb == QLatin1String("show")) {
            p.shows << names;
        } else if (verb == QLatin1String("hide")) {
            p.hides << names;
        } else if (verb == QLatin1String("colour")) {
            for (const QString &n : names)
                p.colours.insert(n.section(QLatin1Char('='), 0, 0),
                                 rgb(n.section(QLatin1Char('='), 1).toInt(nullptr, 16)));
        } else if (verb == QLatin1String("start")) {
            p.timer = names.value(0);
            p.shows << names.value(1);
        } else if (verb == QLatin1String("push")) {
            p.pushes = true;
        }
    }
    return p;
}

const char *const kRevision3Presses[] = {
    "show ST1",
    "show ST2 ST34 ST35 ST3 ST4 ST41 ST48",
    "show ST7",
    "start Timer1 ST36",
    "show ST9 Line1 Line2 Line4 ST10; colour ST3=dc00dc",
    "show ST11",
    "show ST12 ST13; colour ST3=ff0000 ST4=ff0000",
    "show ST14 ST15 ST44 ST45 Separator1; colour ST13=000000 ST3=738ec4 ST4=738ec4",
    "show ST16",
    "show ST17 ST37 ST38 ST39 ST18 ST19 ST42 ST49",
    "show ST20",
    "start Timer2 ST40",
    "show ST21 Line8?set Line10?empty ST22 ST33; colour ST18=dc00dc",
    "show ST23 ST24 ST25 ST47 Line5 Line6; colour ST19=ff0000",
    "show ST26 ST27 ST46; colour ST25=000000 ST19=738ec4",
    "show ST28 ST29 ST31 ST43 Rectangle1 Rectangle2 NField AField; push; hide PushButton3",
};

const char *const kRevision4Presses[] = {
    "show ST1",
    "show ST2 ST22 ST25 ST3 ST4 ST37",
    "show ST7",
    "start Timer1 ST40",
    "show ST9 Line1 Line2 Line4 ST10; colour ST3=dc00dc",
    "show ST12 ST11; colour ST3=ff0000 ST4=ff0000",
    "show ST14 ST15 Separator1",
    "show ST16",
    "show ST17 ST34 ST35 ST36 ST18 ST19 ST42",
    "show ST20",
    "start Timer2 ST33",
    "show ST21 ST23 ST38 ST39 Line5 Line6 Line8; colour ST23=0000ff ST18=dc00dc",
    "hide ST38",
    "show ST24; hide ST39; colour ST19=ff0000",
    "show ST13 ST26 ST27 PushButton4; colour ST23=000000",
    "show ST28 ST29 ST31 ST43 Rectangle1 Rectangle2 AField; push; hide PushButton3",
};

const char *const kRevision5Presses[] = {
    "show ST1",
    "show ST2 ST22 ST35 ST3 ST4 ST34 ST41 ST51",
    "show ST7 ST25",
    "start Timer1 ST40",
    "show ST9 Line4?set Line11?empty Line1 Line2 ST10; colour ST3=dc00dc?set ST35=dc00dc?empty",
    "show ST11 ST12 ST47; colour ST3=ff0000 ST4=ff0000?set ST35=ff0000?empty",
    "show ST14 ST15 ST44 ST45 Separator1; colour ST35=738ec4?empty ST3=738ec4 ST4=738ec4",
    "show ST16",
    "show ST13 ST17 ST36 ST37 ST38 ST18 ST19 ST42",
    "show ST20 ST33",
    "start Timer2 ST39",
    "show ST21 Line5 Line6 Line8?set Line12?empty ST23 ST48 ST49 ST50; colour ST48=0000ff ST18=dc00dc",
    "hide ST49",
    "show ST24; hide ST50; colour ST19=ff0000",
    "show ST26 ST27 ST46; colour ST18=738ec4 ST19=738ec4 ST48=000000",
    "show ST28 ST29 ST31 ST43 Rectangle1 Rectangle2 AField; push; hide PushButton3",
};

// What a freshly opened rounding page shows: its frame, and the practice area's empty
// labels.
QStringList openingControls()
{
    QStringList names = {"CButton",    "NextButton",  "BackButton",   "StaticText5", "StaticText8", "StaticText6",
                         "Line9",      "PushButton3", "StaticText30", "NumberText",  "NField",      "Rtext"};
    names.sort();
    return names;
}

}  // namespace

Q_DECLARE_METATYPE(Seps)

class TestRoundingPages : public QObject {
    Q_OBJECT

    ExerciseFixture f;


    // A page built afresh with "." and blanks, for reading its design.
    static PageWindow *designPage(const char *name)
    {
        closeAllPages();
        Separators::use(".", " ", " ");
        return build(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    void cleanup() { closeAllPages(); }
    void cleanupTestCase() { f.closeAll(); }

    // Each control as designed: kind, box, font, alignment, colour, wrapping, whether
    // shown and enabled, default button, and its text.
    void form_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kDesign)); ++i)
            QTest::addRow("%s.%s", kDesign[i].page, kDesign[i].name) << i;
    }

    void form()
    {
        QFETCH(int, row);
        const Design &d = kDesign[row];
        PageWindow *page = designPage(d.page);
        const QString flags = QString::fromLatin1(d.flags);
        const bool hidden = flags.contains(QLatin1String("hidden"));
        QObject *control = Form::findControl(page, d.name);
        QVERIFY(control);
        QCOMPARE(control->parent(), page);
        const QRect box(d.box[0], d.box[1], d.box[2], d.box[3]);
        const QString kind = QString::fromLatin1(d.kind);

        if (kind == QLatin1String("timer")) {
            auto *t = qobject_cast<QTimer *>(control);
            QVERIFY(t);
            QCOMPARE(t->interval(), 900);
            QVERIFY(!t->isSingleShot());
            QVERIFY(!t->isActive());
            return;
        }
        auto *w = qobject_cast<QWidget *>(control);
        QVERIFY(w);
        QCOMPARE(w->isHidden(), hidden);
        QCOMPARE(w->isEnabled(), !flags.contains(QLatin1String("disabled")));

        if (kind == QLatin1String("label") || kind == QLatin1String("hover")) {
            auto *l = qobject_cast<StaticText *>(w);
            QVERIFY(l);
            const bool hover = kind == QLatin1String("hover");
            QCOMPARE(qobject_cast<HoverText *>(w) != nullptr, hover);
            // Only a hint takes the pointer; every other label lets it through.
            QCOMPARE(l->testAttribute(Qt::WA_TransparentForMouseEvents), !hover);
            QCOMPARE(l->designGeometry(), box);
            expectFont(l, d);
            QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, horizontal(d.align));
            QCOMPARE(l->textFormat(), Qt::PlainText);
            QCOMPARE(l->wordWrap(), !flags.contains(QLatin1String("oneLine")));
            QCOMPARE(Controls::textColor(l), rgb(d.colour));
            // RevHelp's last answer line is rebuilt shorter than its design text.
            const bool rebuiltShorter = qstrcmp(d.page, "RevHelp") == 0 && qstrcmp(d.name, "StaticText12") == 0;
            QCOMPARE(l->text(), rebuiltShorter ? QStringLiteral("Answer:   ") : QString::fromUtf8(d.text));
        } else if (kind == QLatin1String("button")) {
            auto *b = qobject_cast<PushButton *>(w);
            QVERIFY(b);
            QCOMPARE(b->geometry(), box);
            expectFont(b, d);
            QCOMPARE(b->text(), QString::fromUtf8(d.text));
            QCOMPARE(b->isDefault(), flags.contains(QLatin1String("default")));
            QVERIFY(!b->autoDefault());
        } else if (kind == QLatin1String("field")) {
            auto *t = qobject_cast<TextField *>(w);
            QVERIFY(t);
            QCOMPARE(t->geometry(), box);
            expectFont(t, d);
            QCOMPARE(t->alignment() & Qt::AlignHorizontal_Mask, horizontal(d.align));
            QCOMPARE(Controls::textColor(t), rgb(d.colour));
            QCOMPARE(t->palette().color(QPalette::Base), rgb(0xffffff));
            QCOMPARE(t->mostCharacters, 30);
            QVERIFY(!t->isReadOnly());
            QCOMPARE(t->echoMode(), QLineEdit::Normal);
            QVERIFY(t->hasFrame());
            QVERIFY(t->text().isEmpty());
        } else if (kind == QLatin1String("line")) {
            auto *l = qobject_cast<LineControl *>(w);
            QVERIFY(l);
            QCOMPARE(l->from(), QPoint(d.box[0], d.box[1]));
            QCOMPARE(l->to(), QPoint(d.box[2], d.box[3]));
            QCOMPARE(l->color(), rgb(0x000000));
        } else if (kind == QLatin1String("rect")) {
            auto *r = qobject_cast<RectangleControl *>(w);
            QVERIFY(r);
            QCOMPARE(r->geometry(), box);
            QCOMPARE(r->fillColor(), rgb(0xffffff));
            QCOMPARE(r->borderColor(), rgb(0x000000));
        } else if (kind == QLatin1String("rule")) {
            auto *r = qobject_cast<RuleControl *>(w);
            QVERIFY(r);
            QCOMPARE(r->geometry(), box);
            QCOMPARE(r->frameShape(), QFrame::HLine);
        } else {
            QFAIL(d.kind);
        }
    }

    // The controls are made in the design's order, which is also their stacking order,
    // and the page has no others.
    void creationOrder_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *p : {"Revision3", "Revision4", "Revision5", "RevHelp"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }

    void creationOrder()
    {
        QFETCH(QString, page);
        QStringList design;
        for (const Design &d : kDesign) {
            if (page == QLatin1String(d.page))
                design << QString::fromLatin1(d.name);
        }
        PageWindow *w = designPage(page.toLatin1().constData());
        QStringList made;
        // The controls: widgets and timers (the page also owns its drill's controller).
        for (const QObject *o : w->children()) {
            const bool control = o->isWidgetType() || qobject_cast<const QTimer *>(o);
            if (control && !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
                made << o->objectName();
        }
        QCOMPARE(made, design);
    }

    // The window of every page; Escape leaves it as it is, and only the drill's "OK" or
    // the note's "OK" is a default button.
    void frame_data() { creationOrder_data(); }

    void frame()
    {
        QFETCH(QString, page);
        PageWindow *w = designPage(page.toLatin1().constData());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->objectName(), page);
        QCOMPARE(w->size(), QSize(680, 510));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tallimo"));
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(w->palette().color(QPalette::Window), rgb(0xffe3e3));
        // The title, grown to show its text whole, keeps to one line above the heading.
        const StaticText *title = w->label("StaticText8");
        QVERIFY(title->geometry().height() < 2 * title->fontMetrics().lineSpacing());
        QVERIFY(title->geometry().bottom() < w->label("StaticText6")->designGeometry().top() + 2);

        const QStringList before = shownControls(w);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QCOMPARE(shownControls(w), before);
        QVERIFY(w->isCurrent());
    }

    // The labels' texts with the student's separators, the empty ones included (a fresh
    // preferences folder leaves both group separators empty).
    void separatorLabels_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Seps>("seps");
        for (const char *page : {"Revision3", "Revision4", "Revision5", "RevHelp"}) {
            for (const QString d : {".", ","}) {
                for (const QString t : {"", " ", ",", "'"}) {
                    if (t == d)
                        continue;
                    for (const QString &td : {t, QString()}) {
                        if (t.isEmpty() && !td.isEmpty())
                            continue;
                        QTest::addRow("%s dec '%s' group '%s' decimals '%s'", page, qPrintable(d), qPrintable(t),
                                      qPrintable(td))
                            << QString::fromLatin1(page) << Seps{d, t, td};
                        if (t.isEmpty())
                            break;
                    }
                }
            }
        }
    }

    void separatorLabels()
    {
        QFETCH(QString, page);
        QFETCH(Seps, seps);
        Separators::use(seps.d, seps.t, seps.td);
        PageWindow *w = build(page);
        const Texts texts = page == QLatin1String("Revision3")   ? revision3Texts(seps)
                            : page == QLatin1String("Revision4") ? revision4Texts(seps)
                            : page == QLatin1String("Revision5") ? revision5Texts(seps)
                                                                 : revHelpTexts(seps);
        for (const auto &[name, text] : texts) {
            StaticText *l = w->label(name);
            QVERIFY2(l, name);
            QVERIFY2(l->text() == text, qPrintable(QStringLiteral("%1: \"%2\", not \"%3\"")
                                                     .arg(QLatin1String(name), l->text(), text)));
        }
    }

    // The texts follow the separators of the moment a page is built: a page closed and
    // reached again shows the new ones.
    void rebuiltPagesTakeNewSeparators()
    {
        f.open();
        Separators::use(".", " ", " ");
        PageWindow *page = reach(f, 3);
        QVERIFY(page);
        QCOMPARE(page->label("StaticText48")->text(), QStringLiteral(" "));
        Separators::use(".", "'", "'");
        QCOMPARE(page->label("StaticText48")->text(), QStringLiteral(" "));  // built already
        click(page->button("NextButton"));
        PageWindow *next = Revision4::existing();
        QVERIFY(next);
        QCOMPARE(next->label("StaticText19")->text(), QStringLiteral("'86"));
        click(next->button("BackButton"));
        page = Revision3::existing();
        QVERIFY(page);
        QCOMPARE(page->label("StaticText48")->text(), QStringLiteral("'"));
        QCOMPARE(page->label("StaticText1")->text(),
                 QStringLiteral("Example 1: Round off 42'359 correct to 3 significant figures."));
    }

    // Each press of "Continue" shows, hides and colours exactly what its step lists; a
    // count holds the button until it ends; the last step opens the practice area,
    // pushes the drill's start button while "Continue" is still there, then hides it.
    void reveal_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("groupDec");
        QTest::newRow("Revision3, blank") << 3 << " " << " ";
        QTest::newRow("Revision3, apostrophe") << 3 << "'" << "'";
        QTest::newRow("Revision3, no separator") << 3 << "" << "";
        QTest::newRow("Revision4, blank") << 4 << " " << " ";
        QTest::newRow("Revision4, no separator") << 4 << "" << "";
        QTest::newRow("Revision5, comma") << 5 << "," << ",";
        QTest::newRow("Revision5, decimals not grouped") << 5 << " " << "";
    }

    void reveal()
    {
        QFETCH(int, number);
        QFETCH(QString, group);
        QFETCH(QString, groupDec);
        f.open();
        Separators::use(".", group, groupDec);
        PageWindow *page = reach(f, number);
        QVERIFY(page);
        const char *const *presses = number == 3   ? kRevision3Presses
                                     : number == 4 ? kRevision4Presses
                                                   : kRevision5Presses;
        const bool set = !(number == 3 ? group : groupDec).isEmpty();

        QCOMPARE(shownControls(page), openingControls());
        for (QTimer *t : page->findChildren<QTimer *>())
            QVERIFY(!t->isActive());

        PushButton *cont = page->button("PushButton3");
        PushButton *start = page->button("PushButton1");
        // What the page shows when the drill's button goes down, before its action runs.
        QStringList shownAtPush;
        bool continueShownAtPush = false;
        int pushes = 0;
        connect(start, &QAbstractButton::pressed, this, [&] {
            ++pushes;
            shownAtPush = shownControls(page);
            continueShownAtPush = page->shown("PushButton3");
        });

        for (int k = 0; k < 16; ++k) {
            const Press p = parsePress(QString::fromLatin1(presses[k]), set);
            const QString step = QStringLiteral("press %1").arg(k + 1);
            const QStringList before = shownControls(page);
            const auto coloursBefore = labelColours(page);
            QVERIFY2(cont->isVisible() && cont->isEnabled(), qPrintable(step));
            press(page);
            QStringList after = p.pushes ? shownAtPush : shownControls(page);
            if (p.pushes)
                after.removeAll(QStringLiteral("PushButton3"));

            QStringList expected = before;
            for (const QString &n : p.shows) {
                if (!expected.contains(n))
                    expected << n;
            }
            for (const QString &n : p.hides)
                expected.removeAll(n);
            expected.sort();
            QVERIFY2(after == expected, qPrintable(step + ": shows " + after.join(' ') + "\nexpected " +
                                                   expected.join(' ')));

            const auto coloursAfter = labelColours(page);
            for (auto it = coloursAfter.cbegin(); it != coloursAfter.cend(); ++it) {
                const QColor want = p.colours.value(it.key(), coloursBefore.value(it.key()));
                QVERIFY2(it.value() == want, qPrintable(step + ": " + it.key() + " " + it.value().name()));
            }

            if (!p.timer.isEmpty()) {
                QCOMPARE(cont->text(), QStringLiteral("Wait"));
                QVERIFY(!cont->isEnabled());
                QCOMPARE(runningTimer(page), page->control<QTimer>(p.timer.toLatin1().constData()));
                QVERIFY(endCount(page) > 0);
                QCOMPARE(cont->text(), QStringLiteral("Continue"));
            } else {
                QCOMPARE(runningTimer(page), nullptr);
            }
            QCOMPARE(pushes, p.pushes ? 1 : 0);
        }
        QVERIFY(continueShownAtPush);
        QVERIFY(cont->isHidden());
        QVERIFY(cont->isEnabled());  // hidden, not disabled
    }

    // At the opening, "Continue" stands before the first step: no step repeats, and
    // pressing it with a count running does nothing.
    void continueWaitsForTheCount()
    {
        f.open();
        Separators::use(".", " ", " ");
        PageWindow *page = reach(f, 4);
        QVERIFY(page);
        pressThrough(page, 3);
        press(page);
        QVERIFY(runningTimer(page));
        const QStringList shown = shownControls(page);
        press(page);  // disabled: nothing happens
        QCOMPARE(shownControls(page), shown);
        QCOMPARE(endCount(page), 4);
        press(page);  // step 5, not the start again
        QVERIFY(page->shown("StaticText9"));
        QCOMPARE(runningTimer(page), nullptr);
    }

    // A hint colours its target alone while the pointer rests on it, then leaves it
    // black; one not yet revealed colours nothing.
    void hoverHints_data()
    {
        QTest::addColumn<int>("number");  // 0: the note
        QTest::addColumn<int>("presses");  // that reveal the hint
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("target");
        QTest::newRow("Revision3, 42 400") << 3 << 8 << "StaticText45" << "StaticText11";
        QTest::newRow("Revision3, 2 365 000") << 3 << 15 << "StaticText46" << "StaticText23";
        QTest::newRow("Revision5, 0.012 7") << 5 << 7 << "StaticText45" << "StaticText47";
        QTest::newRow("Revision5, 0.008 063") << 5 << 15 << "StaticText46" << "StaticText48";
        QTest::newRow("RevHelp, 4 280") << 0 << 0 << "StaticText25" << "StaticText16";
        QTest::newRow("RevHelp, 4 300") << 0 << 0 << "StaticText14" << "StaticText17";
        QTest::newRow("RevHelp, 4 000") << 0 << 0 << "StaticText15" << "StaticText18";
    }

    void hoverHints()
    {
        QFETCH(int, number);
        QFETCH(int, presses);
        QFETCH(QString, hint);
        QFETCH(QString, target);
        f.open();
        Separators::use(".", ",", ",");
        PageWindow *page = number ? reach(f, number) : RevHelp::instance();
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        auto *h = page->control<HoverText>(hint.toLatin1().constData());
        QVERIFY(h);
        const QPoint on = h->mapTo(page, h->rect().center());
        const QPoint away = kAway;
        pointerOnto(page);

        if (presses > 0) {
            pressThrough(page, presses - 1);
            QVERIFY(h->isHidden());
            const auto colours = labelColours(page);
            pointTo(page, on);
            QCOMPARE(labelColours(page), colours);
            pointTo(page, away);
            press(page);
            QVERIFY(!h->isHidden());
        }

        auto expected = labelColours(page);
        pointTo(page, on);
        expected[target] = rgb(0xff0000);
        QCOMPARE(labelColours(page), expected);
        pointTo(page, away);
        expected[target] = rgb(0x000000);
        QCOMPARE(labelColours(page), expected);
        pointTo(page, on);
        QCOMPARE(Controls::textColor(page->label(target.toLatin1().constData())), rgb(0xff0000));
        pointTo(page, away);
    }

    // Straight from one "?" onto the next: the first target turns black, the second red.
    void movingFromHintToHint()
    {
        Separators::use(".", " ", " ");
        PageWindow *page = RevHelp::instance();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const auto centre = [page](const char *name) {
            QWidget *w = page->control(name);
            return w->mapTo(page, w->rect().center());
        };
        pointerOnto(page);
        pointTo(page, centre("StaticText25"));
        QCOMPARE(Controls::textColor(page->label("StaticText16")), rgb(0xff0000));
        pointTo(page, centre("StaticText14"));
        QCOMPARE(Controls::textColor(page->label("StaticText16")), rgb(0x000000));
        QCOMPARE(Controls::textColor(page->label("StaticText17")), rgb(0xff0000));
        QCOMPARE(Controls::textColor(page->label("StaticText20")), rgb(0x32323d));  // the zeros stay
        pointTo(page, kAway);
        QCOMPARE(Controls::textColor(page->label("StaticText17")), rgb(0x000000));
    }

    // The note shows all it has from the start, and Return presses its "OK".
    void noteShowsEverythingAtOnce()
    {
        Separators::use(".", " ", " ");
        PageWindow *page = RevHelp::instance();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QStringList all = controlNames(page);
        all.sort();
        QCOMPARE(shownControls(page), all);
        QVERIFY(page->findChildren<QTimer *>().isEmpty());
        QTest::keyClick(page, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!RevHelp::existing());
        QVERIFY(Revision4::existing());  // no sum posed: back to the tutorial page
    }
};

QTEST_MAIN(TestRoundingPages)
#include "tst_roundingpages.moc"
