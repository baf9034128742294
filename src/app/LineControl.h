#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

// A line between two points of the parent, one pixel wide; the mouse goes through it.
// Its box holds just the line's pixels; it draws in whole device pixels (DevicePixels), so
// that a scaled screen's rounding cannot leave it out.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget *parent, const QString &name);
    // End points in the parent's coordinates.
    void setEnds(QPoint from, QPoint to);
    QPoint from() const { return a; }
    QPoint to() const { return b; }
    void setColor(const QColor &c);
    QColor color() const { return pen; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPoint a, b;
    QColor pen = Qt::black;
};
