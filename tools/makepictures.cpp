// Paints Tallimo's twelve pictures and saves them into the folder named on the command
// line: makepictures <folder>. The file names are the ones the program asks for; the
// content is PNG whatever the extension says (the loader goes by content), except the
// backdrop: it is painted at every start, and a raw PPM costs start-up far less than a
// PNG of it. Measured with scripts/startup-benchmark, the whole start takes 141 million
// instructions with the PPM against 183 million with a PNG at ratio 1, and 172 million
// against 329 million at ratio 2, where the copy at twice the size is read; the PPMs
// take 1.2 MB and 4.8 MB where PNGs would take 56 kB and 141 kB.
// Each picture is painted twice: at its size, and at twice its size for screens of two
// device pixels to a pixel, under Qt's name for it, "@2x" before the extension ("Star.pict"
// and "Star@2x.pict", "Cup" and "Cup@2x").
// Run it with QT_QPA_PLATFORM=offscreen when there is no display.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace {

// A picture w x h in its own pixels, painted at scale device pixels to a pixel.
QImage blank(int w, int h, int scale)
{
    QImage img(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::transparent);
    return img;
}

QColor withAlpha(const QColor &c, int alpha)
{
    QColor r = c;
    r.setAlpha(alpha);
    return r;
}

QPainterPath starPath(QPointF centre, double outer, double inner, double turn = 0)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = (-90.0 + 36.0 * i + turn) * M_PI / 180.0;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// A soft card behind one zone of the exercise window: a faint shadow, a pale tinted fill
// that is almost white, and a hairline border. Light enough for grey text on top.
QPainterPath rounded(const QRectF &r)
{
    QPainterPath path;
    path.addRoundedRect(r, 12, 12);
    return path;
}

void card(QPainter &p, const QPainterPath &shape, const QColor &tint, const QColor &edge)
{
    const QRectF r = shape.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 120, 140, 18));
    p.drawPath(shape.translated(0, 2));

    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0.0, withAlpha(tint.lighter(104), 170));
    fill.setColorAt(1.0, withAlpha(tint, 130));
    p.setBrush(fill);
    p.setPen(QPen(withAlpha(edge, 110), 1));
    p.drawPath(shape);
}

void card(QPainter &p, const QRectF &r, const QColor &tint, const QColor &edge)
{
    card(p, rounded(r), tint, edge);
}

