#pragma once
// Qt draws the frame of the focused control only after a keyboard focus change in its
// window, and forgets that whenever the window is shown. The program places the focus
// itself (a window opening on its next step, a step done), so its windows draw it from
// the moment they show, as they do after Tab: the student sees what Space will press.

class QWidget;

namespace FocusFrame {

// The window draws its focus from now on, every time it is shown.
void showFromTheStart(QWidget *window);

}  // namespace FocusFrame
