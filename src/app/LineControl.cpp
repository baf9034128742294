/*
 * Draws a line between two parent points inside a widget that setEnds sizes to the points'
 * bounding box. The line is painted relative to that box.
 */
#include "app/LineControl.h"

#include "app/DevicePixels.h"

#include <QPainter>

LineControl::LineControl(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setEnds(QPoint from, QPoint to)
{
    a = from;
    b = to;
    // The box includes both corners, so ends (2,5) and (10,3) give a box 9 wide and 3 high.
    setGeometry(QRect(QPoint(qMin(from.x(), to.x()), qMin(from.y(), to.y())),
                      QPoint(qMax(from.x(), to.x()), qMax(from.y(), to.y()))));
    update();
}

void LineControl::setColor(const QColor &c)
{
    pen = c;
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The ends are in the parent's coordinates; subtracting pos() makes them the widget's own.
    DevicePixels(p).line(a - pos(), b - pos(), pen);
}
