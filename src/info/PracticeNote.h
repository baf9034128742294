#pragma once
// The note beside the practice copy: the topic chosen, what the chosen mode or type of
// sum means, and for the standard-form types one or two worked examples with their
// exponents raised after "x 10". A pure function of the copy's state, the decimal
// separator and the font's metrics gives the texts and their places; the canvas draws
// them, and the tests read them.

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QString>
#include <QStringList>

#include "numbers/Session.h"

class QPainter;

namespace PracticeNote {

// What the note reads of the copy, in the words of the session's set-up.
struct State {
    Topic topic = Topic::SignificantFigures;  // PopupMenu2
    SumSource source = SumSource::Program;    // RadioButton1 or RadioButton2
    SumType sumType = SumType::None;          // PopupMenu3
    Level level = Level::Average;             // PopupMenu5
};

// One text of the note: x is its left end and y its baseline, in the canvas's pixels.
// A text with a wrap width is broken into lines no wider than it, each kLineStep lower.
struct Item {
    QString text;
    int x = 0;
    int y = 0;
    int wrap = 0;  // 0: one line
    bool operator==(const Item &o) const { return text == o.text && x == o.x && y == o.y && wrap == o.wrap; }
};

// Lines of a wrapped note follow one another at this step, so that a note of three lines
// ends above the example line at baseline 80.
constexpr int kLineStep = 13;
constexpr unsigned kColour = 0x0000c8;

// Helvetica 12: the note's one font, exponents included.
QFont font();

// The note's texts for this state, with decPt at every decimal point; width is the
// canvas's, at which the notes wrap.
QList<Item> items(const State &s, const QString &decPt, const QFontMetricsF &fm, int width);

// A wrapped text's lines: words kept whole, each line as long as fits in width.
QStringList wrapLines(const QString &text, const QFontMetricsF &fm, int width);

// Draws the items with the note's font and colour.
void paint(QPainter &p, const QList<Item> &items);

}  // namespace PracticeNote
