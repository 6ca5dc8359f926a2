// The yardstick of the start-up benchmark: an empty Qt window started the way
// the program starts (same platform, same libraries loaded by the linker). It
// prints "ready MS" when its window is shown and idle, stays up for the given
// milliseconds (so its memory can be read) and ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "gui/app/EventLog.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int stay = argc > 1 ? std::atoi(argv[1]) : 0;
    QWidget window;
    window.resize(1024, 768);
    window.show();
    QTimer::singleShot(0, [&] {
        std::printf("ready %lld\n", static_cast<long long>(senvara::EventLog::sinceProcessStart()));
        std::fflush(stdout);
        QTimer::singleShot(stay, &app, &QApplication::quit);
    });
    return app.exec();
}
