#include "app/RadioButton.h"

#include "app/ControlHelpers.h"

#include <QMouseEvent>

RadioButton::RadioButton(QWidget *parent, const QString &name) : QRadioButton(parent)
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
    if (e->type() == QEvent::MouseMove && !isEnabled() && onMouseMove) {
        const auto *m = static_cast<const QMouseEvent *>(e);
        onMouseMove(int(m->position().x()), int(m->position().y()));
    }
    return QRadioButton::event(e);
}

void RadioButton::enterEvent(QEnterEvent *e)
{
    QRadioButton::enterEvent(e);
    if (onMouseEnter)
        onMouseEnter();
}

void RadioButton::leaveEvent(QEvent *e)
{
    QRadioButton::leaveEvent(e);
    if (onMouseExit)
        onMouseExit();
}

void RadioButton::mouseMoveEvent(QMouseEvent *e)
{
    QRadioButton::mouseMoveEvent(e);
    if (onMouseMove)
        onMouseMove(int(e->position().x()), int(e->position().y()));
}
