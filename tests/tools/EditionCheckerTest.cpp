#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "Checker.h"
#include "MapRaster.h"
#include "Model.h"
#include "SmallEdition.h"
#include "TestFiles.h"
#include "core/data/UiTexts.h"
#include "core/text/Cp1252.h"

namespace senvara::edition {
namespace {

using senvara::testing::TempFolder;

Edition CompiledSmallEdition()
{
    TempFolder sources;
    for (const auto& [name, text] : SmallSources()) {
        sources.write(name, text);
    }
    Problems problems;
    Edition edition = CompileEdition(sources.path(), problems);
    EXPECT_TRUE(problems.empty());
    return edition;
}

CheckResult CheckEditionFiles(const Edition& edition, CheckOptions options = {})
{
    TempFolder folder;
    for (const auto& [name, bytes] : edition.files) {
        folder.write(name, bytes);
    }
    return CheckEdition(folder.path(), options);
}

// Sets field f of record r (1-based) of a binary file of `fields` integers per record.
void SetField(std::string& bytes, std::size_t fields, std::size_t record, std::size_t f, std::int32_t value)
{
    const std::size_t at = ((record - 1) * fields + f) * 4;
    for (int k = 0; k < 4; ++k) {
        bytes[at + static_cast<std::size_t>(k)] =
            static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * k)) & 0xFF);
    }
}

// Replaces the first occurrence of `from` in a shipped file.
void Replace(std::string& bytes, const std::string& from, const std::string& to)
{
    const auto at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
}

// A "PROFESIO" line: the sector codes (columns 1-9), the name and the two
// short statement numbers (0 = none) in columns 51-56.
std::string ProfessionLine(const std::string& codes, const std::string& name, int first, int second)
{
    const auto number = [](int n) { return n == 0 ? std::string(3, ' ') : RightAligned(n, 3); };
    return PadRight(codes, 10) + PadRight(name, 40) + number(first) + number(second) + "\r\n";
}

// Three sectors of sizes[s] professions each, every profession with a short
// statement of its own, and one long statement per sector: long statement s
// offers sizes[s] short statements, and no two offer one in common.
void SetDisjointQuestionnaire(Edition& edition, std::array<int, 3> sizes)
{
    std::string activities;
    std::string professions;
    std::string shortStatements;
    std::string longStatements;
    int n = 0;
    for (int s = 1; s <= 3; ++s) {
        const std::string code = "A00" + std::to_string(s);
        activities += code + " Sector " + std::to_string(s) + "\r\n";
        longStatements += PadRight("Me interesa el sector " + std::to_string(s), 115) + code + "\r\n";
        for (int k = 1; k <= sizes[static_cast<std::size_t>(s - 1)]; ++k) {
            ++n;
            professions += ProfessionLine(code, "Profesi\xF3n " + std::to_string(n), n, 0);
            shortStatements += code + "      Frase " + std::to_string(n) + "\r\n";
        }
    }
    edition.files["ACTIVIDA"] = activities;
    edition.files["PROFESIO"] = professions;
    edition.files["FRACORTAS"] = shortStatements;
    edition.files["FRALARGAS"] = longStatements;
}

TEST(EditionChecker, ACompiledEditionHasNoProblem)
{
    const CheckResult result = CheckEditionFiles(CompiledSmallEdition(), {"", true, false});
    EXPECT_TRUE(result.problems.empty()) << Describe(result.problems);
    const auto& s = result.summary;
    EXPECT_NE(std::find(s.begin(), s.end(), "  E Familia 14: 1, 1, 0, 1, 1"), s.end())
        << "studies per family count degrees, both FP grades, programmes and certificates";
}

TEST(EditionChecker, FourPagesOfElevenShortStatementsAreTheLargestOffer)
{
    Edition edition = CompiledSmallEdition();
    SetDisjointQuestionnaire(edition, {15, 15, 14});
    const CheckResult result = CheckEditionFiles(edition, {"", true, false});
    EXPECT_TRUE(result.problems.empty()) << Describe(result.problems);
    const auto& s = result.summary;
    EXPECT_NE(std::find(s.begin(), s.end(),
                        "Professions questionnaire: 3 long statements, 44 short statements; the largest offer is 44 "
                        "(long statements 1, 2 and 3)"),
              s.end());
}

