#include "app/Controls.h"

#include "app/DevicePixels.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <QValidator>
#include <QtMath>

#include <cmath>

namespace Controls {

QFont designFont(const QString &family, int pixelSize, bool bold)
{
    QFont f = family == QLatin1String("System") ? QApplication::font() : QFont(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void setTextColor(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QColor textColor(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

QString keyText(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(13));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    default: return e->text();
    }
}

}  // namespace Controls

StaticText::StaticText(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StaticText::setText(const QString &text)
{
    QLabel::setText(text);
    // A label kept hidden on purpose is fitted when it is shown: most page labels wait
    // for a reveal step, and measuring ink costs time at start-up.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide))
        inkStale = true;
    else
        fitInk();
}

bool StaticText::event(QEvent *e)
{
    // Sent when the label is shown, before anything paints it.
    if (e->type() == QEvent::ShowToParent && inkStale) {
        fitInk();
    } else if (e->type() == QEvent::Show && fittedAt != windowPlace()) {
        // The window's layout settles where the label lies only as the window shows.
        const double ratio = devicePixelRatioF();
        if (ratio != std::floor(ratio))
            fitInk();
    }
    return QLabel::event(e);
}

QSize StaticText::designSize() const { return designGeometry().size(); }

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
int layOut(const StaticText *label, const QString &text, int width, QPaintDevice *device, Use use)
{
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
        QTextLayout layout(paragraph, label->font(), device);
        lay(layout);
        // The last line's width with the paragraph's trailing blanks, which never move a
        // line break: the line without them, and the blanks' own advance.
        qreal lastAdvance = layout.lineAt(layout.lineCount() - 1).horizontalAdvance();
        qsizetype kept = paragraph.size();
        while (kept > 0 && paragraph.at(kept - 1).isSpace())
            --kept;
        if (kept < paragraph.size() && align != Qt::AlignLeft) {
            QTextLayout bare(paragraph.left(kept), label->font(), device);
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
QRect linesOf(const StaticText *label, const QString &text, QSize box)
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
bool mayReachOut(const StaticText *label, const QString &text, QSize box, const QRect &lines)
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
QRect inkRect(const StaticText *label, QPoint at, QSize box, const QRect &lines)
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

void StaticText::fitInk()
{
    inkStale = false;
    if (designBox.isNull())
        designBox = geometry();
    fittedAt = windowPlace();
    const QString t = text();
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

QPoint StaticText::windowPlace() const
{
    return parentWidget() ? parentWidget()->mapTo(window(), designGeometry().topLeft()) : QPoint();
}

QRect StaticText::designGeometry() const { return designBox.isNull() ? geometry() : designBox; }

void StaticText::setLineStep(int pixels)
{
    if (step == pixels)
        return;
    step = pixels;
    fitInk();
    update();
}

int StaticText::linePitch() const
{
    return step > 0 ? step : qRound(kLinePitch * font().pixelSize());
}

int StaticText::baseline() const { return qRound(kBaseline * font().pixelSize()); }

void StaticText::drawText(QPainter &p, const QRect &area) const
{
    layOut(this, text(), area.width(), p.device(),
           [&](const QTextLayout &layout, qreal) { layout.draw(&p, area.topLeft()); });
}

// Drawn unclipped by the design box: a text wider than it shows whole in the box that
// fitInk grew for it.
void StaticText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    drawText(p, contentsRect());
}

HoverText::HoverText(QWidget *parent, const QString &name) : StaticText(parent, name)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void HoverText::enterEvent(QEnterEvent *e)
{
    StaticText::enterEvent(e);
    if (onMouseEnter)
        onMouseEnter();
}

void HoverText::leaveEvent(QEvent *e)
{
    StaticText::leaveEvent(e);
    if (onMouseExit)
        onMouseExit();
}

LineControl::LineControl(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setEnds(QPoint from, QPoint to)
{
    a = from;
    b = to;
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
    DevicePixels(p).line(a - pos(), b - pos(), pen);
}

RuleControl::RuleControl(QWidget *parent, const QString &name) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

PushButton::PushButton(QWidget *parent, const QString &name) : QPushButton(parent)
{
    setObjectName(name);
    setAutoDefault(false);
    setMouseTracking(true);  // MouseMove handlers see the pointer without a button held
    setFont(Controls::designFont(QStringLiteral("System"), 12));
    connect(this, &QPushButton::clicked, this, [this] {
        if (onAction)
            onAction();
    }, Qt::DirectConnection);
}

void PushButton::enterEvent(QEnterEvent *e)
{
    QPushButton::enterEvent(e);
    if (onMouseEnter)
        onMouseEnter();
}

void PushButton::leaveEvent(QEvent *e)
{
    QPushButton::leaveEvent(e);
    if (onMouseExit)
        onMouseExit();
}

void PushButton::mouseMoveEvent(QMouseEvent *e)
{
    QPushButton::mouseMoveEvent(e);
    if (onMouseMove)
        onMouseMove(int(e->position().x()), int(e->position().y()));
}

// QLineEdit asks its validator after every edit the student makes, however the text
// came in, and takes back what it returns: the one place where a plain field's limit can
// hold for pastes, drops and Undo as well as for typing. A filtered field has a single
// way in, which cuts on its own.
class LimitValidator : public QValidator {
public:
    explicit LimitValidator(TextField *field) : QValidator(field), field(field) {}

    State validate(QString &text, int &caret) const override
    {
        if (field->keyDown || field->settingText || field->mostCharacters <= 0)
            return Acceptable;
        // A text that code made longer may stay as long, but no edit lengthens it.
        const int room = qMax(field->mostCharacters, int(field->shown.size()));
        const int excess = int(text.size()) - room;
        if (excess > 0) {
            // The caret stands after what came in: keep its head, as a paste into a
            // nearly full field does.
            const int cut = qMin(excess, caret);
            text.remove(caret - cut, cut);
            caret -= cut;
            text.truncate(room);
        }
        return Acceptable;
    }

private:
    TextField *field;
};

TextField::TextField(QWidget *parent, const QString &name) : QLineEdit(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    setValidator(new LimitValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) {
        shown = now;
        if (onTextChange)
            onTextChange();
    }, Qt::DirectConnection);
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (onSelChange)
            onSelChange();
    }, Qt::DirectConnection);
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (onSelChange)
            onSelChange();
    }, Qt::DirectConnection);
}

void TextField::setKeyDown(std::function<bool(const QString &)> f)
{
    keyDown = std::move(f);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    // Composed text would arrive without a key event.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

int TextField::countInput(const QString &text) const
{
    return inputCount ? inputCount(text) : int(text.size());
}

bool TextField::admitsTyped(const QString &typed) const
{
    if (mostCharacters <= 0)
        return true;
    const int kept = countInput(text()) - countInput(selectedText());
    return kept + countInput(typed) <= mostCharacters;
}

void TextField::setText(const QString &text)
{
    const bool outer = settingText;
    settingText = true;
    QLineEdit::setText(text);
    settingText = outer;
}

int TextField::selStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextField::setSelStart(int position)
{
    setCursorPosition(qBound(0, position, int(text().size())));
}

void TextField::paste(const QString &pasted)
{
    if (isReadOnly())
        return;
    QString fits = pasted;
    if (mostCharacters > 0) {
        int room = mostCharacters - (countInput(text()) - countInput(selectedText()));
        qsizetype end = 0;
        for (; end < pasted.size(); ++end) {
            const int counts = countInput(QString(pasted.at(end)));
            if (counts > room)
                break;
            room -= counts;
        }
        fits = pasted.left(end);
    }
    if (fits.isEmpty())
        return;
    edit = Edit{text(), selStart() + int(fits.size())};
    editing = true;
    insert(fits);
    editing = false;
}

bool TextField::event(QEvent *e)
{
    if (keyDown && e->type() == QEvent::ShortcutOverride) {
        // Leave the edit shortcuts to the menu commands.
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste)
            || k->matches(QKeySequence::Cut) || k->matches(QKeySequence::Undo)
            || k->matches(QKeySequence::Redo)) {
            e->ignore();
            return true;
        }
    }
    if (keyDown && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            if (keyDown(Controls::keyText(k)))
                return true;
        }
    }
    return QLineEdit::event(e);
}

