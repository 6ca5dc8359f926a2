#pragma once

#include <array>
#include <string_view>

namespace senvara {

struct MapPoint {
    int x = 0;
    int y = 0;
};

struct MapRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

inline constexpr int CommunityTotal = 19;

// Where the star of each community is drawn on the community map, in
// CommunityList order (community 1 first).
inline constexpr std::array<MapPoint, CommunityTotal> CommunityStarPoints = {{
    {102, 141}, {156, 73}, {82, 41},  {221, 100}, {204, 162}, {111, 42},  {128, 108}, {100, 68}, {188, 64},  {77, 111},
    {58, 49},   {131, 60}, {114, 89}, {148, 133}, {143, 52},  {160, 107}, {130, 47},  {83, 171}, {136, 174},
}};

// Rectangles of the communities on the community map, tried in this order.
inline constexpr std::array<MapRect, CommunityTotal> CommunityHitRects = {{
    {69, 218, 131, 236},  {153, 139, 164, 170}, {71, 122, 99, 132},   {204, 177, 233, 202}, {167, 233, 236, 258},
    {106, 125, 120, 136}, {106, 185, 144, 202}, {80, 137, 110, 164},  {179, 134, 202, 165}, {63, 180, 86, 208},
    {41, 120, 67, 149},   {125, 142, 142, 155}, {106, 168, 122, 180}, {139, 209, 157, 226}, {143, 130, 149, 151},
    {158, 180, 174, 212}, {126, 126, 134, 140}, {78, 251, 91, 260},   {130, 251, 144, 262},
}};

// A point hits a rectangle when left <= x < right and top - 1 <= y < bottom.
constexpr bool HitsRect(const MapRect& r, int x, int y)
{
    return r.left <= x && x < r.right && r.top - 1 <= y && y < r.bottom;
}

// The community (1..19) whose rectangle the point hits first, or 0 for none.
constexpr int CommunityAtPoint(int x, int y)
{
    for (int i = 0; i < CommunityTotal; ++i) {
        if (HitsRect(CommunityHitRects[static_cast<std::size_t>(i)], x, y)) {
            return i + 1;
        }
    }
    return 0;
}

inline constexpr int MapZoneTotal = 64;

// The 64 places of the map, 1-based: character 1 is the centre list (1..4)
// that holds the place's centres, character 2 the key that begins their lines.
inline constexpr std::array<std::string_view, MapZoneTotal> DefaultMapZoneCodes = {
    "37", "38", "39", "3A", "3B", "3C", "3G", "3D", "3E", "3F", "16", "1I", "1J", "1K", "11", "2E",
    "36", "3J", "14", "21", "24", "2D", "26", "27", "12", "13", "17", "1A", "1D", "1E", "1F", "1G",
    "1H", "45", "4A", "46", "47", "48", "49", "2K", "2L", "15", "18", "19", "1B", "2J", "28", "2H",
    "29", "2A", "2B", "2C", "33", "2I", "42", "43", "41", "44", "22", "25", "23", "2G", "31", "32",
};

} // namespace senvara
