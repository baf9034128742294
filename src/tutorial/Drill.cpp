#include "tutorial/Drill.h"

#include "app/PageWindow.h"

namespace Drill {

// The drills are not built yet: their Start and OK buttons do nothing.
void attachCounting(PageWindow &) {}

void attachRounding(PageWindow &, int) {}

}  // namespace Drill
