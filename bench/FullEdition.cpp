#include "FullEdition.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace senvara::bench {
namespace {

namespace fs = std::filesystem;

constexpr int listLimit = 1100;

// A deterministic sequence, so that every run writes the same edition.
class Sequence {
public:
    std::uint32_t next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t m_state = 20112012u;
};

class EditionWriter {
public:
    explicit EditionWriter(fs::path folder) : m_folder(std::move(folder)) {}

    void write(std::string_view name, const std::string& bytes) const
    {
        std::ofstream out(m_folder / std::string(name), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + std::string(name));
        }
    }

private:
    fs::path m_folder;
};

void addLine(std::string& out, std::string_view line)
{
    out += line;
    out += "\r\n";
}

std::string fit(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

// Words of Spanish study names in Windows-1252, to give lines their usual look.
constexpr std::string_view kWords[] = {
    "Grado",
    "en",
    "Administraci\xF3n",
    "y",
    "Direcci\xF3n",
    "de",
    "Empresas",
    "Ingenier\xED"
    "a",
    "Inform\xE1tica",
    "Qu\xEDmica",
    "Educaci\xF3n",
    "Infantil",
    "T\xE9"
    "cnico",
    "Superior",
    "Mec\xE1nica",
    "Electricidad",
    "Sanidad",
    "Comercio",
    "Hosteler\xED"
    "a",
    "Turismo",
    "Agraria",
    "Matem\xE1ticas",
    "F\xEDsica",
    "Biolog\xED"
    "a",
    "Derecho",
};

// A line of words, of a length that varies between `shortest` and `longest`.
std::string wordsLine(Sequence& seq, int number, std::size_t shortest, std::size_t longest)
{
    std::string line = std::to_string(number) + " ";
    const std::size_t target = shortest + static_cast<std::size_t>(seq.below(static_cast<int>(longest - shortest + 1)));
    while (line.size() < target) {
        line += kWords[static_cast<std::size_t>(seq.below(static_cast<int>(std::size(kWords))))];
        line += ' ';
    }
    line.resize(target);
    return line;
}

std::string plainList(Sequence& seq, int lines, std::size_t shortest, std::size_t longest)
{
    std::string out;
    for (int i = 1; i <= lines; ++i) {
        addLine(out, wordsLine(seq, i, shortest, longest));
    }
    return out;
}

// A catalogue of titles with a family header ("-" first) every 25 lines; one
// family begins with "|", as the families after the plain ones do.
std::string familyCatalogue(Sequence& seq)
{
    std::string out;
    for (int i = 1; i <= listLimit; ++i) {
        if (i % 25 == 1) {
            addLine(out, (i == 26 * 25 + 1 ? "-|" : "-") + wordsLine(seq, i, 20, 40));
        } else {
            addLine(out, wordsLine(seq, i, 30, 60));
        }
    }
    return out;
}

// Blocks of a heading and `slots` subjects.
std::string subjectBlocks(Sequence& seq, int totalLines, int blockLines)
{
    std::string out;
    for (int i = 0; i < totalLines; ++i) {
        addLine(out, i % blockLines == 0 ? "T\xCDTULO " + std::to_string(i / blockLines + 1)
                                         : wordsLine(seq, i % blockLines, 20, 60));
    }
    return out;
}

std::string activities(Sequence& seq)
{
    std::string out;
    for (int i = 1; i <= listLimit; ++i) {
        char code[32];
        std::snprintf(code, sizeof code, "A%03d", i % 1000);
        addLine(out, std::string(code) + " " + wordsLine(seq, i, 30, 70));
    }
    return out;
}

// "familias": family names, and on lines 40..48 the nine family groups.
std::string families(Sequence& seq)
{
    std::string out;
    for (int i = 1; i <= listLimit; ++i) {
        if (i >= 40 && i <= 48) {
            char fields[32];
            std::snprintf(fields, sizeof fields, "%02d%02d%02d", i - 39, i - 30, i == 48 ? 0 : i - 20);
            addLine(out, std::string(fields) + "Grupo de familias " + std::to_string(i - 39));
        } else {
            addLine(out, wordsLine(seq, i, 20, 60));
        }
    }
    return out;
}

std::string professions(Sequence& seq)
{
    std::string out;
    for (int i = 1; i <= 250; ++i) {
        char codes[32];
        std::snprintf(codes, sizeof codes, "A%03d B%03d ", i % 1000, (i * 7) % 1000);
        addLine(out, std::string(codes) + wordsLine(seq, i, 20, 40));
    }
    return out;
}

std::string communities(Sequence& seq)
{
    std::string out;
    for (int i = 1; i <= listLimit; ++i) {
        char code[32];
        std::snprintf(code, sizeof code, "%02d", i <= 19 ? i * 3 : (i % 19) + 1);
        addLine(out, std::string(code) + wordsLine(seq, i, 10, 40));
    }
    return out;
}

std::string universities(Sequence& seq)
{
    std::string out;
    for (int i = 1; i <= listLimit; ++i) {
        char code[32];
        std::snprintf(code, sizeof code, "%02d", (i % 19) + 1);
        addLine(out, std::string(code) + fit("Universidad " + wordsLine(seq, i, 10, 30), 35) +
                         fit("universidad" + std::to_string(i) + ".es", 100));
    }
    return out;
}

std::string webAddresses()
{
    std::string out;
    for (int i = 1; i <= listLimit; ++i) {
        addLine(out, fit("Comunidad " + std::to_string(i), 14) +
                         fit("www.educacion" + std::to_string(i) + ".es/orientacion/estudios", 100));
    }
    return out;
}

// A centre line: key, locality (17) and centre name (26) in 44 characters with
// the zone code in column 45, then the telephone.
std::string centre(Sequence& seq, char key, char zone, int i)
{
    std::string line(1, key);
    line += fit(wordsLine(seq, i, 8, 17), 17);
    line += fit("IES " + wordsLine(seq, i, 10, 26), 26);
    line += zone;
    line += std::to_string(900000000 + i * 37);
    return line;
}

// Keys as the centre lists hold them; "LU2" and "LU4" carry the zone and
// district codes that the start-up takes out of column 45.
std::string centreList(Sequence& seq, int k)
{
    static constexpr std::string_view keys = "123456789ABCDEFGHIJK";
    std::string out;
    for (int i = 1; i <= listLimit; ++i) {
        char key = keys[static_cast<std::size_t>((i - 1) * static_cast<int>(keys.size()) / listLimit)];
        char zone = ' ';
        if (k == 2 && key >= '8' && key <= 'C') {
            key = i % 2 == 0 ? 'H' : '8';
            zone = static_cast<char>('A' + i % 20);
        }
        if (k == 4 && key >= '5') {
            key = i % 3 == 0 ? 'A' : '5';
            zone = static_cast<char>('0' + i % 10);
        }
        addLine(out, centre(seq, key, zone, i));
    }
    return out;
}

// "dobles": 200 groups of 25 double degrees, every code a known degree.
std::string doubleDegrees(Sequence& seq)
{
    std::string out;
    for (int g = 1; g <= 200; ++g) {
        char head[32];
        std::snprintf(head, sizeof head, "%02d", (g - 1) % 99 + 1);
        addLine(out, std::string(head) + fit("Dobles " + wordsLine(seq, g, 10, 35), 35));
        for (int m = 1; m <= 25; ++m) {
            char line[32];
            std::snprintf(line, sizeof line, "    %03d%03dD%03d", seq.below(300) + 1, seq.below(300) + 1, m);
            addLine(out, line);
        }
    }
    return out;
}

// "comarcas": the 41 keyed districts, then 19 areas of Barcelona.
std::string districts(Sequence& seq)
{
    std::string out;
    for (int n = 1; n <= 41; ++n) {
        char head[32];
        std::snprintf(head, sizeof head, "C%c%02d", 'A' + n % 26, 42 - n);
        addLine(out, std::string(head) + fit(wordsLine(seq, n, 8, 20), 20));
    }
    for (int n = 1; n <= 19; ++n) {
        char head[32];
        std::snprintf(head, sizeof head, "B%c", 'A' + n);
        addLine(out, std::string(head) + fit("Barcelona " + wordsLine(seq, n, 8, 20), 30));
    }
    return out;
}

// "comarcasm": three entries for each of the 28 zones.
std::string groupedDistricts(Sequence& seq)
{
    std::string out;
    for (int zone = 1; zone <= 28; ++zone) {
        for (int m = 0; m < 3; ++m) {
            char head[32];
            std::snprintf(head, sizeof head, "%c%c%02d", 'M', 'A' + m, zone);
            addLine(out, std::string(head) + fit(wordsLine(seq, zone, 8, 25), 25));
        }
    }
    return out;
}

// "CUESGM": 11 interest areas, then 100 activities with their two area digits.
std::string gmQuestionnaire(Sequence& seq)
{
    std::string out;
    for (int i = 1; i <= 11; ++i) {
        addLine(out, wordsLine(seq, i, 20, 75));
    }
    for (int j = 1; j <= 100; ++j) {
        addLine(out, "  " + std::to_string(j % 10) + std::to_string((j * 3) % 10) + wordsLine(seq, j, 30, 70));
    }
    return out;
}

std::string littleEndian(const std::vector<std::int32_t>& values)
{
    std::string out;
    out.reserve(values.size() * 4);
    for (const std::int32_t v : values) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) {
            out += static_cast<char>((u >> shift) & 0xFFu);
        }
    }
    return out;
}