void TextField::keyPressEvent(QKeyEvent *e)
{
    if (keyDown) {
        // Edit chords reach the field only through the menu commands, also the ones
        // without Control (Shift+Insert, Shift+Delete, Alt+Backspace).
        if ((e->modifiers() & Qt::ControlModifier) || e->matches(QKeySequence::Cut)
            || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste)
            || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
            e->ignore();
            return;
        }
        const QString key = Controls::keyText(e);
        if (keyDown(key)) {
            e->accept();
            return;
        }
    }
    const bool typing = !e->text().isEmpty() && e->text().at(0).isPrint();
    if (typing && !admitsTyped(e->text())) {
        e->accept();
        return;
    }
    int caretAfter = cursorPosition();
    if (typing)
        caretAfter = selStart() + int(e->text().size());
    else if (e->key() == Qt::Key_Backspace)
        caretAfter = hasSelectedText() ? selStart() : qMax(0, cursorPosition() - 1);
    else if (e->key() == Qt::Key_Delete)
        caretAfter = selStart();
    edit = Edit{text(), caretAfter};
    editing = true;
    QLineEdit::keyPressEvent(e);
    editing = false;
}

void TextField::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (onGotFocus && !focusFromCode)
        onGotFocus();
}

void TextField::SetFocus()
{
    if (!isEnabled() || isHidden())
        return;
    if (hasFocus())
        return;
    focusFromCode = true;
    setFocus();
    focusFromCode = false;
    if (onGotFocus)
        onGotFocus();
}

