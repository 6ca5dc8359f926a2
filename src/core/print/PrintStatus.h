#pragma once

#include <string>
#include <utility>

namespace senvara {

// How a report ended: printed, or stopped by a range error (a count or a bold
// line list beyond its limits, or a coordinate that does not fit 32 bits).
// The message is Windows-1252, for the message box.
class [[nodiscard]] PrintStatus {
public:
    PrintStatus() = default;

    static PrintStatus RangeError(std::string message)
    {
        PrintStatus status;
        status.m_failed = true;
        status.m_message = std::move(message);
        return status;
    }

    [[nodiscard]] bool ok() const { return !m_failed; }
    [[nodiscard]] const std::string& message() const { return m_message; }

private:
    bool m_failed = false;
    std::string m_message;
};

} // namespace senvara
