#include "app/PushButton.h"

#include "app/ControlHelpers.h"

#include <QStyleOptionButton>
#include <QStylePainter>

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

void PushButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (option.features & QStyleOptionButton::DefaultButton) {
        // Styles draw a default button in the outline of the focus. Drawn as any other
        // button, the outline is left to the focus, and a face tinted a fifth of the way
        // to the highlight colour tells the default while it is enabled.
        option.features &= ~QStyleOptionButton::DefaultButton;
        if (option.state & QStyle::State_Enabled) {
            const QColor face = option.palette.color(QPalette::Button);
            const QColor tint = option.palette.color(QPalette::Highlight);
            const auto mix = [](float a, float b) { return a * 0.8f + b * 0.2f; };
            option.palette.setColor(QPalette::Button,
                                    QColor::fromRgbF(mix(face.redF(), tint.redF()), mix(face.greenF(), tint.greenF()),
                                                     mix(face.blueF(), tint.blueF())));
        }
    }
    p.drawControl(QStyle::CE_PushButton, option);
}
