// The about box: its controls as designed, its two links (red under the pointer, open
// only on a click that ends over them, only whole https addresses, failures told) and
// its one way out; and the one rule for what is a web address.

#include <QtTest>

#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

#include "InfoTesting.h"
#include "app/Canvas.h"
#include "app/ControlHelpers.h"
#include "app/HoverLabel.h"
#include "app/Menu.h"
#include "app/Pictures.h"
#include "app/PushButton.h"
#include "app/Services.h"
#include "app/Label.h"
#include "exercise/ExerciseFixture.h"
#include "info/InfoWindows.h"
#include "info/LinkLabel.h"

using namespace InfoTesting;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

}  // namespace

class TestAboutBox : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    QStringList opened;  // the addresses handed to the browser
    QList<Services::OpenedFn> answers;  // the browser's answers still to come
    bool refusedAtOnce = false;  // no browser at all: the answer comes at once

    void installBrowser()
    {
        Services::setOpenUrl([this](const QString &url, Services::OpenedFn done) {
            opened << url;
            if (refusedAtOnce)
                done(false);
            else
                answers << done;
        });
    }

    static AboutBox *openByMenu()
    {
        Menu::aboutItem()->trigger();
        AboutBox *box = AboutBox::existing();
        if (box)
            (void)QTest::qWaitForWindowActive(box);
        return box;
    }

    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static void enter(QWidget *w)
    {
        QEnterEvent e(QPointF(2, 2), w->mapTo(w->window(), QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &e);
    }

    static void leave(QWidget *w)
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }

