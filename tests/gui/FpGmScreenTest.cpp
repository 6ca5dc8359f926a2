// The FP Grado Medio screen on the compiled Spanish edition: the helicopter
// entrance, the way by title to a title and its stars, the way by place into
// Cataluña's districts, and leaving.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "gui/app/Fonts.h"
#include "gui/app/Messages.h"
#include "gui/common/Pictures.h"
#include "gui/vocational/FpGmScreen.h"
#include "gui/vocational/MapView.h"

using namespace senvara;

class FpGmScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<StartupTables> m_tables;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<Pictures> m_pictures;
    std::unique_ptr<FpGmScreen> m_screen;
    int m_leaves = 0;

    template <typename T> T* child(const char* name) const { return m_screen->findChild<T*>(name); }

    // A press on a row of an item list, as the mouse gives it.
    void pressRow(QListWidget* list, int row)
    {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

    // A click on a map at a pixel of its picture (1-based, as the grids count).
    void clickMap(const char* name, int x, int y)
    {
        auto* map = child<MapView>(name);
        const QPoint at = map->toWidget(x, y) - QPoint(1, 1);
        QTest::mouseMove(map, at);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, at);
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstallFontSubstitutes();
        m_catalogue = std::make_unique<Catalogue>();
        m_tables = MakeStartupTables();
        m_session = std::make_unique<Session>();
        const DataFolder edition(SENVARA_EDITION_DIR);
        QVERIFY(RunStartup(edition, *m_session, *m_catalogue, *m_tables, StartupHooks{}));
        m_pictures = std::make_unique<Pictures>(QDir(SENVARA_EDITION_DIR));
    }

    void init()
    {
        m_session->AnimatedEntrance = false;
        m_screen = std::make_unique<FpGmScreen>(*m_catalogue, m_tables->fpGm, *m_session, *m_pictures, nullptr);
        m_leaves = 0;
        m_screen->leave = [this] { ++m_leaves; };
        m_screen->show();
    }

    void cleanup() { m_screen.reset(); }

    void theHelicopterBringsTheThreeWaysIn()
    {
        m_screen.reset();
        m_session->AnimatedEntrance = true;
        m_screen = std::make_unique<FpGmScreen>(*m_catalogue, m_tables->fpGm, *m_session, *m_pictures, nullptr);
        m_screen->show();
        QVERIFY(!m_session->AnimatedEntrance);
        QVERIFY(child<QLabel>("he")->isVisible());
        QVERIFY(!child<QPushButton>("botTit2")->isVisible());
        for (int tick = 0; tick < 36; ++tick) {
            m_screen->tickHelicopter();
        }
        QCOMPARE(child<QPushButton>("botTit2")->pos(), QPoint(240, 130));
        QVERIFY(!child<QPushButton>("botLug2")->isVisible());
        for (int tick = 0; tick < 36; ++tick) {
            m_screen->tickHelicopter();
        }
        QCOMPARE(child<QPushButton>("botLug2")->pos(), QPoint(240, 250));
        QCOMPARE(child<QPushButton>("botSalir")->pos(), QPoint(240, 370));
        QVERIFY(child<QPushButton>("botSalir")->isVisible());
        // The character points at the second button, walking 10 pixels a frame,
        // then its guide box opens and the helicopter is gone.
        auto* pointer = child<QLabel>("Puntero");
        m_screen->tickPointer();
        const QPoint start = pointer->pos();
        for (int frame = 1; frame < 8; ++frame) {
            QVERIFY(!child<QLabel>("CajaGuia")->isVisible());
            m_screen->tickPointer();
        }
        QCOMPARE(pointer->pos(), start + QPoint(70, 0));
        QVERIFY(!child<QLabel>("he")->isVisible());
        auto* guide = child<QLabel>("CajaGuia");
        QVERIFY(guide->isVisible());
        QVERIFY(guide->text().startsWith(QString::fromLatin1(m_catalogue->Texts.Named(157).data(), 4)));
        // Choosing a way closes the box and the pointer.
        QTest::mouseClick(child<QPushButton>("botTit2"), Qt::LeftButton);
        QVERIFY(!guide->isVisible());
        QVERIFY(!pointer->isVisible());
    }

    void byTitleLeadsToATitleWithItsStars()
    {
        QVERIFY(child<QPushButton>("botTit2")->isVisible());
        QTest::mouseClick(child<QPushButton>("botTit2"), Qt::LeftButton);
        auto* groups = child<QListWidget>("ListPreFam");
        QCOMPARE(groups->count(), 9);
        QVERIFY(!groups->item(0)->icon().isNull());
        pressRow(groups, 3); // computing, electricity and electronics
        QCOMPARE(groups->item(0)->text(), QString("Retroceder"));
        pressRow(groups, 1);
        auto* titles = child<QListWidget>("ListTitFP");
        QVERIFY(titles->isVisible());
        QCOMPARE(titles->item(0)->text(), QString::fromUtf8("Sistemas Microinformáticos y Redes"));
        QVERIFY(child<QListWidget>("ListFPExpli")->count() > 1);

        QTest::mouseClick(titles->viewport(), Qt::LeftButton, Qt::NoModifier,
                          titles->visualItemRect(titles->item(0)).center());
        QVERIFY(child<MapView>("mapa")->isVisible());
        QVERIFY(!groups->isVisible());
        QVERIFY(child<QPushButton>("botAsig")->isVisible());
        QTest::mouseClick(child<QPushButton>("botAsig"), Qt::LeftButton);
        QVERIFY(child<QListWidget>("listSelFP")->count() >= 10); // the modules
        // The title is taught in Madrid: its star pulses and a click lists centres.
        QVERIFY(m_screen->finder().communityHasTitle()[13]);
        clickMap("mapa", 114, 87);
        auto* grid = child<QTableWidget>("reja");
        QVERIFY(grid->isVisible());
        QVERIFY(grid->rowCount() > 2);
        QVERIFY(!child<QListWidget>("listSelFP")->isVisible());
        // Back: the family's titles again, then the groups, then the start page.
        QTest::mouseClick(child<QPushButton>("BotRetrocederFP"), Qt::LeftButton);
        QVERIFY(titles->isVisible());
        QVERIFY(!child<MapView>("mapa")->isVisible());
        QTest::mouseClick(child<QPushButton>("BotRetrocederFP"), Qt::LeftButton);
        QCOMPARE(groups->count(), 9);
        QTest::mouseClick(child<QPushButton>("BotRetrocederFP"), Qt::LeftButton);
        QVERIFY(child<QPushButton>("botTit2")->isVisible());
    }

    void byPlaceCataloniaShowsItsDistricts()
    {
        QTest::mouseClick(child<QPushButton>("botLug2"), Qt::LeftButton);
        QVERIFY(child<MapView>("mapa")->isVisible());
        clickMap("mapa", 196, 66);
        QVERIFY(child<MapView>("mapac")->isVisible());
        QVERIFY(!child<QListWidget>("ListSelLugFP")->isVisible());
        // Barcelonès opens the areas of Barcelona.
        clickMap("mapac", 167, 130);
        QVERIFY(child<QListWidget>("listBarcelona")->isVisible());
        QTest::mouseClick(child<QPushButton>("BotCerrar"), Qt::LeftButton);
        QVERIFY(!child<QListWidget>("listBarcelona")->isVisible());
        // The sea lists nothing.
        QTest::mouseClick(child<QPushButton>("BotRetrocederFP"), Qt::LeftButton);
        QVERIFY(child<MapView>("mapa")->isVisible());
        clickMap("mapa", 20, 180);
        QVERIFY(child<MapView>("mapa")->isVisible());
        QVERIFY(!child<QListWidget>("ListSelLugFP")->isVisible());
    }

    void theTitleHintSlidesInWhenAsked()
    {
        m_session->ShowTitleHint = true;
        QTest::mouseClick(child<QPushButton>("botTit2"), Qt::LeftButton);
        QVERIFY(!m_session->ShowTitleHint);
        auto* hint = child<QLabel>("LabAyuGM");
        int ticks = 0;
        while (hint->x() >= 300 && ticks < 100) {
            m_screen->tickSlide();
            ++ticks;
        }
        QVERIFY(hint->isVisible());
        QVERIFY(hint->x() < 300);
        QCOMPARE(child<QLabel>("HeliPeque")->x(), hint->x() - 85);
    }

    // Until the questionnaire exists, a request for it opens the start page with a word of explanation.
    void aQuestionnaireRequestOpensTheStartPage()
    {
        QStringList said;
        Messages::setRecorder([&](const QString& text) { said << text; });
        m_screen->hide();
        m_session->GmQuestionnaireRequested = true;
        m_screen->show();
        Messages::setRecorder({});
        QVERIFY(!m_session->GmQuestionnaireRequested);
        QCOMPARE(said.size(), 1);
        QVERIFY(said[0].contains("cuestionario"));
        QVERIFY(child<QPushButton>("botTit2")->isVisible());
    }

    void leavingGoesWhereTheSectionReturns()
    {
        QTest::mouseClick(child<QPushButton>("botSalir"), Qt::LeftButton);
        QCOMPARE(m_leaves, 1);
    }
};

QTEST_MAIN(FpGmScreenTest)
#include "FpGmScreenTest.moc"