TEST(EditionChecker, AMissingFileIsAProblemOnlyWhenEveryFileIsRequired)
{
    Edition edition = CompiledSmallEdition();
    edition.files.erase("datFPS");
    EXPECT_TRUE(CheckEditionFiles(edition).problems.empty());
    const auto result = CheckEditionFiles(edition, {"", false, true});
    EXPECT_NE(Describe(result.problems).find("datFPS: missing"), std::string::npos);
    EXPECT_NE(Describe(result.problems).find("textos: missing"), std::string::npos);
}

// A community map and its grid: all sea, with `land` pixels given a region
// on the grid and a colour in the picture.
struct LandPixel {
    int x;
    int y;
    int region;      // on the grid (0 = sea)
    maps::Rgb paint; // in the picture
};

void SetCommunityMap(Edition& edition, const std::vector<LandPixel>& land)
{
    std::string grid(714864, '\0');
    maps::Picture picture(281, 196, maps::SeaColour);
    for (const LandPixel& p : land) {
        SetField(grid, 636, static_cast<std::size_t>(p.x), static_cast<std::size_t>(p.y - 1), p.region);
        picture.set(p.x, p.y, p.paint);
    }
    edition.files["puntos3"] = grid;
    edition.files["mapa"] = picture.bmp();
}

constexpr maps::Rgb kSand{246, 215, 160};

// "datgruB" with the given members in one group of one block.
std::string Groups(std::size_t block, std::size_t group, const std::vector<std::uint8_t>& members)
{
    std::string bytes(3 * 20 * 51, '\0');
    const std::size_t at = ((block - 1) * 20 + group - 1) * 51;
    bytes[at] = static_cast<char>(members.size());
    for (std::size_t k = 0; k < members.size(); ++k) {
        bytes[at + 1 + k] = static_cast<char>(members[k]);
    }
    return bytes;
}

// A "textos" with a short text on every named line, then the changes.
std::string InterfaceTexts(const std::map<int, std::string>& changes)
{
    std::string text;
    for (int n = 1; n <= 749; ++n) {
        const auto change = changes.find(n);
        text += (change != changes.end() ? change->second : UiTexts::MaxLength(n) > 0 ? "x" : "") + "\r\n";
    }
    return text;
}

// A "CUESGM" of 11 area lines and the given activity lines.
std::string GmQuestionnaire(const std::vector<std::string>& activities)
{
    std::string text;
    for (int a = 1; a <= 11; ++a) {
        text += "Area " + std::to_string(a) + "\r\n";
    }
    for (const auto& line : activities) {
        text += line + "\r\n";
    }
    return text;
}

struct BrokenEdition {
    const char* what;
    std::function<void(Edition&)> breakIt;
    const char* problem; // expected among the problems
};

class BrokenEditions : public ::testing::TestWithParam<BrokenEdition> {};