std::string titlesByCentre(Sequence& seq, int titles)
{
    std::vector<std::int32_t> values;
    for (int block = 0; block < 4; ++block) {
        for (int c = 0; c < 1100; ++c) {
            const int n = seq.below(26);
            values.push_back(n);
            for (int s = 1; s <= 25; ++s) {
                values.push_back(s <= n ? seq.below(titles) + 1 : 0);
            }
        }
    }
    return littleEndian(values);
}

// "datgrados": 300 degrees of 14 fields; field 9 is the code "dobles" uses.
std::string degreeRecords(Sequence& seq)
{
    std::vector<std::int32_t> values;
    for (int d = 1; d <= 300; ++d) {
        values.insert(values.end(), {seq.below(5) + 1, seq.below(40), seq.below(12) + 1, seq.below(12) + 1,
                                     seq.below(250), seq.below(250), 0, 0, seq.below(26) + 1, d, 1, 2, 3, 50});
    }
    return littleEndian(values);
}

std::string integerRecords(Sequence& seq, int count, int limit)
{
    std::vector<std::int32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(seq.below(limit));
    }
    return littleEndian(values);
}

std::string bytes(Sequence& seq, std::size_t count, int limit)
{
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        out += static_cast<char>(seq.below(limit));
    }
    return out;
}

