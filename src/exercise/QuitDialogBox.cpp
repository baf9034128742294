#include "exercise/QuitDialogBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "app/App.h"
#include "numbers/Module1.h"

namespace {
void build(QDialog *d, const char *name)
{
    d->setObjectName(QString::fromLatin1(name));
    d->setWindowModality(Qt::ApplicationModal);
    d->setFixedSize(320, 110);
    auto *question = new QLabel(QStringLiteral("Are you sure you want to Quit?"), d);
    question->setGeometry(20, 20, 280, 20);
    auto *quit = new QPushButton(QStringLiteral("Quit"), d);
    quit->setGeometry(220, 70, 80, 24);
    auto *stay = new QPushButton(QStringLiteral("Don't Quit"), d);
    stay->setGeometry(120, 70, 90, 24);
    QObject::connect(quit, &QPushButton::clicked, d, [] {
        Module1.switch_ = 1;
        App::Quit();
    });
    QObject::connect(stay, &QPushButton::clicked, d, &QDialog::close);
}
}  // namespace

QuitDialogBox::QuitDialogBox() { build(this, "QuitDialogBox"); }

void QuitDialogBox::closeEvent(QCloseEvent *e)
{
    forget(this);
    QDialog::closeEvent(e);
}

QuitDialogBox2::QuitDialogBox2() { build(this, "QuitDialogBox2"); }

void QuitDialogBox2::closeEvent(QCloseEvent *e)
{
    forget(this);
    QDialog::closeEvent(e);
}
