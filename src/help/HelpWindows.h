#pragma once
// The help pages: three on rounding off (HelpWindow1 to HelpWindow3, for whole numbers,
// numbers of 1 or more with decimals and numbers below 1) and the chain of ten on
// standard form (HelpWindow101 to HelpWindow110; page 107's class is spelled
// helpWindow107). Each page is its PageDef in a source file of its own.

#include "app/PageWindow.h"

extern const PageDef kHelpWindow1;
extern const PageDef kHelpWindow2;
extern const PageDef kHelpWindow3;
extern const PageDef kHelpWindow101;
extern const PageDef kHelpWindow102;
extern const PageDef kHelpWindow103;
extern const PageDef kHelpWindow104;
extern const PageDef kHelpWindow105;
extern const PageDef kHelpWindow106;
extern const PageDef khelpWindow107;
extern const PageDef kHelpWindow108;
extern const PageDef kHelpWindow109;
extern const PageDef kHelpWindow110;

using HelpWindow1 = Page<kHelpWindow1>;
using HelpWindow2 = Page<kHelpWindow2>;
using HelpWindow3 = Page<kHelpWindow3>;
using HelpWindow101 = Page<kHelpWindow101>;
using HelpWindow102 = Page<kHelpWindow102>;
using HelpWindow103 = Page<kHelpWindow103>;
using HelpWindow104 = Page<kHelpWindow104>;
using HelpWindow105 = Page<kHelpWindow105>;
using HelpWindow106 = Page<kHelpWindow106>;
using helpWindow107 = Page<khelpWindow107>;
using HelpWindow108 = Page<kHelpWindow108>;
using HelpWindow109 = Page<kHelpWindow109>;
using HelpWindow110 = Page<kHelpWindow110>;
