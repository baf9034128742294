#pragma once
// The number field of the student's own number in the real exercise window, as the tests
// of typing into it and of pasting into it find it: a first sum started, text and caret
// put in place, the chooser's rows and the editing flags read back.

#include <QtTest>

#include "ExerciseFixture.h"
#include "app/Menu.h"
#include "numbers/NumberEntry.h"

class NumberFieldTest : public QObject {
protected:
    ExerciseFixture f;
    ExerciseWindow *w = nullptr;
    TextField *field = nullptr;

    // The first sum of the student's own numbers started with these group separators.
    void start(const QString &group, const QString &groupDec = QString())
    {
        f.clipboard.clear();
        CHECKED(f.startFirstSum(ExerciseFixture::OwnNumbers, group, groupDec));
        w = f.w;
        field = w->numberField;
        QVERIFY(field->hasFocus());
        QVERIFY(field->text().isEmpty());
    }

    // Puts text in the field as code does, then the caret or selection as a click does.
    void prepare(const QString &text, int caret, int selection = 0)
    {
        field->setText(text);
        QCOMPARE(field->text(), text);
        if (selection > 0)
            field->setSelection(caret, selection);
        else
            field->setCursorPosition(caret);
        QCOMPARE(w->numberEntry.selectionStart, caret);
        QCOMPARE(w->numberEntry.selectionLength, selection);
    }

    void press(const QString &k)
    {
        if (k == NumberEntry::backspaceKey())
            QTest::keyClick(field, Qt::Key_Backspace);
        else if (k == NumberEntry::leftKey())
            QTest::keyClick(field, Qt::Key_Left);
        else if (k == NumberEntry::rightKey())
            QTest::keyClick(field, Qt::Key_Right);
        else
            QTest::keyClicks(field, k);
    }

    void flagsAreClear()
    {
        QVERIFY(!w->numberEntry.backspace);
        QVERIFY(!w->numberEntry.backspaceOverSelection);
        QVERIFY(!w->numberEntry.decimalByGeneralRule);
        QCOMPARE(w->numberEntry.separatorsEdited, 0);
        QCOMPARE(w->numberEntry.separatorsRegrouped, 0);
        QVERIFY(!w->numberEntry.undoing);
    }

    QStringList rows()
    {
        QStringList r;
        for (int i = 0; i < w->figuresChooser->count(); ++i)
            r << w->figuresChooser->itemText(i);
        return r;
    }

    void triggerMenu(QAction *a)
    {
        App::instance()->refreshMenuItems();
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        a->trigger();
    }

};
