#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "core/vocational/GmQuestionnaire.h"

class QListWidget;
class QPushButton;
class QWidget;

namespace senvara {

class PictureList;

// The short FP Grado Medio questionnaire on the FP Grado Medio screen: the
// area list with its icons (ListGM), the activity list (ListGM2), the result
// list of families and titles, the arrows, the result list beside the map
// (ListPeque) once a title is chosen, and the print and leave buttons. The
// questionnaire itself is core's GmQuestionnaire; the map, the centre grid,
// the screen's panels and its sliding hint stay the screen's, which this
// panel asks for through the functions below.
class GmQuestionnairePanel : public QObject {
    Q_OBJECT
public:
    // Where the pieces stand on the screen.
    struct Layout {
        QRect list{60, 150, 910, 460};   // ListGM2's box; the areas and the results use it too
        QRect small{530, 452, 421, 246}; // ListPeque, under the map
        // The row of the arrows, BotImprimirCuesGM and BotSalirCues, under
        // the centre grid's column: its top left and its right edge.
        QPoint buttons{60, 650};
        int buttonsRight = 500;
    };
    static constexpr int AreaRowHeight = 30;
    // TimerReduce: ticks of 100 ms from the result list to ListPeque.
    static constexpr int ReduceTicks = 6;

    // `icons` (the main menu's ImageListIconos) may be null: the areas go
    // without pictures then. Everything is hidden until start().
    GmQuestionnairePanel(const Catalogue& catalogue, const GmQuestionnaireTables& tables, const PictureList* icons,
                         QWidget* screen, const Layout& layout);
    ~GmQuestionnairePanel() override;

    // What the panel asks of the screen.
    std::function<void(const QString& text)> showHint; // LabAyuGM slides in with HeliPeque
    std::function<void()> hideHint;
    std::function<void()> nothingTicked; // the helicopter hint with its guide box
    std::function<void()> closeGuide;    // the arrows close the guide box first
    // The chosen title goes to the map (with the title panel blinking and the
    // centre grid emptied); it comes after the result list has shrunk, and
    // again for each row clicked in ListPeque.
    std::function<void(int title)> showTitle;
    // Back from the title: the map, the grid and the screen's panels go.
    std::function<void()> leaveTitle;
    // The by-place row: the questionnaire gives way to the by-place finder.
    std::function<void()> byPlace;
    std::function<void()> print; // BotImprimirCuesGM
    std::function<void()> leave; // BotSalirCues

    // The entrance: the area list, nothing ticked, the printout empty.
    void start();
    // BitFleGMde, BitFleGMiz.
    void forward();
    void back();
    // A click on a row of the result list (ListGM) or of ListPeque (0-based).
    void chooseResult(int row);
    void chooseSmallResult(int row);
    // The finder shows the centres of a community for the chosen title.
    void centresShown(const std::vector<GridRow>& rows);
    // One tick of TimerReduce.
    void tickReduce();
    // Every part hidden, the animation stopped.
    void hideAll();

    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] GmQuestionnaire& run() { return *m_run; }
    [[nodiscard]] QTimer& reduceTimer() { return m_reduceTimer; }

private:
    void showAreas();
    void showActivities();
    void showResults();
    void showSmallResults();
    void fillResultRows(QListWidget& list, int largestPoints, int maxHeight);
    void tick(QListWidget& list, const std::vector<int>& rows);
    [[nodiscard]] std::vector<int> ticked(const QListWidget& list) const;
    void setStepButtons();
    void say(const std::string& hint);
    void stopReduce();

    std::unique_ptr<GmQuestionnaire> m_run;
    const PictureList* m_icons;
    QWidget* m_screen;
    Layout m_layout;
    bool m_active = false;

    QListWidget* m_listGM = nullptr;
    QListWidget* m_listGM2 = nullptr;
    QListWidget* m_listPeque = nullptr;
    QPushButton* m_right = nullptr;
    QPushButton* m_left = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_exit = nullptr;

    QTimer m_reduceTimer;
    int m_reduceStep = 0;
    QRect m_reduceFrom;
    QRect m_reduceTo;
};

} // namespace senvara
