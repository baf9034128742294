/*
 * Turns the report's canvas calls into painting on a printer or into a list of recorded drawings.
 * PainterCanvas scales its painter so one unit is a point, builds each QFont from the carried font
 * state against the printer's metrics, clips text to the current band and notes any refused page.
 * RecordingCanvas stores each drawing with its page, font state and band, and measures through its
 * width function, breaking wrapped text greedily at blanks.
 */
#include "exercise/ReportCanvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QtMath>

QFont reportFont(const ReportFontState &state)
{
    QFont f(state.font);
    // Sizes are rounded and kept at least 1, so 10.4 gives 10 and 0.3 gives 1.
    f.setPixelSize(qMax(1, qRound(state.size)));
    f.setBold(state.bold);
    f.setItalic(state.italic);
    return f;
}

PainterCanvas::PainterCanvas(QPainter &painter, QPrinter &printer) : p(painter), printer(printer)
{
    // At 600 dpi the factor is 600/72, about 8.33, so a size of 12 is 12 points.
    p.scale(printer.logicalDpiX() / 72.0, printer.logicalDpiY() / 72.0);
}

// Binding the font to the printer makes its metrics those of the printed page.
QFont PainterCanvas::currentFont() const { return QFont(reportFont(current), &printer); }

void PainterCanvas::drawText(const QString &text, int x, int y, int wrapWidth)
{
    // Empty text leaves the painter's font and pen untouched.
    if (text.isEmpty())
        return;
    const QFont font = currentFont();
    p.setFont(font);
    p.setPen(current.color);
    if (!banded) {
        drawOn(text, x, y, wrapWidth, font);
        return;
    }
    // Save and restore keep the clip off later drawings. The band's width is effectively
    // unlimited, and an inverted band gives a zero height, which clips everything.
    p.save();
    p.setClipRect(QRectF(0, bandTop, 1e5, qMax(0, bandBottom - bandTop)));
    drawOn(text, x, y, wrapWidth, font);
    p.restore();
}

void PainterCanvas::drawOn(const QString &text, int x, int y, int wrapWidth, const QFont &font)
{
    if (wrapWidth <= 0) {
        p.drawText(QPointF(x, y), text);
        return;
    }
    // y is the first line's baseline; the wrapped block hangs from the line's top.
    const QFontMetricsF fm(font, &printer);
    // The box top is y minus the ascent, so the first line's baseline lands at y; the tall box
    // never cuts lines off.
    const QRectF box(x, y - fm.ascent(), wrapWidth, 1e6);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

double PainterCanvas::textWidth(const QString &text)
{
    return QFontMetricsF(currentFont(), &printer).horizontalAdvance(text);
}

int PainterCanvas::textHeight(const QString &text, int wrapWidth)
{
    const QFontMetricsF fm(currentFont(), &printer);
    if (wrapWidth <= 0)
        return qCeil(fm.height());
    return qCeil(fm.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::AlignLeft | Qt::TextWordWrap, text).height());
}

void PainterCanvas::nextPage()
{
    // Once a page is refused, ok() stays false for the rest of the print.
    if (!printer.newPage())
        pagesOk = false;
}

RecordingCanvas::RecordingCanvas(WidthFn width, int lineHeight)
    : widthFn(std::move(width)), lineHeight(lineHeight)
{
    // With no function given, widths come from the fonts' own metrics, not bound to any printer.
    if (!widthFn) {
        widthFn = [](const QString &text, const ReportFontState &font) {
            return QFontMetricsF(reportFont(font)).horizontalAdvance(text);
        };
    }
}

void RecordingCanvas::drawText(const QString &text, int x, int y, int wrapWidth)
{
    drawings.append(Drawing{text, x, y, wrapWidth, pageNo, current, banded, bandTop, bandBottom});
}

double RecordingCanvas::textWidth(const QString &text) { return text.isEmpty() ? 0 : widthFn(text, current); }

int RecordingCanvas::textHeight(const QString &text, int wrapWidth) { return lineCount(text, wrapWidth) * lineHeight; }

int RecordingCanvas::lineCount(const QString &text, int wrapWidth)
{
    if (wrapWidth <= 0)
        return 1;
    // Words are added greedily, and a line breaks only when it already holds a word. With 5 per
    // character and width 40, "aaa bbb" is 35 and fits, but adding "ccc" makes 55, so the text
    // takes 2 lines. A single word wider than the width stays on one line.
    int lines = 1;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && widthFn(longer, current) > wrapWidth) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
    }
    return lines;
}
