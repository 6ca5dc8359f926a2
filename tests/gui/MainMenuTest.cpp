// The plain main menu: doors, the walker's arrival, the door and zoom, hints,
// keys and the leave sign, on the compiled Spanish edition.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "core/data/UiTexts.h"
#include "gui/common/Pictures.h"
#include "gui/common/QtText.h"
#include "gui/menu/MainMenu.h"

using namespace senvara;

class MainMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<PictureList> m_frames;
    std::unique_ptr<MainMenu> m_menu;
    std::vector<int> m_opened;
    int m_certificates = 0;
    int m_leaves = 0;

    MenuPictures pictures()
    {
        const Pictures p{QDir(SENVARA_EDITION_DIR)};
        MenuPictures m;
        m.tile = p.bitmap("parteb");
        m.sign = p.transparentBitmap("rotuloa.bmp");
        m.bubble = p.transparentBitmap("bocadillo.bmp");
        m.fountainFile = p.path("fuente.gif");
        const auto walker = p.list(CharacterFrames);
        const auto door = p.list(DoorFrames);
        for (int i = 0; walker && i < walker->count(); ++i) {
            m.walker.push_back(walker->frame(i));
        }
        for (int i = 0; door && i < door->count(); ++i) {
            m.door.push_back(door->frame(i));
        }
        if (walker) {
            m_frames = std::make_unique<PictureList>(*walker);
        }
        return m;
    }

    QLabel* label(const char* name) const { return m_menu->findChild<QLabel*>(name); }

