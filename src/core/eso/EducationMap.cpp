#include "core/eso/EducationMap.h"

#include <algorithm>

#include "core/text/Text.h"

namespace senvara {

namespace {

// A help line: an interface text line (> 0), an empty line (0), or a text of
// the screen's own (Windows-1252).
struct HelpLine {
    int line = 0;
    std::string_view text;
};

using HelpTable = std::array<HelpLine, EsoHelpLines>;

HelpLine L(int line)
{
    return {line, {}};
}
HelpLine T(std::string_view text)
{
    return {0, text};
}
constexpr HelpLine E{};

std::optional<HelpTable> helpTable(int n)
{
    switch (n) {
    case 0:
    case 18:
        return HelpTable{};
    case 1:
        return HelpTable{E, L(185), L(186), L(187), E, E, E, E};
    case 9:
        return HelpTable{L(192), L(193), L(194), L(195), L(196), E, L(197), L(198)};
    case 10:
        return HelpTable{T("En 3\xBA hay dos itinerarios:"),
                         T("El Cient\xEF"
                           "fico-Human\xEDstico"),
                         T("y el Tecnol\xF3gico"),
                         T("Se puede empezar tambi\xE9n"),
                         T("El 1er curso de"),
                         T("Iniciaci\xF3n"),
                         T("Profesional."),
                         E};
    case 11:
        return HelpTable{T("En 4\xBA hay 3 Itinerarios"),
                         T("- El Human\xEDstico"),
                         T("- El Cient\xEF"
                           "fico"),
                         T("- El Tecnol\xF3gico"),
                         E,
                         E,
                         L(197),
                         L(198)};
    case 12:
        return HelpTable{L(245), L(246), E, E, E, E, L(197), L(198)};
    case 13:
        return HelpTable{L(247), E, E, E, E, E, E, E};
    case 14:
        return HelpTable{E, L(248), E, E, E, E, E, E};
    case 15:
        return HelpTable{E, L(249), L(250), E, E, E, L(197), L(198)};
    case 16:
        return HelpTable{E, L(251), E, E, E, E, E, E};
    case 17:
        return HelpTable{L(255), E, E, E, E, E, L(197), L(198)};
    case 19:
        return HelpTable{L(258), L(259), E, E, E, E, E, E};
    case 20:
        return HelpTable{L(22), L(23), L(24), L(25), L(26), L(27), L(28), E};
    case 22:
        return HelpTable{L(260), L(261), L(262), E, E, E, E, E};
    case 31:
        return HelpTable{L(207), L(208), L(209), L(210), L(211), L(212), E, E};
    case 32:
        return HelpTable{L(213), L(214), L(215), L(216), L(217), L(218), L(219), L(220)};
    default:
        return std::nullopt;
    }
}

std::string text(const Catalogue& c, int line)
{
    return std::string(TrimRight(c.Texts.Named(line)));
}

std::string trimBoth(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

void append(std::vector<std::string>& out, const std::vector<std::string>& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

} // namespace

std::optional<std::array<std::string, EsoHelpLines>> EsoHelpMessage(const Catalogue& catalogue, int n)
{
    const auto table = helpTable(n);
    if (!table) {
        return std::nullopt;
    }
    std::array<std::string, EsoHelpLines> lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const HelpLine& h = (*table)[i];
        lines[i] = h.line > 0 ? text(catalogue, h.line) : std::string(h.text);
    }
    return lines;
}

std::vector<std::string> InfoLinesWithKey(const Catalogue& catalogue, int key)
{
    std::string wanted = std::to_string(key);
    if (wanted.size() < 2) {
        wanted.insert(0, 2 - wanted.size(), ' ');
    }
    std::vector<std::string> lines;
    for (const auto& entry : catalogue.InfoTexts.lines()) {
        if (Columns(entry.view(), 1, 2) == wanted) {
            lines.emplace_back(TrimRight(Columns(entry.view(), 3, 60)));
        }
    }
    return lines;
}

std::vector<MapLabel> EducationMapLabels(const Catalogue& c)
{
    return {
        {"LabelG3", "2\xBA " + text(c, 2)},
        {"LabelEx3", "3\xBA " + text(c, 2)},
        {"LabelEx11", text(c, 188) + " " + text(c, 2)},
        {"LabelEx12", text(c, 88)},
        {"LabelEx19", text(c, 522)},
        {"LabelEx13", text(c, 512)},
        {"LabelEx17", text(c, 513)},
        {"LabelEx21", text(c, 92)},
        {"LabelEx18", text(c, 92)},
        {"LabelEx15", text(c, 111)},
        {"LabelEx16", text(c, 111) + " " + text(c, 140)},
        {"LabelEx20", "4 " + text(c, 308)},
        {"LabelEx22", "2 " + text(c, 308)},
        {"LabelEx23", "+" + std::string(TrimRight(c.Texts.Named(536)))},
        {"LabelEx14", "+" + std::string(TrimRight(c.Texts.Named(536)))},
        {"LabelEx8", text(c, 188) + " " + text(c, 555)},
        {"LabelEx4", text(c, 555)},
        {"LabelEx10", text(c, 172) + " 1 " + text(c, 175)},
        {"LabelEx5", text(c, 172) + " 2 " + text(c, 308)},
        {"LabelEx9", text(c, 172) + " 2\xBA " + text(c, 175)},
        {"LabelEx1", text(c, 537)},
        {"LabelEx6", text(c, 537)},
        {"LabelEx6r", text(c, 537)},
        {"LabelEx2", text(c, 538)},
        {"LabelEx7", text(c, 538)},
        {"LabelEx7r", text(c, 538)},
        {"LabelNota", text(c, 672) + " " + text(c, 125)},
    };
}

const std::vector<std::string_view>& EducationMapInformationPictures()
{
    static const std::vector<std::string_view> pictures{"Image15", "Image16", "Image17", "Image18",
                                                        "Image19", "Image20", "Image31", "Image23",
                                                        "Image32", "Image21", "Image25"};
    return pictures;
}

std::vector<std::string> EducationMapInformation(const Catalogue& c, std::string_view picture)
{
    const auto key = [&](int k) { return InfoLinesWithKey(c, k); };
    std::vector<std::string> out;
    if (picture == "Image15") {
        return key(31);
    }
    if (picture == "Image16") {
        return key(34);
    }
    if (picture == "Image17") {
        return key(35);
    }
    if (picture == "Image18") {
        return key(19);
    }
    if (picture == "Image19") {
        return key(17);
    }
    if (picture == "Image20") {
        return key(38);
    }
    if (picture == "Image31") {
        return key(29);
    }
    if (picture == "Image23") {
        out.push_back(std::string(5, ' ') + text(c, 74));
        append(out, key(16));
        return out;
    }
    if (picture == "Image32") {
        out.push_back(std::string(5, ' ') + text(c, 88));
        append(out, key(28));
        return out;
    }
    if (picture == "Image21") {
        out.push_back(std::string(4, ' ') + trimBoth(c.Texts.Named(501)) + " ...");
        out.push_back(std::string(4, ' ') + trimBoth(c.Texts.Named(575)));
        const int families = std::clamp(c.FpGsFamilies.count, 0, static_cast<int>(TextList::capacity));
        for (int f = 1; f <= families; ++f) {
            std::string_view header = c.FpGsFamilies[static_cast<std::size_t>(f)].view();
            if (header.starts_with('|')) {
                header.remove_prefix(1);
            }
            out.push_back(trimBoth(header));
        }
        return out;
    }
    if (picture == "Image25") {
        const auto heading = [&](std::string t) { out.push_back(std::string(4, ' ') + std::move(t)); };
        append(out, key(30));
        out.emplace_back();
        append(out, key(20));
        out.emplace_back();
        heading(text(c, 97));
        append(out, key(21));
        out.emplace_back();
        heading(text(c, 99) + " " + text(c, 100));
        append(out, key(22));
        out.emplace_back();
        heading(text(c, 99) + " " + text(c, 112));
        append(out, key(24));
        out.emplace_back();
        heading(text(c, 101) + " " + text(c, 78));
        append(out, key(25));
        out.emplace_back();
        heading(text(c, 101));
        append(out, key(26));
        out.emplace_back();
        heading(text(c, 92));
        append(out, key(23));
        return out;
    }
    return out;
}

// --- Curtains ---

const std::vector<Curtains::Arrow>& Curtains::Arrows()
{
    static const std::vector<Arrow> arrows{
        {"Image1", Direction::Down, {"PanelT1i"}},
        {"Image2", Direction::Down, {"PanelT1d"}},
        {"Image3", Direction::Down, {"PanelT2i"}},
        {"Image5", Direction::Down, {"PanelT2C"}},
        {"Image6", Direction::Down, {"PanelT2D"}},
        {"Image7", Direction::Down, {"PanelT3i"}},
        {"Image8", Direction::Down, {"PanelT3i", "PanelT3D"}},
        {"Image9", Direction::Down, {"PanelT3D"}},
        {"Image10", Direction::Down, {"PanelT3D"}},
        {"Image11", Direction::Down, {"PanelT4i"}},
        {"Image12", Direction::Down, {"PanelT4D"}},
        {"Image13", Direction::Down, {"PanelT4D"}},
        {"Image29", Direction::Right, {"PanelT0"}},
        {"Image28", Direction::Right, {"PanelT1i"}},
        {"Image27", Direction::Right, {"PanelT2i"}},
        {"Image26", Direction::Right, {"PanelT3i"}},
        {"Image4", Direction::Right, {"PanelT1d"}},
        {"Image24", Direction::Right, {"PanelT2C", "PanelT2D"}},
        {"Image30", Direction::Right, {"PanelT3D"}},
    };
    return arrows;
}

Curtains::Curtains(std::vector<std::pair<std::string, CurtainBox>> curtains)
    : m_layout(curtains), m_curtains(std::move(curtains))
{
}

void Curtains::reset()
{
    m_curtains = m_layout;
    m_opening.clear();
    m_direction = Direction::None;
}

CurtainBox* Curtains::find(std::string_view name)
{
    for (auto& [n, b] : m_curtains) {
        if (n == name) {
            return &b;
        }
    }
    return nullptr;
}

const CurtainBox* Curtains::box(std::string_view name) const
{
    for (const auto& [n, b] : m_curtains) {
        if (n == name) {
            return &b;
        }
    }
    return nullptr;
}

bool Curtains::clickArrow(std::string_view picture)
{
    for (const Arrow& a : Arrows()) {
        if (a.picture == picture) {
            m_opening.assign(a.curtains.begin(), a.curtains.end());
            m_direction = a.direction;
            return true;
        }
    }
    return false;
}

bool Curtains::tick()
{
    if (m_direction == Direction::None || m_opening.empty()) {
        m_direction = Direction::None;
        return false;
    }
    if (m_direction == Direction::Down) {
        // Every curtain still above 0 shrinks; the timer stops at the first
        // tick that finds the last one closed.
        CurtainBox* last = find(m_opening.back());
        if (last == nullptr || last->height <= 0) {
            m_direction = Direction::None;
            return false;
        }
        for (const std::string& name : m_opening) {
            if (CurtainBox* b = find(name); b != nullptr && b->height > 0) {
                --b->height;
            }
        }
        return true;
    }
    bool moved = false;
    for (const std::string& name : m_opening) {
        CurtainBox* b = find(name);
        if (b == nullptr || b->width <= 0) {
            continue;
        }
        const int step = name == "PanelT0" ? 7 : 4;
        b->x += step;
        b->width = std::max(0, b->width - step);
        moved = true;
    }
    if (!moved) {
        m_direction = Direction::None;
    }
    return moved;
}

void NoteBlink::start()
{
    m_blinking = true;
    m_count = 0;
    m_shown = true;
}

bool NoteBlink::tick()
{
    if (!m_blinking) {
        return false;
    }
    ++m_count;
    m_shown = m_count % 2 == 1;
    if (m_count >= Ticks) {
        m_shown = true;
        m_blinking = false;
        m_count = 0;
        return false;
    }
    return true;
}

} // namespace senvara
