// The centre lists ("LU1".."LU4") and the titles each centre teaches
// ("datluggs", "datluggm", "datlugip"). Localities are real; centre names,
// telephones and what each centre teaches are illustrative, generated the same
// way on every build from a fixed seed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "Model.h"

#include "core/data/Families.h"
#include "core/text/Cp1252.h"

namespace senvara::edition {
namespace {

constexpr std::size_t kCentresPerList = 1100;
constexpr std::size_t kTitlesPerCentre = 25;
constexpr std::size_t kWantedCentres = 1800;
const std::set<std::string> kLongLocalityCodes = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"};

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

private:
    std::uint64_t m_state;
};

struct Locality {
    std::string name; // Windows-1252
    int weight = 1;
    std::string district; // the district or zone code its centres carry, where the place has them
};

struct Centre {
    const PlaceSource* place = nullptr;
    std::string line; // the whole "LU" line
    std::vector<char> families;
    std::vector<int> gm;
    std::vector<int> gs;
    std::vector<int> pcpi;
};

// Illustrative namesakes, as Spanish schools are commonly named.
const std::vector<std::string> kPatrons = {"Miguel de Cervantes",
                                           "Antonio Machado",
                                           "Ramón y Cajal",
                                           "Severo Ochoa",
                                           "Clara Campoamor",
                                           "Juan de la Cierva",
                                           "Isaac Peral",
                                           "Leonardo da Vinci",
                                           "Gregorio Marañón",
                                           "Rosalía de Castro",
                                           "Emilia Pardo Bazán",
                                           "Benito Pérez Galdós",
                                           "María Moliner",
                                           "Federico García Lorca",
                                           "Francisco de Goya",
                                           "Diego de Velázquez",
                                           "Virgen del Pilar",
                                           "Santa Teresa",
                                           "San Isidro",
                                           "La Paz",
                                           "El Greco",
                                           "Alfonso X el Sabio",
                                           "Jorge Juan",
                                           "Luis Vives",
                                           "Jaime Balmes",
                                           "Ausiàs March",
                                           "Joan Miró",
                                           "Salvador Dalí",
                                           "Camilo José Cela",
                                           "Blas de Otero",
                                           "Gabriela Mistral",
                                           "Concepción Arenal",
                                           "Juan Ramón Jiménez",
                                           "Miguel Hernández",
                                           "Vicente Aleixandre",
                                           "Rafael Alberti",
                                           "Jovellanos",
                                           "Alonso Quijano",
                                           "Cristóbal Colón",
                                           "Margarita Salas",
                                           "Pío Baroja",
                                           "Unamuno",
                                           "Lope de Vega",
                                           "Calderón de la Barca",
                                           "Fray Luis de León",
                                           "Arcipreste de Hita",
                                           "Río Tajo",
                                           "Valle del Ebro",
                                           "Sierra Nevada",
                                           "Mediterráneo",
                                           "Atlántico",
                                           "Los Olivos",
                                           "Las Encinas",
                                           "El Pinar"};
const std::vector<std::string> kShortPatrons = {"Goya", "Lope", "Sorolla", "Mar",  "Sur",   "Norte", "Sol", "Luz",
                                                "Vega", "Alba", "Ebro",    "Tajo", "Duero", "Arce",  "Olmo"};

std::string centreKind(int community, Sequence& random)
{
    const int roll = random.below(10);
    if (roll == 0) {
        return "CIFP ";
    }
    if (roll == 1) {
        return "Colegio ";
    }
    switch (community) {
    case 9:
        return "Institut ";
    case 17:
        return "IEFPS ";
    default:
        return "IES ";
    }
}

std::map<int, std::vector<Locality>> readLocalities(const CompileModel& model, Problems& problems)
{
    std::map<int, std::vector<Locality>> byPlace;
    const auto file = ReadSourceFile(model.sourceRoot, "localidades.tsv", problems);
    if (!file) {
        return byPlace;
    }
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        if (f.size() != 3 && f.size() != 4) {
            problems.add(file->name, line.number, "expected place<TAB>locality<TAB>weight[<TAB>district code]");
            continue;
        }
        const int place = ToNumber(problems, file->name, line.number, f[0], 1, 64, "place").value_or(0);
        if (place == 0 || place > static_cast<int>(model.places.size())) {
            continue;
        }
        const std::string& code = model.places[static_cast<std::size_t>(place - 1)].code;
        const std::size_t width = kLongLocalityCodes.contains(code) ? 35 : 17;
        Locality locality;
        locality.name = ToField(problems, file->name, line.number, f[1], width, "locality").value_or("");
        locality.weight = ToNumber(problems, file->name, line.number, f[2], 1, 9, "weight").value_or(1);
        const int community = model.places[static_cast<std::size_t>(place - 1)].community;
        if (community == 9 || community == 13) {
            // Catalan and Madrid centres carry their district or zone code in
            // column 45; its first character is the place's key as read at
            // start-up ("A" of LU4 reads "5", "H" of LU2 reads "8").
            char key = code[1];
            key = (code[0] == '4' && key == 'A') ? '5' : (code[0] == '2' && key == 'H') ? '8' : key;
            if (f.size() != 4 || f[3].size() != 2 || f[3][0] != key) {
                problems.add(file->name, line.number,
                             std::string("a locality of this place needs its district or zone code, beginning with ") +
                                 key);
            } else {
                locality.district = f[3];
            }
        }
        byPlace[place].push_back(locality);
    }
    for (const PlaceSource& p : model.places) {
        if (!byPlace.contains(p.number)) {
            problems.add(file->name, 0, "place " + std::to_string(p.number) + " has no locality");
        }
    }
    return byPlace;
}

