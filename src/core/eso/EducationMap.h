#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Catalogue.h"

namespace senvara {

// The ESO screen's help messages, its education-system map (the texts of its
// labels and information pictures, its curtains) and the map's blinking note.

inline constexpr int EsoHelpLines = 8;
inline constexpr int EsoHelpLineWidth = 26;

// The eight lines of help message n, or nothing for a message number that has
// none (the panel then types the previous message again).
std::optional<std::array<std::string, EsoHelpLines>> EsoHelpMessage(const Catalogue& catalogue, int n);

// Columns 3..60 (trailing blanks removed) of every "INFORMA" line whose key
// (columns 1-2) is `key`, in file order.
std::vector<std::string> InfoLinesWithKey(const Catalogue& catalogue, int key);

// The texts of the map's labels, by label name (LabelG3, LabelEx1 ...).
struct MapLabel {
    std::string name;
    std::string text;
};
std::vector<MapLabel> EducationMapLabels(const Catalogue& catalogue);

// The lines an information picture of the map lists (`ListBoxEx`); a line
// that begins with a blank is a heading. Empty for a picture that lists
// nothing.
std::vector<std::string> EducationMapInformation(const Catalogue& catalogue, std::string_view picture);

// The names of the information pictures, in the order the map shows them.
const std::vector<std::string_view>& EducationMapInformationPictures();

// --- Curtains ---

// A curtain covers part of the map until an arrow opens it: downwards (its
// height shrinks a pixel a tick) or to the right (it moves right and narrows
// by its step a tick: 7 pixels for the first, 4 for the others).
struct CurtainBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const CurtainBox&, const CurtainBox&) = default;
};

class Curtains {
public:
    enum class Direction { None, Down, Right };

    // The curtains PanelT0, PanelT1i ... with their boxes as laid out.
    explicit Curtains(std::vector<std::pair<std::string, CurtainBox>> curtains);

    // What a click on an arrow picture does: opens its curtain(s) with the
    // timer of its direction. False for a picture that is no arrow.
    bool clickArrow(std::string_view picture);
    // One tick of the running timer (Timergrado every 10 ms downwards,
    // TimerGradoDer to the right). False once the timer has stopped.
    bool tick();

    [[nodiscard]] Direction running() const { return m_direction; }
    [[nodiscard]] const CurtainBox* box(std::string_view name) const;
    [[nodiscard]] const std::vector<std::pair<std::string, CurtainBox>>& all() const { return m_curtains; }
    // Every curtain back as laid out (the map is shown again).
    void reset();

    // The arrows: which curtains each opens and in which direction.
    struct Arrow {
        std::string_view picture;
        Direction direction;
        std::vector<std::string_view> curtains;
    };
    static const std::vector<Arrow>& Arrows();

private:
    CurtainBox* find(std::string_view name);

    std::vector<std::pair<std::string, CurtainBox>> m_layout;
    std::vector<std::pair<std::string, CurtainBox>> m_curtains;
    std::vector<std::string> m_opening;
    Direction m_direction = Direction::None;
};

// The map's note: it blinks (shown on odd ticks, hidden on even ones) for 17
// ticks of TimerParpadeo, then stays.
class NoteBlink {
public:
    static constexpr int Ticks = 17;
    void start();
    // One tick; false once the blinking has ended.
    bool tick();
    [[nodiscard]] bool blinking() const { return m_blinking; }
    [[nodiscard]] bool textShown() const { return m_shown; }

private:
    bool m_blinking = false;
    bool m_shown = true;
    int m_count = 0;
};

} // namespace senvara
