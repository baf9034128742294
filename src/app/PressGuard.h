#pragma once
// A button that has just appeared, or has just been given the focus, because of a press
// must not take the next press unseen: the second click of a double click on the button
// that stood in its place, a double tap of Space, or a held key whose repeats a loaded
// desktop reports as fresh presses. Armed, the guard refuses every press, mouse or key,
// that comes within the desktop's double-click interval; after that, a key press made
// afresh is taken, while the repeats of a key held down from before stay refused until
// one is. Time is the program's clock (Ticks), so tests move it by hand.

#include <QtGlobal>

class QEvent;

class PressGuard {
public:
    // From now on, for the double-click interval.
    void arm();
    // Whether e is a press to ignore. Events other than presses, and keys that push
    // nothing, always pass.
    bool refuses(const QEvent *e);

private:
    bool armed = false;
    bool keyTaken = false;  // a key press was taken since the guard was armed
    qint64 armedAt = 0;     // Ticks
    bool tooSoon() const;
};
