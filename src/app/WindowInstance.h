#pragma once
// One instance per window class. instance() returns the open window or builds a new one:
// the constructor lays out the window and its controls, then finishBuilding() does what
// the controls and the window do as it opens (texts and choices from the session), and the
// window is shown, drawing where its focus stands from the start. closeInstance() forgets
// the instance at once, so the next instance() builds it afresh.

#include <QWidget>

#include "app/FocusFrame.h"

template <class W>
class WindowInstance {
public:
    static W *instance()
    {
        if (!s_current) {
            W *w = new W();
            s_current = w;
            w->setAttribute(Qt::WA_DeleteOnClose);
            FocusFrame::showFromTheStart(w);
            w->finishBuilding();
            if (s_current == w)
                w->show();
        }
        return s_current;
    }
    // The open instance, or nullptr; never builds one.
    static W *existing() { return s_current; }

protected:
    static void forget(const W *w)
    {
        if (s_current == w)
            s_current = nullptr;
    }
    // Close: forget the instance and let Qt delete it once the event loop is back.
    static void closeInstance(W *w)
    {
        forget(w);
        w->close();
    }
    ~WindowInstance() { forget(static_cast<const W *>(this)); }

private:
    static inline W *s_current = nullptr;
};