TEST_P(BrokenEditions, AreReportedWithFileAndLine)
{
    Edition edition = CompiledSmallEdition();
    GetParam().breakIt(edition);
    const std::string all = Describe(CheckEditionFiles(edition).problems);
    EXPECT_NE(all.find(GetParam().problem), std::string::npos) << GetParam().what << "\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenEditions,
    ::testing::Values(
        BrokenEdition{"family number out of range", [](Edition& e) { SetField(e.files.at("datFPM"), 5, 2, 3, 27); },
                      "datFPM:2: title \"Conducci\xC3\xB3n de Actividades en el Medio Natural\" has family number 27"},
        BrokenEdition{"subject blocks short of the catalogue",
                      [](Edition& e) {
                          std::string& b = e.files.at("asignagm");
                          for (int i = 0; i < 26; ++i) {
                              b.erase(b.rfind("\r\n", b.size() - 3) + 2);
                          }
                      },
                      "asignagm: holds 5 blocks for the 6 lines of FP2"},
        BrokenEdition{"a group names an other family",
                      [](Edition& e) { Replace(e.files.at("familias"), " 1 2 0Grupo 6", " 1 2 3Grupo 6"); },
                      "familias:35: Grado Medio group names family 3, which is not a plain family"},
        BrokenEdition{"a line wider than its reader keeps",
                      [](Edition& e) { Replace(e.files.at("FP2"), "Gesti\xF3n Administrativa", std::string(61, 'x')); },
                      "FP2:4: line has 61 characters, the program keeps 60"},
        BrokenEdition{"LF line ends", [](Edition& e) { Replace(e.files.at("carreran"), "\r\n", "\n"); },
                      "carreran:1: line does not end with CR LF"},
        BrokenEdition{"a file written in UTF-8",
                      [](Edition& e) { e.files.at("materiasp") = Cp1252ToUtf8(e.files.at("materiasp")); },
                      "materiasp: looks like UTF-8"},
        BrokenEdition{"a profession that does not exist",
                      [](Edition& e) { SetField(e.files.at("datgrados"), 14, 1, 5, 999); },
                      "profession 999 is not in PROFESIO"},
        BrokenEdition{"a requirement line that does not exist",
                      [](Edition& e) { SetField(e.files.at("datFPS"), 25, 2, 6, 40); },
                      "requirement line 40 is not in REQFP"},
        BrokenEdition{"a record beyond the catalogue",
                      [](Edition& e) { SetField(e.files.at("datFPS"), 25, 150, 23, 3); },
                      "datFPS:150: record beyond the 4 lines of FP is not empty"},
        BrokenEdition{"a degree branch out of range",
                      [](Edition& e) { SetField(e.files.at("datgrados"), 14, 2, 0, 6); }, "branch 6 out of 1..5"},
        BrokenEdition{
            "a programme without a family key",
            [](Edition& e) { Replace(e.files.at("fpip"), "3Auxiliar de agricultura", "ZAuxiliar de agricultura"); },
            "fpip:11: line does not begin with a family key"},
        BrokenEdition{"a programme of a family in no group",
                      [](Edition& e) { Replace(e.files.at("fpip"), "E***Inform", "****Inform"); },
                      "fpip:12: family E is in no group"},
        BrokenEdition{"modules out of step with the programmes",
                      [](Edition& e) { e.files.at("IPmodulos").append("extra\r\n"); },
                      "IPmodulos: holds 31 lines; ten per programme line of fpip make 30"},
        BrokenEdition{"an unknown requirement code of a certificate",
                      [](Edition& e) { Replace(e.files.at("certificaH"), "2MK", "2MX"); },
                      "certificaH:13: requirement code \"X\" is not one of the first nine lines"},
        BrokenEdition{"an activity sector a profession does not find",
                      [](Edition& e) { Replace(e.files.at("PROFESIO"), "A002 A001", "A002 A009"); },
                      "PROFESIO:2: activity sector \"A009\" is not in ACTIVIDA"},
        BrokenEdition{"a university in no community",
                      [](Edition& e) { Replace(e.files.at("LUGAR"), " 9Universitat", "25Universitat"); },
                      "LUGAR:2: community 25 out of 1..19"},
        BrokenEdition{"a double degree whose degree code no degree has",
                      [](Edition& e) { Replace(e.files.at("dobles"), "  7  8 7.5", "  7999 7.5"); },
                      "double degree 1 of university 1 names a degree code that no degree has"},
        BrokenEdition{"a community without its education page",
                      [](Edition& e) { Replace(e.files.at("COMUINT"), "www.educacion19.es/portal", ""); },
                      "COMUINT:19: community without a web address"},
        BrokenEdition{"a community's first place out of step",
                      [](Edition& e) { Replace(e.files.at("COMUNIDA"), "47Arag", "48Arag"); },
                      "COMUNIDA:2: the community's first place should be 47"},
        BrokenEdition{"a Madrid zone without lines",
                      [](Edition& e) { Replace(e.files.at("comarcasm"), " 5Zona 5", " 6Zona 5"); },
                      "comarcasm: zone 5 has no line"},
        BrokenEdition{"a centre teaching a family header",
                      [](Edition& e) { SetField(e.files.at("datluggm"), 26, 1, 1, 1); },
                      "datluggm:1: LU1: 1 is not a title of its catalogue"},
        BrokenEdition{"a centre of no place of its list", [](Edition& e) { e.files.at("LU3").replace(0, 1, "Z"); },
                      "LU3:1: key \"Z\" is no place of this centre list"},
        BrokenEdition{"land in the picture where the grid has sea",
                      [](Edition& e) {
                          SetCommunityMap(e, {{40, 50, 0, kSand}});
                      },
                      "mapa: 1 pixels disagree with \"puntos3\" about the sea, first (40, 50) is land in the picture"},
        BrokenEdition{"a region of the grid drawn as sea",
                      [](Edition& e) {
                          SetCommunityMap(e, {{40, 50, 3, maps::SeaColour}});
                      },
                      "first (40, 50) is sea in the picture and region 3 on the grid"},
        BrokenEdition{"two regions side by side in one colour",
                      [](Edition& e) {
                          SetCommunityMap(e, {{40, 50, 3, kSand}, {41, 50, 4, kSand}});
                      },
                      "mapa: 1 pixel pairs of different regions share a colour, first (40, 50) (region 3)"},
        BrokenEdition{"a weighting document cut short",
                      [](Edition& e) { e.files["pdf/Universidad Complutense de Madrid.pdf"] = "%PDF-1.4\n1 0 obj"; },
                      "pdf/Universidad Complutense de Madrid.pdf: is not a whole PDF file"},
        BrokenEdition{"a weighting document of no university",
                      [](Edition& e) { e.files["pdf/Universidad de Ninguna Parte.PDF"] = "%PDF-1.4\n%%EOF\n"; },
                      "pdf/Universidad de Ninguna Parte.PDF: is named after no university of LUGAR"},
        BrokenEdition{"a group naming a statement the list does not have",
                      [](Edition& e) {
                          e.files["CUALIDAD"] = "Me gustan las matem\xE1ticas\r\n";
                          e.files["datgruB"] = Groups(1, 1, {1, 1, 1, 5});
                      },
                      "datgruB: block 1 group 1 names line 5, which CUALIDAD does not have"},
        BrokenEdition{"an area without enough statements",
                      [](Edition& e) {
                          e.files["INTERES"] = "Me gusta dibujar\r\n";
                          e.files["datgruB"] = Groups(2, 1, {1});
                      },
                      "datgruB: block 2 group 2 has 0 members, it needs at least 4"},
        BrokenEdition{"a study-habit group judged on no question of the check",
                      [](Edition& e) {
                          std::string questions;
                          for (int q = 1; q <= 40; ++q) {
                              questions += "32 Estudio cada d\xED"
                                           "a\r\n";
                          }
                          e.files["CUESTION"] = questions;
                          e.files["datgruB"] = Groups(3, 14, {36, 40});
                      },
                      "datgruB: block 3 group 14 (a study-habit group) has no question among the first 35"},
        BrokenEdition{"a question of an unknown answer type",
                      [](Edition& e) {
                          e.files["CUESTION"] = "37 Estudio cada d\xED"
                                                "a\r\n";
                      },
                      "CUESTION:1: answer type must be one of 2, 3, 4, 5"},
        BrokenEdition{"a Grado Medio activity of no family",
                      [](Edition& e) { e.files["CUESGM"] = GmQuestionnaire({"Z112 Cuidar animales"}); },
                      "CUESGM:12: title code \"Z1\" names no family of FP2"},
        BrokenEdition{"a Grado Medio activity of a title its family lacks",
                      [](Edition& e) { e.files["CUESGM"] = GmQuestionnaire({"1912 Cuidar animales"}); },
                      "CUESGM:12: title code \"19\" names no title of family 1"},
        BrokenEdition{"an information key a screen lists but the file lacks",
                      [](Edition& e) { e.files["INFORMA"] = "17Tener el t\xEDtulo de Graduado en ESO.\r\n"; },
                      "INFORMA: key 38 has no line; a screen lists it"},
        BrokenEdition{"a subject code with an empty pass",
                      [](Edition& e) { e.files["MATERIAS"] = "11Dibujo Art\xEDstico I\r\n"; },
                      "MATERIAS: subject code 1123038 lists no subjects in a pass"},
        BrokenEdition{"a higher FP title in no branch",
                      [](Edition& e) { e.files["FPS"] = "       Animaci\xF3n de Actividades F\xEDsicas\r\n"; },
                      "FPS:1: a title needs a branch digit and its name from column 8"},
        BrokenEdition{"an empty named interface text",
                      [](Edition& e) {
                          e.files["textos"] = InterfaceTexts({{13, "   "}});
                      },
                      "textos:13: named line is empty"},
        BrokenEdition{"an interface text longer than its named text",
                      [](Edition& e) { e.files["textos"] = InterfaceTexts({{2, "Cerrar ya"}}); },
                      "textos:2: has 9 characters; its named text keeps 6: \"Cerrar ya\""},
        BrokenEdition{"an interface text with an undefined byte",
                      [](Edition& e) { e.files["textos"] = InterfaceTexts({{3, "Gu\x81" "a"}}); },
                      "textos:3: holds a byte that is no Windows-1252 character"},
        BrokenEdition{"a look resource that is no picture", [](Edition& e) { e.files["chica.bmp"] = "GIF89a;"; },
                      "chica.bmp: is not a 24-bit BMP picture"},
        BrokenEdition{"a family line with the wrong key",
                      [](Edition& e) { Replace(e.files.at("familias"), "AFamilia 10", "BFamilia 10"); },
                      "familias:10: line must hold family key A and its name"},
        BrokenEdition{"a short statement wider than its columns",
                      [](Edition& e) { Replace(e.files.at("FRACORTAS"), "Programar aplicaciones", std::string(61, 'x')); },
                      "FRACORTAS:1: line has 71 characters, the program keeps 70"},
        BrokenEdition{"a short statement scoring for a sector ACTIVIDA lacks",
                      [](Edition& e) { Replace(e.files.at("FRACORTAS"), "A002 A001 Entrenar", "A002 A009 Entrenar"); },
                      "FRACORTAS:2: activity sector \"A009\" is not in ACTIVIDA"},
        BrokenEdition{"a long statement leading to a sector ACTIVIDA lacks",
                      [](Edition& e) { Replace(e.files.at("FRALARGAS"), "A002", "A007"); },
                      "FRALARGAS:2: activity sector \"A007\" is not in ACTIVIDA"},
        BrokenEdition{"a long statement whose text runs into the code columns",
                      [](Edition& e) { Replace(e.files.at("FRALARGAS"), "deporte.", "deporte." + std::string(81, '.')); },
                      "FRALARGAS:2: activity sector \"....\" is not in ACTIVIDA"},
        BrokenEdition{"more short statements than the screen holds",
                      [](Edition& e) {
                          for (int k = 4; k <= 121; ++k) {
                              e.files.at("FRACORTAS") += "A001      Frase " + std::to_string(k) + "\r\n";
                          }
                      },
                      "FRACORTAS: Error de rango: el fichero FRACORTAS pasa del l"},
        BrokenEdition{"a sector no long statement leads to",
                      [](Edition& e) { Replace(e.files.at("FRALARGAS"), "A002", "A001"); },
                      "ACTIVIDA:2: sector A002 is in no long statement of FRALARGAS"},
        BrokenEdition{"a sector no short statement scores for",
                      [](Edition& e) {
                          Replace(e.files.at("FRACORTAS"), "A002 A001 Entrenar", "A001      Entrenar");
                          Replace(e.files.at("FRACORTAS"), "A001 A002 Trabajar", "A001      Trabajar");
                      },
                      "ACTIVIDA:2: sector A002 is in no short statement of FRACORTAS: it never scores"},
        BrokenEdition{"a profession naming a short statement past the file",
                      [](Edition& e) { Replace(e.files.at("PROFESIO"), "  2  3\r\n", "  2  9\r\n"); },
                      "PROFESIO:2: short statement 9 is not in FRACORTAS"},
        BrokenEdition{"a profession without a short statement",
                      [](Edition& e) { Replace(e.files.at("PROFESIO"), "  1   \r\n", "      \r\n"); },
                      "PROFESIO:1: profession without a first short statement"},
        BrokenEdition{"a profession whose first statement points to other sectors",
                      [](Edition& e) {
                          Replace(e.files.at("FRACORTAS"), "A002 A001 Entrenar", "A002      Entrenar");
                          Replace(e.files.at("PROFESIO"), "  1   \r\n", "  2   \r\n");
                      },
                      "PROFESIO:1: its first short statement 2 shares no activity sector with it"},
        BrokenEdition{"a short statement no profession names",
                      [](Edition& e) { e.files.at("FRACORTAS") += "A001      Programar videojuegos\r\n"; },
                      "FRACORTAS:4: short statement 4 is named by no profession of PROFESIO: never offered"},
        BrokenEdition{"a short statement only professions of sectors no long statement asks for name",
                      [](Edition& e) {
                          std::string& longStatements = e.files.at("FRALARGAS");
                          longStatements.erase(longStatements.find("\r\n") + 2);
                          Replace(e.files.at("PROFESIO"), "A002 A001", "A002     ");
                      },
                      "FRACORTAS:2: short statement 2 is offered by no long statement"},
        BrokenEdition{"a long statement that offers nothing",
                      [](Edition& e) { Replace(e.files.at("PROFESIO"), "A002 A001", "A001     "); },
                      "FRALARGAS:2: long statement 2 offers no short statement"},
        BrokenEdition{"three long statements offering more than four pages hold",
                      [](Edition& e) { SetDisjointQuestionnaire(e, {15, 15, 15}); },
                      "FRALARGAS: choosing long statements 1, 2 and 3 offers 45 short statements; the four pages "
                      "of the second part hold 44"},
        BrokenEdition{"one long statement offering more than four pages hold",
                      [](Edition& e) {
                          SetDisjointQuestionnaire(e, {15, 15, 15});
                          Replace(e.files.at("FRALARGAS"), "A001", "A001 A002 A003");
                      },
                      "FRALARGAS: choosing long statement 1 offers 45 short statements"}));

} // namespace
} // namespace senvara::edition
