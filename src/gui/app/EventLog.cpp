#include "gui/app/EventLog.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace senvara {

namespace {

bool g_enabled = false;

// The process's start time from /proc (Linux); 0 when it cannot be read.
double processStartSeconds()
{
    QFile stat("/proc/self/stat");
    if (!stat.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    if (close < 0) {
        return 0;
    }
    // Field 22 (starttime, in clock ticks since boot); fields after the
    // command name start at field 3.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 20) {
        return 0;
    }
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? fields[19].toDouble() / static_cast<double>(ticks) : 0;
}

} // namespace

void EventLog::enable(bool on)
{
    g_enabled = on;
}

bool EventLog::enabled()
{
    return g_enabled;
}

void EventLog::write(const QString& line)
{
    if (!g_enabled) {
        return;
    }
    QString oneLine = line;
    oneLine.replace('\r', ' ').replace('\n', ' ');
    std::fputs(oneLine.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

qint64 EventLog::sinceProcessStart()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double start = processStartSeconds();
    if (start <= 0) {
        return -1;
    }
    const double uptime = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    return static_cast<qint64>((uptime - start) * 1000.0 + 0.5);
}

} // namespace senvara