std::map<int, std::string> readPrefixes(const CompileModel& model, Problems& problems)
{
    std::map<int, std::string> prefixes;
    const auto file = ReadSourceFile(model.sourceRoot, "prefijos.tsv", problems);
    if (!file) {
        return prefixes;
    }
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        const bool digits = f.size() == 2 && !f[1].empty() && f[1].size() <= 4 &&
                            f[1].find_first_not_of("0123456789") == std::string::npos;
        if (!digits) {
            problems.add(file->name, line.number, "expected place<TAB>telephone prefix (2 to 4 digits)");
            continue;
        }
        prefixes[ToNumber(problems, file->name, line.number, f[0], 1, 64, "place").value_or(0)] = f[1];
    }
    return prefixes;
}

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

// Families with titles in a catalogue, and the title lines of each family.
std::map<char, std::vector<int>> titlesByFamily(const std::vector<FpLine>& lines)
{
    std::map<char, std::vector<int>> titles;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].header) {
            titles[lines[i].family].push_back(static_cast<int>(i + 1));
        }
    }
    return titles;
}

void addTitle(std::vector<int>& titles, int title)
{
    if (titles.size() < kTitlesPerCentre && std::find(titles.begin(), titles.end(), title) == titles.end()) {
        titles.push_back(title);
    }
}

// Every title is taught in at least `communities` communities: where the
// random choice left it short, it is added to centres of other communities
// that teach its family or still have room for one more.
void cover(std::vector<Centre>& centres, std::vector<int> Centre::*table, int title, char family, int communities)
{
    std::set<int> taught;
    for (const Centre& c : centres) {
        const auto& list = c.*table;
        if (std::find(list.begin(), list.end(), title) != list.end()) {
            taught.insert(c.place->community);
        }
    }
    for (int pass = 0; pass < 2 && static_cast<int>(taught.size()) < communities; ++pass) {
        for (Centre& c : centres) {
            if (static_cast<int>(taught.size()) >= communities) {
                break;
            }
            const bool knowsFamily = std::find(c.families.begin(), c.families.end(), family) != c.families.end();
            if (taught.contains(c.place->community) || (c.*table).size() >= kTitlesPerCentre ||
                (!knowsFamily && (pass == 0 || c.families.size() >= 4))) {
                continue;
            }
            if (!knowsFamily) {
                c.families.push_back(family);
            }
            addTitle(c.*table, title);
            taught.insert(c.place->community);
        }
    }
}

void writeTable(Edition& edition, const std::string& name, const std::array<std::vector<const Centre*>, 4>& lists,
                std::vector<int> Centre::*table)
{
    ShippedBinary out;
    for (const auto& list : lists) {
        for (std::size_t c = 0; c < kCentresPerList; ++c) {
            const std::vector<int>* titles = c < list.size() ? &(list[c]->*table) : nullptr;
            out.putInt(titles != nullptr ? static_cast<std::int32_t>(titles->size()) : 0);
            for (std::size_t k = 0; k < kTitlesPerCentre; ++k) {
                out.putInt(titles != nullptr && k < titles->size() ? (*titles)[k] : 0);
            }
        }
    }
    edition.set(name, out);
}

} // namespace

