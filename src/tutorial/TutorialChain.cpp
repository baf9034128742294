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
}

}  // namespace Tutorial
