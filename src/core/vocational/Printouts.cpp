#include "core/vocational/Printouts.h"

#include <algorithm>

#include "core/text/Text.h"
#include "core/vocational/FpGmLists.h"
#include "core/vocational/Places.h"

namespace senvara {

namespace {

// A title sheet's modules end without their trailing blank slots, but never
// lose more than this many.
constexpr int MaxDroppedBlankModules = 11;

std::optional<int> twoDigits(std::string_view field)
{
    const auto value = ParseNumericField(field);
    if (!value) {
        return std::nullopt;
    }
    return *value;
}

// Communities 18 and 19 (Ceuta, Melilla) have their arts centres under community 1.
int artsCommunity(int community)
{
    return community == 18 || community == 19 ? 1 : community;
}

struct ArtsLayout {
    int f1 = 0; // the line beginning "f1"
    int firstCentre = 0;
    int lastCentre = -1;
};

ArtsLayout artsLayout(const ArtsList& list)
{
    ArtsLayout layout;
    if (list.lines == nullptr) {
        return layout;
    }
    const int count = std::min(list.count, static_cast<int>(TextList::capacity));
    for (int i = 1; i <= count; ++i) {
        if (Columns((*list.lines)[static_cast<std::size_t>(i)].view(), 1, 2) == "f1") {
            layout.f1 = i;
            break;
        }
    }
    if (layout.f1 == 0) {
        return layout;
    }
    layout.firstCentre = layout.f1 + 19;
    layout.lastCentre = count - 1;
    return layout;
}

// The centre's line and its studies' names.
void addArtsCentre(const ArtsList& list, const ArtsLayout& layout, int i, std::string_view lead,
                   std::vector<std::string>& lines)
{
    const std::string_view line = (*list.lines)[static_cast<std::size_t>(i)].view();
    lines.push_back(std::string(lead) + std::string(TrimRight(Columns(line, 3, 24))) + "  -  Tel. " +
                    std::string(Columns(line, 25, 33)));
    for (std::size_t field = 41; field <= 49; field += 2) {
        const auto n = twoDigits(Columns(line, field, field + 1));
        if (!n || *n < 0 || *n > 17) {
            continue;
        }
        const int studyLine = layout.f1 + *n + 1;
        lines.emplace_back(TrimRight(ColumnsFrom((*list.lines)[static_cast<std::size_t>(studyLine)].view(), 3)));
    }
}

} // namespace

int Printout::add(std::string_view line)
{
    lines.emplace_back(line.substr(0, std::min<std::size_t>(line.size(), PrintLineWidth)));
    return count();
}

PrintStatus FillListLines(const Printout& printout, ListLineBuffer& buffer)
{
    if (printout.count() > PrintoutCapacity) {
        return PrintStatus::RangeError("Error de rango: la lista pasa de " + std::to_string(PrintoutCapacity) +
                                       " l\xEDneas");
    }
    buffer[0] = printout.listTitle;
    for (int i = 1; i <= printout.count(); ++i) {
        buffer[static_cast<std::size_t>(i)] = printout.lines[static_cast<std::size_t>(i - 1)];
    }
    buffer.count = printout.count();
    return {};
}

PrintStatus PrintPrintout(PageCanvas& canvas, ReportContext context, const Printout& printout, ListLineBuffer& buffer)
{
    if (auto status = FillListLines(printout, buffer); !status.ok()) {
        return status;
    }
    context.Bold = printout.bold;
    // The whole title: entry 0 keeps only its first 65 characters.
    context.ListTitle = printout.listTitle;
    return PrintColumns(canvas, context, buffer, printout.count(), true);
}

TitleSheet BuildTitleSheet(const Catalogue& catalogue, const FinderConfig& config, int title,
                           const std::optional<std::vector<int>>& communities)
{
    const UiTexts& texts = catalogue.Texts;
    TitleSheet sheet;
    Printout& p = sheet.printout;
    p.listTitle = GmTitleName(catalogue, title) + " (" + std::string(texts.Named(113)) + ")";
    p.bold.Clear();

    auto heading = [&texts](int line) { return "** " + std::string(texts.Named(line)) + " **"; };
    p.bold.BoldLines[0] = p.add(heading(29));
    for (const std::string& line : GmRequirementLines(catalogue)) {
        p.add(line);
    }

    p.add("");
    p.bold.BoldLines[1] = p.add(heading(199));
    for (const std::string& line : TitleDetails(catalogue, title, TitleDetail::JobPosts).lines) {
        p.add(line);
    }

    p.add("");
    p.bold.BoldLines[2] = p.add(heading(312));
    std::vector<std::string> modules = TitleDetails(catalogue, title, TitleDetail::Modules).lines;
    for (int dropped = 0; dropped < MaxDroppedBlankModules && !modules.empty() && IsBlank(modules.back()); ++dropped) {
        modules.pop_back();
    }
    for (const std::string& line : modules) {
        p.add(line);
    }

    p.add(std::string(34, '_'));
    p.add("");
    p.add("-" + UpperCp1252(texts.Named(317)));
    p.add("");

    std::vector<int> all;
    for (int c = 1; c <= CommunityTotal; ++c) {
        all.push_back(c);
    }
    for (const int community : communities ? *communities : all) {
        for (const std::string& line : CommunityPrintSection(catalogue, config, community, title)) {
            p.add(line);
        }
    }

    sheet.needsCommunityChoice = !communities && p.count() > TitleSheetLineLimit;

    int framed = 0;
    for (int i = 1; i <= p.count(); ++i) {
        if (p.lines[static_cast<std::size_t>(i - 1)].starts_with("***") && 3 + framed <= BoldLineList::capacity) {
            p.bold.BoldLines[static_cast<std::size_t>(3 + framed)] = i;
            ++framed;
        }
    }
    p.bold.BoldLineCount = framed + 3;
    return sheet;
}

std::string UpperCp1252(std::string_view text)
{
    std::string result(text);
    for (char& ch : result) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z') {
            ch = static_cast<char>(c - 0x20);
        } else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
            ch = static_cast<char>(c - 0x20);
        } else if (c == 0x9A || c == 0x9C || c == 0x9E) {
            ch = static_cast<char>(c - 0x10);
        } else if (c == 0xFF) {
            ch = static_cast<char>(0x9F);
        }
    }
    return result;
}

std::vector<std::string> ArtsCentreLines(const ArtsList& list, int community)
{
    std::vector<std::string> lines;
    const ArtsLayout layout = artsLayout(list);
    const int wanted = artsCommunity(community);
    for (int i = layout.firstCentre; layout.f1 > 0 && i <= layout.lastCentre; ++i) {
        const auto owner = twoDigits(Columns((*list.lines)[static_cast<std::size_t>(i)].view(), 1, 2));
        if (owner && artsCommunity(*owner) == wanted) {
            addArtsCentre(list, layout, i, "-   ", lines);
        }
    }
    return lines;
}

std::vector<std::string> ArtsPrintLines(const Catalogue& catalogue, const ArtsList& list)
{
    std::vector<std::string> lines;
    const ArtsLayout layout = artsLayout(list);
    std::optional<int> previous;
    for (int i = layout.firstCentre; layout.f1 > 0 && i <= layout.lastCentre; ++i) {
        const auto owner = twoDigits(Columns((*list.lines)[static_cast<std::size_t>(i)].view(), 1, 2));
        const int community = owner ? *owner : 0;
        if (!previous || *previous != community) {
            lines.push_back("- " + CommunityName(catalogue, community));
            previous = community;
        }
        addArtsCentre(list, layout, i, "  ", lines);
    }
    return lines;
}

} // namespace senvara
