#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "core/vocational/CentreFinder.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace senvara {

struct Catalogue;
class MapView;
class Pictures;

// The centre finder's windows on a screen: the community map with its
// tooltip and pulsing stars, the district and zone maps, the list of places
// and localities, the areas of Barcelona, the centre grid with its telephone
// button, and the panel for choosing the communities of a long printout. The
// finder itself (core) decides what each click does; this shows it. Screens
// differ only in their FinderConfig and in where the pieces stand.
class MapFinder : public QObject {
    Q_OBJECT
public:
    struct Layout {
        QPoint map{530, 150}; // top left of the three maps
        double mapScale = 1.5;
        // The grid takes the most whole rows that fit its box; the note on
        // examples goes just under the box.
        QRect grid{60, 146, 440, 408};
        QRect placeList{530, 490, 421, 140};
        QRect barcelona{530, 490, 421, 110};
        QRect closeBarcelona{530, 606, 120, 28};
        QRect telephone{210, 640, 140, 34};
        QRect printPanel{60, 146, 440, 408};
    };
    // The widgets are children of `screen`; `titlePanel` (PanelSelTit) and
    // `choicePanel` (PanelCarSel) are the screen's own labels the finder writes.
    MapFinder(QWidget* screen, const Catalogue& catalogue, FinderConfig config, const Pictures& pictures,
              const Layout& layout, QLabel* titlePanel, QLabel* choicePanel);
    ~MapFinder() override;

    CentreFinder& core() { return *m_finder; }
    [[nodiscard]] const CentreFinder& core() const { return *m_finder; }

    // A title was opened: the map with its stars.
    void startByTitle(int title);
    // The by-place way: the community map.
    void startByPlace();
    // Everything hidden, the stars stopped.
    void leave();
    void hideAll();
    // The back button's finder part.
    FinderBack back();
    // The print selection opens (a title sheet too long for all communities).
    void openPrintSelection();
    // Shows what the finder has on show now.
    void refresh();
    // One tick of TimerEstrellas.
    void tickStars();

    [[nodiscard]] bool printPanelShown() const;
    // BotAceptar: prints the chosen communities; with none chosen it says so
    // and the panel stays open.
    void acceptPrintPanel();
    // Closes the panel without printing.
    void closePrintPanel();
    [[nodiscard]] bool gridShown() const;
    // The screen shows a text list where the grid was: a title's details, or
    // a printed title sheet (which lists centres too, so the note on examples
    // stays).
    void hideGrid(bool listsCentres = false);

    // A double click on a grid row chose this title (by place).
    std::function<void(int title)> titleChosen;
    // BotAceptar: print the title sheet of these communities.
    std::function<void(const std::vector<int>& communities)> printCommunities;
    // The grid replaced the screen's text list (hide it).
    std::function<void()> gridShownChanged;
    // The print button's visibility in by-place mode.
    std::function<void(bool)> printButtonShown;

private:
    void showTooltip(const std::optional<MapTooltip>& tip, MapView* map, int x, int y);
    void fillGrid();
    void showPlaceList();
    QListWidget* list(const char* name, const QRect& geometry);

    QWidget* m_screen;
    const Catalogue& m_catalogue;
    std::unique_ptr<CentreFinder> m_finder;
    QLabel* m_titlePanel;
    QLabel* m_choicePanel;
    MapView* m_mapa = nullptr;
    MapView* m_mapac = nullptr;
    MapView* m_mapam = nullptr;
    QLabel* m_panelMapa = nullptr;
    QTableWidget* m_reja = nullptr;
    QLabel* m_examples = nullptr;
    std::vector<std::string> m_placeRowsShown;
    QListWidget* m_listSelLugFP = nullptr;
    QListWidget* m_listBarcelona = nullptr;
    QPushButton* m_botCerrar = nullptr;
    QPushButton* m_botTelefono = nullptr;
    QWidget* m_panelImp = nullptr;
    QString m_headingBeforeChoice;
    QListWidget* m_listImp = nullptr;
    QTimer m_starTimer;
};

} // namespace senvara
