#include "app/Chooser.h"

#include <QKeyEvent>
#include <QMouseEvent>

Chooser::Chooser(QWidget *parent, const QString &name) : WithMouseHooks(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    // Only the student's choices arrive here; choose() runs the handler itself.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (moving)
            return;
        forgetMoves();
        if (onChange)
            onChange();
    }, Qt::DirectConnection);
}

void Chooser::choose(int row)
{
    forgetMoves();
    {
        const QSignalBlocker block(this);
        setCurrentIndex(row);
    }
    if (onChange)
        onChange();
}

void Chooser::setRows(const QStringList &rows)
{
    forgetMoves();
    const QSignalBlocker block(this);
    clear();
    addItems(rows);
    setCurrentIndex(-1);
}

void Chooser::forgetMoves()
{
    confirmedRow = -2;
    typed.clear();
}

void Chooser::moveTo(int row)
{
    if (!pending())
        confirmedRow = currentIndex();
    const QSignalBlocker block(this);
    setCurrentIndex(row);
}

void Chooser::dropMoves()
{
    const int row = confirmedRow;
    forgetMoves();
    const QSignalBlocker block(this);
    setCurrentIndex(row);
}

void Chooser::confirm()
{
    forgetMoves();
    if (onChange)
        onChange();
}

bool Chooser::event(QEvent *e)
{
    // Tab reaches focus handling before keyPressEvent. It confirms a moved choice, whose
    // change then places the focus; where the change leaves it here, Tab moves it on.
    if (keysConfirm && e->type() == QEvent::KeyPress && pending()) {
        const auto *k = static_cast<QKeyEvent *>(e);
        const Qt::KeyboardModifiers chord = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        if (k->key() == Qt::Key_Tab && !(k->modifiers() & chord)) {
            confirm();
            if (!hasFocus()) {
                e->accept();
                return true;
            }
        }
    }
    return WithMouseHooks::event(e);
}

void Chooser::keyPressEvent(QKeyEvent *e)
{
    if (!keysConfirm) {
        QComboBox::keyPressEvent(e);
        return;
    }
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pending() && mods == Qt::NoModifier) {
            confirm();
            e->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        // Back to the confirmed row; the focus stays for another choice.
        if (pending() && mods == Qt::NoModifier) {
            dropMoves();
            e->accept();
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!(mods & Qt::AltModifier)) {
            // Qt's own moves, which skip what cannot be chosen, without their change.
            if (!pending())
                confirmedRow = currentIndex();
            typed.clear();
            moving = true;
            QComboBox::keyPressEvent(e);
            moving = false;
            return;
        }
        break;
    default:
        break;
    }
    const QString text = e->text();
    if (text.isEmpty() || !text.at(0).isPrint() || text == QLatin1String(" ")
        || (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QComboBox::keyPressEvent(e);
        return;
    }
    // A row's text typed moves the choice to the row it names, or the first it begins;
    // like an arrow key's move, it waits for a confirming key.
    e->accept();
    const auto match = [this](const QString &t) {
        int first = -1;
        for (int row = 0; row < count(); ++row) {
            const QString rowText = itemText(row);
            if (rowText.compare(t, Qt::CaseInsensitive) == 0)
                return row;
            if (first < 0 && rowText.startsWith(t, Qt::CaseInsensitive))
                first = row;
        }
        return first;
    };
    QString next = typed + text;
    int row = match(next);
    if (row < 0) {
        next = text;
        row = match(next);
    }
    if (row < 0)
        return;
    moveTo(row);
    typed = next;
}

void Chooser::focusOutEvent(QFocusEvent *e)
{
    // The list opening takes the focus, and so does another window for a while: the
    // choice still waits. Anywhere else it is dropped, unconfirmed.
    if (keysConfirm && pending() && e->reason() != Qt::PopupFocusReason
        && e->reason() != Qt::ActiveWindowFocusReason)
        dropMoves();
    QComboBox::focusOutEvent(e);
}

void Chooser::mouseReleaseEvent(QMouseEvent *e)
{
    QComboBox::mouseReleaseEvent(e);
    if (onMouseRelease)
        onMouseRelease(int(e->position().x()), int(e->position().y()));
}
