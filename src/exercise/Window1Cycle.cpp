// The sum cycle: starting a sum, continuing, and the sum clock.

#include "exercise/Window1.h"

void Window1::StartButton_Action() {}
void Window1::ContinueButton_Action() {}
void Window1::Timer1_Action() {}
void Window1::EquationNumber_GotFocus() {}
