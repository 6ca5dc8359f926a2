// Checks of the illustrative centres: the shape of each centre line (locality,
// name, telephone) and, against the sources they were compiled from, what
// each centre teaches (oferta.tsv and the features of localidades.tsv).
#include "CentreRules.h"
#include "CheckState.h"

namespace senvara::edition::detail {

namespace {

constexpr std::array<const char*, 3> kTableNames = {"datluggm", "datluggs", "datlugip"};
constexpr std::array<const char*, 3> kGradeWords = {"Grado Medio", "Grado Superior", "initial programme"};

// The place (1..64) whose map code is the centre list and key, or 0.
int PlaceOf(int list, char key)
{
    for (std::size_t p = 0; p < DefaultMapZoneCodes.size(); ++p) {
        if (DefaultMapZoneCodes[p][0] == '0' + list && DefaultMapZoneCodes[p][1] == key) {
            return static_cast<int>(p) + 1;
        }
    }
    return 0;
}

// The prefix of an example telephone ("976" of "976XXXXXX"): "9" and one or
// two more digits, then "X" to the ninth character. Empty when it is not one.
std::string ExamplePrefix(std::string_view telephone)
{
    const std::size_t digits = telephone.find_first_not_of("0123456789");
    if (telephone.size() != 9 || telephone[0] != '9' || digits < 2 || digits > 3 ||
        telephone.find_first_not_of('X', digits) != std::string_view::npos) {
        return {};
    }
    return std::string(telephone.substr(0, digits));
}

std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(TrimRight(text.substr(first)));
}

} // namespace

