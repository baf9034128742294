// The information box: its controls as designed, the worked example written with the
// decimal separator of the moment it is built, and its one way out.

#include <QtTest>

#include "InfoTesting.h"
#include "app/Menu.h"
#include "exercise/ExerciseFixture.h"
#include "info/InfoWindows.h"

using namespace InfoTesting;

namespace {

// The FORMAT text is fixed, with its own sample number. The separators test compares it unchanged
// under every separator setting, so it must never be rebuilt from the session's separators.
const QString kFormat = "FORMAT:\n"
                        "Numbers and answers are given in the following format: 1 234 567.012 98\n"
                        "(You may change the format in the preferences menu, before you click on \"Practise Now\".)";

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// Each private slot is one test. initTestCase starts the program once, and init reopens the
// exercise through the shared fixture before every slot. The session is shared too, so a separator
// a slot sets stays set for the slots after it unless that slot sets it again.
class TestInfoBox : public QObject {
    Q_OBJECT

    ExerciseFixture f;

    // Reaches the box the way the student does, by clicking the Info button. It then asks
    // InfoBox::existing() for it and waits for activation only when one exists. A null return
    // therefore means no box was made, and callers catch it with QVERIFY. An activation timeout is
    // ignored.
    InfoBox *openByButton()
    {
        f.click(f.w->infoButton);
        InfoBox *box = InfoBox::existing();
        if (box)
            (void)QTest::qWaitForWindowActive(box);
        return box;
    }

    // Collects the four numbers that lie over the worked example's gaps, in reading order. With
    // "." as the decimal separator the result is {"1.234", "1.234", "2.05", "2.05"}.
    static QStringList numbers(const InfoBox *box)
    {
        QStringList out;
        for (const char *n : {"StaticText10", "StaticText12", "StaticText13", "StaticText15"})
            out << box->label(n)->text();
        return out;
    }

    // Delivers pending deleteLater events. Without this, a QPointer to a discarded box would still
    // be non-null when the test checks it.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    // The fixture must be installed before the program is started.
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    void init() { f.open(); }
    // Runs once, after the last slot.
    void cleanupTestCase() { f.closeAll(); }

    // Checks the window frame only: name, title, fixed size, modality, which title-bar buttons are
    // left out, and the background colour.
    void frame()
    {
        InfoBox *box = openByButton();
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("InfoBox"));
        QCOMPARE(box->windowTitle(), QStringLiteral("Tallimo - Info"));
        QCOMPARE(box->size(), QSize(600, 450));
        // Equal minimum and maximum sizes make the box impossible to resize.
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(box->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(box->palette().color(QPalette::Window), QColor(0xff, 0xe3, 0xe3));
        // Centred on the screen of the window in front (give or take the frame).
        const QPoint offCentre = box->geometry().center() - f.w->screen()->availableGeometry().center();
        // The allowance covers the window frame. An offset of (3, 3) has a Manhattan length of 6
        // and passes, while (4, 3) fails.
        QVERIFY2(offCentre.manhattanLength() <= 6, "not centred");
    }

