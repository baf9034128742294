#include "app/Canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!backdrop.isNull()) {
        // A picture of another ratio than the screen's (the sharp copy on a screen scaled
        // by a fraction) is scaled: smoothly.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(0, 0, backdrop);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    if (onPaint)
        onPaint(p);
}
