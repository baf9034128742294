// ProgramHelpWindow: the tabbed program help, a window that may stay open beside the
// exercise window. Its controls lie on the six tabs of TabPanel1; the Answers tab's
// examples take the separators of the moment the window is built, and keep them while it
// is open.

#include "info/InfoWindows.h"
#include "numbers/Session.h"

#include "app/ImageWell.h"
#include "app/Pictures.h"
#include "info/ProgramHelpTabs.h"
#include "info/PracticeCopy.h"

#include <QEvent>
#include <QTabWidget>

namespace {

// A tab page's layer: it stays at the window's origin whatever the tab bar takes, so the
// controls on it keep the window places of the design.
class TabLayer : public QWidget {
public:
    TabLayer(QWidget *page, QWidget *window) : QWidget(page), window(window)
    {
        resize(window->size());
        for (QWidget *w = page; w && w != window; w = w->parentWidget())
            w->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show)
            follow();
        return false;
    }

private:
    void follow() { move(-parentWidget()->mapTo(window, QPoint(0, 0))); }
    QWidget *window;
};

constexpr Form::Row kForm[] = {
    Form::button("PushButton1", {576, 486, 69, 20}, "Close"),
};

void wire(PageWindow &page)
{
    auto *panel = new QTabWidget(&page);
    panel->setObjectName(QStringLiteral("TabPanel1"));
    panel->setGeometry(21, 10, 640, 470);
    panel->setFont(Form::fontOf(Form::system(12)));
    QWidget *pages[ProgramHelpTabs::kTabCount];
    for (int i = 0; i < ProgramHelpTabs::kTabCount; ++i) {
        pages[i] = new QWidget;
        panel->addTab(pages[i], QString::fromLatin1(ProgramHelpTabs::kTabs[i].title));
    }
    for (int i : ProgramHelpTabs::kBuildOrder)
        Form::build(new TabLayer(pages[i], &page), ProgramHelpTabs::kTabs[i].controls);
    panel->setCurrentIndex(0);

    // The award pictures are the ones the exercise window shows; one that cannot be
    // loaded leaves its well empty.
    page.control<ImageWell>("Image10")->setImage(Pictures::star());
    page.control<ImageWell>("Image20")->setImage(Pictures::medal());
    page.control<ImageWell>("Image30")->setImage(Pictures::cup());
    page.control<ImageWell>("Image40")->setImage(Pictures::bomb());

    page.onAction("PushButton1", [&page] { page.closePage(); });
    PracticeCopy::attach(page);
    // The tabs are what the student reads next: the focus stands on the tab bar, where
    // the arrow keys turn the tabs and Space closes nothing.
    page.addStep("TabPanel1");
}

// The tabs' example numbers, written with the separators of the moment.
void writeExamples(PageWindow &page)
{
    const SeparatorText::Separators now = currentSession().separators;
    for (const ProgramHelpTabs::Tab &tab : ProgramHelpTabs::kTabs)
        Form::open(&page, tab.controls, now);
}

}  // namespace

// Close is the way out and the cancel button; "Practise Now" is the default button, and
// like "Teach Me" and "Help Me" only a picture of the exercise window's button.
const PageDef kProgramHelpWindow{"MainHelp", {680, 520, Form::kNoColour, "Tallimo Help", false, true}, kForm,
                                 "PushButton1", "PushButton1", wire, writeExamples};
