// The centre lists ("LU1".."LU4") and the titles each centre teaches
// ("datluggs", "datluggm", "datlugip"). Localities, their features and the
// telephone prefixes are real; the centres are illustrative: their names,
// their telephones (a prefix and "X"s) and what each teaches are generated
// by the rules of oferta.tsv, the same way on every build (docs/data.md).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "CentreRules.h"
#include "Model.h"

#include "core/text/Cp1252.h"

namespace senvara::edition {
namespace {

constexpr std::size_t kCentresPerList = 1100;
constexpr std::size_t kTitlesPerCentre = 25;
constexpr double kWantedCentres = 1800;
// A locality of weight 9 holds at most five centres, however few localities there are.
constexpr double kMostCentresPerWeight = 0.6;
// In how many communities each Grado Medio and Superior title, and each programme, is taught at least.
constexpr std::array<int, 3> kCommunitiesPerTitle = {3, 3, 2};
constexpr std::array<const char*, 3> kGradeNames = {"Grado Medio title", "Grado Superior title", "programme"};

// A small deterministic generator (the same sequence on every machine).
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : m_state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    std::uint32_t next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(m_state >> 33);
    }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    std::int64_t below64(std::int64_t n)
    {
        const std::uint64_t wide = (static_cast<std::uint64_t>(next()) << 31) ^ next();
        return n <= 0 ? 0 : static_cast<std::int64_t>(wide % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t m_state;
};

std::size_t Index(Grade grade)
{
    return static_cast<std::size_t>(grade);
}

// How many draws a title of each offer gets, against the others of its grade.
std::int64_t OfferWeight(Offer offer)
{
    switch (offer) {
    case Offer::General:
        return 2000;
    case Offer::VeryCommon:
        return 1000;
    case Offer::Common:
        return 400;
    case Offer::Medium:
        return 140;
    case Offer::Scarce:
        return 50;
    case Offer::Rare:
        break;
    }
    return 15;
}

struct Title {
    Grade grade = Grade::Medio;
    int number = 0; // line of "FP2" or "FP", programme number of "fpip"
    char family = 0;
    std::string name; // UTF-8
    const OfferRule* rule = nullptr;
    std::int64_t weight = 0; // in the draw: the offer's, raised where few centres may teach the title
};

struct Centre {
    const PlaceSource* place = nullptr;
    const LocalitySource* locality = nullptr;
    CentreRole role = CentreRole::School;
    bool large = false;
    std::string line; // the whole "LU" line
    std::array<int, 3> wanted{};
    std::array<std::vector<int>, 3> titles;
    std::set<char> families;

    [[nodiscard]] bool teaches(const Title& t) const
    {
        const auto& list = titles[Index(t.grade)];
        return std::find(list.begin(), list.end(), t.number) != list.end();
    }
    void add(const Title& t)
    {
        titles[Index(t.grade)].push_back(t.number);
        families.insert(t.family);
    }
};

// Where a place's centres go in its list: in place order, except that Madrid
// comes just before Cuenca in LU2 and Cataluña after the Comunitat Valenciana
// in LU4, as the start-up adjustments of those lists expect.
int listRank(const PlaceSource& p)
{
    if (p.code[0] == '2' && p.community == 13) {
        return 2000 + p.number; // before Cuenca's 3000 + number
    }
    if (p.code[0] == '2' && p.number > 20) {
        return 3000 + p.number;
    }
    if (p.code[0] == '4' && p.community == 9) {
        return 5000 + p.number;
    }
    return 1000 + p.number;
}

bool isCity(const LocalitySource& l)
{
    return l.has("capital") || l.has("ciudad") || l.has("metrópoli") || l.has("distrito");
}

// The families a private centre usually teaches: offices, health, social
// services, computing, personal image, commerce, sport, catering, media.
bool privateFamily(char family)
{
    return std::string_view("2LNGC61BD").find(family) != std::string_view::npos;
}

// What a centre is and how many titles of each grade it wants: an integrated
// centre the most, a large school in a city more than a small one in a town.
void shapeCentre(Centre& c, int index, int count, Sequence& random)
{
    const LocalitySource& l = *c.locality;
    const bool city = isCity(l);
    if (index == 0 && l.has("capital")) {
        c.role = CentreRole::Integrated;
    } else if (city && count >= 2 && random.below(100) < 6) {
        c.role = CentreRole::Integrated;
    } else if (index > 0 && random.below(100) < 12) {
        c.role = CentreRole::Private;
    }
    switch (c.role) {
    case CentreRole::Integrated:
        c.large = true;
        c.wanted = {4 + random.below(4), 5 + random.below(4), 0};
        break;
    case CentreRole::Private:
        c.wanted = {1 + random.below(2), 1 + random.below(3), random.below(4) == 0 ? 1 : 0};
        break;
    case CentreRole::School:
        c.large = city ? random.below(2) == 0 : l.weight >= 5 && random.below(10) < 3;
        if (c.large) {
            c.wanted = {3 + random.below(3), 2 + random.below(3), random.below(2)};
        } else if (l.weight <= 2 && random.below(5) == 0) {
            c.wanted = {0, 0, 1 + random.below(2)}; // a small school with initial programmes only
        } else {
            c.wanted = {1 + random.below(2), random.below(10) < 4 ? 1 : 0, random.below(2)};
        }
        break;
    }
}

// A name of the role's kinds and namesakes that fits `width` and whose
// namesake no other centre of the locality has (which it then takes); empty
// when none does.
std::string pickName(CentreRole role, int community, std::size_t width, std::set<std::string>& taken, Sequence& random)
{
    for (const std::string& kind : CentreKinds(role, community)) {
        const auto fitting = [&](const std::vector<std::string>& namesakes) {
            std::vector<std::pair<std::string, std::string>> names;
            for (const std::string& namesake : namesakes) {
                const std::string name = Utf8ToCp1252(kind + " " + namesake).value_or("");
                if (!name.empty() && name.size() <= width && !taken.contains(namesake)) {
                    names.emplace_back(name, namesake);
                }
            }
            return names;
        };
        const auto regional = fitting(RegionalNamesakes(role, community));
        const auto common = fitting(CommonNamesakes(role));
        const auto brief = role == CentreRole::Private ? std::vector<std::pair<std::string, std::string>>{}
                                                       : fitting(ShortNamesakes(community));
        // The community's own namesakes two times in three; Catalan
        // institutes always carry Catalan ones.
        const bool own = !regional.empty() && (community == 9 || common.empty() || random.below(3) != 0);
        const auto& from = own ? regional : !common.empty() ? common : brief;
        if (!from.empty()) {
            const auto& [name, namesake] = from[static_cast<std::size_t>(random.below(static_cast<int>(from.size())))];
            taken.insert(namesake);
            return name;
        }
    }
    return {};
}

// The titles of a grade that a centre draws, one at a time, each with its
// weight. Centres keep to a few families: two times in three (one in two for
// the initial programmes) the next title comes from a family the centre
// already teaches. A small school or a private centre starts its FP with a
// title of the general, very common or common offers. The less common titles
// lean to capitals, cities and large centres and away from small towns and
// small schools (those of the countryside to the towns, whatever the size of
// the school); a private centre keeps to its families.
void drawTitles(Centre& c, Grade grade, const std::vector<Title>& titles, Sequence& random)
{
    const LocalitySource& l = *c.locality;
    std::vector<const Title*> pool;
    for (const Title& t : titles) {
        if (t.grade == grade && Allows(*t.rule, l)) {
            pool.push_back(&t);
        }
    }
    for (int k = 0; k < c.wanted[Index(grade)] && !pool.empty(); ++k) {
        const bool mainstream = k == 0 && !c.large && grade != Grade::Programme;
        const bool ownFamily =
            std::any_of(pool.begin(), pool.end(), [&](const Title* t) { return c.families.contains(t->family); }) &&
            random.below(grade == Grade::Programme ? 2 : 3) != 0;
        std::vector<std::int64_t> weights;
        std::int64_t total = 0;
        for (const Title* t : pool) {
            std::int64_t w = t->weight * 10;
            if ((mainstream && t->rule->offer > Offer::Common) || (ownFamily && !c.families.contains(t->family))) {
                w = 0;
            }
            if (c.role == CentreRole::Private) {
                w = privateFamily(t->family) ? w * 2 : w / 8;
            }
            if (t->rule->offer > Offer::Common) {
                if (std::find(t->rule->where.begin(), t->rule->where.end(), "campo") != t->rule->where.end()) {
                    w = isCity(l) ? w / 2 : w * 3 / 2;
                } else {
                    w = l.has("capital") ? w * 2 : isCity(l) ? w * 3 / 2 : l.weight <= 2 ? w / 2 : w;
                    w = c.large ? w * 3 / 2 : w / 2;
                }
            }
            weights.push_back(w);
            total += w;
        }
        if (total == 0) {
            break; // nothing of the kind this town allows
        }
        std::int64_t r = random.below64(total);
        std::size_t chosen = 0;
        while (r >= weights[chosen]) {
            r -= weights[chosen++];
        }
        c.add(*pool[chosen]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
}

// Where the draw left a title short of its communities, it is added to
// centres of other communities whose locality allows it: those that teach its
// family first, then the integrated and large centres of capitals and cities.
void cover(std::vector<Centre>& centres, const Title& t, int communities, Sequence& random)
{
    std::set<int> taught;
    for (const Centre& c : centres) {
        if (c.teaches(t)) {
            taught.insert(c.place->community);
        }
    }
    std::vector<std::pair<int, std::size_t>> candidates;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        const Centre& c = centres[i];
        if (!Allows(*t.rule, *c.locality) || c.titles[Index(t.grade)].size() >= kTitlesPerCentre ||
            (t.grade == Grade::Programme ? c.role == CentreRole::Integrated : c.wanted[Index(t.grade)] == 0)) {
            continue;
        }
        const int score = (c.families.contains(t.family) ? 0 : 400) + (c.large ? 0 : 200) +
                          (isCity(*c.locality) ? 0 : 100) + random.below(100);
        candidates.emplace_back(score, i);
    }
    std::sort(candidates.begin(), candidates.end());
    for (const auto& [score, i] : candidates) {
        if (static_cast<int>(taught.size()) >= communities) {
            break;
        }
        if (taught.insert(centres[i].place->community).second) {
            centres[i].add(t);
        }
    }
}

// Every capital teaches every general and very common title its locality
// allows: the one of its centres that teaches the family (or has the fewest
// titles) takes it.
void fillCapital(const std::vector<Centre*>& here, const Title& t)
{
    if (here.empty() || !Allows(*t.rule, *here.front()->locality) ||
        std::any_of(here.begin(), here.end(), [&](const Centre* c) { return c->teaches(t); })) {
        return;
    }
    Centre* best = nullptr;
    for (Centre* c : here) {
        if (c->titles[Index(t.grade)].size() >= kTitlesPerCentre || c->wanted[Index(t.grade)] == 0) {
            continue;
        }
        const auto better = [&](const Centre* a, const Centre* b) {
            const bool fa = a->families.contains(t.family);
            const bool fb = b->families.contains(t.family);
            return fa != fb ? fa : a->titles[Index(t.grade)].size() < b->titles[Index(t.grade)].size();
        };
        if (best == nullptr || better(c, best)) {
            best = c;
        }
    }
    if (best != nullptr) {
        best->add(t);
    }
}

void writeTable(Edition& edition, const std::string& name, const std::array<std::vector<const Centre*>, 4>& lists,
                Grade grade)
{
    ShippedBinary out;
    for (const auto& list : lists) {
        for (std::size_t c = 0; c < kCentresPerList; ++c) {
            const std::vector<int>* titles = c < list.size() ? &list[c]->titles[Index(grade)] : nullptr;
            out.putInt(titles != nullptr ? static_cast<std::int32_t>(titles->size()) : 0);
            for (std::size_t k = 0; k < kTitlesPerCentre; ++k) {
                out.putInt(titles != nullptr && k < titles->size() ? (*titles)[k] : 0);
            }
        }
    }
    edition.set(name, out);
}

// The titles of both catalogues and the programmes of "fpip" (as compiled),
// each with its rule of oferta.tsv; a title without a rule, or a rule naming
// no title, is a problem.
std::vector<Title> titlesWithRules(const CompileModel& model, const Edition& edition,
                                   const std::vector<OfferRule>& rules, Problems& problems)
{
    std::vector<Title> titles;
    for (const Grade grade : {Grade::Medio, Grade::Superior}) {
        const auto& lines = grade == Grade::Medio ? model.gmLines : model.gsLines;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!lines[i].header) {
                titles.push_back({grade, static_cast<int>(i + 1), lines[i].family, lines[i].text, nullptr, 0});
            }
        }
    }
    std::vector<std::string> fpip;
    if (const auto found = edition.files.find("fpip"); found != edition.files.end()) {
        for (std::size_t at = 0; at < found->second.size();) {
            const std::size_t end = found->second.find("\r\n", at);
            fpip.push_back(found->second.substr(at, end - at));
            at = end == std::string::npos ? found->second.size() : end + 2;
        }
    }
    for (const ProgrammeLine& p : model.programmes) {
        const std::size_t line = 9 + static_cast<std::size_t>(p.number) - 1;
        if (!p.heading && line < fpip.size() && fpip[line].size() > 1) {
            titles.push_back({Grade::Programme, p.number, p.family, Cp1252ToUtf8(fpip[line].substr(1)), nullptr, 0});
        }
    }
    std::map<std::pair<Grade, std::string>, const OfferRule*> byName;
    for (const OfferRule& rule : rules) {
        if (!byName.emplace(std::pair{rule.grade, rule.title}, &rule).second) {
            problems.add("oferta.tsv", rule.line, "\"" + rule.title + "\" has a line already");
        }
    }
    std::set<const OfferRule*> used;
    for (Title& t : titles) {
        const auto found = byName.find({t.grade, t.name});
        if (found == byName.end()) {
            problems.add("oferta.tsv", 0, std::string(kGradeNames[Index(t.grade)]) + " \"" + t.name + "\" has no line");
        } else {
            t.rule = found->second;
            used.insert(found->second);
        }
    }
    for (const OfferRule& rule : rules) {
        if (!used.contains(&rule)) {
            problems.add("oferta.tsv", rule.line,
                         "no " + std::string(kGradeNames[Index(rule.grade)]) + " is called \"" + rule.title + "\"");
        }
    }
    return titles;
}

} // namespace

