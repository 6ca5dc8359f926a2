#pragma once

#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

#include "core/eso/EsoQuestionnaire.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace senvara {

class PictureList;
class Pictures;
class Printer;

// The ESO questionnaire on the ESO screen: the answer grid Gcuestio, the
// owner-drawn result list ListresCues with its pictures, the titles of an
// area in PanelCar, the arrow after the check, printing and saving. The run
// itself is core's EsoQuestionnaire; this panel shows it.
class EsoQuestionnairePanel : public QObject {
    Q_OBJECT
public:
    EsoQuestionnairePanel(const Catalogue& catalogue, const EsoTables& tables, Session& session,
                          const Pictures& pictures, Printer* printer, QWidget* screen, const QRect& area);
    ~EsoQuestionnairePanel() override;

    // What the panel asks of the screen.
    std::function<void(int message)> showHelp;
    // The yes/no question of the confirm dialog (start again?).
    std::function<bool(const QString& question)> askYesNo;
    // The student's name (the confirm dialog's name field), nothing when cancelled.
    std::function<std::optional<QString>(const QString& question)> askName;
    // The questionnaire ended (Acabar): the screen shows its menu again, or
    // returns to the assistant.
    std::function<void()> closed;
    // The arrow after a check under 5: the FP Grado Medio questionnaire.
    std::function<void()> openGmQuestionnaire;

    // BotCuestio1 (complete) and BotCuestio3 (the 35-question check).
    void begin(EsoRun run);
    // GcuestioMouseDown and the Enter key on a grid row (1-based).
    void clickRow(int row);
    void enterRow(int row);
    // BotResCues, BotContinuar, AcabarCues.
    void toggleResults();
    void continueAfterCheck();
    void finish();
    // ListresCues: a click or the pointer on result line `line` (1-based).
    void clickResultLine(int line);
    void pointAtResultLine(int line);
    // ImpResul, grabar, BotImpTit.
    void printResults();
    void saveResults();
    void printTitles();
    // Hides every part (the screen leaves the questionnaire).
    void hideAll();

    [[nodiscard]] EsoQuestionnaire& run() { return *m_run; }
    [[nodiscard]] QTableWidget* grid() const { return m_grid; }
    [[nodiscard]] QListWidget* resultList() const { return m_results; }
    [[nodiscard]] bool active() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showGrid(const EsoGridStart& start);
    void writeRow(int row);
    void showResultList();
    bool ensureName();

    const Catalogue& m_catalogue;
    Session& m_session;
    Printer* m_printer;
    std::unique_ptr<EsoQuestionnaire> m_run;
    std::unique_ptr<PictureList> m_icons;
    QWidget* m_screen;
    QRect m_area;

    QFrame* m_panelCuestio = nullptr;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_botResCues = nullptr;
    QPushButton* m_acabar = nullptr;
    QPushButton* m_impResul = nullptr;
    QPushButton* m_grabar = nullptr;
    QPushButton* m_continuar = nullptr;
    QListWidget* m_results = nullptr;
    QFrame* m_panelAbajoRes = nullptr;
    QLabel* m_labelAviso = nullptr;
    QFrame* m_panelCar = nullptr;
    QListWidget* m_listCar = nullptr;
};

} // namespace senvara
