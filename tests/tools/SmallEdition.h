#pragma once

#include <map>
#include <string>

#include "Edition.h"
#include "Source.h"

namespace senvara::edition {

// A small but complete set of edition sources, by file name: two plain Grado
// Medio families in the sixth group and one "other" family, two Grado Superior
// families, two degrees, two other studies, a professions questionnaire of
// two long and three short statements.
std::map<std::string, std::string> SmallSources();

// Writes the sources into a temporary folder and compiles them there.
Edition CompileSources(const std::map<std::string, std::string>& sources, Problems& problems);

// The problems, one "file:line: message" per line.
std::string Describe(const Problems& problems);

} // namespace senvara::edition