void CompileCentres(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto localities = ReadLocalitySources(model.sourceRoot, model.places, problems);
    if (!localities) {
        return;
    }
    const auto prefixes = ReadPrefixSources(model.sourceRoot, problems);
    const auto rules = ReadOfferSources(model.sourceRoot, problems);
    if (!prefixes || !rules) {
        problems.add(!prefixes ? "prefijos.tsv" : "oferta.tsv", 0, "missing: the centres need it");
        return;
    }
    if (model.places.size() != 64 || !model.gmRead || !model.gsRead || model.programmes.empty()) {
        problems.add("localidades.tsv", 0, "the centres need lugares.tsv, both FP catalogues and pcpi.txt");
        return;
    }
    std::vector<Title> titles = titlesWithRules(model, edition, *rules, problems);
    if (std::any_of(titles.begin(), titles.end(), [](const Title& t) { return t.rule == nullptr; })) {
        return;
    }
    std::map<int, const PlaceSource*> places;
    for (const PlaceSource& p : model.places) {
        places[p.number] = &p;
    }
    // A rule must leave each title enough communities.
    for (const Title& t : titles) {
        std::set<int> communities;
        for (const LocalitySource& l : *localities) {
            if (Allows(*t.rule, l)) {
                communities.insert(places.at(l.place)->community);
            }
        }
        const int needed = kCommunitiesPerTitle[Index(t.grade)];
        if (static_cast<int>(communities.size()) < needed) {
            problems.add("oferta.tsv", t.rule->line,
                         "\"" + t.name + "\" may be taught in " + std::to_string(communities.size()) +
                             " communities (" + WhereText(*t.rule) + "), it needs " + std::to_string(needed) +
                             ": mark more localities in localidades.tsv");
        }
    }
    if (!problems.empty()) {
        return;
    }

    int totalWeight = 0;
    for (const LocalitySource& l : *localities) {
        totalWeight += l.weight;
    }
    const double scale = std::min(kWantedCentres / std::max(totalWeight, 1), kMostCentresPerWeight);
    std::vector<const PlaceSource*> order;
    for (const PlaceSource& p : model.places) {
        order.push_back(&p);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const PlaceSource* a, const PlaceSource* b) { return listRank(*a) < listRank(*b); });

    // The centres, their kinds, names and telephones.
    std::vector<Centre> centres;
    Sequence random(2011);
    for (const PlaceSource* place : order) {
        const auto prefix = prefixes->find(place->number);
        if (prefix == prefixes->end()) {
            problems.add("prefijos.tsv", 0, "place " + std::to_string(place->number) + " has no telephone prefix");
            continue;
        }
        for (const LocalitySource& locality : *localities) {
            if (locality.place != place->number) {
                continue;
            }
            const int count = std::max(1, static_cast<int>(std::lround(locality.weight * scale)));
            const std::size_t width = LocalityWidth(place->code);
            const bool column45 = !locality.district.empty();
            // A blank follows a locality that fills its field, so that it never
            // runs into the name: always in the places of short localities
            // (whose names then line up at column 20), and in the others when
            // the locality has 35 characters. The name ends by column 44,
            // column 45 being the district or zone code or a blank before the
            // telephone.
            const bool gap = width == 17 || locality.name.size() >= width;
            const std::size_t nameWidth = 44 - width - 1 - (gap ? 1 : 0);
            std::set<std::string> taken;
            for (int i = 0; i < count; ++i) {
                Centre centre;
                centre.place = place;
                centre.locality = &locality;
                shapeCentre(centre, i, count, random);
                std::string name = pickName(centre.role, place->community, nameWidth, taken, random);
                if (name.empty() && centre.role != CentreRole::School) {
                    centre.role = CentreRole::School; // no name of its kind fits here
                    name = pickName(centre.role, place->community, nameWidth, taken, random);
                }
                if (name.empty()) {
                    problems.add("localidades.tsv", locality.line, "no centre name fits the locality's field");
                    continue;
                }
                centre.line = std::string(1, place->code[1]) + PadRight(locality.name, width) + (gap ? " " : "") +
                              PadRight(name, nameWidth) + (column45 ? locality.district.substr(1, 1) : " ") +
                              ExampleTelephone(prefix->second);
                centres.push_back(std::move(centre));
            }
        }
    }

    // Each title's share of its grade's draws: its offer's weight against
    // the others' (a general title twice a very common one, and so on), but
    // at most half the centres of the places that allow it. The draw starts
    // from the offer's weight raised by how few of the draws fall where the
    // title may be taught (at most twentyfold, so that the few towns of an
    // industry do not teach little else).
    std::array<std::int64_t, 3> allDraws{};
    std::array<std::int64_t, 3> allWeights{};
    for (const Centre& c : centres) {
        for (std::size_t g = 0; g < 3; ++g) {
            allDraws[g] += c.wanted[g];
        }
    }
    for (const Title& t : titles) {
        allWeights[Index(t.grade)] += OfferWeight(t.rule->offer);
    }
    std::vector<std::int64_t> shares;
    for (Title& t : titles) {
        const std::size_t g = Index(t.grade);
        std::int64_t draws = 0;
        std::int64_t places = 0;
        for (const Centre& c : centres) {
            if (Allows(*t.rule, *c.locality) && c.wanted[g] > 0) {
                draws += c.wanted[g];
                ++places;
            }
        }
        const std::int64_t share = OfferWeight(t.rule->offer) * allDraws[g] / std::max<std::int64_t>(allWeights[g], 1);
        shares.push_back(std::max<std::int64_t>(std::min(share, places / 2), 1));
        t.weight =
            OfferWeight(t.rule->offer) *
            std::min<std::int64_t>(std::max<std::int64_t>(allDraws[g], 1) / std::max<std::int64_t>(draws, 1), 20);
    }
    // The draw leaves some titles far from their share (a family without a
    // common title is seldom a centre's first): three rounds of the same draw
    // correct the weight of each title taught at fewer than 70% or more than
    // 140% of its share, at most twofold a round; the fourth draw is kept.
    for (int round = 0; round < 4; ++round) {
        Sequence draws(2012);
        std::map<std::pair<Grade, int>, std::int64_t> counts;
        for (Centre& c : centres) {
            c.titles = {};
            c.families.clear();
            for (const Grade grade : {Grade::Medio, Grade::Superior, Grade::Programme}) {
                drawTitles(c, grade, titles, draws);
                for (const int t : c.titles[Index(grade)]) {
                    ++counts[{grade, t}];
                }
            }
        }
        for (std::size_t i = 0; round < 3 && i < titles.size(); ++i) {
            Title& t = titles[i];
            const std::int64_t count = counts[{t.grade, t.number}];
            if (count * 10 < shares[i] * 7) {
                t.weight = std::min(t.weight * 2, t.weight * shares[i] / std::max<std::int64_t>(count, 1));
            } else if (count * 10 > shares[i] * 14) {
                t.weight = std::max({t.weight / 2, t.weight * shares[i] / count, std::int64_t{1}});
            }
        }
    }
    std::map<const LocalitySource*, std::vector<Centre*>> capitals;
    for (Centre& c : centres) {
        if (c.locality->has("capital")) {
            capitals[c.locality].push_back(&c);
        }
    }
    for (const auto& [locality, here] : capitals) {
        for (const Title& t : titles) {
            if (t.rule->offer <= Offer::VeryCommon && t.grade != Grade::Programme) {
                fillCapital(here, t);
            }
        }
    }
    for (const Title& t : titles) {
        cover(centres, t, kCommunitiesPerTitle[Index(t.grade)], random);
    }

    std::array<std::vector<const Centre*>, 4> lists;
    for (const Centre& c : centres) {
        lists[static_cast<std::size_t>(c.place->code[0] - '1')].push_back(&c);
    }
    for (std::size_t k = 0; k < lists.size(); ++k) {
        const std::string name = "LU" + std::to_string(k + 1);
        if (lists[k].size() > kCentresPerList) {
            problems.add("localidades.tsv", 0,
                         name + " would hold " + std::to_string(lists[k].size()) +
                             " centres, at most 1100: lower the weights");
        }
        ShippedText out;
        for (const Centre* c : lists[k]) {
            out.add(c->line);
        }
        edition.set(name, out);
    }
    writeTable(edition, "datluggm", lists, Grade::Medio);
    writeTable(edition, "datluggs", lists, Grade::Superior);
    writeTable(edition, "datlugip", lists, Grade::Programme);
}

} // namespace senvara::edition
