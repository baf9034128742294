/*
 * Turns a compiled table of rows into named child widgets and timers under a root, and later
 * rewrites the separator labels' texts once the session's separators are known. build() walks the
 * table in order. It makes timers itself and every other kind through makeWidget, which places
 * each control relative to its parent row; that parent must come earlier in the table, since it is
 * looked up by name. open() must run after build(), because it finds each patterned label by name
 * and replaces its design text. Lookups go through findControl, and get() stops the program
 * through missingControl when a name is absent or names another kind.
 */
#include "app/Form.h"

#include "app/Canvas.h"
#include "app/ControlHelpers.h"
#include "app/HoverLabel.h"
#include "app/ImageWell.h"
#include "app/LineControl.h"
#include "app/Chooser.h"
#include "app/PushButton.h"
#include "app/RadioButton.h"
#include "app/RectangleControl.h"
#include "app/RuleControl.h"
#include "app/Label.h"
#include "app/TextField.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

namespace Form {

namespace {

// A null text pointer is read as an empty text, so a row whose text was left unset still yields a
// string.
QString text(const char *utf8) { return QString::fromUtf8(utf8 ? utf8 : ""); }

Qt::Alignment alignmentOf(Align a)
{
    switch (a) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    // Left, and any value the switch does not name, ends here as left alignment.
    return Qt::AlignLeft;
}

// Where a control lies inside its parent: rows give window places, and a control inside
// another one is placed relative to it.
QRect placeIn(const QWidget *parent, const QWidget *root, QRect box)
{
    // A control directly on the root keeps its box; for a nested one, the parent's offset from the
    // root is subtracted, so a box at (100, 50) inside a parent at (80, 40) becomes (20, 10).
    if (parent == root)
        return box;
    return box.translated(-parent->mapTo(root, QPoint(0, 0)));
}

QWidget *makeWidget(const Row &row, QWidget *parent, const QWidget *root)
{
    const QString name = QString::fromLatin1(row.name);
    const QRect box(row.box.x, row.box.y, row.box.w, row.box.h);
    QWidget *w = nullptr;
    switch (row.kind) {
    case Kind::Label:
    case Kind::Hover: {
        auto *label = row.kind == Kind::Hover ? new HoverLabel(parent, name) : new Label(parent, name);
        label->setGeometry(placeIn(parent, root, box));
        label->setFont(fontOf(row.font));
        label->setAlignment(alignmentOf(row.align) | Qt::AlignTop);
        label->setWordWrap(!row.has(OneLine));
        label->setLineStep(row.step);
        if (row.colour != kNoColour)
            Controls::setTextColor(label, QColor::fromRgb(QRgb(row.colour)));
        // Hidden first: a hidden label measures its text when it is shown.
        label->setHidden(row.has(Hidden));
        label->setText(text(row.text));
        w = label;
        break;
    }
    case Kind::Button: {
        auto *b = new PushButton(parent, name);
        b->setGeometry(placeIn(parent, root, box));
        b->setFont(fontOf(row.font));
        b->setText(text(row.text));
        b->setDefault(row.has(Default));
        w = b;
        break;
    }
    case Kind::Field: {
        auto *f = new TextField(parent, name);
        f->setGeometry(placeIn(parent, root, box));
        f->setFont(fontOf(row.font));
        f->setAlignment(alignmentOf(row.align) | Qt::AlignVCenter);
        if (row.colour != kNoColour)
            Controls::setTextColor(f, QColor::fromRgb(QRgb(row.colour)));
        if (row.fill != kNoColour) {
            QPalette p = f->palette();
            p.setColor(QPalette::Base, QColor::fromRgb(QRgb(row.fill)));
            f->setPalette(p);
        }
        f->setReadOnly(row.has(ReadOnly));
        // Here the row's value is the field's most characters; it stays 0 when the row never
        // called most().
        f->mostCharacters = row.value;
        w = f;
        break;
    }
    case Kind::Rectangle: {
        auto *r = new RectangleControl(parent, name);
        r->setGeometry(placeIn(parent, root, box));
        // Unset colours give a white fill and a black border.
        r->setColors(QColor::fromRgb(QRgb(row.fill == kNoColour ? 0xffffff : row.fill)),
                     QColor::fromRgb(QRgb(row.colour == kNoColour ? 0x000000 : row.colour)));
        w = r;
        break;
    }
    case Kind::Line: {
        auto *l = new LineControl(parent, name);
        // A line's box holds two end points, not a rectangle, so only the parent's offset (placed
        // corner minus design corner) is added to both ends.
        const QPoint shift = placeIn(parent, root, box).topLeft() - box.topLeft();
        l->setEnds(QPoint(row.box.x, row.box.y) + shift, QPoint(row.box.w, row.box.h) + shift);
        l->setColor(QColor::fromRgb(QRgb(row.colour == kNoColour ? 0x000000 : row.colour)));
        w = l;
        break;
    }
    case Kind::Rule: {
        auto *r = new RuleControl(parent, name);
        r->setGeometry(placeIn(parent, root, box));
        w = r;
        break;
    }
    case Kind::Picture: {
        auto *i = new ImageWell(parent, name, row.value);
        i->setGeometry(placeIn(parent, root, box));
        w = i;
        break;
    }
    case Kind::Canvas: {
        auto *c = new Canvas(parent, name);
        c->setGeometry(placeIn(parent, root, box));
        w = c;
        break;
    }
    case Kind::Radio: {
        auto *r = new RadioButton(parent, name);
        r->setGeometry(placeIn(parent, root, box));
        r->setFont(fontOf(row.font));
        r->setText(text(row.text));
        r->setChecked(row.has(Checked));
        w = r;
        break;
    }
    case Kind::Chooser: {
        auto *m = new Chooser(parent, name);
        m->setGeometry(placeIn(parent, root, box));
        m->setFont(fontOf(row.font));
        const QString rows = text(row.text);
        // An empty text gives no rows, because splitting an empty string would yield one empty
        // row.
        m->setRows(rows.isEmpty() ? QStringList() : rows.split(QLatin1Char('\n')));
        {
            // Blocked so that selecting the first row at creation emits no change signal.
            const QSignalBlocker block(m);
            m->setCurrentIndex(0);
        }
        w = m;
        break;
    }
    case Kind::Combo: {
        auto *c = new QComboBox(parent);
        c->setObjectName(name);
        c->setGeometry(placeIn(parent, root, box));
        c->setFont(fontOf(row.font));
        c->setEditable(true);
        // Typed text stays as typed: no rows added on Return, no completion to a row.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        const QSignalBlocker block(c);
        // Unlike the chooser, an empty text here still gives one empty row.
        c->addItems(text(row.text).split(QLatin1Char('\n')));
        c->setCurrentIndex(0);
        w = c;
        break;
    }
    // build() makes timers itself and never calls this for them; w stays null.
    case Kind::Timer:
        break;
    }
    return w;
}

}  // namespace

QFont fontOf(Font f)
{
    // Indexed by the Face value, so this order must match the enum's: System, Helvetica, Courier,
    // Times.
    static const QString families[] = {QStringLiteral("System"), QStringLiteral("Helvetica"),
                                       QStringLiteral("Courier"), QStringLiteral("Times")};
    QFont font = Controls::designFont(families[int(f.face)], f.size, (f.style & Bold) != 0);
    if (f.style & Underline)
        font.setUnderline(true);
    if (f.style & Italic)
        font.setItalic(true);
    return font;
}

void build(QWidget *root, Table table)
{
    for (const Row &row : table) {
        if (row.kind == Kind::Timer) {
            // Owned by the root, named from the row, given its period, and never started here.
            auto *t = new QTimer(root);
            t->setObjectName(QString::fromLatin1(row.name));
            t->setInterval(row.value);
            continue;
        }
        QWidget *parent = root;
        if (row.parent)
            parent = get<QWidget>(root, row.parent);  // a row built before this one
        QWidget *w = makeWidget(row, parent, root);
        if (row.tip)
            w->setToolTip(text(row.tip));
        if (row.has(NoFocus))
            w->setFocusPolicy(Qt::NoFocus);
        // Enabled and hidden states are set for every widget kind here, including those makeWidget
        // never hid.
        w->setEnabled(!row.has(Disabled));
        w->setHidden(row.has(Hidden));
    }
}

QString openText(const Row &row, const SeparatorText::Separators &s)
{
    if (!row.pattern)
        return text(row.text);
    // The second pattern is used only when the row names both a separator to test and an
    // alternative pattern; for example, a row testing Decimal while the decimal separator is empty
    // gets alt joined instead of pattern.
    if (row.when != Sep::None && row.alt) {
        // Any other value, that is DecimalGroup, tests the separator between groups of decimals.
        const QString *tested = row.when == Sep::Decimal ? &s.dec
                                : row.when == Sep::Group ? &s.group
                                                         : &s.groupDec;
        if (tested->isEmpty())
            return SeparatorText::join(row.alt, s);
    }
    return SeparatorText::join(row.pattern, s);
}

void open(QWidget *root, Table table, const SeparatorText::Separators &s)
{
    for (const Row &row : table) {
        // Only rows with a pattern are touched; get() stops the program if such a row did not
        // produce a Label.
        if (row.pattern)
            get<Label>(root, row.name)->setText(openText(row, s));
    }
}

QObject *findControl(const QObject *root, const char *name)
{
    // No name is no control: an empty one would match the first unnamed child.
    if (!name || !*name)
        return nullptr;
    return root->findChild<QObject *>(QString::fromLatin1(name));
}

void missingControl(const QObject *root, const char *name, const char *kind)
{
    // The window's name says which form: the root may be a layer inside it.
    const auto *widget = qobject_cast<const QWidget *>(root);
    const QString where = (widget ? widget->window() : root)->objectName();
    // When the name exists but the cast failed, the message gives the control's actual class;
    // qFatal does not return, so the second message is reached only when no control has that name.
    if (const QObject *other = findControl(root, name)) {
        qFatal("%s: the control \"%s\" is a %s, not a %s", qPrintable(where), name,
               other->metaObject()->className(), kind);
    }
    // A null name is printed as an empty one.
    qFatal("%s: no control named \"%s\"", qPrintable(where), name ? name : "");
}

}  // namespace Form
