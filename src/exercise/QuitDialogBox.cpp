#include "exercise/QuitDialogBox.h"

#include <QCloseEvent>
#include <QPainter>
#include <QStyle>

#include "app/Controls.h"
#include "exercise/Shell.h"
#include "exercise/Window1.h"
#include "numbers/Module1.h"

QuitDialogBase::QuitDialogBase(const QString &name, int textTop)
{
    setObjectName(name);
    Layout();
    CreateControls(textTop);
}

void QuitDialogBase::Layout()
{
    setWindowTitle(QStringLiteral("Tallimo"));
    // Movable modal without a close box: it ends through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(300, 84);
}

void QuitDialogBase::CreateControls(int textTop) { _CreateControls0(textTop); }

void QuitDialogBase::_CreateControls0(int textTop)
{
    Quit1 = new PushButton(this, QStringLiteral("Quit1"));
    Quit1->setGeometry(200, 54, 78, 20);
    Quit1->setText(QStringLiteral("Quit"));
    Quit1->onAction = [this] { Quit1_Action(); };

    DonQuitButton = new PushButton(this, QStringLiteral("DonQuitButton"));
    DonQuitButton->setGeometry(41, 54, 88, 20);
    DonQuitButton->setText(QStringLiteral("Don't Quit"));
    DonQuitButton->onAction = [this] { DonQuitButton_Action(); };

    QuitDialogText = new StaticText(this, QStringLiteral("QuitDialogText"));
    QuitDialogText->setGeometry(46, textTop, 209, 37);
    QuitDialogText->setFont(Controls::designFont(QStringLiteral("System"), 12));
    Controls::setTextColor(QuitDialogText, Qt::black);
    QuitDialogText->setText(QStringLiteral("Are you sure you want to Quit?\n"));

    StaticText1 = new StaticText(this, QStringLiteral("StaticText1"));
    StaticText1->setGeometry(46, 32, 255, 24);
    StaticText1->setFont(Controls::designFont(QStringLiteral("System"), 10));
    Controls::setTextColor(StaticText1, Qt::black);
    StaticText1->setWordWrap(true);
    StaticText1->setText(QStringLiteral("Don't quit if you want your results printed.\n"));
}

void QuitDialogBase::Event_Paint(QPainter &g)
{
    const QIcon caution = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
    g.drawPixmap(10, 10, caution.pixmap(32, 32));
}

void QuitDialogBase::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Event_Paint(g);
}

// The dialog stays open: the application's quit closes it with every other window, and
// the exercise window now lets itself close.
void QuitDialogBase::Quit1_Action()
{
    Module1.switch_ = 1;
    quitting = true;
    Shell::current().quit();
}

void QuitDialogBase::reject() { DonQuitButton->click(); }

void QuitDialogBase::closeEvent(QCloseEvent *e)
{
    forgetInstance();
    // Closed by the window manager rather than by a button or the quit: take "Don't Quit".
    if (e->spontaneous() && !quitting)
        afterDontQuit();
    e->accept();
}

QuitDialogBox::QuitDialogBox() : QuitDialogBase(QStringLiteral("QuitDialogBox"), 5) {}

void QuitDialogBox::DonQuitButton_Action()
{
    closeInstance(this);
    afterDontQuit();
}

// Back to where the marking left the exercise window; Continue only while another sum
// may start.
void QuitDialogBox::afterDontQuit()
{
    if (Window1 *w = Window1::existing())
        w->resumeAfterMarking();
}

QuitDialogBox2::QuitDialogBox2() : QuitDialogBase(QStringLiteral("QuitDialogBox2"), 4) {}

// The hint only while there are results that have not been printed.
void QuitDialogBox2::Event_Open()
{
    if (Module1.N == 0 || Module1.flag2 == 1)
        StaticText1->setVisible(false);
}

void QuitDialogBox2::DonQuitButton_Action() { closeInstance(this); }
