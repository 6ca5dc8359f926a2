// The Grado Medio questionnaire on the FP Grado Medio screen, on the compiled
// Spanish edition: the areas with their icons, the helicopter hint when
// nothing is ticked, the activities, the titles by family, the steps back
// with their ticks, a title shrinking into ListPeque beside its map, the
// centres of a community, the printout to PDF with the student's name,
// leaving, and the by-place row.
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "core/vocational/CentreFinder.h"
#include "core/vocational/FpGmLists.h"
#include "core/vocational/GmQuestionnaire.h"
#include "gui/app/Fonts.h"
#include "gui/app/Messages.h"
#include "gui/app/TestDriver.h"
#include "gui/common/Lists.h"
#include "gui/common/Pictures.h"
#include "gui/common/Printer.h"
#include "gui/common/QtText.h"
#include "gui/vocational/FpGmScreen.h"
#include "gui/vocational/GmQuestionnairePanel.h"
#include "gui/vocational/MapView.h"

using namespace senvara;

namespace {

// The area rows of the Spanish edition this test ticks (0-based).
constexpr int kOfficeRow = 2;    // "Oficina, administración, comercio ..." (code 3)
constexpr int kComputingRow = 4; // "Informática, electricidad, ..." (code 5)

} // namespace

class GmQuestionnairePanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<StartupTables> m_tables;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<Pictures> m_pictures;
    std::unique_ptr<Printer> m_printer;
    std::unique_ptr<FpGmScreen> m_screen;
    QTemporaryDir m_dir;
    QStringList m_messages;
    int m_leaves = 0;

    template <typename T> T* child(const char* name) const { return m_screen->findChild<T*>(name); }
    QListWidget* list(const char* name) const { return child<QListWidget>(name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    GmQuestionnairePanel& panel() const { return m_screen->questionnaire(); }
    QString text(int line) const { return ToQStringTrimmed(m_catalogue->Texts.Named(line)); }

    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // A click on a row, as the mouse gives it: it ticks or unticks a row of
    // the area and activity lists, and chooses a row of the result lists.
    void pressRow(QListWidget* l, int row)
    {
        l->scrollToItem(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(row)).center());
    }

    void clickMap(const char* name, int x, int y)
    {
        auto* map = child<MapView>(name);
        const QPoint at = map->toWidget(x, y) - QPoint(1, 1);
        QTest::mouseMove(map, at);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, at);
    }

    // The screen shown for the questionnaire, as the ESO screen shows it.
    void openQuestionnaire()
    {
        m_screen->hide();
        m_session->GmQuestionnaireRequested = true;
        m_screen->show();
    }

    // The rows of a list whose check box is ticked.
    static QList<int> tickedRows(const QListWidget& l)
    {
        QList<int> rows;
        for (int r = 0; r < l.count(); ++r) {
            if (l.item(r)->checkState() == Qt::Checked) {
                rows << r;
            }
        }
        return rows;
    }

    // Office and computing ticked; then the first and the eighth activity
    // (office papers and assembling computers): two families with one title each.
    void reachTheResults()
    {
        pressRow(list("ListGM"), kOfficeRow);
        pressRow(list("ListGM"), kComputingRow);
        click("BitFleGMde");
        pressRow(list("ListGM2"), 0);
        pressRow(list("ListGM2"), 7);
        click("BitFleGMde");
    }

    // The first title of the results on the map, the list shrunk into ListPeque.
    int chooseFirstTitle()
    {
        const std::vector<GmResultRow>& rows = panel().run().resultRows();
        const auto title = std::find_if(rows.begin(), rows.end(), [](const GmResultRow& r) { return r.title > 0; });
        const int row = static_cast<int>(title - rows.begin());
        pressRow(list("ListGM"), row);
        for (int tick = 0; tick < GmQuestionnairePanel::ReduceTicks; ++tick) {
            panel().tickReduce();
        }
        return row;
    }

    // Visible widgets of the screen, other than its background, that overlap.
    QStringList overlaps() const
    {
        QList<QWidget*> shown;
        for (QWidget* w : m_screen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString name = w->objectName();
            if (w->isVisible() && name != "degradeMapa2" && !name.startsWith("Til")) {
                shown << w;
            }
        }
        QStringList found;
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                if (shown[i]->geometry().intersects(shown[j]->geometry())) {
                    found << shown[i]->objectName() + "/" + shown[j]->objectName();
                }
            }
        }
        return found;
    }

    // Every row of a list shows whole, none cut at the bottom, no horizontal
    // scroll bar, and each text fits its row (`before`: what the row draws
    // ahead of its text).
    static void checkRowsFit(const QListWidget& l, int before)
    {
        QCOMPARE(l.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        const int rowHeight = l.visualItemRect(l.item(0)).height();
        QVERIFY(rowHeight > 0);
        QCOMPARE(l.viewport()->height() % rowHeight, 0);
        for (int r = 0; r < l.count(); ++r) {
            const QListWidgetItem* item = l.item(r);
            const int width = QFontMetrics(item->font()).horizontalAdvance(item->text());
            QVERIFY2(width + before + 2 * CellTextMargin <= RowWidth(l), qPrintable(item->text()));
        }
    }

    void recordMessages()
    {
        Messages::setRecorder([this](const QString& said) { m_messages << said; });
    }

    // The next printout goes to `file`, as a script's print-to sends it.
    bool printTo(const QString& file)
    {
        const QString script = m_dir.filePath("print-to.script");
        QFile out(script);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
        out.write(("print-to " + file + "\n").toUtf8());
        out.close();
        TestDriver driver(script, [] { return nullptr; });
        QString error;
        if (!driver.load(&error)) {
            return false;
        }
        QSignalSpy finished(&driver, &TestDriver::finished);
        driver.start();
        const bool ended = finished.count() > 0 || finished.wait();
        recordMessages(); // the driver's recorder leaves with it
        return ended && finished.count() == 1 && finished.first().first().toInt() == 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstallFontSubstitutes();
        QVERIFY(m_dir.isValid());
        m_catalogue = std::make_unique<Catalogue>();
        m_tables = MakeStartupTables();
        m_session = std::make_unique<Session>();
        const DataFolder edition(SENVARA_EDITION_DIR);
        QVERIFY(RunStartup(edition, *m_session, *m_catalogue, *m_tables, StartupHooks{}));
        m_pictures = std::make_unique<Pictures>(QDir(SENVARA_EDITION_DIR));
        m_printer = std::make_unique<Printer>(QDir(SENVARA_EDITION_DIR));
    }

    void init()
    {
        m_session->AnimatedEntrance = false;
        m_session->StudentName.clear();
        m_screen = std::make_unique<FpGmScreen>(*m_catalogue, m_tables->fpGm, m_tables->gmQuestionnaire, *m_session,
                                                *m_pictures, m_printer.get());
        m_leaves = 0;
        m_screen->leave = [this] { ++m_leaves; };
        m_messages.clear();
        recordMessages();
        TestDriver::takePrintTarget();
        openQuestionnaire();
    }

    void cleanup()
    {
        m_screen.reset();
        Messages::setRecorder({});
        m_session->GmQuestionnaireRequested = false;
    }

    // The entrance: the eleven areas with the main menu's icons, rows of 30
    // pixels, every text whole; the hint slides in above the list.
    void theEntranceShowsTheAreasWithTheirIcons()
    {
        auto* areas = list("ListGM");
        QVERIFY(areas->isVisible());
        QCOMPARE(areas->count(), GmAreaRowCount);
        const auto icons = m_pictures->list(IconPictures);
        QVERIFY(icons.has_value());
        for (int r = 0; r < areas->count(); ++r) {
            QCOMPARE(areas->item(r)->text(), ToQString(panel().run().areaRows()[static_cast<std::size_t>(r)]));
            QCOMPARE(areas->item(r)->checkState(), Qt::Unchecked);
            QCOMPARE(areas->visualItemRect(areas->item(r)).height(), GmQuestionnairePanel::AreaRowHeight);
            QCOMPARE(areas->item(r)->icon().pixmap(30, 30).toImage(), icons->frame(r).toImage());
        }
        // All eleven at once, no scrolling.
        QCOMPARE(areas->viewport()->height(), GmAreaRowCount * GmQuestionnairePanel::AreaRowHeight);
        const int checkBox = areas->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, areas);
        checkRowsFit(*areas, checkBox + 30 + 4 * CellTextMargin);

        for (const char* shown : {"BitFleGMde", "BotSalirCues"}) {
            QVERIFY2(button(shown)->isVisible(), shown);
        }
        for (const char* hidden : {"BitFleGMiz", "BotImprimirCuesGM", "botTit2", "botLug2", "botSalir"}) {
            QVERIFY2(!button(hidden)->isVisible(), hidden);
        }
        QVERIFY(!button("BitFleGMde")->icon().isNull());
        QCOMPARE(button("BotSalirCues")->text(), text(54));

        auto* hint = child<QLabel>("LabAyuGM");
        auto* heli = child<QLabel>("HeliPeque");
        QCOMPARE(hint->text(), text(163));
        QCOMPARE(hint->x(), m_screen->width() - 30);
        int ticks = 0;
        for (; ticks < 40 && hint->x() >= 300; ++ticks) {
            m_screen->tickSlide();
        }
        QCOMPARE(ticks, 18); // 40 pixels a tick
        QVERIFY(hint->isVisible());
        QVERIFY(heli->isVisible());
        QVERIFY(hint->x() < 300);
        QCOMPARE(heli->x(), hint->x() - 85);
        QVERIFY(QFontMetrics(hint->font()).horizontalAdvance(hint->text()) + 2 * hint->indent() <= hint->width());
        QVERIFY2(overlaps().isEmpty(), qPrintable(overlaps().join(", ")));
    }

    // Nothing ticked: the helicopter flies in and the character points at the
    // box that says what to do; the list stays as it was. Every step that
    // asks for ticks does so; the arrow closes the box.
    void nothingTickedBringsTheHelicopterHint()
    {
        auto* heli = child<QLabel>("he");
        auto* guide = child<QLabel>("CajaGuia");
        auto* pointer = child<QLabel>("Puntero");
        const QString first = text(160);
        for (const char* step : {"areas", "activities"}) {
            click("BitFleGMde");
            QVERIFY2(heli->isVisible(), step);
            const QPoint start = heli->pos();
            for (int tick = 0; tick < 9; ++tick) {
                m_screen->tickFly();
            }
            QCOMPARE(heli->pos(), start + QPoint(72, 0));
            for (int frame = 0; frame < 8; ++frame) {
                m_screen->tickPointer();
            }
            QVERIFY2(guide->isVisible(), step);
            QVERIFY(guide->text().startsWith(first));
            QVERIFY(guide->text().contains(text(162)));
            QVERIFY(!heli->isVisible());
            // The character stands whole on the screen.
            QVERIFY2(m_screen->rect().contains(pointer->geometry()), step);
            QVERIFY(m_screen->rect().contains(guide->geometry()));
            if (panel().run().step() == GmStep::Areas) {
                QVERIFY(list("ListGM")->isVisible());
                pressRow(list("ListGM"), kOfficeRow);
                click("BitFleGMde");
                QVERIFY(!guide->isVisible());
                QVERIFY(!pointer->isVisible());
                QVERIFY(list("ListGM2")->isVisible());
            }
        }
        QCOMPARE(panel().run().step(), GmStep::Activities);
        QVERIFY(list("ListGM2")->isVisible());
    }

    // Ticked areas list their activities (the chosen codes, from core);
    // ticked activities give the titles under their families; each step back
    // shows the earlier ticks again.
    void areasActivitiesAndResultsWithTheirTicks()
    {
        auto* areas = list("ListGM");
        auto* activities = list("ListGM2");
        pressRow(areas, kComputingRow);
        pressRow(areas, kOfficeRow);
        pressRow(areas, 0);
        pressRow(areas, 0); // ticked and unticked
        QCOMPARE(tickedRows(*areas), (QList<int>{kOfficeRow, kComputingRow}));
        click("BitFleGMde");
        QVERIFY(activities->isVisible());
        QVERIFY(!areas->isVisible());
        QVERIFY(button("BitFleGMiz")->isVisible());
        QCOMPARE(child<QLabel>("LabAyuGM")->text(), text(164) + " " + text(165));
        const std::vector<GmActivityRow> expected = GmActivitiesOfAreas(m_tables->gmQuestionnaire, {3, 5});
        QVERIFY(expected.size() > 8);
        QCOMPARE(activities->count(), static_cast<int>(expected.size()));
        for (int r = 0; r < activities->count(); ++r) {
            QCOMPARE(activities->item(r)->text(), ToQString(expected[static_cast<std::size_t>(r)].text));
        }
        QCOMPARE(activities->verticalScrollBar()->value(), 0);
        const int checkBox = activities->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, activities);
        checkRowsFit(*activities, checkBox + 4 * CellTextMargin);
        QVERIFY2(overlaps().isEmpty(), qPrintable(overlaps().join(", ")));

        pressRow(activities, 0);
        pressRow(activities, 7);
        QCOMPARE(tickedRows(*activities), (QList<int>{0, 7}));
        click("BitFleGMde");
        auto* results = list("ListGM");
        QVERIFY(results->isVisible());
        QVERIFY(!activities->isVisible());
        QVERIFY(!button("BitFleGMde")->isVisible());
        QCOMPARE(child<QLabel>("LabAyuGM")->text(), text(189));
        const GmResultList titles = GmResults(*m_catalogue, {expected[0].code, expected[7].code});
        QVERIFY(!titles.error);
        QCOMPARE(results->count(), static_cast<int>(titles.rows.size()));
        int headings = 0;
        for (int r = 0; r < results->count(); ++r) {
            const GmResultRow& row = titles.rows[static_cast<std::size_t>(r)];
            QListWidgetItem* item = results->item(r);
            QCOMPARE(item->text(), ToQString(row.text));
            QCOMPARE(item->font().bold(), row.title == 0);
            QCOMPARE(bool(item->flags() & Qt::ItemIsSelectable), row.title != 0);
            QCOMPARE(item->data(Qt::CheckStateRole).isValid(), false); // no check boxes here
            if (row.title == 0) {
                ++headings;
                QVERIFY(item->text().startsWith(" - " + text(583) + ":  "));
            }
        }
        QCOMPARE(headings, 2);
        checkRowsFit(*results, 0);
        QVERIFY2(overlaps().isEmpty(), qPrintable(overlaps().join(", ")));

        click("BitFleGMiz");
        QVERIFY(activities->isVisible());
        QVERIFY(!results->isVisible());
        QCOMPARE(tickedRows(*activities), (QList<int>{0, 7}));
        click("BitFleGMiz");
        QVERIFY(areas->isVisible());
        QCOMPARE(areas->count(), GmAreaRowCount);
        QCOMPARE(tickedRows(*areas), (QList<int>{kOfficeRow, kComputingRow}));
        QVERIFY(!areas->item(0)->icon().isNull());
        QVERIFY(!button("BitFleGMiz")->isVisible());
        QCOMPARE(child<QLabel>("LabAyuGM")->text(), text(163));
        // Forward again: the activities keep their ticks.
        click("BitFleGMde");
        QCOMPARE(tickedRows(*activities), (QList<int>{0, 7}));
    }

    // A result title: the list shrinks a few ticks of TimerReduce into
    // ListPeque, then the map (without stars), the title's name and the
    // same rows beside the map; a community lists its centres and the
    // questionnaire can be printed; another title of ListPeque starts again.
    void aTitleGoesToTheMapAndACommunityToItsCentres()
    {
        reachTheResults();
        auto* results = list("ListGM");
        auto* small = list("ListPeque");
        QTimer* reduce = &panel().reduceTimer();
        const std::vector<GmResultRow> rows = panel().run().resultRows();
        const QRect full = results->geometry();
        const auto title = std::find_if(rows.begin(), rows.end(), [](const GmResultRow& r) { return r.title > 0; });
        const int row = static_cast<int>(title - rows.begin());
        pressRow(results, row);
        QVERIFY(reduce->isActive());
        QCOMPARE(reduce->interval(), 100);
        QVERIFY(!child<QLabel>("LabAyuGM")->isVisible());
        QVERIFY(!small->isVisible());
        QVERIFY(!child<MapView>("mapa")->isVisible());
        int top = results->y();
        for (int tick = 1; tick < GmQuestionnairePanel::ReduceTicks; ++tick) {
            panel().tickReduce();
            QVERIFY(results->isVisible());
            QVERIFY(results->y() > top);
            QVERIFY(results->width() < full.width());
            top = results->y();
        }
        panel().tickReduce();
        QVERIFY(!reduce->isActive());
        QVERIFY(!results->isVisible());
        QCOMPARE(results->geometry().topLeft(), full.topLeft()); // its place for the way back
        QVERIFY(small->isVisible());
        QCOMPARE(small->count(), static_cast<int>(rows.size()));
        QCOMPARE(small->currentRow(), row);
        checkRowsFit(*small, 0);

        auto* map = child<MapView>("mapa");
        QVERIFY(map->isVisible());
        QCOMPARE(m_screen->finder().mode(), FinderMode::ByTitle);
        QCOMPARE(m_screen->finder().selectedTitle(), title->title);
        QCOMPARE(child<QLabel>("PanelCarSel")->text(), ToQString(title->text));
        QVERIFY(child<QLabel>("PanelSelTit")->isVisible());
        // No star: the map is the plain picture.
        const MapView plain("plain", m_pictures->bitmap("mapa"), map->scale());
        QCOMPARE(map->canvas(), plain.canvas());
        QVERIFY(!button("BotImprimirCuesGM")->isVisible());
        QVERIFY(button("BitFleGMiz")->isVisible());
        QVERIFY(!button("BitFleGMde")->isVisible());
        QVERIFY2(overlaps().isEmpty(), qPrintable(overlaps().join(", ")));

        clickMap("mapa", 114, 87); // Madrid
        auto* grid = child<QTableWidget>("reja");
        QVERIFY(grid->isVisible());
        QVERIFY(grid->rowCount() > 2);
        QVERIFY(button("BotImprimirCuesGM")->isVisible());
        QCOMPARE(button("BotImprimirCuesGM")->text(), text(36));
        QVERIFY(panel().run().printable());
        const Printout printout = panel().run().printout("Ana");
        QVERIFY(std::any_of(printout.lines.begin(), printout.lines.end(), [&](const std::string& line) {
            return ToQString(line).startsWith(text(592) + ": " + ToQString(title->text));
        }));
        QVERIFY2(overlaps().isEmpty(), qPrintable(overlaps().join(", ")));

        // Another title of the list: the grid goes, the print button too.
        const auto other = std::find_if(rows.rbegin(), rows.rend(),
                                        [&](const GmResultRow& r) { return r.title > 0 && r.title != title->title; });
        QVERIFY(other != rows.rend());
        pressRow(small, static_cast<int>(rows.rend() - other) - 1);
        QCOMPARE(m_screen->finder().selectedTitle(), other->title);
        QCOMPARE(child<QLabel>("PanelCarSel")->text(), ToQString(other->text));
        QVERIFY(!grid->isVisible());
        QVERIFY(!button("BotImprimirCuesGM")->isVisible());
        QVERIFY(map->isVisible());
        // A heading row chooses nothing.
        pressRow(small, 0);
        QCOMPARE(m_screen->finder().selectedTitle(), other->title);

        // Back: the result list in its place, the map and its panels gone.
        click("BitFleGMiz");
        QVERIFY(results->isVisible());
        QCOMPARE(results->geometry().topLeft(), full.topLeft());
        for (QWidget* gone : std::initializer_list<QWidget*>{small, map, grid, child<QLabel>("PanelCarSel"),
                                                             child<QLabel>("PanelSelTit"), list("listSelFP")}) {
            QVERIFY2(!gone->isVisible(), qPrintable(gone->objectName()));
        }
        QCOMPARE(panel().run().step(), GmStep::Results);
    }

    // Going back while the list shrinks leaves it whole in its place.
    void backWhileTheListShrinks()
    {
        reachTheResults();
        auto* results = list("ListGM");
        const QRect full = results->geometry();
        pressRow(results, 1);
        panel().tickReduce();
        panel().tickReduce();
        QVERIFY(results->geometry() != full);
        click("BitFleGMiz");
        QVERIFY(!panel().reduceTimer().isActive());
        QVERIFY(results->isVisible());
        QCOMPARE(results->geometry().topLeft(), full.topLeft());
        QCOMPARE(results->width(), full.width());
        QVERIFY(!list("ListPeque")->isVisible());
        QVERIFY(!child<MapView>("mapa")->isVisible());
    }

    // Printing asks the student's name once (the confirm dialog's question),
    // heads the printout with it and writes the pages; a cancelled name
    // prints nothing.
    void printingAsksTheNameAndPrints()
    {
        QStringList asked;
        QList<std::optional<QString>> answers{std::nullopt, QString("  Ana García López  ")};
        m_screen->askName = [&](const QString& question) -> std::optional<QString> {
            asked << question;
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        };
        reachTheResults();
        chooseFirstTitle();
        clickMap("mapa", 114, 87);
        QVERIFY(button("BotImprimirCuesGM")->isVisible());

        const QString file = m_dir.filePath("cuestionario.pdf");
        QVERIFY(printTo(file));
        click("BotImprimirCuesGM"); // cancelled
        QCOMPARE(asked, QStringList{text(339)});
        QVERIFY(m_session->StudentName.empty());
        QVERIFY(!QFile::exists(file));
        QVERIFY(m_messages.filter("print:").isEmpty());

        click("BotImprimirCuesGM");
        QCOMPARE(asked.size(), 2);
        QCOMPARE(ToQString(m_session->StudentName), QString("Ana García López"));
        QCOMPARE(m_messages.filter("print:").size(), 1);
        QVERIFY(m_messages.filter("print:")[0].startsWith("print: " + file + " ("));
        QVERIFY(QFile::exists(file));

        // The name is kept for the next printout of this questionnaire.
        const QString again = m_dir.filePath("otra vez.pdf");
        QVERIFY(printTo(again));
        click("BotImprimirCuesGM");
        QCOMPARE(asked.size(), 2);
        QVERIFY(QFile::exists(again));

        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            QSKIP("pdftotext (poppler-utils) is not installed");
        }
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", file, "-"});
        QVERIFY(pdftotext.waitForFinished());
        const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString& expected :
             {QString("Ana García López"), text(594), text(595), text(592), text(593), QString("ejemplo")}) {
            QVERIFY2(printed.contains(expected), qPrintable(expected));
        }
    }

    // BotSalirCues: the flags cleared, the questionnaire and the map gone,
    // and the section's way out (or the questionnaire's own, when given).
    void leavingClearsTheFlagsAndHidesEverything()
    {
        reachTheResults();
        chooseFirstTitle();
        clickMap("mapa", 114, 87);
        m_session->StudentName = "Ana";
        click("BotSalirCues");
        QCOMPARE(m_leaves, 1);
        QVERIFY(!m_session->GmQuestionnaireRequested);
        QVERIFY(m_session->StudentName.empty());
        for (const char* name :
             {"ListGM", "ListGM2", "ListPeque", "BitFleGMde", "BitFleGMiz", "BotSalirCues", "BotImprimirCuesGM", "mapa",
              "reja", "PanelCarSel", "PanelSelTit", "LabAyuGM", "HeliPeque", "LabelEjemplos", "listSelFP"}) {
            QVERIFY2(!child<QWidget>(name)->isVisible(), name);
        }
        QCOMPARE(m_screen->finder().mode(), FinderMode::None);
        // Shown again without the request: the start page.
        m_screen->hide();
        m_screen->show();
        QVERIFY(button("botTit2")->isVisible());

        int questionnaireLeaves = 0;
        m_screen->leaveQuestionnaire = [&] { ++questionnaireLeaves; };
        openQuestionnaire();
        QVERIFY(list("ListGM")->isVisible());
        QVERIFY(!button("botTit2")->isVisible());
        click("BotSalirCues");
        QCOMPARE(questionnaireLeaves, 1);
        QCOMPARE(m_leaves, 1);
    }

    // Each showing with the request starts again at the areas, nothing ticked.
    void everyShowingStartsAgainAtTheAreas()
    {
        reachTheResults();
        chooseFirstTitle();
        openQuestionnaire();
        QCOMPARE(panel().run().step(), GmStep::Areas);
        QVERIFY(list("ListGM")->isVisible());
        QCOMPARE(list("ListGM")->count(), GmAreaRowCount);
        QVERIFY(tickedRows(*list("ListGM")).isEmpty());
        for (const char* gone : {"ListPeque", "mapa", "PanelCarSel"}) {
            QVERIFY2(!child<QWidget>(gone)->isVisible(), gone);
        }
    }

    // The by-place row gives way to the finder by place; the request ends.
    void theByPlaceRowStartsTheWayByPlace()
    {
        pressRow(list("ListGM"), kOfficeRow);
        pressRow(list("ListGM"), GmByPlaceRow);
        click("BitFleGMde");
        QVERIFY(!m_session->GmQuestionnaireRequested);
        QCOMPARE(m_screen->finder().mode(), FinderMode::ByPlace);
        QVERIFY(child<MapView>("mapa")->isVisible());
        QVERIFY(button("BotRetrocederFP")->isVisible());
        for (const char* gone : {"ListGM", "BitFleGMde", "BotSalirCues", "LabAyuGM", "HeliPeque"}) {
            QVERIFY2(!child<QWidget>(gone)->isVisible(), gone);
        }
        // Back from the map: the section's start page.
        click("BotRetrocederFP");
        QVERIFY(button("botTit2")->isVisible());
    }

    // A title code that breaks the rule is said in a message; the activities
    // stay on show with their ticks.
    void aBrokenTitleCodeIsSaidAndLosesNothing()
    {
        auto& line = m_tables->gmQuestionnaire.GmActivityLines[1];
        const std::string kept(line.view());
        line = "#T" + kept.substr(2);
        pressRow(list("ListGM"), kOfficeRow);
        click("BitFleGMde");
        pressRow(list("ListGM2"), 0);
        click("BitFleGMde");
        line = kept;
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages[0].contains("#T"));
        QVERIFY(list("ListGM2")->isVisible());
        QCOMPARE(tickedRows(*list("ListGM2")), QList<int>{0});
        QCOMPARE(panel().run().step(), GmStep::Activities);
    }
};

QTEST_MAIN(GmQuestionnairePanelTest)
#include "GmQuestionnairePanelTest.moc"
