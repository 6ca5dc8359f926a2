#include "CentreRules.h"

#include <algorithm>
#include <array>

#include "core/text/Cp1252.h"

namespace senvara::edition {

namespace {

const std::set<std::string> kLongLocalityCodes = {"1J", "2H", "2G", "3G", "3E", "41", "45", "4A"};

// The features a locality may have (localidades.tsv) and the words a rule's
// places may use (oferta.tsv): the features and "campo".
const std::set<std::string> kFeatures = {"capital", "ciudad",     "distrito", "metrópoli", "puerto",
                                         "costa",   "aeropuerto", "minería",  "vidrio",    "cerámica",
                                         "textil",  "piel",       "vino",     "aceite",    "papel",
                                         "madera",  "química",    "metal",    "joyería",   "ferrocarril"};

const std::map<std::string, Grade> kGrades = {
    {"GM", Grade::Medio}, {"GS", Grade::Superior}, {"PCPI", Grade::Programme}};

const std::map<std::string, Offer> kOffers = {{"general", Offer::General}, {"muy común", Offer::VeryCommon},
                                              {"común", Offer::Common},    {"media", Offer::Medium},
                                              {"escasa", Offer::Scarce},   {"rara", Offer::Rare}};

// Namesakes as Spanish schools are commonly named: writers, scientists,
// artists and landmarks, the community's own first.
const std::array<std::vector<std::string>, 20> kRegional = {{
    {},
    {"Averroes", "Maimónides", "Séneca", "Luis Cernuda", "Blas Infante", "Mariana Pineda", "Juan de Mairena",
     "Al-Ándalus", "Sierra Nevada", "Manuel de Falla", "Murillo", "Zurbarán", "Luis de Góngora", "Mar de Alborán",
     "Guadalquivir"},
    {"Pedro Cerbuna", "Miguel Servet", "Joaquín Costa", "Ramón J. Sender", "Luis Buñuel", "Pablo Serrano",
     "Valle del Ebro", "Pirineos", "Baltasar Gracián", "Goya"},
    {"Jovellanos", "Clarín", "Alfonso II", "Pérez de Ayala", "Padre Feijoo", "Rey Pelayo", "Aramo", "Alejandro Casona",
     "Picos de Europa"},
    {"Ramon Llull", "Joan Alcover", "Antoni Maura", "Arxiduc Lluís Salvador", "Juníper Serra", "Guillem Sagrera",
     "Francesc de Borja Moll", "Mossèn Alcover", "Berenguer d'Anoia"},
    {"Tomás Morales", "Agustín Millares", "César Manrique", "Viera y Clavijo", "Cabrera Pinto", "Teide", "Saulo Torón",
     "Agustín de Betancourt", "Alonso Quesada"},
    {"José María de Pereda", "Menéndez Pelayo", "Torres Quevedo", "Santa Clara", "Alberto Pico", "Concha Espina",
     "Gerardo Diego"},
    {"Alonso Quijano", "Don Quijote", "Dulcinea", "Garcilaso de la Vega", "El Greco", "Juan de Padilla",
     "Buero Vallejo", "Gregorio Prieto", "Tomás Navarro Tomás"},
    {"Fray Luis de León", "Santa Teresa", "Miguel Delibes", "Jorge Manrique", "Juan del Enzina", "Gil y Carrasco",
     "Claudio Moyano", "José Zorrilla", "Diego de Praves", "Río Duero", "Juan de Juni", "Gabriel y Galán"},
    {"Ramon Llull",  "Jaume Balmes",    "Joan Miró",        "Pompeu Fabra",    "Narcís Monturiol",
     "Antoni Gaudí", "Salvador Espriu", "Mercè Rodoreda",   "Pau Casals",      "Jacint Verdaguer",
     "Joan Oró",     "Joan Maragall",   "Santiago Rusiñol", "Montserrat Roig", "Vicens Vives",
     "Pere Calders", "Mediterrània",    "Salvador Dalí",    "Josep Pla",       "Milà i Fontanals"},
    {"Zurbarán", "Luis de Morales", "Santa Eulalia", "Carolina Coronado", "Luis Chamizo", "José de Espronceda",
     "Norba Caesarina", "Augusta Emerita", "Gabriel y Galán"},
    {"Rosalía de Castro", "Castelao", "Curros Enríquez", "Emilia Pardo Bazán", "Otero Pedrayo", "Álvaro Cunqueiro",
     "Eduardo Pondal", "Manuel Murguía", "Ramón Cabanillas", "Concepción Arenal", "Valle-Inclán", "Xelmírez",
     "Antón Losada", "Ánxel Fole"},
    {"Práxedes Mateo Sagasta", "Gonzalo de Berceo", "Hermanos D'Elhuyar", "Escultor Daniel", "Valle del Najerilla"},
    {"Ramiro de Maeztu", "Tirso de Molina", "Clara del Rey", "Virgen de la Paloma", "Cardenal Cisneros", "Moratín",
     "Mariano José de Larra", "Sierra de Guadarrama", "Juan de Herrera"},
    {"Saavedra Fajardo", "Francisco Salzillo", "Ramón Arcas", "Floridablanca", "Ruiz de Alda", "Mar Menor",
     "Vicente Medina"},
    {"Navarro Villoslada", "Pablo Sarasate", "Julián Gayarre", "Benjamín de Tudela", "Huarte de San Juan",
     "Ribera del Ebro"},
    {"Lluís Vives", "Ausiàs March", "Joan Fuster", "Joaquín Sorolla", "Blasco Ibáñez", "Gabriel Miró", "Azorín",
     "Joanot Martorell", "Enric Valor", "Tirant lo Blanc", "Vicent Andrés Estellés"},
    {"Miguel de Unamuno", "Koldo Mitxelena", "Elhuyar", "Barandiaran", "Lauaxeta", "Xabier Zubiri", "Lizardi", "Axular",
     "Antonio Trueba", "Juan Sebastián Elkano", "Orixe", "Iparragirre"},
    {"Abyla", "Almina", "Miguel de Cervantes"},
    {"Rusadir", "Enrique Nieto", "Leopoldo Queipo"},
}};

const std::vector<std::string> kCommon = {"Miguel de Cervantes",
                                          "Antonio Machado",
                                          "Ramón y Cajal",
                                          "Severo Ochoa",
                                          "Clara Campoamor",
                                          "Juan de la Cierva",
                                          "Isaac Peral",
                                          "Leonardo da Vinci",
                                          "Gregorio Marañón",
                                          "Benito Pérez Galdós",
                                          "María Moliner",
                                          "Francisco de Goya",
                                          "Diego Velázquez",
                                          "La Paz",
                                          "Alfonso X el Sabio",
                                          "Jorge Juan",
                                          "Luis Vives",
                                          "Lope de Vega",
                                          "Calderón de la Barca",
                                          "Concepción Arenal",
                                          "Miguel Hernández",
                                          "Gabriela Mistral",
                                          "Juan Ramón Jiménez",
                                          "Vicente Aleixandre",
                                          "Rafael Alberti",
                                          "Federico García Lorca",
                                          "Pío Baroja",
                                          "San Isidro",
                                          "Cristóbal Colón",
                                          "Politécnico",
                                          "Marie Curie",
                                          "Isabel la Católica",
                                          "Antonio de Nebrija",
                                          "Francisco de Quevedo",
                                          "Gustavo Adolfo Bécquer",
                                          "Blas de Otero",
                                          "Virgen del Carmen",
                                          "Los Olivos",
                                          "Las Encinas",
                                          "El Pinar"};

const std::vector<std::string> kPrivate = {"San José",        "Santa Ana",       "La Salle",
                                           "Sagrado Corazón", "Santa María",     "Nuestra Señora del Pilar",
                                           "San Francisco",   "San Agustín",     "Santo Domingo",
                                           "Divina Pastora",  "Jesús María",     "San Ignacio",
                                           "Inmaculada",      "Sagrada Familia", "Nuestra Señora del Rosario",
                                           "San Juan Bosco",  "San Viator",      "Virgen de la Paz"};
const std::vector<std::string> kPrivateCatalan = {
    "Sant Josep",    "Pia",          "Santa Anna",  "La Salle",        "Sagrat Cor",      "Sant Ignasi",
    "Sant Francesc", "Santa Teresa", "Jesús-Maria", "Sagrada Família", "Sant Joan Bosco", "Vedruna"};

const std::vector<std::string> kShort = {"Goya", "Lope", "Alba", "Vega",  "Miró", "Dalí", "Sol",
                                         "Sur",  "Mar",  "Luz",  "Norte", "Arce", "Olmo", "Pinar"};
const std::vector<std::string> kShortCatalan = {"Miró", "Dalí", "Mar", "Sol", "Pau", "Nord", "Llum", "Alba", "Pla"};

const std::vector<std::string> kNoList;

std::string Cp1252(std::string_view utf8)
{
    return Utf8ToCp1252(utf8).value_or(std::string(utf8));
}

} // namespace

std::size_t LocalityWidth(std::string_view placeCode)
{
    return kLongLocalityCodes.contains(std::string(placeCode)) ? 35 : 17;
}

bool Allows(const OfferRule& rule, const LocalitySource& locality)
{
    if (rule.where.empty()) {
        return true;
    }
    return std::any_of(rule.where.begin(), rule.where.end(), [&](const std::string& w) {
        if (w == "ciudad") {
            return locality.has("capital") || locality.has("ciudad") || locality.has("metrópoli") ||
                   locality.has("distrito");
        }
        if (w == "metrópoli") {
            return locality.has("metrópoli") || locality.has("distrito");
        }
        if (w == "costa") {
            return locality.has("costa") || locality.has("puerto");
        }
        if (w == "campo") {
            return !locality.has("distrito") && !locality.has("metrópoli");
        }
        return locality.has(w);
    });
}

std::string WhereText(const OfferRule& rule)
{
    std::string text;
    for (std::size_t k = 0; k < rule.where.size(); ++k) {
        text += (k == 0 ? "" : " o ") + rule.where[k];
    }
    return text.empty() ? "-" : text;
}

std::optional<std::vector<LocalitySource>>
ReadLocalitySources(const std::filesystem::path& root, const std::vector<PlaceSource>& places, Problems& problems)
{
    const auto file = ReadSourceFile(root, "localidades.tsv", problems);
    if (!file) {
        return std::nullopt;
    }
    std::vector<LocalitySource> localities;
    std::set<std::pair<int, std::string>> seen;
    std::set<int> withLocality;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        if (f.size() != 5) {
            problems.add(file->name, line.number,
                         "expected place<TAB>locality<TAB>weight<TAB>district code or -<TAB>features or -");
            continue;
        }
        const int number = ToNumber(problems, file->name, line.number, f[0], 1, 64, "place").value_or(0);
        const auto place =
            std::find_if(places.begin(), places.end(), [&](const PlaceSource& p) { return p.number == number; });
        if (place == places.end()) {
            continue;
        }
        LocalitySource locality;
        locality.line = line.number;
        locality.place = number;
        locality.name =
            ToField(problems, file->name, line.number, f[1], LocalityWidth(place->code), "locality").value_or("");
        locality.weight = ToNumber(problems, file->name, line.number, f[2], 1, 9, "weight").value_or(1);
        if (place->community == 9 || place->community == 13) {
            // Catalan and Madrid centres carry their district or zone code in
            // column 45; its first character is the place's key as read at
            // start-up ("A" of LU4 reads "5", "H" of LU2 reads "8").
            char key = place->code[1];
            key = (place->code[0] == '4' && key == 'A') ? '5' : (place->code[0] == '2' && key == 'H') ? '8' : key;
            if (f[3].size() != 2 || f[3][0] != key) {
                problems.add(file->name, line.number,
                             std::string("a locality of this place needs its district or zone code, beginning with ") +
                                 key);
            } else {
                locality.district = f[3];
            }
        } else if (f[3] != "-") {
            problems.add(file->name, line.number, "only the localities of Cataluña and Madrid have a district code");
        }
        if (f[4] != "-") {
            for (const std::string& word : SplitList(f[4], ' ')) {
                if (!kFeatures.contains(word)) {
                    problems.add(file->name, line.number, "unknown feature \"" + word + "\"");
                } else if (!locality.features.insert(word).second) {
                    problems.add(file->name, line.number, "feature \"" + word + "\" given twice");
                }
            }
        }
        if (!locality.name.empty() && !seen.insert({number, locality.name}).second) {
            problems.add(file->name, line.number, "the place already has this locality");
        }
        withLocality.insert(number);
        localities.push_back(std::move(locality));
    }
    for (const PlaceSource& p : places) {
        if (!withLocality.contains(p.number)) {
            problems.add(file->name, 0, "place " + std::to_string(p.number) + " has no locality");
        }
    }
    return localities;
}

