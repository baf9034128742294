#pragma once
// The pointer handlers a control reports to: enter, exit, move, and a press whose
// handler answers whether the release goes to the mouse-up handler.

#include <functional>

namespace Controls {

struct MouseHooks {
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;
    std::function<void(int x, int y)> onMouseMove;
    std::function<bool(int x, int y)> onMouseDown;  // true: receive the mouse-up
    std::function<bool(int x, int y)> onMouseUp;
};

}  // namespace Controls
