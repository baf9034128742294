#pragma once
// The practice tab's working copy of the exercise window's set-up panel: its radio
// buttons and pop-up menus show, hide, enable and colour the copy's own controls by the
// panel's rules, and the note beside it follows. It touches nothing outside the copy.

class PageWindow;

namespace PracticeCopy {

// Attaches the copy's handlers and the note's paint to the built window. The controls
// keep the selections they were built with: no handler runs until the student acts.
void attach(PageWindow &page);

}  // namespace PracticeCopy
