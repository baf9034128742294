#pragma once
// Forms as data. A window's controls are a compiled table of rows, one per control in
// creation order (a later control lies above an earlier one, and the order is also the
// tab order), and one builder makes any table into widgets named as the rows say.
//
//   constexpr Form::Row kForm[] = {
//       Form::label("StaticText5", {243, 5, 193, 25}, Form::helv(16, Form::Bold),
//                   Form::Align::Centre, 0x5410d1, "Tallimo").oneLine(),
//       Form::label("StaticText27", {29, 339, 72, 18}, Form::courier(16, Form::Bold),
//                   Form::Align::Right, 0x000000, "12 300").hidden().opens("12{T}300"),
//       Form::button("CButton", {553, 480, 52, 18}, "Close"),
//   };
//
// Places are in the coordinates of the window's content (the root passed to build()),
// also for a control that lies inside another one (in()). Colours are 0xRRGGBB.
// A label wraps its text at its width unless it is oneLine(). A separator label (opens())
// takes its text from its pattern and the session's separators (SeparatorText) when
// open() runs, as the window opens.

#include <QString>
#include <QWidget>
#include <cstddef>

#include "numbers/SeparatorText.h"

namespace Form {

enum class Kind : quint8 {
    Label,      // Label: plain text that lets the mouse through
    Hover,      // HoverLabel: a label that takes the pointer
    Button,     // PushButton
    Field,      // TextField
    Rectangle,  // RectangleControl
    Line,       // LineControl; box holds the two end points
    Rule,       // RuleControl, a separator
    Picture,    // ImageWell; value is its index in a control array (0: none)
    Timer,      // QTimer, created off; value is its period in ms
    Canvas,     // Canvas
    Radio,      // RadioButton
    Chooser,    // Chooser; text holds its rows, "\n" between them
    Combo,      // an editable QComboBox; text holds its rows; typed text stays as typed
};

enum class Face : quint8 { System, Helvetica, Courier, Times };

enum Style : quint8 { Plain = 0, Bold = 1, Underline = 2, Italic = 4 };

struct Font {
    Face face = Face::System;
    quint8 size = 12;  // pixels
    quint8 style = Plain;
};

constexpr Font system(int size = 12, quint8 style = Plain) { return {Face::System, quint8(size), style}; }
constexpr Font helv(int size, quint8 style = Plain) { return {Face::Helvetica, quint8(size), style}; }
constexpr Font courier(int size, quint8 style = Plain) { return {Face::Courier, quint8(size), style}; }
constexpr Font times(int size, quint8 style = Plain) { return {Face::Times, quint8(size), style}; }

enum class Align : quint8 { Left, Centre, Right };

// The separator whose emptiness picks a separator label's second text: the decimal
// separator, the thousands separator or the one between groups of decimals.
enum class Sep : quint8 { None, Decimal, Group, DecimalGroup };

// Left, top, width and height; for a line, the end points x, y and w, h.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

enum Flag : quint16 {
    Hidden = 1,
    Disabled = 2,
    Default = 4,    // the default button
    OneLine = 8,    // a label that does not wrap
    Checked = 16,   // a radio button that is on
    ReadOnly = 32,  // a field
    NoFocus = 64,   // takes no keyboard focus
};

constexpr int kNoColour = -1;

struct Row {
    const char *name = nullptr;
    Kind kind = Kind::Label;
    Box box{};
    Font font{};
    Align align = Align::Left;
    int colour = kNoColour;  // text, line or border colour
    int fill = kNoColour;    // rectangle or field background
    quint16 flags = 0;
    const char *text = "";          // design text, caption, or a pop-up's rows
    const char *pattern = nullptr;  // a separator label: the text open() sets...
    Sep when = Sep::None;           // ... or, when this separator is empty,
    const char *alt = nullptr;      // ... this one
    const char *parent = nullptr;   // the row this control lies inside
    const char *tip = nullptr;      // tool tip
    int value = 0;                  // a timer's period, a field's most characters, an index
    quint8 step = 0;                // a label's line pitch in pixels; 0: its font's

