#pragma once

#include <QPixmap>
#include <QWidget>

// Shows one picture, centred; an empty picture shows nothing.
class ImageWell : public QWidget {
    Q_OBJECT
public:
    ImageWell(QWidget *parent, const QString &name, int index = 0);
    void setImage(const QPixmap &p);
    QPixmap image() const { return picture; }
    int index() const { return property("index").toInt(); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap picture;
};
