#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "Checker.h"
#include "Model.h"
#include "SmallEdition.h"
#include "TestFiles.h"
#include "core/data/BinaryReaders.h"
#include "core/data/Catalogue.h"
#include "core/data/Loading.h"
#include "core/data/ProfessionsLoading.h"
#include "core/data/TextReaders.h"
#include "core/data/UiTexts.h"
#include "core/text/Text.h"

namespace senvara::edition {
namespace {

using senvara::testing::TempFolder;

struct Compiled {
    Problems problems;
    Edition edition;
};

Compiled Compile(const std::map<std::string, std::string>& sources)
{
    Compiled out;
    out.edition = CompileSources(sources, out.problems);
    return out;
}

TEST(EditionCompiler, RoundTripsThroughTheProgramReaders)
{
    const Compiled compiled = Compile(SmallSources());
    ASSERT_TRUE(compiled.problems.empty()) << Describe(compiled.problems);
    MemoryFiles files;
    for (const auto& [name, bytes] : compiled.edition.files) {
        files.set(name, bytes);
    }
    ReadLog log;
    auto c = MakeCatalogue();

    ASSERT_TRUE(ReadTextList(files, log, "FP2", c->FpGmLines, ListWidthB).ok());
    ASSERT_TRUE(ReadFamilyHeaders(files, log, "FP2", c->FpGmFamilies, c->FpGmFamilyLine, ListWidthB).ok());
    EXPECT_EQ(c->FpGmLines.count, 6);
    EXPECT_EQ(TrimRight(c->FpGmLines[2].view()), "Conducci\xF3n de Actividades en el Medio Natural");
    EXPECT_EQ(TrimRight(c->FpGmFamilies[3].view()), "|Mar\xEDtimo-Pesquera");
    EXPECT_EQ(c->FpGmFamilyLine[2], 3);

    ASSERT_TRUE(ReadSubjectBlocks(files, log, "asignagm", false, c->FpGmSubjects).ok());
    EXPECT_EQ(c->FpGmSubjects.groupCount, 6);
    EXPECT_EQ(TrimRight(c->FpGmSubjects.at(1, 1).view()), "Deporte al aire libre");
    EXPECT_EQ(TrimRight(c->FpGmSubjects.at(2, 1).view()), "Gu\xED"
                                                          "a de monta\xF1"
                                                          "a");
    EXPECT_EQ(TrimRight(c->FpGmSubjects.at(2, 6).view()), "Desplazamiento por el medio natural");
    EXPECT_TRUE(IsBlank(c->FpGmSubjects.at(2, 7).view()));

    ASSERT_TRUE(ReadFpGmData(files, "datFPM", c->FpGmData).ok());
    EXPECT_EQ(c->FpGmData.field(1, 3), 0) << "a family header has no family number";
    EXPECT_EQ(c->FpGmData.field(2, 0), 2) << "profession 2 of profesiones.tsv";
    EXPECT_EQ(c->FpGmData.field(2, 3), 1);
    EXPECT_EQ(c->FpGmData.field(6, 3), 17) << "family H is number 17";

    ASSERT_TRUE(ReadFpGsData(files, "datFPS", c->FpGsData).ok());
    EXPECT_EQ(c->FpGsData.field(2, 0), 1);
    EXPECT_EQ(c->FpGsData.field(2, 1), 3);
    EXPECT_EQ(c->FpGsData.field(2, 4), 2) << "requirements keep their order";
    EXPECT_EQ(c->FpGsData.field(2, 5), 1);
    EXPECT_EQ(c->FpGsData.field(2, 17), 1);
    EXPECT_EQ(c->FpGsData.field(2, 23), 14) << "family E is number 14";

    ASSERT_TRUE(ReadTextPrefixes(files, log, "familias", c->FamilyNames).ok());
    EXPECT_EQ(c->FamilyNames[14].view(), "EFamilia 14");
    EXPECT_TRUE(c->FamilyNames[27].empty());
    std::array<TFamilyGroup, 9> groups;
    ASSERT_TRUE(ReadFamilyGroups(c->FamilyNames, "familias", 40, groups).ok());
    EXPECT_EQ(groups[5].families, (std::array<std::int32_t, 3>{1, 2, 0}))
        << "group numbers are the header positions in FP, not the family keys";
    ASSERT_TRUE(ReadFamilyGroups(c->FamilyNames, "familias", 30, groups).ok());
    EXPECT_EQ(groups[5].families, (std::array<std::int32_t, 3>{1, 2, 0}));
    EXPECT_EQ(groups[5].name, "Grupo 6");

    ASSERT_TRUE(ReadDegreeRecords(files, "datgrados", c->DegreeRecords).ok());
    EXPECT_EQ(c->DegreeRecords.field(1, 0), 4);
    EXPECT_EQ(c->DegreeRecords.field(1, 1), 1);
    EXPECT_EQ(c->DegreeRecords.field(1, 8), 14);
    EXPECT_EQ(c->DegreeRecords.field(1, 9), 7);
    EXPECT_EQ(c->DegreeRecords.field(1, 10), 1);
    EXPECT_EQ(c->DegreeRecords.field(1, 11), 2);
    EXPECT_EQ(c->DegreeRecords.field(2, 3), 3);

    ASSERT_TRUE(ReadOtherSubjects(files, log, "asignaot", c->OtherSubjects).ok());
    EXPECT_EQ(c->OtherSubjects.groupCount, 2);
    EXPECT_EQ(TrimRight(c->OtherSubjects.at(2, 3).view()), "Cuatro cursos");
    ASSERT_TRUE(ReadTextList(files, log, "OTROS", c->OtherStudies, ListWidthC).ok());
    EXPECT_EQ(c->OtherStudies[1].view().substr(0, 6), "   Ens");

    ASSERT_TRUE(ReadUniversities(files, "LUGAR",
                                 {c->UniversityNames, c->UniversityHosts, c->UniversityCodes, c->UniversityCount})
                    .ok());
    EXPECT_EQ(c->UniversityCount, 2);
    EXPECT_EQ(c->UniversityCommunity(1), 13);
    EXPECT_EQ(c->UniversityCommunity(2), 9);
    EXPECT_EQ(TrimRight(c->UniversityNames[2].view()), "Universitat de Barcelona");
    EXPECT_EQ(c->UniversityHosts[1].view(), "ucm.es");
    ASSERT_TRUE(ReadCommunityWebAddresses(files, "COMUINT", c->CommunityWebAddresses).ok());
    EXPECT_EQ(c->CommunityWebAddresses.count, 19);
    EXPECT_EQ(c->CommunityWebAddresses[19].view(), "www.educacion19.es/portal");
    ASSERT_TRUE(ReadTextList(files, log, "carreran", c->DegreeNames, ListWidthA).ok());
    ASSERT_TRUE(ReadDoubleDegrees(files, log, "dobles", c->DegreeRecords, c->DegreeCount(), c->DoubleDegrees).ok());
    EXPECT_EQ(c->DoubleDegrees.count, 2) << "one group per university, in the order of LUGAR";
    EXPECT_EQ(c->DoubleDegrees.groupCodes[1], 1);
    EXPECT_EQ(c->DoubleDegrees.memberCounts[2], 0);
    EXPECT_EQ(c->DoubleDegrees.memberCounts[1], 1);
    EXPECT_EQ(c->DoubleDegrees.members[1][1].firstDegree, 1) << "degree codes lead back to the degrees";
    EXPECT_EQ(c->DoubleDegrees.members[1][1].secondDegree, 2);
    EXPECT_EQ(c->DoubleDegrees.members[1][1].code.view(), " 7.5") << "the text shown in the mark column";

    ASSERT_TRUE(ReadTextList(files, log, "COMUNIDA", c->CommunityList, ListWidthC).ok());
    EXPECT_EQ(c->CommunityCount(), 19 + 46) << "single-place communities list no place";
    EXPECT_EQ(c->CommunityList[1].view().substr(0, 12), " 1Andaluc\xED"
                                                        "a ");
    EXPECT_EQ(c->CommunityList[2].view().substr(0, 8), "47Arag\xF3n");
    EXPECT_EQ(c->CommunityList[20].view().substr(0, 9), " 1Lugar 1");
    ASSERT_TRUE(ReadDistricts(files, log, "comarcas", 20, c->DistrictNames).ok());
    EXPECT_EQ(c->DistrictNames.count, 42);
    EXPECT_EQ(c->DistrictNames.names[37].view(), "Comarca 37");
    EXPECT_EQ(c->DistrictNames.codes[42].view(), "5Z");
    ASSERT_TRUE(ReadGroupedDistricts(files, log, "comarcasm", 25, c->DistrictNames2).ok());
    EXPECT_EQ(c->DistrictNames2.count, 28);
    EXPECT_EQ(c->DistrictNames2.members[28][1], 28);

    ASSERT_TRUE(ReadCutoffTables(files, "datcarn", c->CutoffTables).ok());
    const auto& universities = c->CutoffTables.values[0];
    const auto& marks = c->CutoffTables.values[2];
    EXPECT_EQ(universities[0][0], 2);
    EXPECT_EQ(universities[0][1], 1);
    EXPECT_EQ(universities[0][2], 2);
    EXPECT_EQ(marks[0][0], 2) << "block 3 repeats the count";
    EXPECT_GE(marks[0][1], 50) << "a degree without a base mark starts at 5.0";
    EXPECT_LE(marks[0][1], 56);
    EXPECT_GE(marks[1][1], 80) << "the base mark of its name, spread by at most 0.6";
    EXPECT_LE(marks[1][1], 92);
    EXPECT_EQ(universities[2][0], 0) << "records past the degrees stay empty";

    EXPECT_NE(compiled.edition.files.at("PROFESIO").find("A002 A001 Monitor/a deportivo/a"), std::string::npos);
    EXPECT_TRUE(log.notices.empty());
}

TEST(EditionCompiler, WritesWindows1252WithCrLf)
{
    const Compiled compiled = Compile(SmallSources());
    ASSERT_TRUE(compiled.problems.empty()) << Describe(compiled.problems);
    EXPECT_EQ(compiled.edition.files.at("materiasp"), "Matem\xE1ticas II\r\nF\xEDsica\r\n");
    EXPECT_EQ(compiled.edition.files.at("datFPM").size(), 4000u);
    EXPECT_EQ(compiled.edition.files.at("datFPS").size(), 20000u);
    EXPECT_EQ(compiled.edition.files.at("datgrados").size(), 16800u);
}

TEST(EditionCompiler, WritesTheProfessionsQuestionnaireInTheScreensColumns)
{
    auto sources = SmallSources();
    std::string& longStatements = sources.at("cuestionarios/fralargas.tsv");
    longStatements.replace(0, 4, "A001 A002");
    const Compiled compiled = Compile(sources);
    ASSERT_TRUE(compiled.problems.empty()) << Describe(compiled.problems);
    const auto& files = compiled.edition.files;
    EXPECT_EQ(files.at("FRACORTAS"), "A001      Programar aplicaciones\r\n"
                                     "A002 A001 Entrenar a deportistas\r\n"
                                     "A001 A002 Trabajar en el mar\r\n");
    const std::string firstLong = files.at("FRALARGAS").substr(0, files.at("FRALARGAS").find("\r\n"));
    EXPECT_EQ(firstLong.size(), 124u) << "the text padded to 115, then two of the four code columns";
    EXPECT_EQ(firstLong.substr(115), "A001 A002");

    MemoryFiles shipped;
    for (const auto& [name, bytes] : files) {
        shipped.set(name, bytes);
    }
    auto owned = std::make_unique<ProfessionsTables>();
    ProfessionsTables& t = *owned;
    ASSERT_TRUE(ReadShortPhrases(shipped, "FRACORTAS", t).ok());
    ASSERT_TRUE(ReadLongPhrases(shipped, "FRALARGAS", t).ok());
    ASSERT_TRUE(ReadProfessionPhrases(shipped, "profesio", t).ok()) << "the screen names the file in lower case";
    EXPECT_EQ(t.ShortPhraseCount, 3);
    EXPECT_EQ(t.ShortPhraseCodes[2][1].view(), "A001");
    EXPECT_EQ(t.ShortPhraseCodes[1][1].view(), "    ") << "no code B";
    EXPECT_EQ(TrimRight(t.ShortPhrases[3].view()), "Trabajar en el mar");
    EXPECT_EQ(t.LongPhraseCount, 2);
    EXPECT_EQ(TrimRight(t.LongPhrases[1].view()), "Me gustar\xED"
                                                  "a trabajar con ordenadores.");
    EXPECT_EQ(t.LongPhraseCodes[1][1].view(), "A002");
    EXPECT_EQ(t.LongPhraseCodes[1][2].view(), "    ");
    EXPECT_EQ(t.LongPhraseCodes[2][0].view(), "A002");
    EXPECT_EQ(t.ProfessionPhrases[1], (std::array<int, 2>{1, 0})) << "- for no second statement";
    EXPECT_EQ(t.ProfessionPhrases[2], (std::array<int, 2>{2, 3})) << "statements named by their exact text";
    EXPECT_EQ(t.ProfessionPhrases[3], (std::array<int, 2>{3, 0}));
}

TEST(EditionCompiler, ACompiledEditionPassesTheCheck)
{
    const Compiled compiled = Compile(SmallSources());
    ASSERT_TRUE(compiled.problems.empty()) << Describe(compiled.problems);
    TempFolder out;
    Problems writing;
    ASSERT_TRUE(WriteEdition(compiled.edition, out.path(), writing));
    const CheckResult result = CheckEdition(out.path(), {"", true, false});
    EXPECT_TRUE(result.problems.empty()) << Describe(result.problems);
    const auto& s = result.summary;
    EXPECT_NE(std::find(s.begin(), s.end(), "  total: 3 titles in 3 families"), s.end());
    EXPECT_NE(std::find(s.begin(), s.end(), "Professions: 3"), s.end());
}

TEST(EditionCompiler, WritesAWeightingDocumentForEachPublicUniversity)
{
    auto sources = SmallSources();
    std::string& universities = sources.at("universidades.tsv");
    universities.replace(universities.find("ub.edu\tpublica"), 14, "ub.edu\tprivada");
    const Compiled compiled = Compile(sources);
    ASSERT_TRUE(compiled.problems.empty()) << Describe(compiled.problems);
    // The private university admits by its own tests: no document.
    ASSERT_EQ(compiled.edition.weightingDocuments.size(), 1u);
    const WeightingDocument& d = compiled.edition.weightingDocuments.front();
    EXPECT_EQ(d.fileName, "pdf/Universidad Complutense de Madrid.pdf");
    ASSERT_EQ(d.rows.size(), 1u) << "only the degrees the university teaches";
    EXPECT_EQ(d.rows[0].degree, "Ingeniería Informática");
    EXPECT_EQ(d.rows[0].branch, "Ingeniería y Arquitectura") << "the heading of the degree's branch, 4";
    EXPECT_EQ(d.rows[0].high, (std::vector<std::string>{"Matemáticas II", "Física"}));
    EXPECT_TRUE(d.rows[0].low.empty()) << "a subject weighs 0,2 or 0,1, never both";
}

TEST(EditionCompiler, NamesDocumentFilesWithoutPathCharacters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Universidad de Sevilla", "Universidad de Sevilla.pdf"},
        {"Universidad del País Vasco/EHU", "Universidad del País Vasco-EHU.pdf"},
        {"..\\a:b*c?d\"e<f>g|h", "..-a-b-c-d-e-f-g-h.pdf"},
    };
    for (const auto& [university, file] : cases) {
        EXPECT_EQ(DocumentFileName(university), file);
    }
}

struct BrokenSource {
    const char* what;
    const char* file;
    const char* find;    // text to replace in the source
    const char* replace; // with this
    const char* problem; // "file:line: ..." prefix expected among the problems
};

// Breaks one source as the case says (a file the sources lack starts empty)
// and expects the case's problem among those of the compilation.
void ExpectProblem(std::map<std::string, std::string> sources, const BrokenSource& broken)
{
    std::string& text = sources[broken.file];
    const auto at = text.find(broken.find);
    ASSERT_NE(at, std::string::npos) << broken.find;
    text.replace(at, std::string_view(broken.find).size(), broken.replace);
    const std::string all = Describe(Compile(sources).problems);
    EXPECT_NE(all.find(broken.problem), std::string::npos) << broken.what << "\n" << all;
}

class BrokenSources : public ::testing::TestWithParam<BrokenSource> {};

TEST_P(BrokenSources, FailWithFileAndLine)
{
    ExpectProblem(SmallSources(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSources,
    ::testing::Values(
        BrokenSource{"over-wide title", "fp/grado-medio.txt", "title: Gestión Administrativa",
                     "title: Gestión Administrativa con un nombre larguísimo que no cabe en sesenta",
                     "fp/grado-medio.txt:10: title has 70 characters, at most 60"},
        BrokenSource{"unknown family key", "fp/grado-superior.txt", "family: 1", "family: Z",
                     "fp/grado-superior.txt:12: unknown family key \"Z\""},
        BrokenSource{"unknown profession", "fp/grado-medio.txt", "profession: Programador/a", "profession: Astronauta",
                     "fp/grado-medio.txt:12: unknown profession \"Astronauta\""},
        BrokenSource{"area out of range", "fp/grado-superior.txt", "area: 2", "area: 14",
                     "fp/grado-superior.txt:16: area must be a number from 1 to 3"},
        BrokenSource{"character outside Windows-1252", "grados.tsv", "Ingeniería Informática",
                     "Ingeniería Informática ∞", "grados.tsv:1: degree name: character not representable"},
        BrokenSource{"subject not in materiasp", "grados.tsv", "Matemáticas II;Física", "Química",
                     "grados.tsv:1: unknown subject \"Química\""},
        BrokenSource{"repeated degree code", "grados.tsv", "\t8\t-\n", "\t7\t-\n",
                     "grados.tsv:2: code 7 is used by two degrees"},
        BrokenSource{"plain family after an other family", "fp/grado-medio.txt", "family: H\nheader: |",
                     "family: H\nheader: ", "is listed among the other families in familias.tsv"},
        BrokenSource{"family in no group", "familias.tsv", "Grupo 6\t1\t2\t-", "Grupo 6\t1\t-\t-",
                     "family 2 has Grado Medio titles but is in no group"},
        BrokenSource{"title without profession", "fp/grado-medio.txt", "profession: Marinero/a\n", "",
                     "fp/grado-medio.txt:15: title \"Pesca y Transporte Marítimo\" has no profession"},
        BrokenSource{"a double degree of an unknown degree", "dobles.tsv", "Ingeniería Informática\tCiencias",
                     "Ingeniería Aeroespacial\tCiencias", "dobles.tsv:2: unknown degree \"Ingeniería Aeroespacial\""},
        BrokenSource{"double degrees out of the universities' order", "dobles.tsv",
                     "group\t2\tUniversitat de Barcelona", "group\t2\tUniversidad Complutense de Madrid",
                     "dobles.tsv:3: group 2 must be university 2 of universidades.tsv"},
        BrokenSource{"a web host with its www", "universidades.tsv", "\tub.edu", "\twww.ub.edu",
                     "universidades.tsv:2: the web host is a bare host name"},
        BrokenSource{"a university in community 20", "universidades.tsv", "9\tUniversitat", "20\tUniversitat",
                     "universidades.tsv:2: community must be a number from 1 to 19"},
        BrokenSource{"a place with another map code", "lugares.tsv", "2\t38\t", "2\t39\t",
                     "lugares.tsv:2: place 2 has the map code 38, not 39"},
        BrokenSource{"a district numbered twice", "comarcas.tsv", "2\t52\tComarca 2", "1\t52\tComarca 2",
                     "comarcas.tsv:2: district 1 appears twice"},
        BrokenSource{"a zone left without lines", "zonas-madrid.tsv", "2\t82\tZona 2", "1\t82\tZona 2",
                     "zonas-madrid.tsv: zone 2 has no line"},
        BrokenSource{"a degree at an unknown university", "universidades-grados.tsv", "; Universitat de Barcelona\n",
                     "; Universitat de Girona\n",
                     "universidades-grados.tsv:1: unknown university \"Universitat de Girona\""},
        BrokenSource{"two blank description lines", "otros.txt", "text: Cuatro", "text:\ntext: Cuatro",
                     "otros.txt:5: two blank lines in a row end a description"},
        BrokenSource{"a short statement of an unknown sector", "cuestionarios/fracortas.tsv", "A002\tA001\tEntrenar",
                     "A009\tA001\tEntrenar", "cuestionarios/fracortas.tsv:3: unknown activity sector \"A009\""},
        BrokenSource{"a short statement wider than its 60 columns", "cuestionarios/fracortas.tsv",
                     "\tProgramar aplicaciones", "\tProgramar aplicaciones de escritorio, para móviles y para la web",
                     "cuestionarios/fracortas.tsv:2: short statement has 64 characters, at most 60 fit"},
        BrokenSource{"a short statement twice", "cuestionarios/fracortas.tsv", "Trabajar en el mar",
                     "Programar aplicaciones",
                     "cuestionarios/fracortas.tsv:4: short statement \"Programar aplicaciones\" appears twice"},
        BrokenSource{"a long statement wider than its 115 columns", "cuestionarios/fralargas.tsv", "con ordenadores.",
                     "con ordenadores: programar aplicaciones, montar y cuidar redes, diseñar páginas web o crear "
                     "videojuegos para consolas.",
                     "cuestionarios/fralargas.tsv:1: long statement has 139 characters, at most 115 fit"},
        BrokenSource{"a long statement of five sectors", "cuestionarios/fralargas.tsv", "A002\t",
                     "A002 A001 A002 A001 A002\t",
                     "cuestionarios/fralargas.tsv:2: a long statement has 1 to 4 activity sectors"},
        BrokenSource{"a long statement of an unknown sector", "cuestionarios/fralargas.tsv", "A002\t", "A002 A030\t",
                     "cuestionarios/fralargas.tsv:2: unknown activity sector \"A030\""},
        BrokenSource{"a profession line without its statements", "profesiones.tsv",
                     "\tProgramar aplicaciones\t-\tambos\n", "\n",
                     "profesiones.tsv:1: expected sector1<TAB>sector2<TAB>name<TAB>short statement 1<TAB>short "
                     "statement 2"},
        BrokenSource{"a profession naming a statement that does not exist", "profesiones.tsv",
                     "Programar aplicaciones\t-", "Programar apps\t-",
                     "profesiones.tsv:1: unknown short statement \"Programar apps\""},
        BrokenSource{"a profession without a first statement", "profesiones.tsv", "Marinero/a\tTrabajar en el mar",
                     "Marinero/a\t-", "profesiones.tsv:3: the profession needs a first short statement"},
        BrokenSource{"a profession naming one statement twice", "profesiones.tsv", "\tTrabajar en el mar\t-",
                     "\tTrabajar en el mar\tTrabajar en el mar",
                     "profesiones.tsv:3: names the same short statement twice"},
        BrokenSource{"a profession of no known level", "profesiones.tsv", "\tTrabajar en el mar\t-\tfp",
                     "\tTrabajar en el mar\t-\tmedio",
                     "profesiones.tsv:3: level must be grado (a degree leads to it), fp (an FP title) or ambos, not "
                     "\"medio\""},
        BrokenSource{"an FP title leading to a profession that asks for a degree", "profesiones.tsv",
                     "\tTrabajar en el mar\t-\tfp", "\tTrabajar en el mar\t-\tgrado",
                     "fp/grado-medio.txt:17: profession \"Marinero/a\" asks for a university degree "
                     "(profesiones.tsv:3): an FP title does not lead to it"},
        BrokenSource{"a degree leading to a post of FP", "profesiones.tsv", "\tProgramar aplicaciones\t-\tambos",
                     "\tProgramar aplicaciones\t-\tfp",
                     "grados.tsv:1: profession \"Programador/a\" is a post of FP (profesiones.tsv:1): a degree does "
                     "not lead to it"}));

// The small edition with the guidance sources: line files, groups, texts.
std::map<std::string, std::string> GuidanceSources()
{
    auto sources = SmallSources();
    sources["eso/informa.txt"] =
        "# INFORMA, 60 a line\n17Tener el título de Graduado en ESO.   \n\n~\n20   Encabezado\n";
    sources["cuestionarios/grupos.tsv"] = "# block\tgroup\tnumbers\n1\t2\t3 5 7\n3\t20\t1\n";
    std::string texts = "# line\ttext\n";
    for (int n = 1; n <= UiTexts::lastNamedLine; ++n) {
        if (const int length = UiTexts::MaxLength(n); length > 0) {
            texts += std::to_string(n) + "\t" + ("Linea " + std::to_string(n)).substr(0, length) + "\n";
        }
    }
    sources["textos.tsv"] = texts;
    return sources;
}

TEST(GuidanceTexts, LineFilesKeepLeadingBlanksAndMarkedEmptyLines)
{
    const Compiled compiled = Compile(GuidanceSources());
    ASSERT_TRUE(compiled.problems.empty()) << Describe(compiled.problems);
    EXPECT_EQ(compiled.edition.files.at("INFORMA"),
              "17Tener el t\xEDtulo de Graduado en ESO.\r\n\r\n20   Encabezado\r\n");
}

TEST(GuidanceTexts, GroupsFillTheirBlockAndGroupOfDatgruB)
{
    const Compiled compiled = Compile(GuidanceSources());
    ASSERT_TRUE(compiled.problems.empty()) << Describe(compiled.problems);
    TempFolder folder;
    folder.write("datgruB", compiled.edition.files.at("datgruB"));
    auto weights = std::make_unique<WeightTableSet>();
    ASSERT_TRUE(ReadWeightTables(DataFolder(folder.path()), "datgruB", *weights).ok());
    const auto members = [&](std::size_t block, std::size_t group) {
        const auto m = weights->members(block, group);
        return std::vector<int>(m.begin(), m.end());
    };
    EXPECT_EQ(members(1, 2), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(members(3, 20), (std::vector<int>{1}));
    EXPECT_TRUE(members(2, 2).empty());
}

TEST(GuidanceTexts, InterfaceTextsGiveEveryNamedLineItsPlaceAndLeaveTheOthersEmpty)
{
    const Compiled compiled = Compile(GuidanceSources());
    ASSERT_TRUE(compiled.problems.empty()) << Describe(compiled.problems);
    TempFolder folder;
    folder.write("textos", compiled.edition.files.at("textos"));
    auto owned = std::make_unique<UiTexts>();
    UiTexts& texts = *owned;
    ReadLog log;
    ASSERT_TRUE(ReadUiTexts(DataFolder(folder.path()), log, "textos", texts).ok());
    texts.CopyNamedTexts();
    EXPECT_EQ(texts.Named(1), "Linea 1");
    EXPECT_EQ(texts.Named(188), "Li") << "cut to its length of 2 by the source, not by the program";
    EXPECT_EQ(texts.catalogue[390].view(), "");
    EXPECT_EQ(texts.Named(749), "Linea 749");
    EXPECT_EQ(texts.catalogue[750].view(), "") << "the file ends at line 749";
}

class BrokenGuidanceSources : public ::testing::TestWithParam<BrokenSource> {};

TEST_P(BrokenGuidanceSources, FailWithFileAndLine)
{
    ExpectProblem(GuidanceSources(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenGuidanceSources,
    ::testing::Values(BrokenSource{"an information line wider than the list keeps", "eso/informa.txt", "Encabezado",
                                   "Encabezado que sigue y sigue hasta pasar de los sesenta caracteres",
                                   "eso/informa.txt:5: information line has 71 characters, at most 60 fit"},
                      BrokenSource{"a group past 20", "cuestionarios/grupos.tsv", "3\t20\t1", "3\t21\t1",
                                   "cuestionarios/grupos.tsv:3: group must be a number from 1 to 20"},
                      BrokenSource{"a group twice", "cuestionarios/grupos.tsv", "3\t20\t1", "1\t2\t1",
                                   "cuestionarios/grupos.tsv:3: group 2 of block 1 appears twice"},
                      BrokenSource{"a statement number past 255", "cuestionarios/grupos.tsv", "3 5 7", "3 5 256",
                                   "cuestionarios/grupos.tsv:2: number must be a number from 1 to 255"},
                      BrokenSource{"a named line left out", "textos.tsv", "\n13\tLinea 13\n", "\n",
                                   "textos.tsv: line 13 has no text"},
                      BrokenSource{"an empty named line", "textos.tsv", "\n13\tLinea 13\n", "\n13\t   \n",
                                   "textos.tsv:14: line 13 is empty"},
                      BrokenSource{"a line without a named text", "textos.tsv", "\n389\t", "\n390\tSobra\n389\t",
                                   "line 390 has no named text: leave it out"},
                      BrokenSource{"a text longer than its named length", "textos.tsv", "\n2\tLinea ",
                                   "\n2\tCerrar ya\n#", "textos.tsv:3: text of line 2 has 9 characters, at most 6 fit"},
                      BrokenSource{"lines out of order", "textos.tsv", "\n2\tLinea ", "\n3\tOtra\n#",
                                   "textos.tsv:5: line 3 is out of order or repeated"},
                      BrokenSource{"itinerary texts without the 13 areas", "cuestionarios/itinerar-eso.txt", "",
                                   "Resultado\n",
                                   "its lines begin at line 14 of ITINERAR: areas.txt must hold the 13 areas"}));

} // namespace
} // namespace senvara::edition