QImage backdrop(int scale)
{
    const int w = 733, h = 550;
    QImage img(w * scale, h * scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(QColor("#ffeaea"));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The base: #ffeaea, a shade lighter at the top and a touch of lilac at the foot.
    QLinearGradient base(0, 0, 0, h);
    base.setColorAt(0.0, QColor("#fff3f1"));
    base.setColorAt(0.45, QColor("#ffeaea"));
    base.setColorAt(1.0, QColor("#fbe7f0"));
    p.fillRect(QRect(0, 0, w, h), base);

    // Large soft blobs of colour, barely there.
    struct Blob { double x, y, r; QColor c; };
    const Blob blobs[] = {
        {700, 20, 190, QColor(255, 226, 200, 90)},   // peach, top right
        {30, 530, 220, QColor(226, 214, 255, 80)},   // lilac, bottom left
        {380, 40, 170, QColor(255, 255, 255, 90)},   // light, top middle
        {720, 520, 160, QColor(206, 236, 255, 70)},  // sky, bottom right
        {10, 20, 140, QColor(214, 244, 226, 70)},    // mint, top left
    };
    p.setPen(Qt::NoPen);
    for (const Blob &b : blobs) {
        QRadialGradient g(QPointF(b.x, b.y), b.r);
        g.setColorAt(0.0, b.c);
        g.setColorAt(1.0, withAlpha(b.c, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
    }

    // Small bubbles in the empty band along the top.
    struct Bubble { double x, y, r; QColor c; };
    const Bubble bubbles[] = {
        {214, 30, 9, QColor("#f7c6d9")}, {246, 62, 5, QColor("#cfe3f7")},
        {290, 26, 6, QColor("#d9cdf5")}, {452, 70, 7, QColor("#cdebd9")},
        {500, 30, 10, QColor("#fbe3c4")}, {540, 82, 5, QColor("#f7c6d9")},
        {566, 44, 6, QColor("#cfe3f7")}, {196, 84, 5, QColor("#fbe3c4")},
        {18, 262, 6, QColor("#d9cdf5")}, {14, 296, 4, QColor("#f7c6d9")},
        {720, 296, 5, QColor("#cdebd9")}, {60, 500, 7, QColor("#cfe3f7")},
        {30, 470, 4, QColor("#fbe3c4")}, {580, 534, 5, QColor("#d9cdf5")},
        {300, 534, 4, QColor("#f7c6d9")},
    };
    for (const Bubble &b : bubbles) {
        p.setBrush(withAlpha(b.c, 95));
        p.setPen(QPen(withAlpha(b.c.darker(110), 90), 1));
        p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
    }

    // A faint number motif in the top band: a value in standard form.
    {
        QFont f("Helvetica");
        f.setPixelSize(30);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(214, 150, 190, 50));
        const QString mantissa = QStringLiteral("4.07 \u00d7 10");
        p.drawText(QPointF(318, 72), mantissa);
        const double x = 318 + QFontMetricsF(f).horizontalAdvance(mantissa) + 1;
        QFont sup = f;
        sup.setPixelSize(18);
        p.setFont(sup);
        p.drawText(QPointF(x, 56), QStringLiteral("3"));
    }

    // The cards, one per zone of the window.
    card(p, QRectF(8.5, 34.5, 170, 213), QColor("#f6f0ff"), QColor("#d6c6f2"));    // set-up
    card(p, QRectF(180.5, 112.5, 404, 108), QColor("#fff8f4"), QColor("#f2cfc0")); // student
    card(p, QRectF(594.5, 34.5, 122, 246), QColor("#f3f9ff"), QColor("#c4daf0"));  // score
    // The question card reaches up beside the set-up card for the "Number" heading.
    card(p, rounded(QRectF(184.5, 226.5, 402, 86)).united(rounded(QRectF(24.5, 251.5, 562, 61))),
         QColor("#fffaf6"), QColor("#f0d2c8"));
    card(p, QRectF(24.5, 318.5, 692, 152), QColor("#fffbfd"), QColor("#efc9d9"));  // answer
    card(p, QRectF(96.5, 474.5, 620, 48), QColor("#f2fbf6"), QColor("#c2e4cf"));   // awards

    // Quiet wells behind the six award pictures.
    const int wells[] = {211, 268, 324, 381, 437, 494};
    for (int x : wells) {
        p.setPen(QPen(QColor(170, 200, 185, 90), 1));
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawRoundedRect(QRectF(x - 2.5, 478.5, 37, 37), 8, 8);
    }
    p.end();
    return img;
}

// An empty award well: a soft rounded pastel tile.
QImage wellTile(const QColor &colour, int scale)
{
    QImage img = blank(32, 32, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1.5, 1.5, 29, 29);

    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, colour.lighter(106));
    g.setColorAt(1.0, colour.darker(103));
    p.setBrush(g);
    p.setPen(QPen(colour.darker(118), 1));
    p.drawRoundedRect(r, 7, 7);

    // A gentle sheen on the upper half.
    QLinearGradient sheen(0, 2, 0, 16);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 140));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRoundedRect(QRectF(3.5, 3, 25, 13), 5, 5);

    // A faint dot in the middle, where an award will go.
    p.setBrush(withAlpha(colour.darker(125), 70));
    p.drawEllipse(QPointF(16, 17.5), 3, 3);
    p.end();
    return img;
}

