/*
 * Builds two 640 by 480 "Tallimo" dialogs, each offering one of four buttons, whose onNext and
 * onBack handlers create the other page.
 */
#include "tutorial/TutorialPages.h"

Revision1::Revision1() : PageDialog(QStringLiteral("Revision1"), QStringLiteral("Tallimo"), QSize(640, 480)) {}

void Revision1::openEvents()
{
    offerButtons(true, false, false, false);
    onNext = [] { Revision2::instance(); };
}

Revision2::Revision2() : PageDialog(QStringLiteral("Revision2"), QStringLiteral("Tallimo"), QSize(640, 480)) {}

void Revision2::openEvents()
{
    offerButtons(false, true, false, false);
    onBack = [] { Revision1::instance(); };
}
