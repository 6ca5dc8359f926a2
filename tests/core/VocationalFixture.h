/*
 * Builds a small set of data files in memory and loads them through the program's real readers,
 * for tests of the FP Grado Medio screen and the centre finder. Each Fixture* function produces
 * one file's bytes, either as CRLF-joined Windows-1252 lines or as packed 32-bit integers, and
 * FixtureFiles stores them under their file names. LoadFixtureEdition then reads them back in
 * start-up order and records the names of files whose read did not succeed. The centre lists feed
 * both the LU text files and the per-centre number tables, so a centre's position in its list is
 * also its row in those tables. PointIn gives tests a coordinate inside the same regions that
 * FixturePuntos3 paints.
 */
#pragma once

// A small edition for the FP Grado Medio screen and the centre finder,
// written into memory and loaded with the program's own readers. Texts are
// written here in UTF-8 and stored in Windows-1252, as the data files are.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/data/BinaryReaders.h"
#include "core/data/Catalogue.h"
#include "core/data/EsoLoading.h"
#include "core/data/Files.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/data/TextReaders.h"
#include "core/data/UiTexts.h"
#include "core/data/VocationalLoading.h"
#include "core/text/Cp1252.h"

namespace senvara::testing {

// Windows-1252 bytes of a UTF-8 literal.
inline std::string W(std::string_view utf8)
{
    // If the conversion yields no value, the whole text becomes the single string "?", so a bad
    // literal shows up as a mismatch and not as an exception.
    return Utf8ToCp1252(utf8).value_or("?");
}

// Pads with spaces or cuts to exactly width bytes. For example, "Oviedo" at width 17 gains 11
// spaces. Widths count bytes, which equal characters once the text is in Windows-1252.
inline std::string Pad(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

// Title numbers (lines of the fixture's "FP2").
namespace titles {
// Each value is the 1-based line of that title in FixtureFp2. The odd lines between them (1, 3, 5,
// 7, 11, 13, 16) are the "-" family headers, so the values are not consecutive.
enum FixtureTitle : int {
    TitleConduccion = 2,
    TitleGestion = 4,
    TitleSmr = 6,
    TitleCuidados = 8,
    TitleEmergencias = 9,
    TitleFarmacia = 10,
    TitleComercio = 12,
    TitleConfeccion = 14,
    TitleCalzado = 15,
    TitleCeramica = 17,
};
} // namespace titles
using namespace titles;

// Programme numbers of the fixture's "fpip" once its nine groups are moved out.
namespace titles {
inline constexpr int ProgrammeOficina = 2;
} // namespace titles

// A centre line: key, locality padded to 17 (or 35) characters followed by the
// centre's name in columns 2-44, the district or zone character in column 45,
// the telephone in columns 46-54.
struct FixtureCentre {
    // First character of the line, the list key that the centre files group by.
    char key;
    std::string locality; // UTF-8
    // Chooses the 35-character locality field instead of the 17-character one.
    bool longLocality;
    std::string name; // UTF-8
    // Written at column 45. In LU4, key plus this character matches the two leading characters of
    // a "comarcas" line, e.g. Badalona's "5" and "M".
    char area;
    std::string telephone;
    // Duplicates are kept: IES Celia Viñas lists TitleSmr twice, and both entries go into
    // "datluggm".
    std::vector<std::int32_t> titles;          // Grado Medio titles taught
    std::vector<std::int32_t> programmes = {}; // initial programmes offered

    // With "Oviedo" (padded to 17) and "IES Alfonso II" (14), the field is 31 bytes and is padded
    // to 43. The key is column 1, the area lands at column 45 and the nine-digit telephone fills
    // 46-54. With a 35-byte locality only 8 bytes of the name fit before the cut at 43, so "IES
    // Tiempos" becomes "IES Tiem".
    [[nodiscard]] std::string line() const
    {
        const std::string field = Pad(W(locality), longLocality ? 35 : 17) + W(name);
        return std::string(1, key) + Pad(field, 43) + std::string(1, area) + telephone;
    }
};

// The four centre lists.
inline std::array<std::vector<FixtureCentre>, 4> FixtureCentres()
{
    // List k becomes file "LU(k+1)", and a centre's index i within it is its row in "datluggm" and
    // "datlugip". Reordering entries therefore moves the text line and its title row together.
    return {{
        // LU1: Aragón, Asturias, ...
        {
            {'1', "Oviedo", false, "IES Alfonso II", ' ', "985000001", {TitleSmr}},
            {'1', "Gijón", false, "IES Calderón de la Barca", ' ', "985000002", {TitleSmr, TitleCuidados}},
            {'J', "Zaragoza-Delicias", true, "IES Tiempos", ' ', "976000001", {TitleSmr}},
            {'6', "Huesca", false, "IES Pirámide", ' ', "974000001", {TitleGestion}},
        },
        // LU2: Castilla-La Mancha, Madrid (the city's "8", its periphery's "H" that becomes "8";
        // the zone span ends at the "D" line)
        {
            {'7', "Toledo", false, "IES Azarquiel", ' ', "925000001", {TitleSmr}},
            {'1', "Albacete", false, "IES Diego de Siloé", ' ', "967000001", {TitleGestion}},
            {'8', "Madrid-Centro", false, "IES Fray Luis de León", 'A', "914000001", {TitleSmr}, {ProgrammeOficina}},
            {'8', "Madrid-Centro", false, "CIFP Atlántico", 'A', "914000002", {TitleCuidados}},
            {'8', "Madrid-Arganzuela", false, "IES El Greco", 'B', "914000003", {TitleSmr}, {ProgrammeOficina}},
            {'H',
             "Madrid-Villaverde",
             false,
             "IES Juan de la Cierva",
             'C',
             "917000001",
             {TitleCuidados},
             {ProgrammeOficina}},
            {'D', "Cuenca", false, "IES Alfonso VIII", 'x', "969000001", {}},
            {'9', "Alcobendas", false, "IES Ágora", ' ', "916000001", {TitleSmr}},
        },
        // LU3: Andalucía, Canarias, Ceuta, Melilla
        {
            {'7', "Almería", false, "IES Alhadra", ' ', "950000001", {TitleSmr, TitleGestion}},
            {'7', "Almería", false, "IES Celia Viñas", ' ', "950000002", {TitleSmr, TitleSmr}},
            {'7', "El Ejido", false, "IES Santa María del Águila", ' ', "950000003", {TitleCuidados}},
            {'7', "Almería", false, "IES Al-Ándalus", ' ', "950000004", {TitleGestion}},
            {'7', "Roquetas de Mar", false, "IES Algazul", ' ', "950000005", {}},
            {'8', "Cádiz", false, "IES Columela", ' ', "956000001", {TitleCuidados}},
            {'8', "Jerez de la Frontera", false, "IES Álvar Núñez", ' ', "956000002", {TitleSmr}},
            {'E', "Sevilla-Triana", true, "IES Sur", ' ', "954000001", {TitleSmr}},
            {'E', "Sevilla-Triana", true, "IES Mar", ' ', "954000002", {TitleCuidados}},
            {'E', "Sevilla-Macarena", true, "IES Sol", ' ', "954000003", {TitleSmr}},
            {'2', "Melilla", false, "IES Enrique Nieto", ' ', "952000001", {TitleSmr}},
            {'1', "Ceuta", false, "IES Abyla", ' ', "956000009", {TitleCuidados}},
            {'J', "Santa Cruz de Tenerife", false, "IES Anaga", ' ', "922000001", {}},
        },
        // LU4: Comunitat Valenciana, Cataluña (keys "A" become "5"; districts in column 45)
        {
            {'2', "Alicante", false, "IES Jorge Juan", ' ', "965000001", {TitleSmr}},
            {'A', "Barcelona-Ciutat Vella", true, "IES Tajo", '1', "933000001", {TitleSmr, TitleCuidados}},
            {'A', "Barcelona-Eixample", true, "IES Mar", '2', "933000002", {TitleGestion}, {ProgrammeOficina}},
            {'5', "Badalona", true, "IES Ebro", 'M', "933000003", {TitleSmr}, {ProgrammeOficina}},
            {'5', "Sabadell", true, "IES Nord", 'J', "937000001", {TitleSmr}},
            {'6', "Figueres", false, "IES Ramon Muntaner", 'A', "972000001", {TitleCuidados}},
            {'6', "Figueres", false, "IES Cendrassos", 'A', "972000002", {}},
            {'6', "Girona", false, "IES Santiago Sobrequés", 'E', "972000003", {TitleSmr}},
        },
    }};
}

inline std::string FixtureTextos()
{
    // Keys are line numbers in "textos"; values are UTF-8 and converted on output.
    const std::map<int, std::string> texts = {
        {29, "Requisitos de acceso"},
        {82, "Volver"},
        {113, "Grado Medio"},
        {172, "Iniciación Profesional"},
        {199, "Puestos de trabajo"},
        {289, "Centros de"},
        {292, "No hay centros con este título"},
        {294, "Elija un lugar en el mapa"},
        {312, "Qué estudiaré"},
        {317, "Centros donde se imparte"},
        {323, "Centros que lo imparten"},
        {578, "Elija una familia"},
        {592, "Título elegido"},
        {593, "Centros"},
        {595, "Elija un grupo de familias"},
    };
    std::vector<std::string> lines;
    for (int n = 1; n <= UiTexts::lastNamedLine; ++n) {
        const auto it = texts.find(n);
        lines.push_back(it != texts.end() ? W(it->second) : "texto " + std::to_string(n));
    }
    return CrLf(lines);
}

// Position c+1 is the community number that the places list and FixtureCommunityRegions use: 1
// Andalucía, 9 Cataluña, 13 Madrid, 18 Ceuta, 19 Melilla.
inline const std::array<const char*, 19> FixtureCommunityNames = {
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

inline std::string FixtureComunida()
{
    // Each community line is a two-character right-aligned number followed by the name: 1 gives "
    // 1Andalucía", 11 gives "11Aragón".
    const std::array<int, 19> firstPlaces = {1, 11, 15, 16, 17, 19, 20, 25, 34, 40, 42, 46, 47, 53, 54, 55, 59, 63, 64};
    std::vector<std::string> lines;
    for (std::size_t c = 0; c < 19; ++c) {
        const int f = firstPlaces[c];
        lines.push_back((f < 10 ? " " : "") + std::to_string(f) + W(FixtureCommunityNames[c]));
    }
    // Appended after the 19 community lines. Each line carries its community's number in the same
    // two-character form, e.g. " 7Cuenca", "13Madrid (ciudad)".
    const std::vector<std::pair<int, const char*>> places = {
        {1, "Almería"},
        {1, "Cádiz"},
        {1, "Córdoba"},
        {1, "Granada"},
        {1, "Huelva"},
        {1, "Jaén"},
        {1, "Málaga (ciudad)"},
        {1, "Málaga (resto de la provincia)"},
        {1, "Sevilla (ciudad)"},
        {1, "Sevilla (resto de la provincia)"},
        {2, "Huesca"},
        {2, "Teruel"},
        {2, "Zaragoza (ciudad)"},
        {2, "Zaragoza (resto de la provincia)"},
        {5, "Las Palmas"},
        {5, "Santa Cruz de Tenerife"},
        {7, "Albacete"},
        {7, "Ciudad Real"},
        {7, "Cuenca"},
        {7, "Guadalajara"},
        {7, "Toledo"},
        {9, "Barcelona"},
        {9, "Barcelona (resto de la provincia)"},
        {9, "Girona"},
        {9, "Lleida"},
        {9, "Tarragona: Camp de Tarragona"},
        {9, "Tarragona: Terres de l'Ebre"},
        {13, "Madrid (ciudad)"},
        {13, "Madrid (ciudad): periferia"},
        {13, "Madrid: área territorial Norte"},
        {13, "Madrid: área territorial Sur"},
        {13, "Madrid: área territorial Este"},
        {13, "Madrid: área territorial Oeste"},
    };
    for (const auto& [community, name] : places) {
        lines.push_back((community < 10 ? " " : "") + std::to_string(community) + W(name));
    }
    return CrLf(lines);
}

inline std::string FixtureComarcas()
{
    // Each entry is a two-character key (digit, letter) and a name. Barcelonès is placed 37th, out
    // of alphabetical order, so that the numbers in FixtureDistrictRegions (2, 19, 37, 40) match
    // these positions.
    const std::array<const char*, 41> keyed = {
        "8AAlt Camp",        "6AAlt Empordà",  "5AAlt Penedès", "7AAlt Urgell",    "7BAlta Ribagorça",
        "5BAnoia",           "5CBages",        "8BBaix Camp",   "9ABaix Ebre",     "6BBaix Empordà",
        "5DBaix Llobregat",  "8CBaix Penedès", "5EBerguedà",    "6CCerdanya",      "8DConca de Barberà",
        "5FGarraf",          "7CGarrigues",    "6DGarrotxa",    "6EGironès",       "5GMaresme",
        "9BMontsià",         "7DNoguera",      "5HOsona",       "7EPallars Jussà", "7FPallars Sobirà",
        "6FPla de l'Estany", "7GPla d'Urgell", "8EPriorat",     "9CRibera d'Ebre", "6GRipollès",
        "7HSegarra",         "7JSegrià",       "6HSelva",       "7KSolsonès",      "8FTarragonès",
        "9DTerra Alta",      "5ZBarcelonès",   "7LUrgell",      "7MVal d'Aran",    "5JVallès Occidental",
        "5KVallès Oriental",
    };
    std::vector<std::string> lines;
    for (std::size_t n = 1; n <= keyed.size(); ++n) {
        const std::string entry = W(keyed[n - 1]);
        // Inserts the 1-based position between key and name: n=1 turns "8AAlt Camp" into "8A 1Alt
        // Camp", n=37 turns "5ZBarcelonès" into "5Z37Barcelonès".
        lines.push_back(entry.substr(0, 2) + (n < 10 ? " " : "") + std::to_string(n) + entry.substr(2));
    }
    // These lines get no number; the key is followed directly by the name. Their keys "5M", "51"
    // and "52" match the area characters of the LU4 centres in Badalona and Barcelona.
    for (const char* area :
         {"5MBadalona", "5NL'Hospitalet de Llobregat", "5PSant Adrià de Besòs", "5QSanta Coloma de Gramenet",
          "5XDistritos de Barcelona:", "51Barcelona: Ciutat Vella", "52Barcelona: Eixample"}) {
        lines.push_back(W(area));
    }
    return CrLf(lines);
}

// Where the fixture's regions lie on the three map grids.
struct FixtureRegion {
    // Written into every cell of the rectangle; cells outside all rectangles stay 0.
    int value;
    int left, top, right, bottom; // inclusive map pixels
};
// Values are community numbers in FixtureCommunityNames order. 25 lies outside 1..19, so it names
// no community.
inline const std::vector<FixtureRegion> FixtureCommunityRegions = {
    {1, 20, 150, 80, 190},    // Andalucía
    {2, 160, 40, 190, 70},    // Aragón
    {3, 60, 10, 90, 30},      // Asturias
    {7, 110, 100, 150, 130},  // Castilla-La Mancha
    {9, 200, 30, 250, 70},    // Cataluña
    {13, 115, 80, 130, 95},   // Madrid
    {19, 140, 192, 145, 196}, // Melilla
    {18, 150, 180, 155, 185}, // Ceuta
    {25, 1, 1, 5, 5},         // a value that names no community
};
// Values are 1-based positions in FixtureComarcas' numbered lines.
inline const std::vector<FixtureRegion> FixtureDistrictRegions = {
    {2, 10, 10, 20, 20},      // Alt Empordà
    {37, 100, 100, 110, 110}, // Barcelonès
    {40, 50, 50, 60, 60},     // Vallès Occidental
    {19, 150, 150, 160, 160}, // Gironès
};
inline const std::vector<FixtureRegion> FixtureZoneRegions = {
    {1, 10, 10, 20, 20},
    {2, 30, 10, 40, 20},
};

// 281 columns of 636 ints each, column-major. Each column holds three grids one after another:
// communities in rows 0-195, districts from 196, zones from 416. Region coordinates are 1-based
// and local to their grid.
inline std::string FixturePuntos3()
{
    std::vector<std::int32_t> values(281 * 636, 0);
    auto paint = [&values](const std::vector<FixtureRegion>& regions, int offset) {
        for (const FixtureRegion& r : regions) {
            for (int x = r.left; x <= r.right; ++x) {
                for (int y = r.top; y <= r.bottom; ++y) {
                    // Madrid's corner x=115, y=80 lands at 114*636 + 0 + 79 = 72583; Alt Empordà's
                    // x=10, y=10 in the district grid lands at 9*636 + 196 + 9 = 5929.
                    values[static_cast<std::size_t>((x - 1) * 636 + offset + y - 1)] = r.value;
                }
            }
        }
    };
    paint(FixtureCommunityRegions, 0);
    paint(FixtureDistrictRegions, 196);
    paint(FixtureZoneRegions, 416);
    return IntBytes(values);
}

// 4 lists × 1100 rows × 26 ints. A row holds a count followed by up to 25 numbers, and rows for
// absent centres stay all zero. The flag picks the initial programmes ("datlugip") instead of the
// Grado Medio titles ("datluggm").
inline std::string FixtureTitlesByCentre(bool programmes)
{
    std::vector<std::int32_t> values(4 * 1100 * 26, 0);
    const auto lists = FixtureCentres();
    for (std::size_t k = 0; k < 4; ++k) {
        for (std::size_t i = 0; i < lists[k].size(); ++i) {
            const auto& titles = programmes ? lists[k][i].programmes : lists[k][i].titles;
            // Gijón (k=0, i=1) gets base 26: values[26]=2, values[27]=6 (SMR), values[28]=8
            // (Cuidados).
            const std::size_t base = (k * 1100 + i) * 26;
            values[base] = static_cast<std::int32_t>(titles.size());
            for (std::size_t t = 0; t < titles.size(); ++t) {
                values[base + 1 + t] = titles[t];
            }
        }
    }
    return IntBytes(values);
}

// Lines starting with "-" are family headers and the others are titles. A title's 1-based position
// is its number in FixtureTitle and in the centre tables.
inline const std::vector<std::string> FixtureFp2 = {
    "-Actividades Físicas y Deportivas",
    "Conducción de Act. Físico-Deportivas en el Medio Natural",
    "-Administración y Gestión",
    "Gestión Administrativa",
    "-Informática y Comunicaciones",
    "Sistemas Microinformáticos y Redes",
    "-Sanidad",
    "Cuidados Auxiliares de Enfermería",
    "Emergencias Sanitarias",
    "Farmacia y Parafarmacia",
    "-Comercio y Marketing",
    "Comercio",
    "-|Textil, Confección y Piel",
    "Confección y Moda",
    "Calzado y Marroquinería",
    "-|Vidrio y Cerámica",
    "Operaciones de Fabricación de Productos Cerámicos",
};

// Texts 1..25 of each line's block in "asignagm".
inline std::map<int, std::vector<std::string>> FixtureBlocks()
{
    // Keys are FP2 line numbers; 5 is the Informática header line, not a title. Empty strings hold
    // a slot open, so in Gestión the texts after the first three start at slot 6.
    return {
        {5, {"Instalar y mantener equipos informáticos", "y redes de datos."}},
        {TitleSmr,
         {"Técnico instalador-reparador de equipos informáticos", "Técnico de soporte informático",
          "Técnico de redes de datos", "Reparador de periféricos", "Operador de tele-asistencia",
          "Montaje y mantenimiento de equipo", "Sistemas operativos monopuesto", "Aplicaciones ofimáticas",
          "Sistemas operativos en red", "Redes locales", "Seguridad informática", "Servicios en red",
          "Aplicaciones web", "Formación y orientación laboral", "Empresa e iniciativa emprendedora",
          "Formación en centros de trabajo"}},
        {TitleGestion,
         {"Auxiliar administrativo", "Ayudante de oficina", "Auxiliar de gestión de personal", "", "",
          "Comunicación empresarial y atención al cliente", "", "Operaciones administrativas de compra-venta",
          "Empresa y Administración", "Tratamiento informático de la información"}},
        {TitleCuidados,
         {"Auxiliar de enfermería", "Auxiliar de geriatría", "", "", "", "Técnicas básicas de enfermería"}},
    };
}

inline std::string FixtureAsignagm()
{
    const auto blocks = FixtureBlocks();
    std::vector<std::string> lines;
    for (std::size_t line = 1; line <= FixtureFp2.size(); ++line) {
        lines.push_back(W(FixtureFp2[line - 1]));
        const auto it = blocks.find(static_cast<int>(line));
        for (std::size_t s = 0; s < 25; ++s) {
            lines.push_back(it != blocks.end() && s < it->second.size() ? W(it->second[s]) : "");
        }
    }
    return CrLf(lines);
}

inline std::string FixtureFamilias()
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 29; ++n) {
        lines.push_back("Familia " + std::to_string(n));
    }
    for (const char* group : {
             " 2 5 0Administración y comercio",
             " 3 0 0Informática y comunicaciones",
             " 4 0 0Sanidad",
             " 1 0 4Deporte y salud",
             " 5 0 0Comercio y marketing",
             " 3 5 0Informática, comercio y otras familias",
             " 1 0 0Actividades físicas y deportivas",
             " 4 2 0Sanidad y administración",
             " 0 0 0Sin familias",
         }) {
        lines.push_back(W(group));
    }
    return CrLf(lines);
}

inline std::string FixtureFpip()
{
    std::vector<std::string> lines;
    for (int g = 1; g <= 9; ++g) {
        lines.push_back(g == 9 ? W("0   Buscar centros por localidad") : "A   Grupo " + std::to_string(g));
    }
    lines.push_back(W("A-  Administración"));
    lines.push_back(W("AAuxiliar de oficina"));
    return CrLf(lines);
}

// Every file the FP Grado Medio screen and the finder read.
inline std::unique_ptr<MemoryFiles> FixtureFiles()
{
    // The stored names are the exact names that LoadFixtureEdition asks the readers for.
    auto files = std::make_unique<MemoryFiles>();
    files->set("textos", FixtureTextos());
    files->set("COMUNIDA", FixtureComunida());
    const auto lists = FixtureCentres();
    for (std::size_t k = 0; k < 4; ++k) {
        std::vector<std::string> lines;
        for (const FixtureCentre& centre : lists[k]) {
            lines.push_back(centre.line());
        }
        // List k is stored as "LU1" to "LU4", keeping the same index as the rows of
        // FixtureTitlesByCentre.
        files->set("LU" + std::to_string(k + 1), CrLf(lines));
    }
    files->set("comarcas", FixtureComarcas());
    // Already plain ASCII, so no conversion is needed.
    files->set("comarcasm", CrLf({"8A 1Centro", "8A 1Sol", "8A 1Embajadores", "8B 2Arganzuela", "8B 2Delicias"}));
    files->set("datluggm", FixtureTitlesByCentre(false));
    files->set("datlugip", FixtureTitlesByCentre(true));
    files->set("puntos3", FixturePuntos3());
    // Each line begins with a two-character key, then its text; one line uses "1X".
    files->set("INFORMA", CrLf({W("16Bachillerato"), W("17Título de Graduado en ESO"), W("38Tener entre 16 y 21 años"),
                                W("17o prueba de acceso a ciclos de Grado Medio"), W("1Xsin clave"),
                                W("17o un título de Técnico o de Técnico Auxiliar")}));
    // FP2 is converted line by line here, while FixtureFp2 itself stays UTF-8 so that other tests
    // can compare against it.
    std::vector<std::string> fp2;
    for (const std::string& line : FixtureFp2) {
        fp2.push_back(W(line));
    }
    files->set("FP2", CrLf(fp2));
    files->set("asignagm", FixtureAsignagm());
    files->set("familias", FixtureFamilias());
    files->set("fpip", FixtureFpip());
    return files;
}

// The fixture edition loaded the way the start-up loads it.
struct FixtureEdition {
    // Created by MakeCatalogue for each edition, so tests never share loaded tables.
    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    FpGmTables gm;
    std::unique_ptr<InitialProgrammeTables> programmes = std::make_unique<InitialProgrammeTables>();
    // Holds the labels passed to check, not file paths. "LU" and "FP2" can appear more than once,
    // and "familias groups" and "notices" stand for failures that are not file reads.
    std::vector<std::string> failures; // the files that did not load
};

// The reads and adjusting calls run in start-up order. Each adjusting call (CopyNamedTexts,
// AdjustCentreLists, SetFpGmFamilyBounds, LoadFpGmTables, SplitProgrammeGroups, BlankZoneColumn)
// comes after the reads that fill the tables passed to it, so moving a read below its adjusting
// call changes what that call sees.
inline std::unique_ptr<FixtureEdition> LoadFixtureEdition()
{
    auto edition = std::make_unique<FixtureEdition>();
    const auto files = FixtureFiles();
    Catalogue& c = *edition->catalogue;
    ReadLog log;
    // Records only the label. A failed read does not stop loading, so one test can see every file
    // that failed.
    auto check = [&edition](const char* file, const ReadStatus& status) {
        if (!status.ok()) {
            edition->failures.emplace_back(file);
        }
    };
    check("textos", ReadUiTexts(*files, log, "textos", c.Texts));
    c.Texts.CopyNamedTexts();
    check("COMUNIDA", ReadTextList(*files, log, "COMUNIDA", c.CommunityList, ListWidthC));
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string name = "LU" + std::to_string(k + 1);
        // All four lists report under the one label "LU", so a failure does not say which list it
        // was.
        check("LU", ReadTextList(*files, log, name, c.CentreLists[k], ListWidthA));
    }
    check("comarcas", ReadDistricts(*files, log, "comarcas", 20, c.DistrictNames));
    AdjustCentreLists(c);
    check("comarcasm", ReadGroupedDistricts(*files, log, "comarcasm", 25, c.DistrictNames2));
    check("datluggm", ReadTitlesByCentre(*files, "datluggm", c.GmTitlesByCentre));
    check("puntos3", ReadMapHitTables(*files, "puntos3", c.MapHitTables));
    check("INFORMA", ReadTextList(*files, log, "INFORMA", c.InfoTexts, ListWidthA));
    check("FP2", ReadTextList(*files, log, "FP2", c.FpGmLines, ListWidthB));
    // FP2 is read a second time, this time for its family headers and their lines.
    check("FP2", ReadFamilyHeaders(*files, log, "FP2", c.FpGmFamilies, c.FpGmFamilyLine, ListWidthB));
    SetFpGmFamilyBounds(c);
    check("asignagm", ReadSubjectBlocks(*files, log, "asignagm", false, c.FpGmSubjects));
    check("familias", ReadTextPrefixes(*files, log, "familias", c.FamilyNames));
    // This step reports through an error field and not a ReadStatus, so it is checked by hand
    // under its own label.
    if (LoadFpGmTables("", c, edition->gm).error) {
        edition->failures.emplace_back("familias groups");
    }
    // The initial-programme screen's part: its programmes and its own "LU2".
    InitialProgrammeTables& ip = *edition->programmes;
    check("fpip", ReadTextList(*files, log, "fpip", c.PcpiLines, ListWidthB));
    SplitProgrammeGroups(c.PcpiLines, ip);
    check("datlugip", ReadTitlesByCentre(*files, "datlugip", c.PcpiTitlesByCentre));
    // LU2 is read again into the programme tables' own list. BlankZoneColumn is passed only that
    // copy, not c.CentreLists[1].
    check("LU2", ReadTextList(*files, log, "LU2", ip.PcpiCentreList2, ListWidthA));
    BlankZoneColumn(ip.PcpiCentreList2);
    // Any logged notice counts as a failure, so a test expecting no failures also requires a
    // silent log.
    if (!log.notices.empty()) {
        edition->failures.emplace_back("notices");
    }
    return edition;
}

// A point inside a region of the fixture's grids.
inline std::pair<int, int> PointIn(const std::vector<FixtureRegion>& regions, int value)
{
    // Returns the first region with the value, using integer midpoints: Madrid gives (122, 87).
    // The point is local to its grid, without the 196 or 416 offset. A value with no region gives
    // {0, 0}.
    for (const FixtureRegion& r : regions) {
        if (r.value == value) {
            return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        }
    }
    return {0, 0};
}

} // namespace senvara::testing
