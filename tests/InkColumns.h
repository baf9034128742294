#pragma once
// Where a label's characters stand as drawn. The label paints itself (its own paintEvent,
// through QWidget::render) into a clear image, and each run of inked columns is one
// glyph: the digit cells are monospaced and their glyphs stand apart. A character's place
// is where its ink is, not where a model of the text would put it.

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QString>

#include <algorithm>

namespace InkColumns {

struct Glyph {
    QChar c;
    int left = 0, right = 0;  // its first and last inked columns, in the window's coordinates
    double centre = 0;  // the middle of its ink, weighted by coverage
};

// The glyphs of a one-line label, left to right, one for each character that is not a
// blank; fault says why not when the runs of ink are not one per character.
inline QList<Glyph> glyphs(const QLabel *label, QString *fault)
{
    const QString text = label->text();
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const_cast<QLabel *>(label)->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // Coverage of each column; faint fringes of antialiasing do not join two glyphs.
    QList<int> coverage(image.width(), 0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= 64)
                coverage[x] += qAlpha(line[x]);
        }
    }
    QString characters = text;
    characters.remove(QLatin1Char(' '));
    QList<Glyph> found;
    for (int x = 0; x < image.width(); ++x) {
        if (coverage[x] == 0)
            continue;
        Glyph g;
        g.left = x;
        double weight = 0, moment = 0;
        for (; x < image.width() && coverage[x] > 0; ++x) {
            weight += coverage[x];
            moment += coverage[x] * (x + 0.5);
        }
        g.right = x - 1;
        g.centre = moment / weight;
        found.append(g);
    }
    if (found.size() != characters.size()) {
        *fault += QStringLiteral("%1 \"%2\" draws %3 glyphs for %4 characters; ")
                      .arg(label->objectName(), text)
                      .arg(found.size())
                      .arg(characters.size());
        return {};
    }
    const QPoint at = label->mapTo(label->window(), QPoint(0, 0));
    for (int i = 0; i < found.size(); ++i) {
        found[i].c = characters.at(i);
        found[i].left += at.x();
        found[i].right += at.x();
        found[i].centre += at.x();
    }
    return found;
}

// The characters of a row of cells in the order their ink stands, the glyphs in that
// order in glyphs; a free column reads as a blank. Two characters in one column, or a gap
// that is neither the next column nor the one after it, is a fault.
inline QString readRow(const QList<const QLabel *> &cells, QString *fault, QList<Glyph> *glyphs = nullptr)
{
    QList<Glyph> ink;
    for (const QLabel *cell : cells)
        ink += InkColumns::glyphs(cell, fault);
    std::sort(ink.begin(), ink.end(), [](const Glyph &a, const Glyph &b) { return a.centre < b.centre; });
    const double column = QFontMetricsF(cells.front()->font()).horizontalAdvance(QLatin1Char('0'));
    QString text;
    for (int i = 0; i < ink.size(); ++i) {
        if (i > 0) {
            const double columns = (ink[i].centre - ink[i - 1].centre) / column;
            if (columns < 0.5)
                *fault += QStringLiteral("'%1' and '%2' share a column at x %3; ")
                              .arg(ink[i - 1].c)
                              .arg(ink[i].c)
                              .arg(ink[i].left);
            else if (columns > 1.6 && columns < 2.4)
                text += QLatin1Char(' ');
            else if (columns > 1.4)
                *fault += QStringLiteral("a gap of %1 columns before '%2'; ").arg(columns, 0, 'f', 2).arg(ink[i].c);
        }
        text += ink[i].c;
    }
    if (glyphs)
        *glyphs = ink;
    return text;
}

}  // namespace InkColumns
