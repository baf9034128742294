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
    if (currentSession().sumNumber() == 0) {
        // The chain starts on ToStandardFormHelp, which has no Back, and ends on the
        // adjusted quotient, whose Next stays hidden.
        if (&page.def != &kToStandardFormHelp)
            page.button("BButton")->show();
        if (&page.def != &kDividingAdjustedHelp)
            page.button("NButton")->show();
        return;
    }
    page.button("CButton")->setDefault(true);
}

void hoverHint(PageWindow &page, const char *hint, const char *target) { page.hoverHint(hint, target, 0xff0000); }

void choosePointers(PageWindow &page, Form::Sep sep, std::initializer_list<const char *> withSeparator,
                    std::initializer_list<const char *> withoutSeparator)
{
    // Both sets are the page's whatever the separators: a name of either set that is not
    // in the form stops the program now.
    for (const char *name : withoutSeparator)
        page.control(name);
    for (const char *name : withSeparator)
        page.control(name);
    const SeparatorText::Separators s = currentSession().separators;
    const QString &tested = sep == Form::Sep::Decimal ? s.dec : sep == Form::Sep::Group ? s.group : s.groupDec;
    for (const char *name : tested.isEmpty() ? withoutSeparator : withSeparator)
        page.setShown(name, true);
}

}  // namespace Help
