#pragma once
// Drawing text on a canvas as the program's paint handlers do: widths are measured in
// whole pixels (the fraction dropped), and a text is placed by its left end and its
// baseline.

#include <QFont>
#include <QPainter>
#include <QString>

namespace Drawing {

// The advance of the text in this font (QFontMetricsF::horizontalAdvance), with the
// fraction dropped.
int widthIn(const QFont &f, const QString &text);
int widthIn(const QPainter &g, const QString &text);

// Draws one line with its left end at x and its baseline at y; an empty text draws
// nothing.
void drawAtBaseline(QPainter &g, const QString &text, int x, int baseline);

}  // namespace Drawing
