/*
 * Builds most of the shared controls: thin Qt widgets that hand events on to the callbacks the
 * windows set, plus the font, colour and key helpers. Lines and rectangles let the mouse through
 * and paint through DevicePixels. Push buttons, pop-up menus and radio buttons call their
 * MouseHooks after Qt's own handling has run. A push button marked holdsOffAfterShowing notes
 * Ticks each time it is shown and swallows presses that come too soon after.
 */
#include "app/Controls.h"

#include "app/DevicePixels.h"
#include "numbers/Platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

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
    // Keys not listed here, Home and End among them, give their typed text, which may be empty.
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

LineControl::LineControl(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setEnds(QPoint from, QPoint to)
{
    a = from;
    b = to;
    // QRect from two corner points is inclusive, so a horizontal line from (0,5) to (10,5) gets a
    // box 11 pixels wide and 1 high.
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
    // The ends are kept in the parent's coordinates and shifted by pos() into the widget's own: a
    // line from (10,5) whose box sits at (10,5) is drawn from (0,0).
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
    // Not auto-default, so taking the focus does not make it the default button that Return
    // pushes.
    setAutoDefault(false);
    setMouseTracking(true);  // MouseMove handlers see the pointer without a button held
    setFont(Controls::designFont(QStringLiteral("System"), 12));
    // clicked comes from mouse clicks, key activation and click() from code alike; the direct
    // connection runs onAction within the emit.
    connect(this, &QPushButton::clicked, this, [this] {
        if (onAction)
            onAction();
    }, Qt::DirectConnection);
}

// A mouse press is too soon while less than the double-click interval has passed since showing:
// with a 400 ms interval the test is (Ticks - shownAt) * 1000 < 24000, that is, under 24 ticks.
bool PushButton::tooSoon(const QEvent *e)
{
    // Only the keys that push a button are judged; any other key is never held off.
    if (e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<const QKeyEvent *>(e);
        switch (k->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
        case Qt::Key_Return:
        case Qt::Key_Enter: break;
        default: return false;
        }
        // A repeat belongs to the press that began it: one made on this button after it
        // showed, or one held down since before, elsewhere.
        if (k->isAutoRepeat())
            return !freshKey;
        freshKey = true;
        return false;
    }
    // Ticks count sixtieths of a second.
    return (Ticks() - shownAt) * 1000 < qint64(QApplication::doubleClickInterval()) * 60;
}

bool PushButton::event(QEvent *e)
{
    if (holdsOffAfterShowing) {
        switch (e->type()) {
        // Each show restarts the interval and forgets the last fresh key, so repeats of a key held
        // from before stay ignored until a new press.
        case QEvent::ShowToParent:
            shownAt = Ticks();
            freshKey = false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            // Accepting the event and returning true keeps QPushButton from seeing the press, so
            // clicked is never emitted for it.
            if (tooSoon(e)) {
                e->accept();
                return true;
            }
            break;
        default: break;
        }
    }
    return QPushButton::event(e);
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
        // Signals stay blocked while the index is set, so onChange then runs exactly once, even
        // when the index is unchanged.
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    if (onChange)
        onChange();
}

void PopupMenu::setRows(const QStringList &rows)
{
    // Blocked, clear and addItems emit no change; index -1 leaves no row chosen.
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
    // toggled comes both on and off; only turning on runs onAction.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && onAction)
            onAction();
    }, Qt::DirectConnection);
}

void RadioButton::setValue(bool on)
{
    // A button already on emits no toggled when set again, so the action is called directly here.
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
    // The mouse goes through to the widgets beneath.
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
    // onPaint draws after the backdrop, so its strokes lie over the picture; unset, only the
    // backdrop shows.
    if (onPaint)
        onPaint(p);
}

ImageWell::ImageWell(QWidget *parent, const QString &name, int index) : QWidget(parent)
{
    setObjectName(name);
    // The index is stored only when positive; index() then reads 0 for an unset property, since an
    // invalid variant converts to 0.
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
    // A null picture paints nothing and makes no painter.
    if (picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);  // a picture of another ratio than the screen's
    // Centred by device-independent size: a 200×100 pixmap at device pixel ratio 2 takes 100×50,
    // so in a 120×70 well it is drawn at (10,10).
    const QSize s = picture.deviceIndependentSize().toSize();
    p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, picture);
}