// "puntos3": 281 rows of 636 region numbers, 0..255.
std::string mapHitTables()
{
    std::vector<std::int32_t> values;
    values.reserve(281 * 636);
    for (int x = 0; x < 281; ++x) {
        for (int y = 0; y < 636; ++y) {
            values.push_back((x * 7 + y * 3) % 256);
        }
    }
    return littleEndian(values);
}

} // namespace

std::vector<std::string> FullEditionFiles()
{
    return {"textos",   "puntos3",   "materiasp", "carreran", "carreranb", "OTROS",     "CUALIDAD",  "INTERES",
            "itinerar", "FP",        "REQFP",     "asignafp", "asignaot",  "ACTIVIDA",  "familias",  "PROFESIO",
            "COMUNIDA", "LUGAR",     "COMUINT",   "LU1",      "LU2",       "LU3",       "LU4",       "datgruB",
            "datcarn",  "datgrados", "datFPS",    "datluggs", "dobles",    "comarcas",  "comarcasm", "MATERIAS",
            "INFORMA",  "FPS",       "CUESTION",  "CUESGM",   "ITINERAR",  "FP2",       "asignagm",  "datluggm",
            "datFPM",   "fpip",      "IPmodulos", "datlugip", "certifica", "certificaH"};
}

void WriteFullEdition(const fs::path& folder)
{
    fs::create_directories(folder);
    const EditionWriter out(folder);
    Sequence seq;

    out.write("textos", plainList(seq, listLimit, 10, 80));
    out.write("puntos3", mapHitTables());

    // Higher studies.
    out.write("materiasp", plainList(seq, 30, 20, 70));
    for (const char* name : {"carreran", "carreranb", "CUALIDAD", "INTERES", "itinerar"}) {
        out.write(name, plainList(seq, listLimit, 30, 70));
    }
    for (const char* name : {"OTROS", "REQFP"}) {
        out.write(name, plainList(seq, listLimit, 20, 50));
    }
    out.write("FP", familyCatalogue(seq));
    out.write("asignafp", subjectBlocks(seq, 170 * 26, 26));
    // 2500 lines is the reader's limit: 49 whole studies and the heading of the 50th.
    out.write("asignaot", subjectBlocks(seq, 2500, 51));
    out.write("ACTIVIDA", activities(seq));
    out.write("familias", families(seq));
    out.write("PROFESIO", professions(seq));
    out.write("COMUNIDA", communities(seq));
    out.write("LUGAR", universities(seq));
    out.write("COMUINT", webAddresses());
    for (int k = 1; k <= 4; ++k) {
        out.write("LU" + std::to_string(k), centreList(seq, k));
    }
    out.write("datgruB", bytes(seq, 3 * 1020, 60));
    out.write("datcarn", bytes(seq, 5 * 30300, 140));
    out.write("datgrados", degreeRecords(seq));
    out.write("datFPS", integerRecords(seq, 200 * 25, 250));
    out.write("datluggs", titlesByCentre(seq, 170));
    out.write("dobles", doubleDegrees(seq));
    out.write("comarcas", districts(seq));
    out.write("comarcasm", groupedDistricts(seq));

    // ESO.
    for (const char* name : {"MATERIAS", "INFORMA", "FPS", "CUESTION", "ITINERAR"}) {
        out.write(name, plainList(seq, listLimit, 20, 70));
    }
    out.write("CUESGM", gmQuestionnaire(seq));
    out.write("FP2", familyCatalogue(seq));
    // 5000 lines is the reader's limit: 192 titles and the start of the 193rd.
    out.write("asignagm", subjectBlocks(seq, 5000, 26));
    out.write("datluggm", titlesByCentre(seq, 1100));
    out.write("datFPM", integerRecords(seq, 200 * 5, 250));

    // Initial programmes and certificates.
    for (const char* name : {"fpip", "IPmodulos", "certifica"}) {
        out.write(name, plainList(seq, listLimit, 30, 70));
    }
    out.write("datlugip", titlesByCentre(seq, 1100));
    out.write("certificaH", plainList(seq, 250, 60, 120));
}

} // namespace senvara::bench
