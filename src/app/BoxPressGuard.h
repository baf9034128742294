#pragma once
// A box that appears is answered by a press: the second tap of the key that opened it, or
// the repeats of that key held down, would answer it before it can be read. So every time
// it is shown, the box and its controls ignore presses, mouse or key, as a button that has
// just appeared does (PressGuard): for the desktop's double-click interval, and the
// repeats of a key held down from before until a fresh press is taken.

#include "app/PressGuard.h"

#include <QObject>

class QWidget;

class BoxPressGuard : public QObject {
public:
    // From now on, for as long as box lives; controls added to it later are held off too.
    static void install(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    explicit BoxPressGuard(QWidget *box);
    // o and everything in it.
    void watch(QObject *o);

    QWidget *box;
    PressGuard guard;
};
