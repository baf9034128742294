#include "app/FocusFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Qt clears the attribute while it shows a window, before the window hears of the show.
class ShownFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow())
                w->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return false;
    }
};

// One for the run, owned by the application: a window's own children are its controls.
QObject *shownFocus()
{
    static QPointer<ShownFocus> filter;
    if (!filter)
        filter = new ShownFocus(QCoreApplication::instance());
    return filter;
}

}  // namespace

namespace FocusFrame {

void showFromTheStart(QWidget *window)
{
    window->installEventFilter(shownFocus());
    if (window->isVisible())
        window->setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace FocusFrame
