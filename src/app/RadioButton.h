#pragma once

#include "app/MouseHooks.h"

#include <QRadioButton>
#include <functional>

// A radio button; its mouse move, enter and exit hooks run whether or not it is enabled.
class RadioButton : public WithMouseHooks<QRadioButton> {
    Q_OBJECT
public:
    RadioButton(QWidget *parent, const QString &name);
    // Runs only when this button turns on.
    std::function<void()> onAction;
    // Sets the button from code. Set on, it runs the action also when it was on already:
    // the handlers rely on every such assignment, and Qt reports only changes.
    void setValue(bool on);

protected:
    bool event(QEvent *e) override;
};
