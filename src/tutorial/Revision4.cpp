// Revision4: the page's content is not built yet; its chain works.

#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

constexpr Form::Row kForm[] = {
    Form::button("BackButton", {494, 480, 52, 18}, "Back"),
    Form::button("CButton", {553, 480, 52, 18}, "Close"),
    Form::button("NextButton", {612, 480, 52, 18}, "Next"),
    Form::button("PushButton3", {594, 447, 69, 20}, "Continue"),
};

void wire(PageWindow &page) { Tutorial::wireChain(page, [] { Revision5::instance(); }, [] { Revision3::instance(); }); }

}  // namespace

const PageSpec kRevision4{"Revision4", Tutorial::kFrame, kForm, "CButton", nullptr, wire};
