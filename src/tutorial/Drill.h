#pragma once
// The practice drills at the foot of tutorial pages 2 to 5: a controller that the page
// owns, bound to the page's practice controls by name.

class PageWindow;

namespace Drill {

// The counting drill of Revision2.
void attachCounting(PageWindow &page);

// The rounding drill of Revision3, Revision4 or Revision5 (pageNumber 3, 4 or 5).
void attachRounding(PageWindow &page, int pageNumber);

}  // namespace Drill
