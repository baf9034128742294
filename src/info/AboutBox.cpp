// AboutBox: the box's content is not built yet; its "Close" works.

#include "info/InfoWindows.h"

namespace {

constexpr Form::Row kForm[] = {
    Form::button("PushButton1", {299, 298, 69, 20}, "Close"),
};

void wire(PageWindow &page) { page.onAction("PushButton1", [&page] { page.closePage(); }); }

}  // namespace

const PageSpec kAboutBox{"AboutBox", {388, 328, 0xffe5eb, "", true, false}, kForm, "PushButton1", nullptr, wire};
