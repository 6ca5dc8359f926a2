// The ESO screen on the compiled Spanish edition: its two ways in, the
// questionnaires' sub-menu, the help messages, the answer grid, the results
// with their hint and an area's studies, the arrow after the check, the
// restart question and the name asked before printing.
#include <QFrame>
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
#include "core/eso/EsoQuestionnaire.h"
#include "gui/app/Fonts.h"
#include "gui/app/Messages.h"
#include "gui/common/HelpPanel.h"
#include "gui/common/Pictures.h"
#include "gui/common/QtText.h"
#include "gui/eso/EducationMapPanel.h"
#include "gui/eso/EsoQuestionnairePanel.h"
#include "gui/eso/EsoScreen.h"

using namespace senvara;

class EsoScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Catalogue> m_catalogue;
    std::unique_ptr<StartupTables> m_tables;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<Pictures> m_pictures;
    std::unique_ptr<EsoScreen> m_screen;
    int m_leaves = 0;
    int m_gm = 0;
    QStringList m_questions;
    bool m_yes = false;
    std::optional<QString> m_name;

    template <typename T> T* child(const char* name) const { return m_screen->findChild<T*>(name); }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void hover(QWidget* w)
    {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
    }
    EsoQuestionnairePanel& questionnaire() { return *m_screen->questionnaire(); }
    void pressRow(int row, int times = 1)
    {
        auto* grid = child<QTableWidget>("Gcuestio");
        for (int i = 0; i < times; ++i) {
            grid->scrollToItem(grid->item(row, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                              grid->visualItemRect(grid->item(row, 0)).center());
        }
    }
    QString cell(int row, int column) const { return child<QTableWidget>("Gcuestio")->item(row, column)->text(); }
    QStringList helpLines() const
    {
        QStringList lines;
        HelpPanel* help = m_screen->helpPanel();
        for (int i = 1; i <= help->labelCount(); ++i) {
            lines << help->label(i)->text();
        }
        return lines;
    }
    void typeHelp()
    {
        for (int i = 0; i < 12; ++i) {
            m_screen->helpPanel()->step();
        }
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
        Messages::setRecorder([](const QString&) {});
    }

    void init()
    {
        *m_session = Session{};
        m_screen = std::make_unique<EsoScreen>(*m_catalogue, m_tables->eso, *m_session, *m_pictures, nullptr, nullptr,
                                               nullptr);
        m_leaves = 0;
        m_gm = 0;
        m_questions.clear();
        m_yes = false;
        m_name.reset();
        m_screen->leave = [this] { ++m_leaves; };
        m_screen->openGmQuestionnaire = [this] { ++m_gm; };
        m_screen->askYesNo = [this](const QString& q) {
            m_questions << q;
            return m_yes;
        };
        m_screen->askName = [this](const QString& q) {
            m_questions << q;
            return m_name;
        };
        m_screen->enter(EsoScreen::Mode::Questionnaire);
        m_screen->show();
    }
    void cleanup() { m_screen.reset(); }

    // The two doors show their own buttons, stacked from the top.
    void doorsShowTheirButtons()
    {
        QVERIFY(child<QPushButton>("botCuestio")->isVisible());
        QVERIFY(!child<QPushButton>("BotItinerarios")->isVisible());
        QCOMPARE(child<QPushButton>("BitAcabarLogse")->y(), 10 + 56);
        m_screen->enter(EsoScreen::Mode::Itineraries);
        QVERIFY(!child<QPushButton>("botCuestio")->isVisible());
        QVERIFY(child<QPushButton>("BotExplica")->isVisible());
        QCOMPARE(child<QPushButton>("BotItinerarios")->y(), 10);
        click("BotExplica");
        QVERIFY(m_screen->map()->isVisible());
        click("BitAcabarLogse");
        QCOMPARE(m_leaves, 1);
        QVERIFY(!m_screen->map()->isVisible());
    }

    // Showing the screen for the questionnaire types help message 1; a
    // message number without a message types the last one again.
    void helpMessages()
    {
        typeHelp();
        QCOMPARE(helpLines().mid(1, 3),
                 QStringList({"Pasa el ratón por", "«Cuestionario» y elige", "uno de los tres."}));
        m_screen->showHelp(30);
        typeHelp();
        QCOMPARE(helpLines().mid(1, 3),
                 QStringList({"Pasa el ratón por", "«Cuestionario» y elige", "uno de los tres."}));
    }

    void subMenuFollowsTheMouse()
    {
        auto* menu = child<QFrame>("PanelMenu2");
        hover(child<QPushButton>("botCuestio"));
        QVERIFY(menu->isVisible());
        hover(child<QPushButton>("BotCuestio1"));
        QVERIFY(menu->isVisible());
        hover(child<QLabel>("degradeIti"));
        QVERIFY(!menu->isVisible());
    }

    // A click cycles the answer and its stars; Enter the answer only.
    void answering()
    {
        hover(child<QPushButton>("botCuestio"));
        click("BotCuestio1");
        auto* grid = child<QTableWidget>("Gcuestio");
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->rowCount(), questionnaire().run().questionCount());
        QVERIFY(!child<QPushButton>("BitAcabarLogse")->isVisible());
        QVERIFY(!child<QPushButton>("botCuestio")->isEnabled());
        QVERIFY(cell(0, 1).isEmpty());
        pressRow(0);
        const QString firstLabel = cell(0, 1);
        const QString firstStars = cell(0, 2);
        QVERIFY(!firstLabel.isEmpty());
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(cell(0, 1) != firstLabel);
        QCOMPARE(cell(0, 2), firstStars);
        // Every question whole in its column.
        QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QString text = cell(r, 0);
            QVERIFY2(grid->fontMetrics().horizontalAdvance(text) + 8 <= grid->columnWidth(0), qPrintable(text));
        }
        // Escape ends it: the menu comes back.
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(!grid->isVisible());
        QVERIFY(child<QPushButton>("BitAcabarLogse")->isVisible());
        QVERIFY(child<QPushButton>("botCuestio")->isEnabled());
    }

    // The complete results: whole rows, the hint that covers no text, an
    // area's studies, and the restart question the next time.
    void completeResults()
    {
        hover(child<QPushButton>("botCuestio"));
        click("BotCuestio1");
        for (int r = 0; r < 35; ++r) {
            pressRow(r, 2);
        }
        click("BotResCues");
        auto* list = child<QListWidget>("ListresCues");
        QVERIFY(list->isVisible());
        QVERIFY(child<QPushButton>("grabar")->isVisible());
        QVERIFY(!child<QPushButton>("BotContinuar")->isVisible());
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(list->viewport()->height() % 20, 0);
        QVERIFY(QFontInfo(list->font()).fixedPitch());
        // The hint stands where no line has text.
        questionnaire().pointAtResultLine(FirstRankingLine);
        auto* hint = child<QLabel>("LabelAviso");
        QVERIFY(hint->isVisible());
        for (int line = 0; line < list->count(); ++line) {
            const QRect r = list->visualItemRect(list->item(line));
            const int textWidth = 24 + list->fontMetrics().horizontalAdvance(list->item(line)->text().trimmed());
            const QRect text(list->viewport()->mapTo(m_screen.get(), r.topLeft()), QSize(textWidth, r.height()));
            QVERIFY2(!text.intersects(hint->geometry()), qPrintable(list->item(line)->text()));
        }
        questionnaire().pointAtResultLine(5);
        QVERIFY(!hint->isVisible());
        // Lines outside the ranking do nothing; a ranking line lists its area's studies.
        questionnaire().clickResultLine(5);
        QVERIFY(!child<QFrame>("PanelCar")->isVisible());
        questionnaire().clickResultLine(FirstRankingLine);
        QVERIFY(child<QFrame>("PanelCar")->isVisible());
        QVERIFY(child<QListWidget>("ListCar")->count() > 3);
        // Cancelling the name prints nothing and keeps no name.
        click("ImpResul");
        QCOMPARE(m_questions.last(), ToQStringTrimmed(m_catalogue->Texts.Named(339)));
        QVERIFY(m_session->StudentName.empty());
        m_name = QStringLiteral("Lucía Pérez");
        click("ImpResul");
        QCOMPARE(ToQString(m_session->StudentName), QStringLiteral("Lucía Pérez  -  4º de ESO"));
        click("AcabarCues");
        // Starting again asks first; No keeps the answers.
        hover(child<QPushButton>("botCuestio"));
        click("BotCuestio1");
        QCOMPARE(m_questions.last(), ToQStringTrimmed(m_catalogue->Texts.Named(329)));
        QVERIFY(!cell(0, 1).isEmpty());
    }

    // A check under 5 shows the arrow, which leads to FP Grado Medio.
    void weakCheckLeadsToFpGradoMedio()
    {
        hover(child<QPushButton>("botCuestio"));
        click("BotCuestio3");
        QCOMPARE(child<QTableWidget>("Gcuestio")->rowCount(), EsoCheckLength);
        click("BotResCues");
        QVERIFY(child<QPushButton>("BotContinuar")->isVisible());
        QVERIFY(!child<QPushButton>("grabar")->isVisible());
        click("BotContinuar");
        QCOMPARE(m_gm, 1);
        QVERIFY(m_session->GmQuestionnaireRequested);
        QVERIFY(!child<QListWidget>("ListresCues")->isVisible());
        QVERIFY(child<QPushButton>("botCuestio")->isEnabled());
    }

    // The Grado Medio questionnaire button forgets the name and opens it.
    void gmQuestionnaireButton()
    {
        m_session->StudentName = "Ana";
        hover(child<QPushButton>("botCuestio"));
        click("BotCuestio2");
        QCOMPARE(m_gm, 1);
        QVERIFY(m_session->GmQuestionnaireRequested);
        QVERIFY(m_session->StudentName.empty());
    }
};

QTEST_MAIN(EsoScreenTest)
#include "EsoScreenTest.moc"
