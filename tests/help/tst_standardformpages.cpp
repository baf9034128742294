#include <QtTest>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPointer>

#include "app/Canvas.h"
#include "app/ControlHelpers.h"
#include "app/Drawing.h"
#include "app/LineControl.h"
#include "app/PushButton.h"
#include "app/Label.h"
#include "help/FormulaBanner.h"
#include "help/HelpWindows.h"
#include "numbers/Session.h"

#include "StandardFormDesign.h"

// Help pages 101 to 106: every control against the page's design, the texts written with
// the student's decimal separator, the exponents over their "10"s, and the banner.
namespace {

using namespace StandardFormDesign;

const PageDef *defOf(int code)
{
    static const PageDef *defs[] = {&kToStandardFormHelp,       &kToOrdinaryFormHelp,
                                    &kAddingPositivePowersHelp, &kAddingNegativePowersHelp,
                                    &kSubtractingPositivePowersHelp, &kSubtractingNegativePowersHelp};
    return defs[code - 101];
}

PageWindow *open(int code)
{
    switch (code) {
    case 101: return ToStandardFormHelp::instance();
    case 102: return ToOrdinaryFormHelp::instance();
    case 103: return AddingPositivePowersHelp::instance();
    case 104: return AddingNegativePowersHelp::instance();
    case 105: return SubtractingPositivePowersHelp::instance();
    case 106: return SubtractingNegativePowersHelp::instance();
    }
    return nullptr;
}

PageWindow *existing(int code)
{
    switch (code) {
    case 101: return ToStandardFormHelp::existing();
    case 102: return ToOrdinaryFormHelp::existing();
    case 103: return AddingPositivePowersHelp::existing();
    case 104: return AddingNegativePowersHelp::existing();
    case 105: return SubtractingPositivePowersHelp::existing();
    case 106: return SubtractingNegativePowersHelp::existing();
    }
    return nullptr;
}

void closeAll()
{
    for (int code = 101; code <= 106; ++code) {
        if (PageWindow *p = existing(code))
            p->closePage();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

PageWindow *openWith(int code, const QString &decPt)
{
    closeAll();
    currentSession().separators.dec = decPt;
    return open(code);
}

const Form::Row *formRow(int code, const char *name)
{
    for (const Form::Row &r : defOf(code)->form) {
        if (qstrcmp(r.name, name) == 0)
            return &r;
    }
    return nullptr;
}

bool isSeparatorLabel(int code, const char *name)
{
    const Form::Row *r = formRow(code, name);
    return r && r->pattern;
}

QFont courier12() { return Controls::designFont(QStringLiteral("Courier"), 12); }

// Where the k-th "10" of the text ends, in characters; -1 when there is none.
int columnAfterTen(const QString &text, int k)
{
    static const QRegularExpression ten(QStringLiteral("10(?!\\d)"));
    auto it = ten.globalMatch(text);
    for (int i = 1; it.hasNext(); ++i) {
        const QRegularExpressionMatch m = it.next();
        if (i == k)
            return int(m.capturedEnd());
    }
    return -1;
}

// Whether a pixel carries ink on a background.
bool inked(QRgb pixel, QRgb background)
{
    return qAbs(qRed(pixel) - qRed(background)) + qAbs(qGreen(pixel) - qGreen(background))
               + qAbs(qBlue(pixel) - qBlue(background))
           > 90;
}

bool inkIn(const QImage &img, QRect r, QRgb background)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            if (inked(img.pixel(x, y), background))
                return true;
        }
    }
    return false;
}

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestStandardFormPages : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        currentSession() = Session{};
        session.sums.resize(1);  // the buttons play no part here
    }

    void cleanup() { closeAll(); }

    // Courier 12 is the fixed-pitch face whose 7.2-pixel advance the columns count on.
    void courierIsFixedPitch()
    {
        const QFont f = courier12();
        QVERIFY(QFontInfo(f).fixedPitch());
        const QFontMetricsF fm(f);
        const qreal zero = fm.horizontalAdvance(QLatin1Char('0'));
        QVERIFY2(zero >= 7.1 && zero <= 7.3, qPrintable(QString::number(zero)));
        for (const QChar c : QStringLiteral(" .,x-=+()÷[]A"))
            QCOMPARE(fm.horizontalAdvance(c), zero);
    }

    // The controls in creation order: nothing more, nothing less.
    void creationOrder_data()
    {
        QTest::addColumn<int>("code");
        for (const PageDesign &d : kDesigns)
            QTest::addRow("%d", d.code) << d.code;
    }

    void creationOrder()
    {
        QFETCH(int, code);
        PageWindow *page = openWith(code, QStringLiteral("."));
        QStringList built;
        for (QObject *o : page->children()) {
            if (o->isWidgetType())
                built << o->objectName();
        }
        QStringList designed;
        const PageDesign &d = designOf(code);
        for (int i = 0; i < d.count; ++i)
            designed << QString::fromLatin1(d.rows[i].name);
        QCOMPARE(built, designed);
    }

    // One row per control: place, size, font, colour, alignment, wrapping and text. The
    // page is built with a decimal comma, so every label that is not a SeparatorLabel
    // shows its form text under it.
    void controls_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("row");
        for (const PageDesign &d : kDesigns) {
            for (int i = 0; i < d.count; ++i)
                QTest::addRow("%d %s", d.code, d.rows[i].name) << d.code << i;
        }
    }

    void controls()
    {
        QFETCH(int, code);
        QFETCH(int, row);
        const Expect &e = designOf(code).rows[row];
        PageWindow *page = openWith(code, QStringLiteral(","));
        QWidget *w = page->control(e.name);
        QVERIFY(w);
        QVERIFY(w->isEnabled());

        if (e.kind == '-') {
            auto *l = qobject_cast<LineControl *>(w);
            QVERIFY(l);
            QCOMPARE(l->from(), QPoint(e.x, e.y));
            QCOMPARE(l->to(), QPoint(e.w, e.h));
            QCOMPARE(l->color(), QColor::fromRgb(QRgb(e.colour)));
            QVERIFY(!l->isHidden());
            return;
        }
        if (e.kind == 'K') {
            QVERIFY(qobject_cast<Canvas *>(w));
            QCOMPARE(w->geometry(), QRect(e.x, e.y, e.w, e.h));
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
            QVERIFY(!w->isHidden());
            return;
        }

        const QRegularExpressionMatch font
            = QRegularExpression(QStringLiteral("^([HCS])(\\d+)(B?)(U?)$")).match(QString::fromLatin1(e.font));
        QVERIFY(font.hasMatch());
        const QString face = font.captured(1);
        const QString family = face == QLatin1String("H")   ? QStringLiteral("Helvetica")
                               : face == QLatin1String("C") ? QStringLiteral("Courier")
                                                            : QApplication::font().family();
        QCOMPARE(w->font().family(), family);
        QCOMPARE(w->font().pixelSize(), font.captured(2).toInt());
        QCOMPARE(w->font().bold(), !font.captured(3).isEmpty());
        QCOMPARE(w->font().underline(), !font.captured(4).isEmpty());
        QVERIFY(!w->font().italic());

        if (e.kind == 'B') {
            auto *b = qobject_cast<PushButton *>(w);
            QVERIFY(b);
            QCOMPARE(b->geometry(), QRect(e.x, e.y, e.w, e.h));
            QCOMPARE(b->text(), QString::fromUtf8(e.text));
            return;
        }

        auto *label = qobject_cast<Label *>(w);
        QVERIFY(label);
        QCOMPARE(label->designGeometry(), QRect(e.x, e.y, e.w, e.h));
        QCOMPARE(Controls::textColor(label), QColor::fromRgb(QRgb(e.colour)));
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, e.kind == 'C' ? Qt::AlignHCenter : Qt::AlignLeft);
        QCOMPARE(label->wordWrap(), e.kind != '1');
        QVERIFY(!label->isHidden());
        const QString text = QString::fromUtf8(e.text);
        if (isSeparatorLabel(code, e.name))
            QCOMPARE(QString::fromUtf8(formRow(code, e.name)->text), text);
        else
            QCOMPARE(label->text(), text);
    }

    // Every SeparatorLabel shows its pieces joined with the separator of the moment.
    void separatorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("decPt");
        for (const Pieces &p : kPieces) {
            QStringList pieces;
            for (const char *piece : p.pieces)
                pieces << QString::fromUtf8(piece);
            for (const char *sep : {".", ","})
                QTest::addRow("%d %s %s", p.code, p.label, sep) << p.code << p.label << pieces << sep;
        }
    }

    void separatorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, label);
        QFETCH(QStringList, pieces);
        QFETCH(QString, decPt);
        PageWindow *page = openWith(code, decPt);
        QCOMPARE(page->label(qPrintable(label))->text(), pieces.join(decPt));
        QVERIFY(isSeparatorLabel(code, qPrintable(label)));
    }

    // Exactly the labels listed take the separators; with a full stop they show their form
    // texts but for the differences kept on purpose.
    void separatorLabelsAndTheirDifferences_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("differing");
        QTest::newRow("101") << 101
                             << QStringList{"StaticText1",  "StaticText4",  "StaticText11", "StaticText16",
                                            "StaticText18", "StaticText34", "StaticText35"};
        QTest::newRow("102") << 102 << QStringList{"StaticText34"};
        for (int code = 103; code <= 106; ++code)
            QTest::addRow("%d", code) << code << QStringList{"StaticText4", "StaticText16", "StaticText35"};
    }

    void separatorLabelsAndTheirDifferences()
    {
        QFETCH(int, code);
        QFETCH(QStringList, differing);
        QStringList listed;
        for (const Pieces &p : kPieces) {
            if (p.code == code)
                listed << QString::fromLatin1(p.label);
        }
        QStringList withOpen;
        for (const Form::Row &r : defOf(code)->form) {
            if (r.pattern)
                withOpen << QString::fromLatin1(r.name);
        }
        listed.sort();
        withOpen.sort();
        QCOMPARE(withOpen, listed);

        PageWindow *page = openWith(code, QStringLiteral("."));
        QStringList found;
        for (const QString &name : withOpen) {
            if (page->label(qPrintable(name))->text() != QString::fromUtf8(formRow(code, qPrintable(name))->text))
                found << name;
        }
        differing.sort();
        QCOMPARE(found, differing);
    }

    // Each exponent stands where its "10" ends (line left + 7.2 px a character, within
    // 2 px; in a Helvetica side note, at the measured end of the "10"), 3 or 4 px above its
    // line and above it in the stacking order, over blanks of its line or past its end,
    // whatever the decimal separator.
    void exponents_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("decPt");
        for (const Raise &r : kRaises) {
            for (const char *sep : {".", ","})
                QTest::addRow("%d %s %s", r.code, r.exponent, sep) << r.code << r.exponent << r.line << r.k << sep;
        }
    }

    void exponents()
    {
        QFETCH(int, code);
        QFETCH(QString, exponent);
        QFETCH(QString, line);
        QFETCH(int, k);
        QFETCH(QString, decPt);
        PageWindow *page = openWith(code, decPt);
        const Label *e = page->label(qPrintable(exponent));
        const Label *l = page->label(qPrintable(line));
        QVERIFY(e && l);
        // Created after its line, so it lies above it; page 101 creates its "-4" just
        // before its line (labels draw no background, so neither hides the other).
        if (!(code == 101 && exponent == QLatin1String("StaticText17")))
            QVERIFY(page->children().indexOf(e) > page->children().indexOf(l));
        QCOMPARE(e->font(), l->font());
        QCOMPARE(Controls::textColor(e), Controls::textColor(l));
        const int raise = l->designGeometry().top() - e->designGeometry().top();
        QVERIFY2(raise == 3 || raise == 4, qPrintable(QString::number(raise)));

        const QString text = l->text();
        const int column = columnAfterTen(text, k);
        QVERIFY2(column > 0, qPrintable(text));
        const QFontMetricsF fm(l->font());
        const bool courier = l->font().family() == QLatin1String("Courier");
        const qreal lineLeft = l->designGeometry().left();
        const qreal tenEnds = lineLeft + (courier ? 7.2 * column : fm.horizontalAdvance(text.left(column)));
        const qreal left = e->designGeometry().left();
        QVERIFY2(qAbs(left - tenEnds) <= 2, qPrintable(QStringLiteral("%1 for %2").arg(left).arg(tenEnds)));

        // The exponent's ink lies over the blanks after its "10" (2 px of slack at the
        // start), or past the line's end.
        int blanksEnd = column;
        while (blanksEnd < text.length() && text.at(blanksEnd) == QLatin1Char(' '))
            ++blanksEnd;
        const qreal exponentEnds = left + fm.horizontalAdvance(e->text());
        if (blanksEnd < text.length()) {
            const qreal nextInk = lineLeft + fm.horizontalAdvance(text.left(blanksEnd));
            QVERIFY2(exponentEnds <= nextInk,
                     qPrintable(QStringLiteral("%1 ends at %2, the text goes on at %3").arg(e->text()).arg(exponentEnds).arg(nextInk)));
        }
    }

    // The fractions one over 10000 (page 101) and one over 1000 (page 102) follow the end
    // of their line's text and straddle its top; the numerator's underline is the bar.
    void fractions_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("denominator");
        QTest::newRow("101") << 101 << "StaticText16" << "10000";
        QTest::newRow("102") << 102 << "StaticText10" << "1000";
    }

    void fractions()
    {
        QFETCH(int, code);
        QFETCH(QString, line);
        QFETCH(QString, denominator);
        for (const QString &decPt : {QStringLiteral("."), QStringLiteral(",")}) {
            PageWindow *page = openWith(code, decPt);
            const Label *l = page->label(qPrintable(line));
            const Label *top = page->label("StaticText19");
            const Label *bottom = page->label("StaticText20");
            QCOMPARE(top->text(), QStringLiteral("  1  "));
            QCOMPARE(bottom->text(), denominator);
            QVERIFY(top->font().underline());
            QVERIFY(!bottom->font().underline());
            const qreal textEnds
                = l->designGeometry().left() + QFontMetricsF(l->font()).horizontalAdvance(l->text().trimmed());
            QVERIFY(top->designGeometry().left() >= textEnds);
            QCOMPARE(top->designGeometry().left(), bottom->designGeometry().left());
            QVERIFY(top->designGeometry().top() < l->designGeometry().top());
            QVERIFY(bottom->designGeometry().top() > l->designGeometry().top());
        }
    }

    // No worked line, exponent or side note wraps: each fits its width on one line under
    // either separator.
    void linesFitTheirWidth_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("decPt");
        for (int code = 101; code <= 106; ++code) {
            QTest::addRow("%d .", code) << code << ".";
            QTest::addRow("%d ,", code) << code << ",";
        }
    }

    void linesFitTheirWidth()
    {
        QFETCH(int, code);
        QFETCH(QString, decPt);
        PageWindow *page = openWith(code, decPt);
        for (const Label *l : page->findChildren<Label *>()) {
            const QString t = l->text();
            const bool worked = l->font().family() == QLatin1String("Courier");
            const bool sideNote = t.startsWith(QLatin1Char('[')) || (l->font().pixelSize() == 10 && t.length() <= 6);
            if (!worked && !sideNote)
                continue;
            QVERIFY(!t.contains(QLatin1Char('\n')));
            QVERIFY2(QFontMetricsF(l->font()).horizontalAdvance(t) <= l->designGeometry().width(),
                     qPrintable(l->objectName() + ": " + t));
        }
    }

    // "÷" is one character, U+00F7; the en dash stands only where the design writes one,
    // every other minus is a hyphen-minus.
    void signs_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("division");
        QTest::addColumn<QStringList>("enDash");
        QTest::newRow("101") << 101 << QStringList{"StaticText15"} << QStringList{"StaticText31"};
        QTest::newRow("102") << 102 << QStringList{"StaticText11"} << QStringList{};
        QTest::newRow("103") << 103 << QStringList{} << QStringList{};
        QTest::newRow("104") << 104 << QStringList{} << QStringList{"StaticText31", "StaticText50"};
        QTest::newRow("105") << 105 << QStringList{"StaticText28"} << QStringList{};
        QTest::newRow("106") << 106 << QStringList{"StaticText28"} << QStringList{"StaticText50"};
    }

    void signs()
    {
        QFETCH(int, code);
        QFETCH(QStringList, division);
        QFETCH(QStringList, enDash);
        PageWindow *page = openWith(code, QStringLiteral(","));
        QStringList withDivision, withDash;
        for (const Label *l : page->findChildren<Label *>()) {
            const QString t = l->text();
            QCOMPARE(t.count(QChar(0x00f7)), t.contains(QChar(0x00f7)) ? 1 : 0);
            QVERIFY(!t.contains(QChar(0x2212)));  // no minus sign: hyphen-minus or en dash
            QVERIFY(!t.contains(QLatin1Char('/')) && !t.contains(QLatin1Char('\r')));
            if (t.contains(QChar(0x00f7)))
                withDivision << l->objectName();
            if (t.contains(QChar(0x2013)))
                withDash << l->objectName();
        }
        withDivision.sort();
        withDash.sort();
        QCOMPARE(withDivision, division);
        QCOMPARE(withDash, enDash);
    }

    // Closing discards the page; the next opening builds it anew with the separator of
    // that moment, and the same separator gives the same page.
    void reopenedPageIsBuiltAfresh_data()
    {
        QTest::addColumn<int>("code");
        for (int code = 101; code <= 106; ++code)
            QTest::addRow("%d", code) << code;
    }

    void reopenedPageIsBuiltAfresh()
    {
        QFETCH(int, code);
        auto texts = [](const PageWindow *p) {
            QStringList all;
            for (const Label *l : p->findChildren<Label *>())
                all << l->objectName() + '=' + l->text();
            return all;
        };
        QPointer<PageWindow> first = openWith(code, QStringLiteral("."));
        const QStringList withPoint = texts(first);
        QTest::mouseClick(first->button("CButton"), Qt::LeftButton);
        QVERIFY(!existing(code));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        session.separators.dec = QStringLiteral(",");
        QPointer<PageWindow> second = open(code);
        const QStringList withComma = texts(second);
        QCOMPARE(withComma.size(), withPoint.size());
        int changed = 0;
        for (int i = 0; i < withPoint.size(); ++i) {
            if (withPoint[i] != withComma[i]) {
                ++changed;
                QCOMPARE(QString(withComma[i]).replace(QLatin1Char(','), QLatin1Char('.')).size(), withPoint[i].size());
            }
        }
        QCOMPARE(changed, code == 102 ? 11 : 15);
        second->closePage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        session.separators.dec = QStringLiteral(".");
        QCOMPARE(texts(open(code)), withPoint);
    }

    // The banner's three draws: the line, then "n" and the underlined "<" at the widths of
    // the texts before them, the fractions cut off, never rounded up.
    void bannerSteps()
    {
        const QFont font = Help::bannerFont();
        QCOMPARE(font.family(), QStringLiteral("Helvetica"));
        QCOMPARE(font.pixelSize(), 12);
        const auto steps = Help::bannerSteps(font);
        QCOMPARE(steps[0].text, QStringLiteral("A x 10  , where 1    A < 10 and n is an integer."));
        QCOMPARE(steps[0].text.size(), 48);
        QCOMPARE(steps[0].x, 0);
        QCOMPARE(steps[0].baseline, 17);
        QCOMPARE(steps[1].text, QStringLiteral("n"));
        QCOMPARE(steps[1].baseline, 14);
        QCOMPARE(steps[2].text, QStringLiteral("<"));
        QCOMPARE(steps[2].baseline, 15);
        QCOMPARE((QList<bool>{steps[0].underline, steps[1].underline, steps[2].underline}),
                 (QList<bool>{false, false, true}));

        // Over a range of sizes, one of them with a fraction of a half or more: the x is
        // the width with its fraction dropped.
        bool sawLargeFraction = false;
        for (int size = 9; size <= 24; ++size) {
            QFont f = font;
            f.setPixelSize(size);
            const auto s = Help::bannerSteps(f);
            const qreal toN = QFontMetricsF(f).horizontalAdvance(QStringLiteral("A x 10"));
            const qreal toLess = QFontMetricsF(f).horizontalAdvance(QStringLiteral("A x 10  , where 1 "));
            QCOMPARE(s[1].x, int(std::floor(toN)));
            QCOMPARE(s[2].x, int(std::floor(toLess)));
            sawLargeFraction |= toN - std::floor(toN) >= 0.5 || toLess - std::floor(toLess) >= 0.5;
        }
        QVERIFY(sawLargeFraction);
    }

    // Pages 101 and 102 paint the same banner at the same place, again after a repaint;
    // only the "<" is underlined.
    void bannerOnBothPages()
    {
        session.separators.dec = QStringLiteral(".");
        PageWindow *p101 = ToStandardFormHelp::instance();
        PageWindow *p102 = ToOrdinaryFormHelp::instance();
        QVERIFY(QTest::qWaitForWindowExposed(p101));
        QVERIFY(QTest::qWaitForWindowExposed(p102));
        QWidget *c101 = p101->control("Canvas1");
        QWidget *c102 = p102->control("Canvas1");
        QCOMPARE(c101->geometry(), c102->geometry());
        const QImage first = c101->grab().toImage();
        QCOMPARE(c102->grab().toImage(), first);
        c101->repaint();
        const QImage again = c101->grab().toImage();
        QCOMPARE(again, first);

        const auto steps = Help::bannerSteps(Help::bannerFont());
        const QRgb background = first.pixel(first.width() - 1, 0);
        QVERIFY(inkIn(first, QRect(0, 5, 40, 12), background));  // the line is there
        // Nothing under "A x 10": the line is not underlined.
        QVERIFY(!inkIn(first, QRect(0, 18, steps[1].x, 6), background));
        // Nothing under the raised "n".
        const int nWidth = Drawing::widthIn(Help::bannerFont(), QStringLiteral("n"));
        QVERIFY(!inkIn(first, QRect(steps[1].x + 1, 15, nWidth - 2, 2), background));
        // A bar under every column of the "<".
        const int lessWidth = Drawing::widthIn(Help::bannerFont(), QStringLiteral("<"));
        for (int x = steps[2].x + 1; x < steps[2].x + lessWidth - 1; ++x)
            QVERIFY2(inkIn(first, QRect(x, 16, 1, 3), background), qPrintable(QString::number(x)));
    }
};

QTEST_MAIN(TestStandardFormPages)
#include "tst_standardformpages.moc"
