// The application shell's pieces: the splash, navigation between screens, the
// settings files and the single-instance guard.
#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Navigator.h"
#include "gui/app/Settings.h"
#include "gui/app/SingleInstance.h"
#include "gui/app/Splash.h"
#include "gui/common/Pictures.h"

using namespace senvara;

class AppShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splashShowsNameCharacterAndProgress()
    {
        const Pictures pictures{QDir(SENVARA_EDITION_DIR)};
        Splash splash(pictures.bitmap("chica.bmp"));
        splash.show();
        QCOMPARE(splash.size(), QSize(334, 147));
        QCOMPARE(splash.windowTitle(), QString("Senvara"));
        QCOMPARE(splash.findChild<QLabel*>("Label1")->text(), QString("Senvara 2.011/12"));
        QVERIFY(splash.findChild<QLabel*>("Image1")->pixmap().isNull() == false);
        QCOMPARE(splash.palette().color(QPalette::Window), QColor(253, 236, 192));
        for (const int value : {10, 20, 100}) {
            splash.setProgress(value);
            QCOMPARE(splash.findChild<QProgressBar*>("ProgressBar1")->value(), value);
        }
        splash.setProgress(60);
        // For the docs: the splash as the start-up shows it.
        QDir().mkpath(SENVARA_SCREENSHOT_DIR);
        QVERIFY(splash.grab().save(SENVARA_SCREENSHOT_DIR "/splash.png"));
    }

    void aSplashWithoutItsPictureStillShows()
    {
        Splash splash{QPixmap()};
        splash.show();
        QVERIFY(splash.findChild<QLabel*>("Image1")->pixmap().isNull());
        splash.setProgress(30);
        QCOMPARE(splash.progress(), 30);
    }

    void screensReturnWhereTheFlagsSay_data()
    {
        QTest::addColumn<bool>("fromAssistant");
        QTest::addColumn<bool>("byHiding");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain: back to the menu") << false << false << int(ScreenId::MainMenu);
        QTest::newRow("from the assistant") << true << false << int(ScreenId::Assistant);
        QTest::newRow("hiding: back to the opener") << false << true << int(ScreenId::Eso);
        QTest::newRow("hiding wins over the assistant") << true << true << int(ScreenId::Eso);
    }

    void screensReturnWhereTheFlagsSay()
    {
        QFETCH(bool, fromAssistant);
        QFETCH(bool, byHiding);
        QFETCH(int, expected);
        Session session;
        QStackedWidget stack;
        Navigator navigator(session, stack);
        for (const ScreenId id : {ScreenId::MainMenu, ScreenId::Eso, ScreenId::Assistant, ScreenId::FpGm}) {
            navigator.add(id, new QWidget);
        }
        navigator.open(ScreenId::MainMenu);
        navigator.open(ScreenId::Eso);
        navigator.open(ScreenId::FpGm);
        QCOMPARE(navigator.current(), ScreenId::FpGm);
        session.OpenedFromAssistant = fromAssistant;
        session.ReturnByHiding = byHiding;
        session.HelpStep = 5;
        navigator.leave(ScreenId::FpGm);
        QCOMPARE(int(navigator.current()), expected);
        QCOMPARE(stack.currentWidget(), navigator.screen(ScreenId(expected)));
        QCOMPARE(session.HelpStep, 0);
    }

    void openingAScreenThatDoesNotExistChangesNothing()
    {
        Session session;
        QStackedWidget stack;
        Navigator navigator(session, stack);
        navigator.add(ScreenId::MainMenu, new QWidget);
        navigator.open(ScreenId::MainMenu);
        navigator.open(ScreenId::Statistics);
        QCOMPARE(navigator.current(), ScreenId::MainMenu);
    }

    void theUsersSettingsOverrideTheSchools()
    {
        QTemporaryDir program;
        QTemporaryDir user;
        {
            QSettings school(program.filePath("senvara.ini"), QSettings::IniFormat);
            school.setValue("Senvara/CentreName", "IES Valle del Jerte  ");
            school.setValue("Senvara/Language", 2);
            school.setValue("Senvara/Animation", false);
            QSettings own(user.filePath("senvara.ini"), QSettings::IniFormat);
            own.setValue("Senvara/Language", 0);
            own.setValue("Senvara/EditionLetter", "C");
        }
        const SettingsStore store(program.path(), user.filePath("senvara.ini"));
        const InstallSettings s = store.load();
        QCOMPARE(QString::fromLatin1(s.CentreName.c_str()), QString("IES Valle del Jerte  "));
        QCOMPARE(s.Language, 0);
        QCOMPARE(s.EditionLetter, 'C');
        QCOMPARE(s.Animation, false);
    }

    void settingsOutOfRangeKeepTheDefaults()
    {
        QTemporaryDir program;
        {
            QSettings school(program.filePath("senvara.ini"), QSettings::IniFormat);
            school.setValue("Senvara/Language", 9);
            school.setValue("Senvara/EditionLetter", "");
            school.setValue("Senvara/CentreName", QString::fromUtf8("Colegio Nuestra Señora ✓"));
        }
        const InstallSettings s = SettingsStore(program.path(), program.filePath("none.ini")).load();
        QCOMPARE(s.Language, 0);
        QCOMPARE(s.EditionLetter, 'B');
        // "ñ" is a Windows-1252 letter; a character outside the code page becomes "?".
        QCOMPARE(s.CentreName, std::string("Colegio Nuestra Se\xF1ora ?"));
    }

    void savedSettingsReadBack()
    {
        QTemporaryDir program;
        const SettingsStore store(program.path(), program.filePath("user/senvara.ini"));
        InstallSettings s;
        s.CentreName = "IES Mar\xEDtimo";
        s.Language = 3;
        s.EditionLetter = 'B';
        s.Animation = false;
        QCOMPARE(store.save(s), store.programFile());
        const InstallSettings back = store.load();
        QCOMPARE(back.CentreName, s.CentreName);
        QCOMPARE(back.Language, 3);
        QCOMPARE(back.Animation, false);
    }

    // Full screen, the 1024 x 768 stage is scaled to fit its window with its aspect kept.
    void theScaledWindowKeepsTheAspect()
    {
        MainWindow main;
        auto* screen = new QLabel("Senvara");
        screen->setObjectName("Tform0");
        main.stack().addWidget(screen);
        main.showScaled();
        for (const QSize size : {QSize(1280, 1024), QSize(1920, 1080), QSize(800, 600)}) {
            main.setWindowState(Qt::WindowNoState);
            main.resize(size);
            QCoreApplication::processEvents();
            auto* view = main.findChild<QGraphicsView*>("StageView");
            QVERIFY(view != nullptr);
            const QSize area = view->viewport()->size();
            const double expected = std::min(area.width() / 1024.0, area.height() / 768.0);
            QVERIFY2(
                qAbs(view->transform().m11() - expected) < 0.01,
                qPrintable(QString("%1 for %2x%3").arg(view->transform().m11()).arg(area.width()).arg(area.height())));
            QCOMPARE(view->transform().m11(), view->transform().m22());
        }
        QVERIFY(main.scaled());
        // The stage itself is what the view shows.
        auto* view = main.findChild<QGraphicsView*>("StageView");
        const auto items = view->scene()->items();
        QVERIFY(std::any_of(items.begin(), items.end(), [&](QGraphicsItem* item) {
            auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item);
            return proxy != nullptr && proxy->widget() == &main.stack();
        }));
    }

    void onlyOneCopyHoldsTheGuard()
    {
        QTemporaryDir folder;
        SingleInstance first(folder.path());
        QVERIFY(first.acquire());
        SingleInstance second(folder.path());
        QVERIFY(!second.acquire());
        QVERIFY(second.path().endsWith("senvara10_11.exe.lock"));
    }

    void aGuardLeftByACrashedCopyDoesNotBlock()
    {
        QTemporaryDir folder;
        SingleInstance probe(folder.path());
        // The lock file of a process that no longer exists (pid 2^22 + 1 is above any Linux pid).
        QFile stale(probe.path());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("4194305\nsenvara\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        SingleInstance next(folder.path());
        QVERIFY(next.acquire());
    }
};

QTEST_MAIN(AppShellTest)
#include "AppShellTest.moc"
