// Communities and their places ("COMUNIDA"), the Catalan districts and the
// areas of Barcelona ("comarcas"), and the Madrid zones ("comarcasm").
#include <set>

#include "Model.h"

#include "core/data/Geometry.h"

namespace senvara::edition {
namespace {

// A latitude or longitude of Spain, only checked for now: the maps use them.
void checkCoordinate(Problems& problems, const std::string& file, int line, const std::string& text, double low,
                     double high, std::string_view what)
{
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        if (used == text.size() && value >= low && value <= high) {
            return;
        }
    } catch (const std::exception&) {
    }
    problems.add(file, line,
                 std::string(what) + " must be a number from " + std::to_string(low) + " to " + std::to_string(high) +
                     ", not \"" + text + "\"");
}

void checkPosition(Problems& problems, const std::string& file, int line, const std::string& lat,
                   const std::string& lon)
{
    checkCoordinate(problems, file, line, lat, 27.0, 44.5, "latitude");
    checkCoordinate(problems, file, line, lon, -18.5, 4.5, "longitude");
}

void compilePlaces(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "lugares.tsv", problems);
    if (!file) {
        return;
    }
    struct Place {
        int community = 0;
        std::string name;
    };
    std::vector<Place> places;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        if (f.size() != 6) {
            problems.add(file->name, line.number, "expected place<TAB>zonecode<TAB>community<TAB>name<TAB>lat<TAB>lon");
            continue;
        }
        const int place = ToNumber(problems, file->name, line.number, f[0], 1, MapZoneTotal, "place").value_or(0);
        if (place != static_cast<int>(places.size()) + 1) {
            problems.add(file->name, line.number, "places come in order 1..64");
        }
        if (place >= 1 && f[1] != DefaultMapZoneCodes[static_cast<std::size_t>(place - 1)]) {
            problems.add(file->name, line.number,
                         "place " + f[0] + " has the map code " +
                             std::string(DefaultMapZoneCodes[static_cast<std::size_t>(std::max(place, 1) - 1)]) +
                             ", not " + f[1]);
        }
        const int community =
            ToNumber(problems, file->name, line.number, f[2], 1, CommunityTotal, "community").value_or(0);
        if (!places.empty() && community < places.back().community) {
            problems.add(file->name, line.number, "the places of a community follow one another, communities in order");
        }
        places.push_back({community, ToField(problems, file->name, line.number, f[3], 43, "place name").value_or("")});
        model.places.push_back({place, f[1], community});
        checkPosition(problems, file->name, line.number, f[4], f[5]);
    }
    if (places.size() != MapZoneTotal) {
        problems.add(file->name, 0, "needs the 64 places of the map, has " + std::to_string(places.size()));
    }
    ShippedText out;
    std::array<int, CommunityTotal + 1> first{};
    std::array<int, CommunityTotal + 1> count{};
    for (std::size_t p = 0; p < places.size(); ++p) {
        const int c = places[p].community;
        if (c >= 1 && first[static_cast<std::size_t>(c)] == 0) {
            first[static_cast<std::size_t>(c)] = static_cast<int>(p + 1);
        }
        count[static_cast<std::size_t>(std::max(c, 0))]++;
    }
    for (int c = 1; c <= CommunityTotal; ++c) {
        if (first[static_cast<std::size_t>(c)] == 0) {
            problems.add(file->name, 0, "community " + std::to_string(c) + " has no place");
        }
        const std::string name =
            ToField(problems, file->name, 0, CommunityNames[static_cast<std::size_t>(c - 1)], 43, "community name")
                .value_or("");
        out.add(RightAligned(first[static_cast<std::size_t>(c)], 2) + name);
    }
    // A community with one place is its own place: only the others list theirs.
    for (const Place& p : places) {
        if (p.community >= 1 && count[static_cast<std::size_t>(p.community)] > 1) {
            out.add(RightAligned(p.community, 2) + p.name);
        }
    }
    edition.set("COMUNIDA", out);
}

