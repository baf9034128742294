// HelpWindow1: the page's content is not built yet; its buttons work.

#include "help/HelpPage.h"
#include "help/HelpWindows.h"

namespace {

constexpr Form::Row kForm[] = {
    Help::closeButton(463, 410).isDefault(),
};

void wire(PageWindow &page)
{
    Help::wireButtons(page);
}

}  // namespace

const PageSpec kHelpWindow1{"HelpWindow1", Help::kFrame, kForm, "CButton", nullptr, wire};
