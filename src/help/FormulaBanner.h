#pragma once
// The one-line definition of standard form at the head of help pages 101 and 102:
// "A x 10 to the power n, where 1 <= A < 10 and n is an integer", painted as the line
// itself, a raised "n" in the two blanks after "10", and an underlined "<" in the blanks
// after "1", which reads as "less than or equal".

#include <QFont>
#include <QString>
#include <array>

class QPainter;

namespace Help {

// One text of the banner: its left end, its baseline, and whether it is underlined.
struct BannerDraw {
    QString text;
    int x = 0;
    int baseline = 0;
    bool underline = false;
};

// The banner's font: Helvetica 12.
QFont bannerFont();

// The three draws in order (the line, the "n", the "<"), placed by the widths of their
// preceding texts in this font, the fractions dropped.
std::array<BannerDraw, 3> bannerSteps(const QFont &font);

// Paints the banner: the canvas "Canvas1" of pages 101 and 102.
void paintBanner(QPainter &g);

}  // namespace Help
