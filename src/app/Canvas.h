#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QPainter;

// A surface the window paints through onPaint, over a backdrop picture when it has one.
class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(QWidget *parent, const QString &name);
    std::function<void(QPainter &g)> onPaint;
    QPixmap backdrop;

protected:
    void paintEvent(QPaintEvent *e) override;
};
