#include "help/HelpWindows.h"

#include "numbers/Module1.h"

namespace {
const QSize kPageSize(640, 480);
}

HelpWindow1::HelpWindow1() : PageDialog(QStringLiteral("HelpWindow1"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow1::openEvents()
{
    offerButtons(false, false, false, true);
}

HelpWindow2::HelpWindow2() : PageDialog(QStringLiteral("HelpWindow2"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow2::openEvents()
{
    offerButtons(false, false, true, true);
}

HelpWindow3::HelpWindow3() : PageDialog(QStringLiteral("HelpWindow3"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow3::openEvents()
{
    offerButtons(false, false, false, true);
}

HelpWindow101::HelpWindow101() : PageDialog(QStringLiteral("HelpWindow101"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow101::openEvents()
{
    // While no sum is posed the whole chain can be read page by page.
    const bool teaching = Module1.N == 0;
    offerButtons(teaching && true, teaching && false, false, !teaching);
    onNext = [] { HelpWindow102::instance(); };
}

HelpWindow102::HelpWindow102() : PageDialog(QStringLiteral("HelpWindow102"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow102::openEvents()
{
    // While no sum is posed the whole chain can be read page by page.
    const bool teaching = Module1.N == 0;
    offerButtons(teaching && true, teaching && true, false, !teaching);
    onNext = [] { HelpWindow103::instance(); };
    onBack = [] { HelpWindow101::instance(); };
}

HelpWindow103::HelpWindow103() : PageDialog(QStringLiteral("HelpWindow103"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow103::openEvents()
{
    // While no sum is posed the whole chain can be read page by page.
    const bool teaching = Module1.N == 0;
    offerButtons(teaching && true, teaching && true, false, !teaching);
    onNext = [] { HelpWindow104::instance(); };
    onBack = [] { HelpWindow102::instance(); };
}

HelpWindow104::HelpWindow104() : PageDialog(QStringLiteral("HelpWindow104"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow104::openEvents()
{
    // While no sum is posed the whole chain can be read page by page.
    const bool teaching = Module1.N == 0;
    offerButtons(teaching && true, teaching && true, false, !teaching);
    onNext = [] { HelpWindow105::instance(); };
    onBack = [] { HelpWindow103::instance(); };
}

HelpWindow105::HelpWindow105() : PageDialog(QStringLiteral("HelpWindow105"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow105::openEvents()
{
    // While no sum is posed the whole chain can be read page by page.
    const bool teaching = Module1.N == 0;
    offerButtons(teaching && true, teaching && true, false, !teaching);
    onNext = [] { HelpWindow106::instance(); };
    onBack = [] { HelpWindow104::instance(); };
}

HelpWindow106::HelpWindow106() : PageDialog(QStringLiteral("HelpWindow106"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow106::openEvents()
{
    // While no sum is posed the whole chain can be read page by page.
    const bool teaching = Module1.N == 0;
    offerButtons(teaching && true, teaching && true, false, !teaching);
    onNext = [] { helpWindow107::instance(); };
    onBack = [] { HelpWindow105::instance(); };
}

helpWindow107::helpWindow107() : PageDialog(QStringLiteral("helpWindow107"), QStringLiteral("Tallimo"), kPageSize) {}

void helpWindow107::openEvents()
{
    // While no sum is posed the whole chain can be read page by page.
    const bool teaching = Module1.N == 0;
    offerButtons(teaching && true, teaching && true, false, !teaching);
    onNext = [] { HelpWindow108::instance(); };
    onBack = [] { HelpWindow106::instance(); };
}

HelpWindow108::HelpWindow108() : PageDialog(QStringLiteral("HelpWindow108"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow108::openEvents()
{
    // While no sum is posed the whole chain can be read page by page.
    const bool teaching = Module1.N == 0;
    offerButtons(teaching && true, teaching && true, false, !teaching);
    onNext = [] { HelpWindow109::instance(); };
    onBack = [] { helpWindow107::instance(); };
}

HelpWindow109::HelpWindow109() : PageDialog(QStringLiteral("HelpWindow109"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow109::openEvents()
{
    // While no sum is posed the whole chain can be read page by page.
    const bool teaching = Module1.N == 0;
    offerButtons(teaching && true, teaching && true, false, !teaching);
    onNext = [] { HelpWindow110::instance(); };
    onBack = [] { HelpWindow108::instance(); };
}

HelpWindow110::HelpWindow110() : PageDialog(QStringLiteral("HelpWindow110"), QStringLiteral("Tallimo"), kPageSize) {}

void HelpWindow110::openEvents()
{
    // While no sum is posed the whole chain can be read page by page.
    const bool teaching = Module1.N == 0;
    offerButtons(teaching && false, teaching && true, false, !teaching);
    onBack = [] { HelpWindow109::instance(); };
}
