#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "core/data/EsoLoading.h"
#include "core/data/Files.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/data/Loading.h"
#include "core/data/ProfessionsLoading.h"
#include "core/data/VocationalLoading.h"

namespace senvara {

// The screens and windows in the order the start-up creates them.
enum class ScreenId {
    MainMenu,
    Admissions,
    Statistics,
    HigherStudies,
    Eso,
    Assistant,
    FpGm,
    ConfirmDialog,
    InitialProgrammes,
    Certificates,
    Professions,
    Catalogue,
    StarMap,
};

inline constexpr std::array<ScreenId, 13> CreationOrder = {
    ScreenId::MainMenu,      ScreenId::Admissions,    ScreenId::Statistics,
    ScreenId::HigherStudies, ScreenId::Eso,           ScreenId::Assistant,
    ScreenId::FpGm,          ScreenId::ConfirmDialog, ScreenId::InitialProgrammes,
    ScreenId::Certificates,  ScreenId::Professions,   ScreenId::Catalogue,
    ScreenId::StarMap,
};

// The screen's class name, as logs and object names give it ("TForm1").
std::string_view ScreenClassName(ScreenId screen);

// Shown when "chica.bmp" or "puntos3" cannot be read.
inline constexpr const char* SharedDataMissingMessage = "Faltan ficheros. Vuelva a instalar Senvara";
// Shown for each missing map picture.
inline constexpr const char* MapPictureMissingMessage = "Faltan ficheros";

// The names of the pictures that give an edition its look. Only edition "B"
// has them; any other keeps them empty (except the sprite set), so its picture
// checks fail and the start ends without a message.
struct LookResources {
    std::string spriteSet = "segdxg1.DXG"; // the animated scene's sprites
    std::string backgroundSet;             // the animated scene's backgrounds
    std::string menuTile;                  // tile of the plain menu's background
    std::string rightBorder;               // border tiles shared by every screen
    std::string leftBorder;
    std::string topBorder;
    std::string leaveSign; // `ImageDejar`
    std::string figure;    // `Imagefaraon`
};

LookResources LookResourcesFor(char editionLetter);

// What the main menu's start-up leaves for the menu screen.
struct MainMenuTables {
    LookResources look;
};

// Every screen's own tables. Several megabytes: MakeStartupTables puts them
// on the heap.
struct StartupTables {
    MainMenuTables mainMenu;
    HigherStudiesTables higherStudies;
    EsoTables eso;
    GmQuestionnaireTables gmQuestionnaire;
    FpGmTables fpGm;
    InitialProgrammeTables initialProgrammes;
    CertificateTables certificates;
    ProfessionsTables professions;
};

std::unique_ptr<StartupTables> MakeStartupTables();

// The shared-data initialization, before any screen exists: "chica.bmp" must
// be a whole picture (the screens decode it later) and "puntos3" fills the
// map hit tables. When either fails the report has its error, and the session
// is marked StartupFailed and SharedDataFailed; the caller shows
// SharedDataMissingMessage.
LoadReport InitSharedData(const FileSource& files, Catalogue& catalogue, Session& session);

// The file steps of the main menu's creation, in order: stop when the shared
// data failed; the edition's look (names and colours; plain mode on); the map
// pictures "mapa", "mapac", "mapam" (each missing one shows
// MapPictureMissingMessage); the look pictures (a missing one, or an edition
// other than "B", fails silently); stop when failed; "heli.bmp" (fails
// silently); the interface texts "textos" from the language folder; stop when
// failed; copy the named texts. A picture cut short or that is no picture of
// its format (IsWholePicture) counts as missing. A "textos" over 1100 lines
// ends with its range error in the report, and its first 1100 lines are
// copied all the same; one that cannot be read fails the start. Failures are
// marked in the log; a stop sets stoppedByMissingFile.
LoadReport LoadMainMenu(const FileSource& files, Session& session, Catalogue& catalogue, MainMenuTables& menu,
                        ReadLog& log);

// The data step of one screen's creation (an empty report for a screen that
// reads nothing when it is created).
LoadReport LoadScreenData(ScreenId screen, const FileSource& files, Session& session, Catalogue& catalogue,
                          StartupTables& tables, ReadLog& log);

// What the start-up asks of the windowing side. Every hook may be empty.
struct StartupHooks {
    std::function<void(int)> progress;               // the splash's progress, 10..100
    std::function<void(ScreenId)> create;            // build the screen; may set session.StartupFailed
    std::function<void(const std::string&)> message; // show a message (Windows-1252)
};

// Brings the program from its start to the running main menu: the shared-data
// initialization, then the screens in CreationOrder, each one's data step
// followed by its create hook, with the splash progress and the StartupFailed
// checks where the start-up has them. Every notice and read error of a step is
// passed to the message hook; a read error does not stop the start, a failed
// check does. Returns whether the start completed.
bool RunStartup(const FileSource& files, Session& session, Catalogue& catalogue, StartupTables& tables,
                const StartupHooks& hooks);

} // namespace senvara
