// Revision3: the page's content is not built yet; its chain works.

#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

constexpr Form::Row kForm[] = {
    Form::button("BackButton", {494, 480, 52, 18}, "Back"),
    Form::button("CButton", {553, 480, 52, 18}, "Close"),
    Form::button("NextButton", {612, 480, 52, 18}, "Next"),
    Form::button("PushButton3", {594, 447, 69, 20}, "Continue"),
};

void wire(PageWindow &page) { Tutorial::wireChain(page, [] { Revision4::instance(); }, [] { Revision2::instance(); }); }

}  // namespace

const PageSpec kRevision3{"Revision3", Tutorial::kFrame, kForm, "CButton", nullptr, wire};
