// Help pages 101 to 106: the pages' content is not built yet; the chain works.

#include "help/HelpPage.h"
#include "help/HelpWindows.h"

namespace {

constexpr Form::Row kForm101[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
};

void wire101(PageWindow &page) { Help::wireButtons(page, [] { HelpWindow102::instance(); }, nullptr); }

constexpr Form::Row kForm102[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
};

void wire102(PageWindow &page) { Help::wireButtons(page, [] { HelpWindow103::instance(); }, [] { HelpWindow101::instance(); }); }

constexpr Form::Row kForm103[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
};

void wire103(PageWindow &page) { Help::wireButtons(page, [] { HelpWindow104::instance(); }, [] { HelpWindow102::instance(); }); }

constexpr Form::Row kForm104[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
};

void wire104(PageWindow &page) { Help::wireButtons(page, [] { HelpWindow105::instance(); }, [] { HelpWindow103::instance(); }); }

constexpr Form::Row kForm105[] = {
    Help::closeButton(414, 410),
    Help::nextButton(473, 410),
    Help::backButton(355, 410),
};

void wire105(PageWindow &page) { Help::wireButtons(page, [] { HelpWindow106::instance(); }, [] { HelpWindow104::instance(); }); }

constexpr Form::Row kForm106[] = {
    Help::closeButton(404, 410),
    Help::nextButton(463, 410),
    Help::backButton(345, 410),
};

void wire106(PageWindow &page) { Help::wireButtons(page, [] { helpWindow107::instance(); }, [] { HelpWindow105::instance(); }); }

}  // namespace

const PageSpec kHelpWindow101{"HelpWindow101", Help::kFrame, kForm101, "CButton", nullptr, wire101,
                                Help::chainButtonRule};
const PageSpec kHelpWindow102{"HelpWindow102", Help::kFrame, kForm102, "CButton", nullptr, wire102,
                                Help::chainButtonRule};
const PageSpec kHelpWindow103{"HelpWindow103", Help::kFrame, kForm103, "CButton", nullptr, wire103,
                                Help::chainButtonRule};
const PageSpec kHelpWindow104{"HelpWindow104", Help::kFrame, kForm104, "CButton", nullptr, wire104,
                                Help::chainButtonRule};
const PageSpec kHelpWindow105{"HelpWindow105", Help::kFrame, kForm105, "CButton", nullptr, wire105,
                                Help::chainButtonRule};
const PageSpec kHelpWindow106{"HelpWindow106", Help::kFrame, kForm106, "CButton", nullptr, wire106,
                                Help::chainButtonRule};
