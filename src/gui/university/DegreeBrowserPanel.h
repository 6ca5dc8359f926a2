#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/university/DegreeLists.h"
#include "core/university/DegreeText.h"
#include "gui/common/ScreenKit.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace senvara {

struct Catalogue;
struct HigherStudiesTables;
struct Session;
class FileSource;
class PictureList;
class Pictures;
class Printer;
class StarMap;

// The university degrees browser of the higher-studies screen: the branches
// and groupings in PanelTree, and, for the chosen degree (CurrentDegree),
// the universities with their cut-off marks (with the star map), the
// requirements and the description in PanelSel, ListSel and RichEdit1.
class DegreeBrowserPanel : public QObject {
    Q_OBJECT
public:
    DegreeBrowserPanel(const Catalogue& catalogue, const HigherStudiesTables& tables, Session& session,
                       const Pictures& pictures, const FileSource& files, Printer* printer, QWidget* screen);
    ~DegreeBrowserPanel() override;

    void setStarMap(StarMap* map);

    // Called back for what other sections do: going back to the university
    // menu, and the admissions screen's cut-off or weighting panel.
    std::function<void()> backToMenu;
    std::function<void(bool weighting)> openAdmissions;

    // menunuevo1: the branch list.
    void openByDegree();
    // Listramas: row 0..5.
    void chooseBranchRow(int row);
    // ComboAgru: item 0..4.
    void chooseGrouping(int item);
    // listgrados: row (0-based).
    void chooseDegreeRow(int row);
    // Tree: a node (click or double click).
    void chooseTreeItem(QTreeWidgetItem* item);
    // Makes a degree the current one and shows where it is taught.
    void selectDegree(int degree);
    // A degree chosen elsewhere (degrees by university): the next degree
    // display shows it, until a degree is chosen here.
    void handOver(int degree);
    // BotUni, BotReq, BotSal, BotImprimirN.
    void showUniversities();
    void showRequirements();
    void showDescription();
    void printDegree();
    // ButtonRetroN.
    void back();
    // BotRetroceder while the by-degree view is on show: back to the menu.
    void leaveView();
    // The screen is hidden: the star map goes with it.
    void hideStarMapOnly() { hideStarMap(); }
    // Hides everything of the view without any step (the screen is left).
    void hideAll();

    [[nodiscard]] bool active() const { return m_universityArea; }
    [[nodiscard]] int currentDegree() const { return m_currentDegree; }
    [[nodiscard]] bool branchListShown() const { return m_branchListShown; }
    [[nodiscard]] const std::vector<int>& rowDegrees() const { return m_rowDegree; }
    [[nodiscard]] QTreeWidget* tree() const { return m_tree; }
    [[nodiscard]] QListWidget* selectionList() const { return m_listSel; }
    [[nodiscard]] QTextBrowser* description() const { return m_richEdit; }
    // The description paragraphs of the current degree (after showDescription).
    [[nodiscard]] const std::vector<DescriptionParagraph>& paragraphs() const { return m_paragraphs; }

    // Where the view's panels stand before the by-degree view moves them 50
    // pixels down.
    static constexpr int ViewShift = 50;

private:
    void buildTree();
    void buildSelection();
    void fillBranchList();
    void fillCombo();
    void clearSelection();
    void placeShifted(bool shifted);
    void showDetailButtons(bool visible);
    void fillUniversityList(const UniversityListing& listing);
    void hideStarMap();
    void takeHandOver();
    bool loadDescriptions();

    const Catalogue& m_catalogue;
    const HigherStudiesTables& m_tables;
    Session& m_session;
    const FileSource& m_files;
    Printer* m_printer;
    QPointer<StarMap> m_starMap;
    std::unique_ptr<PictureList> m_branchPictures;
    std::unique_ptr<PictureList> m_treePictures;

    QWidget* m_screen;
    QFrame* m_panelTree = nullptr;
    QLabel* m_labelGrados = nullptr;
    QComboBox* m_combo = nullptr;
    QListWidget* m_listRamas = nullptr;
    QListWidget* m_listGrados = nullptr;
    QTreeWidget* m_tree = nullptr;
    QPushButton* m_backN = nullptr;

    QFrame* m_panelSel = nullptr;
    QLabel* m_panelSelTit = nullptr;
    QLabel* m_panelCarSel = nullptr;
    QListWidget* m_listSel = nullptr;
    QTextBrowser* m_richEdit = nullptr;
    std::vector<QPushButton*> m_detailButtons;
    std::vector<std::pair<QWidget*, QRect>> m_savedPlaces;

    int m_currentDegree = 0;
    bool m_universityArea = false;
    bool m_branchListShown = true;
    bool m_fillingCombo = false;
    bool m_handOverActive = false;
    BackSteps m_steps; // ButtonRetroN: a list back to the branches, the branches back to the menu
    std::vector<int> m_rowDegree;
    std::vector<DescriptionParagraph> m_paragraphs;
    std::optional<std::vector<std::string>> m_descriptions;
    bool m_descriptionsTried = false;
};

} // namespace senvara
