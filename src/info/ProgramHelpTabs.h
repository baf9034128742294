#pragma once
// The controls of the program help window's six tabs, one table per tab. Places are the
// window's: each tab's controls lie on a layer kept at the window's origin.

#include "app/Form.h"

namespace ProgramHelpTabs {

struct Tab {
    const char *title;
    Form::Table controls;
};

// In the order of the tab bar: Tutorial, Practice, Help, Answers, Awards, Support.
extern const Tab kTabs[6];
constexpr int kTabCount = 6;

// The tabs in the order their controls are created (indexes into kTabs).
extern const int kBuildOrder[6];

// The practice copy's tool tips. Its buttons, like "Teach Me" and "Help Me", are pictures
// of the exercise window's: they do nothing, and take no focus.
inline constexpr const char *kIllustration = "This button is for illustration only.";
inline constexpr const char *kIllustrationNotes = "This button is for illustration only.\nClick to see notes.";

}  // namespace ProgramHelpTabs
