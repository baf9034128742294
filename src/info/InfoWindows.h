#pragma once
// The information box, the program help window and the about box.

#include "app/PageWindow.h"

extern const PageDef kInfoBox;
extern const PageDef kProgramHelpWindow;
extern const PageDef kAboutBox;

using InfoBox = Page<kInfoBox>;                      // keying in answers; opened by Info
using ProgramHelpWindow = Page<kProgramHelpWindow>;  // the tabbed program help; not modal ("MainHelp")
using AboutBox = Page<kAboutBox>;                    // about the program

namespace InfoWindows {

// The maker's web site: the about box's site link shows and opens the first address,
// its version link opens the second.
inline constexpr const char *kSiteAddress = "https://tallimo.example.org/";
inline constexpr const char *kVersionAddress = "https://www.tallimo.example.org/";

// Places a movable-modal box in the middle of the screen that holds the window in front.
void centreOnFrontScreen(QWidget &box);

}  // namespace InfoWindows
