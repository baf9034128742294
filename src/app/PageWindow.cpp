#include "app/ControlHelpers.h"
#include "app/HoverLabel.h"
#include "app/PageWindow.h"
#include "app/TextField.h"

#include "numbers/Session.h"

#include <QCloseEvent>
#include <QTimer>

#include <algorithm>
#include <memory>

PageWindow::PageWindow(const PageDef &s) : def(s)
{
    setObjectName(QString::fromLatin1(def.name));
    setWindowTitle(QString::fromUtf8(def.frame.title));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (def.frame.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowModality(def.frame.modal ? Qt::ApplicationModal : Qt::NonModal);
    setFixedSize(def.frame.width, def.frame.height);
    if (def.frame.background != Form::kNoColour) {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor::fromRgb(QRgb(def.frame.background)));
        setPalette(p);
        setAutoFillBackground(true);
    }
    Form::build(this, def.form);
    if (def.wire)
        def.wire(*this);
    // The buttons that a close request and Escape push are there from the start.
    if (def.wayOut)
        button(def.wayOut);
    if (def.cancel)
        button(def.cancel);
}

void PageWindow::finishBuilding()
{
    Form::open(this, def.form, currentSession().separators);
    if (def.whenBuilt)
        def.whenBuilt(*this);
}

void PageWindow::setShown(const char *name, bool show) { control(name)->setHidden(!show); }

void PageWindow::onAction(const char *buttonName, std::function<void()> f)
{
    button(buttonName)->onAction = std::move(f);
}

void PageWindow::stopTimers()
{
    for (QTimer *t : findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        t->stop();
}

void PageWindow::hoverHint(const char *hint, const char *target, int red)
{
    auto *h = control<HoverLabel>(hint);
    // The target is a child of the page, but a focus change may reach the hint while the
    // page is taken apart.
    const QPointer<QWidget> t = control(target);
    struct Holders {
        bool pointer = false;
        bool focus = false;
    };
    const auto holders = std::make_shared<Holders>();
    const auto show = [t, holders, red] {
        if (t)
            Controls::setTextColor(t, QColor::fromRgb(QRgb(holders->pointer || holders->focus ? red : 0x000000)));
    };
    h->onMouseEnter = [holders, show] {
        holders->pointer = true;
        show();
    };
    h->onMouseLeave = [holders, show] {
        holders->pointer = false;
        show();
    };
    h->onFocusIn = [holders, show] {
        holders->focus = true;
        show();
    };
    h->onFocusOut = [holders, show] {
        holders->focus = false;
        show();
    };
    h->setFocusPolicy(Qt::TabFocus);
    hintLabels.append(h);
}

QList<Label *> PageWindow::hints() const
{
    QList<Label *> list = hintLabels;
    std::stable_sort(list.begin(), list.end(), [](const Label *a, const Label *b) {
        const QPoint pa = a->designGeometry().topLeft(), pb = b->designGeometry().topLeft();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return list;
}

void PageWindow::orderTabStops(std::initializer_list<const char *> work, std::initializer_list<const char *> waysOut)
{
    QList<QWidget *> order;
    const auto add = [this, &order](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            if (auto *w = Form::find<QWidget>(this, name))  // a page has some of them
                order.append(w);
        }
    };
    add(work);
    for (Label *h : hints())
        order.append(h);
    add(waysOut);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void PageWindow::setVisible(bool visible)
{
    if (visible && isVisible()) {
        raise();
        activateWindow();
        return;
    }
    QDialog::setVisible(visible);
    // After Qt's own choice on showing, which may be a way out or a hidden default button.
    if (visible && !steps.isEmpty())
        focusNextStep();
}

void PageWindow::addStep(const char *name, bool waits)
{
    QWidget *w = control(name);
    steps.append({w, waits});
    w->installEventFilter(this);
}

QWidget *PageWindow::nextStep() const
{
    for (const Step &s : steps) {
        QWidget *w = s.control;
        if (!w || !w->isVisibleTo(this))
            continue;
        if (w->isEnabled())
            return w;
        if (s.waits)
            return nullptr;
    }
    return nullptr;
}

void PageWindow::focusNextStep() { moveFocusToNextStep(false); }

void PageWindow::moveFocusToNextStep(bool afterPress)
{
    QWidget *to = nextStep();
    if (!to)
        to = this;
    if (focusWidget() == to)
        return;
    if (auto *field = qobject_cast<TextField *>(to)) {
        field->takeFocus();
        return;
    }
    // A button that takes the focus because a press ended the step before (a settled
    // question, the lesson's last step, the end of a count) lets the presses that follow
    // that one at once go by: the student sees what it is before it can be pushed.
    if (auto *button = qobject_cast<PushButton *>(to); button && afterPress && isVisible())
        button->holdOffPresses();
    to->setFocus(Qt::OtherFocusReason);
}

bool PageWindow::focusWaiting() const
{
    const QWidget *f = focusWidget();
    return !f || f == this;
}

bool PageWindow::focusNextPrevChild(bool next)
{
    // Qt calls this to hand the focus on when the focused control is disabled or hidden.
    const QWidget *f = focusWidget();
    if (!steps.isEmpty() && f && f != this && (!f->isEnabled() || !f->isVisibleTo(this))) {
        moveFocusToNextStep(true);
        return true;
    }
    return QDialog::focusNextPrevChild(next);
}

bool PageWindow::eventFilter(QObject *watched, QEvent *e)
{
    // A step that comes back (enabled, or shown) takes the focus that waits on the page. A
    // step that waited (Continue, once a count is over) takes it wherever Tab moved it
    // meanwhile: it is where the lesson goes on.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::ShowToParent) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->isEnabled() && w->isVisibleTo(this) && (focusWaiting() || waited(w)))
            moveFocusToNextStep(true);
    }
    return QDialog::eventFilter(watched, e);
}

bool PageWindow::waited(const QWidget *w) const
{
    for (const Step &s : steps) {
        if (s.control == w)
            return s.waits;
    }
    return false;
}

void PageWindow::reject()
{
    // Escape: only a page with a cancel button answers it.
    if (def.cancel)
        button(def.cancel)->click();
}

void PageWindow::closeEvent(QCloseEvent *e)
{
    stopTimers();
    if (!isCurrent() || isHidden()) {
        // closePage() has already forgotten this page: let it go.
        e->accept();
        return;
    }
    // The window manager's close takes the page's own way out, which closes it.
    answeringCloseRequest = true;
    PushButton *wayOut = def.wayOut ? button(def.wayOut) : nullptr;
    if (wayOut)
        wayOut->click();
    else
        closePage();
    answeringCloseRequest = false;
    e->setAccepted(!isCurrent());
}
