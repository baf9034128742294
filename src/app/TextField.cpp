// The text field control: key filter, focus from code, one line, the limit on what comes
// in, input methods, and pastes seen by the text change like typed edits.

#include "app/TextField.h"

#include "app/ControlHelpers.h"
#include "numbers/Graphemes.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QList>
#include <QValidator>

namespace {

// A line break or a tab: one blank in a one-line field.
bool breaksLine(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\t' || c == 0x0b || c == 0x0c || c == 0x85 || c == 0x2028
           || c == 0x2029;
}

// The C0 and C1 controls and DEL.
bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }

// The marks, embeddings, overrides and isolates that reorder a line.
bool isBidiFormat(char16_t c)
{
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e)
           || (c >= 0x2066 && c <= 0x2069);
}

bool oneLineAlready(const QString &text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (isControl(c) || breaksLine(c) || isBidiFormat(c))
            return false;
    }
    return true;
}

// The key code of a key typed as text: a digit's own, otherwise none that any shortcut
// or editing command could take for its own.
int keyCodeFor(const QString &text)
{
    if (text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9')
        return Qt::Key_0 + (text.at(0).unicode() - u'0');
    return Qt::Key_unknown;
}

}  // namespace

// QLineEdit asks its validator after every change of its text, however the text came in
// (typing, a paste, a drop, an input method, Undo, code), and takes back what it returns:
// the one place where a field can hold to one line, and a plain field's limit can hold
// for pastes, drops and Undo as well as for typing. A filtered field has a single way in,
// which cuts on its own.
//
// The limit is for edits only. QLineEdit::setText clears the undo history before the text
// comes here, and every edit (typing, a paste, a drop, an input method, Undo, Redo) has
// just added to the history or stepped through it: so text set by code is told from an
// edit by the history alone, whatever pointer setText was called through.
class LimitValidator : public QValidator {
public:
    explicit LimitValidator(TextField *field) : QValidator(field), field(field) {}

    State validate(QString &text, int &caret) const override
    {
        if (!oneLineAlready(text))
            text = TextField::oneLine(text, &caret);
        const bool edit = field->isUndoAvailable() || field->isRedoAvailable();
        if (field->keyFilter || !edit || field->mostCharacters <= 0)
            return Acceptable;
        // A text that code made longer may stay as long, but no edit lengthens it.
        const int room = qMax(field->mostCharacters, int(field->shown.size()));
        if (text.size() > room)
            cutToRoom(text, caret, room);
        return Acceptable;
    }

private:
    // What came in ends at the caret and starts where the text stops agreeing with the
    // text before: its head is kept, in whole characters, as a paste into a nearly full
    // field does. Should that not be enough (Undo of something longer), the text is cut
    // at the last whole character within the room.
    void cutToRoom(QString &text, int &caret, int room) const
    {
        const QString &before = field->shown;
        const qsizetype after = text.size() - caret;  // what follows the caret was there before
        qsizetype start = 0;
        if (before.size() >= after && QStringView(before).right(after) == QStringView(text).right(after)) {
            const qsizetype limit = qMin(qsizetype(caret), before.size() - after);
            while (start < limit && text.at(start) == before.at(start))
                ++start;
        } else {
            start = caret;
        }
        const QString cameIn = text.mid(start, caret - start);
        const int excess = int(text.size()) - room;
        const QString kept = wholeCharactersWithin(cameIn, qMax(0, int(cameIn.size()) - excess));
        text = text.left(start) + kept + text.mid(caret);
        caret = int(start + kept.size());
        if (text.size() > room) {
            text = wholeCharactersWithin(text, room);
            caret = qMin(caret, int(text.size()));
        }
    }

    TextField *field;
};

TextField::TextField(QWidget *parent, const QString &name) : WithMouseHooks(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    setValidator(new LimitValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &now) {
        shown = now;
        if (onTextChanged)
            onTextChanged();
    }, Qt::DirectConnection);
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (onSelectionChange)
            onSelectionChange();
    }, Qt::DirectConnection);
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (onSelectionChange)
            onSelectionChange();
    }, Qt::DirectConnection);
}

void TextField::setKeyFilter(std::function<bool(const QString &)> f)
{
    keyFilter = std::move(f);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    // Composed text would arrive without a key event: the field tells input methods it
    // takes none (inputMethodQuery), and types what one commits all the same.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

QString TextField::oneLine(const QString &text, int *caret)
{
    QString out;
    out.reserve(text.size());
    int placed = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (caret && i == *caret)
            placed = int(out.size());
        const char16_t c = text.at(i).unicode();
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue;  // one break, one blank
        if (breaksLine(c))
            out += u' ';
        else if (!isControl(c) && !isBidiFormat(c))
            out += QChar(c);
    }
    if (caret)
        *caret = placed < 0 ? int(out.size()) : placed;
    return out;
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

int TextField::caretOrSelectionStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextField::placeCaret(int position)
{
    setCursorPosition(qBound(0, position, int(text().size())));
}

void TextField::paste(const QString &pasted)
{
    if (isReadOnly())
        return;
    if (keyFilter)
        typeKeys(pasted);
    else
        insertEdit(oneLine(pasted));
}

void TextField::typeKeys(const QString &text)
{
    // One code point is one key, whole or refused: a key filter takes no code point that
    // could continue a character, so no character is cut in half here.
    for (const char32_t c : text.toUcs4()) {
        // A key's handlers may close the field: the rest then stays out.
        if (isReadOnly() || !isEnabled())
            return;
        if (!QChar::isPrint(c))
            continue;  // not typing; a stray character 8 would pass for Backspace
        const QString key = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, keyCodeFor(key), Qt::NoModifier, key);
        keyPressEvent(&press);
    }
}

