#pragma once
// Finds the lines, rectangle edges and rules of a window that do not show. The window is
// drawn as the screen shows it, in device pixels at its ratio, and each line is looked for
// where the design puts it: every device pixel along it must have a pixel of the line's
// colour across it, within a device pixel of the place the design pixel scales to. The
// device pixel at each end may go (the ends round either way).

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <climits>
#include <cmath>
#include <functional>

#include "app/LineControl.h"
#include "app/RectangleControl.h"
#include "app/RuleControl.h"

namespace LineInk {

using Ink = std::function<bool(QRgb)>;

inline Ink colour(const QColor &c)
{
    return [c](QRgb p) {
        return qAbs(qRed(p) - c.red()) <= 48 && qAbs(qGreen(p) - c.green()) <= 48 && qAbs(qBlue(p) - c.blue()) <= 48;
    };
}

inline Ink unlike(const QColor &c)
{
    return [c](QRgb p) {
        return qAbs(qRed(p) - c.red()) + qAbs(qGreen(p) - c.green()) + qAbs(qBlue(p) - c.blue()) > 24;
    };
}

struct Drawing {
    QImage image;  // the window in device pixels
    double ratio = 1;

    // Device pixels along a straight run of design pixels, from 'from' to 'to' (window
    // coordinates, the same row or the same column), that have no ink within 'spread'
    // device pixels of the device pixels the run scales to.
    int gaps(QPoint from, QPoint to, const Ink &ink, int spread = 1) const
    {
        const bool alongX = from.y() == to.y();
        const int lo = alongX ? qMin(from.x(), to.x()) : qMin(from.y(), to.y());
        const int hi = alongX ? qMax(from.x(), to.x()) : qMax(from.y(), to.y());
        const int across = alongX ? from.y() : from.x();
        const int firstAcross = int(std::ceil(across * ratio - spread));
        const int lastAcross = int(std::floor((across + 1) * ratio + spread)) - 1;
        // What lies beyond the window's edge is drawn nowhere.
        const int first = qMax(int(std::ceil(lo * ratio)) + 1, 0);
        const int last = qMin(int(std::floor((hi + 1) * ratio)) - 2, (alongX ? image.width() : image.height()) - 1);
        int missing = 0;
        for (int d = first; d <= last; ++d) {
            bool found = false;
            for (int e = firstAcross; e <= lastAcross && !found; ++e)
                found = alongX ? inkAt(d, e, ink) : inkAt(e, d, ink);
            missing += !found;
        }
        return missing;
    }

    // Across a straight run of design pixels as gaps() looks at it: for each device pixel
    // along it, the device pixels with ink, and those that are soft (neither ink nor
    // ground). The least and most ink found, and the most soft pixels.
    struct Across {
        int leastInk = INT_MAX;
        int mostInk = 0;
        int mostSoft = 0;
    };
    Across across(QPoint from, QPoint to, const Ink &ink, const Ink &ground, int spread = 1) const
    {
        const bool alongX = from.y() == to.y();
        const int lo = alongX ? qMin(from.x(), to.x()) : qMin(from.y(), to.y());
        const int hi = alongX ? qMax(from.x(), to.x()) : qMax(from.y(), to.y());
        const int at = alongX ? from.y() : from.x();
        Across a;
        for (int d = int(std::ceil(lo * ratio)) + 1; d <= int(std::floor((hi + 1) * ratio)) - 2; ++d) {
            int inked = 0, soft = 0;
            for (int e = int(std::ceil(at * ratio - spread)); e <= int(std::floor((at + 1) * ratio + spread)) - 1; ++e) {
                const QRgb p = alongX ? image.pixel(d, e) : image.pixel(e, d);
                inked += ink(p);
                soft += !ink(p) && !ground(p);
            }
            a.leastInk = qMin(a.leastInk, inked);
            a.mostInk = qMax(a.mostInk, inked);
            a.mostSoft = qMax(a.mostSoft, soft);
        }
        return a;
    }

