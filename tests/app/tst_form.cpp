/*
 * Tests the table-driven form builder. build() turns the rows of kForm into named child widgets of
 * a root. open() then fills in the separator patterns some labels carry, using a given decimal
 * point and separators. Each test builds its own root from the constant table, so no widget state
 * passes between tests. The later tests call SeparatorText::join directly, and check how a Label
 * grows away from its design box so that its drawn text fits, whether it is shown or hidden.
 */
#include <QtTest>

#include <QPainter>
#include <QTimer>

#include "app/Canvas.h"
#include "app/ControlHelpers.h"
#include "app/Form.h"
#include "app/HoverLabel.h"
#include "app/ImageWell.h"
#include "app/LineControl.h"
#include "app/Chooser.h"
#include "app/PushButton.h"
#include "app/RadioButton.h"
#include "app/RectangleControl.h"
#include "app/Label.h"
#include "app/TextField.h"
#include "numbers/SeparatorText.h"

// The one builder: a table becomes named widgets with the design values, and open()
// composes the separator labels' texts.
namespace {

using namespace Form;

// Rows combine a kind with modifiers. Inner's .in("Base") makes it a child of Base rather than of
// the root. Zeros' opens(" 00", Sep::Group, "00") gives its first text when the thousands
// separator is non-empty and its second when the separator is empty, as the "empty" data row
// shows.
constexpr Row kForm[] = {
    rect("Band", {10, 20, 300, 16}, 0xffedf3, 0xffedf3),
    label("Title", {16, 32, 410, 24}, helv(16, Bold), Align::Left, 0x32323d, "Counting").oneLine(),
    label("Cell", {29, 339, 72, 18}, courier(16, Bold), Align::Right, 0x000000, "12 300")
        .hidden()
        .opens("12{T}300"),
    label("Zeros", {82, 373, 50, 18}, courier(16, Bold), Align::Left, 0x000000, " 00")
        .opens(" 00", Sep::Group, "00"),
    label("Sentence", {16, 141, 300, 84}, helv(12), Align::Left, 0x000000, "")
        .opens("1{T}900 and 2{D}5{TD}00\nnext line"),
    label("Heading", {20, 100, 200, 20}, helv(12, Bold | Underline), Align::Centre, 0x184b81, "Number"),
    hover("Hint", {558, 339, 16, 16}, helv(14), 0x4618c6, "?"),
    line("Pointer", 100, 69, 137, 57),
    rule("Separator1", {9, 134, 512, 10}),
    button("Next", {612, 480, 52, 18}, "Next").isDefault(),
    field("Answer", {235, 425, 183, 23}, helv(16, Bold), Align::Left, 0x000000).disabled().most(30),
    timer("Timer1", 900),
    label("Base", {21, 139, 568, 24}, helv(12), Align::Left, 0x000000, "base"),
    label("Inner", {89, 139, 72, 17}, helv(12), Align::Right, 0x000000, "1.234").in("Base").opens("1{D}234"),
    chooser("Rows", {60, 94, 132, 20}, system(10), "Significant Figures\nStandard Form"),
    radio("Choice", {165, 165, 18, 18}, "").checked().tooltip("Two\nlines"),
    picture("Well", {10, 10, 32, 32}).index(3),
    canvas("Canvas1", {21, 29, 504, 24}).noFocus(),
};

}  // namespace

