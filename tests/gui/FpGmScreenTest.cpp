// The FP Grado Medio screen on the compiled Spanish edition: the helicopter
// entrance, the way by title to a title and its stars, the way by place into
// Cataluña's districts, and leaving.
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "core/vocational/CentreFinder.h"
#include "gui/app/Fonts.h"
#include "gui/app/Messages.h"
#include "gui/common/Lists.h"
#include "gui/common/Pictures.h"
#include "gui/common/QtText.h"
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

    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }

    // By title to "Sistemas Microinformáticos y Redes" (fourth group, second
    // family, first title).
    void openATitle()
    {
        click("botTit2");
        auto* groups = child<QListWidget>("ListPreFam");
        pressRow(groups, 3);
        pressRow(groups, 1);
        pressRow(child<QListWidget>("ListTitFP"), 0);
    }

    // The same title, and a click on Madrid.
    void openMadridCentresOfATitle()
    {
        openATitle();
        clickMap("mapa", 114, 87);
    }

    // The rows a view shows whole, and whether its last one is cut.
    static bool showsWholeRows(const QAbstractItemView& view, int rowHeight)
    {
        return rowHeight > 0 && view.viewport()->height() % rowHeight == 0;
    }

    // Visible widgets of the screen, other than its frame, that overlap `w`.
    QStringList overlapping(const QWidget* w) const
    {
        QStringList found;
        for (QWidget* other : m_screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString name = other->objectName();
            if (other == w || !other->isVisible() || name == "degradeMapa2" || name.startsWith("Til")) {
                continue;
            }
            if (other->geometry().intersects(w->geometry())) {
                found << name;
            }
        }
        return found;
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
        m_screen = std::make_unique<FpGmScreen>(*m_catalogue, m_tables->fpGm, m_tables->gmQuestionnaire, *m_session,
                                                *m_pictures, nullptr);
        m_leaves = 0;
        m_screen->leave = [this] { ++m_leaves; };
        m_screen->show();
    }

    void cleanup() { m_screen.reset(); }

    void theHelicopterBringsTheThreeWaysIn()
    {
        m_screen.reset();
        m_session->AnimatedEntrance = true;
        m_screen = std::make_unique<FpGmScreen>(*m_catalogue, m_tables->fpGm, m_tables->gmQuestionnaire, *m_session,
                                                *m_pictures, nullptr);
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

    // A request for the Grado Medio questionnaire opens it at its areas
    // instead of the start page, even on a screen left in the middle of a title.
    void aQuestionnaireRequestOpensTheQuestionnaire()
    {
        openMadridCentresOfATitle();
        m_screen->hide();
        m_session->GmQuestionnaireRequested = true;
        m_screen->show();
        m_session->GmQuestionnaireRequested = false;
        QVERIFY(child<QListWidget>("ListGM")->isVisible());
        for (const char* name : {"botTit2", "botLug2", "botSalir", "BotRetrocederFP"}) {
            QVERIFY2(!child<QPushButton>(name)->isVisible(), name);
        }
        QVERIFY(!child<MapView>("mapa")->isVisible());
        QVERIFY(!child<QTableWidget>("reja")->isVisible());
        QVERIFY(!child<QLabel>("PanelCarSel")->isVisible());
    }

    void leavingGoesWhereTheSectionReturns()
    {
        QTest::mouseClick(child<QPushButton>("botSalir"), Qt::LeftButton);
        QCOMPARE(m_leaves, 1);
    }

    // A group's slots are positions: with an empty middle slot each family
    // row still opens the family it names, with its icon; and no family row
    // is selected before the student picks one.
    void aGroupWithAnEmptySlotKeepsEachFamilyOnItsRow()
    {
        TFamilyGroup& group = m_tables->fpGm.GmFamilyGroups[1];
        const TFamilyGroup kept = group;
        const int first = kept.families[0];
        const int last = kept.families[1];
        group.families = {first, 0, last};
        click("botTit2");
        auto* groups = child<QListWidget>("ListPreFam");
        pressRow(groups, 1); // the press lands where a family row appears
        group = kept;
        QCOMPARE(groups->count(), 3);
        QVERIFY(groups->selectedItems().isEmpty());
        QCOMPARE(groups->currentRow(), -1);
        const auto icons = m_pictures->list(IconPictures);
        QVERIFY(icons.has_value());
        const std::vector<int> expected = FamilyRowIcons({first, last}, 3);
        for (int row = 1; row < 3; ++row) {
            const QImage shown = groups->item(row)->icon().pixmap(30, 30).toImage();
            QCOMPARE(shown, icons->frame(expected[static_cast<std::size_t>(row)]).toImage());
        }
        pressRow(groups, 2);
        QCOMPARE(groups->selectedItems().size(), 1);
        QCOMPARE(groups->currentRow(), 2);
        auto* titles = child<QListWidget>("ListTitFP");
        const std::vector<TitleRow> lastTitles = TitlesOfFamily(*m_catalogue, last);
        QVERIFY(!lastTitles.empty());
        QCOMPARE(titles->count(), static_cast<int>(lastTitles.size()));
        QCOMPARE(titles->item(0)->text(), ToQString(lastTitles.front().name));
    }

    // After a community's centres, each detail button shows its list where
    // the centres were; a community click brings the centres back.
    void detailListsTakeThePlaceOfTheCentres()
    {
        openMadridCentresOfATitle();
        auto* grid = child<QTableWidget>("reja");
        auto* details = child<QListWidget>("listSelFP");
        auto* heading = child<QLabel>("PanelSelTit");
        auto* note = child<QLabel>("LabelEjemplos");
        QVERIFY(grid->isVisible());
        QVERIFY(note->isVisible());
        const struct {
            const char* button;
            int caption; // 0: none
        } cases[] = {{"BotRequisitos", 0}, {"BotPuesto", 199}, {"botAsig", 312}};
        for (const auto& c : cases) {
            clickMap("mapa", 114, 87);
            QVERIFY(grid->isVisible());
            QVERIFY(!details->isVisible());
            click(c.button);
            QVERIFY2(details->isVisible(), c.button);
            QVERIFY2(!grid->isVisible(), c.button);
            QVERIFY2(!note->isVisible(), c.button);
            QVERIFY(details->count() > 0);
            QCOMPARE(heading->text(), c.caption == 0 ? QString() : ToQString(m_catalogue->Texts.Named(c.caption)));
            QVERIFY2(overlapping(details).isEmpty(), qPrintable(overlapping(details).join(", ")));
        }
    }

    // The community-choice panel has its own heading; accepting it with no
    // community says why nothing is printed and keeps it open; then the
    // title sheet takes the grid's place, the note on examples under it.
    void choosingTheCommunitiesOfATitleSheet()
    {
        openMadridCentresOfATitle();
        auto* heading = child<QLabel>("PanelSelTit");
        const QString centres = heading->text();
        click("BotImprimir");
        auto* panel = child<QWidget>("PanelImp");
        QVERIFY(panel->isVisible());
        QVERIFY(!child<QLabel>("LabelEjemplos")->isVisible()); // no centres on show while choosing
        QCOMPARE(heading->text(), ToQString(m_catalogue->Texts.Named(321)));
        QStringList said;
        Messages::setRecorder([&](const QString& text) { said << text; });
        click("BotAceptar");
        Messages::setRecorder({});
        QCOMPARE(said, QStringList{ToQString(m_catalogue->Texts.Named(585))});
        QVERIFY(panel->isVisible());
        click("BotRetrocederFP"); // closes the panel, and its heading goes
        QVERIFY(!panel->isVisible());
        QCOMPARE(heading->text(), centres);

        click("BotImprimir");
        clickMap("mapa", 114, 87); // Madrid
        clickMap("mapa", 196, 66); // Cataluña
        QCOMPARE(child<QListWidget>("ListImp")->count(), 2);
        click("BotAceptar");
        QVERIFY(!panel->isVisible());
        auto* sheet = child<QListWidget>("listSelFP");
        QVERIFY(sheet->isVisible());
        QVERIFY(!child<QTableWidget>("reja")->isVisible());
        QVERIFY(QFontInfo(sheet->font()).fixedPitch());
        QVERIFY(showsWholeRows(*sheet, sheet->sizeHintForRow(0)));
        QVERIFY(!sheet->horizontalScrollBar()->isVisible());
        auto* note = child<QLabel>("LabelEjemplos");
        QVERIFY(note->isVisible());
        QVERIFY2(overlapping(note).isEmpty(), qPrintable(overlapping(note).join(", ")));
    }

    // Centre lists line up: the fixed-pitch font, sized so that a name of 44
    // characters and a telephone of 9 fit side by side, rows without a
    // telephone over both columns, no horizontal scroll bar, no half rows;
    // the note on examples just under the grid, over nothing.
    void theCentreGridLinesUpInFixedPitch()
    {
        openMadridCentresOfATitle();
        auto* grid = child<QTableWidget>("reja");
        QVERIFY(grid->rowCount() > 2);
        QVERIFY(QFontInfo(grid->font()).fixedPitch());
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        QVERIFY(showsWholeRows(*grid, grid->verticalHeader()->defaultSectionSize()));
        const QFontMetrics metrics(grid->font());
        const int margins = 2 * CellTextMargin;
        QVERIFY(metrics.horizontalAdvance(QString(1 + 44, 'M')) + margins <= grid->columnWidth(0));
        QVERIFY(metrics.horizontalAdvance(QString(9, '0')) + margins <= grid->columnWidth(1));
        QVERIFY(grid->columnWidth(0) + grid->columnWidth(1) <= grid->viewport()->width());
        int spanned = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            const bool telephone = !grid->item(r, 1)->text().isEmpty();
            QCOMPARE(grid->columnSpan(r, 0), telephone ? 1 : 2);
            spanned += telephone ? 0 : 1;
            int width = 0;
            for (int c = 0; c < grid->columnSpan(r, 0); ++c) {
                width += grid->columnWidth(c);
            }
            QVERIFY2(QFontMetrics(grid->item(r, 0)->font()).horizontalAdvance(grid->item(r, 0)->text()) + margins <=
                         width,
                     qPrintable(grid->item(r, 0)->text()));
        }
        QVERIFY(spanned > 0); // Madrid's centres come under the headings of its places
        auto* note = child<QLabel>("LabelEjemplos");
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains("ejemplo"));
        QVERIFY(note->geometry().top() > grid->geometry().bottom());
        QVERIFY(note->sizeHint().width() <= note->width());
        QVERIFY2(overlapping(note).isEmpty(), qPrintable(overlapping(note).join(", ")));
    }

    // A star pulses at its point within the pulse's own size, scaled with
    // the map: it never covers the small communities around it.
    void starsScaleWithTheMapAndNoMore()
    {
        openATitle();
        QVERIFY(m_screen->finder().communityHasTitle()[13]);
        auto* map = child<MapView>("mapa");
        const MapView plain("plain", m_pictures->bitmap("mapa"), map->scale());
        for (int tick = 0; tick < 3 && m_screen->finder().stars().a() != 3; ++tick) {
            m_screen->tickStars(); // up to the third size, the largest
        }
        QCOMPARE(m_screen->finder().stars().a(), 3);
        const MapPoint madrid = CommunityStarPoints[12];
        const QPointF centre(madrid.x * map->scale(), madrid.y * map->scale());
        double reach = 0;
        for (int y = static_cast<int>(centre.y()) - 14; y <= static_cast<int>(centre.y()) + 14; ++y) {
            for (int x = static_cast<int>(centre.x()) - 14; x <= static_cast<int>(centre.x()) + 14; ++x) {
                if (map->canvas().pixel(x, y) != plain.canvas().pixel(x, y)) {
                    reach = std::max(reach, std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()));
                }
            }
        }
        // Three picture pixels and the outline, at 1.5 times.
        QVERIFY2(reach >= 3 * map->scale(), qPrintable(QString::number(reach)));
        QVERIFY2(reach <= 4 * map->scale() + 1, qPrintable(QString::number(reach)));
    }

    // The map's tooltip goes when the mouse leaves the map, for the grid or
    // the background.
    void theMapTooltipGoesWhenTheMouseLeaves()
    {
        click("botLug2");
        auto* map = child<MapView>("mapa");
        auto* tip = child<QLabel>("PanelMapa");
        auto* grid = child<QTableWidget>("reja");
        QVERIFY(grid->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
        for (QWidget* away : {static_cast<QWidget*>(grid->viewport()), child<QWidget>("degradeMapa2")}) {
            QTest::mouseMove(map, map->toWidget(114, 87));
            QVERIFY(tip->isVisible());
            QCOMPARE(tip->text(), QString("Madrid"));
            const QPoint inside = away == grid->viewport() ? QPoint(40, 40) : QPoint(700, 650);
            QTest::mouseMove(away, inside);
            QVERIFY2(!tip->isVisible(), qPrintable(away->objectName()));
        }
    }

    // The first click on a locality brings its first centre to the top of
    // the grid, as the telephone toggle does.
    void theFirstClickOnALocalityShowsItsCentresAtTheTop()
    {
        click("botLug2");
        auto* grid = child<QTableWidget>("reja");
        const int rowHeight = grid->verticalHeader()->defaultSectionSize();
        const int visibleRows = (grid->height() - 2 * grid->frameWidth()) / rowHeight;
        // A place of Andalucía and a locality whose centres can stand at the top.
        CentreFinder probe(*m_catalogue, FpGmFinderConfig(*m_catalogue));
        probe.startByPlace();
        probe.clickCommunityMapAt(102, 141);
        int place = -1;
        int locality = -1;
        int top = 0;
        const int places = static_cast<int>(probe.placeListRows().size());
        for (int p = 0; p < places && locality < 0; ++p) {
            probe.clickPlaceList(p);
            for (int l = static_cast<int>(probe.placeListRows().size()) - 1; l > 0 && locality < 0; --l) {
                probe.clickPlaceList(l);
                if (probe.gridTopRow() > 0 &&
                    probe.gridTopRow() + visibleRows <= static_cast<int>(probe.gridRows().size())) {
                    place = p;
                    locality = l;
                    top = probe.gridTopRow();
                }
            }
            probe.back();
        }
        QVERIFY2(locality > 0, "no locality of Andalucía lists its centres after another's");

        clickMap("mapa", 102, 141);
        auto* list = child<QListWidget>("ListSelLugFP");
        QVERIFY(list->isVisible());
        QVERIFY(showsWholeRows(*list, list->sizeHintForRow(0)));
        list->scrollToItem(list->item(place));
        pressRow(list, place);
        list->scrollToItem(list->item(locality));
        pressRow(list, locality);
        QCOMPARE(m_screen->finder().gridTopRow(), top);
        QCOMPARE(grid->rowAt(0), top);
        QVERIFY(grid->item(top, 0)->text().startsWith('-'));
        QVERIFY(child<QLabel>("LabelEjemplos")->isVisible());
        QTest::mouseClick(child<QPushButton>("BotTelefono"), Qt::LeftButton);
        QCOMPARE(grid->rowAt(0), top);
        QVERIFY(!grid->item(top, 1)->text().isEmpty());
    }

    // Barcelona's areas show whole rows; their heading row cannot be chosen.
    void barcelonaListShowsWholeRows()
    {
        click("botLug2");
        clickMap("mapa", 196, 66);
        clickMap("mapac", 167, 130);
        auto* areas = child<QListWidget>("listBarcelona");
        QVERIFY(areas->isVisible());
        QVERIFY(areas->count() > 5);
        QVERIFY(showsWholeRows(*areas, areas->sizeHintForRow(0)));
        QVERIFY(!(areas->item(4)->flags() & Qt::ItemIsSelectable));
        QVERIFY2(overlapping(areas).isEmpty(), qPrintable(overlapping(areas).join(", ")));
    }

    // The sliding hint and its small helicopter belong to the by-title way:
    // not on the start page, not by place.
    void theTitleHintStaysInTheByTitleWay()
    {
        auto* hint = child<QLabel>("LabAyuGM");
        auto* heli = child<QLabel>("HeliPeque");
        const auto slideIn = [&] {
            m_session->ShowTitleHint = true;
            click("botTit2");
            for (int tick = 0; tick < 3; ++tick) {
                m_screen->tickSlide(); // on its way in
            }
            QVERIFY(hint->isVisible());
            QVERIFY(heli->isVisible());
        };
        slideIn();
        click("BotRetrocederFP"); // the start page
        QVERIFY(child<QPushButton>("botLug2")->isVisible());
        QVERIFY(!hint->isVisible());
        QVERIFY(!heli->isVisible());
        slideIn();
        click("BotRetrocederFP");
        click("botLug2");
        QVERIFY(!hint->isVisible());
        QVERIFY(!heli->isVisible());
    }

    // Leaving the start page while the helicopter still carries a button
    // ends the entrance: back on the start page, every button is in its place.
    void leavingDuringTheEntranceLeavesTheButtonsInPlace()
    {
        m_screen.reset();
        m_session->AnimatedEntrance = true;
        m_screen = std::make_unique<FpGmScreen>(*m_catalogue, m_tables->fpGm, m_tables->gmQuestionnaire, *m_session,
                                                *m_pictures, nullptr);
        m_screen->leave = [this] { ++m_leaves; };
        m_screen->show();
        const auto carry = [this](int ticks) {
            for (int tick = 0; tick < ticks; ++tick) {
                m_screen->tickHelicopter();
            }
        };
        const auto point = [this](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                m_screen->tickPointer();
            }
        };
        carry(36);
        point(8);
        for (int tick = 0; tick < 10; ++tick) {
            m_screen->tickHelicopter(); // the second button half off the screen
        }
        QVERIFY(child<QPushButton>("botLug2")->x() < 0);
        click("botTit2");
        click("BotRetrocederFP");
        for (const auto& [name, at] : {std::pair{"botTit2", QPoint(240, 130)}, std::pair{"botLug2", QPoint(240, 250)},
                                       std::pair{"botSalir", QPoint(240, 370)}}) {
            QVERIFY2(child<QPushButton>(name)->isVisible(), name);
            QCOMPARE(child<QPushButton>(name)->pos(), at);
        }
        QVERIFY(!child<QLabel>("he")->isVisible());
        // Leaving the section while the character still points at the last
        // button: the next visit is right too.
        m_screen->hide();
        m_session->AnimatedEntrance = true;
        m_screen->show();
        carry(36);
        point(8);
        carry(36);
        point(3);
        QVERIFY(child<QPushButton>("botSalir")->isVisible());
        QVERIFY(child<QLabel>("Puntero")->isVisible());
        click("botSalir");
        QCOMPARE(m_leaves, 1);
        m_screen->hide();
        m_screen->show();
        for (const auto& [name, at] : {std::pair{"botTit2", QPoint(240, 130)}, std::pair{"botLug2", QPoint(240, 250)},
                                       std::pair{"botSalir", QPoint(240, 370)}}) {
            QVERIFY2(child<QPushButton>(name)->isVisible(), name);
            QCOMPARE(child<QPushButton>(name)->pos(), at);
        }
        for (const char* name : {"he", "Puntero", "CajaGuia"}) {
            QVERIFY2(!child<QLabel>(name)->isVisible(), name);
        }
    }
};

QTEST_MAIN(FpGmScreenTest)
#include "FpGmScreenTest.moc"
