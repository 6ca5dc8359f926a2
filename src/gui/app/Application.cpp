#include "gui/app/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

#include "core/data/Files.h"
#include "core/text/Text.h"
#include "gui/app/AboutDialog.h"
#include "gui/app/EventLog.h"
#include "gui/app/Fonts.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Messages.h"
#include "gui/app/Navigator.h"
#include "gui/app/Settings.h"
#include "gui/app/SingleInstance.h"
#include "gui/app/Splash.h"
#include "gui/app/TestDriver.h"
#include "gui/common/BubbleHint.h"
#include "gui/common/ConfirmDialog.h"
#include "gui/common/Pictures.h"
#include "gui/common/Printer.h"
#include "gui/common/QtText.h"
#include "gui/common/Sound.h"
#include "gui/common/StarMap.h"
#include "gui/eso/EsoScreen.h"
#include "gui/menu/MainMenu.h"
#include "gui/university/HigherStudiesScreen.h"
#include "gui/vocational/FpGmScreen.h"

namespace senvara {

namespace {

// A section whose screen is not part of this version yet: it exists so that
// the start-up order and navigation are complete.
QWidget* placeholderScreen(ScreenId id)
{
    auto* screen = new QWidget;
    screen->setObjectName(
        QString::fromLatin1(ScreenClassName(id).data(), static_cast<int>(ScreenClassName(id).size())));
    screen->setFixedSize(MainWindow::StageWidth, MainWindow::StageHeight);
    screen->setProperty("placeholder", true);
    return screen;
}

// The screen each numbered door opens.
ScreenId doorScreen(int door)
{
    switch (door) {
    case 1:
    case 3:
    case 8:
        return ScreenId::HigherStudies;
    case 2:
        return ScreenId::Catalogue;
    case 4:
    case 9:
        return ScreenId::Eso;
    case 5:
        return ScreenId::FpGm;
    case 6:
        return ScreenId::InitialProgrammes;
    case 7:
        return ScreenId::Professions;
    default:
        return ScreenId::Assistant;
    }
}

constexpr auto kNotAvailable = "Esta sección todavía no está disponible en esta versión de Senvara.";

} // namespace

Application::Application(QApplication& qt, CommandLine commandLine, QDir programFolder, InstallSettings settings)
    : m_qt(qt), m_commandLine(std::move(commandLine)), m_folder(std::move(programFolder)),
      m_catalogue(std::make_unique<Catalogue>()), m_tables(MakeStartupTables()),
      m_pictures(std::make_unique<Pictures>(m_folder)), m_printer(std::make_unique<Printer>(m_folder)),
      m_window(std::make_unique<MainWindow>())
{
    ApplySettings(settings, m_commandLine.positional, m_session);
    m_navigator = std::make_unique<Navigator>(m_session, m_window->stack());
    m_window->closeRequested = [this] { return requestLeave(); };
}

Application::~Application()
{
    Messages::setRecorder({});
}

QWidget* Application::currentScreen() const
{
    return m_window->stack().currentWidget();
}

bool Application::start()
{
    const bool logging = m_commandLine.script.has_value() || m_commandLine.readyExit;
    EventLog::enable(logging);
    if (logging) {
        // Nothing may wait for a click: every box is logged and answered.
        Messages::setRecorder([](const QString& text) { EventLog::write("message " + text); });
    }
    InstallFontSubstitutes();
    BubbleHint::install(m_qt);
    m_sound = new Sound(m_folder, this);
    if (m_commandLine.script || m_commandLine.readyExit) {
        m_sound->setOutput(Sound::Output::None);
    }

    const QPixmap character = m_pictures->bitmap("chica.bmp");
    m_splash = new Splash(character);
    m_splash->setAttribute(Qt::WA_DeleteOnClose);
    m_splash->show();
    m_splash->repaint();
    if (character.isNull()) {
        Messages::inform(m_splash, SharedDataMissingMessage);
    }

    const DataFolder files(m_folder.absolutePath().toStdString());
    StartupHooks hooks;
    hooks.progress = [this](int value) {
        EventLog::write("splash " + QString::number(value));
        if (m_splash) {
            m_splash->setProgress(value);
        }
        m_qt.processEvents();
    };
    hooks.message = [this](const std::string& text) { Messages::inform(m_splash, ToQString(text)); };
    hooks.create = [this](ScreenId id) { create(id); };
    const bool started = RunStartup(files, m_session, *m_catalogue, *m_tables, hooks);
    if (!started || m_menu == nullptr) {
        if (m_splash) {
            m_splash->close();
        }
        EventLog::write("exit 1");
        return false;
    }

    if (m_fullScreen) {
        m_window->showScaled();
    } else {
        m_window->showAtSize();
    }
    m_navigator->open(ScreenId::MainMenu);
    if (m_splash) {
        m_splash->close();
    }
    m_window->raise();
    m_window->activateWindow();
    m_menu->setFocus();
    m_menu->startWalker();
    if (BubbleHint* hints = BubbleHint::instance()) {
        hints->setHintPause(BubbleHint::startPause);
    }
    QTimer::singleShot(0, this, &Application::ready);
    return true;
}

void Application::create(ScreenId id)
{
    EventLog::write("create " +
                    QString::fromLatin1(ScreenClassName(id).data(), static_cast<int>(ScreenClassName(id).size())));
    switch (id) {
    case ScreenId::MainMenu:
        createMainMenu();
        return;
    case ScreenId::ConfirmDialog:
        m_confirm = new ConfirmDialog(*m_catalogue, m_session, m_window.get());
        return;
    case ScreenId::FpGm: {
        auto* screen = new FpGmScreen(*m_catalogue, m_tables->fpGm, m_tables->gmQuestionnaire, m_session, *m_pictures,
                                      m_printer.get());
        screen->leave = [this] { m_navigator->leave(ScreenId::FpGm); };
        screen->leaveQuestionnaire = [this] {
            // The questionnaire goes back to the ESO screen that opened it,
            // unless the student came from the assistant or the opener only
            // asked to be hidden.
            if (m_session.OpenedFromAssistant || m_session.ReturnByHiding) {
                m_navigator->leave(ScreenId::FpGm);
            } else {
                m_navigator->open(ScreenId::Eso);
            }
        };
        screen->askName = [this](const QString& question) -> std::optional<QString> {
            return m_confirm != nullptr ? m_confirm->askText(question) : std::nullopt;
        };
        m_navigator->add(id, screen);
        return;
    }
    case ScreenId::HigherStudies: {
        if (!m_files) {
            m_files = std::make_unique<DataFolder>(m_folder.absolutePath().toStdString());
        }
        auto* screen = new HigherStudiesScreen(*m_catalogue, m_tables->higherStudies, m_session, *m_pictures, *m_files,
                                               m_characterFrames.get(), m_sound, m_printer.get());
        screen->leave = [this] { m_navigator->leave(ScreenId::HigherStudies); };
        screen->sectionNotAvailable = [this] { Messages::inform(m_window.get(), kNotAvailable); };
        screen->openAdmissions = [this](bool) { openSectionScreen(ScreenId::Admissions); };
        m_higherStudies = screen;
        m_navigator->add(id, screen);
        return;
    }
    case ScreenId::Eso: {
        auto* screen = new EsoScreen(*m_catalogue, m_tables->eso, m_session, *m_pictures, m_characterFrames.get(),
                                     m_sound, m_printer.get());
        screen->leave = [this] { m_navigator->leave(ScreenId::Eso); };
        screen->sectionNotAvailable = [this] { Messages::inform(m_window.get(), kNotAvailable); };
        screen->openGmQuestionnaire = [this] { m_navigator->open(ScreenId::FpGm); };
        screen->askYesNo = [this](const QString& question) {
            if (m_confirm == nullptr) {
                return false;
            }
            m_confirm->setQuestion(question);
            m_confirm->showNameEdit(false);
            return m_confirm->ask() == Messages::Answer::Yes;
        };
        screen->askName = [this](const QString& question) -> std::optional<QString> {
            return m_confirm != nullptr ? m_confirm->askText(question) : std::nullopt;
        };
        m_eso = screen;
        m_navigator->add(id, screen);
        return;
    }
    case ScreenId::StarMap:
        m_starMap = new StarMap(*m_catalogue, m_pictures->bitmap("mapa"));
        m_starMap->setParent(m_window.get(), m_starMap->windowFlags());
        if (m_higherStudies != nullptr) {
            m_higherStudies->setStarMap(m_starMap);
        }
        return;
    default:
        m_navigator->add(id, placeholderScreen(id));
        return;
    }
}

void Application::createMainMenu()
{
    if (m_session.StartupFailed) {
        return; // the start ends at the next check
    }
    const LookResources& look = m_tables->mainMenu.look;
    MenuPictures pictures;
    pictures.tile = m_pictures->bitmap(QString::fromStdString(look.menuTile));
    pictures.sign = m_pictures->transparentBitmap(QString::fromStdString(look.leaveSign));
    pictures.bubble = m_pictures->transparentBitmap("bocadillo.bmp");
    pictures.fountainFile = m_pictures->path(QString::fromStdString(look.figure));
    pictures.info = m_pictures->transparentBitmap("boton-info.bmp");
    auto walker = m_pictures->list(CharacterFrames);
    auto door = m_pictures->list(DoorFrames);
    if (pictures.tile.isNull() || pictures.sign.isNull() || pictures.fountainFile.isEmpty() || !walker || !door) {
        m_session.StartupFailed = true; // a picture that cannot be read stops the start like a missing one
        return;
    }
    for (int i = 0; i < walker->count(); ++i) {
        pictures.walker.push_back(walker->frame(i));
    }
    for (int i = 0; i < door->count(); ++i) {
        pictures.door.push_back(door->frame(i));
    }
    m_characterFrames = std::make_unique<PictureList>(*walker);
    m_menu = new MainMenu(*m_catalogue, m_session, std::move(pictures), m_characterFrames.get(), m_sound);
    m_menu->openSection = [this](int d) { openSection(d); };
    m_menu->openCertificates = [this] {
        if (m_navigator->screen(ScreenId::Certificates) != nullptr &&
            !m_navigator->screen(ScreenId::Certificates)->property("placeholder").toBool()) {
            m_navigator->open(ScreenId::Certificates);
        } else {
            Messages::inform(m_window.get(), kNotAvailable);
        }
    };
    m_menu->closeRequested = [this] { requestLeave(); };
    m_menu->openAbout = [this] {
        const DataFolder files(m_folder.absolutePath().toStdString());
        AboutDialog about(files, m_folder.absolutePath(), m_window.get());
        about.exec();
    };
    m_navigator->add(ScreenId::MainMenu, m_menu);
    askDisplay();
}

void Application::askDisplay()
{
    const QScreen* screen = QApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    m_session.LargeFontAdjust = screen->logicalDotsPerInch() > 100 ? -2 : 0;
    // The program is drawn for 1024 x 768; any other screen may show it
    // full screen, scaled to fit. Asked while the menu is made, with its texts.
    if (screen->size() != QSize(MainWindow::StageWidth, MainWindow::StageHeight)) {
        const QString question =
            ToQString(m_catalogue->Texts.Named(253)) + " " + ToQString(m_catalogue->Texts.Named(254));
        m_fullScreen = Messages::askYesNo(m_splash, question, QString(), true) == Messages::Answer::Yes;
    }
}

bool Application::openSectionScreen(ScreenId id)
{
    QWidget* screen = m_navigator->screen(id);
    if (screen == nullptr || screen->property("placeholder").toBool()) {
        Messages::inform(m_window.get(), kNotAvailable);
        return false;
    }
    m_navigator->open(id);
    return true;
}

void Application::openSection(int door)
{
    const ScreenId id = doorScreen(door);
    QWidget* screen = m_navigator->screen(id);
    // The Grado Superior section and the questionnaire of the higher-studies
    // screen are not in this version yet.
    const bool notYet = door == 3 || door == 8;
    if (screen == nullptr || screen->property("placeholder").toBool() || notYet) {
        Messages::inform(m_window.get(), kNotAvailable);
        return;
    }
    if (door == 1 && m_higherStudies != nullptr) {
        m_higherStudies->showUniversityMenu();
    }
    if ((door == 4 || door == 9) && m_eso != nullptr) {
        m_eso->enter(door == 4 ? EsoScreen::Mode::Itineraries : EsoScreen::Mode::Questionnaire);
    }
    if (id == ScreenId::Assistant) {
        m_session.OpenedFromAssistant = true;
    }
    if (door == 5 && m_session.AnimatedEntrance) {
        // The first visit: the helicopter brings the buttons and the title hint follows.
        m_session.GmQuestionnaireRequested = false;
        m_session.ShowTitleHint = true;
    }
    m_navigator->open(id);
}

bool Application::requestLeave()
{
    const QString question = ToQString(m_catalogue->Texts.Named(49));
    if (Messages::askYesNo(m_window.get(), question, QString()) != Messages::Answer::Yes) {
        return false;
    }
    m_session.StartupFailed = true;
    quit(0);
    return true;
}

void Application::ready()
{
    EventLog::write("ready " + QString::number(EventLog::sinceProcessStart()));
    if (m_commandLine.readyExit && !m_commandLine.script) {
        quit(0);
        return;
    }
    if (m_commandLine.script) {
        m_driver = new TestDriver(
            QString::fromStdString(*m_commandLine.script), [this] { return currentScreen(); }, this);
        QString error;
        if (!m_driver->load(&error)) {
            std::fprintf(stderr, "senvara: %s\n", error.toUtf8().constData());
            quit(2);
            return;
        }
        connect(m_driver, &TestDriver::finished, this, [this](int code) { quit(code); });
        m_driver->start();
    }
}

void Application::quit(int code)
{
    m_exitCode = code;
    EventLog::write("exit " + QString::number(code));
    if (m_starMap != nullptr) {
        m_starMap->hide();
    }
    m_window->closeWithoutAsking();
    m_qt.exit(code);
}

int Application::run()
{
    const int code = m_qt.exec();
    return code != 0 ? code : m_exitCode;
}

int RunProgram(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const CommandLine commandLine = ParseCommandLine(arguments);
    if (!commandLine.error.empty()) {
        std::fprintf(stderr, "senvara: %s\n\n%s", commandLine.error.c_str(), CommandLineHelp().c_str());
        return 2;
    }
    if (commandLine.help) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }
    if (commandLine.version) {
        std::printf("senvara %s\n", SENVARA_VERSION);
        return 0;
    }

    QApplication qt(argc, argv);
    QApplication::setApplicationName("Senvara");
    QApplication::setOrganizationName("Senvara");
    QDir folder(QCoreApplication::applicationDirPath());
    if (commandLine.dataFolder) {
        folder = QDir(QString::fromStdString(*commandLine.dataFolder));
        if (!folder.exists()) {
            std::fprintf(stderr, "senvara: no folder %s\n", commandLine.dataFolder->c_str());
            return 2;
        }
    } else if (!QFileInfo::exists(folder.filePath("textos"))) {
        // An installed program keeps its edition in <prefix>/share/senvara.
        const QDir shared(QCoreApplication::applicationDirPath() + "/../share/senvara");
        if (shared.exists()) {
            folder = shared;
        }
    }

    SettingsStore store(folder.absolutePath());
    if (commandLine.settingsDialog) {
        return EditSettings(store) ? 0 : 1;
    }

    SingleInstance guard;
    if (!guard.acquire()) {
        return 0; // another copy runs: end without a window or a word
    }

    Application app(qt, commandLine, folder, store.load());
    if (!app.start()) {
        return 1;
    }
    return app.run();
}

} // namespace senvara
