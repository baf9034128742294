#include "app/BoxPressGuard.h"

#include <QChildEvent>
#include <QWidget>

BoxPressGuard::BoxPressGuard(QWidget *box) : QObject(box), box(box) {}

void BoxPressGuard::install(QWidget *box)
{
    auto *guard = new BoxPressGuard(box);
    guard->watch(box);
}

void BoxPressGuard::watch(QObject *o)
{
    if (!o->isWidgetType())
        return;
    o->installEventFilter(this);
    for (QObject *child : o->children())
        watch(child);
}

bool BoxPressGuard::eventFilter(QObject *watched, QEvent *e)
{
    // One guard for the box and its controls: a key that the focused control leaves goes
    // on to the box, and is judged alike there.
    if (watched == box && e->type() == QEvent::Show)
        guard.arm();
    else if (e->type() == QEvent::ChildAdded)
        watch(static_cast<QChildEvent *>(e)->child());
    if (guard.refuses(e)) {
        e->accept();
        return true;
    }
    return false;
}