std::optional<std::map<int, std::string>> ReadPrefixSources(const std::filesystem::path& root, Problems& problems)
{
    const auto file = ReadSourceFile(root, "prefijos.tsv", problems);
    if (!file) {
        return std::nullopt;
    }
    std::map<int, std::string> prefixes;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        // A provincial prefix: "9" and one or two more digits.
        const bool prefix = f.size() == 2 && (f[1].size() == 2 || f[1].size() == 3) && f[1][0] == '9' &&
                            f[1].find_first_not_of("0123456789") == std::string::npos;
        if (!prefix) {
            problems.add(file->name, line.number, "expected place<TAB>telephone prefix (9 and one or two digits)");
            continue;
        }
        const int place = ToNumber(problems, file->name, line.number, f[0], 1, 64, "place").value_or(0);
        if (place != 0 && !prefixes.emplace(place, f[1]).second) {
            problems.add(file->name, line.number, "place " + std::to_string(place) + " has a prefix already");
        }
    }
    return prefixes;
}

std::optional<std::vector<OfferRule>> ReadOfferSources(const std::filesystem::path& root, Problems& problems)
{
    const auto file = ReadSourceFile(root, "oferta.tsv", problems);
    if (!file) {
        return std::nullopt;
    }
    std::vector<OfferRule> rules;
    for (const SourceLine& line : file->content()) {
        const auto f = SplitTabs(line.text);
        if (f.size() != 4) {
            problems.add(file->name, line.number, "expected grade<TAB>title<TAB>offer<TAB>places or -");
            continue;
        }
        const auto grade = kGrades.find(f[0]);
        const auto offer = kOffers.find(f[2]);
        if (grade == kGrades.end()) {
            problems.add(file->name, line.number, "grade \"" + f[0] + "\" is none of GM, GS, PCPI");
            continue;
        }
        if (offer == kOffers.end()) {
            problems.add(file->name, line.number,
                         "offer \"" + f[2] + "\" is none of general, muy común, común, media, escasa, rara");
            continue;
        }
        OfferRule rule{line.number, grade->second, f[1], offer->second, {}};
        if (f[3] != "-") {
            for (const std::string& word : SplitList(f[3], ' ')) {
                if (!kFeatures.contains(word) && word != "campo") {
                    problems.add(file->name, line.number, "unknown feature \"" + word + "\"");
                } else {
                    rule.where.push_back(word);
                }
            }
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

std::string ExampleTelephone(std::string_view prefix)
{
    std::string telephone(prefix);
    telephone.resize(std::max<std::size_t>(telephone.size(), 9), 'X');
    return telephone;
}

const std::vector<std::string>& CentreKinds(CentreRole role, int community)
{
    static const std::vector<std::string> integrated = {"CIFP", "IES"};
    static const std::vector<std::string> integratedBasque = {"IEFPS", "IES"};
    static const std::vector<std::string> school = {"IES"};
    static const std::vector<std::string> catalan = {"Institut", "INS"};
    static const std::vector<std::string> privateSchool = {"Colegio"};
    static const std::vector<std::string> privateCatalan = {"Escola"};
    switch (role) {
    case CentreRole::Integrated:
        return community == 9 ? catalan : community == 17 ? integratedBasque : integrated;
    case CentreRole::School:
        return community == 9 ? catalan : school;
    case CentreRole::Private:
        break;
    }
    return community == 9 ? privateCatalan : privateSchool;
}

const std::vector<std::string>& RegionalNamesakes(CentreRole role, int community)
{
    if (role == CentreRole::Private) {
        return community == 9 ? kPrivateCatalan : kNoList;
    }
    return community >= 1 && community <= 19 ? kRegional[static_cast<std::size_t>(community)] : kNoList;
}

const std::vector<std::string>& CommonNamesakes(CentreRole role)
{
    return role == CentreRole::Private ? kPrivate : kCommon;
}

const std::vector<std::string>& ShortNamesakes(int community)
{
    return community == 9 ? kShortCatalan : kShort;
}

bool IsCentreName(std::string_view name)
{
    static const std::set<std::string> names = [] {
        std::set<std::string> all;
        std::vector<const std::vector<std::string>*> lists = {&kCommon, &kPrivate, &kPrivateCatalan, &kShort,
                                                              &kShortCatalan};
        for (const auto& list : kRegional) {
            lists.push_back(&list);
        }
        for (const char* kind : {"IES", "CIFP", "IEFPS", "Institut", "INS", "Colegio", "Escola"}) {
            for (const auto* list : lists) {
                for (const std::string& namesake : *list) {
                    all.insert(Cp1252(std::string(kind) + " " + namesake));
                }
            }
        }
        return all;
    }();
    return names.contains(std::string(name));
}

} // namespace senvara::edition
