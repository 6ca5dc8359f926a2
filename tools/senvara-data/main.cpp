// senvara-data: compiles the readable sources of an edition into the files the
// program reads, and checks a compiled edition with the program's own readers.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "Checker.h"
#include "Model.h"
#include "Render.h"

namespace {

constexpr const char* kUsage = R"(usage:
  senvara-data build SRC OUT [--contact-sheet FILE.png]
      Compiles the sources in SRC (UTF-8, LF) into the shipped files in OUT
      (Windows-1252, CR LF, little-endian records), renders the pictures of
      SRC/../assets/art and the weighting documents, and synthesises the
      sounds. Every problem is printed as "file:line: message"; nothing is
      written when there is one. --contact-sheet also writes every picture,
      labelled, into one PNG.
  senvara-data check DIR [--language FOLDER] [--summary] [--require-all]
                         [--sources SRC]
      Loads the edition in DIR with the program's readers and checks every
      cross reference among its files. --language checks the files of a
      regional edition in that sub-folder (for example "galego").
      --summary also prints the counts. --require-all reports every file the
      program needs and DIR lacks. --sources names the sources DIR was
      compiled from (by default the data/es this tool was built beside, when
      it is there): what each illustrative centre teaches and its telephone
      are then checked against the rules of oferta.tsv, localidades.tsv and
      prefijos.tsv.
  senvara-data --help
      Shows this text.
Exit status: 0 when there is no problem, 1 when there are problems, 2 for a
wrong command line.
)";

int printProblems(const senvara::edition::Problems& problems)
{
    for (const auto& p : problems.all()) {
        std::cerr << senvara::edition::Problems::Format(p) << '\n';
    }
    return problems.empty() ? 0 : 1;
}

// Qt's note that no runtime folder is set says nothing about the edition.
void quietRuntimeNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith(QStringLiteral("QStandardPaths:"))) {
        std::cerr << (type == QtWarningMsg ? "warning: " : "") << message.toStdString() << '\n';
    }
}

int build(const std::string& source, const std::string& out, const std::string& contactSheet, int argc, char** argv)
{
    senvara::edition::Problems problems;
    auto edition = senvara::edition::CompileEdition(source, problems);
    if (problems.empty()) {
        // Drawing needs a GUI application for its fonts, never a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        qInstallMessageHandler(quietRuntimeNotes);
        const QGuiApplication application(argc, argv);
        senvara::edition::RenderWeightingDocuments(edition, problems);
        senvara::edition::RenderPictures(source, edition, problems, contactSheet);
    }
    if (!problems.empty()) {
        printProblems(problems);
        std::cerr << problems.size() << " problem(s); nothing written\n";
        return 1;
    }
    if (!senvara::edition::WriteEdition(edition, out, problems)) {
        return printProblems(problems);
    }
    std::cout << "wrote " << edition.files.size() << " files to " << out << '\n';
    return 0;
}

int check(const std::vector<std::string>& args)
{
    senvara::edition::CheckOptions options;
    std::string folder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--summary") {
            options.summary = true;
        } else if (args[i] == "--require-all") {
            options.requireAll = true;
        } else if (args[i] == "--sources" && i + 1 < args.size()) {
            options.sources = args[++i];
        } else if (args[i] == "--language" && i + 1 < args.size()) {
            options.languageFolder = args[++i];
            if (!options.languageFolder.empty() && options.languageFolder.back() != '\\' &&
                options.languageFolder.back() != '/') {
                options.languageFolder += '\\';
            }
        } else if (folder.empty() && !args[i].starts_with("--")) {
            folder = args[i];
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (folder.empty()) {
        std::cerr << kUsage;
        return 2;
    }
#ifdef SENVARA_EDITION_SOURCES
    if (options.sources.empty() &&
        std::filesystem::is_regular_file(std::filesystem::path(SENVARA_EDITION_SOURCES) / "oferta.tsv")) {
        options.sources = SENVARA_EDITION_SOURCES;
    }
#endif
    if (options.summary) {
        std::cout << (options.sources.empty() ? std::string("Centres checked without their sources")
                                              : "Centres checked against the sources in " + options.sources.string())
                  << '\n';
    }
    const auto result = senvara::edition::CheckEdition(folder, options);
    for (const auto& line : result.summary) {
        std::cout << line << '\n';
    }
    const int status = printProblems(result.problems);
    if (status != 0) {
        std::cerr << result.problems.size() << " problem(s)\n";
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        (args.empty() ? std::cerr : std::cout) << kUsage;
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "build" && args.size() == 3) {
        return build(args[1], args[2], {}, argc, argv);
    }
    if (args[0] == "build" && args.size() == 5 && args[3] == "--contact-sheet") {
        return build(args[1], args[2], args[4], argc, argv);
    }
    if (args[0] == "check") {
        return check({args.begin() + 1, args.end()});
    }
    std::cerr << kUsage;
    return 2;
}
