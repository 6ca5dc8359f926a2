#include "core/vocational/FpGmLists.h"

#include <array>

#include "core/text/Text.h"

namespace senvara {

namespace {

// The group whose family list gathers the other families ("|" families) after its own.
constexpr int GroupWithOtherFamilies = 6;

constexpr std::array<int, 8> GroupIcons = {2, 5, 12, 0, 9, 19, 16, 21}; // rows 1..8
constexpr int DefaultGroupIcon = 1;
constexpr int BackRowIcon = 43;
constexpr int LaterFamilyRowIcon = 9;
// Icon of families 1..23 (index f - 1); other numbers keep the icon chosen last.
constexpr std::array<int, 23> FamilyIcons = {1,  31, 39, 2, 32, 3,  36, 28, 33, 0,  18, 37,
                                             19, 12, 38, 8, 35, 21, 16, 14, 41, 42, 9};

std::string trimmed(std::string_view text)
{
    return std::string(TrimRight(text));
}

// Text s (1..25) of the FpGmSubjects block of a FpGmLines line.
std::string blockText(const Catalogue& catalogue, int line, int slot)
{
    if (line < 0) {
        return {};
    }
    return trimmed(catalogue.FpGmSubjects.at(static_cast<std::size_t>(line), static_cast<std::size_t>(slot)).view());
}

std::vector<std::string> blockTexts(const Catalogue& catalogue, int line, int first, int last)
{
    std::vector<std::string> lines;
    for (int s = first; s <= last; ++s) {
        lines.push_back(blockText(catalogue, line, s));
    }
    return lines;
}

bool isFamily(const Catalogue& catalogue, int family)
{
    return family >= 1 && family <= catalogue.FpGmFamilies.count &&
           static_cast<std::size_t>(family) + 1 < catalogue.FpGmFamilyLine.size();
}

std::string familyName(const Catalogue& catalogue, int family)
{
    if (family < 1 || family > catalogue.FpGmFamilies.count) {
        return {};
    }
    return trimmed(catalogue.FpGmFamilies[static_cast<std::size_t>(family)].view());
}

} // namespace

std::string GmTitleName(const Catalogue& catalogue, int title)
{
    if (title < 1 || title > catalogue.FpGmLines.count) {
        return {};
    }
    return trimmed(catalogue.FpGmLines[static_cast<std::size_t>(title)].view());
}

std::string GmFamilyName(const Catalogue& catalogue, int family)
{
    const std::string name = familyName(catalogue, family);
    return name.starts_with('|') ? name.substr(1) : name;
}

std::vector<TitleRow> TitlesOfFamily(const Catalogue& catalogue, int family)
{
    std::vector<TitleRow> rows;
    if (!isFamily(catalogue, family)) {
        return rows;
    }
    const int header = catalogue.FpGmFamilyLine[static_cast<std::size_t>(family)];
    const int next = catalogue.FpGmFamilyLine[static_cast<std::size_t>(family) + 1];
    for (int title = header + 1; title < next; ++title) {
        rows.push_back({title, GmTitleName(catalogue, title)});
    }
    return rows;
}

std::vector<std::string> GroupRows(const FpGmTables& tables)
{
    std::vector<std::string> rows;
    for (const TFamilyGroup& group : tables.GmFamilyGroups) {
        rows.push_back(trimmed(group.name));
    }
    return rows;
}

FamilyListing FamiliesOfGroup(const Catalogue& catalogue, const FpGmTables& tables, int group)
{
    FamilyListing listing;
    if (group < 1 || group > static_cast<int>(tables.GmFamilyGroups.size())) {
        return listing;
    }
    listing.rows.emplace_back(catalogue.Texts.Named(82));
    const TFamilyGroup& g = tables.GmFamilyGroups[static_cast<std::size_t>(group - 1)];
    // The slots are positions: an empty one gives no row and shifts nothing,
    // so each row keeps the family whose name it shows.
    for (const std::int32_t family : g.families) {
        if (family != 0) {
            listing.rows.push_back(familyName(catalogue, family));
            listing.groupRowFamilies.push_back(family);
        }
    }
    // A catalogue without "|" families leaves LastPlainFamily at 0: then there
    // are no other families to append.
    if (group == GroupWithOtherFamilies && catalogue.LastPlainFamily > 0) {
        for (int f = catalogue.LastPlainFamily + 1; f <= catalogue.FpGmFamilies.count; ++f) {
            listing.rows.push_back(trimmed(ColumnsFrom(catalogue.FpGmFamilies[static_cast<std::size_t>(f)].view(), 2)));
            listing.groupRowFamilies.push_back(f);
        }
    }
    return listing;
}

std::vector<int> GroupRowIcons(int rowCount)
{
    std::vector<int> icons;
    for (int row = 0; row < rowCount; ++row) {
        icons.push_back(row >= 1 && row <= 8 ? GroupIcons[static_cast<std::size_t>(row - 1)] : DefaultGroupIcon);
    }
    return icons;
}

std::vector<int> FamilyRowIcons(const std::vector<int>& groupRowFamilies, int rowCount)
{
    std::vector<int> icons;
    int last = BackRowIcon;
    for (int row = 0; row < rowCount; ++row) {
        if (row == 0) {
            last = BackRowIcon;
        } else if (row <= 3) {
            const std::size_t slot = static_cast<std::size_t>(row - 1);
            const int family = slot < groupRowFamilies.size() ? groupRowFamilies[slot] : 0;
            if (family >= 1 && family <= static_cast<int>(FamilyIcons.size())) {
                last = FamilyIcons[static_cast<std::size_t>(family - 1)];
            }
        } else {
            last = LaterFamilyRowIcon;
        }
        icons.push_back(last);
    }
    return icons;
}

std::vector<std::string> ExplanationLines(const Catalogue& catalogue, int line)
{
    std::vector<std::string> lines{""};
    for (std::string& text : blockTexts(catalogue, line, 1, 5)) {
        lines.push_back(std::move(text));
    }
    return lines;
}

std::vector<std::string> GmRequirementLines(const Catalogue& catalogue)
{
    std::vector<std::string> lines;
    for (const auto& entry : catalogue.InfoTexts.lines()) {
        if (Columns(entry.view(), 1, 2) == "17") {
            lines.push_back(trimmed(Columns(entry.view(), 3, 60)));
        }
    }
    return lines;
}

DetailList TitleDetails(const Catalogue& catalogue, int title, TitleDetail detail)
{
    DetailList list;
    switch (detail) {
    case TitleDetail::Requirements:
        list.lines = GmRequirementLines(catalogue);
        break;
    case TitleDetail::JobPosts:
        list.caption = catalogue.Texts.Named(199);
        list.lines = blockTexts(catalogue, title, 1, 5);
        break;
    case TitleDetail::Modules:
        list.caption = catalogue.Texts.Named(312);
        list.lines = blockTexts(catalogue, title, 6, 25);
        break;
    }
    return list;
}

FpGmBrowser::FpGmBrowser(const Catalogue& catalogue, const FpGmTables& tables)
    : m_catalogue(catalogue), m_tables(tables)
{
    start();
}

void FpGmBrowser::start()
{
    m_level = Level::Groups;
    m_rows = GroupRows(m_tables);
    m_groupRowFamilies.clear();
    m_family = 0;
    m_titles.clear();
    m_hoverRow = 0;
    m_explanation.clear();
}

bool FpGmBrowser::clickList(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size())) {
        return false;
    }
    m_selectedGroup = row + 1;
    if (m_level == Level::Groups) {
        FamilyListing listing = FamiliesOfGroup(m_catalogue, m_tables, row + 1);
        m_rows = std::move(listing.rows);
        m_groupRowFamilies = std::move(listing.groupRowFamilies);
        m_level = Level::Families;
        return true;
    }
    if (row == 0) {
        const int group = m_selectedGroup;
        start();
        m_selectedGroup = group;
        return true;
    }
    const std::size_t slot = static_cast<std::size_t>(row - 1);
    m_family = slot < m_groupRowFamilies.size() ? m_groupRowFamilies[slot] : 0;
    m_titles = TitlesOfFamily(m_catalogue, m_family);
    m_hoverRow = 0;
    m_explanation.clear();
    if (isFamily(m_catalogue, m_family)) {
        m_explanation = ExplanationLines(m_catalogue, m_catalogue.FpGmFamilyLine[static_cast<std::size_t>(m_family)]);
    }
    return true;
}

bool FpGmBrowser::hoverTitle(int row)
{
    if (row < 1 || row > static_cast<int>(m_titles.size()) || row == m_hoverRow) {
        return false;
    }
    m_hoverRow = row;
    m_explanation = ExplanationLines(m_catalogue, m_titles[static_cast<std::size_t>(row - 1)].title);
    return true;
}

int FpGmBrowser::openTitle(int row)
{
    if (row < 0 || row >= static_cast<int>(m_titles.size())) {
        return 0;
    }
    m_selectedTitle = m_catalogue.FpGmFamilyLine[static_cast<std::size_t>(m_family)] + row + 1;
    return m_selectedTitle;
}

void FpGmBrowser::openTitleFromGrid(int title)
{
    m_selectedTitle = title;
}

std::vector<int> FpGmBrowser::listIcons() const
{
    const int rows = static_cast<int>(m_rows.size());
    return m_level == Level::Groups ? GroupRowIcons(rows) : FamilyRowIcons(m_groupRowFamilies, rows);
}

std::string FpGmBrowser::titlePanel() const
{
    return std::string(m_catalogue.Texts.Named(m_level == Level::Groups ? 595 : 578));
}

} // namespace senvara