    // Every control against the design, with "." as the decimal separator.
    void controls_data()
    {
        // One row per label, with the row tag equal to the object name. An empty parent means the
        // label sits directly on the box.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("face");  // "Helvetica", or "System"
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");

        const QString h = "Helvetica";
        // The align column holds only horizontal flags, matched against the masked alignment in
        // controls().
        const int l = Qt::AlignLeft, c = Qt::AlignHCenter, r = Qt::AlignRight;
        const QColor blue(0x00, 0x5f, 0xae), black(Qt::black);
        // Names the row after the control and also pushes that name as the first column, so the
        // tag and the "name" value never differ.
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name) << QString::fromLatin1(name); };
        row("StaticText5") << "" << QRect(202, 4, 193, 25) << h << 16 << true << c << true << QColor(0x54, 0x10, 0xd1)
                           << "Tallimo";
        row("StaticText1") << "" << QRect(20, 31, 568, 42) << h << 12 << false << l << false << blue
                           << "This program shows you how to identify the number of significant figures in a given "
                              "number and how to round off to the number of significant figures specified (maximun "
                              "12). It provides sufficient practice with a wide range of numbers, including "
                              "conversion and calculations of numbers in Standard Form.";
        row("StaticText2") << "" << QRect(21, 73, 568, 44) << h << 12 << false << l << false << black << kFormat;
        // The small 10-pixel labels sit a few pixels above their base line, over blank gaps left
        // in the base text ("A x 10  , where").
        row("StaticText8") << "" << QRect(304, 115, 18, 16) << h << 10 << false << l << false << black << "n";
        row("StaticText3") << "" << QRect(21, 119, 568, 24) << h << 12 << false << l << false << black
                           << "Answers may also be typed in Standard Form: A x 10  , where 1 ≤ A < 10 and n is an "
                              "integer.";
        row("StaticText11") << "" << QRect(188, 136, 18, 16) << h << 10 << false << l << false << black << "12";
        row("StaticText14") << "" << QRect(386, 136, 18, 16) << h << 10 << false << l << false << black << "-3";
        row("StaticText9") << "" << QRect(21, 139, 568, 24) << h << 12 << false << l << false << black
                           << "For example, key in" + QString(12, ' ') + "x 10" + QString(5, ' ') + "as"
                                  + QString(12, ' ') + "x 10^12" + QString(2, ' ') + "and" + QString(11, ' ') + "x 10"
                                  + QString(5, ' ') + "as" + QString(11, ' ') + "x 10^-3." + QString(5, ' ');
        // The nested labels' rects carry the parent's y of 139, so they are given in the same
        // window frame as the top-level labels, not relative to StaticText9.
        row("StaticText10") << "StaticText9" << QRect(89, 139, 72, 17) << h << 12 << false << r << false << black
                            << "1.234";
        row("StaticText12") << "StaticText9" << QRect(182, 139, 72, 17) << h << 12 << false << r << false << black
                            << "1.234";
        row("StaticText13") << "StaticText9" << QRect(286, 139, 72, 17) << h << 12 << false << r << false << black
                            << "2.05";
        row("StaticText15") << "StaticText9" << QRect(374, 139, 72, 17) << h << 12 << false << r << false << black
                            << "2.05";
        row("StaticText4") << "" << QRect(21, 157, 554, 23) << h << 10 << false << l << false << blue
                           << "[This feature is not available in the Tutorial sessions.]";
        row("StaticText16") << "" << QRect(21, 183, 568, 56) << h << 12 << false << l << false << blue
                            << "MODE:\n"
                               "1.  The numbers are provided by Tallimo automatically. (This is the default mode.)\n"
                               "2.  The numbers are provided by the user himself. \n"
                               "     (Maximum 30 characters, grouping of digits is automatic.)";
        row("StaticText17") << "" << QRect(21, 244, 568, 34) << h << 12 << false << l << false << black
                            << "TUTORIAL:\nTo learn about significant figures, click \"Teach Me\" before you click "
                               "\"Practice Now\".";
        row("StaticText18") << "" << QRect(21, 278, 567, 38) << h << 12 << false << l << false << blue
                            << "SMART HELP:\nClick the \"Help Me\" button if you need help with the sum presented "
                               "or that keyed in by you.";
        row("StaticText19") << "" << QRect(21, 314, 568, 46) << h << 12 << false << l << false << black
                            << "SCORE:\nCorrect answer:  10 marks (8 marks if you used help.)\nWrong answer:    0";
        row("StaticText20") << "" << QRect(21, 360, 567, 38) << h << 12 << false << l << false << blue
                            << "After practising, click \"Print Report\" to print a copy of the report. (Make sure "
                               "the printer is on before doing this.) You can also print from the File Menu.";
        // Qt's print dialog in place of the other system's "Save as PDF...".
        row("StaticText7") << "" << QRect(21, 395, 452, 18) << h << 12 << false << l << false
                           << QColor(0x00, 0x40, 0x80)
                           << "To save a copy, click \"Print Report\", then choose \"Print to File (PDF)\".";
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, box);
        QFETCH(QString, face);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(int, align);
        QFETCH(bool, oneLine);
        QFETCH(QColor, colour);
        QFETCH(QString, text);

        InfoBox *info = openByButton();
        QVERIFY(info);
        // qPrintable's buffer lives only until the end of this full expression, which is long
        // enough for label().
        Label *label = info->label(qPrintable(name));
        QVERIFY(label);
        // An empty parent column stands for the box itself.
        QCOMPARE(label->parentWidget()->objectName(), parent.isEmpty() ? QStringLiteral("InfoBox") : parent);
        QCOMPARE(windowBox(label), box);
        QCOMPARE(label->font().family(), face);
        QCOMPARE(label->font().pixelSize(), size);
        QCOMPARE(label->font().bold(), bold);
        QVERIFY(!label->font().italic() && !label->font().underline());
        // Only the horizontal bits are compared, so any vertical alignment the label has does not
        // matter.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), align);
        // oneLine true means word wrap must be off.
        QCOMPARE(label->wordWrap(), !oneLine);
        QCOMPARE(Controls::textColor(label), colour);
        QCOMPARE(label->text(), text);
        // isHidden reads the label's own flag, so the test does not depend on the box being shown.
        QVERIFY(!label->isHidden() && label->isEnabled());
    }

    void buttonAndNotice()
    {
        InfoBox *info = openByButton();
        PushButton *ok = info->button("PushButton1");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(511, 417, 60, 20));
        // The OK button takes the application's font family at 12 pixels, not the labels'
        // Helvetica. Being the default button lets Return press it.
        QCOMPARE(ok->font().family(), QApplication::font().family());
        QCOMPARE(ok->font().pixelSize(), 12);
        QVERIFY(ok->isDefault());
        Label *notice = info->label("StaticText6");
        // The notice is checked by its design geometry. Its text only has to contain the program
        // name.
        QCOMPARE(notice->designGeometry(), QRect(21, 426, 402, 17));
        QCOMPARE(notice->font().pixelSize(), 10);
        QCOMPARE(Controls::textColor(notice), QColor(0x18, 0x22, 0xcd));
        QVERIFY(notice->text().contains("Tallimo"));
    }

    // Creation order: a later control lies above an earlier one, and the numbers above
    // the base text they belong to.
    void creationOrder()
    {
        // children() returns children in creation order, and a later-created sibling is painted
        // above an earlier one. The cast skips non-widget children.
        InfoBox *info = openByButton();
        QStringList order, inside;
        for (QObject *c : info->children()) {
            if (qobject_cast<QWidget *>(c))
                order << c->objectName();
        }
        // No filter here: StaticText9 must have exactly these four children of any kind.
        for (QObject *c : info->label("StaticText9")->children())
            inside << c->objectName();
        QCOMPARE(order, (QStringList{"StaticText6", "PushButton1", "StaticText5", "StaticText7", "StaticText1",
                                     "StaticText3", "StaticText4", "StaticText8", "StaticText9", "StaticText11",
                                     "StaticText14", "StaticText16", "StaticText17", "StaticText18", "StaticText19",
                                     "StaticText20", "StaticText2"}));
        QCOMPARE(inside, (QStringList{"StaticText10", "StaticText12", "StaticText13", "StaticText15"}));
    }

    // Only the decimal separator enters the worked example; the FORMAT sample and the
    // typed forms never change, whatever the separators and the state of the session.
    void separators_data()
    {
        // The group separator and the decimal grouping are set only to show that they do not reach
        // the example. The sums count puts the session into practice.
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QString>("tsepDec");
        QTest::addColumn<int>("sums");
        QTest::addColumn<QStringList>("numbers");
        const QStringList point{"1.234", "1.234", "2.05", "2.05"};
        const QStringList comma{"1,234", "1,234", "2,05", "2,05"};
        QTest::newRow("point, blanks") << "." << " " << " " << 0 << point;
        QTest::newRow("point, no grouping") << "." << "" << "" << 0 << point;
        // The group separator "." here still yields "1,234", so only the decimal separator decides
        // the numbers.
        QTest::newRow("comma, points") << "," << "." << "." << 0 << comma;
        QTest::newRow("comma, whole parts only") << "," << "'" << "" << 0 << comma;
        QTest::newRow("point, during practice") << "." << "," << "," << 12 << point;
    }

    void separators()
    {
        QFETCH(QString, decPt);
        QFETCH(QString, tsep);
        QFETCH(QString, tsepDec);
        QFETCH(int, sums);
        QFETCH(QStringList, numbers);
        // Set before opening, because the box reads the separators when it is built.
        session.separators.dec = decPt;
        session.separators.group = tsep;
        session.separators.groupDec = tsepDec;
        // Zero empties the session's sums. Twelve stands for a practice in progress.
        session.sums.resize(std::size_t(sums));
        InfoBox *info = openByButton();
        QCOMPARE(TestInfoBox::numbers(info), numbers);
        QCOMPARE(info->label("StaticText2")->text(), kFormat);
        QVERIFY(info->label("StaticText9")->text().contains("x 10^12  and"));
        QVERIFY(info->label("StaticText9")->text().contains("x 10^-3."));
        // Each number ends where its blank run ends, whatever the separator's width.
        for (const char *n : {"StaticText10", "StaticText12", "StaticText13", "StaticText15"}) {
            Label *label = info->label(n);
            const QRect ink = inkOf(label).boundingRect();
            const int right = windowBox(label).right();
            // The right ink edge may fall up to 3 pixels inside the label's right edge. For
            // StaticText10, right() is 89 + 72 - 1 = 160, so the ink must end at 157 to 160.
            QVERIFY2(ink.right() <= right && ink.right() >= right - 3, n);
        }
    }

    // The Info command pushes the Info button: the same box opens.
    void menuCommandOpensTheBox()
    {
        // Triggered twice: the second trigger must find and return the box already open, not build
        // a new one.
        Menu::instance()->item("Info")->trigger();
        InfoBox *info = InfoBox::existing();
        QVERIFY(info);
        QVERIFY(!info->isHidden());
        Menu::instance()->item("Info")->trigger();
        QCOMPARE(InfoBox::existing(), info);
    }

    // Nothing follows a change of the separator while the box is open; another Info
    // shows the same box, unchanged.
    void frozenWhileOpen()
    {
        // The separator is changed after the box is built. The numbers keep ".", so the labels are
        // not refreshed while the box stays open.
        session.separators.dec = ".";
        InfoBox *info = openByButton();
        session.separators.dec = ",";
        InfoBox::instance()->show();
        QCOMPARE(InfoBox::existing(), info);
        QCOMPARE(numbers(info), (QStringList{"1.234", "1.234", "2.05", "2.05"}));
    }

    // Return pushes OK, which discards the box; the next opening builds it afresh with
    // the separator of that moment.
    void returnClosesAndReopeningRebuilds()
    {
        session.separators.dec = ".";
        QPointer<InfoBox> first = openByButton();
        QVERIFY(first);
        // The key goes to whatever has focus, or to the box when nothing does, and the default OK
        // button takes Return.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : first.data(), Qt::Key_Return);
        // The accessor forgets the box at once. The object itself goes away only after settle()
        // runs the deferred deletion.
        QVERIFY(!InfoBox::existing());
        settle();
        QVERIFY(!first);

        session.separators.dec = ",";
        InfoBox *second = openByButton();
        QVERIFY(second);
        // The rebuilt box reads the new "," separator.
        QCOMPARE(numbers(second), (QStringList{"1,234", "1,234", "2,05", "2,05"}));
    }

    // The box has no cancel button: Escape and a reject from code leave it open.
    void escapeDoesNothing()
    {
        InfoBox *info = openByButton();
        QTest::keyClick(info, Qt::Key_Escape);
        // settle() then gives any deferred deletion a chance to run before the box is checked.
        info->reject();
        settle();
        QCOMPARE(InfoBox::existing(), info);
        QVERIFY(!info->isHidden());
    }

    // A close request from the window manager (Alt+F4) takes OK's way out: the box is
    // forgotten and deleted, never left hidden behind the accessor.
    void closeRequestDiscards()
    {
        QPointer<InfoBox> info = openByButton();
        // close() returning true means the close request was accepted.
        QVERIFY(info->close());
        QVERIFY(!InfoBox::existing());
        settle();
        QVERIFY(!info);
        // After a close, the next click builds a new box that is shown.
        QVERIFY(openByButton());
        QVERIFY(!InfoBox::existing()->isHidden());
    }

    void okClickCloses()
    {
        QPointer<InfoBox> info = openByButton();
        // Clicking OK takes the same way out as Return: the accessor forgets the box and
        // deleteLater removes it.
        f.click(info->button("PushButton1"));
        QVERIFY(!InfoBox::existing());
        settle();
        QVERIFY(!info);
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestInfoBox)
#include "tst_infobox.moc"
