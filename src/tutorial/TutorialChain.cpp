#include "tutorial/TutorialPages.h"

namespace Tutorial {

void wireChain(PageWindow &page, void (*next)(), void (*back)())
{
    page.onAction("CButton", [&page] { page.closePage(); });
    if (next) {
        page.onAction("NextButton", [&page, next] {
            page.closePage();
            next();
        });
    }
    if (back) {
        page.onAction("BackButton", [&page, back] {
            page.closePage();
            back();
        });
    }
    // Once the lesson (and any drill) is over, the way on is the last step.
    page.addStep(next ? "NextButton" : "CButton");
}

}  // namespace Tutorial
