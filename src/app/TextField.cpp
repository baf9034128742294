// The text field control: key filter, focus from code, the limit on what comes in, and
// pastes seen by the text change like typed edits.

#include "app/Controls.h"

#include <QKeyEvent>
#include <QValidator>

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
        // Tab and Shift+Tab move the focus. The filter sees them as every key, but refusing
        // them as characters does not keep the focus here.
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            keyDown(Controls::keyText(k));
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