void compileDistricts(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "comarcas.tsv", problems);
    if (!file) {
        return;
    }
    std::vector<std::string> keyed(41);
    std::vector<std::string> areas;
    std::set<std::string> codes;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        // An area line begins with "area" or with its entry number (42, 43, ...).
        const bool district = f.size() == 6;
        const bool area = f.size() == 5 && (f[0] == "area" || f[0] == std::to_string(42 + areas.size()));
        if (!district && !area) {
            problems.add(file->name, line.number,
                         "expected district<TAB>code<TAB>name<TAB>capital<TAB>lat<TAB>lon or "
                         "entry<TAB>code<TAB>name<TAB>lat<TAB>lon for the areas of Barcelona (entries 42, 43, ...)");
            continue;
        }
        const auto code = ToField(problems, file->name, line.number, f[1], 2, "code").value_or("");
        if (code.size() != 2 || !codes.insert(code).second) {
            problems.add(file->name, line.number, "the code \"" + f[1] + "\" must have 2 characters and be used once");
        }
        if (district) {
            const int n = ToNumber(problems, file->name, line.number, f[0], 1, 41, "district").value_or(0);
            const auto name = ToField(problems, file->name, line.number, f[2], 20, "district name").value_or("");
            if (n >= 1 && !keyed[static_cast<std::size_t>(n - 1)].empty()) {
                problems.add(file->name, line.number, "district " + f[0] + " appears twice");
            }
            if (n >= 1) {
                keyed[static_cast<std::size_t>(n - 1)] = PadRight(code, 2) + RightAligned(n, 2) + name;
            }
            checkPosition(problems, file->name, line.number, f[4], f[5]);
        } else {
            areas.push_back(PadRight(code, 2) +
                            ToField(problems, file->name, line.number, f[2], 30, "area name").value_or(""));
            checkPosition(problems, file->name, line.number, f[3], f[4]);
        }
    }
    ShippedText out;
    for (std::size_t n = 0; n < keyed.size(); ++n) {
        if (keyed[n].empty()) {
            problems.add(file->name, 0, "district " + std::to_string(n + 1) + " is missing");
        }
        out.add(keyed[n]);
    }
    if (areas.size() > 19) {
        problems.add(file->name, 0, "at most 19 areas of Barcelona (60 entries in all)");
    }
    for (const std::string& a : areas) {
        out.add(a);
    }
    edition.set("comarcas", out);
}

void compileZones(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "zonas-madrid.tsv", problems);
    if (!file) {
        return;
    }
    ShippedText out;
    std::array<int, 29> perZone{};
    std::map<std::string, int> zoneOfCode;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        if (f.size() != 5) {
            problems.add(file->name, line.number, "expected zone<TAB>code<TAB>name<TAB>lat<TAB>lon");
            continue;
        }
        const int zone = ToNumber(problems, file->name, line.number, f[0], 1, 28, "zone").value_or(0);
        if (zone >= 1 && ++perZone[static_cast<std::size_t>(zone)] > 3) {
            problems.add(file->name, line.number, "a zone gathers at most 3 lines");
        }
        // The lines of one zone share its code; no other zone may use it.
        const auto code = ToField(problems, file->name, line.number, f[1], 2, "code").value_or("");
        const auto [owner, added] = zoneOfCode.emplace(code, zone);
        if (code.size() != 2 || (!added && owner->second != zone)) {
            problems.add(file->name, line.number,
                         "the code \"" + f[1] + "\" must have 2 characters and belong to one zone only");
        }
        out.add(PadRight(code, 2) + RightAligned(zone, 2) +
                ToField(problems, file->name, line.number, f[2], 25, "zone name").value_or(""));
        checkPosition(problems, file->name, line.number, f[3], f[4]);
    }
    for (int z = 1; z <= 28; ++z) {
        if (perZone[static_cast<std::size_t>(z)] == 0) {
            problems.add(file->name, 0, "zone " + std::to_string(z) + " has no line");
        }
    }
    if (out.lineCount() > 100) {
        problems.add(file->name, 0, "at most 100 lines");
    }
    edition.set("comarcasm", out);
}

} // namespace

void CompileGeography(CompileModel& model, Edition& edition, Problems& problems)
{
    compilePlaces(model, edition, problems);
    compileDistricts(model, edition, problems);
    compileZones(model, edition, problems);
}

} // namespace senvara::edition
