#pragma once
// The help pages: three on rounding off and the chain of ten on standard form. Each page
// is its PageDef in a source file of its own; the window's objectName, which scripts and
// tests address it by, is in brackets. The number in it is the page's help code, which
// the exercise window's help button opens it by.

#include "app/PageWindow.h"

extern const PageDef kRoundingWholeNumbersHelp;
extern const PageDef kRoundingDecimalsHelp;
extern const PageDef kRoundingBelowOneHelp;
extern const PageDef kToStandardFormHelp;
extern const PageDef kToOrdinaryFormHelp;
extern const PageDef kAddingPositivePowersHelp;
extern const PageDef kAddingNegativePowersHelp;
extern const PageDef kSubtractingPositivePowersHelp;
extern const PageDef kSubtractingNegativePowersHelp;
extern const PageDef kMultiplyingHelp;
extern const PageDef kDividingHelp;
extern const PageDef kMultiplyingAdjustedHelp;
extern const PageDef kDividingAdjustedHelp;

// ---- Rounding off to a number of significant figures ------------------------------------

// Whole numbers ("HelpWindow1").
using RoundingWholeNumbersHelp = Page<kRoundingWholeNumbersHelp>;
// Numbers of 1 or more with a decimal point ("HelpWindow2").
using RoundingDecimalsHelp = Page<kRoundingDecimalsHelp>;
// Numbers below 1 ("HelpWindow3").
using RoundingBelowOneHelp = Page<kRoundingBelowOneHelp>;

// ---- Standard form, in the order of the chain -------------------------------------------

// Writing an ordinary number in standard form; the chain's first page ("HelpWindow101").
using ToStandardFormHelp = Page<kToStandardFormHelp>;
// Writing a number in standard form as an ordinary number ("HelpWindow102").
using ToOrdinaryFormHelp = Page<kToOrdinaryFormHelp>;
// Adding, the powers of ten positive ("HelpWindow103").
using AddingPositivePowersHelp = Page<kAddingPositivePowersHelp>;
// Adding, the powers of ten not all positive ("HelpWindow104").
using AddingNegativePowersHelp = Page<kAddingNegativePowersHelp>;
// Subtracting, the powers of ten positive ("HelpWindow105").
using SubtractingPositivePowersHelp = Page<kSubtractingPositivePowersHelp>;
// Subtracting, the powers of ten not all positive ("HelpWindow106").
using SubtractingNegativePowersHelp = Page<kSubtractingNegativePowersHelp>;
// Multiplying, the product already in standard form ("helpWindow107", with a small h).
using MultiplyingHelp = Page<kMultiplyingHelp>;
// Dividing, the quotient already in standard form ("HelpWindow108").
using DividingHelp = Page<kDividingHelp>;
// Multiplying, the product 10 or more and adjusted into standard form ("HelpWindow109").
using MultiplyingAdjustedHelp = Page<kMultiplyingAdjustedHelp>;
// Dividing, the quotient below 1 and adjusted into standard form; the chain's last page
// ("HelpWindow110").
using DividingAdjustedHelp = Page<kDividingAdjustedHelp>;
