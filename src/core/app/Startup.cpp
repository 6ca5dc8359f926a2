#include "core/app/Startup.h"

#include "core/data/BinaryReaders.h"
#include "core/data/PictureFiles.h"
#include "core/data/TextReaders.h"
#include "core/data/UiTexts.h"

namespace senvara {

std::string_view ScreenClassName(ScreenId screen)
{
    switch (screen) {
    case ScreenId::MainMenu:
        return "Tform0";
    case ScreenId::Admissions:
        return "TForm6";
    case ScreenId::Statistics:
        return "TEstadisticas";
    case ScreenId::HigherStudies:
        return "TForm1";
    case ScreenId::Eso:
        return "TForm2";
    case ScreenId::Assistant:
        return "TForm5";
    case ScreenId::FpGm:
        return "TForm3";
    case ScreenId::ConfirmDialog:
        return "TForm4";
    case ScreenId::InitialProgrammes:
        return "TFIniPro";
    case ScreenId::Certificates:
        return "TCertifica";
    case ScreenId::Professions:
        return "Tprofe";
    case ScreenId::Catalogue:
        return "TFormCat";
    case ScreenId::StarMap:
        return "TForm7";
    }
    return {};
}

LookResources LookResourcesFor(char editionLetter)
{
    LookResources look;
    if (editionLetter == 'B') {
        look.backgroundSet = "arabe.DXG";
        look.menuTile = "parteb";
        look.rightBorder = "marcodeb";
        look.leftBorder = "marcoizb";
        look.topBorder = "marcoar";
        look.leaveSign = "rotuloa.bmp";
        look.figure = "fuente.gif";
    }
    return look;
}

std::unique_ptr<StartupTables> MakeStartupTables()
{
    return std::make_unique<StartupTables>();
}

namespace {

// Whether a picture exists and is a whole picture of its format: one that is
// cut short or damaged counts as missing. An empty name (a look resource the
// edition does not have) never exists.
bool present(const FileSource& files, std::string_view name)
{
    if (name.empty()) {
        return false;
    }
    const FileContent content = files.read(name);
    return content.status == FileContent::Status::Ok && IsWholePicture(content.bytes, PictureFormatOf(name));
}

// Checks one picture whose absence ends the start without a message.
void checkSilently(const FileSource& files, std::string_view name, LoadReport& report, ReadLog& log)
{
    if (present(files, name)) {
        report.filesRead.emplace_back(name);
        return;
    }
    if (!name.empty()) {
        report.filesMissing.emplace_back(name);
    }
    log.startupFailed = true;
}

} // namespace

LoadReport InitSharedData(const FileSource& files, Catalogue& catalogue, Session& session)
{
    LoadReport report;
    LoadSequence(report)
        .then("chica.bmp",
              [&]() -> ReadStatus {
                  const OpenedFile file = OpenRequired(files, "chica.bmp");
                  if (!file) {
                      return file.error();
                  }
                  if (!IsWholePicture(file.bytes(), PictureFormat::Bmp)) {
                      return InputOutputError("chica.bmp", "no es un dibujo completo");
                  }
                  return {};
              })
        .then("puntos3", [&] { return ReadMapHitTables(files, "puntos3", catalogue.MapHitTables); });
    if (report.ended()) {
        session.StartupFailed = true;
        session.SharedDataFailed = true;
    }
    return report;
}

LoadReport LoadMainMenu(const FileSource& files, Session& session, Catalogue& catalogue, MainMenuTables& menu,
                        ReadLog& log)
{
    LoadReport report;
    auto stopWhenFailed = [&] {
        report.stoppedByMissingFile = log.startupFailed;
        return log.startupFailed;
    };

    if (session.SharedDataFailed) {
        log.startupFailed = true;
        stopWhenFailed();
        return report;
    }

    menu.look = LookResourcesFor(session.EditionLetter);
    catalogue.Colours.ApplyEdition(session.EditionLetter);
    catalogue.PlainMode = true;
    session.PlainMenu = true;

    for (const char* map : {"mapa", "mapac", "mapam"}) {
        if (present(files, map)) {
            report.filesRead.emplace_back(map);
        } else {
            log.add(NoticeKind::MissingFile, map, MapPictureMissingMessage);
            report.filesMissing.emplace_back(map);
        }
    }
    const LookResources& look = menu.look;
    for (const std::string* picture :
         {&look.leaveSign, &look.rightBorder, &look.leftBorder, &look.topBorder, &look.menuTile, &look.figure}) {
        checkSilently(files, *picture, report, log);
    }
    if (stopWhenFailed()) {
        return report;
    }

    checkSilently(files, "heli.bmp", report, log);
    LoadSequence(report, &log).then("textos", [&] {
        return LoadUiTexts(files, log, session.LanguageFolder, catalogue.Texts);
    });
    if (report.error && report.error->kind != ReadErrorKind::Range) {
        // A "textos" that cannot be read leaves the program without a word
        // to show: it stops the start as a missing one does.
        log.startupFailed = true;
    }
    if (stopWhenFailed()) {
        return report;
    }
    // A "textos" longer than the catalogue has had its range error (the
    // caller shows it); its first 1100 lines are kept and used.
    catalogue.Texts.CopyNamedTexts();
    return report;
}

LoadReport LoadScreenData(ScreenId screen, const FileSource& files, Session& session, Catalogue& catalogue,
                          StartupTables& tables, ReadLog& log)
{
    const std::string_view language = session.LanguageFolder;
    switch (screen) {
    case ScreenId::MainMenu:
        return LoadMainMenu(files, session, catalogue, tables.mainMenu, log);
    case ScreenId::HigherStudies:
        return LoadHigherStudiesTables(files, language, catalogue, tables.higherStudies, log);
    case ScreenId::Eso:
        return LoadEsoTables(files, language, catalogue, tables.eso, tables.gmQuestionnaire, log);
    case ScreenId::FpGm:
        return LoadFpGmTables(language, catalogue, tables.fpGm);
    case ScreenId::InitialProgrammes:
        return LoadInitialProgrammeTables(files, language, catalogue, tables.initialProgrammes, log);
    case ScreenId::Certificates:
        return LoadCertificateTables(files, language, catalogue, tables.certificates, log);
    case ScreenId::Professions:
        return LoadProfessionsTables(files, language, catalogue, tables.professions);
    case ScreenId::Admissions:
    case ScreenId::Statistics:
    case ScreenId::Assistant:
    case ScreenId::ConfirmDialog:
    case ScreenId::Catalogue:
    case ScreenId::StarMap:
        // These read no file when they are created: the statistics screen
        // reads its files each time a chart is prepared, the catalogue and
        // the star map use what the screens before them loaded.
        break;
    }
    return {};
}

namespace {

// One step of the start-up: a splash progress value, the creation of a
// screen, or a check of StartupFailed.
struct Step {
    enum class Kind { Progress, Create, Check };
    Kind kind = Kind::Check;
    int progress = 0;
    ScreenId screen = ScreenId::MainMenu;
};

constexpr Step progressTo(int value)
{
    return {Step::Kind::Progress, value, ScreenId::MainMenu};
}

constexpr Step create(ScreenId screen)
{
    return {Step::Kind::Create, 0, screen};
}

constexpr Step check()
{
    return {Step::Kind::Check, 0, ScreenId::MainMenu};
}

// The creation order with the splash values and the checks between creations.
constexpr std::array startupSteps = {
    progressTo(10),
    create(ScreenId::MainMenu),
    create(ScreenId::Admissions),
    create(ScreenId::Statistics),
    check(),
    progressTo(20),
    create(ScreenId::HigherStudies),
    check(),
    progressTo(30),
    create(ScreenId::Eso),
    check(),
    progressTo(40),
    create(ScreenId::Assistant),
    progressTo(50),
    create(ScreenId::FpGm),
    progressTo(60),
    create(ScreenId::ConfirmDialog),
    progressTo(70),
    create(ScreenId::InitialProgrammes),
    check(),
    progressTo(80),
    create(ScreenId::Certificates),
    check(),
    progressTo(90),
    create(ScreenId::Professions),
    check(),
    progressTo(100),
    create(ScreenId::Catalogue),
    create(ScreenId::StarMap),
    check(),
};

void show(const StartupHooks& hooks, const std::string& text)
{
    if (hooks.message) {
        hooks.message(text);
    }
}

} // namespace

bool RunStartup(const FileSource& files, Session& session, Catalogue& catalogue, StartupTables& tables,
                const StartupHooks& hooks)
{
    if (InitSharedData(files, catalogue, session).ended()) {
        show(hooks, SharedDataMissingMessage);
    }
    // The flag starts clear for the creations; the main menu still knows
    // that the shared data failed.
    session.StartupFailed = false;

    for (const Step& step : startupSteps) {
        switch (step.kind) {
        case Step::Kind::Progress:
            if (hooks.progress) {
                hooks.progress(step.progress);
            }
            break;
        case Step::Kind::Create: {
            ReadLog log;
            const LoadReport report = LoadScreenData(step.screen, files, session, catalogue, tables, log);
            for (const Notice& notice : log.notices) {
                show(hooks, notice.text);
            }
            if (report.error) {
                show(hooks, report.error->message);
            }
            if (log.startupFailed) {
                session.StartupFailed = true;
            }
            if (hooks.create) {
                hooks.create(step.screen);
            }
            break;
        }
        case Step::Kind::Check:
            if (session.StartupFailed) {
                return false;
            }
            break;
        }
    }
    return true;
}

} // namespace senvara
