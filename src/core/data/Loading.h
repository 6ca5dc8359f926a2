#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "core/data/ReadStatus.h"

namespace senvara {

// What a screen's loading step did, as the start-up needs it: the files whose
// reading finished, in order, and the error that ended the step, if any (the
// files after it were not read; the tables keep what was stored before it).
// Messages shown along the way and the failed-start flag are in the ReadLog.
struct LoadReport {
    std::vector<std::string> filesRead;
    std::vector<std::string> filesMissing; // reported as missing; the step went on
    std::optional<ReadError> error;
    // The step stopped because a missing file had marked the start as failed.
    bool stoppedByMissingFile = false;

    [[nodiscard]] bool ended() const { return error.has_value() || stoppedByMissingFile; }
};

// Runs reading actions in order and stops at the first error.
class LoadSequence {
public:
    // With a log, a file that its reader reported as missing is listed as
    // missing instead of read.
    explicit LoadSequence(LoadReport& report, const ReadLog* log = nullptr) : m_report(report), m_log(log) {}

    // Runs the action unless an earlier one failed; `file` names what it reads.
    LoadSequence& then(std::string_view file, const std::function<ReadStatus()>& action);

    // Runs a computation on what has been read, unless an earlier action failed.
    LoadSequence& then(const std::function<void()>& action);

    // Runs a computation that can fail (a field that must be a number), unless
    // an earlier action failed; it reads no file of its own.
    LoadSequence& check(const std::function<ReadStatus()>& action);

    [[nodiscard]] bool ended() const { return m_report.ended(); }

private:
    std::size_t missingNotices() const;

    LoadReport& m_report;
    const ReadLog* m_log;
};

// The 1-based position of the first family whose header begins with "|", or
// 0 when there is none.
int FirstBarFamily(const TextList& families);

// A group of professional families from a line of "familias": columns 1-2, 3-4
// and 5-6 are family numbers (0 = empty slot, a blank field is a conversion
// error), columns 7..60 trimmed are the name.
ReadStatus ParseFamilyGroup(std::string_view file, std::size_t line, std::string_view text, TFamilyGroup& group);

// The nine groups on lines first..first + 8 of FamilyNames.
ReadStatus ReadFamilyGroups(const TextList& familyNames, std::string_view file, std::size_t first,
                            std::array<TFamilyGroup, 9>& groups);

} // namespace senvara
