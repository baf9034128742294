/*
 * Defines the one session-wide state object that every window reads and writes.
 */
#include "numbers/Module1.h"

Module1State Module1;
