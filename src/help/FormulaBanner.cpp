#include "help/FormulaBanner.h"

#include "app/ControlHelpers.h"
#include "app/Drawing.h"

#include <QPainter>

namespace Help {

namespace {

// Two blanks after "10" leave room for the raised "n"; four after "1" for the "<".
const QString kLine = QStringLiteral("A x 10  , where 1    A < 10 and n is an integer.");
const QString kBeforeN = QStringLiteral("A x 10");
const QString kBeforeLess = QStringLiteral("A x 10  , where 1 ");

}  // namespace

QFont bannerFont() { return Controls::designFont(QStringLiteral("Helvetica"), 12); }

std::array<BannerDraw, 3> bannerSteps(const QFont &font)
{
    QFont plain = font;
    plain.setUnderline(false);
    QFont underlined = font;
    underlined.setUnderline(true);
    return {{
        {kLine, 0, 17, false},
        {QStringLiteral("n"), Drawing::widthIn(plain, kBeforeN), 14, false},
        {QStringLiteral("<"), Drawing::widthIn(underlined, kBeforeLess), 15, true},
    }};
}

void paintBanner(QPainter &g)
{
    // The banner is black on the page's own back colour, whatever the desktop's theme.
    g.setPen(Qt::black);
    QFont font = bannerFont();
    for (const BannerDraw &d : bannerSteps(font)) {
        font.setUnderline(d.underline);
        g.setFont(font);
        Drawing::drawAtBaseline(g, d.text, d.x, d.baseline);
    }
}

}  // namespace Help
