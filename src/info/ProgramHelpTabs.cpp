/*
 * Defines the rows of the program help window's six tabs and the order in which they are built.
 * Most tabs are one long paragraph whose blank lines, at kPitch pixels a line, leave room for
 * controls placed at fixed positions over it: buttons, the copy of the set-up panel, the award
 * pictures and the example rows. Rows marked with opens carry a template in which {D}, {T} and
 * {TD} stand for the decimal, thousands and decimal-group separators at build time. kBuildOrder
 * holds indexes into kTabs.
 */
#include "info/ProgramHelpTabs.h"

namespace ProgramHelpTabs {

namespace {

using namespace Form;

// This is the only shared colour. Every other colour is written in its row.
constexpr int kBlack = 0x000000;

// The long texts are laid out by lines: their empty lines hold the buttons, the copy of
// the set-up panel, the award pictures and the example rows, placed at 12 pixels a line.
constexpr int kPitch = 12;

// The Teach Me button (y 144) and the blue explanation (y 176) sit in the blank lines after item
// 1. Any text added above them pushes item 2 down but leaves these two rows where they are, so
// they would overlap the text.
constexpr Row kTutorial[] = {
    label("StaticText20", {35, 50, 610, 301}, helv(12), Align::Left, kBlack,
          "The tutorial is only available before you start the practice session. Once you start your practice, "
          "you may use the Help.\n"
          "\n\n"
          "To use the tutorial,\n"
          "\n"
          "1.  Click the 'Teach Me' button when it is active or use the keyboard shortcut (Ctrl+T).\n"
          "\n\n\n\n\n\n\n\n\n"
          "2.  Follow the instructions in each tutorial window.\n")
        .lineStep(kPitch),
    label("StaticText92", {57, 176, 576, 100}, helv(12), Align::Left, 0x000080,
          "The tutorial shows you how to identify and count the significant figures in a given number, the rules "
          "for giving numbers correct to the required number of significant figures, and a quick practice for "
          "each type of sum."),
    button("PushButton2", {106, 144, 76, 20}, "Teach Me").tooltip(kIllustration).noFocus(),
};

// The rows from StartButton onward rebuild the set-up panel for PracticeCopy::attach, which looks
// them up by these names. At build time, RadioButton1 is checked and StaticText4 is grey, while
// the figures, type and level choosers and their labels are hidden, which matches program mode and
// row 0 of PopupMenu2. AnswerForm and the type and level choosers share one area, and the topic
// handler shows one group and hides the other. Rows of PopupMenu2, PopupMenu3 and PopupMenu5 are
// cast to Topic, SumType and Level by position, so their order must stay in step with those enums.
constexpr Row kPractice[] = {
    label("StaticText1", {36, 50, 619, 430}, helv(12), Align::Left, kBlack,
          "To begin your practice, do the following:\n"
          "\n"
          "1.  Click a radio button to select the type of sums you wish to do. (Click to see details.)\n"
          "\n\n\n\n\n\n\n\n\n\n\n\n"
          "2.  For Significant Figures: Click the Popup Menu to select the format you wish to enter your answer "
          "in. (Optional)\n"
          "     For Standard Form:       Select the type of sums and the level, if available.\n"
          "\n\n\n\n\n\n"
          "3.  Type in your name. (If necessary, enter your class. If the date shown is wrong, correct it.)\n"
          "\n"
          "4.  Change the decimal separator, the thousands separator or the format, if necessary.\n"
          "\n\n\n\n"
          "5.  Click 'Practice Now' and follow the instructions on screen after that.\n"
          "\n\n\n"
          "Maximum number of sums per session: 300 (New sums will be generated with each session.)")
        .lineStep(kPitch),
    // The copy of the exercise window's set-up panel.
    button("StartButton", {442, 401, 98, 20}, "Practise Now").isDefault().tooltip(kIllustration).noFocus(),
    rect("Rectangle1", {61, 119, 128, 94}, 0xffcece, 0x000000),
    label("StaticText7", {69, 125, 100, 20}, system(12), Align::Left, kBlack, "SELECT MODE").oneLine(),
    label("StaticText2", {69, 143, 119, 20}, system(12), Align::Left, 0x5918bb, "Sums Provided By").oneLine(),
    radio("RadioButton1", {165, 165, 18, 18}, "").checked().tooltip(kIllustrationNotes),
    radio("RadioButton2", {165, 188, 18, 18}, "").tooltip(kIllustrationNotes),
    label("StaticText3", {61, 162, 95, 20}, system(12), Align::Right, 0x5918bb, "Tallimo").oneLine(),
    chooser("PopupMenu1", {382, 195, 71, 20}, system(12), "1\n2\n3\n4\n5\n6\n7\n8\n9\n10")
        .hidden()
        .tooltip(kIllustration),
    label("StaticText4", {58, 186, 98, 19}, system(12), Align::Right, 0xaaaaaa, "You, the User").oneLine(),
    label("StaticText16", {187, 193, 185, 24}, helv(12), Align::Right, 0x888888, "Number of Significant Figures:")
        .oneLine()
        .hidden(),
    label("StaticText50", {66, 269, 143, 13}, helv(12), Align::Left, kBlack, "Enter your answers in"),
    chooser("AnswerForm", {65, 286, 128, 15}, system(9), "Ordinary or Std Form\nOrdinary Form Only\nStandard Form Only")
        .tooltip(kIllustration),
    label("StaticText17", {53, 369, 540, 34}, helv(10), Align::Left, 0x004080,
          "Click on the Preferences menu item to make the changes. The changes can be saved as the default "
          "setting."),
    chooser("PopupMenu2", {60, 94, 132, 20}, system(10), "Significant Figures\nStandard Form"),
    canvas("Canvas1", {215, 103, 417, 100}).noFocus(),
    chooser("PopupMenu3", {52, 264, 148, 20}, system(9),
          "SELECT TYPE OF SUM\nConvert To Standard Form\nConvert To Ordinary Form\nAddition & Subtraction\n"
          "Multiplication & Division\nMiscellaneous")
        .hidden(),
    chooser("PopupMenu5", {96, 290, 73, 20}, system(10), "Average\nEasy").hidden(),
    label("StaticText9", {36, 289, 54, 21}, system(10), Align::Right, kBlack, "Level: ").oneLine().hidden(),
};

// The Help Me button at y 95 sits in the four blank lines that follow the first paragraph.
constexpr Row kHelp[] = {
    label("StaticText11", {36, 50, 617, 359}, helv(12), Align::Left, kBlack,
          "The help is available when there is a sum in the main window. If you have done a sum wrongly, you can "
          "use the help to check the method. (No marks will be deducted for this.) To use the help, click the "
          "'Help Me' button (Ctrl+H).\n"
          "\n\n\n\n"
          "When you click on the 'Help Me' button, you will see examples of numbers similar to the sum presented "
          "by Tallimo or the number entered by you. Illustrations on how to give answers to a required number of "
          "significant figures will be shown. You can follow these steps to work out the answer.\n")
        .lineStep(kPitch),
    button("HelpButton", {116, 95, 76, 20}, "Help Me").tooltip(kIllustration).noFocus(),
};

// A text-only tab: its blank lines only space the paragraphs, and no control is placed over them.
constexpr Row kSupport[] = {
    label("StaticText12", {36, 50, 553, 330}, helv(12), Align::Left, kBlack,
          "For more information, click the 'Info' button on the main window or refer to the User's Manual.\n"
          "\n\n"
          "System Requirements:\n"
          "\n"
          "A Linux desktop (X11 or Wayland)\n"
          "Qt 6.4 or later (Debian 12 or newer)\n"
          "\n\n"
          "To uninstall the program:\n"
          "\n"
          "If you installed the package: sudo apt remove tallimo\n"
          "If you installed it with cmake --install: delete the files listed in build/install_manifest.txt.\n"
          "Then delete the preferences file ~/.config/TallimoPref0.\n"
          "\n\n\n"
          "If you have any other questions, need support, or wish to report a bug, please contact us:\n"
          "\n"
          "E-mail: support@tallimo.example.org\n"
          "\n\n\n\n"
          "The Tallimo Project\n"
          "Worldwide\n"
          "Web site: https://tallimo.example.org/")
        .lineStep(kPitch),
};

// The four pictures at x 480 to 482 line up by y with the paragraphs of StaticText65, which starts
// at y 102 and is spaced by blank lines at kPitch. Any edit to that text means the pictures' y
// values must be moved to match.
constexpr Row kAwards[] = {
    label("StaticText59", {40, 50, 560, 37}, helv(12), Align::Left, kBlack,
          "In every session awards are given for good performance to encourage users to do more sums and to do "
          "them accurately.  "),
    picture("Image10", {480, 100, 32, 32}),
    picture("Image20", {480, 154, 32, 32}),
    picture("Image30", {480, 205, 32, 32}),
    picture("Image40", {482, 257, 32, 32}),
    label("StaticText65", {122, 102, 320, 280}, helv(12), Align::Left, kBlack,
          "The user is awarded a star for every 20 sums done correctly. The number of correct sums needed to earn "
          "an award varies with the mode and score.\n"
          "\n\n"
          "After getting three stars, the next award will be a medal.\n"
          "\n\n\n"
          "After two medals, the final award will be a cup.\n"
          "\n\n\n"
          "If the user gets 20 sums wrong, he gets a 'bomb'. If he has already received awards, the 'bomb' will "
          "replace his latest award. He will need to get another award to replace the 'bomb'.")
        .lineStep(kPitch),
};

// The example numbers are written with the separators of the moment the window is built:
// the decimal separator everywhere, the thousands separator only in "123 000", the
// decimal-group separator only in the decimals of rows 3 and 4.
constexpr Row kAnswers[] = {
    label("StaticText56", {40, 74, 593, 83}, helv(12), Align::Left, kBlack,
          "You may enter answers in ordinary form or standard form (scientific notation).\n"
          "\n"
          "Examples:\n"),
    label("StaticText61", {58, 132, 154, 18}, helv(12), Align::Left, kBlack, "Answers in Ordinary Form\n"),
    label("StaticText63", {217, 132, 198, 25}, helv(12), Align::Left, kBlack, "Answers in Standard Form"),
    label("StaticText64", {40, 259, 605, 49}, helv(12), Align::Left, kBlack,
          "The format or formats in which your answers will be accepted and marked by Tallimo can be selected "
          "using the Popup Menu. The printouts will also vary according to your selection."),
    label("StaticText5", {274, 154, 16, 16}, helv(10), Align::Left, kBlack, "5"),
    label("StaticText8", {281, 202, 16, 16}, helv(10), Align::Left, kBlack, "-1"),
    label("StaticText13", {274, 226, 16, 16}, helv(10), Align::Left, kBlack, "-3"),
    label("StaticText6", {379, 132, 159, 177}, helv(12), Align::Left, kBlack,
          "No. of Significant Figures\n\n3\n\n4\n\n4\n\n3\n")
        .lineStep(kPitch),
    label("StaticText14", {40, 383, 497, 52}, courier(14), Align::Left, kBlack, "Enter 1.23 x 10  as 1.23 x 10^5.")
        .opens("Enter 1{D}23 x 10  as 1{D}23 x 10^5."),
    label("StaticText15", {166, 381, 16, 16}, courier(12), Align::Left, kBlack, "5"),
    label("StaticText18", {58, 156, 154, 18}, helv(12), Align::Left, kBlack, "123 000").opens("123{T}000"),
    label("StaticText19", {58, 180, 54, 18}, helv(12), Align::Left, kBlack, "12.30").opens("12{D}30"),
    label("StaticText22", {58, 204, 154, 18}, helv(12), Align::Left, kBlack, "0.123 0").opens("0{D}123{TD}0"),
    label("StaticText23", {58, 228, 154, 18}, helv(12), Align::Left, kBlack, "0.001 23").opens("0{D}001{TD}23"),
    label("StaticText24", {198, 156, 74, 18}, helv(12), Align::Right, kBlack, "1.23 x 10").opens("1{D}23 x 10"),
    label("StaticText25", {205, 180, 74, 18}, helv(12), Align::Right, kBlack, "1.230 x 10").opens("1{D}230 x 10"),
    label("StaticText26", {205, 204, 74, 18}, helv(12), Align::Right, kBlack, "1.230 x 10").opens("1{D}230 x 10"),
    label("StaticText27", {198, 228, 74, 18}, helv(12), Align::Right, kBlack, "1.23 x 10").opens("1{D}23 x 10"),
    label("StaticText10", {40, 42, 311, 25}, helv(12, Bold), Align::Left, kBlack, "For sums on Significant Figures ")
        .oneLine(),
    label("StaticText21", {40, 305, 311, 25}, helv(12, Bold), Align::Left, kBlack,
          "For sums on Standard Form (Scientific Notation)")
        .oneLine(),
    label("StaticText28", {40, 337, 605, 49}, helv(12), Align::Left, kBlack,
          "Answers should be in Standard Form, except for sums which require you to convert numbers to ordinary "
          "form."),
};

}  // namespace

// kBuildOrder indexes into this array by position. Its first entry, 1, is Practice, and its last,
// 3, is Answers, which is built last.
const Tab kTabs[6] = {
    {"Tutorial", kTutorial}, {"Practice", kPractice}, {"Help", kHelp},
    {"Answers", kAnswers},   {"Awards", kAwards},     {"Support", kSupport},
};

// Practice, Tutorial, Help, Support, Awards, Answers.
const int kBuildOrder[6] = {1, 0, 2, 5, 4, 3};

}  // namespace ProgramHelpTabs
