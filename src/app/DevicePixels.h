#pragma once
// Hairlines in whole device pixels. On a screen scaled by a fraction (125 %, 150 %, 175 %)
// Qt puts every edge of a widget's box on the nearest device pixel, so one design pixel
// covers one device pixel or two, and a pen one design pixel wide, drawn along the edge of
// a box, straddles them and can miss them all: the line vanishes. The lines and borders of
// the controls are drawn here in device pixels instead, on the device pixels of the design
// pixels they stand on, and as thick as the whole part of the ratio (at least one): one
// device pixel at 1 to 1.75, two at 2. At ratio 1 that is the design's own drawing.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QTransform>

class QPainter;

class DevicePixels {
public:
    // Draws through p, whose coordinates are the design pixels of a widget (or of a
    // picture) painted at the device's ratio.
    explicit DevicePixels(QPainter &p);

    // Thickness of a line, in device pixels.
    int thickness() const { return thick; }

    // The device pixels that Qt gives the design pixels of box, edges rounded as it
    // rounds a widget's own box.
    QRect of(const QRect &box) const;

    // Fills exactly these device pixels.
    void fill(const QRect &device, const QColor &c);

    // A line through the design pixels from and to, both drawn.
    void line(QPoint from, QPoint to, const QColor &c);

    // A filled box with a border a line thick along the inside of its edges.
    void frame(const QRect &box, const QColor &fill, const QColor &border);

private:
    QPainter &p;
    QTransform toDevice;
    QTransform toDesign;
    int thick = 1;

    // First device pixel, and count, of design pixel v along x (or y).
    int start(int v, bool alongX) const;
    int count(int v, bool alongX) const;
    // The device pixel of a line's end that lies on design pixel v.
    int endPixel(int v, bool alongX) const;
};