    template <class T>
    constexpr Row set(T Row::*field, T value) const
    {
        Row r = *this;
        r.*field = value;
        return r;
    }
    constexpr Row with(quint16 f) const { return set(&Row::flags, quint16(flags | f)); }
    constexpr Row hidden() const { return with(Hidden); }
    constexpr Row disabled() const { return with(Disabled); }
    constexpr Row isDefault() const { return with(Default); }
    constexpr Row oneLine() const { return with(OneLine); }
    constexpr Row checked() const { return with(Checked); }
    constexpr Row readOnly() const { return with(ReadOnly); }
    constexpr Row noFocus() const { return with(NoFocus); }
    // A separator label: open() sets its text from this pattern.
    constexpr Row opens(const char *p) const { return set(&Row::pattern, p); }
    // A separator label with two texts, chosen by whether the separator is empty.
    constexpr Row opens(const char *p, Sep ifEmpty, const char *whenEmpty) const
    {
        return opens(p).set(&Row::when, ifEmpty).set(&Row::alt, whenEmpty);
    }
    constexpr Row in(const char *parentRow) const { return set(&Row::parent, parentRow); }
    constexpr Row tooltip(const char *t) const { return set(&Row::tip, t); }
    constexpr Row most(int characters) const { return set(&Row::value, characters); }
    constexpr Row index(int i) const { return set(&Row::value, i); }
    // A label whose lines stand this many pixels apart, for a text whose empty lines
    // make room for other controls laid out at that pitch.
    constexpr Row lineStep(int pixels) const { return set(&Row::step, quint8(pixels)); }
    constexpr Row colored(int c) const { return set(&Row::colour, c); }
    constexpr bool has(Flag f) const { return (flags & f) != 0; }
};

constexpr Row label(const char *name, Box b, Font f, Align a, int colour, const char *text)
{
    return {name, Kind::Label, b, f, a, colour, kNoColour, 0, text};
}

constexpr Row hover(const char *name, Box b, Font f, int colour, const char *text)
{
    return {name, Kind::Hover, b, f, Align::Left, colour, kNoColour, 0, text};
}

constexpr Row button(const char *name, Box b, const char *caption, Font f = system(12))
{
    return {name, Kind::Button, b, f, Align::Left, kNoColour, kNoColour, 0, caption};
}

constexpr Row field(const char *name, Box b, Font f, Align a, int colour, int background = 0xffffff)
{
    return {name, Kind::Field, b, f, a, colour, background};
}

constexpr Row rect(const char *name, Box b, int fill, int border) { return {name, Kind::Rectangle, b, {}, Align::Left, border, fill}; }

constexpr Row line(const char *name, int x1, int y1, int x2, int y2, int colour = 0x000000)
{
    return {name, Kind::Line, {x1, y1, x2, y2}, {}, Align::Left, colour};
}

constexpr Row rule(const char *name, Box b) { return {name, Kind::Rule, b}; }
constexpr Row picture(const char *name, Box b) { return {name, Kind::Picture, b}; }
constexpr Row canvas(const char *name, Box b) { return {name, Kind::Canvas, b}; }
constexpr Row timer(const char *name, int periodMs) { return Row{name, Kind::Timer}.set(&Row::value, periodMs); }

constexpr Row radio(const char *name, Box b, const char *caption, Font f = system(12))
{
    return {name, Kind::Radio, b, f, Align::Left, kNoColour, kNoColour, 0, caption};
}

constexpr Row chooser(const char *name, Box b, Font f, const char *rows)
{
    return {name, Kind::Chooser, b, f, Align::Left, kNoColour, kNoColour, 0, rows};
}

constexpr Row combo(const char *name, Box b, Font f, const char *rows)
{
    return {name, Kind::Combo, b, f, Align::Left, kNoColour, kNoColour, 0, rows};
}

// A table: a pointer to the rows and their number.
struct Table {
    const Row *rows = nullptr;
    int count = 0;
    constexpr Table() = default;
    template <std::size_t N>
    constexpr Table(const Row (&r)[N]) : rows(r), count(int(N))
    {
    }
    constexpr const Row *begin() const { return rows; }
    constexpr const Row *end() const { return rows + count; }
};

// The font of a row's face, size and style.
QFont fontOf(Font f);

// Creates the table's controls under root, in order, with their design values. Labels
// keep their design texts until open() runs.
void build(QWidget *root, Table table);

// As the window opens: sets each separator label's text from its pattern, or from its
// second pattern when the separator it tests is empty.
void open(QWidget *root, Table table, const SeparatorText::Separators &s);

// The text open() gives a row with these separators; its design text when it has
// no pattern.
QString openText(const Row &row, const SeparatorText::Separators &s);

// The control (a widget, or a timer) of that name under root at any depth, or nullptr.
// For a control that may be absent; code that names a control of its form uses get().
QObject *findControl(const QObject *root, const char *name);

template <class T>
T *find(const QObject *root, const char *name)
{
    return qobject_cast<T *>(findControl(root, name));
}

// Stops the program, in every build, with a message that names the control: code named
// a control that root's form does not hold, or holds as another kind (kind: what the
// code expected). A name missing from a form is a programming error, never the
// student's; going on would let a step, a hint or a button do nothing without a word.
[[noreturn]] void missingControl(const QObject *root, const char *name, const char *kind);

// The control of that name under root, of the kind T; stops the program when there is
// none (missingControl).
template <class T = QObject>
T *get(const QObject *root, const char *name)
{
    T *control = find<T>(root, name);
    if (!control)
        missingControl(root, name, T::staticMetaObject.className());
    return control;
}

// Points a window's member at its control of that name (get).
template <class T>
void bind(const QObject *root, T *&control, const char *name)
{
    control = get<T>(root, name);
}

}  // namespace Form