class TestForm : public QObject {
    Q_OBJECT

private slots:
    // root.children() lists children in the order they were created, so this checks that build()
    // creates them in table order. Inner is missing from the list because its parent is Base.
    void buildsEveryKindInOrder()
    {
        QWidget root;
        build(&root, kForm);
        QStringList order;
        for (QObject *c : root.children())
            order << c->objectName();
        QCOMPARE(order, (QStringList{"Band", "Title", "Cell", "Zeros", "Sentence", "Heading", "Hint", "Pointer",
                                     "Separator1", "Next", "Answer", "Timer1", "Base", "Rows", "Choice", "Well",
                                     "Canvas1"}));

        // Title's oneLine() is what turns word wrap off. Heading has no such modifier and wraps
        // (checked below).
        auto *title = find<Label>(&root, "Title");
        QCOMPARE(title->geometry(), QRect(16, 32, 410, 24));
        QCOMPARE(title->font().pixelSize(), 16);
        QVERIFY(title->font().bold());
        QVERIFY(!title->wordWrap());
        QCOMPARE(Controls::textColor(title), QColor(0x32, 0x32, 0x3d));
        QCOMPARE(title->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(title->testAttribute(Qt::WA_TransparentForMouseEvents));

        auto *heading = find<Label>(&root, "Heading");
        QVERIFY(heading->font().underline());
        QVERIFY(heading->wordWrap());
        QCOMPARE(heading->alignment(), Qt::AlignHCenter | Qt::AlignTop);

        // Cell stays hidden and keeps its table text "12 300" until open() composes its pattern.
        QVERIFY(find<Label>(&root, "Cell")->isHidden());
        QCOMPARE(find<Label>(&root, "Cell")->text(), QStringLiteral("12 300"));  // until Open
        // Plain labels let mouse events pass through, but the hover label must receive them.
        QVERIFY(!find<HoverLabel>(&root, "Hint")->testAttribute(Qt::WA_TransparentForMouseEvents));

        auto *band = find<RectangleControl>(&root, "Band");
        QCOMPARE(band->fillColor(), QColor(0xff, 0xed, 0xf3));
        QCOMPARE(band->borderColor(), QColor(0xff, 0xed, 0xf3));

        // A line control's geometry is the bounding box of its two ends. From (100,69) to
        // (137,57), the box runs from (100,57) to (137,69) inclusive, which is 38 by 13 pixels.
        auto *pointer = find<LineControl>(&root, "Pointer");
        QCOMPARE(pointer->from(), QPoint(100, 69));
        QCOMPARE(pointer->to(), QPoint(137, 57));
        QCOMPARE(pointer->geometry(), QRect(QPoint(100, 57), QPoint(137, 69)));

        // isDefault() is set while autoDefault() stays off.
        auto *next = find<PushButton>(&root, "Next");
        QVERIFY(next->isDefault());
        QVERIFY(!next->autoDefault());
        QCOMPARE(next->text(), QStringLiteral("Next"));

        auto *answer = find<TextField>(&root, "Answer");
        QVERIFY(!answer->isEnabled());
        QCOMPARE(answer->mostCharacters, 30);
        // A disabled field still gets a white base colour.
        QCOMPARE(answer->palette().color(QPalette::Base), QColor(Qt::white));

        // The builder leaves a timer stopped; only later code starts it.
        auto *t = find<QTimer>(&root, "Timer1");
        QCOMPARE(t->interval(), 900);
        QVERIFY(!t->isActive());

        // A control inside another keeps its window place.
        auto *inner = find<Label>(&root, "Inner");
        QCOMPARE(inner->parentWidget(), find<QWidget>(&root, "Base"));
        // The table gives Inner in window coordinates. Base starts at (21,139), so Inner lies at
        // (68,0) inside Base and still maps to (89,139) in the root.
        QCOMPARE(inner->mapTo(&root, QPoint(0, 0)), QPoint(89, 139));

        auto *rows = find<Chooser>(&root, "Rows");
        QCOMPARE(rows->count(), 2);
        QCOMPARE(rows->chosenRow(), 0);
        QCOMPARE(rows->itemText(1), QStringLiteral("Standard Form"));
        QCOMPARE(find<RadioButton>(&root, "Choice")->toolTip(), QStringLiteral("Two\nlines"));
        QVERIFY(find<RadioButton>(&root, "Choice")->isChecked());
        QCOMPARE(find<ImageWell>(&root, "Well")->index(), 3);
        QCOMPARE(find<Canvas>(&root, "Canvas1")->focusPolicy(), Qt::NoFocus);
        // find() returns null for a name the root lacks; this test relies on that.
        QVERIFY(!find<QWidget>(&root, "NoSuchControl"));
    }

    void openComposesSeparatorLabels_data()
    {
        // The three separator columns are passed to open() in this order: decimal point, thousands
        // separator, and the separator between decimal digits.
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QString>("tsepDec");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("zeros");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("inner");
        // Worked example for "blank": "1{T}900 and 2{D}5{TD}00" becomes "1 900 and 2.5 00", with
        // {T} taking tsep, {D} taking decPt and {TD} taking tsepDec. In the "empty" row both
        // separators vanish, giving "1900 and 2.500".
        QTest::newRow("blank") << "." << " " << " " << "12 300" << " 00" << "1 900 and 2.5 00\nnext line" << "1.234";
        QTest::newRow("empty") << "." << "" << "" << "12300" << "00" << "1900 and 2.500\nnext line" << "1.234";
        QTest::newRow("comma, decimal comma") << "," << "." << "" << "12.300" << " 00"
                                              << "1.900 and 2,500\nnext line" << "1,234";
        QTest::newRow("apostrophe") << "." << "'" << "'" << "12'300" << " 00" << "1'900 and 2.5'00\nnext line"
                                    << "1.234";
    }

    void openComposesSeparatorLabels()
    {
        QFETCH(QString, decPt);
        QFETCH(QString, tsep);
        QFETCH(QString, tsepDec);
        QWidget root;
        build(&root, kForm);
        // build() must run before open(), because open() works on the widgets that build() made.
        open(&root, kForm, {decPt, tsep, tsepDec});
        QTEST(find<Label>(&root, "Cell")->text(), "cell");
        QTEST(find<Label>(&root, "Zeros")->text(), "zeros");
        QTEST(find<Label>(&root, "Sentence")->text(), "sentence");
        QTEST(find<Label>(&root, "Inner")->text(), "inner");
        // A label without an opens() pattern keeps its table text.
        QCOMPARE(find<Label>(&root, "Title")->text(), QStringLiteral("Counting"));
    }

    void patternMarkers()
    {
        // The second check shows the triple's order: "1{T}234{D}567{TD}89" with {".", ",", " "}
        // gives "1,234.567 89". The later checks show that unknown braces such as {x} or a lone
        // "{" pass through unchanged, and that the text around a marker is kept as it is.
        QCOMPARE(SeparatorText::join("12{T}300", {".", ",", ""}), QStringLiteral("12,300"));
        QCOMPARE(SeparatorText::join("1{T}234{D}567{TD}89", {".", ",", " "}), QStringLiteral("1,234.567 89"));
        QCOMPARE(SeparatorText::join("[-5 - 2 = -7] {x}", {".", ",", " "}), QStringLiteral("[-5 - 2 = -7] {x}"));
        QCOMPARE(SeparatorText::join("÷ {D} –", {",", "", ""}), QStringLiteral("÷ , –"));
        QCOMPARE(SeparatorText::join("{", {",", "", ""}), QStringLiteral("{"));
    }

    // A box too short for its face grows downward from its corner; one too narrow for a
    // single line grows away from the side its text is aligned to.
    void labelsGrowToShowTheirInk_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("wraps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("box");
        QTest::newRow("descender in a short box") << int(Qt::AlignLeft) << true << "Enter your answers in"
                                                  << QRect(20, 203, 143, 10);
        QTest::newRow("one line too long, left") << int(Qt::AlignLeft) << false << "Enter your answers in"
                                                 << QRect(20, 203, 60, 20);
        QTest::newRow("one line too long, right") << int(Qt::AlignRight) << false << "Answer:"
                                                  << QRect(100, 50, 20, 20);
    }

    void labelsGrowToShowTheirInk()
    {
        // align holds only the horizontal flag; AlignTop is added when the label is set up.
        QFETCH(int, align);
        QFETCH(bool, wraps);
        QFETCH(QString, text);
        QFETCH(QRect, box);
        QWidget root;
        root.resize(400, 400);
        auto *label = new Label(&root, "L");
        label->setGeometry(box);
        label->setFont(fontOf(helv(12)));
        label->setWordWrap(wraps);
        label->setAlignment(Qt::Alignment(align) | Qt::AlignTop);
        label->setText(text);

        // designGeometry() keeps the box as set, whatever the label grows to. The checks below
        // require the grown box to keep its top, and to keep its left edge for left alignment or
        // its right edge for right alignment.
        QCOMPARE(label->designGeometry().size(), box.size());
        const QRect now = label->geometry();
        QCOMPARE(now.top(), box.top());
        QVERIFY(now.height() >= box.height());
        if (align == Qt::AlignRight)
            QCOMPARE(now.right(), box.right());
        else
            QCOMPARE(now.left(), box.left());
        QVERIFY(now != box);

        // Drawn as the label draws it, no ink falls outside the grown box.
        QImage image(now.size() + QSize(200, 200), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setFont(label->font());
            // Text is drawn into the design-sized rect at (100,100). Shifting the grown box by
            // (100,100) minus the design corner puts it in the image's frame. For the
            // right-aligned row, box (100,50,20,20) shifts by (0,50), so both right edges fall on
            // column 119.
            label->drawText(p, QRect(QPoint(100, 100), label->designGeometry().size()));
        }
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)))
                    QVERIFY(now.translated(QPoint(100, 100) - box.topLeft()).contains(x, y));
    }

    // A label hidden while its text changes is fitted to its latest text when shown, just
    // as one that stayed in view: shown with a stale box it would cut its text off.
    void hiddenLabelsFitWhenShown()
    {
        QWidget root;
        root.resize(400, 400);
        auto make = [&root](const char *name) {
            auto *label = new Label(&root, name);
            label->setGeometry(20, 203, 60, 13);
            label->setFont(fontOf(helv(12)));
            label->setWordWrap(false);
            return label;
        };
        Label *seen = make("Seen");
        Label *hidden = make("Hidden");
        hidden->hide();
        // Two texts are set while the label is hidden; only the last one must decide its box when
        // it is shown.
        hidden->setText(QStringLiteral("Answer"));
        hidden->setText(QStringLiteral("Enter your answers in"));
        seen->setText(QStringLiteral("Enter your answers in"));
        // This confirms that the visible label really did grow, so the comparison below is not
        // between two untouched boxes.
        QVERIFY(seen->geometry() != seen->designGeometry());

        hidden->show();
        QCOMPARE(hidden->geometry().size(), seen->geometry().size());
        QCOMPARE(hidden->contentsMargins(), seen->contentsMargins());
        QCOMPARE(hidden->designGeometry(), seen->designGeometry());

        // Emptied while hidden, it is back to its design box when shown.
        hidden->hide();
        hidden->setText(QString());
        hidden->show();
        QCOMPARE(hidden->geometry(), hidden->designGeometry());
    }

    // The bold 16-pixel text fits 410 by 24 as it is, so the label must not move or resize.
    void roomyLabelsKeepTheirBox()
    {
        QWidget root;
        auto *label = new Label(&root, "L");
        label->setGeometry(16, 32, 410, 24);
        label->setFont(fontOf(helv(16, Bold)));
        label->setText(QStringLiteral("Counting the Significant Figures in a Number."));
        QCOMPARE(label->geometry(), QRect(16, 32, 410, 24));
    }
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"
