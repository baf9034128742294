#include "app/PageWindow.h"

#include "numbers/Module1.h"

#include <QCloseEvent>
#include <QTimer>

PageWindow::PageWindow(const PageSpec &s) : spec(s)
{
    setObjectName(QString::fromLatin1(spec.name));
    setWindowTitle(QString::fromUtf8(spec.frame.title));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (spec.frame.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowModality(spec.frame.modal ? Qt::ApplicationModal : Qt::NonModal);
    setFixedSize(spec.frame.width, spec.frame.height);
    if (spec.frame.background != Form::kNoColour) {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor::fromRgb(QRgb(spec.frame.background)));
        setPalette(p);
        setAutoFillBackground(true);
    }
    Form::build(this, spec.form);
    if (spec.wire)
        spec.wire(*this);
}

void PageWindow::runOpenEvents()
{
    Form::open(this, spec.form, Module1.separators());
    if (spec.openEvent)
        spec.openEvent(*this);
}

bool PageWindow::shown(const char *name) const
{
    const QWidget *w = control(name);
    return w && !w->isHidden();
}

void PageWindow::setShown(const char *name, bool show)
{
    if (QWidget *w = control(name))
        w->setHidden(!show);
}

void PageWindow::onAction(const char *buttonName, std::function<void()> f)
{
    if (PushButton *b = button(buttonName))
        b->onAction = std::move(f);
}

void PageWindow::stopTimers()
{
    for (QTimer *t : findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        t->stop();
}

void PageWindow::setVisible(bool visible)
{
    if (visible && isVisible()) {
        raise();
        activateWindow();
        return;
    }
    QDialog::setVisible(visible);
}

void PageWindow::reject()
{
    // Escape: only a page with a cancel button answers it.
    if (spec.cancel) {
        if (PushButton *b = button(spec.cancel))
            b->click();
    }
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
    PushButton *wayOut = spec.wayOut ? button(spec.wayOut) : nullptr;
    if (wayOut)
        wayOut->click();
    else
        closePage();
    answeringCloseRequest = false;
    e->setAccepted(!isCurrent());
}
