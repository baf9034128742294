// The help, information and quit buttons, and the close check of the window.

#include "app/Services.h"
#include "exercise/QuitDialogBox.h"
#include "exercise/Window1.h"
#include "info/InfoBox.h"

void Window1::PushButton2_Action() { InfoBox::instance()->show(); }

void Window1::HelpButton_Action() {}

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
