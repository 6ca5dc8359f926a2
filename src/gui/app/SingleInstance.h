#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace senvara {

// Only one copy of the program runs per user: a lock file named after the
// guard "senvara10_11.exe" in the temporary folder. The lock records the
// process that holds it, so a lock left by a copy that crashed does not block
// the next start.
class SingleInstance {
public:
    explicit SingleInstance(const QString& folder = QString());
    // True when this process now holds the guard.
    bool acquire();
    [[nodiscard]] QString path() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace senvara
