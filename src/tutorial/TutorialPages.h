#pragma once
// The tutorial: the chain Revision1 ... Revision6 and the note page RevHelp. Each page is
// its PageDef (form table, reveal steps, hints, animations) in its own source file.

#include "app/PageWindow.h"

extern const PageDef kRevision1;
extern const PageDef kRevision2;
extern const PageDef kRevision3;
extern const PageDef kRevision4;
extern const PageDef kRevision5;
extern const PageDef kRevision6;
extern const PageDef kRevHelp;

using Revision1 = Page<kRevision1>;  // counting significant figures
using Revision2 = Page<kRevision2>;  // numbers with a decimal point; counting drill
using Revision3 = Page<kRevision3>;  // rounding whole numbers; rounding drill
using Revision4 = Page<kRevision4>;  // rounding numbers above 1 with decimals; rounding drill
using Revision5 = Page<kRevision5>;  // rounding numbers below 1; rounding drill
using Revision6 = Page<kRevision6>;  // summary
using RevHelp = Page<kRevHelp>;      // note: whole-number answers

namespace Tutorial {

// The page chain: Close closes the page; Next and Back close it, then build and show
// the neighbour afresh. A null neighbour leaves that button alone. Once the page's
// lesson and drill are over, the focus goes to Next, or on the last page to Close.
void wireChain(PageWindow &page, void (*next)(), void (*back)());

// Where the note RevHelp's "OK" leads once a sum has been posed: back to the help page
// that opened it. The help pages lie above the tutorial, so the program names that page
// at start-up; without it "OK" only closes the note.
void setNoteReturn(void (*open)());

}  // namespace Tutorial
