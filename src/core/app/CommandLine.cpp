#include "core/app/CommandLine.h"

#include <cctype>
#include <charconv>

#include "core/text/Text.h"

namespace senvara {

std::string LanguageFolderFor(int language)
{
    switch (language) {
    case 1:
        return "catVal\\";
    case 2:
        return "galego\\";
    case 3:
        return "euskera\\";
    default:
        return {};
    }
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        auto value = [&](std::optional<std::string>& target) {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                line.error = a + " needs a value";
                return;
            }
            target = arguments[++i];
        };
        if (a == "--help" || a == "-h") {
            line.help = true;
        } else if (a == "--version") {
            line.version = true;
        } else if (a == "--settings") {
            line.settingsDialog = true;
        } else if (a == "--ready-exit") {
            line.readyExit = true;
        } else if (a == "--data") {
            value(line.dataFolder);
        } else if (a == "--script") {
            value(line.script);
        } else if (a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1]))) {
            line.error = "unknown option " + a;
        } else {
            line.positional.push_back(a);
        }
        if (!line.error.empty()) {
            break;
        }
    }
    return line;
}

std::string CommandLineHelp()
{
    return "Usage: senvara [EDITION [S|N [LANGUAGE]]] [options]\n"
           "\n"
           "  EDITION       edition letter (the Spanish edition is B)\n"
           "  S|N           animated main menu on (S) or off (N)\n"
           "  LANGUAGE      1 Catalan/Valencian, 2 Galician, 3 Basque, 0 Spanish only\n"
           "\n"
           "Options:\n"
           "  --data DIR    use DIR as the program folder (data files, pictures, sounds)\n"
           "  --settings    edit the installation settings (centre name, language, ...)\n"
           "  --script FILE run the commands of FILE (test driver) and exit\n"
           "  --ready-exit  start, print the start-up events and exit when the menu is ready\n"
           "  --version     print the version and exit\n"
           "  --help        print this help and exit\n";
}

void ApplySettings(const InstallSettings& settings, const std::vector<std::string>& positional, Session& session)
{
    session.CentreName = TrimRight(settings.CentreName);
    session.LanguageFolder = LanguageFolderFor(settings.Language);
    session.EditionLetter = settings.EditionLetter;
    session.AnimationOn = settings.Animation;
    if (positional.empty() || positional[0].empty()) {
        return;
    }
    session.EditionLetter = positional[0][0];
    if (positional.size() >= 2) {
        if (positional[1] == "S") {
            session.AnimationOn = true;
        } else if (positional[1] == "N") {
            session.AnimationOn = false;
        }
    }
    if (positional.size() >= 3) {
        const std::string& p = positional[2];
        int language = 0;
        const auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), language);
        if (ec != std::errc() || end != p.data() + p.size()) {
            return; // not a number: the setting stays
        }
        if (language < 1) {
            session.LanguageFolder.clear();
        } else if (language <= 3) {
            session.LanguageFolder = LanguageFolderFor(language);
        }
    }
}

} // namespace senvara