QImage star(int scale)
{
    QImage img = blank(32, 32, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = starPath(QPointF(16, 17), 14.5, 6.4);

    QLinearGradient g(0, 3, 0, 30);
    g.setColorAt(0.0, QColor("#fff09a"));
    g.setColorAt(0.55, QColor("#ffd23f"));
    g.setColorAt(1.0, QColor("#f5a800"));
    p.setBrush(g);
    p.setPen(QPen(QColor("#d08a00"), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);

    // Highlight on the upper left arm.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(13, 12.5), 2.6, 1.8);
    p.end();
    return img;
}

QImage medal(int scale)
{
    QImage img = blank(32, 32, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Ribbon: two straps meeting behind the disc.
    QPainterPath left;
    left.moveTo(6, 1);
    left.lineTo(12, 1);
    left.lineTo(18, 15);
    left.lineTo(12, 15);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(20, 1);
    right.lineTo(26, 1);
    right.lineTo(20, 15);
    right.lineTo(14, 15);
    right.closeSubpath();
    p.setPen(QPen(QColor("#3b6fb8"), 0.8));
    p.setBrush(QColor("#6fa3e8"));
    p.drawPath(left);
    p.setPen(QPen(QColor("#b8414f"), 0.8));
    p.setBrush(QColor("#ee7683"));
    p.drawPath(right);

    // The disc.
    const QPointF c(16, 21);
    QRadialGradient g(QPointF(13, 17), 13);
    g.setColorAt(0.0, QColor("#fff3b0"));
    g.setColorAt(0.6, QColor("#ffcf3a"));
    g.setColorAt(1.0, QColor("#e09a00"));
    p.setBrush(g);
    p.setPen(QPen(QColor("#c07f00"), 1.2));
    p.drawEllipse(c, 9.5, 9.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 130, 0, 150), 0.9));
    p.drawEllipse(c, 6.8, 6.8);

    // A small star stamped in the middle.
    p.setPen(QPen(QColor("#c07f00"), 0.7));
    p.setBrush(QColor("#fff6c8"));
    p.drawPath(starPath(c + QPointF(0, 0.4), 5, 2.2));
    p.end();
    return img;
}

QImage cup(int scale)
{
    QImage img = blank(32, 32, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline("#b67800");
    const QPen pen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Handles behind the bowl.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2.5, 5.5, 10, 11), 90 * 16, 180 * 16);
    p.drawArc(QRectF(19.5, 5.5, 10, 11), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor("#ffd54a"), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2.5, 5.5, 10, 11), 90 * 16, 180 * 16);
    p.drawArc(QRectF(19.5, 5.5, 10, 11), -90 * 16, 180 * 16);

    // The bowl.
    QPainterPath bowl;
    bowl.moveTo(7, 3);
    bowl.lineTo(25, 3);
    bowl.cubicTo(25, 14, 21, 19, 16, 19);
    bowl.cubicTo(11, 19, 7, 14, 7, 3);
    bowl.closeSubpath();
    QLinearGradient g(7, 0, 25, 0);
    g.setColorAt(0.0, QColor("#ffe680"));
    g.setColorAt(0.4, QColor("#fff4c0"));
    g.setColorAt(1.0, QColor("#f0a800"));
    p.setBrush(g);
    p.setPen(pen);
    p.drawPath(bowl);

    // Stem and base.
    QLinearGradient metal(12, 0, 20, 0);
    metal.setColorAt(0.0, QColor("#ffd54a"));
    metal.setColorAt(1.0, QColor("#e79d00"));
    p.setBrush(metal);
    p.drawRect(QRectF(14, 18.5, 4, 5));
    p.drawRoundedRect(QRectF(10, 23, 12, 3), 1.2, 1.2);
    p.setBrush(QColor("#9a6a4a"));
    p.setPen(QPen(QColor("#6e4630"), 1));
    p.drawRoundedRect(QRectF(8, 26, 16, 4.5), 1.5, 1.5);

    // A shine on the bowl.
    p.setPen(QPen(QColor(255, 255, 255, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 6), QPointF(11.6, 11));
    p.end();
    return img;
}

