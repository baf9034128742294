// Start-up cost to the first painted frame: starts either the least main window of the
// program's kind (733 x 550 content, a menu bar and a label) or Tallimo itself, quits as
// soon as the main window's first frame has been painted, and prints the CPU time the
// process used (user + system) and its peak resident memory:
//   startupbench floor|tallimo   ->   "cpu_us <n> maxrss_kb <n>"
// One process measures one start; scripts/startup-benchmark runs it many times and
// compares the two sides.

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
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

void startFloor()
{
    auto *w = new QMainWindow();
    w->setWindowTitle(QStringLiteral("Tallimo"));
    for (const char *title : {"File", "Edit", "Activity", "Help"})
        w->menuBar()->addMenu(QString::fromLatin1(title));
    auto *label = new QLabel(QStringLiteral("To begin, enter your name or click a button for more info."));
    label->setFixedSize(733, 550);
    w->setCentralWidget(label);
    w->layout()->setSizeConstraint(QLayout::SetFixedSize);
    w->show();
}

}  // namespace

int main(int argc, char **argv)
{
    const bool floor = argc == 2 && std::strcmp(argv[1], "floor") == 0;
    if (argc != 2 || (!floor && std::strcmp(argv[1], "tallimo") != 0)) {
        std::fprintf(stderr, "usage: startupbench floor|tallimo\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimo"));
    FirstFrame watch;
    app.installEventFilter(&watch);
    if (floor)
        startFloor();
    else
        App::_Startup();
    // A start that never paints is a failure, not a hang.
    QTimer::singleShot(20000, &app, [] {
        std::fprintf(stderr, "startupbench: no frame painted\n");
        QCoreApplication::exit(1);
    });
    const int rc = QApplication::exec();
    // What follows the measurement is no part of it.
    std::fflush(stdout);
    std::_Exit(rc);
}
