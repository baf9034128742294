#include "app/RadioButton.h"

#include "app/ControlHelpers.h"

#include <QMouseEvent>

RadioButton::RadioButton(QWidget *parent, const QString &name) : WithMouseHooks(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    setFont(Controls::designFont(QStringLiteral("System"), 12));
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && onAction)
            onAction();
    }, Qt::DirectConnection);
}

void RadioButton::setValue(bool on)
{
    if (on && isChecked()) {
        if (onAction)
            onAction();
        return;
    }
    setChecked(on);  // turning on runs the action through toggled
}

bool RadioButton::event(QEvent *e)
{
    // A disabled widget's mouse moves still arrive here, but QWidget::event drops them
    // before mouseMoveEvent: the movement counts all the same.
    if (e->type() == QEvent::MouseMove && !isEnabled())
        reportMove(static_cast<const QMouseEvent *>(e));
    return QRadioButton::event(e);
}
