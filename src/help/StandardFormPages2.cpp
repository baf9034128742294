// Help pages 107 to 110: the pages' content is not built yet; the chain works.

#include "help/HelpPage.h"
#include "help/HelpWindows.h"

namespace {

constexpr Form::Row kForm107[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
};

void wire107(PageWindow &page) { Help::wireButtons(page, [] { HelpWindow108::instance(); }, [] { HelpWindow106::instance(); }); }

constexpr Form::Row kForm108[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
};

void wire108(PageWindow &page) { Help::wireButtons(page, [] { HelpWindow109::instance(); }, [] { helpWindow107::instance(); }); }

constexpr Form::Row kForm109[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
};

void wire109(PageWindow &page) { Help::wireButtons(page, [] { HelpWindow110::instance(); }, [] { HelpWindow108::instance(); }); }

constexpr Form::Row kForm110[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
};

void wire110(PageWindow &page) { Help::wireButtons(page, nullptr, [] { HelpWindow109::instance(); }); }

}  // namespace

const PageSpec khelpWindow107{"helpWindow107", Help::kFrame, kForm107, "CButton", nullptr, wire107,
                                Help::chainButtonRule};
const PageSpec kHelpWindow108{"HelpWindow108", Help::kFrame, kForm108, "CButton", nullptr, wire108,
                                Help::chainButtonRule};
const PageSpec kHelpWindow109{"HelpWindow109", Help::kFrame, kForm109, "CButton", nullptr, wire109,
                                Help::chainButtonRule};
const PageSpec kHelpWindow110{"HelpWindow110", Help::kFrame, kForm110, "CButton", nullptr, wire110,
                                Help::chainButtonRule};