private slots:
    void initTestCase()
    {
        f.install();
        f.startApp();
        installBrowser();
    }

    void init()
    {
        f.open();
        opened.clear();
        answers.clear();
        refusedAtOnce = false;
    }

    void cleanupTestCase()
    {
        Services::setOpenUrl({});
        f.closeAll();
    }

    void frame()
    {
        AboutBox *box = openByMenu();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString());
        QCOMPARE(box->size(), QSize(388, 328));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(box->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(box->palette().color(QPalette::Window), QColor(0xff, 0xe5, 0xeb));
        const QPoint offCentre = box->geometry().center() - f.w->screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 6, "not centred");

        PushButton *close = box->button("PushButton1");
        QCOMPARE(close->text(), QStringLiteral("Close"));
        QCOMPARE(close->geometry(), QRect(299, 298, 69, 20));
        QCOMPARE(close->font().pixelSize(), 12);
        QVERIFY(!close->isDefault());

        auto *icon = box->control<Canvas>("Canvas1");
        QCOMPARE(icon->geometry(), QRect(167, 21, 48, 48));
        QVERIFY(!icon->backdrop.isNull());
        QCOMPARE(icon->backdrop.toImage(), Pictures::iconPicture().toImage());
        QVERIFY(!icon->onPaint);

        QStringList order;
        for (QObject *c : box->children()) {
            if (qobject_cast<QWidget *>(c))
                order << c->objectName();
        }
        QCOMPARE(order, (QStringList{"StaticText1", "StaticText3", "StaticText5", "StaticText6", "PushButton1",
                                     "Canvas1", "StaticText2", "StaticText4"}));
    }

    // The labels against the design; the author, credit and rights lines are ours.
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");  // the text, or how ours begins

        const QString system = QApplication::font().family();
        const QColor navy(0x18, 0x22, 0xcd);
        QTest::newRow("name") << "StaticText1" << QRect(93, 72, 201, 30) << "Helvetica" << 16 << true << false
                              << true << navy << "Tallimo";
        QTest::newRow("version link") << "StaticText4" << QRect(121, 103, 143, 17) << system << 10 << false << false
                                      << true << kBlue << "Version 3.0.2";
        QTest::newRow("author") << "StaticText3" << QRect(92, 151, 209, 23) << "Helvetica" << 12 << false << false
                                << false << QColor(Qt::black) << "";
        QTest::newRow("thanks") << "StaticText5" << QRect(32, 186, 324, 63) << "Helvetica" << 10 << false << false
                                << false << QColor(Qt::black)
                                << "Special thanks to all the students who tried out the software during the "
                                   "developmental stage.\n\n";
        QTest::newRow("site link") << "StaticText2" << QRect(125, 246, 143, 17) << system << 10 << false << true
                                   << true << kBlue << QString::fromLatin1(InfoWindows::kSiteAddress);
        // The other system's Charcoal falls back to the standard font.
        QTest::newRow("rights") << "StaticText6" << QRect(12, 275, 364, 19) << system << 10 << false << false
                                << false << navy << "";
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QString, face);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(bool, oneLine);
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        AboutBox *about = openByMenu();
        Label *label = about->label(qPrintable(name));
        QVERIFY(label);
        QCOMPARE(label->designGeometry(), box);
        QCOMPARE(label->font().family(), face);
        QCOMPARE(label->font().pixelSize(), size);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().underline(), underline);
        QCOMPARE(label->wordWrap(), !oneLine);
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
        QCOMPARE(Controls::textColor(label), colour);
        // The designed texts are whole; ours follow what the design gives of them.
        const bool designed = name == "StaticText1" || name == "StaticText4" || name == "StaticText2";
        if (designed)
            QCOMPARE(label->text(), text);
        else
            QVERIFY(label->text().startsWith(text) && label->text().size() > text.size());
        QVERIFY(!label->isHidden());
    }

    // The site link opens what it shows; both links lead to the maker's site, and both
    // addresses are whole https addresses.
    void addresses()
    {
        AboutBox *about = openByMenu();
        const LinkLabel *site = LinkLabel::of(about->label("StaticText2"));
        const LinkLabel *version = LinkLabel::of(about->label("StaticText4"));
        QVERIFY(site && version);
        QCOMPARE(site->address(), about->label("StaticText2")->text());
        QVERIFY(Services::isWebAddress(site->address()));
        QVERIFY(Services::isWebAddress(version->address()));
        QCOMPARE(QUrl(version->address()).host().section('.', -3), QUrl(site->address()).host());
        QVERIFY(!LinkLabel::of(about->label("StaticText1")));
    }

    // A link turns red while the pointer is over it, and only that link.
    void hoverColours_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("other");
        QTest::newRow("version") << "StaticText4" << "StaticText2";
        QTest::newRow("site") << "StaticText2" << "StaticText4";
    }

    void hoverColours()
    {
        QFETCH(QString, link);
        QFETCH(QString, other);
        AboutBox *about = openByMenu();
        Label *l = about->label(qPrintable(link));
        Label *o = about->label(qPrintable(other));
        QVERIFY(!l->testAttribute(Qt::WA_TransparentForMouseEvents));
        enter(l);
        QCOMPARE(Controls::textColor(l), kRed);
        QCOMPARE(Controls::textColor(o), kBlue);
        leave(l);
        QCOMPARE(Controls::textColor(l), kBlue);
        QCOMPARE(Controls::textColor(o), kBlue);
    }

    // Only a click that begins and ends on a link opens its address, once; the click
    // itself changes no colour.
    void clicks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("opens");
        for (const char *link : {"StaticText2", "StaticText4"}) {
            QTest::addRow("%s, click", link) << link << "click" << 1;
            QTest::addRow("%s, dragged off", link) << link << "drag off" << 0;
            QTest::addRow("%s, pressed outside", link) << link << "press outside" << 0;
            QTest::addRow("%s, right button", link) << link << "right click" << 0;
        }
    }

    void clicks()
    {
        QFETCH(QString, link);
        QFETCH(QString, gesture);
        QFETCH(int, opens);
        AboutBox *about = openByMenu();
        Label *l = about->label(qPrintable(link));
        const QPoint on = l->rect().center();
        enter(l);
        if (gesture == "click") {
            QTest::mousePress(l, Qt::LeftButton, {}, on);
            QCOMPARE(opened.size(), 0);  // nothing opens on the press
            QTest::mouseRelease(l, Qt::LeftButton, {}, on);
        } else if (gesture == "drag off") {
            QTest::mousePress(l, Qt::LeftButton, {}, on);
            QTest::mouseRelease(l, Qt::LeftButton, {}, on + QPoint(0, 60));
        } else if (gesture == "press outside") {
            const QPoint outside(20, 20);
            QVERIFY(!about->childAt(outside));
            QTest::mousePress(about, Qt::LeftButton, {}, outside);
            QTest::mouseRelease(about, Qt::LeftButton, {}, l->mapTo(about, on));
        } else {
            QTest::mouseClick(l, Qt::RightButton, {}, on);
        }
        const QString address = LinkLabel::of(l)->address();
        QCOMPARE(opened, QStringList(opens, address));
        QCOMPARE(Controls::textColor(l), kRed);
        QCOMPARE(AboutBox::existing(), about);
        QVERIFY(f.messages.isEmpty());
    }

    // The links by keys: Tab walks down the box, the version, the web site, then Close,
    // where it opens. A link with the focus is framed, and Return, Enter or Space opens
    // its address as a click does, once a press; a held key's repeats open nothing more.
    void linksByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void linksByKeys()
    {
        QFETCH(int, key);
        AboutBox *about = openByMenu();
        QVERIFY(about);
        QWidget *close = about->button("PushButton1");
        QCOMPARE(QApplication::focusWidget(), close);
        Label *version = about->label("StaticText4");
        Label *site = about->label("StaticText2");
        const QImage versionAtRest = version->grab().toImage();

        QStringList walked;
        for (int k = 0; k < 3; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, (QStringList{"StaticText4", "StaticText2", "PushButton1"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(version));
        QVERIFY(version->grab().toImage() != versionAtRest);

        const Qt::KeyboardModifiers mods = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(version, Qt::Key(key), mods);
        QKeyEvent repeat(QEvent::KeyPress, key, mods, QString(), true);
        QApplication::sendEvent(version, &repeat);
        QCOMPARE(opened, QStringList{LinkLabel::of(version)->address()});
        QTest::keyClick(version, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(site));
        QCOMPARE(version->grab().toImage(), versionAtRest);
        QTest::keyClick(site, Qt::Key(key), mods);
        QCOMPARE(opened, (QStringList{LinkLabel::of(version)->address(), LinkLabel::of(site)->address()}));
        QCOMPARE(AboutBox::existing(), about);
        QVERIFY(about->isVisible());
        QVERIFY(f.messages.isEmpty());
    }

    // An address the browser cannot open is told, with the address, whether the answer
    // comes at once or only later; the box stays, and goes on while it waits.
    void failedOpenIsTold_data()
    {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("no browser") << true;
        QTest::newRow("the browser fails later") << false;
    }

    void failedOpenIsTold()
    {
        QFETCH(bool, atOnce);
        refusedAtOnce = atOnce;
        AboutBox *about = openByMenu();
        Label *site = about->label("StaticText2");
        QTest::mouseClick(site, Qt::LeftButton, {}, site->rect().center());
        QCOMPARE(opened.size(), 1);
        if (!atOnce) {
            QVERIFY(f.messages.isEmpty());
            leave(site);
            QCOMPARE(Controls::textColor(site), kBlue);
            QCOMPARE(answers.size(), 1);
            answers.takeFirst()(false);
        }
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages.first().contains(QString::fromLatin1(InfoWindows::kSiteAddress)));
        QCOMPARE(AboutBox::existing(), about);
        QVERIFY(!about->isHidden());
    }

    // The desktop's opener is asked and its exit status is the answer: a failure is told
    // when the opener ends, and the box goes on meanwhile. The seam only passes the
    // address on to the desktop's opener and counts its answers, so that each row waits
    // for the answer and fails when none comes.
    void openerExitStatusIsTheAnswer_data()
    {
        QTest::addColumn<QString>("ending");  // how the opener ends, in shell
        QTest::addColumn<bool>("told");
        QTest::newRow("opens") << "exit 0" << false;
        QTest::newRow("fails") << "exit 4" << true;
        QTest::newRow("crashes") << "kill -9 $$" << true;
    }

    void openerExitStatusIsTheAnswer()
    {
        QFETCH(QString, ending);
        QFETCH(bool, told);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        // An opener that notes the address it was given, waits a little, then ends.
        QFile opener(bin.filePath("xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write(QStringLiteral("#!/bin/sh\nprintf %s \"$1\" > \"%1\"\nsleep 0.2\n%2\n")
                         .arg(bin.filePath("given"), ending)
                         .toUtf8());
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        // Shared, so that an answer that comes after the row has failed lands somewhere.
        const auto desktopAnswers = std::make_shared<QList<bool>>();
        Services::setOpenUrl([desktopAnswers](const QString &url, Services::OpenedFn done) {
            Services::openWithDesktop(url, [desktopAnswers, done](bool ok) {
                *desktopAnswers << ok;
                done(ok);
            });
        });
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", path);
            installBrowser();
        });

        AboutBox *about = openByMenu();
        Label *site = about->label("StaticText2");
        QTest::mouseClick(site, Qt::LeftButton, {}, site->rect().center());
        QVERIFY(f.messages.isEmpty());  // not told before the opener ends
        QCOMPARE(AboutBox::existing(), about);
        QFile given(bin.filePath("given"));
        QTRY_VERIFY_WITH_TIMEOUT(given.exists() && given.size() > 0, 5000);
        QVERIFY(given.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(given.readAll()), QString::fromLatin1(InfoWindows::kSiteAddress));
        QTRY_COMPARE_WITH_TIMEOUT(desktopAnswers->size(), 1, 5000);
        QCOMPARE(desktopAnswers->first(), !told);
        QCOMPARE(f.messages.size(), told ? 1 : 0);
        if (told)
            QVERIFY(f.messages.first().contains(QString::fromLatin1(InfoWindows::kSiteAddress)));
        QCOMPARE(AboutBox::existing(), about);
        QVERIFY(!about->isHidden());
    }

    void webAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("web");
        QTest::newRow("site") << "https://tallimo.example.org/" << true;
        QTest::newRow("with a path") << "https://www.tallimo.example.org/about.html" << true;
        QTest::newRow("no scheme") << "tallimo.example.org" << false;
        QTest::newRow("www, no scheme") << "www.tallimo.example.org" << false;
        QTest::newRow("plain http") << "http://tallimo.example.org/" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("path") << "/usr/bin/xterm" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("blank inside") << "https://talli mo.example.org/" << false;
        QTest::newRow("empty") << "" << false;
    }

    void webAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, web);
        QCOMPARE(Services::isWebAddress(address), web);
    }

    // A link whose text is not a whole https address never reaches the browser: a text
    // without a scheme would be opened as a file.
    void unsafeAddressNeverOpens()
    {
        QWidget window;
        window.resize(200, 100);
        auto *label = new HoverLabel(&window, "Link");
        label->setGeometry(10, 10, 150, 20);
        label->setText("tallimo.example.org");
        LinkLabel::attach(label, "tallimo.example.org");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QVERIFY(opened.isEmpty());
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages.first().contains("tallimo.example.org"));
    }

    // A text that is not a web address is refused at once, by the same rule as the
    // links', before any opener is asked: neither a browser put in by a test nor the
    // desktop's opener sees it.
    void servicesRefuseNonWebTexts_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("the desktop's opener") << true;
        QTest::newRow("an opener put in") << false;
    }

    void servicesRefuseNonWebTexts()
    {
        QFETCH(bool, desktop);
        if (desktop)
            Services::setOpenUrl({});
        const auto restore = qScopeGuard([this] { installBrowser(); });
        for (const char *text : {"tallimo.example.org", "/etc/passwd", "file:///etc/passwd", "mailto:a@b.c",
                                 "http://tallimo.example.org/", "https://", ""}) {
            int answers = 0;
            bool answer = true;
            Services::openUrl(QString::fromLatin1(text), [&](bool ok) {
                ++answers;
                answer = ok;
            });
            QVERIFY2(answers == 1 && !answer, text);  // refused at once
            if (!desktop)
                QVERIFY2(opened.isEmpty(), text);
        }
        // The desktop's own opener keeps to the rule too.
        for (const char *text : {"http://tallimo.example.org/", "/usr/bin/xterm"}) {
            int answers = 0;
            bool answer = true;
            Services::openWithDesktop(QString::fromLatin1(text), [&](bool ok) {
                ++answers;
                answer = ok;
            });
            QVERIFY2(answers == 1 && !answer, text);
        }
    }

    // Close is neither the default nor the cancel button.
    void returnAndEscapeKeepTheBox()
    {
        AboutBox *about = openByMenu();
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : about;
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Enter);
        QTest::keyClick(focus, Qt::Key_Escape);
        about->reject();
        settle();
        QCOMPARE(AboutBox::existing(), about);
        QVERIFY(!about->isHidden());
        QVERIFY(opened.isEmpty());
    }

    // The about command brings the open box forward; there is never a second one.
    void oneBox()
    {
        AboutBox *about = openByMenu();
        QCOMPARE(openByMenu(), about);
        int boxes = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            boxes += w->objectName() == "AboutBox" && !w->isHidden();
        QCOMPARE(boxes, 1);
    }

    // Close, or a close request from the window manager, discards the box: the next
    // opening is a new box with both links blue.
    void reopenedLinksAreBlue_data()
    {
        QTest::addColumn<bool>("closeRequest");
        QTest::newRow("Close") << false;
        QTest::newRow("close request") << true;
    }

    void reopenedLinksAreBlue()
    {
        QFETCH(bool, closeRequest);
        QPointer<AboutBox> about = openByMenu();
        enter(about->label("StaticText2"));
        enter(about->label("StaticText4"));
        if (closeRequest)
            QVERIFY(about->close());
        else
            f.click(about->button("PushButton1"));
        QVERIFY(!AboutBox::existing());
        settle();
        QVERIFY(!about);
        AboutBox *again = openByMenu();
        QCOMPARE(Controls::textColor(again->label("StaticText2")), kBlue);
        QCOMPARE(Controls::textColor(again->label("StaticText4")), kBlue);
    }

    // Without the icon the box shows its texts as usual; the next opening asks again.
    void noIconStillShowsTexts()
    {
        QTemporaryDir folder;
        Pictures::setResourcesFolder(folder.path());
        AboutBox *about = openByMenu();
        QVERIFY(about->control<Canvas>("Canvas1")->backdrop.isNull());
        for (const char *n :
             {"StaticText1", "StaticText3", "StaticText5", "StaticText6", "StaticText2", "StaticText4"})
            QVERIFY2(!about->label(n)->text().isEmpty() && !about->label(n)->isHidden(), n);
        f.click(about->button("PushButton1"));
        settle();

        Pictures::setResourcesFolder(QString());
        about = openByMenu();
        QVERIFY(!about->control<Canvas>("Canvas1")->backdrop.isNull());
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
