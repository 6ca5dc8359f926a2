#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Source.h"

namespace senvara::edition {

struct CheckOptions {
    std::string languageFolder; // "galego\" style prefix of the regional files, or empty
    bool summary = false;       // also report the counts
    bool requireAll = false;    // a file the program loads at start-up and the edition lacks is a problem
};

struct CheckResult {
    Problems problems;
    std::vector<std::string> summary;
};

// Loads an edition with the program's own readers and checks every cross
// reference among the files it holds.
CheckResult CheckEdition(const std::filesystem::path& folder, const CheckOptions& options);

} // namespace senvara::edition
