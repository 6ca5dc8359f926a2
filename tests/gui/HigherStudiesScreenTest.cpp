// The higher-studies screen on the compiled Spanish edition: the university
// menu and its hover sub-menus, the degrees browser (branches, groupings, a
// degree's universities with the star map, requirements, description), the
// hand-over of a degree chosen elsewhere, the back steps and bad data.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include <memory>

#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "core/university/DegreeLists.h"
#include "gui/app/Fonts.h"
#include "gui/app/Messages.h"
#include "gui/common/Pictures.h"
#include "gui/common/QtText.h"
#include "gui/common/StarMap.h"
#include "gui/university/DegreeBrowserPanel.h"
#include "gui/university/HigherStudiesScreen.h"

using namespace senvara;

class HigherStudiesScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<StartupTables> m_tables;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<Pictures> m_pictures;
    std::unique_ptr<DataFolder> m_files;
    std::unique_ptr<StarMap> m_starMap;
    std::unique_ptr<HigherStudiesScreen> m_screen;
    QStringList m_messages;
    int m_leaves = 0;
    int m_notAvailable = 0;

    template <typename T> T* child(const char* name) const { return m_screen->findChild<T*>(name); }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void hover(QWidget* w)
    {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
    }
    void pressRow(QListWidget* list, int row)
    {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    }
    QStringList rows(const char* name) const
    {
        QStringList out;
        auto* list = child<QListWidget>(name);
        for (int i = 0; i < list->count(); ++i) {
            out << list->item(i)->text();
        }
        return out;
    }
    // The degree with this name, in the edition.
    int degreeNamed(const QString& name) const
    {
        for (int d = 1; d <= m_catalogue->DegreeCount(); ++d) {
            if (ToQString(DegreeName(*m_catalogue, d)) == name) {
                return d;
            }
        }
        return 0;
    }
    DegreeBrowserPanel& degrees() { return m_screen->degrees(); }

