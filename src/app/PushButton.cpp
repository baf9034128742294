#include "app/PushButton.h"

#include "app/ControlHelpers.h"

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

bool PushButton::event(QEvent *e)
{
    if (holdsOffAfterShowing && e->type() == QEvent::ShowToParent)
        holdOffPresses();
    if (guard.refuses(e)) {
        e->accept();
        return true;
    }
    return QPushButton::event(e);
}
