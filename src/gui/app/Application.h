#pragma once

#include <QDir>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

#include "core/app/CommandLine.h"
#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "core/data/Catalogue.h"

class QApplication;
class QWidget;

namespace senvara {

class ConfirmDialog;
class DataFolder;
class HigherStudiesScreen;
class EsoScreen;
class MainMenu;
class MainWindow;
class Navigator;
class Pictures;
class Printer;
class PictureList;
class Sound;
class Splash;
class StarMap;
class TestDriver;

// The running program: its shared state, its window and screens, and the
// start-up that brings them up in order.
class Application : public QObject {
    Q_OBJECT
public:
    Application(QApplication& qt, CommandLine commandLine, QDir programFolder, InstallSettings settings);
    ~Application() override;

    // Shows the splash, creates every screen and shows the main menu.
    // Returns false when the start failed (the program then ends).
    bool start();
    // Runs the program until the student leaves (or the script ends).
    int run();

    Session& session() { return m_session; }
    Catalogue& catalogue() { return *m_catalogue; }
    Navigator& navigator() { return *m_navigator; }
    MainWindow& window() { return *m_window; }
    [[nodiscard]] QWidget* currentScreen() const;

    // What a door of the main menu opens.
    void openSection(int door);
    // Shows a section screen; says it is not in this version when it is a placeholder.
    bool openSectionScreen(ScreenId id);
    // The leave-the-program question; true when the student confirmed.
    bool requestLeave();

private:
    void create(ScreenId id);
    void createMainMenu();
    // The display question, on a screen that is not 1024 x 768.
    void askDisplay();
    void ready();
    void quit(int code);

    QApplication& m_qt;
    CommandLine m_commandLine;
    QDir m_folder;
    Session m_session;
    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<StartupTables> m_tables;
    std::unique_ptr<Pictures> m_pictures;
    std::unique_ptr<Printer> m_printer;
    std::unique_ptr<PictureList> m_characterFrames;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Navigator> m_navigator;
    QPointer<Splash> m_splash;
    Sound* m_sound = nullptr;
    MainMenu* m_menu = nullptr;
    ConfirmDialog* m_confirm = nullptr;
    StarMap* m_starMap = nullptr;
    HigherStudiesScreen* m_higherStudies = nullptr;
    EsoScreen* m_eso = nullptr;
    std::unique_ptr<DataFolder> m_files; // the program folder's files, for screens that read as they go
    TestDriver* m_driver = nullptr;
    int m_exitCode = 0;
    bool m_fullScreen = false; // the display question was answered yes
};

// The program's entry: parses the command line and runs the program.
int RunProgram(int argc, char** argv);

} // namespace senvara