void CompileCentres(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto localities = readLocalities(model, problems);
    const auto prefixes = readPrefixes(model, problems);
    if (localities.empty() || prefixes.empty()) {
        return;
    }
    if (model.places.size() != 64 || !model.gmRead || !model.gsRead || model.programmes.empty()) {
        problems.add("localidades.tsv", 0, "the centres need lugares.tsv, both FP catalogues and pcpi.txt");
        return;
    }
    int totalWeight = 0;
    for (const auto& [place, list] : localities) {
        for (const Locality& l : list) {
            totalWeight += l.weight;
        }
    }
    const double scale = static_cast<double>(kWantedCentres) / std::max(totalWeight, 1);

    const auto gmTitles = titlesByFamily(model.gmLines);
    const auto gsTitles = titlesByFamily(model.gsLines);
    std::map<char, std::vector<int>> pcpiTitles;
    for (const ProgrammeLine& p : model.programmes) {
        if (!p.heading) {
            pcpiTitles[p.family].push_back(p.number);
        }
    }
    std::vector<char> families;
    for (const auto& [family, titles] : gmTitles) {
        families.push_back(family);
    }
    for (const auto& [family, titles] : gsTitles) {
        if (!gmTitles.contains(family)) {
            families.push_back(family);
        }
    }

    std::vector<const PlaceSource*> order;
    for (const PlaceSource& p : model.places) {
        order.push_back(&p);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const PlaceSource* a, const PlaceSource* b) { return listRank(*a) < listRank(*b); });

    std::vector<Centre> centres;
    Sequence random(2011);
    for (const PlaceSource* place : order) {
        const bool longLocality = kLongLocalityCodes.contains(place->code);
        const std::size_t localityWidth = longLocality ? 35 : 17;
        const auto prefix = prefixes.find(place->number);
        if (prefix == prefixes.end()) {
            problems.add("prefijos.tsv", 0, "place " + std::to_string(place->number) + " has no telephone prefix");
            continue;
        }
        for (const Locality& locality : localities.at(place->number)) {
            const int count = std::max(1, static_cast<int>(std::lround(locality.weight * scale)));
            std::set<std::string> namesHere;
            for (int i = 0; i < count; ++i) {
                Centre centre;
                centre.place = place;
                const bool column45 = !locality.district.empty();
                const std::size_t nameWidth = 44 - localityWidth - (column45 ? 1 : 0);
                std::string name;
                for (int attempt = 0; attempt < 40 && (name.empty() || namesHere.contains(name)); ++attempt) {
                    const std::string kind = nameWidth < 16 ? "IES " : centreKind(place->community, random);
                    const auto& patrons = nameWidth < 16 ? kShortPatrons : kPatrons;
                    name = Utf8ToCp1252(
                               kind + patrons[static_cast<std::size_t>(random.below(static_cast<int>(patrons.size())))])
                               .value_or("IES");
                    name.resize(std::min(name.size(), nameWidth));
                    while (!name.empty() && name.back() == ' ') {
                        name.pop_back();
                    }
                }
                if (namesHere.contains(name)) {
                    name = (name + " " + std::to_string(i + 1)).substr(0, nameWidth);
                }
                namesHere.insert(name);
                std::string digits = prefix->second;
                while (digits.size() < 9) {
                    digits += static_cast<char>('0' + random.below(10));
                }
                centre.line = std::string(1, place->code[1]) + PadRight(locality.name, localityWidth) +
                              PadRight(name, nameWidth) + (column45 ? locality.district.substr(1, 1) : "") + digits;

                // What it teaches: the titles of one to three families.
                const int familyCount = 1 + random.below(3);
                for (int f = 0; f < familyCount; ++f) {
                    const char family =
                        families[static_cast<std::size_t>(random.below(static_cast<int>(families.size())))];
                    if (std::find(centre.families.begin(), centre.families.end(), family) == centre.families.end()) {
                        centre.families.push_back(family);
                    }
                }
                const bool teachesGm = random.below(10) < 7;
                const bool teachesGs = random.below(10) < 6;
                const bool teachesPcpi = random.below(10) < 3;
                for (const char family : centre.families) {
                    const auto pick = [&](const std::map<char, std::vector<int>>& byFamily, std::vector<int>& into) {
                        const auto found = byFamily.find(family);
                        if (found == byFamily.end()) {
                            return;
                        }
                        const int n = 1 + random.below(3);
                        for (int k = 0; k < n; ++k) {
                            addTitle(into, found->second[static_cast<std::size_t>(
                                               random.below(static_cast<int>(found->second.size())))]);
                        }
                    };
                    if (teachesGm) {
                        pick(gmTitles, centre.gm);
                    }
                    if (teachesGs) {
                        pick(gsTitles, centre.gs);
                    }
                    if (teachesPcpi) {
                        pick(pcpiTitles, centre.pcpi);
                    }
                }
                centres.push_back(std::move(centre));
            }
        }
    }
    for (const auto& [family, titles] : gmTitles) {
        for (const int t : titles) {
            cover(centres, &Centre::gm, t, family, 3);
        }
    }
    for (const auto& [family, titles] : gsTitles) {
        for (const int t : titles) {
            cover(centres, &Centre::gs, t, family, 3);
        }
    }
    for (const auto& [family, titles] : pcpiTitles) {
        for (const int t : titles) {
            cover(centres, &Centre::pcpi, t, family, 2);
        }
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
    writeTable(edition, "datluggm", lists, &Centre::gm);
    writeTable(edition, "datluggs", lists, &Centre::gs);
    writeTable(edition, "datlugip", lists, &Centre::pcpi);
}

} // namespace senvara::edition
