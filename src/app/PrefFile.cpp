#include "app/PrefFile.h"
