#include <QtTest>

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

#include "app/Form.h"
#include "app/Label.h"
#include "app/TextField.h"

// Text set through the Qt classes the controls derive from keeps to the controls' own
// rules: a label fits its box to the text, a field's length limit never cuts the text
// code sets and still holds for every edit.
class TestControls : public QObject {
    Q_OBJECT

    static Label *label(QWidget *window, const char *name, int y)
    {
        auto *l = new Label(window, name);
        l->setGeometry(20, y, 60, 13);
        l->setFont(Form::fontOf(Form::helv(12)));
        l->setWordWrap(false);
        return l;
    }

private slots:
    void labelFitsTextSetThroughQLabel_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("QLabel::setText") << "setText";
        QTest::newRow("text property") << "property";
        QTest::newRow("QLabel::setText while hidden") << "hidden";
    }

    // Fitted before it is seen, to the same box as a label given the text by its own
    // setter; emptied through QLabel, it is back to its design box.
    void labelFitsTextSetThroughQLabel()
    {
        QFETCH(QString, way);
        const QString text = QStringLiteral("Enter your answers in");
        QWidget window;
        window.resize(300, 200);
        Label *own = label(&window, "Own", 20);
        Label *other = label(&window, "Other", 100);
        own->setText(text);
        QVERIFY(own->geometry() != own->designGeometry());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QLabel *base = other;
        if (way == QLatin1String("property")) {
            QVERIFY(other->setProperty("text", text));
        } else if (way == QLatin1String("hidden")) {
            other->hide();
            base->setText(text);
            other->show();
        } else {
            base->setText(text);
        }
        QTRY_COMPARE(other->geometry().size(), own->geometry().size());
        QCOMPARE(other->contentsMargins(), own->contentsMargins());
        QCOMPARE(other->designGeometry().size(), own->designGeometry().size());
        QCOMPARE(other->grab().toImage(), own->grab().toImage());

        base->clear();
        QTRY_COMPARE(other->geometry(), other->designGeometry());
        QCOMPARE(other->contentsMargins(), QMargins());
    }

    void fieldTextFromCodeIsNeverCut_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("QLineEdit::setText") << "setText";
        QTest::newRow("text property") << "property";
    }

    void fieldTextFromCodeIsNeverCut()
    {
        QFETCH(QString, way);
        QWidget window;
        auto *field = new TextField(&window, "Field");
        field->mostCharacters = 5;
        QLineEdit *base = field;
        const auto set = [&](const QString &text) {
            if (way == QLatin1String("property"))
                QVERIFY(field->setProperty("text", text));
            else
                base->setText(text);
        };

        // Whole, and on one line.
        set(QStringLiteral("Tuesday 12\tMarch"));
        QCOMPARE(field->text(), QStringLiteral("Tuesday 12 March"));

        // Edits keep to the limit: no character typed onto a text already past it, and
        // no more of a paste into an emptied field than the limit.
        field->setCursorPosition(int(field->text().size()));
        QTest::keyClick(field, Qt::Key_X);
        QCOMPARE(field->text(), QStringLiteral("Tuesday 12 March"));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QGuiApplication::clipboard()->setText(QStringLiteral("abcdefgh"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("abcde"));
        base->insert(QStringLiteral("fg"));
        QCOMPARE(field->text(), QStringLiteral("abcde"));

        // Code after those edits is still code.
        set(QStringLiteral("0123456789"));
        QCOMPARE(field->text(), QStringLiteral("0123456789"));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
