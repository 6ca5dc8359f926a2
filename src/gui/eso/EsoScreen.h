#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace senvara {

struct Catalogue;
struct EsoTables;
struct Session;
class EducationMapPanel;
class EsoQuestionnairePanel;
class HelpPanel;
class PictureList;
class Pictures;
class Printer;
class Sound;

// The ESO screen (TForm2): its menu, the help character's panel with the
// numbered messages, the education-system map, and the ESO questionnaire.
// The screen class wires the sections; each is its own panel class.
class EsoScreen : public QWidget {
    Q_OBJECT
public:
    EsoScreen(const Catalogue& catalogue, const EsoTables& tables, Session& session, const Pictures& pictures,
              const PictureList* characterFrames, Sound* sound, Printer* printer, QWidget* parent = nullptr);
    ~EsoScreen() override;

    // Leaves the screen (BitAcabarLogse): the caller shows where it returns.
    std::function<void()> leave;
    // A part of the screen that is not in this version.
    std::function<void()> sectionNotAvailable;
    // BotCuestio2 and the arrow after a weak check: the FP Grado Medio
    // screen, opening on its questionnaire.
    std::function<void()> openGmQuestionnaire;
    // The confirm dialog: a yes/no question, and the student's name.
    std::function<bool(const QString& question)> askYesNo;
    std::function<std::optional<QString>(const QString& question)> askName;

    // How the main menu's two doors show the screen.
    enum class Mode { Itineraries, Questionnaire };
    void enter(Mode mode);

    // ShowEsoHelp: the help character types message n (a number without a
    // message types the previous one again).
    void showHelp(int n);

    [[nodiscard]] EducationMapPanel* map() const { return m_map; }
    [[nodiscard]] HelpPanel* helpPanel() const { return m_help; }
    [[nodiscard]] EsoQuestionnairePanel* questionnaire() const { return m_questionnaire; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void openMap();
    void closeViews();
    void goBack();
    void beginQuestionnaire(bool check);
    void showMenu();

    const Catalogue& m_catalogue;
    Session& m_session;
    HelpPanel* m_help = nullptr;
    EducationMapPanel* m_map = nullptr;
    EsoQuestionnairePanel* m_questionnaire = nullptr;
    QPushButton* m_back = nullptr;
    QFrame* m_panelMenu = nullptr;
    QFrame* m_panelMenu2 = nullptr;
    QPushButton* m_botCuestio = nullptr;
    QPushButton* m_botItinerarios = nullptr;
    QPushButton* m_botExplica = nullptr;
    QLabel* m_background = nullptr;
    std::optional<std::array<std::string, 8>> m_lastHelp;
};

} // namespace senvara
