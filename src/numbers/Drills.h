#pragma once
// The practice drills at the foot of tutorial pages 2 to 5 as plain functions: drawing a
// question, the answer field's key filter and text change, marking an answer, praise and
// the count. The page's drill controller only feeds them and shows their results.
//
// Draws go through Rnd() (numbers/Platform.h) in the order the comments give, so tests
// can fix them. The separators are passed in.

#include "numbers/NumberEntry.h"

#include <QString>
#include <array>

namespace Drills {

// The four drills: counting significant figures (on the tutorial's page on counting
// decimals), and rounding whole numbers, numbers with decimals and numbers below 1 (on
// the three rounding pages).
enum class Kind : quint8 { Counting, Whole, Decimals, BelowOne };

// Questions on one visit to a page.
constexpr int kQuestions = 100;

// The texts posed on one visit: entry i is question i as drawn, before grouping; entry 0
// is not used.
using Posed = std::array<QString, kQuestions + 1>;

// Colours the drill sets.
constexpr int kMessageColour = 0x184b81;  // every message, but the second "try again"
constexpr int kRed = 0xff0000;            // that one, and a count below half
constexpr int kCountBlue = 0x0000ff;      // a count of half or more

// The drill's own texts.
inline QString pleaseAnswer() { return QStringLiteral("Please type in your answer."); }
inline QString enough() { return QStringLiteral("Enough practice! Move on..."); }
inline QString noAnswer() { return QStringLiteral("No answer? Key it in!"); }
inline QString tryAgain() { return QStringLiteral("Wrong. Please try again."); }
inline QString nextSum() { return QStringLiteral("Next Sum"); }

// ---- Drawing --------------------------------------------------------------------------

struct Question {
    QString text;      // as posed, before grouping
    qint32 figures = 0;  // counting: the figures the number has; rounding: the figures asked
    double value = 0;  // rounding: the number drawn
};

// One draw, written with the decimal separator dec.
// Counting, five Rnd() (four when the number stays whole): range, value, kind, power of
// ten (not for a whole number), zeros appended.
// Rounding, three Rnd(): of whole numbers range, value, figures; of decimals and of
// numbers below 1 numerator, power of ten, figures.
Question drawOnce(Kind kind, const QString &dec);

// Question `number` (1..100): draws again while its text equals one of posed[1..number-1],
// and keeps the last draw after kMaxRedraws attempts, so a broken random source cannot
// hang the page.
Question draw(Kind kind, const Posed &posed, int number, const QString &dec);

// ---- Answer field ---------------------------------------------------------------------

// Whether the answer field lets the key in (a key as Controls::keyText gives it). An empty
// separator lets nothing in: keys without text (F1, Insert...) must not slip through.
bool keyPasses(Kind kind, const QString &key, const NumberEntry::Separators &s);

// What the message line says of a refused key: on the drills that take decimals, which
// character the decimal separator is when the key was a decimal point of another
// desktop (NumberEntry::decimalSeparatorHint); empty otherwise.
QString refusedKeyHint(Kind kind, const QString &key, const NumberEntry::Separators &s);

struct Edit {
    QString text;
    int caret = -1;  // where the caret goes; -1: where it was (the text did not change)
};

// The answer field's text change on the rounding pages: a grouping separator (and, in
// the decimals and below-1 drills, the decimal separator) typed twice at the end loses
// the second one and the caret goes to the end. A doubled separator elsewhere stays. The
// counting field keeps its text.
Edit textChanged(Kind kind, const QString &text, const NumberEntry::Separators &s);

// ---- Marking --------------------------------------------------------------------------

enum class Verdict : quint8 {
    Empty,    // nothing to mark: no try counted
    Right,    // settled, answered right
    Retry,    // wrong on the first or second try
    Settled,  // wrong on the third try; the expected answer is shown
};

struct Marking {
    Verdict verdict = Verdict::Empty;
    int tries = 0;            // after this press
    QString message;          // for the drill's message line ("Rtext")
    int colour = kMessageColour;
    QString fieldText;        // the answer field's text afterwards
    bool selectAnswer = false;  // the whole answer selected, so the next key replaces it

    bool settles() const { return verdict == Verdict::Right || verdict == Verdict::Settled; }
};

// A word of praise for one draw r in [0, 1).
QString praise(double r);

// Marks the counting drill's answer against the figures of the posed number. A right
// answer takes one Rnd() for its praise.
Marking markCounting(const QString &answer, int figures, int triesBefore);

// The separators taken out of the key and the typed answer: the thousands separator, and
// on the pages with decimals also the decimal-group separator.
NumberEntry::Separators removedSeparators(Kind kind, const NumberEntry::Separators &s);

// The typed answer as it is compared: the separators taken out, "0" before a leading
// decimal separator, and in the decimals drill a trailing one dropped (32. counts as 32).
QString typedAnswer(Kind kind, const QString &answer, const NumberEntry::Separators &s);

// Marks a rounding drill's answer to `question` rounded to `figures`, both written with
// the separators s. A right answer takes one Rnd() for its praise.
Marking markRounding(Kind kind, const QString &answer, const QString &question, int figures, int triesBefore,
                     const NumberEntry::Separators &s);

// ---- The count ------------------------------------------------------------------------

// "3 ": the count of right answers, one blank after it.
QString countText(int right);
// Red while fewer than half the questions posed were answered right, else blue.
int countColour(int right, int asked);

// "Correct to 3 sig. figures:"; "figure:" for 1.
QString figuresPrompt(int figures);

}  // namespace Drills
