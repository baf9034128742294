#include "numbers/TextHelpers.h"
