#pragma once
// The tutorial: a chain of six pages and a note. Each page is its PageDef (form table,
// reveal steps, hints, animations) in its own source file; the window's objectName,
// which scripts and tests address it by, is in brackets.

#include "app/PageWindow.h"

extern const PageDef kCountingWholeNumbersPage;
extern const PageDef kCountingDecimalsPage;
extern const PageDef kRoundingWholeNumbersPage;
extern const PageDef kRoundingDecimalsPage;
extern const PageDef kRoundingBelowOnePage;
extern const PageDef kTutorialSummaryPage;
extern const PageDef kWholeNumberAnswersNote;

// Counting significant figures: the rules, and whole numbers ("Revision1").
using CountingWholeNumbersPage = Page<kCountingWholeNumbersPage>;
// Counting in numbers with a decimal point and numbers below 1; counting drill
// ("Revision2").
using CountingDecimalsPage = Page<kCountingDecimalsPage>;
// Rounding whole numbers; rounding drill ("Revision3").
using RoundingWholeNumbersPage = Page<kRoundingWholeNumbersPage>;
// Rounding numbers above 1 with decimals; rounding drill ("Revision4").
using RoundingDecimalsPage = Page<kRoundingDecimalsPage>;
// Rounding numbers below 1; rounding drill ("Revision5").
using RoundingBelowOnePage = Page<kRoundingBelowOnePage>;
// The summary of the counting rules; the end of the chain ("Revision6").
using TutorialSummaryPage = Page<kTutorialSummaryPage>;
// The note on rounded answers that are whole numbers ("RevHelp").
using WholeNumberAnswersNote = Page<kWholeNumberAnswersNote>;

namespace Tutorial {

// The page chain: Close closes the page; Next and Back close it, then build and show
// the neighbour afresh. A null neighbour leaves that button alone. Once the page's
// lesson and drill are over, the focus goes to Next, or on the last page to Close. Tab
// walks the drill, then the lesson, then the hints it has shown, then Back, Next and
// Close.
void wireChain(PageWindow &page, void (*next)(), void (*back)());

// Where the note WholeNumberAnswersNote's "OK" leads once a sum has been posed: back to
// the help page that opened it. The help pages lie above the tutorial, so the program
// names that page at start-up; without it "OK" only closes the note.
void setNoteReturn(void (*open)());

}  // namespace Tutorial
