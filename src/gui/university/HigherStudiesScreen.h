#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace senvara {

struct Catalogue;
struct HigherStudiesTables;
struct Session;
class DegreeBrowserPanel;
class FileSource;
class HelpPanel;
class PictureList;
class Pictures;
class Printer;
class Sound;
class StarMap;

// The higher-studies screen (TForm1): the university menu PanelMenu with its
// two hover sub-menus, and the sections it hosts. The degrees browser is one
// panel class; the screen only wires the sections together.
class HigherStudiesScreen : public QWidget {
    Q_OBJECT
public:
    HigherStudiesScreen(const Catalogue& catalogue, const HigherStudiesTables& tables, Session& session,
                        const Pictures& pictures, const FileSource& files, const PictureList* characterFrames,
                        Sound* sound, Printer* printer, QWidget* parent = nullptr);
    ~HigherStudiesScreen() override;

    // Leaves the screen (menui5): the caller shows where it returns.
    std::function<void()> leave;
    // A section of this screen that is not in this version.
    std::function<void()> sectionNotAvailable;
    // The admissions screen, at its cut-off or weighting panel.
    std::function<void(bool weighting)> openAdmissions;

    void setStarMap(StarMap* map);

    // botinformacionClick: the university menu.
    void showUniversityMenu();
    // menui5: back to the caller.
    void backToCaller();
    // The help character types a message of eight lines in payuda.
    void showHelp(const std::vector<QString>& lines);

    [[nodiscard]] DegreeBrowserPanel& degrees() { return *m_degrees; }
    [[nodiscard]] HelpPanel* helpPanel() const { return m_help; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildMenu();
    void showSubMenu(QFrame* menu);
    QPushButton* menuButton(QFrame* menu, const char* name, const QString& caption, int row);

    const Catalogue& m_catalogue;
    Session& m_session;
    DegreeBrowserPanel* m_degrees = nullptr;
    HelpPanel* m_help = nullptr;
    QLabel* m_background = nullptr;
    QFrame* m_panelMenu = nullptr;
    QFrame* m_panelMenu2 = nullptr;
    QFrame* m_panelMenu4 = nullptr;
    QPushButton* m_botinfo = nullptr;
    QPushButton* m_menui4 = nullptr;
};

} // namespace senvara
