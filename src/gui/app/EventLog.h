#pragma once

#include <QString>

namespace senvara {

// The start-up and test-driver events written to standard output, one per
// line ("splash 20", "create TForm1", "message ...", "ready 850", "exit 0"),
// only while a script runs or with --ready-exit.
class EventLog {
public:
    static void enable(bool on);
    static bool enabled();
    static void write(const QString& line);
    // Milliseconds since the process started.
    static qint64 sinceProcessStart();
};

} // namespace senvara
