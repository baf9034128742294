// The help, information and quit buttons, and the close check of the window.

#include "app/Services.h"
#include "exercise/QuitDialogBox.h"
#include "exercise/Window1.h"
#include "help/HelpWindows.h"
#include "info/InfoWindows.h"
#include "tutorial/TutorialPages.h"

void Window1::PushButton2_Action() { InfoBox::instance()->show(); }

void Window1::HelpButton_Action()
{
    const bool standardForm = PopupMenu2->listIndex() == 1;
    if (!standardForm) {
        switch (Module1.w) {
        case 0: Revision1::instance()->show(); break;
        case 1: HelpWindow1::instance()->show(); break;
        case 2: HelpWindow2::instance()->show(); break;
        case 3: HelpWindow3::instance()->show(); break;
        default: break;
        }
    } else if (Module1.N == 0) {
        HelpWindow101::instance()->show();
    } else {
        switch (Module1.w) {
        case 101: HelpWindow101::instance()->show(); break;
        case 102: HelpWindow102::instance()->show(); break;
        case 103: HelpWindow103::instance()->show(); break;
        case 104: HelpWindow104::instance()->show(); break;
        case 105: HelpWindow105::instance()->show(); break;
        case 106: HelpWindow106::instance()->show(); break;
        case 107: helpWindow107::instance()->show(); break;
        case 108: HelpWindow108::instance()->show(); break;
        case 109: HelpWindow109::instance()->show(); break;
        case 110: HelpWindow110::instance()->show(); break;
        default: break;
        }
    }
    if (Module1.N == 0)
        Module1.HelpMarks = 0;
    else
        Module1.HelpUse = 1;
}

void Window1::QuitButton_Action()
{
    Services::beep();
    if (Module1.flag2 == 1)
        QuitDialogBox2::instance()->show();
    else
        QuitDialogBox::instance()->show();
}

bool Window1::Event_CancelClose(bool)
{
    if (Module1.switch_ == 0) {
        Services::beep();
        QuitDialogBox2::instance()->show();
        return true;
    }
    return false;
}
