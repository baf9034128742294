// Start-up cost to the first painted frame: starts one of three windows, quits as soon as
// the main window's first frame has been painted, and prints the CPU time the process
// used (user + system) and its peak resident memory:
//   startupbench bare|floor|tallimo   ->   "cpu_us <n> maxrss_kb <n>"
// bare:    a main window of the exercise window's size with a menu bar and one label;
// floor:   the least window that shows what the exercise window shows at once: its
//          size, a menu bar, a field, a button and a line in each of its eleven faces;
// tallimo: Tallimo itself.
// One process measures one start; scripts/startup-benchmark runs it many times and
// compares the sides.

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

#include "App.h"

namespace {

bool s_finished = false;

void finish()
{
    if (s_finished)
        return;
    s_finished = true;
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const long long cpuUs = (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000000LL + use.ru_utime.tv_usec
                            + use.ru_stime.tv_usec;
    std::printf("cpu_us %lld maxrss_kb %ld\n", cpuUs, use.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// Sees the first paint event that reaches a main window or anything in it, and finishes
// once the event loop is back: by then that whole frame has been painted and flushed.
class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && watched->isWidgetType()
            && qobject_cast<QMainWindow *>(static_cast<QWidget *>(watched)->window())) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &finish, Qt::QueuedConnection);
        }
        return false;
    }
};

QMainWindow *mainWindow()
{
    auto *w = new QMainWindow();
    w->setWindowTitle(QStringLiteral("Tallimo"));
    for (const char *title : {"File", "Edit", "Activity", "Help"})
        w->menuBar()->addMenu(QString::fromLatin1(title));
    return w;
}

void show(QMainWindow *w, QWidget *content)
{
    content->setFixedSize(733, 550);
    w->setCentralWidget(content);
    w->layout()->setSizeConstraint(QLayout::SetFixedSize);
    w->show();
}

void startBare()
{
    QMainWindow *w = mainWindow();
    show(w, new QLabel(QStringLiteral("To begin, enter your name or click a button for more info.")));
}

void startFloor()
{
    QMainWindow *w = mainWindow();
    auto *content = new QWidget();
    // The exercise window's faces: Helvetica and the system font, sizes in pixels.
    const struct {
        bool helvetica;
        int size;
        bool bold;
        const char *text;
    } lines[] = {
        {true, 12, false, "Enter your answers in"},
        {true, 14, false, "Please type in your name."},
        {true, 14, true, "Scoreboard"},
        {true, 15, true, "Question Number"},
        {true, 16, true, "Answer:"},
        {false, 9, false, "Ordinary or Std Form"},
        {false, 10, false, "Significant Figures"},
        {false, 12, false, "SELECT MODE"},
        {false, 14, false, "Type your answer"},
        {false, 16, false, "0:00"},
        {false, 20, true, "0"},
    };
    int y = 100;
    for (const auto &l : lines) {
        QFont f = l.helvetica ? QFont(QStringLiteral("Helvetica")) : QApplication::font();
        f.setPixelSize(l.size);
        f.setBold(l.bold);
        auto *label = new QLabel(QString::fromLatin1(l.text), content);
        label->setFont(f);
        label->move(26, y);
        y += 30;
    }
    auto *field = new QLineEdit(content);
    field->setGeometry(189, 142, 380, 22);
    auto *button = new QPushButton(QStringLiteral("Info"), content);
    button->setGeometry(17, 43, 76, 20);
    show(w, content);
}

}  // namespace

int main(int argc, char **argv)
{
    const char *side = argc == 2 ? argv[1] : "";
    if (std::strcmp(side, "bare") != 0 && std::strcmp(side, "floor") != 0
        && std::strcmp(side, "tallimo") != 0) {
        std::fprintf(stderr, "usage: startupbench bare|floor|tallimo\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimo"));
    FirstFrame watch;
    app.installEventFilter(&watch);
    if (std::strcmp(side, "bare") == 0)
        startBare();
    else if (std::strcmp(side, "floor") == 0)
        startFloor();
    else
        App::start();
    // A start that never paints is a failure, not a hang (generous: valgrind is slow).
    QTimer::singleShot(120000, &app, [] {
        std::fprintf(stderr, "startupbench: no frame painted\n");
        QCoreApplication::exit(1);
    });
    const int rc = QApplication::exec();
    // What follows the measurement is no part of it.
    std::fflush(stdout);
    std::_Exit(rc);
}
