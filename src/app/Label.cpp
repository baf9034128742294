#include "app/Label.h"

#include "app/DevicePixels.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <QtMath>

#include <cmath>

Label::Label(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Label::setText(const QString &text)
{
    QLabel::setText(text);
    // A label kept hidden on purpose is fitted when it is shown: most page labels wait
    // for a reveal step, and measuring ink costs time at start-up.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        inkStale = true;
    else
        fitInk();
}

bool Label::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::ShowToParent:
        // Sent when the label is shown, before anything paints it.
        if (inkStale || text() != fittedText)
            fitInk();
        break;
    case QEvent::Show:
        if (text() != fittedText) {
            fitInk();
        } else if (fittedAt != windowPlace()) {
            // The window's layout settles where the label lies only as the window shows.
            const double ratio = devicePixelRatioF();
            if (ratio != std::floor(ratio))
                fitInk();
        }
        break;
    case QEvent::Paint:
        // A text set through QLabel while the label was in view.
        if (text() != fittedText)
            fitInk();
        break;
    default: break;
    }
    return QLabel::event(e);
}


namespace {

// Lays out a label's text in lines of this width as the label draws it, and hands each
// paragraph's layout, its lines placed relative to the text's area, to use. Each
// paragraph wraps at the width; its lines, and the empty ones, follow one another at the
// pitch, each baseline at its place from the line's top. Returns the number of lines.
//
// The label aligns its lines itself. A wrapping layout leaves a paragraph's trailing
// blanks out of the line it aligns once they pass the width, and right-aligned cells rely
// on them to place their digits: "+1 " ends one column left of "+1" however narrow its
// box (QTextOption::IncludeTrailingSpaces does not change where the layout aligns a
// line). Blanks where a paragraph wraps count for nothing, as in the layout's alignment.
template <typename Use>
int layOut(const Label *label, const QString &text, int width, QPaintDevice *device, Use use)
{
    // The label draws its underline itself (Label::drawText).
    QFont face = label->font();
    if (face.underline())
        face.setUnderline(false);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    const Qt::Alignment align = label->alignment() & Qt::AlignHorizontal_Mask;
    const int pitch = label->linePitch();
    const int base = label->baseline();
    const auto lay = [&](QTextLayout &layout) {
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine())
            l.setLineWidth(width);
    };
    int line = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            ++line;
            continue;
        }
        QTextLayout layout(paragraph, face, device);
        lay(layout);
        // The last line's width with the paragraph's trailing blanks, which never move a
        // line break: the line without them, and the blanks' own advance.
        qreal lastAdvance = layout.lineAt(layout.lineCount() - 1).horizontalAdvance();
        qsizetype kept = paragraph.size();
        while (kept > 0 && paragraph.at(kept - 1).isSpace())
            --kept;
        if (kept < paragraph.size() && align != Qt::AlignLeft) {
            QTextLayout bare(paragraph.left(kept), face, device);
            lay(bare);
            bare.endLayout();
            lastAdvance = (kept > 0 ? bare.lineAt(bare.lineCount() - 1).horizontalAdvance() : 0)
                          + QFontMetricsF(label->font(), device).horizontalAdvance(paragraph.mid(kept));
        }
        for (int i = 0; i < layout.lineCount(); ++i, ++line) {
            QTextLine l = layout.lineAt(i);
            const qreal free = width - (i + 1 == layout.lineCount() ? lastAdvance : l.horizontalAdvance());
            // Centred in the layout's own steps of 1/64 pixel, as it centres a line.
            const qreal x = (align & Qt::AlignRight)     ? free
                            : (align & Qt::AlignHCenter) ? std::trunc(free * 32) / 64
                                                         : 0;
            l.setPosition(QPointF(x, line * pitch + base - l.ascent()));
        }
        layout.endLayout();
        use(layout, lastAdvance);
    }
    return line;
}

// Where the lines of the text lie when laid out in a box of this width, relative to it.
QRect linesOf(const Label *label, const QString &text, QSize box)
{
    qreal left = box.width(), right = 0;
    const int count = layOut(label, text, box.width(), nullptr, [&](const QTextLayout &layout, qreal lastAdvance) {
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine l = layout.lineAt(i);
            left = qMin(left, l.x());
            right = qMax(right, l.x() + (i + 1 < layout.lineCount() ? l.horizontalAdvance() : lastAdvance));
        }
    });
    const int l = qMin(qFloor(left), qCeil(right));
    // The lines at the label's own pitch, with room for the last one's descent.
    return QRect(l, 0, qCeil(right) - l, qMax(1, count) * label->linePitch() + QFontMetrics(label->font()).descent());
}

// Whether the text may reach beyond a box of this size: its lines come near an edge,
// its tallest glyph rises above a line's top or its deepest sinks below the last line's
// room, or a word begins with a glyph that reaches left of its origin.
bool mayReachOut(const Label *label, const QString &text, QSize box, const QRect &lines)
{
    const QFontMetrics fm(label->font());
    // On a screen scaled by a fraction, glyphs and the box's edges round to device pixels
    // of their own: ink that near an edge may fall outside.
    const int slack = label->devicePixelRatioF() == 1.0 ? 0 : 2;
    if (lines.left() < slack || lines.right() + 2 + slack > box.width())
        return true;
    QString oneLine = text;
    const QRect ink = fm.tightBoundingRect(oneLine.replace(QLatin1Char('\n'), QLatin1Char(' ')));
    const int lastBaseline = lines.bottom() - fm.descent() + 1 - label->linePitch() + label->baseline();
    if (label->baseline() + ink.top() < 1 + slack || lastBaseline + ink.bottom() + 2 + slack > box.height())
        return true;
    bool wordStart = true;
    for (const QChar c : text) {
        if (wordStart && !c.isSpace() && fm.leftBearing(c) < 0)
            return true;
        wordStart = c.isSpace();
    }
    return false;
}

