#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a 1-pixel border: white and black unless set otherwise. The
// mouse goes through it. Drawn in whole device pixels, like a line.
class RectangleControl : public QWidget {
    Q_OBJECT
public:
    RectangleControl(QWidget *parent, const QString &name);
    void setColors(const QColor &fill, const QColor &border);
    QColor fillColor() const { return fill; }
    QColor borderColor() const { return border; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor fill = Qt::white;
    QColor border = Qt::black;
};
