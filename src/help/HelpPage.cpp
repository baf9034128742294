#include "help/HelpPage.h"

#include "help/HelpWindows.h"
#include "numbers/SeparatorText.h"
#include "numbers/Session.h"

namespace Help {

void wireButtons(PageWindow &page, void (*next)(), void (*back)())
{
    page.onAction("CButton", [&page] { page.closePage(); });
    if (next) {
        page.onAction("NButton", [&page, next] {
            page.closePage();
            next();
        });
    }
    if (back) {
        page.onAction("BButton", [&page, back] {
            page.closePage();
            back();
        });
    }
    // Read on while the chain shows Next; otherwise Close, the help's only way on.
    if (next)
        page.addStep("NButton");
    page.addStep("CButton");
}

void chainButtonRule(PageWindow &page)
{
    PushButton *close = page.button("CButton");
    PushButton *next = page.button("NButton");
    PushButton *back = page.button("BButton");  // the chain's first page has none
    if (currentSession().sumNumber() == 0) {
        if (back)
            back->show();
        // The chain ends on the adjusted quotient: its Next stays hidden.
        if (next && &page.def != &kDividingAdjustedHelp)
            next->show();
        return;
    }
    close->setDefault(true);
}

void hoverHint(PageWindow &page, const char *hint, const char *target) { page.hoverHint(hint, target, 0xff0000); }

void choosePointers(PageWindow &page, Form::Sep sep, std::initializer_list<const char *> withSeparator,
                    std::initializer_list<const char *> withoutSeparator)
{
    const SeparatorText::Separators s = currentSession().separators;
    const QString &tested = sep == Form::Sep::Decimal ? s.dec : sep == Form::Sep::Group ? s.group : s.groupDec;
    for (const char *name : tested.isEmpty() ? withoutSeparator : withSeparator)
        page.setShown(name, true);
}

}  // namespace Help
