#pragma once
// The pages' timers run on the test clock (TestClock) instead of in real time. Moving
// the clock on delivers every timeout that falls due on the way, in time order, as the
// timer's own signal: the page's handlers run at once. A timer that is running when the
// clock is moved on times out once per interval, counted from the moment the clock first
// saw it running. Nothing waits: a count of 4.5 s takes no real time, and a test can look
// at every moment of it. The event loop is not run meanwhile, so the real timer, which
// also runs, delivers nothing.
//
//   PageClock::Run clock;
//   press(page);          // starts a 900 ms timer
//   clock.advance(800);   // nothing yet
//   clock.advance(100);   // the first tick, at 900 ms

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTimer>

#include "TestClock.h"
#include "app/PageWindow.h"

namespace PageClock {

class Run {
public:
    Run() { notice(); }

    // Milliseconds since the run began.
    qint64 now() const { return elapsed; }

    // Moves the clock on by ms, delivering on the way each timeout that falls due.
    void advance(qint64 ms)
    {
        const qint64 until = elapsed + ms;
        for (;;) {
            notice();
            Running *next = nullptr;
            for (Running &r : running) {
                if (r.due <= until && (!next || r.due < next->due))
                    next = &r;
            }
            if (!next)
                break;
            moveTo(next->due);
            QTimer *t = next->timer;
            next->due += t->interval();
            if (t->isSingleShot())
                t->stop();  // as Qt does, before the timeout
            QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection);
        }
        moveTo(until);
    }

private:
    struct Running {
        QPointer<QTimer> timer;
        qint64 due;
    };

    // Forgets the timers that have stopped and notes the ones that have started.
    void notice()
    {
        QList<Running> still;
        for (const Running &r : running) {
            if (r.timer && r.timer->isActive())
                still << r;
        }
        running = still;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!qobject_cast<PageWindow *>(w))
                continue;
            for (QTimer *t : w->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!t->isActive() || t->objectName().isEmpty())
                    continue;
                bool known = false;
                for (const Running &r : running)
                    known = known || r.timer == t;
                if (!known)
                    running << Running{t, elapsed + t->interval()};
            }
        }
    }

    // The test clock counts sixtieths of a second; a test may also move it (look).
    void moveTo(qint64 ms)
    {
        TestClock::ticks() += ms * 60 / 1000 - elapsed * 60 / 1000;
        elapsed = ms;
    }

    QList<Running> running;
    qint64 elapsed = 0;
};

}  // namespace PageClock