private Q_SLOTS:
    void initTestCase()
    {
        m_catalogue = std::make_unique<Catalogue>();
        m_session = std::make_unique<Session>();
        DataFolder edition(SENVARA_EDITION_DIR);
        ReadLog log;
        MainMenuTables menu;
        QVERIFY(LoadMainMenu(edition, *m_session, *m_catalogue, menu, log).filesMissing.empty());
        QVERIFY(!m_session->StartupFailed);
    }

    void init()
    {
        m_session->CentreName = "IES Ramiro de Maeztu";
        m_menu = std::make_unique<MainMenu>(*m_catalogue, *m_session, pictures(), m_frames.get(), nullptr);
        m_opened.clear();
        m_certificates = 0;
        m_leaves = 0;
        m_menu->openSection = [this](int door) { m_opened.push_back(door); };
        m_menu->openCertificates = [this] { ++m_certificates; };
        m_menu->closeRequested = [this] { ++m_leaves; };
        m_menu->show();
    }

    void cleanup() { m_menu.reset(); }

    void doorsStandWhereTheBuildingHasThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<int>("captionLine");
        QTest::newRow("LabelCarreras") << "LabelCarreras" << QRect(46, 84, 83, 120) << 84;
        QTest::newRow("LabelCat") << "LabelCat" << QRect(220, 84, 83, 120) << 103;
        QTest::newRow("LabelFpS") << "LabelFpS" << QRect(394, 84, 83, 120) << 513;
        QTest::newRow("LabelIti") << "LabelIti" << QRect(568, 84, 83, 120) << 21;
        QTest::newRow("LabelFPM") << "LabelFPM" << QRect(742, 84, 83, 120) << 512;
        QTest::newRow("LabelFPip") << "LabelFPip" << QRect(915, 84, 83, 120) << 514;
        QTest::newRow("LabelProfe") << "LabelProfe" << QRect(220, 483, 83, 120) << 622;
        QTest::newRow("LabelCuesB") << "LabelCuesB" << QRect(394, 483, 83, 120) << 8;
        QTest::newRow("LabelCuesE") << "LabelCuesE" << QRect(568, 483, 83, 120) << 8;
        QTest::newRow("LabelAsistente") << "LabelAsistente" << QRect(915, 483, 83, 120) << 6;
    }

    void doorsStandWhereTheBuildingHasThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(int, captionLine);
        QLabel* door = label(name.toLatin1().constData());
        QVERIFY(door != nullptr);
        QCOMPARE(door->geometry(), geometry);
        const QString caption = ToQStringTrimmed(m_catalogue->Texts.Named(captionLine));
        QVERIFY2(door->text().startsWith(caption.left(4)), qPrintable(door->text()));
        QVERIFY(!door->toolTip().isEmpty() || name == "LabelAsistente");
    }

    // Each door's caption and hint as the menu composes them from the
    // interface texts: "+" joins, "\n" breaks the line; the university door's
    // hint and the initial-programme door's caption end with a break.
    void doorsComposeTheirCaptionsAndHints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        auto t = [this](int line) { return ToQString(m_catalogue->Texts.Named(line)); };
        const QString n = "\n";
        QTest::newRow("LabelCarreras") << "LabelCarreras" << t(84) << t(306) + n + t(551) + n;
        QTest::newRow("LabelCat") << "LabelCat" << t(103) << t(224);
        QTest::newRow("LabelFpS") << "LabelFpS" << t(513) << t(318) + n + t(316) + n + t(317);
        QTest::newRow("LabelIti") << "LabelIti" << t(21) << t(179) + n + t(180);
        QTest::newRow("LabelFPM") << "LabelFPM" << t(512)
                                  << t(113) + n + t(154) + n + t(155) + n + t(156) + n + t(157) + n + t(158) + n +
                                         t(159);
        QTest::newRow("LabelFPip") << "LabelFPip" << t(514) + n + t(172) + n << t(172) + n + t(584);
        QTest::newRow("LabelProfe") << "LabelProfe" << t(622) + " " + t(623) << t(641);
        QTest::newRow("LabelCuesB") << "LabelCuesB" << t(8) + n + t(9) + n + t(10) + n + t(11)
                                    << t(305) + n + t(301) + n + t(302);
        QTest::newRow("LabelCuesE") << "LabelCuesE" << t(8) + n + t(9) + n + t(10) + n + t(12)
                                    << t(305) + n + t(509) + " " + t(510);
        QTest::newRow("LabelAsistente") << "LabelAsistente" << t(6) << QString();
    }

    void doorsComposeTheirCaptionsAndHints()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QLabel* door = label(name.toLatin1().constData());
        QVERIFY(door != nullptr);
        QCOMPARE(door->text(), caption);
        QCOMPARE(door->toolTip(), hint);
    }

    void theWalkerArrivesGreetsAndOpensTheHints()
    {
        QLabel* carreras = label("LabelCarreras");
        QVERIFY(carreras->property("hintOff").toBool());
        m_menu->startWalker();
        QVERIFY(m_menu->timer("piloto")->isActive());
        for (int tick = 1; tick < 20; ++tick) {
            m_menu->tickWalker();
            QVERIFY2(m_menu->timer("piloto")->isActive(), qPrintable(QString::number(tick)));
        }
        QVERIFY(!label("Bocadillo1")->isVisible());
        m_menu->tickWalker(); // frame 7 at x = 290 ends the walk
        QVERIFY(!m_menu->timer("piloto")->isActive());
        QVERIFY(m_menu->timer("TimerTexto")->isActive());
        QVERIFY(label("Bocadillo1")->isVisible());
        QVERIFY(label("LabelBocadillo1")->isVisible());
        QVERIFY(!label("labelBocadillo2")->isVisible());
        QVERIFY(!carreras->property("hintOff").toBool());
        m_menu->tickBubbleText();
        QVERIFY(label("labelBocadillo2")->isVisible());
        QVERIFY(!label("LabelBocadillo1")->isVisible());
        QVERIFY(!m_menu->timer("TimerTexto")->isActive());
    }

    // Clicking a door while the character still walks stops it and opens that door.
    void aDoorClickedDuringTheWalkOpensAfterDoorAndZoom_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("door");
        QTest::newRow("upper FP G.M.") << "LabelFPM" << 5;
        QTest::newRow("lower ESO questionnaire") << "LabelCuesE" << 9;
        QTest::newRow("assistant") << "LabelAsistente" << 11;
    }

    void aDoorClickedDuringTheWalkOpensAfterDoorAndZoom()
    {
        QFETCH(QString, name);
        QFETCH(int, door);
        m_menu->startWalker();
        m_menu->tickWalker();
        m_menu->tickWalker();
        QTest::mouseClick(label(name.toLatin1().constData()), Qt::LeftButton);
        QVERIFY(!m_menu->timer("piloto")->isActive());
        QVERIFY(m_menu->timer("TimerPuerta")->isActive());
        QCOMPARE(m_menu->chosenDoor(), door);
        for (int frame = 0; frame < 5; ++frame) {
            QVERIFY(!m_menu->timer("TimerZoom")->isActive());
            m_menu->tickDoor();
        }
        QVERIFY(!m_menu->timer("TimerPuerta")->isActive());
        QVERIFY(m_menu->timer("TimerZoom")->isActive());
        for (int tick = 0; tick < 10; ++tick) {
            m_menu->tickZoom();
        }
        QVERIFY(m_opened.empty());
        m_menu->tickZoom();
        QCOMPARE(m_opened, std::vector<int>{door});
        QVERIFY(!m_menu->timer("TimerZoom")->isActive());
        // A second click while nothing runs starts again; clicks during a door are ignored.
        QTest::mouseClick(label("LabelCat"), Qt::LeftButton);
        QTest::mouseClick(label("LabelIti"), Qt::LeftButton);
        QCOMPARE(m_menu->chosenDoor(), 2);
    }

    void escapeAndTheLeaveButtonAskToLeave()
    {
        QTest::keyClick(m_menu.get(), Qt::Key_Escape);
        QCOMPARE(m_leaves, 1);
        QTest::mouseClick(m_menu->findChild<QPushButton*>("BotRetroce"), Qt::LeftButton);
        QCOMPARE(m_leaves, 2);
        QVERIFY(m_opened.empty());
    }

    void theLeaveSignOpensTheCertificatesAtOnce()
    {
        m_session->HelpStep = 4;
        QTest::mouseClick(label("ImageDejar"), Qt::LeftButton);
        QCOMPARE(m_certificates, 1);
        QCOMPARE(m_session->HelpStep, 0);
        QVERIFY(m_opened.empty());
    }

    // Real mouse moves, as the window system delivers them: the door under
    // the pointer stays lit while the pointer moves over it, another door
    // takes the light, and the background puts every door out.
    void hoverLightsTheDoorUnderThePointer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("upper door") << "LabelIti";
        QTest::newRow("lower door") << "LabelCuesB";
    }

    void hoverLightsTheDoorUnderThePointer()
    {
        QFETCH(QString, name);
        QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
        const Rgb back = m_catalogue->Colours.HeadingBackColour;
        const QColor lit(back.r, back.g, back.b);
        QLabel* door = label(name.toLatin1().constData());
        QLabel* other = label("LabelFPM");
        QTest::mouseMove(m_menu.get(), QPoint(700, 400));
        QTest::mouseMove(door, QPoint(10, 10));
        QCOMPARE(door->palette().color(QPalette::Window), lit);
        QTest::mouseMove(door, QPoint(40, 60));
        QTest::mouseMove(door, QPoint(41, 61));
        QCOMPARE(door->palette().color(QPalette::Window), lit);
        QCOMPARE(other->palette().color(QPalette::Window), QColor(Qt::black));

        QTest::mouseMove(other, QPoint(20, 20));
        QCOMPARE(other->palette().color(QPalette::Window), lit);
        QCOMPARE(door->palette().color(QPalette::Window), QColor(Qt::black));

        QTest::mouseMove(m_menu.get(), QPoint(700, 400));
        QTest::mouseMove(m_menu.get(), QPoint(702, 402));
        QCOMPARE(other->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(door->palette().color(QPalette::Window), QColor(Qt::black));
    }

    void hoverLightsTheLeaveSign()
    {
        QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
        const Rgb back = m_catalogue->Colours.HeadingBackColour;
        const Rgb text = m_catalogue->Colours.HeadingTextColour;
        QLabel* sign = label("LabelDejar");
        QTest::mouseMove(m_menu.get(), QPoint(700, 400));
        QTest::mouseMove(sign, QPoint(20, 20));
        QTest::mouseMove(sign, QPoint(22, 22));
        QCOMPARE(sign->palette().color(QPalette::WindowText), QColor(back.r, back.g, back.b));
        QTest::mouseMove(m_menu.get(), QPoint(700, 400));
        QTest::mouseMove(m_menu.get(), QPoint(702, 402));
        QCOMPARE(sign->palette().color(QPalette::WindowText), QColor(text.r, text.g, text.b));
    }

    void centreNameAndYearAreCentred()
    {
        QLabel* centre = label("LabelCentro");
        QVERIFY(centre->text() == "IES Ramiro de Maeztu");
        QVERIFY(qAbs(centre->geometry().center().x() - 512) <= 1);
        QCOMPARE(label("LabelAno")->text(), QString("2011-2012"));
    }
};

QTEST_MAIN(MainMenuTest)
#include "MainMenuTest.moc"
