// Revision6: the page's content is not built yet; its chain works.

#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

constexpr Form::Row kForm[] = {
    Form::button("BackButton", {494, 480, 52, 18}, "Back"),
    Form::button("CButton", {553, 480, 52, 18}, "Close"),
    Form::button("PushButton3", {594, 447, 69, 20}, "Continue"),
};

void wire(PageWindow &page) { Tutorial::wireChain(page, nullptr, [] { Revision5::instance(); }); }

}  // namespace

const PageSpec kRevision6{"Revision6", Tutorial::kFrame, kForm, "CButton", nullptr, wire};
