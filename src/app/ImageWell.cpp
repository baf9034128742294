/*
 * Holds one picture and repaints when it changes. It paints the picture smoothly, centred in the
 * widget. A positive index is kept as a property, so index() reads 0 otherwise.
 */
#include "app/ImageWell.h"

#include <QPainter>

ImageWell::ImageWell(QWidget *parent, const QString &name, int index) : QWidget(parent)
{
    setObjectName(name);
    if (index > 0)
        setProperty("index", index);
}

void ImageWell::setImage(const QPixmap &p)
{
    picture = p;
    update();
}

void ImageWell::paintEvent(QPaintEvent *)
{
    if (picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);  // a picture of another ratio than the screen's
    const QSize s = picture.deviceIndependentSize().toSize();
    // Centred by the picture's size in logical pixels: a 40-wide picture in a 100-wide well starts
    // at x 30.
    p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, picture);
}
