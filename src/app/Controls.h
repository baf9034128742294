#pragma once
// Control classes shared by the windows: thin Qt widgets that report the events the
// windows handle (key filter, focus, mouse) through plain callbacks, and apply the
// design values (font in pixels, colour through the palette). The labels are built in
// Labels.cpp and the text field in TextField.cpp; the rest in Controls.cpp.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

class QKeyEvent;

namespace Controls {

// Font by design name and pixel size. "System" is the application font; "Helvetica",
// "Courier" and "Times" come from the URW fonts.
QFont designFont(const QString &family, int pixelSize, bool bold = false);
void setTextColor(QWidget *w, const QColor &c);
QColor textColor(const QWidget *w);
// The key as the key handlers see it: Backspace chr(8), Tab chr(9), Return chr(13),
// arrows chr(28..31), Delete chr(127), otherwise the typed text.
QString keyText(const QKeyEvent *e);

struct MouseHooks {
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;
    std::function<void(int x, int y)> onMouseMove;
    std::function<bool(int x, int y)> onMouseDown;  // true: receive the mouse-up
    std::function<bool(int x, int y)> onMouseUp;
};

}  // namespace Controls

// A label: plain text, top-aligned, no background, and the mouse goes through it.
// A design box can be smaller than our faces need (a descender below a short box, a
// line longer than a narrow one, a glyph that reaches left of its origin): setText and
// fitInk let the box grow around the text until no ink is cut off, while contents
// margins keep the text exactly where the design box puts it. A label hidden on purpose
// is fitted when it is shown again: measuring ink takes a drawing, and a hidden label's
// text often changes more than once before anyone sees it.
class StaticText : public QLabel {
    Q_OBJECT
public:
    StaticText(QWidget *parent, const QString &name);
    void setText(const QString &text);
    // Fits the box to the text's ink, from the design box (the geometry the label had
    // when first fitted): never smaller than it, and the text's area stays it.
    void fitInk();
    // The design box, in the parent's coordinates, and its size.
    QRect designGeometry() const;
    QSize designSize() const;
    // Lines of the text this many pixels apart; 0 (the default) keeps the pitch of the
    // label's size. For a text whose empty lines make room for other controls.
    void setLineStep(int pixels);
    int lineStep() const { return step; }
    // A label lays its text out in lines of the pitch its design was made for, about
    // 1.04 times the pixel size, with the baseline at 0.77 times it from each line's
    // top: our faces' own line spacing is up to 40 % taller, and would push multi-line
    // texts into their neighbours and away from the rows they are written beside.
    static constexpr double kLinePitch = 1.04;
    static constexpr double kBaseline = 0.77;
    int linePitch() const;
    int baseline() const;
    // Draws the text into area (the contents rectangle) as the label draws it.
    void drawText(QPainter &p, const QRect &area) const;
    // On a screen scaled by a fraction, draws the text this many device pixels right of its
    // place. Glyphs there round to device pixels each their own way, by up to a pixel: a
    // raised exponent standing close after a proportional text can touch its last digit.
    void setFractionalShift(int devicePixels);

protected:
    // Draws with drawText, unclipped by the design box: a one-line text wider than it
    // shows whole in the box that fitInk grew for it.
    void paintEvent(QPaintEvent *e) override;
    bool event(QEvent *e) override;

private:
    QRect designBox;
    int step = 0;
    int fractionalShift = 0;
    bool inkStale = false;  // the text changed while the label was hidden
    // Where in its window the design box lay when the label was last fitted: on a screen
    // scaled by a fraction its ink falls on other device pixels elsewhere.
    QPoint fittedAt;
    QPoint windowPlace() const;
};

// A label that takes the mouse, for a hint that reacts to the pointer.
class HoverText : public StaticText {
    Q_OBJECT
public:
    HoverText(QWidget *parent, const QString &name);
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
};

// A line between two points of the parent, one pixel wide; the mouse goes through it.
// Its box holds just the line's pixels; it draws in whole device pixels (DevicePixels), so
// that a scaled screen's rounding cannot leave it out.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget *parent, const QString &name);
    // End points in the parent's coordinates.
    void setEnds(QPoint from, QPoint to);
    QPoint from() const { return a; }
    QPoint to() const { return b; }
    void setColor(const QColor &c);
    QColor color() const { return pen; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPoint a, b;
    QColor pen = Qt::black;
};

// A horizontal separator rule.
class RuleControl : public QFrame {
    Q_OBJECT
public:
    RuleControl(QWidget *parent, const QString &name);
};