private Q_SLOTS:
    void initTestCase()
    {
        InstallFontSubstitutes();
        m_catalogue = std::make_unique<Catalogue>();
        m_tables = MakeStartupTables();
        m_session = std::make_unique<Session>();
        m_files = std::make_unique<DataFolder>(SENVARA_EDITION_DIR);
        QVERIFY(RunStartup(*m_files, *m_session, *m_catalogue, *m_tables, StartupHooks{}));
        m_pictures = std::make_unique<Pictures>(QDir(SENVARA_EDITION_DIR));
        Messages::setRecorder([this](const QString& text) { m_messages << text; });
    }

    void init()
    {
        m_messages.clear();
        m_starMap = std::make_unique<StarMap>(*m_catalogue, m_pictures->bitmap("mapa"));
        m_screen = std::make_unique<HigherStudiesScreen>(*m_catalogue, m_tables->higherStudies, *m_session, *m_pictures,
                                                         *m_files, nullptr, nullptr, nullptr);
        m_screen->setStarMap(m_starMap.get());
        m_leaves = 0;
        m_notAvailable = 0;
        m_screen->leave = [this] { ++m_leaves; };
        m_screen->sectionNotAvailable = [this] { ++m_notAvailable; };
        m_screen->show();
        m_screen->showUniversityMenu();
    }

    void cleanup()
    {
        m_screen.reset();
        m_starMap.reset();
    }

    // Hovering opens one sub-menu at a time; the other menu buttons and the
    // background close them; the sub-menu itself keeps itself open.
    void subMenusFollowTheMouse()
    {
        auto* menu2 = child<QFrame>("PanelMenu2");
        auto* menu4 = child<QFrame>("PanelMenu4");
        hover(child<QPushButton>("Botinfo"));
        QVERIFY(menu2->isVisible());
        QVERIFY(!menu4->isVisible());
        hover(menu2);
        QVERIFY(menu2->isVisible());
        hover(child<QPushButton>("Menui4"));
        QVERIFY(!menu2->isVisible());
        QVERIFY(menu4->isVisible());
        hover(child<QPushButton>("BotMaster"));
        QVERIFY(!menu4->isVisible());
        hover(child<QPushButton>("Botinfo"));
        hover(child<QPushButton>("menuCarUni3"));
        QVERIFY(!menu2->isVisible());
        hover(child<QPushButton>("Botinfo"));
        hover(child<QLabel>("degradeini"));
        QVERIFY(!menu2->isVisible());
    }

    // The sections of later versions say so; the back button leaves.
    void laterSectionsAndLeaving()
    {
        for (const char* name : {"menuCarUni3", "BotMaster", "menui6"}) {
            click(name);
        }
        QCOMPARE(m_notAvailable, 3);
        QVERIFY(child<QFrame>("PanelMenu")->isVisible());
        click("menui5");
        QCOMPARE(m_leaves, 1);
        QVERIFY(!child<QFrame>("PanelMenu")->isVisible());
    }

    // A branch's degrees, a degree's universities in a fixed-pitch font whose
    // marks stand in one column, with a star on each community.
    void universitiesOfADegree()
    {
        click("menunuevo1");
        QVERIFY(!child<QFrame>("PanelMenu")->isVisible());
        QCOMPARE(rows("Listramas").size(), 6);
        pressRow(child<QListWidget>("Listramas"), 4);
        QVERIFY(child<QListWidget>("listgrados")->isVisible());
        QCOMPARE(rows("listgrados").first(), QString("Enfermería"));
        pressRow(child<QListWidget>("listgrados"), 0);
        QCOMPARE(degrees().currentDegree(), degreeNamed("Enfermería"));
        QCOMPARE(child<QLabel>("PanelSelTit")->text(), QString("Enfermería"));
        for (const char* name : {"BotUni", "BotReq", "BotSal", "BotCorte", "BotPonde", "BotImprimirN"}) {
            QVERIFY2(child<QPushButton>(name)->isVisible(), name);
        }
        auto* list = child<QListWidget>("ListSel");
        QVERIFY(QFontInfo(list->font()).fixedPitch());
        QVERIFY(m_starMap->isVisible());
        // The star map, at the top right of the screen, hides nothing of the list.
        const QRect map(QPoint(1024 - m_starMap->width(), 0), m_starMap->size());
        QVERIFY(!map.intersects(list->geometry()));
        QVERIFY(!map.intersects(child<QLabel>("PanelSelTit")->geometry()));
        int markColumn = -1;
        for (const QString& line : rows("ListSel")) {
            if (line.startsWith(" •")) {
                QVERIFY2(line.size() == 52, qPrintable(line));
                const int comma = line.lastIndexOf(',');
                const int dash = line.lastIndexOf('-');
                const int at = comma >= 0 ? comma : dash;
                if (markColumn < 0) {
                    markColumn = at;
                }
                QVERIFY2(at == markColumn || comma < 0, qPrintable(line));
            }
        }
        QVERIFY(markColumn > 0);
        // Every line whole: no horizontal scrolling, no row cut at the bottom.
        QVERIFY(list->horizontalScrollBar()->maximum() == 0);
        const int rowHeight = list->visualItemRect(list->item(0)).height();
        QCOMPARE(list->viewport()->height() % rowHeight, 0);
    }

    // A click on a community of the star map puts its heading at the top of the list.
    void starMapScrollsToACommunity()
    {
        click("menunuevo1");
        pressRow(child<QListWidget>("Listramas"), 4);
        pressRow(child<QListWidget>("listgrados"), 0);
        const UniversityListing listing = UniversitiesOfDegree(*m_catalogue, degrees().currentDegree());
        const int madrid = 13;
        QVERIFY(listing.CommunityStarFlag[madrid - 1]);
        const MapPoint star = CommunityStarPoints[madrid - 1];
        m_starMap->clickAt(QPoint(star.x, star.y));
        auto* list = child<QListWidget>("ListSel");
        const QModelIndex top = list->indexAt(QPoint(4, 2));
        QCOMPARE(top.row(), listing.CommunityListRow[madrid - 1]);
        QCOMPARE(top.data().toString(), QString("- Madrid"));
    }

    // A heading chooses no degree: the list and the buttons go, the map hides.
    void aHeadingChoosesNothing()
    {
        click("menunuevo1");
        pressRow(child<QListWidget>("Listramas"), 5);
        auto* list = child<QListWidget>("listgrados");
        QCOMPARE(list->item(0)->background().color(), QColor(0, 128, 0));
        pressRow(list, 1);
        QVERIFY(degrees().currentDegree() > 0);
        pressRow(list, 0);
        QCOMPARE(degrees().currentDegree(), 0);
        QVERIFY(child<QLabel>("PanelSelTit")->text().isEmpty());
        QCOMPARE(child<QListWidget>("ListSel")->count(), 0);
        QVERIFY(!m_starMap->isVisible());
        QVERIFY(!child<QPushButton>("BotReq")->isVisible());
    }

    // Requirements, then the description: coloured title and headings, red words.
    void requirementsAndDescription()
    {
        click("menunuevo1");
        pressRow(child<QListWidget>("Listramas"), 4);
        pressRow(child<QListWidget>("listgrados"), 0);
        // The map scrolled the universities; the requirements start at their first line.
        const MapPoint star = CommunityStarPoints[13 - 1];
        m_starMap->clickAt(QPoint(star.x, star.y));
        click("BotReq");
        QVERIFY(!m_starMap->isVisible());
        QCOMPARE(rows("ListSel").first(), QString("-     Requisitos"));
        auto* list = child<QListWidget>("ListSel");
        QCOMPARE(list->indexAt(QPoint(4, 2)).row(), 0);
        click("BotSal");
        auto* text = child<QTextBrowser>("RichEdit1");
        QVERIFY(text->isVisible());
        QVERIFY(!child<QListWidget>("ListSel")->isVisible());
        const QTextDocument* doc = text->document();
        QCOMPARE(doc->firstBlock().text(), QString("Grado en Enfermería"));
        QCOMPARE(doc->firstBlock().charFormat().foreground().color(), QColor(128, 0, 0));
        bool heading = false;
        bool red = false;
        for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
            if (b.text() == "Perfil del Alumno") {
                heading = b.begin().fragment().charFormat().foreground().color() == QColor(0, 128, 0);
            }
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.charFormat().foreground().color() == QColor(Qt::red)) {
                    red = true;
                    QVERIFY2(QStringList({"trabajar", "profesiones", "ocupación"}).contains(f.text().toLower()),
                             qPrintable(f.text()));
                }
            }
        }
        QVERIFY(heading);
        QVERIFY(red);
        // The universities come back, with the map.
        click("BotUni");
        QVERIFY(!text->isVisible());
        QVERIFY(child<QListWidget>("ListSel")->isVisible());
        QVERIFY(m_starMap->isVisible());
    }

    // Each grouping fills the tree and names itself; a degree node selects it.
    void groupings_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("label");
        QTest::newRow("by group") << 1 << "Por grupos de Grados";
        QTest::newRow("by sector") << 2 << "Por sectores profesionales";
        QTest::newRow("by area") << 3 << "Por áreas de interés";
        QTest::newRow("alphabetical") << 4 << "Por orden alfabético";
    }
    void groupings()
    {
        QFETCH(int, item);
        QFETCH(QString, label);
        click("menunuevo1");
        degrees().chooseGrouping(item);
        auto* tree = child<QTreeWidget>("Tree");
        QVERIFY(tree->isVisible());
        QVERIFY(!child<QListWidget>("Listramas")->isVisible());
        QCOMPARE(child<QLabel>("Labelgrados")->text(), label);
        QVERIFY(tree->topLevelItemCount() > 0);
        QTreeWidgetItem* degree = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it && degree == nullptr; ++it) {
            if ((*it)->data(0, Qt::UserRole).toInt() > 0) {
                degree = *it;
            }
        }
        QVERIFY(degree != nullptr);
        degrees().chooseTreeItem(degree);
        QCOMPARE(degrees().currentDegree(), degree->data(0, Qt::UserRole).toInt());
        QCOMPARE(child<QLabel>("PanelSelTit")->text(), degree->text(0));
        // Every name whole and no half row at the bottom.
        QVERIFY(tree->horizontalScrollBar()->maximum() == 0);
        QCOMPARE((tree->height() - 2 * tree->frameWidth()) % tree->sizeHintForRow(0), 0);
    }

    // Back: a tree or a branch's degrees go back to the branches, the
    // branches to the menu; leaving hides the map.
    void backSteps()
    {
        click("menunuevo1");
        degrees().chooseGrouping(1);
        click("ButtonRetroN");
        QVERIFY(child<QListWidget>("Listramas")->isVisible());
        QVERIFY(!child<QTreeWidget>("Tree")->isVisible());
        pressRow(child<QListWidget>("Listramas"), 0);
        pressRow(child<QListWidget>("listgrados"), 1);
        QVERIFY(m_starMap->isVisible());
        QTest::keyClick(m_screen.get(), Qt::Key_Escape);
        QVERIFY(child<QListWidget>("Listramas")->isVisible());
        click("ButtonRetroN");
        QVERIFY(!child<QFrame>("PanelTree")->isVisible());
        QVERIFY(!child<QListWidget>("ListSel")->isVisible());
        QVERIFY(!m_starMap->isVisible());
        QVERIFY(child<QFrame>("PanelMenu")->isVisible());
        QCOMPARE(m_leaves, 0);
        // The view comes back with its panels where they were.
        click("menunuevo1");
        QCOMPARE(child<QListWidget>("ListSel")->y(), 198 + DegreeBrowserPanel::ViewShift);
    }

    // A degree handed over from elsewhere is shown until one is chosen here.
    void handOver()
    {
        click("menunuevo1");
        pressRow(child<QListWidget>("Listramas"), 4);
        const int medicine = degreeNamed("Medicina");
        QVERIFY(medicine > 0);
        degrees().handOver(medicine);
        degrees().showUniversities();
        QCOMPARE(degrees().currentDegree(), medicine);
        pressRow(child<QListWidget>("listgrados"), 0);
        QCOMPARE(degrees().currentDegree(), degreeNamed("Enfermería"));
        degrees().showRequirements();
        QCOMPARE(degrees().currentDegree(), degreeNamed("Enfermería"));
    }

    // Hiding the screen takes the star map with it.
    void hidingTheScreenHidesTheMap()
    {
        click("menunuevo1");
        pressRow(child<QListWidget>("Listramas"), 4);
        pressRow(child<QListWidget>("listgrados"), 0);
        QVERIFY(m_starMap->isVisible());
        m_screen->hide();
        QVERIFY(!m_starMap->isVisible());
    }

    // Without "grados.txt" the description says so once per attempt and
    // nothing else changes.
    void missingDescriptions()
    {
        MemoryFiles empty;
        HigherStudiesScreen screen(*m_catalogue, m_tables->higherStudies, *m_session, *m_pictures, empty, nullptr,
                                   nullptr, nullptr);
        screen.show();
        screen.showUniversityMenu();
        screen.degrees().openByDegree();
        screen.degrees().selectDegree(1);
        screen.degrees().showDescription();
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages.first().contains("grados.txt"));
        QVERIFY(!screen.findChild<QTextBrowser*>("RichEdit1")->isVisible());
        QVERIFY(screen.degrees().paragraphs().empty());
    }
};

QTEST_MAIN(HigherStudiesScreenTest)
#include "HigherStudiesScreenTest.moc"
