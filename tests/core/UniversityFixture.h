#pragma once

// A small edition for the university degrees browser, written straight into
// the tables the higher-studies screen fills at start-up: fourteen degrees of
// the five branches with their groups, interest areas, professions, subjects
// and universities with cut-off marks (illustrative marks). Texts are written
// here in UTF-8 and stored in Windows-1252, as the data files are.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/Catalogue.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/text/Cp1252.h"

namespace senvara::testing::university {

// Windows-1252 bytes of a UTF-8 literal.
inline std::string W(std::string_view utf8)
{
    return Utf8ToCp1252(utf8).value_or("?");
}

inline std::string Pad(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

// Degree numbers (lines of the fixture's "carreran").
enum Degree : int {
    EstudiosIngleses = 1,
    Matematicas = 2,
    Medicina = 3,
    BellasArtes = 4, // no group
    Estadistica = 5, // taught nowhere
    Enfermeria = 6,
    Derecho = 7,      // its first subject field closes the subject list
    Criminologia = 8, // two professions of the same sector
    Cafyd = 9,        // interest area 12
    IngMecanica = 10, // leads to a profession of sector 24
    IngInformatica = 11,
    Optica = 12,          // no group
    IngInformatica2 = 13, // the same name as degree 11
    Psicologia = 14,      // a branch-5 degree in a group of branch 3
    DegreeTotal = 14,
};

// University numbers (lines of the fixture's "LUGAR").
enum University : int {
    Granada = 1,
    Sevilla = 2,
    Zaragoza = 3,
    Oviedo = 4,
    Complutense = 5,
    Autonoma = 6,
    Barcelona = 7,
    Valencia = 8,
    PaisVasco = 9,
    Salamanca = 10,
};

struct FixtureDegree {
    const char* name; // UTF-8
    int branch;
    int group;
    int firstArea;
    int secondArea;
    std::array<int, 4> professions;
    int code; // of "grados.txt"
    std::array<int, 4> subjects;
    std::vector<std::pair<int, int>> places; // university, cut-off mark times ten
};

inline const std::vector<FixtureDegree>& FixtureDegrees()
{
    static const std::vector<FixtureDegree> degrees = {
        {"Estudios Ingleses", 1, 1, 9, 8, {1, 2, 0, 0}, 19, {18, 15, 13, 22}, {{Barcelona, 85}, {Granada, 78}}},
        {"Matemáticas", 2, 2, 1, 10, {4, 5, 3, 0}, 71, {4, 21, 0, 0}, {{Complutense, 92}, {Valencia, 10}}},
        {"Medicina",
         5,
         3,
         3,
         1,
         {6, 7, 0, 0},
         93,
         {19, 11, 21, 4},
         {{Autonoma, 125}, {Granada, 122}, {Barcelona, 121}, {Complutense, 126}, {Sevilla, 123}}},
        {"Bellas Artes", 1, 0, 2, 0, {8, 0, 0, 0}, 59, {20, 6, 22, 0}, {{Zaragoza, 55}, {0, 60}}},
        {"Estadística", 2, 2, 1, 5, {5, 4, 0, 0}, 67, {4, 16, 0, 0}, {}},
        {"Enfermería", 5, 3, 3, 10, {9, 0, 0, 0}, 92, {19, 11, 0, 0}, {{Oviedo, 98}}},
        {"Derecho", 3, 4, 6, 0, {10, 0, 0, 0}, 111, {50, 9, 0, 0}, {{Complutense, 70}, {Sevilla, 65}}},
        {"Criminología", 3, 5, 11, 6, {11, 12, 0, 0}, 115, {16, 13, 0, 0}, {{Barcelona, 58}}},
        {"Ciencias de la Actividad Física y del Deporte",
         3,
         6,
         12,
         10,
         {13, 0, 0, 0},
         143,
         {19, 21, 0, 0},
         {{Sevilla, 71}, {Zaragoza, 64}}},
        {"Ingeniería Mecánica", 4, 7, 4, 0, {14, 15, 0, 0}, 190, {4, 21, 7, 0}, {{Zaragoza, 58}, {Oviedo, 52}}},
        {"Ingeniería Informática", 4, 8, 4, 0, {16, 0, 0, 0}, 217, {4, 21, 0, 0}, {{Valencia, 67}}},
        {"Óptica y Optometría", 5, 0, 3, 4, {17, 0, 0, 0}, 99, {19, 21, 0, 0}, {{Granada, 50}, {Salamanca, 50}}},
        {"Ingeniería Informática", 4, 8, 4, 0, {16, 0, 0, 0}, 218, {4, 21, 0, 0}, {{Autonoma, 80}}},
        {"Psicología", 5, 6, 3, 10, {18, 0, 0, 0}, 102, {19, 16, 4, 11}, {{PaisVasco, 74}}},
    };
    return degrees;
}

// Degree groups ("carreranb"); the ninth has no degree.
inline const std::vector<const char*> FixtureGroups = {
    "Filologías y lenguas",         "  Matemáticas y estadística", "Ciencias de la salud: medicina y enfermería",
    "Derecho y ciencias políticas", "Criminología y seguridad",    "Educación, magisterio y deporte",
    "Ingenierías industriales",     "Ingenierías informáticas",    "Arquitectura y edificación",
};

// Interest areas ("itinerar"): only 1..12 count.
inline const std::vector<const char*> FixtureAreas = {
    "Científica (ciencias experimentales)",
    "Artística (artes plásticas, música y escena)",
    "Sanitaria y de la salud",
    "Técnica y de ingeniería",
    "Económica y empresarial",
    "Jurídica y de la Administración",
    "Comunicación e información",
    "Humanística",
    "Lingüística e idiomas",
    "Educativa y social",
    "Seguridad, defensa y protección civil",
    "Actividad física y deporte",
    "Oficios y trabajos manuales",
};

// Activity sectors ("ACTIVIDA"): sector s has the code "A0" + two digits of s.
inline const std::vector<const char*> FixtureActivities = {
    "Agricultura, ganadería, silvicultura y jardinería",
    "Pesca, acuicultura y actividades marítimas",
    "Industria alimentaria",
    "Industria química y farmacéutica",
    "Fabricación mecánica y metalurgia",
    "Textil, confección y piel",
    "Madera, mueble, vidrio y cerámica",
    "Energía, agua y minería",
    "Electricidad y electrónica",
    "Instalación y mantenimiento industrial",
    "Construcción, arquitectura y urbanismo",
    "Transporte y logística",
    "Comercio, marketing y ventas",
    "Hostelería y turismo",
    "Administración de empresas, finanzas y seguros",
    "Derecho, justicia y administración pública",
    "Informática y telecomunicaciones",
    "Periodismo, publicidad y artes gráficas",
    "Música, artes escénicas y audiovisuales",
    "Artes plásticas, diseño y patrimonio",
    "Educación",
    "Sanidad y salud",
    "Peluquería, estética e imagen personal",
    "Mantenimiento y reparación de vehículos",
    "Servicios sociales y a la comunidad",
    "Actividad física y deporte",
    "Investigación científica y desarrollo",
    "Medio ambiente y gestión de residuos",
    "Seguridad, defensa y protección civil",
    "Humanidades, lenguas y traducción",
};

inline std::string ActivityCode(int sector)
{
    return std::string("A0") + (sector < 10 ? "0" : "") + std::to_string(sector);
}

// Professions ("PROFESIO"): name, first and second sector (0 = none).
struct FixtureProfession {
    const char* name;
    int first;
    int second;
};
inline const std::vector<FixtureProfession> FixtureProfessions = {
    {"Filólogo/a", 30, 21},
    {"Traductor/a", 30, 0},
    {"Profesor/a de Educación Secundaria", 21, 0},
    {"Matemático/a", 27, 17},
    {"Estadístico/a", 27, 15},
    {"Médico/a", 22, 0},
    {"Investigador/a científico/a", 27, 0},
    {"Artista plástico/a", 20, 0},
    {"Enfermero/a", 22, 0},
    {"Abogado/a", 16, 0},
    {"Criminólogo/a", 29, 16},
    {"Policía", 29, 0},
    {"Entrenador/a deportivo/a", 26, 0},
    {"Ingeniero/a mecánico/a", 5, 10},
    {"Jefe/a de taller de automoción", 24, 0},
    {"Ingeniero/a informático/a", 17, 27},
    {"Óptico/a optometrista", 22, 13},
    {"Psicólogo/a", 22, 25},
};

// Bachillerato subjects ("materiasp").
inline const std::vector<const char*> FixtureSubjects = {
    "Análisis Musical II",
    "Artes Escénicas",
    "Electrotecnia",
    "Matemáticas II",
    "Cultura Audiovisual (solo donde se cursa en 2º)",
    "Dibujo Artístico II",
    "Dibujo Técnico II",
    "Diseño",
    "Economía de la Empresa",
    "Tecnología Industrial II",
    "Química",
    "Griego II",
    "Geografía",
    "Historia de la Música y de la Danza",
    "Latín II",
    "Matemáticas Aplicadas a las Ciencias Sociales II",
    "Lenguaje y Práctica Musical (solo donde se cursa en 2º)",
    "Literatura Universal",
    "Biología",
    "Técnicas de Expresión Gráfico-Plástica",
    "Física",
    "Historia del Arte",
    "Ciencias de la Tierra y Medioambientales",
};

// Universities ("LUGAR"): name and community.
inline const std::vector<std::pair<const char*, int>> FixtureUniversities = {
    {"Universidad de Granada", 1},
    {"Universidad de Sevilla", 1},
    {"Universidad de Zaragoza", 2},
    {"Universidad de Oviedo", 3},
    {"Universidad Complutense de Madrid", 13},
    {"Universidad Autónoma de Madrid", 13},
    {"Universitat de Barcelona", 9},
    {"Universitat de València", 16},
    {"Universidad del País Vasco/EHU", 17},
    {"Universidad de Salamanca", 8},
};

inline const std::array<const char*, 19> FixtureCommunities = {
    "Andalucía",
    "Aragón",
    "Asturias",
    "Illes Balears",
    "Canarias",
    "Cantabria",
    "Castilla-La Mancha",
    "Castilla y León",
    "Cataluña",
    "Extremadura",
    "Galicia",
    "La Rioja",
    "Madrid",
    "Región de Murcia",
    "Navarra",
    "Comunitat Valenciana",
    "País Vasco",
    "Ceuta",
    "Melilla",
};

// The interface texts the degrees browser and its details use.
inline const std::map<int, const char*> FixtureTexts = {
    {48, "Grados"},
    {55, "Cualquier materia de modalidad"},
    {277, "Requisitos"},
    {278, "Sobre el Grado"},
    {296, "Notas de corte (estimación)"},
    {515, "Artes y Humanidades"},
    {516, "Ciencias"},
    {517, "Ciencias Sociales y Jurídicas"},
    {518, "Ingeniería y Arquitectura"},
    {519, "Ciencias de la Salud"},
    {522, "Grado"},
    {523, "Todos los Grados universitarios"},
    {593, "Dónde estudiar"},
    {674, "Bachillerato y PAU, o FP Grado Superior"},
    {711, "Con el título de Técnico Superior se accede a la universidad"},
    {712, "sin hacer la PAU: cuenta la nota media del ciclo."},
    {713, "Para subir nota, puedes hacer la fase específica de la PAU."},
    {714, "Algunos créditos del ciclo pueden reconocerse en el Grado."},
    {715, "Consulta en cada universidad las plazas y los requisitos."},
    {717, "Acceso desde FP Grado Superior"},
    {720, "Corte medio estimado: menor de 6"},
    {721, "Corte medio estimado en España:"},
    {722, "Aunque en algunas universidades la nota es alta."},
    {723, "Puedes acceder desde cualquier modalidad de"},
    {724, "Bachillerato. Este Grado es de la rama de:"},
    {725, "Materias de Bachillerato que más puntúan"},
    {726, "(materias de la fase específica con mayor ponderación)"},
    {727, "Otras materias recomendadas para esta rama:"},
    {728, "Las de la modalidad de Artes, según el Grado"},
    {729, "Historia del Arte (Turismo, Comunicación y afines)"},
    {730, "Las notas de corte son estimaciones: cambian cada año."},
    {731, "Nota de admisión (máx. 14) = 0,6 × media Bachillerato"},
    {732, "+ 0,4 × fase general + a·M1 + b·M2 de la específica."},
};

// Named text N of the fixture in Windows-1252.
inline std::string Text(int line)
{
    return W(FixtureTexts.at(line));
}

// Writes the universities of a degree's slots (block 1 of the cut-off tables)
// and their marks (block 3).
inline void SetPlaces(Catalogue& c, int degree, const std::vector<std::pair<int, int>>& places)
{
    auto& universities = c.CutoffTables.values[0][static_cast<std::size_t>(degree - 1)];
    auto& marks = c.CutoffTables.values[2][static_cast<std::size_t>(degree - 1)];
    universities.fill(0);
    marks.fill(0);
    universities[0] = static_cast<std::uint8_t>(places.size());
    marks[0] = static_cast<std::uint8_t>(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        universities[i + 1] = static_cast<std::uint8_t>(places[i].first);
        marks[i + 1] = static_cast<std::uint8_t>(places[i].second);
    }
}

// Writes a degree's marks (block 3 only): its slot count and the values.
inline void SetMarks(Catalogue& c, int degree, const std::vector<int>& values)
{
    auto& marks = c.CutoffTables.values[2][static_cast<std::size_t>(degree - 1)];
    marks.fill(0);
    marks[0] = static_cast<std::uint8_t>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        marks[i + 1] = static_cast<std::uint8_t>(values[i]);
    }
}

inline void SetSubjects(Catalogue& c, int degree, const std::array<int, 4>& subjects)
{
    for (std::size_t f = 0; f < 4; ++f) {
        c.DegreeRecords.values[static_cast<std::size_t>(degree - 1)][10 + f] = subjects[f];
    }
}

struct UniversityEdition {
    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    std::unique_ptr<HigherStudiesTables> tables = std::make_unique<HigherStudiesTables>();
};

// The fixture as the higher-studies screen holds it once set up: names padded
// to the width of their lists, entry 0 of the degree names its heading.
inline std::unique_ptr<UniversityEdition> MakeUniversityEdition()
{
    auto edition = std::make_unique<UniversityEdition>();
    Catalogue& c = *edition->catalogue;
    HigherStudiesTables& t = *edition->tables;

    for (const auto& [line, text] : FixtureTexts) {
        c.Texts.catalogue[static_cast<std::size_t>(line)] = W(text);
    }
    c.Texts.CopyNamedTexts();

    const auto& degrees = FixtureDegrees();
    c.DegreeNames[0] = c.Texts.Named(48);
    c.DegreeNames.count = static_cast<int>(degrees.size());
    for (std::size_t d = 1; d <= degrees.size(); ++d) {
        const FixtureDegree& degree = degrees[d - 1];
        c.DegreeNames[d] = Pad(W(degree.name), ListWidthA);
        auto& record = c.DegreeRecords.values[d - 1];
        record[0] = degree.branch;
        record[1] = degree.group;
        record[2] = degree.firstArea;
        record[3] = degree.secondArea;
        for (std::size_t p = 0; p < 4; ++p) {
            record[4 + p] = degree.professions[p];
        }
        record[9] = degree.code;
        SetSubjects(c, static_cast<int>(d), degree.subjects);
        SetPlaces(c, static_cast<int>(d), degree.places);
        t.DegreeBranch[d] = degree.branch;
    }

    c.DegreeNamesB.count = static_cast<int>(FixtureGroups.size());
    for (std::size_t g = 1; g <= FixtureGroups.size(); ++g) {
        c.DegreeNamesB[g] = Pad(W(FixtureGroups[g - 1]), ListWidthA);
    }

    for (std::size_t a = 1; a <= FixtureAreas.size(); ++a) {
        t.AreaNames[a] = Pad(W(FixtureAreas[a - 1]), ListWidthA);
    }
    t.AreaNames.count = 12;

    c.ActivityNames.count = static_cast<int>(FixtureActivities.size());
    for (std::size_t s = 1; s <= FixtureActivities.size(); ++s) {
        c.ActivityNames[s] = Pad(W(FixtureActivities[s - 1]), ListWidthA);
        c.ActivityCodes[s] = ActivityCode(static_cast<int>(s));
    }
    c.ProfessionCount = static_cast<int>(FixtureProfessions.size());
    for (std::size_t p = 1; p <= FixtureProfessions.size(); ++p) {
        const FixtureProfession& profession = FixtureProfessions[p - 1];
        c.ProfessionNames[p] = W(profession.name);
        c.ProfessionActivityCodes[p][0] = ActivityCode(profession.first);
        c.ProfessionActivityCodes[p][1] = profession.second > 0 ? ActivityCode(profession.second) : "    ";
    }

    t.SubjectNames.count = static_cast<int>(FixtureSubjects.size());
    for (std::size_t s = 1; s <= FixtureSubjects.size(); ++s) {
        t.SubjectNames[s] = W(FixtureSubjects[s - 1]);
    }
    for (int b = 1; b <= 5; ++b) {
        t.BranchNames[static_cast<std::size_t>(b)] = std::string(c.Texts.Named(514 + b));
    }

    c.UniversityCount = static_cast<int>(FixtureUniversities.size());
    for (std::size_t u = 1; u <= FixtureUniversities.size(); ++u) {
        c.UniversityNames[u] = Pad(W(FixtureUniversities[u - 1].first), ListWidthC);
        c.UniversityCodes[u - 1] = FixtureUniversities[u - 1].second;
    }
    c.CommunityList.count = static_cast<int>(FixtureCommunities.size());
    for (std::size_t k = 1; k <= FixtureCommunities.size(); ++k) {
        c.CommunityList[k] = Pad((k < 10 ? "0" : "") + std::to_string(k) + W(FixtureCommunities[k - 1]), ListWidthC);
    }
    return edition;
}

} // namespace senvara::testing::university