std::vector<Check::CentreLine> Check::centreLines() const
{
    std::vector<CentreLine> lines;
    if (!loaded("COMUNIDA")) {
        return lines;
    }
    const auto communities = communityOfKey();
    for (int k = 1; k <= 4; ++k) {
        if (!loaded("LU" + std::to_string(k))) {
            continue;
        }
        const TextList& list = m_catalogue->CentreList(k);
        for (int n = 1; n <= list.count; ++n) {
            const std::string_view text = list[static_cast<std::size_t>(n)].view();
            const auto community = communities.find({k, text.empty() ? ' ' : text[0]});
            const int place = text.empty() ? 0 : PlaceOf(k, text[0]);
            if (community == communities.end() || place == 0) {
                continue; // reported with the keys
            }
            CentreLine line;
            line.list = k;
            line.number = n;
            line.place = place;
            line.community = community->second;
            const std::size_t width = LocalityWidth(DefaultMapZoneCodes[static_cast<std::size_t>(place - 1)]);
            line.locality = std::string(TrimRight(Columns(text, 2, 1 + width)));
            line.runsIntoName =
                Columns(text, 1 + width, 1 + width) != " " && Columns(text, 2 + width, 2 + width) != " ";
            line.name = Trimmed(Columns(text, 2 + width, 44));
            line.column45 = std::string(Columns(text, 45, 45));
            line.telephone = std::string(Columns(text, 46, 54));
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

// Every centre line: a locality that never runs into the name, a whole name
// of the generated kinds and namesakes, unique in its locality, and an example
// telephone that nobody can dial, with the same prefix as the place's other
// centres.
void Check::checkCentreLines()
{
    std::map<std::tuple<int, int, std::string>, std::set<std::string>> namesHere;
    std::map<int, std::string> placePrefix; // the prefix of each place's first centre
    for (const CentreLine& c : centreLines()) {
        const std::string file = "LU" + std::to_string(c.list);
        const bool coded = c.community == 9 || c.community == 13; // column 45 holds their district or zone
        if (c.locality.empty()) {
            problem(file, c.number, "a centre without its locality");
        }
        if (c.runsIntoName) {
            problem(file, c.number,
                    "the locality \"" + utf8(c.locality) + "\" runs into the centre's name: a blank must part them");
        }
        if (c.name.empty()) {
            problem(file, c.number, "a centre without a name");
        } else if (!IsCentreName(c.name)) {
            problem(file, c.number,
                    "centre name \"" + utf8(c.name) + "\" is no kind and namesake of the generated names: cut?");
        } else if (!namesHere[{c.list, c.place, c.locality}].insert(c.name).second) {
            problem(file, c.number, "two centres of " + utf8(c.locality) + " are called \"" + utf8(c.name) + "\"");
        }
        if (!coded && c.column45 != " ") {
            problem(file, c.number, "the centre's name reaches column 45, next to the telephone");
        }
        const std::string prefix = ExamplePrefix(c.telephone);
        if (c.telephone.find_first_not_of("0123456789") == std::string::npos) {
            problem(file, c.number,
                    "telephone " + c.telephone +
                        " is a number one could dial: an example telephone is the place's prefix and X's");
        } else if (prefix.empty()) {
            problem(file, c.number, "telephone \"" + utf8(c.telephone) + "\" is not a prefix followed by X's");
        } else if (const auto [seen, first] = placePrefix.emplace(c.place, prefix); !first && seen->second != prefix) {
            problem(file, c.number,
                    "telephone prefix " + prefix + " differs from " + seen->second +
                        ", that of the place's first centre");
        }
    }
}

// What each centre teaches against the rules of the sources: every title
// only where its line of oferta.tsv allows it (no maritime title inland), every
// capital with the general and very common titles, every telephone with its
// place's prefix.
void Check::checkCentreOffer()
{
    if (m_options.sources.empty() || !loaded("COMUNIDA")) {
        return;
    }
    const auto communities = communityOfKey();
    std::vector<PlaceSource> places;
    for (std::size_t p = 0; p < DefaultMapZoneCodes.size(); ++p) {
        const std::string code(DefaultMapZoneCodes[p]);
        const auto community = communities.find({code[0] - '0', code[1]});
        places.push_back({static_cast<int>(p) + 1, code, community == communities.end() ? 0 : community->second});
    }
    Problems reading;
    const auto localities = ReadLocalitySources(m_options.sources, places, reading);
    const auto prefixes = ReadPrefixSources(m_options.sources, reading);
    const auto rules = ReadOfferSources(m_options.sources, reading);
    for (const Problem& p : reading.all()) {
        problem(p.file, p.line, p.message);
    }
    if (!localities || !prefixes || !rules) {
        problem((m_options.sources / "oferta.tsv").string(), 0,
                "the sources lack localidades.tsv, prefijos.tsv or oferta.tsv: the centres' rules are not checked");
        return;
    }
    std::map<std::pair<int, std::string>, const LocalitySource*> localityOf;
    for (const LocalitySource& l : *localities) {
        localityOf[{l.place, l.name}] = &l;
    }
    std::map<std::pair<Grade, std::string>, const OfferRule*> ruleOf;
    for (const OfferRule& r : *rules) {
        ruleOf[{r.grade, r.title}] = &r;
    }
    const Catalogue& c = *m_catalogue;
    const std::array<const std::array<TitlesByCentre, 4>*, 3> tables = {&c.GmTitlesByCentre, &c.GsTitlesByCentre,
                                                                        &c.PcpiTitlesByCentre};
    // The title's name as its catalogue holds it (UTF-8), or empty.
    const auto titleName = [&](std::size_t grade, int t) -> std::string {
        if (grade == 2) {
            const int line = t + 9;
            return t >= 1 && line <= c.PcpiLines.count
                       ? utf8(TrimRight(ColumnsFrom(c.PcpiLines[static_cast<std::size_t>(line)].view(), 2)))
                       : std::string();
        }
        const TextList& lines = grade == 0 ? c.FpGmLines : c.FpGsLines;
        return t >= 1 && t <= lines.count ? utf8(TrimRight(lines[static_cast<std::size_t>(t)].view())) : std::string();
    };
    std::set<std::pair<std::size_t, std::string>> withoutRule;
    std::map<const LocalitySource*, std::array<std::set<int>, 3>> taughtAt;
    for (const CentreLine& line : centreLines()) {
        const std::string file = "LU" + std::to_string(line.list);
        const auto found = localityOf.find({line.place, line.locality});
        if (found == localityOf.end()) {
            problem(file, line.number,
                    "\"" + utf8(line.locality) + "\" is no locality of place " + std::to_string(line.place) +
                        " in localidades.tsv");
            continue;
        }
        const LocalitySource& locality = *found->second;
        const std::string prefix = ExamplePrefix(line.telephone);
        if (const auto wanted = prefixes->find(line.place);
            !prefix.empty() && wanted != prefixes->end() && wanted->second != prefix) {
            problem(file, line.number,
                    "telephone prefix " + prefix + " is not " + wanted->second + ", the prefix of place " +
                        std::to_string(line.place) + " in prefijos.tsv");
        }
        for (std::size_t g = 0; g < tables.size(); ++g) {
            if (!loaded(kTableNames[g])) {
                continue;
            }
            const TitlesByCentre& block = (*tables[g])[static_cast<std::size_t>(line.list - 1)];
            for (const std::int32_t t : block.titles(static_cast<std::size_t>(line.number))) {
                const std::string name = titleName(g, t);
                const auto rule = ruleOf.find({static_cast<Grade>(g), name});
                if (name.empty()) {
                    continue; // reported with the tables
                }
                taughtAt[&locality][g].insert(t);
                if (rule == ruleOf.end()) {
                    if (withoutRule.insert({g, name}).second) {
                        problem("oferta.tsv", 0,
                                std::string(kGradeWords[g]) + " \"" + name + "\" is taught but has no line");
                    }
                } else if (!Allows(*rule->second, locality)) {
                    problem(kTableNames[g], line.number,
                            file + ": \"" + name + "\" is taught in " + utf8(line.locality) + ", which is not " +
                                WhereText(*rule->second) + " in localidades.tsv");
                }
            }
        }
    }
    // The capitals teach the general and very common titles of both grades.
    for (const auto& [locality, taught] : taughtAt) {
        if (!locality->has("capital")) {
            continue;
        }
        for (std::size_t g = 0; g < 2; ++g) {
            const TextList& lines = g == 0 ? c.FpGmLines : c.FpGsLines;
            for (int t = 1; t <= lines.count && loaded(kTableNames[g]); ++t) {
                const auto rule = ruleOf.find({static_cast<Grade>(g), titleName(g, t)});
                if (rule != ruleOf.end() && rule->second->offer <= Offer::VeryCommon &&
                    Allows(*rule->second, *locality) && !taught[g].contains(t)) {
                    problem(kTableNames[g], 0,
                            "the capital " + utf8(locality->name) + " does not teach \"" + rule->second->title +
                                "\", a title of the widest offer");
                }
            }
        }
    }
}

// The number of centres that teach each title, the most and the least
// taught of each grade: the figures of the statistics chart of centres.
void Check::summariseCentres()
{
    const Catalogue& c = *m_catalogue;
    const std::array<const std::array<TitlesByCentre, 4>*, 3> tables = {&c.GmTitlesByCentre, &c.GsTitlesByCentre,
                                                                        &c.PcpiTitlesByCentre};
    for (std::size_t g = 0; g < tables.size(); ++g) {
        if (!loaded(kTableNames[g])) {
            continue;
        }
        std::map<int, int> centres;
        const TextList& lines = g == 0 ? c.FpGmLines : g == 1 ? c.FpGsLines : c.PcpiLines;
        for (int t = 1; t <= (g == 2 ? lines.count - 9 : lines.count); ++t) {
            const std::string_view text = lines[static_cast<std::size_t>(g == 2 ? t + 9 : t)].view();
            if ((g == 2 ? Columns(text, 2, 2) : Columns(text, 1, 1)) != "-") {
                centres[t] = 0;
            }
        }
        for (int k = 1; k <= 4; ++k) {
            const TextList& list = c.CentreList(k);
            for (int n = 1; n <= list.count; ++n) {
                for (const std::int32_t t :
                     (*tables[g])[static_cast<std::size_t>(k - 1)].titles(static_cast<std::size_t>(n))) {
                    if (const auto found = centres.find(t); found != centres.end()) {
                        ++found->second;
                    }
                }
            }
        }
        std::vector<std::pair<int, std::string>> ranked;
        for (const auto& [t, n] : centres) {
            const std::string_view text = lines[static_cast<std::size_t>(g == 2 ? t + 9 : t)].view();
            ranked.emplace_back(-n, utf8(TrimRight(g == 2 ? ColumnsFrom(text, 2) : text)));
        }
        std::sort(ranked.begin(), ranked.end());
        auto& out = m_result.summary;
        out.push_back(std::string("Centres per ") + kGradeWords[g] + " title (" + std::to_string(ranked.size()) +
                      " titles), the 15 most and the 15 least taught:");
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            if (i < 15 || i + 15 >= ranked.size()) {
                out.push_back("  " + RightAligned(-ranked[i].first, 4) + "  " + ranked[i].second);
            } else if (i == 15) {
                out.push_back("  ...");
            }
        }
    }
}

} // namespace senvara::edition::detail