void TextField::enterEvent(QEnterEvent *e)
{
    QLineEdit::enterEvent(e);
    if (onMouseEnter)
        onMouseEnter();
}

void TextField::leaveEvent(QEvent *e)
{
    QLineEdit::leaveEvent(e);
    if (onMouseExit)
        onMouseExit();
}

void TextField::mouseMoveEvent(QMouseEvent *e)
{
    QLineEdit::mouseMoveEvent(e);
    if (onMouseMove)
        onMouseMove(int(e->position().x()), int(e->position().y()));
}

void TextField::mousePressEvent(QMouseEvent *e)
{
    if (keyDown && e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    swallowMouseUp = false;
    if (onMouseDown)
        swallowMouseUp = onMouseDown(int(e->position().x()), int(e->position().y()));
    QLineEdit::mousePressEvent(e);
}

void TextField::mouseReleaseEvent(QMouseEvent *e)
{
    if (keyDown && e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
    if (swallowMouseUp && onMouseUp)
        onMouseUp(int(e->position().x()), int(e->position().y()));
}

void TextField::contextMenuEvent(QContextMenuEvent *e)
{
    if (keyDown) {
        e->accept();
        return;
    }
    QLineEdit::contextMenuEvent(e);
}

PopupMenu::PopupMenu(QWidget *parent, const QString &name) : QComboBox(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    // Only the student's choices arrive here; setListIndex runs the handler itself.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (onChange)
            onChange();
    }, Qt::DirectConnection);
}

void PopupMenu::setListIndex(int index)
{
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    if (onChange)
        onChange();
}

void PopupMenu::setRows(const QStringList &rows)
{
    const QSignalBlocker block(this);
    clear();
    addItems(rows);
    setCurrentIndex(-1);
}

void PopupMenu::enterEvent(QEnterEvent *e)
{
    QComboBox::enterEvent(e);
    if (onMouseEnter)
        onMouseEnter();
}

void PopupMenu::leaveEvent(QEvent *e)
{
    QComboBox::leaveEvent(e);
    if (onMouseExit)
        onMouseExit();
}

void PopupMenu::mouseMoveEvent(QMouseEvent *e)
{
    QComboBox::mouseMoveEvent(e);
    if (onMouseMove)
        onMouseMove(int(e->position().x()), int(e->position().y()));
}

void PopupMenu::mouseReleaseEvent(QMouseEvent *e)
{
    QComboBox::mouseReleaseEvent(e);
    if (onMouseUp)
        onMouseUp(int(e->position().x()), int(e->position().y()));
}

RadioButton::RadioButton(QWidget *parent, const QString &name) : QRadioButton(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    setFont(Controls::designFont(QStringLiteral("System"), 12));
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && onAction)
            onAction();
    }, Qt::DirectConnection);
}

void RadioButton::setValue(bool on)
{
    if (on && isChecked()) {
        if (onAction)
            onAction();
        return;
    }
    setChecked(on);  // turning on runs the action through toggled
}

bool RadioButton::event(QEvent *e)
{
    // A disabled widget's mouse moves still arrive here, but QWidget::event drops them
    // before mouseMoveEvent: the movement counts all the same.
    if (e->type() == QEvent::MouseMove && !isEnabled() && onMouseMove) {
        const auto *m = static_cast<const QMouseEvent *>(e);
        onMouseMove(int(m->position().x()), int(m->position().y()));
    }
    return QRadioButton::event(e);
}

void RadioButton::enterEvent(QEnterEvent *e)
{
    QRadioButton::enterEvent(e);
    if (onMouseEnter)
        onMouseEnter();
}

void RadioButton::leaveEvent(QEvent *e)
{
    QRadioButton::leaveEvent(e);
    if (onMouseExit)
        onMouseExit();
}

void RadioButton::mouseMoveEvent(QMouseEvent *e)
{
    QRadioButton::mouseMoveEvent(e);
    if (onMouseMove)
        onMouseMove(int(e->position().x()), int(e->position().y()));
}

RectangleControl::RectangleControl(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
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
    p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, picture);
}
