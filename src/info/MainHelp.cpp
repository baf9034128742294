// MainHelp: the window's tabs are not built yet; its "Close" works.

#include "info/InfoWindows.h"

namespace {

constexpr Form::Row kForm[] = {
    Form::button("PushButton1", {576, 486, 69, 20}, "Close"),
};

void wire(PageWindow &page) { page.onAction("PushButton1", [&page] { page.closePage(); }); }

}  // namespace

const PageSpec kMainHelp{"MainHelp", {680, 520, Form::kNoColour, "Tallimo Help", false, true}, kForm, "PushButton1",
                         "PushButton1", wire};
