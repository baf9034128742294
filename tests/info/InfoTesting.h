#pragma once
// What the tests of the information windows share: texts written line by line, where
// a control lies in its window, the ink of a label, and a snapshot of a window's
// controls to show that something left it alone.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <QWidget>

#include "app/ControlHelpers.h"
#include "app/Label.h"

namespace InfoTesting {

// The line breaks that leave this many empty lines between two lines of a text.
inline QString gap(int emptyLines) { return QString(emptyLines + 1, QLatin1Char('\n')); }

// A control's design box in window coordinates.
inline QRect windowBox(const QWidget *control)
{
    QRect box = control->geometry();
    if (const auto *label = qobject_cast<const Label *>(control))
        box = label->designGeometry();
    return QRect(control->parentWidget()->mapTo(control->window(), box.topLeft()), box.size());
}

// The pixels, in window coordinates, that the label's text inks as the label draws it.
inline QRegion inkOf(const Label *label)
{
    const int room = 200;
    const QRect area = label->contentsRect();
    QImage image(label->size() + QSize(2 * room, 2 * room + 600), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setFont(label->font());
        p.setPen(Qt::black);
        label->drawText(p, QRect(area.topLeft() + QPoint(room, room), QSize(area.width(), area.height() + 600)));
    }
    QRegion ink;
    const QPoint origin = label->mapTo(label->window(), QPoint(0, 0)) - QPoint(room, room);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const bool inked = x < image.width() && qAlpha(line[x]) > 0;
            if (inked && start < 0)
                start = x;
            if (!inked && start >= 0) {
                ink += QRect(origin + QPoint(start, y), QSize(x - start, 1));
                start = -1;
            }
        }
    }
    return ink;
}

// The rows (window y) of each run of inked lines, top to bottom.
inline QList<QPair<int, int>> inkBands(const QRegion &ink)
{
    QList<QPair<int, int>> bands;
    const QRect all = ink.boundingRect();
    int start = -1;
    for (int y = all.top(); y <= all.bottom() + 1; ++y) {
        const bool inked = y <= all.bottom() && ink.intersects(QRect(all.left(), y, all.width(), 1));
        if (inked && start < 0)
            start = y;
        if (!inked && start >= 0) {
            bands.append({start, y - 1});
            start = -1;
        }
    }
    return bands;
}

// Every named control of a window with what a student can see of it.
inline QStringList snapshot(const QWidget *window)
{
    QStringList out;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            continue;
        QString s = w->objectName() + (w->isHidden() ? " hidden" : " shown") + (w->isEnabled() ? " on" : " off");
        if (const auto *l = qobject_cast<const QLabel *>(w))
            s += " text=" + l->text() + " colour=" + Controls::textColor(l).name();
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            s += " text=" + b->text() + (b->isChecked() ? " checked" : "");
        if (const auto *e = qobject_cast<const QLineEdit *>(w))
            s += " text=" + e->text();
        if (const auto *c = qobject_cast<const QComboBox *>(w))
            s += " row=" + QString::number(c->currentIndex());
        out << s;
    }
    return out;
}

// The windows on screen.
inline QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            out.insert(w);
    }
    return out;
}

}  // namespace InfoTesting