// The box, relative to the top-left corner of a label's design box, that the ink of its
// text covers when drawn as the label draws it; empty for text with no ink. The text is
// drawn at the screen's device pixel ratio, on the device pixels it covers in its window
// (at, the design box's place there), and the box is the least one whose edges, rounded
// to device pixels as the screen rounds a widget's, hold all its ink.
QRect inkRect(const Label *label, QPoint at, QSize box, const QRect &lines)
{
    const double ratio = label->devicePixelRatioF();
    const int room = 2 * qMax(8, label->font().pixelSize());
    const QRect area = QRect(QPoint(0, 0), box).united(lines).adjusted(-room, -room, room, room);
    // The image's corner lies on a whole device pixel of the window.
    const QPoint corner(int(std::floor((at.x() + area.left()) * ratio)),
                        int(std::floor((at.y() + area.top()) * ratio)));
    QImage image(int(std::ceil(area.width() * ratio)) + 2, int(std::ceil(area.height() * ratio)) + 2,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(QPointF(at) - QPointF(corner) / ratio);
        p.setFont(label->font());
        p.setPen(Qt::black);
        label->drawText(p, QRect(QPoint(0, 0), QSize(box.width(), qMax(box.height(), lines.bottom() + 1))));
    }
    const int width = image.width(), height = image.height();
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < 0)
        return {};
    if (ratio != std::floor(ratio)) {
        // A glyph whose place falls on half a device pixel rounds either way, depending
        // on the last bit of the arithmetic that put it there: allow for both.
        --left;
        --top;
        ++right;
        ++bottom;
    }
    // Design pixels whose device pixels begin at or before the first with ink, and end
    // after the last.
    const auto device = [ratio](int v) { return qRound(v * ratio); };
    const auto firstCovering = [&](int origin, int pixel) {
        int v = int(std::floor(pixel / ratio)) + 1;
        while (device(v) > pixel)
            --v;
        return v - origin;
    };
    const auto lastCovering = [&](int origin, int pixel) {
        int v = int(std::ceil((pixel + 1) / ratio)) - 2;
        while (device(v + 1) <= pixel)
            ++v;
        return v - origin;
    };
    return QRect(QPoint(firstCovering(at.x(), left + corner.x()), firstCovering(at.y(), top + corner.y())),
                 QPoint(lastCovering(at.x(), right + corner.x()), lastCovering(at.y(), bottom + corner.y())));
}

}  // namespace

void Label::fitInk()
{
    inkStale = false;
    fittedText = text();
    if (designBox.isNull())
        designBox = geometry();
    fittedAt = windowPlace();
    const QString &t = fittedText;
    QRect wanted(QPoint(0, 0), designBox.size());
    if (!t.isEmpty() && !designBox.isEmpty()) {
        const QRect lines = linesOf(this, t, designBox.size());
        if (mayReachOut(this, t, designBox.size(), lines))
            wanted = wanted.united(inkRect(this, fittedAt, designBox.size(), lines));
    }
    // The text stays where the design puts it: the box grows around it, and the margins
    // keep the text's own area the design box.
    setContentsMargins(-wanted.left(), -wanted.top(), wanted.right() - (designBox.width() - 1), 0);
    const QRect next = wanted.translated(designBox.topLeft());
    if (next != geometry())
        setGeometry(next);
}

QPoint Label::windowPlace() const
{
    return parentWidget() ? parentWidget()->mapTo(window(), designGeometry().topLeft()) : QPoint();
}

QRect Label::designGeometry() const { return designBox.isNull() ? geometry() : designBox; }

void Label::setLineStep(int pixels)
{
    if (step == pixels)
        return;
    step = pixels;
    fitInk();
    update();
}

int Label::linePitch() const
{
    return step > 0 ? step : qRound(kLinePitch * font().pixelSize());
}

int Label::baseline() const { return qRound(kBaseline * font().pixelSize()); }

// An underline (a link's, a fraction's bar) is a line like the others: drawn in whole
// device pixels, under each line from its start to its end with its blanks, on the row
// below the baseline where the font's own underline lies at ratio 1.
void Label::drawText(QPainter &p, const QRect &area) const
{
    const bool underline = font().underline();
    const int below = underline ? qCeil(QFontMetricsF(font()).underlinePos()) : 0;
    const QColor colour = p.pen().color();
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const bool shifted = fractionalShift != 0 && ratio != std::floor(ratio);
    if (shifted) {
        p.save();
        p.translate(fractionalShift / ratio, 0);
    }
    layOut(this, text(), area.width(), p.device(), [&](const QTextLayout &layout, qreal lastAdvance) {
        layout.draw(&p, area.topLeft());
        if (!underline)
            return;
        DevicePixels pixels(p);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine l = layout.lineAt(i);
            const qreal left = area.left() + l.x();
            const qreal advance = i + 1 < layout.lineCount() ? l.horizontalAdvance() : lastAdvance;
            const int row = area.top() + qRound(l.y() + l.ascent()) + below;
            const int from = qFloor(left), to = qFloor(left + advance) - 1;
            if (to >= from)
                pixels.line(QPoint(from, row), QPoint(to, row), colour);
        }
    });
    if (shifted)
        p.restore();
}

void Label::setFractionalShift(int devicePixels)
{
    if (fractionalShift == devicePixels)
        return;
    fractionalShift = devicePixels;
    fitInk();
    update();
}

// Drawn unclipped by the design box: a text wider than it shows whole in the box that
// fitInk grew for it.
void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    drawText(p, contentsRect());
    // A label that takes the focus (a link) shows it as the style frames a focused control.
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &p, this);
    }
}
