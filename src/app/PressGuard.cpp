#include "app/PressGuard.h"

#include "numbers/Platform.h"

#include <QApplication>
#include <QKeyEvent>

void PressGuard::arm()
{
    armed = true;
    keyTaken = false;
    armedAt = Ticks();
}

bool PressGuard::tooSoon() const
{
    // Ticks count sixtieths of a second.
    return (Ticks() - armedAt) * 1000 < qint64(QApplication::doubleClickInterval()) * 60;
}

bool PressGuard::refuses(const QEvent *e)
{
    if (!armed)
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return tooSoon();
    case QEvent::KeyPress: break;
    default: return false;
    }
    const auto *k = static_cast<const QKeyEvent *>(e);
    switch (k->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Return:
    case Qt::Key_Enter: break;
    default: return false;
    }
    // A repeat belongs to the press that began it: one taken here, or one held down
    // since before, elsewhere.
    if (k->isAutoRepeat())
        return !keyTaken;
    if (tooSoon())
        return true;
    keyTaken = true;
    return false;
}
