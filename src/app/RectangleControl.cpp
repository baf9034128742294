/*
 * A bordered rectangle painted by DevicePixels::frame in its colours; setColors stores both and
 * repaints.
 */
#include "app/RectangleControl.h"

#include "app/DevicePixels.h"

#include <QPainter>

RectangleControl::RectangleControl(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    // Clicks fall through to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleControl::setColors(const QColor &fillColour, const QColor &borderColour)
{
    fill = fillColour;
    border = borderColour;
    update();
}

void RectangleControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DevicePixels(p).frame(rect(), fill, border);
}
