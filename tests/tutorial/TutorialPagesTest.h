#pragma once
// The tutorial's pages reached as a student reaches them: Teach Me on the exercise window,
// then Next from page to page, and Continue pressed through a page's lesson.

#include <QtTest>

#include "exercise/ExerciseFixture.h"
#include "numbers/Separators.h"
#include "tutorial/TutorialPages.h"

class TutorialPagesTest : public QObject {
protected:
    ExerciseFixture f;

    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    // The page, reached as a student reaches it: Teach Me opens CountingWholeNumbersPage,
    // and Next leads on from page to page.
    PageWindow *reach(int page)
    {
        f.click(f.w->helpButton);
        PageWindow *p = CountingWholeNumbersPage::existing();
        if (!p)
            return nullptr;
        for (int k = 1; k < page; ++k) {
            PageWindow *next = nullptr;
            click(p->button("NextButton"));
            switch (k) {
            case 1: next = CountingDecimalsPage::existing(); break;
            case 2: next = RoundingWholeNumbersPage::existing(); break;
            case 3: next = RoundingDecimalsPage::existing(); break;
            case 4: next = RoundingBelowOnePage::existing(); break;
            case 5: next = TutorialSummaryPage::existing(); break;
            default: break;
            }
            p = next;
            if (!p)
                return nullptr;
        }
        if (!QTest::qWaitForWindowExposed(p))
            return nullptr;
        return p;
    }

    static PageWindow *existing(int page)
    {
        switch (page) {
        case 1: return CountingWholeNumbersPage::existing();
        case 2: return CountingDecimalsPage::existing();
        case 3: return RoundingWholeNumbersPage::existing();
        case 5: return RoundingBelowOnePage::existing();
        case 6: return TutorialSummaryPage::existing();
        default: return nullptr;
        }
    }

    void press(PageWindow *page, int times)
    {
        const bool first = page->objectName() == QLatin1String("Revision1");
        PushButton *cont = page->button(first ? "PushButton1" : "PushButton3");
        for (int k = 0; k < times; ++k)
            click(cont);
    }

    // A fresh session for each test, its numbers grouped with blanks.
    void freshSession()
    {
        f.open();
        Separators::use(".", " ", " ");
    }
};
