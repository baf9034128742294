// AboutBox: the program's icon, name and version, who made it, and two links to the
// maker's web site.

#include "info/InfoWindows.h"

#include "app/Canvas.h"
#include "app/HoverLabel.h"
#include "app/Pictures.h"
#include "info/LinkLabel.h"

// The project's version, which the package carries too (set by the build).
#ifndef TALLIMO_VERSION
#error "TALLIMO_VERSION is not defined"
#endif

namespace {

using namespace Form;

// A link: a centred one-line label that takes the mouse, blue at rest.
constexpr Row link(const char *name, Box b, Font f, const char *text)
{
    Row r = label(name, b, f, Align::Centre, 0x0000ff, text).oneLine();
    r.kind = Kind::Hover;
    return r;
}

constexpr Row kForm[] = {
    label("StaticText1", {93, 72, 201, 30}, helv(16, Bold), Align::Centre, 0x1822cd, "Tallimo").oneLine(),
    label("StaticText3", {92, 151, 209, 23}, helv(12), Align::Centre, 0x000000, "Written by the Tallimo Project"),
    label("StaticText5", {32, 186, 324, 63}, helv(10), Align::Centre, 0x000000,
          "Special thanks to all the students who tried out the software during the developmental stage.\n"
          "\n"
          "Pictures drawn for Tallimo by the Tallimo Project, tallimo.example.org"),
    label("StaticText6", {12, 275, 364, 19}, system(10), Align::Centre, 0x1822cd,
          "Copyright © 2025 The Tallimo Project. All rights reserved."),
    button("PushButton1", {299, 298, 69, 20}, "Close"),
    canvas("Canvas1", {167, 21, 48, 48}),
    link("StaticText2", {125, 246, 143, 17}, system(10, Underline), InfoWindows::kSiteAddress),
    link("StaticText4", {121, 103, 143, 17}, system(10), "Version " TALLIMO_VERSION),
};

void wire(PageWindow &page)
{
    // The icon is asked for at every build: a picture missing once may be there later.
    page.control<Canvas>("Canvas1")->backdrop = Pictures::iconPicture();
    LinkLabel::attach(page.control<HoverLabel>("StaticText2"), InfoWindows::kSiteAddress);
    LinkLabel::attach(page.control<HoverLabel>("StaticText4"), InfoWindows::kVersionAddress);
    page.onAction("PushButton1", [&page] { page.closePage(); });
    page.addStep("PushButton1");
    // Tab reads down the box: the version, the web site, then Close.
    QWidget::setTabOrder(page.control("StaticText4"), page.control("StaticText2"));
    QWidget::setTabOrder(page.control("StaticText2"), page.control("PushButton1"));
}

void centre(PageWindow &page) { InfoWindows::centreOnFrontScreen(page); }

}  // namespace

// Close is the only way out; it is neither the default nor the cancel button, so Return
// and Escape leave the box open.
const PageDef kAboutBox{"AboutBox", {388, 328, 0xffe5eb, "", true, false}, kForm, "PushButton1", nullptr, wire,
                         centre};
