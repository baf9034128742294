// Revision1: the page's content is not built yet; its chain works.

#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

constexpr Form::Row kForm[] = {
    Form::button("CButton", {553, 480, 52, 18}, "Close"),
    Form::button("NextButton", {612, 480, 52, 18}, "Next"),
    Form::button("PushButton1", {594, 447, 69, 20}, "Continue"),
};

void wire(PageWindow &page) { Tutorial::wireChain(page, [] { Revision2::instance(); }, nullptr); }

}  // namespace

const PageSpec kRevision1{"Revision1", Tutorial::kFrame, kForm, "CButton", nullptr, wire};
