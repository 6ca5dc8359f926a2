#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/Session.h"

namespace senvara {

// What the school's installation stores (the settings file).
struct InstallSettings {
    std::string CentreName;
    int Language = 0; // 0 Spanish only; 1 Catalan/Valencian, 2 Galician, 3 Basque
    char EditionLetter = 'B';
    bool Animation = true;
};

// The folder of a regional language's files ("catVal\", "galego\", "euskera\"),
// empty for Spanish only or an unknown number.
std::string LanguageFolderFor(int language);

// The command line, options apart from the three positional parameters
// (edition letter, "S"/"N" animation, "1".."3" language), which keep their
// meaning wherever the options stand.
struct CommandLine {
    std::vector<std::string> positional;
    bool help = false;
    bool version = false;
    bool settingsDialog = false;
    bool readyExit = false;
    std::optional<std::string> dataFolder;
    std::optional<std::string> script;
    std::string error; // not empty: the line could not be understood
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text printed by --help.
std::string CommandLineHelp();

// Settings first, then the positional parameters (read only when the first
// is present): the first character of parameter 1 is the edition letter;
// parameter 2 "S" or "N" switches the animation on or off; parameter 3 "1",
// "2" or "3" selects the language folder, a number below 1 clears it.
void ApplySettings(const InstallSettings& settings, const std::vector<std::string>& positional, Session& session);

} // namespace senvara
