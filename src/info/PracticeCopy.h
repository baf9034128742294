#pragma once
// The practice tab's working copy of the exercise window's set-up panel: its radio
// buttons and pop-up menus show, hide, enable and colour the copy's own controls, and
// the note beside it follows. It touches nothing outside the copy.

#include <QColor>

class PageWindow;

namespace PracticeCopy {

// The colours the handlers give the mode labels ("Tallimo", "You, the User").
inline const QColor kChosen{89, 23, 186};
inline const QColor kNotChosen{180, 180, 180};

// Attaches the copy's handlers and the note's paint to the built window. The controls
// keep the selections they were built with: no handler runs until the student acts.
void attach(PageWindow &page);

}  // namespace PracticeCopy
