/*
 * Measures text width in whole pixels by dropping the fraction of the font's advance, and draws
 * one line placed by its left end and baseline.
 */
#include "app/Drawing.h"

#include <QFontMetricsF>

namespace Drawing {

int widthIn(const QFont &f, const QString &text) { return int(QFontMetricsF(f).horizontalAdvance(text)); }

int widthIn(const QPainter &g, const QString &text) { return widthIn(g.font(), text); }

void drawAtBaseline(QPainter &g, const QString &text, int x, int baseline)
{
    if (!text.isEmpty())
        g.drawText(QPointF(x, baseline), text);
}

}  // namespace Drawing
