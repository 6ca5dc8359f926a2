#include "gui/app/SingleInstance.h"

#include <QDir>

namespace senvara {

SingleInstance::SingleInstance(const QString& folder)
    : m_path(QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath("senvara10_11.exe.lock"))
{
}

bool SingleInstance::acquire()
{
    m_lock = std::make_unique<QLockFile>(m_path);
    // Never stale by age: a running copy keeps its guard however long it runs;
    // QLockFile still removes a lock whose process is gone.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}

} // namespace senvara
