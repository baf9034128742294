#include "tutorial/TutorialPages.h"

namespace Tutorial {

namespace {

// Tab follows the work on a page: the drill (its answer, OK, "Next Sum"), then the lesson
// ("Continue", "More..."), then the hints the lesson has shown, then the ways on and out.
// A page has some of these; the first page's "Continue" is PushButton1, where the drill
// pages have "Next Sum".
void orderTabStops(PageWindow &page)
{
    page.orderTabStops({"EditField1", "AField", "PushButton2", "PushButton1", "PushButton3", "PushButton4"},
                       {"BackButton", "NextButton", "CButton"});
}

}  // namespace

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
    orderTabStops(page);
}

}  // namespace Tutorial
