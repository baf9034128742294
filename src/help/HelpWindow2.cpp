// HelpWindow2: the page's content is not built yet; its buttons work.

#include "help/HelpPage.h"
#include "help/HelpWindows.h"
#include "tutorial/TutorialPages.h"

namespace {

constexpr Form::Row kForm[] = {
    Help::closeButton(460, 409).isDefault(),
    Form::button("PushButton4", {20, 409, 69, 18}, "More..."),
};

void wire(PageWindow &page)
{
    Help::wireButtons(page);
    page.onAction("PushButton4", [&page] {
        page.closePage();
        RevHelp::instance();
    });
}

}  // namespace

const PageSpec kHelpWindow2{"HelpWindow2", Help::kFrame, kForm, "CButton", nullptr, wire};
