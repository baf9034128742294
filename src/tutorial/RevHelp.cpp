// RevHelp: the note's content is not built yet; its "OK" works.

#include "help/HelpWindows.h"
#include "numbers/Module1.h"
#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

constexpr Form::Row kForm[] = {
    Form::button("BackButton", {564, 480, 60, 18}, "OK").isDefault(),
};

void wire(PageWindow &page)
{
    page.onAction("BackButton", [&page] {
        page.closePage();
        if (Module1.N == 0)
            Revision4::instance()->show();
        else
            HelpWindow2::instance();
    });
}

}  // namespace

const PageSpec kRevHelp{"RevHelp", Tutorial::kFrame, kForm, "BackButton", nullptr, wire};
