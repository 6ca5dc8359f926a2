// The education-system map on the compiled Spanish edition: curtains opened
// by their arrows, the information pictures, the blinking note, and a map
// where nothing overlaps.
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "core/app/Session.h"
#include "core/app/Startup.h"
#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "gui/app/Fonts.h"
#include "gui/eso/EducationMapPanel.h"

using namespace senvara;

class EducationMapPanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<StartupTables> m_tables;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<EducationMapPanel> m_map;

    QLabel* picture(const char* name) const { return m_map->findChild<QLabel*>(name); }
    void click(const char* name)
    {
        QLabel* p = picture(name);
        QVERIFY2(p != nullptr, name);
        QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, p->rect().center());
    }
    void runTimers()
    {
        for (int i = 0; i < 1000 && (m_map->downTimer()->isActive() || m_map->rightTimer()->isActive()); ++i) {
            m_map->tickCurtains();
        }
    }
    QWidget* curtain(const char* name) const { return m_map->findChild<QWidget*>(name); }

private Q_SLOTS:
    void initTestCase()
    {
        InstallFontSubstitutes();
        m_catalogue = std::make_unique<Catalogue>();
        m_tables = MakeStartupTables();
        m_session = std::make_unique<Session>();
        const DataFolder edition(SENVARA_EDITION_DIR);
        QVERIFY(RunStartup(edition, *m_session, *m_catalogue, *m_tables, StartupHooks{}));
    }

    void init()
    {
        m_map = std::make_unique<EducationMapPanel>(*m_catalogue, 0);
        m_map->show();
        m_map->open();
    }
    void cleanup() { m_map.reset(); }

    // Every arrow opens its curtain(s) and then its timer stops.
    void everyArrowOpensItsCurtains()
    {
        QDir().mkpath(SENVARA_SCREENSHOT_DIR);
        m_map->grab().save(QString(SENVARA_SCREENSHOT_DIR) + "/education-map-closed.png");
        for (const Curtains::Arrow& a : Curtains::Arrows()) {
            const QByteArray name(a.picture.data(), static_cast<qsizetype>(a.picture.size()));
            QVERIFY2(picture(name.constData())->isVisible(), name.constData());
        }
        for (const char* arrow :
             {"Image29", "Image1", "Image4", "Image27", "Image24", "Image6", "Image8", "Image11", "Image13"}) {
            click(arrow);
            QVERIFY2(m_map->downTimer()->isActive() || m_map->rightTimer()->isActive(), arrow);
            runTimers();
        }
        for (const char* name : {"PanelT0", "PanelT1i", "PanelT1d", "PanelT2i", "PanelT2C", "PanelT2D", "PanelT3i",
                                 "PanelT3D", "PanelT4i", "PanelT4D"}) {
            QVERIFY2(!curtain(name)->isVisible(), name);
        }
        m_map->grab().save(QString(SENVARA_SCREENSHOT_DIR) + "/education-map-open.png");
        // Opening again starts nothing new.
        click("Image8");
        m_map->tickCurtains();
        QVERIFY(!m_map->downTimer()->isActive());
    }

    // An information picture lists its texts, headings in maroon.
    void informationPictures()
    {
        for (const std::string_view name : EducationMapInformationPictures()) {
            const QByteArray n(name.data(), static_cast<qsizetype>(name.size()));
            click("Image29");
            runTimers();
            m_map->clickPicture(QString::fromLatin1(n));
            QVERIFY2(m_map->informationPanel()->isVisible(), n.constData());
            QVERIFY2(m_map->informationList()->count() > 0, n.constData());
            QTest::mouseClick(m_map->findChild<QPushButton*>("BotCerrarEx"), Qt::LeftButton);
            QVERIFY(!m_map->informationPanel()->isVisible());
        }
        m_map->clickPicture("Image21");
        QCOMPARE(m_map->informationList()->item(0)->foreground().color(), QColor(128, 0, 0));
        m_map->grab().save(QString(SENVARA_SCREENSHOT_DIR) + "/education-map-information.png");
    }

    // The note blinks for 17 ticks and then stays.
    void theNoteBlinks()
    {
        auto* note = m_map->findChild<QLabel*>("LabelNota");
        const QString text = note->text();
        QVERIFY(!text.isEmpty());
        QVERIFY(m_map->noteTimer()->isActive());
        QStringList seen;
        for (int i = 0; i < 17; ++i) {
            m_map->tickNote();
            seen << (note->text().isEmpty() ? "0" : "1");
        }
        QCOMPARE(seen.join(""), QString("10101010101010101"));
        QVERIFY(!m_map->noteTimer()->isActive());
        QCOMPARE(note->text(), text);
    }

    // No two texts of the map overlap, and every text fits its label.
    void nothingOverlaps()
    {
        click("Image29");
        runTimers();
        const QList<QLabel*> labels = m_map->findChildren<QLabel*>();
        for (QLabel* a : labels) {
            if (a->text().isEmpty() || !a->isVisible()) {
                continue;
            }
            const QRect need = a->fontMetrics().boundingRect(a->rect(), Qt::TextWordWrap | a->alignment(), a->text());
            QVERIFY2(need.height() <= a->height() && need.width() <= a->width(), qPrintable(a->objectName()));
            for (QLabel* b : labels) {
                if (a == b || !b->isVisible() || b->parentWidget() != a->parentWidget()) {
                    continue;
                }
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " / " + b->objectName()));
            }
        }
    }
};

QTEST_MAIN(EducationMapPanelTest)
#include "EducationMapPanelTest.moc"
