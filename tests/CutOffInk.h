#pragma once
// Finds labels that cut off their own text. Each shown label's text is drawn as the
// label draws it (our labels through their own line layout, any other QLabel as QLabel
// lays it out: its font, alignment, wrapping and width) into an image with room to
// spare, at its screen's device pixel ratio, and any ink that falls outside the label's
// own box is a cut. Metrics alone would over-report (a line's height includes its
// descent, whether or not the text has a descender); drawing is exact.

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QWidget>
#include <cmath>

#include "app/Label.h"

namespace CutOffInk {

// Whether some ink of the label's text lies outside its box. The text is drawn at the
// label's device pixel ratio, on the device pixels it covers in its window, and its box is
// the device pixels the screen gives it: on a screen scaled by a fraction the glyphs and
// the box's edges round to device pixels of their own.
inline bool cuts(const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return false;
    const double ratio = label->devicePixelRatioF();
    const QPoint at = label->mapTo(label->window(), QPoint(0, 0));
    const QSize box = label->size();
    const QRect area = label->contentsRect();  // where the label lays out its text
    const int room = 4 * qMax(8, label->font().pixelSize());
    const auto device = [ratio](int v) { return qRound(v * ratio); };
    const QRect boxPixels(QPoint(device(at.x()), device(at.y())),
                          QPoint(device(at.x() + box.width()) - 1, device(at.y() + box.height()) - 1));
    // The image's corner lies on a whole device pixel of the window.
    const QPoint corner(int(std::floor((at.x() - room) * ratio)), int(std::floor((at.y() - room) * ratio)));
    QImage image(int(std::ceil((box.width() + 2 * room) * ratio)) + 2,
                 int(std::ceil((box.height() + 2 * room) * ratio)) + 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(QPointF(at) - QPointF(corner) / ratio);
        p.setFont(label->font());
        p.setPen(Qt::black);
        const QRect r(area.topLeft(), QSize(area.width(), area.height() + room));
        const int flags = int(label->alignment()) | Qt::TextDontClip
                          | (label->wordWrap() ? Qt::TextWordWrap : 0);
        if (const auto *own = qobject_cast<const Label *>(label))
            own->drawText(p, r);
        else
            p.drawText(r, flags, text);
    }
    const QRect inside = boxPixels.translated(-corner);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) && !inside.contains(x, y))
                return true;
        }
    }
    return false;
}

// "Window.Label: text" for every shown label of the window that cuts its text.
inline QStringList cutLabels(const QWidget *window)
{
    QStringList found;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || !label->pixmap().isNull())
            continue;
        if (cuts(label))
            found << window->objectName() + '.' + label->objectName() + ": " + label->text();
    }
    return found;
}

}  // namespace CutOffInk
