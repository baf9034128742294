// InfoBox: the box's content is not built yet; its "OK" works.

#include "info/InfoWindows.h"

namespace {

constexpr Form::Row kForm[] = {
    Form::button("PushButton1", {511, 417, 60, 20}, "OK").isDefault(),
};

void wire(PageWindow &page) { page.onAction("PushButton1", [&page] { page.closePage(); }); }

}  // namespace

const PageSpec kInfoBox{"InfoBox", {600, 450, 0xffe3e3, "Tallimo - Info", true, false}, kForm, "PushButton1", nullptr,
                        wire};
