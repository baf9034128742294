/*
 * Builds a fixed-size, application-modal page with four hidden buttons: Close, Next, Back and
 * More.... offerButtons then shows and places the ones a given opening wants. Next, Back and
 * More... close the page before they run onNext, onBack or onMore. Every close, whether from a
 * button, Escape or the window manager, goes through closeEvent, which first calls the subclass's
 * forgetInstance.
 */
#include "app/PageDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

PageDialog::PageDialog(const QString &name, const QString &title, QSize size)
{
    setObjectName(name);
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(size);
    auto make = [this](const char *objectName, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(objectName));
        // Without auto-default, a button that takes the focus does not become the Return key's
        // default, so only offerButtons' closeIsDefault decides it.
        b->setAutoDefault(false);
        b->hide();
        return b;
    };
    CloseButton = make("CloseButton", QStringLiteral("Close"));
    NextButton = make("NextButton", QStringLiteral("Next"));
    BackButton = make("BackButton", QStringLiteral("Back"));
    MoreButton = make("MoreButton", QStringLiteral("More..."));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    auto leaveFor = [this](std::function<void()> *then) {
        return [this, then] {
            // The handler is copied before close() runs closeEvent and forgetInstance, so the call
            // that follows does not read the page's member.
            auto next = *then;
            close();
            if (next)
                next();
        };
    };
    connect(NextButton, &QPushButton::clicked, this, leaveFor(&onNext));
    connect(BackButton, &QPushButton::clicked, this, leaveFor(&onBack));
    connect(MoreButton, &QPushButton::clicked, this, leaveFor(&onMore));
}

void PageDialog::offerButtons(bool next, bool back, bool more, bool closeIsDefault)
{
    const int y = height() - 40;
    int x = width() - 100;
    CloseButton->setGeometry(x, y, 80, 24);
    CloseButton->show();
    CloseButton->setDefault(closeIsDefault);
    // Buttons are laid out from right to left, each 90 pixels left of the one before: at width 400
    // with all wanted, Close sits at 300, Next at 210, More... at 120 and Back at 30.
    for (auto [button, wanted] : {std::pair{NextButton, next}, {MoreButton, more}, {BackButton, back}}) {
        button->setVisible(wanted);
        if (wanted) {
            x -= 90;
            button->setGeometry(x, y, 80, 24);
        }
    }
}

void PageDialog::closeEvent(QCloseEvent *e)
{
    forgetInstance();
    QDialog::closeEvent(e);
}

void PageDialog::keyPressEvent(QKeyEvent *e)
{
    // Escape closes the page like its Close button; Return presses the default button.
    if (e->key() == Qt::Key_Escape) {
        // Closing rather than rejecting sends Escape through closeEvent, so the instance is
        // forgotten.
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}
