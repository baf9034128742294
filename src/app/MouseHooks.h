#pragma once
// The pointer hooks of the control classes, written once: WithMouseHooks<QPushButton> is
// a push button that runs onMouseEnter, onMouseLeave and onMouseMove as the pointer enters,
// leaves and moves over it, each after the control itself has seen the event. Whether
// moves arrive without a button held is the control's mouse tracking.

#include <QEnterEvent>
#include <QMouseEvent>
#include <functional>

template <class Base>
class WithMouseHooks : public Base {
public:
    using Base::Base;

    std::function<void()> onMouseEnter;
    std::function<void()> onMouseLeave;
    std::function<void(int x, int y)> onMouseMove;  // in the control's coordinates

protected:
    void enterEvent(QEnterEvent *e) override
    {
        Base::enterEvent(e);
        if (onMouseEnter)
            onMouseEnter();
    }
    void leaveEvent(QEvent *e) override
    {
        Base::leaveEvent(e);
        if (onMouseLeave)
            onMouseLeave();
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        Base::mouseMoveEvent(e);
        reportMove(e);
    }
    // Runs the move hook; also for a move that the control itself never sees.
    void reportMove(const QMouseEvent *e)
    {
        if (onMouseMove)
            onMouseMove(int(e->position().x()), int(e->position().y()));
    }
};
