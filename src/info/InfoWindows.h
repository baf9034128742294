#pragma once
// The information box, the program help window and the about box.

#include "app/PageWindow.h"

extern const PageSpec kInfoBox;
extern const PageSpec kMainHelp;
extern const PageSpec kAboutBox;

using InfoBox = Page<kInfoBox>;      // keying in answers; opened by Info
using MainHelp = Page<kMainHelp>;    // the tabbed program help; not modal
using AboutBox = Page<kAboutBox>;    // about the program