    // The same for a slanted line through the centres of its end pixels.
    int slantGaps(QPoint from, QPoint to, const Ink &ink) const
    {
        const QPointF a = (QPointF(from) + QPointF(0.5, 0.5)) * ratio;
        const QPointF b = (QPointF(to) + QPointF(0.5, 0.5)) * ratio;
        const bool alongX = qAbs(b.x() - a.x()) >= qAbs(b.y() - a.y());
        const double a0 = alongX ? a.x() : a.y(), b0 = alongX ? b.x() : b.y();
        const double a1 = alongX ? a.y() : a.x(), b1 = alongX ? b.y() : b.x();
        const double reach = ratio / 2 + 1;
        int missing = 0;
        for (int d = int(std::ceil(qMin(a0, b0))) + 1; d <= int(std::floor(qMax(a0, b0))) - 2; ++d) {
            const double centre = a1 + (d + 0.5 - a0) / (b0 - a0) * (b1 - a1);
            bool found = false;
            for (int e = int(std::floor(centre - reach)); e <= int(std::ceil(centre + reach)) && !found; ++e) {
                if (std::abs(e + 0.5 - centre) <= reach)
                    found = alongX ? inkAt(d, e, ink) : inkAt(e, d, ink);
            }
            missing += !found;
        }
        return missing;
    }

    bool inkAt(int x, int y, const Ink &ink) const
    {
        return image.rect().contains(x, y) && ink(image.pixel(x, y));
    }
};

inline Drawing draw(QWidget *window)
{
    Drawing d;
    const QPixmap grab = window->grab();
    d.image = grab.toImage().convertToFormat(QImage::Format_RGB32);
    d.ratio = grab.devicePixelRatio();
    return d;
}

// "Window.Control: n device pixels missing" for each shown line, rectangle edge and rule
// of the window that does not show whole; names of those checked go to checked.
inline QStringList missing(QWidget *window, QStringList *checked = nullptr)
{
    const Drawing d = draw(window);
    QStringList found;
    const auto report = [&](const QWidget *w, const QString &part, int gaps) {
        if (gaps > 0)
            found << QStringLiteral("%1.%2%3: %4 device pixels missing")
                         .arg(window->objectName(), w->objectName(), part)
                         .arg(gaps);
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        if (const auto *line = qobject_cast<LineControl *>(w)) {
            const QPoint from = line->from() - line->pos() + at, to = line->to() - line->pos() + at;
            const Ink ink = colour(line->color());
            report(w, QString(), from.x() == to.x() || from.y() == to.y() ? d.gaps(from, to, ink)
                                                                           : d.slantGaps(from, to, ink));
        } else if (const auto *r = qobject_cast<RectangleControl *>(w)) {
            if (r->borderColor() == r->fillColor())
                continue;
            const QRect box(at, r->size());
            const Ink ink = colour(r->borderColor());
            report(w, QStringLiteral(" top"), d.gaps(box.topLeft(), box.topRight(), ink));
            report(w, QStringLiteral(" bottom"), d.gaps(box.bottomLeft(), box.bottomRight(), ink));
            report(w, QStringLiteral(" left"), d.gaps(box.topLeft(), box.bottomLeft(), ink));
            report(w, QStringLiteral(" right"), d.gaps(box.topRight(), box.bottomRight(), ink));
        } else if (qobject_cast<RuleControl *>(w)) {
            // A rule draws in the style's shades: anything but the ground it lies on.
            // Its line runs somewhere across its box.
            const QRect box(at, w->size());
            const Ink ink = unlike(w->parentWidget()->palette().color(QPalette::Window));
            const int middle = box.top() + box.height() / 2;
            report(w, QString(), d.gaps(QPoint(box.left(), middle), QPoint(box.right(), middle), ink,
                                        int(std::ceil(box.height() / 2.0 * d.ratio)) + 1));
        } else {
            continue;
        }
        if (checked)
            *checked << w->objectName();
    }
    return found;
}

}  // namespace LineInk
