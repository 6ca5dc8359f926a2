#pragma once

#include <QString>

#include "core/app/CommandLine.h"

namespace senvara {

// The installation settings live in "senvara.ini" in the program folder (the
// school's installation); a user's own "senvara.ini" in the user configuration
// folder overrides any key it holds. Only `--settings` writes, and it writes
// the file it can: the program folder's when writable, else the user's.
class SettingsStore {
public:
    explicit SettingsStore(QString programFolder, QString userFile = QString());

    [[nodiscard]] InstallSettings load() const;
    // Returns the file written, or an empty string when none could be.
    QString save(const InstallSettings& settings) const;

    [[nodiscard]] QString programFile() const;
    [[nodiscard]] QString userFile() const { return m_userFile; }

private:
    QString m_programFolder;
    QString m_userFile;
};

// The small dialog of `senvara --settings`; returns false when cancelled.
bool EditSettings(SettingsStore& store);

} // namespace senvara
