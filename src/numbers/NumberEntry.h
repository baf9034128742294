#pragma once
// Keying in a number of the student's own, and the answer field's key filter, as plain
// functions of the field's text, caret, selection, key and separators. The exercise
// window only feeds them and writes their results back into its fields.
//
// Positions: a caret counts the characters in front of it (0 before the first); a
// character position counts from 1, and caret k stands just after character k.

#include <QString>

#include "numbers/SeparatorSet.h"
#include "numbers/Session.h"

namespace NumberEntry {

// A student's number has at most this many digits, however it is grouped.
constexpr int kMostDigits = 30;

// The editing keys as the key handlers see them.
inline QString backspaceKey() { return QString(QChar(8)); }
inline QString returnKey() { return QString(QChar(13)); }
inline QString leftKey() { return QString(QChar(28)); }
inline QString rightKey() { return QString(QChar(29)); }
inline QString deleteKey() { return QString(QChar(127)); }
// Select All (Ctrl+A): it changes no text, and every key after it is judged against the
// selection it leaves. Home and End reach the key handlers as the left and right arrows.
inline QString selectAllKey() { return QString(QChar(1)); }

// Every decimal digit of any script (full-width, Arabic-Indic, ...) as the digit 0 to 9
// it stands for; anything else as it is. The number and answer fields take typed, pasted
// and composed digits so, whatever the student's keyboard layout.
QString latinDigits(const QString &text);

// What a key typed into the number, answer and drill fields stands for: its digits as
// latinDigits makes them, and the keypad's decimal key (keypad, typing "." or "," as the
// layout has it) as the decimal separator in use, as spreadsheets and calculators take
// it: that separator may be on no key at all ("٫" in Arabic and Persian).
QString keyTyped(const QString &typed, bool keypad, const QString &dec);

// What the student is told of a "." or "," typed or pasted that is no separator in use,
// a decimal point as other desktops write it: which character the decimal separator is
// here, `The decimal separator here is "٫".` (decimalSeparatorHere). Empty for any
// other key.
QString decimalSeparatorHint(const QString &key, const Separators &s);
QString decimalSeparatorHere(const QString &dec);

// ---- Number field: key filter -------------------------------------------------------

struct KeyVerdict {
    bool refused = true;
    int row = 19;                       // the rule that decided; 0: Select All, which always passes
    bool backspace = false;             // a backspace without a selection
    bool backspaceOverSelection = false;
    bool decimalByGeneralRule = false;  // a decimal separator accepted by the general rule
};

// The number field's key filter. caret is the selection start as the last selection
// change stored it, selection the length of the selected text (0: a plain caret).
KeyVerdict filterNumberKey(const QString &text, int caret, int selection, const QString &key,
                           const QString &dec);

// Whether an accepted key changes the field's text (a backspace in the empty field or
// with the caret at the start changes nothing). The flags of a key that changes nothing
// must not outlive it.
bool keyChangesText(const QString &text, int caret, int selection, const QString &key);

// What counts against kMostDigits: every character except the separators, the decimal
// separator and the minus sign (a pasted letter counts like a digit).
int digitCount(const QString &text, const Separators &s);

// The part of a pasted text that fits beside `kept` (the field's text outside the
// selection): cut after the last character that keeps within kMostDigits.
QString pastable(const QString &pasted, const QString &kept, const Separators &s);

// ---- Number field: paste -------------------------------------------------------------

// Whether typing could have left this text in the field: its characters, group
// separators aside, typed one by one at the end of the empty field all pass the key
// filter and regroup into this very text.
bool typeable(const QString &text, const Separators &s);

enum class PasteVerdict {
    Accepted,
    NotANumber,  // the clipboard holds something besides digits, signs and separators
    OtherDecimalPoint,  // ... only a "." or "," that is no separator in use
    Misplaced,   // a number, but where the caret is it would not leave a proper one
    Full,        // the field already holds kMostDigits digits
};

struct Paste {
    PasteVerdict verdict = PasteVerdict::NotANumber;
    QString inserted;  // what goes in over the selection: trimmed, cut to the digits left
    QString text;      // the field's text afterwards, as its text change will leave it
    int caret = 0;     // just after the pasted characters in that text
};

// A paste of `pasted` over the selection [selectionStart, selectionStart + selection) of
// text. Its digits count as latinDigits makes them.
Paste paste(const QString &text, int selectionStart, int selection, const QString &pasted, const Separators &s);

// What the message line says of a paste that changed nothing.
QString pasteRefusal(PasteVerdict v, const Separators &s);

// ---- Number field: text change ------------------------------------------------------

// Group separators among the characters 2 to `caret` of text; a character that is both
// the thousands separator and the decimal-group separator counts twice.
int separatorsBefore(const QString &text, int caret, const Separators &s);

struct DecimalRepair {
    QString text;
    int caret = -1;  // where the last repair put the caret; -1 when nothing was repaired
};

// Resolves a second decimal separator. caretAfter is the caret just after the typed or
// pasted text; before is the field's text before that edit, put back when the second
// separator cannot be placed.
DecimalRepair repairDecimalSeparators(const QString &text, int caretAfter, const QString &before,
                                      const QString &dec);

// The text without its group separators.
QString withoutSeparators(const QString &text, const Separators &s);

// A number the chooser can offer figures for: without its group separators it is an
// optional "-", digits and at most one decimal separator, it is not empty, not the
// decimal separator or "-" alone, and a text of two or more characters is not zero.
// A lone "0" is valid; "00", "0.", "-0" are not.
bool isValidNumber(const QString &text, const Separators &s);

// The text with its separators taken out and put back in threes (groupDigits).
QString regroup(const QString &text, const Separators &s);

// The facts the caret repair reads.
struct CaretFacts {
    QString text;                 // the regrouped text
    int caretAtKey = 0;           // caret at the last key press
    int undoCaret = 0;            // caret to restore after Undo
    int lengthAtKey = 0;          // length at the last key press
    int regroupedLength = 0;      // length after regrouping
    int separatorsEdited = 0;     // group separators before caretAtKey as the edit left the text
    int separatorsRegrouped = 0;  // the same over the regrouped text
    bool undoing = false;         // the edit is an Undo
    bool backspace = false;
    bool backspaceOverSelection = false;
    bool decimalByGeneralRule = false;
};

struct CaretRepair {
    int caret = 0;  // as computed; may lie outside the text (see clampCaret)
    QString row;    // the rule that placed it: "1" ... "13", "7a" ... "8d"
};

CaretRepair repairCaret(const CaretFacts &f, const Separators &s);

// A caret below 0 goes to 0, one beyond the text to its end.
inline int clampCaret(int caret, int length) { return caret < 0 ? 0 : (caret > length ? length : caret); }

// The editing state carried from the key press to the text change.
struct EditFacts {
    int caretAtKey = 0;
    int undoCaret = 0;
    int lengthAtKey = 0;
    int caretAfter = 0;  // caret just after the typed or pasted text
    QString before;      // the field's text before the edit
    bool undoing = false;
    bool backspace = false;
    bool backspaceOverSelection = false;
    bool decimalByGeneralRule = false;
};

struct TextChange {
    QString repaired;         // after the decimal-separator repair
    int repairCaret = -1;     // caret set by that repair, -1 when none
    bool valid = false;
    QString text;             // regrouped, as written back into the field
    int separatorsEdited = 0;     // as in CaretFacts
    int separatorsRegrouped = 0;
    int regroupedLength = 0;
    CaretRepair caret;        // caret.caret clamped to the text
};

// The number field's text change for the student's own number, from the text as the
// edit left it up to the caret repair.
TextChange numberTextChanged(const QString &edited, const EditFacts &e, const Separators &s);

// ---- The number field's editing state ------------------------------------------------

// What the number field carries from one of its events to the next: one value, which
// the window owns and only the functions below change.
struct EntryState {
    int selectionStart = 0;            // selection start at the last selection change
    int selectionLength = 0;           // selected length then
    QString textAtSelection;           // the text at the last selection change
    QString textAtPreviousSelection;   // ... and at the one before
    int caretAtKey = 0;                // caret at the last key press
    int undoCaret = 0;                 // caret that Undo restores: at the first key after a click
    int lengthAtKey = 0;               // length at the last key press
    int regroupedLength = 0;           // length after the last regrouping
    int separatorsEdited = 0;          // group separators before caretAtKey during a text change:
    int separatorsRegrouped = 0;       //   as the edit left the text, and regrouped (0 between changes)
    bool backspace = false;            // the edit under way is a backspace without a selection
    bool backspaceOverSelection = false;  // ... a backspace over a selection
    bool decimalByGeneralRule = false;    // ... a decimal separator the general rule let in
    bool undoing = false;              // ... an Undo
    bool clickedSinceKey = false;      // the field was clicked since the last key
    QString undoText;                  // the text Undo goes back to: the text at the last click
    bool rewriting = false;            // the text change is writing its own result back
};

// A key reaches the field: records the caret and length, filters the key against the
// selection the last selection change stored, and flags the edit it brings. selection
// is the field's selected length now; admitsTyped whether the field's limit lets the
// key's text in. A refused verdict swallows the key.
KeyVerdict keyPressed(EntryState &st, const QString &text, int selectionStart, int selection, const QString &key,
                      const QString &dec, bool admitsTyped);

void selectionChanged(EntryState &st, int selectionStart, int selection, const QString &text);

// A click in the field: Undo will go back to this text, with the caret of the next key.
void clicked(EntryState &st, const QString &text);

// An edit under way: the field's text before it and the caret just after the typed or
// pasted text. Without one (text set by code) the last selection change stands in.
struct Edit {
    QString textBefore;
    int caretAfter = 0;
};

// The text change for the student's own number: what the edit comes to, from the state
// the key left. Clears the edit's flags.
TextChange textChanged(EntryState &st, const QString &edited, const Edit *edit, const Separators &s);

// Undo: whether there is anything to go back to (the field's text differs from undoText); if
// so the next text change is the Undo's.
bool startUndo(EntryState &st, const QString &text);

// ---- The current number -------------------------------------------------------------

// The number text without group separators and sign, "0" put before a leading decimal
// separator: the plain number the session takes from the number field.
QString plainNumber(const QString &fieldText, const Separators &s);

// The significant digits as typed: the plain number without its decimal separator and,
// unless the number is zero, without leading zeros. Decided on the digits, so a 30-digit
// number is judged exactly.
QString significantDigits(const QString &plain, const QString &dec);

// The help page on rounding a plain number: whole numbers for a whole number of 1 or
// more, below one for one below 1 (zero included), decimals otherwise; "12." is whole,
// "12.0" is not. Decided on the digits.
HelpPage helpPageFor(const QString &plain, const QString &dec);

// ---- Answer field -------------------------------------------------------------------

// The answer field's key filter: true lets the key through. caret is the selection
// start as the last selection change stored it.
bool answerKeyPasses(const QString &text, int caret, const QString &key, const Separators &s);

// ---- A whole keystroke --------------------------------------------------------------

// The number field as one keystroke leaves it, for checking the rules together.
struct Field {
    QString text;
    int caret = 0;      // selection start
    int selection = 0;  // selected length from caret
};

struct Keystroke {
    Field after;
    KeyVerdict verdict;
    bool textChanged = false;
    TextChange change;  // when textChanged
};

// Filters the key, applies it as a line edit does (replacing the selection; a digit
// beyond kMostDigits is dropped; an arrow over a selection goes to its edge), and runs
// the text change when the text changed: the window's own key press and text change, on
// a fresh editing state (undoCaret 0, undoing false).
Keystroke typeKey(const Field &field, const QString &key, const Separators &s);

}  // namespace NumberEntry
