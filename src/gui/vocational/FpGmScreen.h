#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/print/Listing.h"
#include "core/vocational/CentreFinder.h"
#include "core/vocational/FpGmLists.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace senvara {

struct Catalogue;
struct FpGmTables;
struct GmQuestionnaireTables;
struct Session;
class Blink;
class GmQuestionnairePanel;
class MapFinder;
class PictureList;
class Pictures;
class Printer;

// The FP Grado Medio section (TForm3): by title — groups, families, titles, a
// title's requirements, job posts and modules and the map with a star on
// every community that teaches it, then the centres of a community — or by
// place — a community, a place or district or zone, a locality and the
// titles each centre teaches. It also runs the short Grado Medio
// questionnaire (GmQuestionnairePanel) when it is shown with
// GmQuestionnaireRequested. Lists come from core; this screen shows them.
class FpGmScreen : public QWidget {
    Q_OBJECT
public:
    FpGmScreen(const Catalogue& catalogue, const FpGmTables& tables, const GmQuestionnaireTables& questionnaire,
               Session& session, const Pictures& pictures, Printer* printer, QWidget* parent = nullptr);
    ~FpGmScreen() override;

    // Leaves the section (botSalir): the caller shows where it returns.
    std::function<void()> leave;
    // Leaves the questionnaire (BotSalirCues): the caller shows where it
    // returns (the ESO screen that opened it, unless the session says
    // otherwise); without it the questionnaire leaves as the section does.
    std::function<void()> leaveQuestionnaire;
    // The student's name for the questionnaire's printout (the confirm
    // dialog's name field), nothing when the student cancels.
    std::function<std::optional<QString>(const QString& question)> askName;

    // What the screen does each time it is shown: the questionnaire's area
    // list when GmQuestionnaireRequested is set; otherwise the start page,
    // with the helicopter bringing the three buttons when AnimatedEntrance is set.
    void enter();

    // Tests and the test driver tick the timers directly.
    void tickHelicopter();
    void tickPointer();
    void tickSlide();
    void tickStars();
    void tickFly(); // TimerVuela
    [[nodiscard]] CentreFinder& finder();
    [[nodiscard]] FpGmBrowser& browser() { return *m_browser; }
    [[nodiscard]] GmQuestionnairePanel& questionnaire() { return *m_questionnaire; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `entrance`: the helicopter entrance goes on once the box is open.
    void startPointer(QPoint at, int box, bool entrance);
    void openGuideBox(int box, QPoint at);
    void closeGuideBox();
    void byTitle();
    void byPlace();
    void showBrowseList();
    void clickPreFam(int row);
    void showTitles();
    void showExplanation();
    void openTitle(int title);
    void showDetail(TitleDetail detail);
    void back();
    void goOut();
    void print();
    void printTitleSheet(const std::optional<std::vector<int>>& communities);
    [[nodiscard]] ReportContext centresReport() const;
    void fillText(const std::vector<std::string>& lines, bool fixedPitch);
    void hideAllBrowse();
    // The sliding title hint and its small helicopter belong to the by-title way.
    void hideTitleHint();
    // Ends the helicopter entrance with every start button in its place.
    void finishEntrance();
    void setStartButtons(bool visible);
    // LabAyuGM slides in from `fromX` with HeliPeque ahead of it, at `top`.
    void slideHint(const QString& text, int top, int fromX);
    // TimerVuela: the helicopter flies in and the character points at guide box 3.
    void flyHint();
    void stopFlyHint();
    void openQuestionnaire();
    void closeQuestionnaire();
    void showQuestionnaireTitle(int title);
    void leaveQuestionnaireTitle();
    void goOutOfQuestionnaire();
    void printQuestionnaire();
    QPushButton* button(const char* name, int line, const QRect& geometry);
    QListWidget* list(const char* name, const QRect& geometry, int rowHeight = 0);
    [[nodiscard]] QString text(int line) const;

    const Catalogue& m_catalogue;
    const FpGmTables& m_tables;
    Session& m_session;
    Printer* m_printer;
    std::unique_ptr<FpGmBrowser> m_browser;
    MapFinder* m_finder = nullptr;
    GmQuestionnairePanel* m_questionnaire = nullptr;
    std::unique_ptr<PictureList> m_icons;
    bool m_titleOpen = false;

    QLabel* m_heading = nullptr;
    QLabel* m_heli = nullptr;
    QPushButton* m_botTit2 = nullptr;
    QPushButton* m_botLug2 = nullptr;
    QPushButton* m_botSalir = nullptr;
    QLabel* m_panelSelTit = nullptr;
    QLabel* m_panelCarSel = nullptr;
    QListWidget* m_listPreFam = nullptr;
    QListWidget* m_listTitFP = nullptr;
    QListWidget* m_listFPExpli = nullptr;
    QLabel* m_labelTitulo = nullptr;
    QLabel* m_labelTitulo2 = nullptr;
    QListWidget* m_listSelFP = nullptr;
    QPushButton* m_botRequisitos = nullptr;
    QPushButton* m_botPuesto = nullptr;
    QPushButton* m_botAsig = nullptr;
    QPushButton* m_botImprimir = nullptr;
    QPushButton* m_botRetroceder = nullptr;
    Blink* m_blink = nullptr;

    std::unique_ptr<PictureList> m_frames;
    QLabel* m_pointer = nullptr;
    QLabel* m_guide = nullptr;
    QLabel* m_labAyuGM = nullptr;
    QLabel* m_heliPeque = nullptr;
    QTimer m_pilotTimer;
    QTimer m_slideTimer;
    QPoint m_pointerAt;
    int m_pointerFrame = 0;
    int m_pointerBox = 0;
    bool m_pointerInEntrance = false;
    QTimer m_flyTimer;
    int m_flyStep = 0;
    QTimer m_heliTimer;
    int m_heliStep = 0;
    int m_heliButton = 1;
    int m_heliRow = 0;
};

} // namespace senvara
