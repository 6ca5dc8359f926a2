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
    // The sources the edition was compiled from: what each centre teaches is
    // checked against their rules (oferta.tsv, localidades.tsv, prefijos.tsv).
    // Empty: only what the edition itself shows is checked.
    std::filesystem::path sources{};
};

struct CheckResult {
    Problems problems;
    std::vector<std::string> summary;
};

// Loads an edition with the program's own readers and checks every cross
// reference among the files it holds.
CheckResult CheckEdition(const std::filesystem::path& folder, const CheckOptions& options);

} // namespace senvara::edition
