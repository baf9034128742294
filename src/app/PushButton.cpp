#include "app/PushButton.h"

#include "app/ControlHelpers.h"
#include "numbers/Platform.h"

#include <QApplication>
#include <QKeyEvent>

PushButton::PushButton(QWidget *parent, const QString &name) : WithMouseHooks(parent)
{
    setObjectName(name);
    setAutoDefault(false);
    setMouseTracking(true);  // the move hook sees the pointer without a button held
    setFont(Controls::designFont(QStringLiteral("System"), 12));
    connect(this, &QPushButton::clicked, this, [this] {
        if (onAction)
            onAction();
    }, Qt::DirectConnection);
}

bool PushButton::tooSoon(const QEvent *e)
{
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
        case QEvent::ShowToParent:
            shownAt = Ticks();
            freshKey = false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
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

