#pragma once

#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>

#include "core/data/Geometry.h"
#include "core/scene/Furniture.h"

class QLabel;

namespace senvara {

struct Catalogue;

// The small always-on-top map of the communities (TForm7): stars pulse over
// the communities that have results, the community under the mouse is named
// in PanelMapa, and a click asks the higher-studies list to show that
// community's group from its heading.
class StarMap : public QWidget {
    Q_OBJECT
public:
    using StarFlags = std::array<bool, CommunityTotal>;
    using ListRows = std::array<int, CommunityTotal>;

    static constexpr int panelHeight = 18;

    StarMap(const Catalogue& catalogue, const QPixmap& map, QWidget* parent = nullptr);

    // CommunityStarFlag and CommunityListRow, community 1 first.
    void setCommunities(const StarFlags& starFlags, const ListRows& listRows);
    // The list that a click scrolls (ListSel); may stay unset.
    void setTargetList(QListWidget* list) { m_list = list; }

    // Paints the map picture afresh, places the window at the top right of
    // the 1024-pixel screen, shows it and starts TimerEstrellas.
    void showMap(const QRect& screen = QRect(0, 0, 1024, 768));
    void hideMap();
    // One tick of TimerEstrellas.
    void tick();

    // The community (1..19) at a point of the map picture; 0 for the sea.
    [[nodiscard]] int regionAt(QPoint mapPoint) const;
    // Its name as the panel shows it; empty for the sea.
    [[nodiscard]] QString communityName(int region) const;
    [[nodiscard]] int currentRegion() const { return m_region; }

    // What a mouse move and a click at a point of the map do.
    void pointAt(QPoint mapPoint);
    void clickAt(QPoint mapPoint);

    [[nodiscard]] QLabel* mapPicture() const { return m_picture; }
    [[nodiscard]] QLabel* namePanel() const { return m_panel; }
    [[nodiscard]] QTimer* starTimer() { return &m_timer; }
    [[nodiscard]] const QImage& canvas() const { return m_canvas; }

Q_SIGNALS:
    // A click on a community that has results: its row of the list.
    void communityChosen(int community, int listRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetCanvas();

    const Catalogue& m_catalogue;
    QPixmap m_map;
    QImage m_canvas;
    QLabel* m_picture;
    QLabel* m_panel;
    QTimer m_timer;
    PulsingStars m_stars;
    StarFlags m_flags{};
    ListRows m_rows{};
    int m_region = 0;
    QPointer<QListWidget> m_list;
};

} // namespace senvara
