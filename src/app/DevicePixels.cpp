#include "app/DevicePixels.h"

#include <QPainter>
#include <cmath>

DevicePixels::DevicePixels(QPainter &painter)
    : p(painter), toDevice(painter.deviceTransform()), toDesign(toDevice.inverted())
{
    const double ratio = qMin(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
    thick = qMax(1, int(std::floor(ratio + 1e-9)));
}

int DevicePixels::start(int v, bool alongX) const
{
    return qRound(alongX ? toDevice.m11() * v + toDevice.dx() : toDevice.m22() * v + toDevice.dy());
}

int DevicePixels::count(int v, bool alongX) const { return start(v + 1, alongX) - start(v, alongX); }

int DevicePixels::endPixel(int v, bool alongX) const
{
    // Centred in the design pixel's device pixels, which are never fewer than a line's
    // thickness at a ratio of 1 or more.
    return start(v, alongX) + qMax(0, (count(v, alongX) - thick) / 2);
}

QRect DevicePixels::of(const QRect &box) const
{
    return QRect(QPoint(start(box.left(), true), start(box.top(), false)),
                 QPoint(start(box.left() + box.width(), true) - 1, start(box.top() + box.height(), false) - 1));
}

void DevicePixels::fill(const QRect &device, const QColor &c)
{
    if (device.isEmpty())
        return;
    // Mapped back to design pixels, its edges land on the device pixels' edges again,
    // far from the halves where rounding could go either way.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(toDesign.mapRect(QRectF(device)), c);
    p.restore();
}

void DevicePixels::line(QPoint from, QPoint to, const QColor &c)
{
    if (from.y() == to.y()) {
        const int top = endPixel(from.y(), false);
        fill(QRect(QPoint(start(qMin(from.x(), to.x()), true), top),
                   QPoint(start(qMax(from.x(), to.x()) + 1, true) - 1, top + thick - 1)),
             c);
        return;
    }
    if (from.x() == to.x()) {
        const int left = endPixel(from.x(), true);
        fill(QRect(QPoint(left, start(qMin(from.y(), to.y()), false)),
                   QPoint(left + thick - 1, start(qMax(from.y(), to.y()) + 1, false) - 1)),
             c);
        return;
    }
    // A slanted line: one device pixel wide strokes from end pixel to end pixel, side by
    // side across the line. A cosmetic pen draws the pixel right of and below its point;
    // the points go a hair past the pixel's corner, so that rounding on the way back to
    // device pixels never lands before it.
    const QPoint a(endPixel(from.x(), true), endPixel(from.y(), false));
    const QPoint b(endPixel(to.x(), true), endPixel(to.y(), false));
    const bool flat = qAbs(b.x() - a.x()) >= qAbs(b.y() - a.y());
    const QPointF hair(1.0 / 256, 1.0 / 256);
    QPen pen(c, 1);
    pen.setCosmetic(true);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    for (int k = 0; k < thick; ++k) {
        const QPointF side = flat ? QPointF(0, k) : QPointF(k, 0);
        p.drawLine(toDesign.map(QPointF(a) + side + hair), toDesign.map(QPointF(b) + side + hair));
    }
    p.restore();
}

void DevicePixels::frame(const QRect &box, const QColor &fillColour, const QColor &border)
{
    const QRect outer = of(box);
    fill(outer, border);
    if (fillColour != border)
        fill(outer.adjusted(thick, thick, -thick, -thick), fillColour);
}
