#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace senvara::bench {

// Writes an edition in which every file that the start-up loads is as large as
// its reader accepts: every list at its line limit, the subject files at their
// group and line limits, the binary files at their full record sizes. All of it
// is valid, so that loading reads everything and stops at no error.
void WriteFullEdition(const std::filesystem::path& folder);

// The files WriteFullEdition writes, each once, in loading order.
std::vector<std::string> FullEditionFiles();

} // namespace senvara::bench