class PushButton : public QPushButton, public Controls::MouseHooks {
    Q_OBJECT
public:
    PushButton(QWidget *parent, const QString &name);
    std::function<void()> onAction;
    // Once shown, the button ignores a mouse press that comes within the desktop's
    // double-click interval, and the repeats of a key held down since before it showed:
    // the second click of a double click on a button that stood in its place, or a key
    // held there, must not push it unseen. A key pressed afresh, and click() from code,
    // push it at once.
    bool holdsOffAfterShowing = false;

protected:
    bool event(QEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    qint64 shownAt = 0;     // Ticks when last shown
    bool freshKey = false;  // it took a key press since then
    bool tooSoon(const QEvent *e);
};

// A one-line text field. Whatever way text comes in (typing, a paste, a drop, an input
// method, Undo, code) it holds one line: a line break or a tab becomes a blank, and other
// control characters and the bidirectional formatting characters are dropped, since they
// would break or reorder the lines that print the field. A read-only or disabled field
// takes nothing from an input method either.
class TextField : public QLineEdit, public Controls::MouseHooks {
    Q_OBJECT
public:
    TextField(QWidget *parent, const QString &name);
    // Returns true to swallow the key. Once set, the field has no other way in: no
    // context menu, no drag and drop, no middle-click paste and no built-in undo; the
    // edit shortcuts go to the menu commands, and an input method's text is typed key by
    // key through the filter (typeKeys), with nothing shown while it is being composed.
    // Tab and Shift+Tab reach the filter too, but move the focus whatever it answers.
    void setKeyDown(std::function<bool(const QString &key)> f);
    // What a typed key's text stands for, before the key filter sees it; unset, the text
    // as typed. A number field takes every decimal digit as its digit 0 to 9.
    std::function<QString(const QString &typed)> typedAs;
    // Types text as the keyboard would, one character at a time, each through the key
    // filter and the limit; characters that are no typing (controls) are left out.
    void typeKeys(const QString &text);
    // The text as a one-line field holds it; caret, when given, moves with its character.
    static QString oneLine(const QString &text, int *caret = nullptr);
    std::function<void()> onGotFocus;
    std::function<void()> onTextChange;
    // Focus from code: runs the GotFocus handler at once, whether or not the window is
    // active, and only once. A disabled or hidden field takes no focus.
    void SetFocus();
    std::function<void()> onSelChange;
    // Most characters that typing and pasting may bring in; 0 for no limit. Text set by
    // code is never cut. A field without a key filter holds to it for every way text
    // comes in: typing, a paste by keys, context menu or middle click, a drop, Undo.
    int mostCharacters = 0;
    // How typed and pasted text is measured against mostCharacters; by its characters
    // when unset (a number field counts its digits, not the separators it puts in).
    std::function<int(const QString &text)> inputCount;
    // Whether typing this text now keeps within mostCharacters.
    bool admitsTyped(const QString &typed) const;
    // Pastes as the Edit menu does. A field with a key filter takes the text as typed keys
    // (typeKeys); any other is cut to the room that mostCharacters leaves. Does nothing
    // when read-only.
    void paste(const QString &text);
    // Puts text in at the caret as one edit, cut to the room that mostCharacters leaves
    // and seen by the text change like a typed edit (editUnderWay), past the key filter:
    // for a caller that has judged the text by rules of its own. Nothing when read-only.
    void insertEdit(const QString &text);
    // Text from code, which the limit never cuts (it hides QLineEdit::setText).
    void setText(const QString &text);
    // Puts the caret: below 0 at 0, beyond the end at the end (QLineEdit would leave it
    // where it was).
    void setSelStart(int position);
    // The selection start, or the caret when nothing is selected.
    int selStart() const;
    // From now on the field is no stop of the Tab walk while it is read-only (a field
    // whose focus handler only hands the focus on); a click still focuses it.
    void skipTabWhileReadOnly();

    // Qt reports a text change before the caret move, so while a key or a paste is being
    // applied the field keeps the text it held before and the caret just after the
    // typed or pasted text; nullptr at any other time (text set by code).
    struct Edit {
        QString textBefore;
        int caretAfter = 0;
    };
    const Edit *editUnderWay() const { return editing ? &edit : nullptr; }

    // A field with a key filter, or a read-only or disabled one, tells input methods it
    // takes no text.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    using QLineEdit::inputMethodQuery;

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void changeEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    friend class LimitValidator;
    std::function<bool(const QString &)> keyDown;
    QString shown;  // the text as of the last change, before the edit under way
    bool tabSkipsReadOnly = false;
    bool settingText = false;
    bool swallowMouseUp = false;
    bool focusFromCode = false;
    Edit edit;
    bool editing = false;
    int countInput(const QString &text) const;
};

// A pop-up menu. setListIndex runs the change handler on every assignment, also when the
// index does not change; the student's choices run it too.
class PopupMenu : public QComboBox, public Controls::MouseHooks {
    Q_OBJECT
public:
    PopupMenu(QWidget *parent, const QString &name);
    std::function<void()> onChange;
    void setListIndex(int index);
    int listIndex() const { return currentIndex(); }
    // Replaces the rows without running the change handler; no row is chosen afterwards.
    void setRows(const QStringList &rows);

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// A radio button; its mouse move, enter and exit hooks run whether or not it is enabled.
class RadioButton : public QRadioButton, public Controls::MouseHooks {
    Q_OBJECT
public:
    RadioButton(QWidget *parent, const QString &name);
    // Runs only when this button turns on.
    std::function<void()> onAction;
    // Sets the button from code. Set on, it runs the action also when it was on already:
    // the handlers rely on every such assignment, and Qt reports only changes.
    void setValue(bool on);

protected:
    bool event(QEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
};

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

class Canvas : public QWidget {
    Q_OBJECT
public:
    Canvas(QWidget *parent, const QString &name);
    std::function<void(QPainter &g)> onPaint;
    QPixmap backdrop;

protected:
    void paintEvent(QPaintEvent *e) override;
};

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