QImage bomb(int scale)
{
    QImage img = blank(32, 32, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(14, 19);

    // The cap where the fuse goes in.
    p.save();
    p.translate(21, 10);
    p.rotate(45);
    p.setPen(QPen(QColor("#2a2a35"), 1));
    p.setBrush(QColor("#6b6b7a"));
    p.drawRoundedRect(QRectF(-3, -2.5, 6, 5), 1, 1);
    p.restore();

    // The fuse, a short curl.
    QPainterPath fuse;
    fuse.moveTo(22.5, 8.5);
    fuse.cubicTo(23.5, 5, 25, 4, 27, 4.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#a07850"), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fuse);

    // The body.
    QRadialGradient g(QPointF(10, 15), 13);
    g.setColorAt(0.0, QColor("#767688"));
    g.setColorAt(0.5, QColor("#3c3c4a"));
    g.setColorAt(1.0, QColor("#1d1d26"));
    p.setBrush(g);
    p.setPen(QPen(QColor("#16161d"), 1));
    p.drawEllipse(c, 10.5, 10.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(10, 15), 2.8, 2);

    // The spark.
    p.setBrush(QColor("#ffb43c"));
    p.setPen(QPen(QColor("#f07a1a"), 0.8));
    p.drawPath(starPath(QPointF(27.5, 4.5), 4.2, 1.8, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#fff3a0"));
    p.drawEllipse(QPointF(27.5, 4.5), 1.4, 1.4);
    p.end();
    return img;
}

QImage icon(int scale)
{
    QImage img = blank(48, 48, scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(1.5, 1.5, 45, 45);

    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor("#fde3ee"));
    g.setColorAt(1.0, QColor("#dcd3fb"));
    p.setBrush(g);
    p.setPen(QPen(QColor("#b9a4e6"), 1));
    p.drawRoundedRect(r, 10, 10);

    // "1.2" large, "x 10²" under it: a number in standard form.
    QFont big("Helvetica");
    big.setPixelSize(19);
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor("#5a2fb0"));
    p.drawText(QRectF(0, 6, 48, 20), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("1.2"));

    QFont small("Helvetica");
    small.setPixelSize(13);
    small.setBold(true);
    QFont sup = small;
    sup.setPixelSize(9);
    const QString base = QStringLiteral("\u00d7 10");
    const double wBase = QFontMetricsF(small).horizontalAdvance(base);
    const double wSup = QFontMetricsF(sup).horizontalAdvance(QStringLiteral("2"));
    const double x = (48 - wBase - wSup - 1) / 2;
    p.setPen(QColor("#d0508a"));
    p.setFont(small);
    p.drawText(QPointF(x, 39), base);
    p.setFont(sup);
    p.drawText(QPointF(x + wBase + 1, 33), QStringLiteral("2"));
    p.end();
    return img;
}

// Qt's name for the picture at two device pixels to a pixel: "@2x" before the extension,
// or at the end of a name without one.
QString twice(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name + QStringLiteral("@2x") : name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: makepictures <folder>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        err << "cannot create " << dir.path() << "\n";
        return 1;
    }

    const QColor wells[6] = {QColor("#f8d7e4"), QColor("#fde3cc"), QColor("#f8f0c6"),
                             QColor("#d6f0df"), QColor("#d5e7f8"), QColor("#e3dbf6")};
    struct Picture { QString name; std::function<QImage(int scale)> paint; const char *format = "PNG"; };
    const Picture pictures[] = {
        {QStringLiteral("Incol1"), [&](int s) { return wellTile(wells[0], s); }},
        {QStringLiteral("Incol2"), [&](int s) { return wellTile(wells[1], s); }},
        {QStringLiteral("Incol3"), [&](int s) { return wellTile(wells[2], s); }},
        {QStringLiteral("Incol4"), [&](int s) { return wellTile(wells[3], s); }},
        {QStringLiteral("Incol5"), [&](int s) { return wellTile(wells[4], s); }},
        {QStringLiteral("Incol6"), [&](int s) { return wellTile(wells[5], s); }},
        {QStringLiteral("Medal.pict"), medal},
        {QStringLiteral("Star.pict"), star},
        {QStringLiteral("Cup"), cup},
        {QStringLiteral("Bomb"), bomb},
        {QStringLiteral("Tallimo Icon.jpg"), icon},
        {QStringLiteral("Tallimo Back2"), backdrop, "PPM"},
    };
    int failed = 0;
    for (const Picture &pic : pictures) {
        for (int scale : {1, 2}) {
            const QString path = dir.filePath(scale == 1 ? pic.name : twice(pic.name));
            if (!pic.paint(scale).save(path, pic.format)) {
                err << "cannot write " << path << "\n";
                ++failed;
            }
        }
    }
    return failed ? 1 : 0;
}