void TextField::insertEdit(const QString &pasted)
{
    if (isReadOnly())
        return;
    QString fits = pasted;
    if (mostCharacters > 0) {
        const int room = mostCharacters - (countInput(text()) - countInput(selectedText()));
        fits = wholeCharactersWithin(pasted, room, [this](const QString &t) { return countInput(t); });
    }
    if (fits.isEmpty())
        return;
    edit = Edit{text(), caretOrSelectionStart() + int(fits.size())};
    editing = true;
    insert(fits);
    editing = false;
}

bool TextField::event(QEvent *e)
{
    if (keyFilter && e->type() == QEvent::ShortcutOverride) {
        // Leave the edit shortcuts to the menu commands.
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste)
            || k->matches(QKeySequence::Cut) || k->matches(QKeySequence::Undo)
            || k->matches(QKeySequence::Redo)) {
            e->ignore();
            return true;
        }
    }
    if (keyFilter && e->type() == QEvent::KeyPress) {
        // Tab and Shift+Tab move the focus. The filter sees them as every key, but refusing
        // them as characters does not keep the focus here.
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            keyFilter(Controls::keyText(k));
    }
    return QLineEdit::event(e);
}

void TextField::keyPressEvent(QKeyEvent *e)
{
    if (typedAs && !e->text().isEmpty()) {
        const QString as = typedAs(e->text(), e->modifiers() & Qt::KeypadModifier);
        if (as != e->text()) {
            QKeyEvent typed(e->type(), keyCodeFor(as), e->modifiers(), as, e->isAutoRepeat(), ushort(e->count()));
            keyPressEvent(&typed);
            e->setAccepted(typed.isAccepted());
            return;
        }
    }
    // Select All changes no text; only the key filter may keep it out.
    const bool selectAll = e->matches(QKeySequence::SelectAll);
    if (keyFilter) {
        // Edit chords reach the field only through the menu commands, also the ones
        // without Control (Shift+Insert, Shift+Delete, Alt+Backspace).
        if (!selectAll
            && ((e->modifiers() & Qt::ControlModifier) || e->matches(QKeySequence::Cut)
                || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste)
                || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))) {
            e->ignore();
            return;
        }
        const QString key = Controls::keyText(e);
        if (keyFilter(key)) {
            e->accept();
            return;
        }
    }
    if (selectAll) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const bool typing = !e->text().isEmpty() && e->text().at(0).isPrint();
    if (typing && !admitsTyped(e->text())) {
        e->accept();
        return;
    }
    int caretAfter = cursorPosition();
    if (typing)
        caretAfter = caretOrSelectionStart() + int(e->text().size());
    else if (e->key() == Qt::Key_Backspace)
        caretAfter = hasSelectedText() ? caretOrSelectionStart() : qMax(0, cursorPosition() - 1);
    else if (e->key() == Qt::Key_Delete)
        caretAfter = caretOrSelectionStart();
    edit = Edit{text(), caretAfter};
    editing = true;
    QLineEdit::keyPressEvent(e);
    editing = false;
}

void TextField::inputMethodEvent(QInputMethodEvent *e)
{
    // A read-only or disabled field takes nothing, however it is offered (Qt would). A
    // filtered field shows nothing while it is composed, since it has not passed the
    // filter, and types what is committed key by key; the rest of the event (replacing
    // text around the caret) could not be typed and is left out.
    const bool closed = isReadOnly() || !isEnabled();
    if (closed || keyFilter) {
        e->accept();
        if (!closed)
            typeKeys(e->commitString());
        return;
    }
    // Anything else passes the validator, which keeps the field to one line.
    QLineEdit::inputMethodEvent(e);
}

QVariant TextField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // QLineEdit answers true whatever WA_InputMethodEnabled says, and also when read-only.
    if (query == Qt::ImEnabled && (keyFilter || isReadOnly() || !isEnabled()))
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void TextField::skipTabWhileReadOnly()
{
    tabSkipsReadOnly = true;
    setFocusPolicy(isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
}

void TextField::changeEvent(QEvent *e)
{
    QLineEdit::changeEvent(e);
    if (tabSkipsReadOnly && e->type() == QEvent::ReadOnlyChange)
        setFocusPolicy(isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
}

void TextField::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (onFocusIn && !focusFromCode)
        onFocusIn();
}

void TextField::takeFocus()
{
    if (!isEnabled() || isHidden())
        return;
    if (hasFocus())
        return;
    focusFromCode = true;
    setFocus();
    focusFromCode = false;
    if (onFocusIn)
        onFocusIn();
}

void TextField::mousePressEvent(QMouseEvent *e)
{
    if (keyFilter && e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    if (onMousePress)
        onMousePress(int(e->position().x()), int(e->position().y()));
    QLineEdit::mousePressEvent(e);
}

void TextField::mouseReleaseEvent(QMouseEvent *e)
{
    if (keyFilter && e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TextField::contextMenuEvent(QContextMenuEvent *e)
{
    if (keyFilter) {
        e->accept();
        return;
    }
    QLineEdit::contextMenuEvent(e);
}
