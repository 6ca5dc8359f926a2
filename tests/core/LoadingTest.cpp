#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/data/EsoLoading.h"
#include "core/data/HigherStudiesLoading.h"
#include "core/data/Loading.h"

namespace senvara {
namespace {

using testing::CrLf;
using testing::IntBytes;
using testing::NumberedLines;
using testing::TempFolder;

using testing::Padded;
using testing::TwoDigits;

// A centre line: key in column 1, name in 2-44, area code in 45, telephone 46-54.
std::string CentreLine(char key, std::string_view name, char areaCode, std::string_view phone = "900000000")
{
    return std::string(1, key) + Padded(std::string(name), 43) + std::string(1, areaCode) + std::string(phone);
}

using testing::SubjectFile;

// The files of an edition: name -> (read through the language folder, bytes).
class Edition {
public:
    void set(const std::string& name, bool language, std::string bytes) { m_files[name] = {language, bytes}; }
    void remove(const std::string& name) { m_files.erase(name); }

    // Files of the language folder go under `languageFolder` ("galego\").
    void installIn(MemoryFiles& files, std::string_view languageFolder) const
    {
        for (const auto& [name, file] : m_files) {
            files.set((file.first ? std::string(languageFolder) : std::string()) + name, file.second);
        }
    }

    // On disk: names written as `onDisk` gives them, language files in `folder`.
    void writeTo(const TempFolder& disk, std::string_view folder,
                 const std::map<std::string, std::string>& onDisk = {}) const
    {
        for (const auto& [name, file] : m_files) {
            const auto renamed = onDisk.find(name);
            const std::string diskName = renamed == onDisk.end() ? name : renamed->second;
            disk.write((file.first && !folder.empty() ? std::string(folder) + "/" : std::string()) + diskName,
                       file.second);
        }
    }

private:
    std::map<std::string, std::pair<bool, std::string>> m_files;
};

// A line of "familias" that holds a family group: three family numbers and a name.
std::string FamilyGroupLine(int g)
{
    return TwoDigits(g) + TwoDigits(g + 10) + " 0" + "  Grupo " + std::to_string(g) + "  ";
}

std::string FamiliesFile()
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 39; ++n) {
        lines.push_back("Familia " + std::to_string(n));
    }
    for (int g = 1; g <= 9; ++g) {
        lines.push_back(FamilyGroupLine(g));
    }
    return CrLf(lines);
}

std::string KeyedDistricts(int areas)
{
    std::vector<std::string> lines;
    for (int n = 1; n <= 41; ++n) {
        lines.push_back("d" + std::to_string(n % 10) + TwoDigits(n) + "Comarca " + std::to_string(n));
    }
    for (int a = 1; a <= areas; ++a) {
        lines.push_back("b" + std::to_string(a) + "Barcelona " + std::to_string(a));
    }
    return CrLf(lines);
}

std::string TitlesByCentreFile(std::int32_t title)
{
    std::vector<std::int32_t> values(4 * 1100 * 26, 0);
    values[0] = 1;
    values[1] = title;
    return IntBytes(values);
}

Edition HigherStudiesEdition()
{
    Edition e;
    e.set("materiasp", true, CrLf({"Matem\xE1ticas", "Lengua"}));
    e.set("carreran", true, CrLf({"Derecho", "Medicina", "Historia"}));
    e.set("carreranb", true, CrLf({"Ciencias Sociales"}));
    e.set("OTROS", true, CrLf({"Estudios militares"}));
    e.set("CUALIDAD", true, CrLf({"Cualidad 1", "Cualidad 2"}));
    e.set("INTERES", true, CrLf({"Inter\xE9s 1"}));
    e.set("itinerar", true, NumberedLines(15, "Area "));
    e.set("FP", true, CrLf({"-Administraci\xF3n", "Titulo 1", "Titulo 2", "-|Artes", "Titulo 3"}));
    e.set("REQFP", true, CrLf({"Requisito 1"}));
    e.set("asignafp", true, SubjectFile(1, 26));
    e.set("asignaot", true, SubjectFile(1, 51));
    e.set("ACTIVIDA", true, CrLf({"A001 Sanidad", "B002 Comercio y marketing"}));
    e.set("familias", true, FamiliesFile());
    e.set("PROFESIO", true, CrLf({"A001 B002 Enfermero", "C003"}));
    e.set("COMUNIDA", false, CrLf({"01Andaluc\xEDo", "05Arag\xF3n"}));
    e.set("LUGAR", false, CrLf({"01" + Padded("Universidad de Sevilla", 35) + "us.es"}));
    e.set("COMUINT", false, CrLf({"01Andalucia   juntadeandalucia.es/educacion"}));
    e.set("LU1", false, CrLf({CentreLine('1', "Sevilla IES Uno", ' ')}));
    e.set("LU2", false,
          CrLf({CentreLine('1', "Huesca IES", 'z'), CentreLine('H', "Madrid zona a", 'a'),
                CentreLine('8', "Madrid zona b", 'b'), CentreLine('D', "Murcia", 'c'),
                CentreLine('8', "Madrid otra", 'd')}));
    e.set("LU3", false, CrLf({CentreLine('3', "Bilbao", ' ')}));
    e.set("LU4", false,
          CrLf({CentreLine('3', "Girona", 'x'), CentreLine('A', "Barcelona Gracia", 'k'),
                CentreLine('7', "Terrassa", 'm')}));
    std::string weights;
    for (char r = 1; r <= 3; ++r) {
        weights += std::string(1020, r);
    }
    e.set("datgruB", false, weights);
    std::string cutoffs;
    for (char r = 1; r <= 5; ++r) {
        cutoffs += std::string(30300, r);
    }
    e.set("datcarn", false, cutoffs);
    std::vector<std::int32_t> degrees(300 * 14, 0);
    for (int d = 1; d <= 3; ++d) {
        degrees[static_cast<std::size_t>((d - 1) * 14)] = d + 1;       // branch
        degrees[static_cast<std::size_t>((d - 1) * 14 + 9)] = 100 + d; // code in "dobles"
    }
    degrees[3 * 14] = 5; // a fourth record with no line in "carreran"
    e.set("datgrados", false, IntBytes(degrees));
    e.set("datFPS", false, IntBytes(std::vector<std::int32_t>(200 * 25, 3)));
    e.set("datluggs", false, TitlesByCentreFile(2));
    e.set("dobles", false, CrLf({"01Derecho y Empresa", "  - 101103DH  "}));
    e.set("comarcas", false, KeyedDistricts(2));
    e.set("comarcasm", false, CrLf({"m101Centro", "m201Retiro", "m328Vallecas"}));
    return e;
}

// Interface texts whose line N reads "texto N".
void FillTexts(Catalogue& catalogue)
{
    for (std::size_t n = 1; n <= 760; ++n) {
        catalogue.Texts.catalogue[n] = "texto " + std::to_string(n);
    }
    catalogue.Texts.CopyNamedTexts();
}

struct HigherRun {
    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    std::unique_ptr<HigherStudiesTables> tables = std::make_unique<HigherStudiesTables>();
    ReadLog log;
    LoadReport report;
};

std::unique_ptr<HigherRun> LoadHigher(const FileSource& files, std::string_view language = "")
{
    auto run = std::make_unique<HigherRun>();
    FillTexts(*run->catalogue);
    run->report = LoadHigherStudiesTables(files, language, *run->catalogue, *run->tables, run->log);
    return run;
}

std::unique_ptr<HigherRun> LoadHigher(const Edition& edition, std::string_view language = "")
{
    MemoryFiles files;
    edition.installIn(files, language);
    return LoadHigher(files, language);
}

const std::vector<std::string> HigherStudiesFiles = {
    "materiasp", "carreran", "carreranb", "OTROS",    "CUALIDAD", "INTERES",  "itinerar", "FP",
    "FP",        "REQFP",    "asignafp",  "asignaot", "ACTIVIDA", "familias", "PROFESIO", "COMUNIDA",
    "LUGAR",     "COMUINT",  "LU1",       "LU2",      "LU3",      "LU4",      "datgruB",  "datcarn",
    "datgrados", "datFPS",   "datluggs",  "dobles",   "comarcas", "comarcasm"};

// The files of `all` up to the last time `last` is read.
std::vector<std::string> FilesUpTo(const std::vector<std::string>& all, const std::string& last)
{
    const auto found = std::find(all.rbegin(), all.rend(), last);
    return {all.begin(), found.base()};
}

std::vector<std::string> Then(std::vector<std::string> files, const std::string& next)
{
    files.push_back(next);
    return files;
}

std::string Describe(const LoadReport& report)
{
    if (report.error) {
        return report.error->message;
    }
    return report.stoppedByMissingFile ? "stopped by a missing file" : "complete";
}

TEST(HigherStudiesLoading, ACompleteEditionReadsEveryFileInOrder)
{
    const auto run = LoadHigher(HigherStudiesEdition());
    EXPECT_FALSE(run->report.error.has_value()) << Describe(run->report);
    EXPECT_FALSE(run->report.stoppedByMissingFile);
    EXPECT_FALSE(run->report.ended());
    EXPECT_EQ(run->report.filesRead, HigherStudiesFiles);
    EXPECT_TRUE(run->log.notices.empty());
    EXPECT_FALSE(run->log.startupFailed);
    const Catalogue& c = *run->catalogue;
    EXPECT_EQ(c.DegreeCount(), 3);
    EXPECT_EQ(c.CommunityCount(), 2);
    EXPECT_EQ(run->tables->SubjectNames.count, 2);
    EXPECT_EQ(c.UniversityCount, 1);
    EXPECT_EQ(c.DistrictNames.count, 43);
    EXPECT_EQ(c.DistrictNames2.count, 3);
    EXPECT_EQ(c.FpGsSubjects.groupCount, 1);
    EXPECT_EQ(c.OtherSubjects.groupCount, 1);
    EXPECT_TRUE(c.GsTitlesByCentre[0].teaches(1, 2));
    EXPECT_EQ(c.WeightTables.values[2][0][0], 3);
    EXPECT_EQ(c.CutoffTables.values[4][0][0], 5);
    EXPECT_EQ(c.FpGsData.field(1, 0), 3);
}

TEST(HigherStudiesLoading, HeadingsReplaceEntryZeroOfTheSetUpLists)
{
    const auto run = LoadHigher(HigherStudiesEdition());
    const Catalogue& c = *run->catalogue;
    const HigherStudiesTables& t = *run->tables;
    EXPECT_EQ(c.DegreeNames[0].view(), "texto 48");
    EXPECT_EQ(t.AreaNames[0].view(), "texto 281");
    EXPECT_EQ(t.InterestItems[0].view(), "texto 280");
    EXPECT_EQ(t.QualityItems[0].view(), "texto 279");
    EXPECT_EQ(c.FpGsLines[0].view(), "texto 294");
    EXPECT_EQ(c.FpGsRequirements[0].view(), "texto 277");
    EXPECT_EQ(c.DegreeNamesB[0].view(), "carreranb") << "a list without a heading keeps its file name";
    // The community and centre lists are read after the headings are set, so
    // the later reads put their file names back in entry 0.
    EXPECT_EQ(c.CommunityList[0].view(), "COMUNIDA");
    EXPECT_EQ(c.CentreLists[0][0].view(), "LU1");
}

TEST(HigherStudiesLoading, HeadingsAreTheNamedTextsCutToTheirLength)
{
    auto catalogue = MakeCatalogue();
    FillTexts(*catalogue);
    catalogue->Texts.catalogue[48] = std::string(30, 'D');
    catalogue->Texts.CopyNamedTexts();
    MemoryFiles files;
    HigherStudiesEdition().installIn(files, "");
    auto tables = std::make_unique<HigherStudiesTables>();
    ReadLog log;
    (void)LoadHigherStudiesTables(files, "", *catalogue, *tables, log);
    EXPECT_EQ(catalogue->DegreeNames[0].view(), std::string(18, 'D')) << "named text 48 holds 18 characters";
}

TEST(HigherStudiesLoading, CountsSetByTheScreen)
{
    const auto run = LoadHigher(HigherStudiesEdition());
    EXPECT_EQ(run->tables->AreaNames.count, 12) << "the file has 15 lines";
    EXPECT_EQ(run->catalogue->FamilyNames.count, 26) << "the file has 48 lines";
    EXPECT_EQ(run->tables->AreaNames[13].view().substr(0, 7), "Area 13") << "the lines past 12 are still stored";
}

TEST(HigherStudiesLoading, FamilyGroupsComeFromLines40To48)
{
    const auto run = LoadHigher(HigherStudiesEdition());
    const auto& groups = run->catalogue->GsFamilyGroups;
    for (int g = 1; g <= 9; ++g) {
        const TFamilyGroup& group = groups[static_cast<std::size_t>(g - 1)];
        EXPECT_EQ(group.name, "Grupo " + std::to_string(g));
        EXPECT_EQ(group.families[0], g);
        EXPECT_EQ(group.families[1], g + 10);
        EXPECT_EQ(group.families[2], 0);
    }
}

TEST(HigherStudiesLoading, ABlankFamilyFieldIsAConversionErrorThatEndsTheStep)
{
    Edition edition = HigherStudiesEdition();
    std::vector<std::string> lines;
    for (int n = 1; n <= 48; ++n) {
        lines.push_back(n >= 40 ? FamilyGroupLine(n - 39) : "Familia");
    }
    lines[43] = "01  03Grupo roto";
    edition.set("familias", true, CrLf(lines));
    const auto run = LoadHigher(edition);
    ASSERT_TRUE(run->report.error.has_value());
    EXPECT_EQ(run->report.error->kind, ReadErrorKind::Conversion);
    EXPECT_EQ(run->report.error->file, "familias");
    EXPECT_NE(run->report.error->message.find("44"), std::string::npos) << "the message names the line";
    EXPECT_EQ(run->report.filesRead, Then(FilesUpTo(HigherStudiesFiles, "ACTIVIDA"), "familias"));
    EXPECT_EQ(run->catalogue->ProfessionCount, 0) << "nothing after the error is read";
    EXPECT_EQ(run->catalogue->CommunityCount(), 0);
}

TEST(HigherStudiesLoading, AFamiliesFileWithoutGroupLinesIsAConversionError)
{
    Edition edition = HigherStudiesEdition();
    edition.set("familias", true, NumberedLines(30, "Familia "));
    const auto run = LoadHigher(edition);
    ASSERT_TRUE(run->report.error.has_value());
    EXPECT_EQ(run->report.error->kind, ReadErrorKind::Conversion);
}

TEST(HigherStudiesLoading, ActivityLinesAreSplitIntoCodeAndName)
{
    const auto run = LoadHigher(HigherStudiesEdition());
    const Catalogue& c = *run->catalogue;
    EXPECT_EQ(c.ActivityCodes[1].view(), "A001");
    EXPECT_EQ(c.ActivityNames[1].view(), "Sanidad");
    EXPECT_EQ(c.ActivityCodes[2].view(), "B002");
    EXPECT_EQ(c.ActivityNames[2].view(), "Comercio y marketing");
    EXPECT_EQ(c.ActivityNames.count, 2);
}

TEST(HigherStudiesLoading, ProfessionsAreReadThroughTheLanguageFolder)
{
    const auto run = LoadHigher(HigherStudiesEdition(), "galego\\");
    ASSERT_FALSE(run->report.ended()) << Describe(run->report);
    const Catalogue& c = *run->catalogue;
    EXPECT_EQ(c.ProfessionCount, 2);
    EXPECT_EQ(c.ProfessionActivityCodes[1][0].view(), "A001");
    EXPECT_EQ(c.ProfessionActivityCodes[1][1].view(), "B002");
    EXPECT_EQ(c.ProfessionNames[1].view(), Padded("Enfermero", 31)) << "the line and 22 blanks, columns 11-50";
    EXPECT_EQ(c.ProfessionActivityCodes[2][0].view(), "C003");
    EXPECT_EQ(c.ProfessionActivityCodes[2][1].view(), "    ") << "a short line is padded with blanks";
    EXPECT_EQ(c.DegreeNamesB[0].view(), "galego\\carreranb") << "entry 0 holds the prefixed name";
    EXPECT_EQ(c.CommunityList[0].view(), "COMUNIDA") << "shared files never take the prefix";
}

TEST(HigherStudiesLoading, FamilyHeadersOfFp)
{
    const auto run = LoadHigher(HigherStudiesEdition());
    const Catalogue& c = *run->catalogue;
    EXPECT_EQ(c.FpGsLines.count, 5);
    EXPECT_EQ(c.FpGsFamilies.count, 2);
    EXPECT_EQ(c.FpGsFamilyLine[1], 1);
    EXPECT_EQ(c.FpGsFamilyLine[2], 4);
    EXPECT_EQ(c.LastPlainFamilyGs, 1) << "the family before the first '|' header";
}

TEST(HigherStudiesLoading, LastPlainFamilyGsIsKeptWithoutABarHeader)
{
    Edition edition = HigherStudiesEdition();
    edition.set("FP", true, CrLf({"-Uno", "T", "-Dos", "T"}));
    MemoryFiles files;
    edition.installIn(files, "");
    auto run = std::make_unique<HigherRun>();
    FillTexts(*run->catalogue);
    run->catalogue->LastPlainFamilyGs = 7;
    run->report = LoadHigherStudiesTables(files, "", *run->catalogue, *run->tables, run->log);
    EXPECT_EQ(run->catalogue->LastPlainFamilyGs, 7);
}

class SetUpFileMissing : public ::testing::TestWithParam<const char*> {};

TEST_P(SetUpFileMissing, StopsTheStepBeforeTheSharedFiles)
{
    Edition edition = HigherStudiesEdition();
    edition.remove(GetParam());
    const auto run = LoadHigher(edition, "catVal\\");
    EXPECT_FALSE(run->report.error.has_value());
    EXPECT_TRUE(run->report.stoppedByMissingFile);
    EXPECT_TRUE(run->report.ended());
    EXPECT_TRUE(run->log.startupFailed);
    ASSERT_EQ(run->log.notices.size(), 1u);
    EXPECT_EQ(run->log.notices[0].text,
              "Faltan ficheros (catVal\\" + std::string(GetParam()) + "). Vuelva a instalar el programa");
    const auto& read = run->report.filesRead;
    EXPECT_EQ(std::count(read.begin(), read.end(), "COMUNIDA"), 0);
    EXPECT_EQ(std::count(read.begin(), read.end(), GetParam()), 0) << "a missing file is not listed as read";
    EXPECT_EQ(run->report.filesMissing, (std::vector<std::string>{GetParam()}));
    EXPECT_EQ(read.back(), "PROFESIO") << "the rest of the set-up still runs";
    EXPECT_EQ(run->catalogue->CommunityCount(), 0);
    EXPECT_EQ(run->catalogue->ProfessionCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Files, SetUpFileMissing,
                         ::testing::Values("carreran", "carreranb", "OTROS", "CUALIDAD", "INTERES", "itinerar", "REQFP",
                                           "asignafp", "asignaot", "ACTIVIDA", "familias"));

TEST(HigherStudiesLoading, AStartAlreadyMarkedAsFailedStopsBeforeTheSharedFiles)
{
    MemoryFiles files;
    HigherStudiesEdition().installIn(files, "");
    auto run = std::make_unique<HigherRun>();
    FillTexts(*run->catalogue);
    run->log.add(NoticeKind::MissingFile, "textos", MissingFileMessage("textos"));
    run->report = LoadHigherStudiesTables(files, "", *run->catalogue, *run->tables, run->log);
    EXPECT_TRUE(run->report.stoppedByMissingFile) << "the main menu's missing file ends the start here";
    EXPECT_EQ(run->report.filesRead, FilesUpTo(HigherStudiesFiles, "PROFESIO"));
    EXPECT_EQ(run->catalogue->CommunityCount(), 0);
}

TEST(HigherStudiesLoading, MissingFpIsReportedByBothItsReaders)
{
    Edition edition = HigherStudiesEdition();
    edition.remove("FP");
    const auto run = LoadHigher(edition);
    // The list reader reports the file; the header reader opens it again and reports it again.
    ASSERT_EQ(run->log.notices.size(), 2u);
    for (const Notice& n : run->log.notices) {
        EXPECT_EQ(n.text, "Faltan ficheros (FP). Vuelva a instalar el programa");
    }
    EXPECT_EQ(run->catalogue->FpGsLines.count, 0);
    EXPECT_EQ(run->catalogue->FpGsFamilies.count, 0);
}

struct RequiredMissingCase {
    const char* file;
    const char* lastRead; // the file read before the error ("" for none)
};

class RequiredFileMissing : public ::testing::TestWithParam<RequiredMissingCase> {};

TEST_P(RequiredFileMissing, EndsTheStepWithAnInputOutputError)
{
    Edition edition = HigherStudiesEdition();
    edition.remove(GetParam().file);
    const auto run = LoadHigher(edition);
    ASSERT_TRUE(run->report.error.has_value());
    EXPECT_EQ(run->report.error->kind, ReadErrorKind::InputOutput);
    EXPECT_EQ(run->report.error->file, GetParam().file);
    EXPECT_FALSE(run->log.startupFailed) << "these files do not mark the start as failed";
    EXPECT_TRUE(run->log.notices.empty());
    const std::string last = GetParam().lastRead;
    EXPECT_EQ(run->report.filesRead, last.empty() ? std::vector<std::string>{} : FilesUpTo(HigherStudiesFiles, last));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RequiredFileMissing,
    ::testing::Values(RequiredMissingCase{"materiasp", ""}, RequiredMissingCase{"PROFESIO", "familias"},
                      RequiredMissingCase{"LUGAR", "COMUNIDA"}, RequiredMissingCase{"COMUINT", "LUGAR"},
                      RequiredMissingCase{"datgruB", "LU4"}, RequiredMissingCase{"datcarn", "datgruB"},
                      RequiredMissingCase{"datgrados", "datcarn"}, RequiredMissingCase{"datFPS", "datgrados"},
                      RequiredMissingCase{"datluggs", "datFPS"}, RequiredMissingCase{"comarcas", "dobles"},
                      RequiredMissingCase{"comarcasm", "comarcas"}));

TEST(HigherStudiesLoading, AMissingBinaryLeavesTheLaterTablesUnread)
{
    Edition edition = HigherStudiesEdition();
    edition.remove("datcarn");
    const auto run = LoadHigher(edition);
    EXPECT_EQ(run->catalogue->DegreeRecords.field(1, 9), 0) << "datgrados comes after datcarn";
    EXPECT_EQ(run->catalogue->DoubleDegrees.count, 0);
    EXPECT_EQ(run->catalogue->WeightTables.values[0][0][0], 1) << "what was read before stays";
    EXPECT_EQ(run->tables->BarcelonaAreas.size(), 0u);
}

TEST(HigherStudiesLoading, AMissingCentreListIsReportedAndTheRestIsRead)
{
    Edition edition = HigherStudiesEdition();
    edition.remove("LU3");
    const auto run = LoadHigher(edition);
    EXPECT_FALSE(run->report.error.has_value());
    EXPECT_FALSE(run->report.stoppedByMissingFile) << "the set-up part was complete";
    ASSERT_EQ(run->log.notices.size(), 1u);
    EXPECT_EQ(run->log.notices[0].text, "Faltan ficheros (LU3). Vuelva a instalar el programa");
    EXPECT_TRUE(run->log.startupFailed);
    EXPECT_EQ(run->report.filesRead.back(), "comarcasm");
    EXPECT_EQ(run->catalogue->CentreLists[2].count, 0);
    EXPECT_EQ(run->catalogue->DistrictNames2.count, 3);
}

TEST(HigherStudiesLoading, CentreListAdjustments)
{
    const auto run = LoadHigher(HigherStudiesEdition());
    const Catalogue& c = *run->catalogue;
    const TextList& lu4 = c.CentreLists[3];
    const TextList& lu2 = c.CentreLists[1];
    // "LU4": key "A" becomes "5"; from the first "5" to the end column 45 is taken out.
    EXPECT_EQ(lu4[1].at(0), '3');
    EXPECT_EQ(lu4[1].at(44), 'x') << "lines before the first '5' keep column 45";
    EXPECT_TRUE(c.CentreAreaCodes[3][1].empty());
    EXPECT_EQ(lu4[2].at(0), '5');
    EXPECT_EQ(lu4[2].at(44), ' ');
    EXPECT_EQ(c.CentreAreaCodes[3][2].view(), "5k");
    EXPECT_EQ(lu4[3].at(44), ' ');
    EXPECT_EQ(c.CentreAreaCodes[3][3].view(), "7m");
    EXPECT_EQ(lu4[3].view().substr(45, 9), "900000000") << "the telephone is untouched";
    EXPECT_EQ(lu4[3].size(), 60u);
    // "LU2": key "H" becomes "8"; from the first "8" to the line before the next "D".
    EXPECT_EQ(lu2[1].at(44), 'z');
    EXPECT_EQ(lu2[2].at(0), '8');
    EXPECT_EQ(c.CentreAreaCodes[1][2].view(), "8a");
    EXPECT_EQ(lu2[2].at(44), ' ');
    EXPECT_EQ(c.CentreAreaCodes[1][3].view(), "8b");
    EXPECT_EQ(lu2[4].at(44), 'c') << "the 'D' line is outside the span";
    EXPECT_TRUE(c.CentreAreaCodes[1][4].empty());
    EXPECT_EQ(lu2[5].at(44), 'd') << "an '8' after the 'D' is outside the span";
}

TEST(HigherStudiesLoading, BarcelonaAreasAreTheDistrictsFrom42On)
{
    const auto run = LoadHigher(HigherStudiesEdition());
    ASSERT_EQ(run->tables->BarcelonaAreas.size(), 2u);
    EXPECT_EQ(run->tables->BarcelonaAreas[0], "Barcelona 1");
    EXPECT_EQ(run->tables->BarcelonaAreas[1], "Barcelona 2");
}

TEST(HigherStudiesLoading, ABadDistrictKeyLeavesNoBarcelonaAreas)
{
    Edition edition = HigherStudiesEdition();
    edition.set("comarcas", false, CrLf({"c1ab Sin numero", "c205Bien"}));
    const auto run = LoadHigher(edition);
    EXPECT_FALSE(run->report.error.has_value());
    ASSERT_EQ(run->log.notices.size(), 1u);
    EXPECT_EQ(run->log.notices[0].text, "mal 1");
    EXPECT_FALSE(run->log.startupFailed);
    EXPECT_TRUE(run->tables->BarcelonaAreas.empty());
    EXPECT_EQ(run->report.filesRead.back(), "comarcasm") << "the message does not end the step";
}

TEST(HigherStudiesLoading, DegreeBranchesAndDoubleDegreesUseTheDegreeRecords)
{
    const auto run = LoadHigher(HigherStudiesEdition());
    const HigherStudiesTables& t = *run->tables;
    EXPECT_EQ(t.DegreeBranch[1], 2);
    EXPECT_EQ(t.DegreeBranch[3], 4);
    EXPECT_EQ(t.DegreeBranch[4], 0) << "only the degrees of carreran get a branch";
    EXPECT_EQ(t.BranchNames[1], "texto 515");
    EXPECT_EQ(t.BranchNames[5], "texto 519");
    const DoubleDegreeTable& d = run->catalogue->DoubleDegrees;
    EXPECT_EQ(d.count, 1);
    EXPECT_EQ(d.members[1][1].firstDegree, 1);
    EXPECT_EQ(d.members[1][1].secondDegree, 3);
    EXPECT_EQ(d.members[1][1].code.view(), "DH  ");
}

TEST(HigherStudiesLoading, ReadsAnEditionOnDiskWhateverTheCaseOfItsNames)
{
    TempFolder disk;
    HigherStudiesEdition().writeTo(disk, "Galego", {{"itinerar", "ITINERAR"}, {"FP", "fp"}, {"LU1", "lu1"}});
    const DataFolder files(disk.path());
    const auto run = LoadHigher(files, "galego\\");
    EXPECT_FALSE(run->report.ended());
    EXPECT_TRUE(run->log.notices.empty());
    EXPECT_EQ(run->report.filesRead, HigherStudiesFiles);
    EXPECT_EQ(run->tables->AreaNames[1].view().substr(0, 6), "Area 1");
    EXPECT_EQ(run->catalogue->FpGsFamilies.count, 2);
    EXPECT_EQ(run->catalogue->CentreLists[0].count, 1);
}

// ------------------------------------------------------------------ ESO step

std::string ActivityLine(char first, char second, std::string_view text)
{
    return std::string("A ") + first + second + " " + std::string(text);
}

std::string Questionnaire(int activities)
{
    std::vector<std::string> lines;
    for (int a = 1; a <= 11; ++a) {
        lines.push_back("Area de inter\xE9s " + std::to_string(a));
    }
    for (int j = 1; j <= activities; ++j) {
        lines.push_back(ActivityLine(static_cast<char>('0' + j % 10), static_cast<char>('0' + (j + 3) % 10),
                                     "Actividad " + std::to_string(j)));
    }
    return CrLf(lines);
}

Edition EsoEdition()
{
    Edition e;
    e.set("MATERIAS", true, CrLf({"Lengua", "Matem\xE1ticas"}));
    e.set("INFORMA", true, CrLf({"31Informacion"}));
    e.set("FPS", true, CrLf({"Superior 1"}));
    e.set("CUESTION", true, CrLf({"Pregunta 1", "Pregunta 2"}));
    e.set("CUESGM", true, Questionnaire(3));
    std::vector<std::string> itinerary;
    for (int n = 1; n <= 32; ++n) {
        itinerary.push_back(n >= 21 && n <= 27 ? std::string(40, static_cast<char>('a' + n - 21)) + "FIN"
                                               : "Itinerario " + std::to_string(n));
    }
    e.set("ITINERAR", true, CrLf(itinerary));
    e.set("FP2", true, CrLf({"-Agraria", "GM 1", "GM 2", "-Sanidad", "GM 3", "-|Otras", "GM 4"}));
    e.set("asignagm", true, SubjectFile(2, 26));
    e.set("datluggm", false, TitlesByCentreFile(5));
    e.set("datFPM", false, IntBytes(std::vector<std::int32_t>(200 * 5, 4)));
    return e;
}

struct EsoRun {
    std::unique_ptr<Catalogue> catalogue = MakeCatalogue();
    std::unique_ptr<EsoTables> tables = std::make_unique<EsoTables>();
    std::unique_ptr<GmQuestionnaireTables> questionnaire = std::make_unique<GmQuestionnaireTables>();
    ReadLog log;
    LoadReport report;
};

std::unique_ptr<EsoRun> LoadEso(const Edition& edition, std::string_view language = "", int lastPlainFamily = 0)
{
    MemoryFiles files;
    edition.installIn(files, language);
    auto run = std::make_unique<EsoRun>();
    run->catalogue->LastPlainFamily = lastPlainFamily;
    run->report = LoadEsoTables(files, language, *run->catalogue, *run->tables, *run->questionnaire, run->log);
    return run;
}

const std::vector<std::string> EsoFiles = {"MATERIAS", "INFORMA", "FPS",      "CUESTION", "CUESGM", "ITINERAR",
                                           "FP2",      "FP2",     "asignagm", "datluggm", "datFPM"};

TEST(EsoLoading, ACompleteEditionReadsEveryFileInOrder)
{
    const auto run = LoadEso(EsoEdition());
    EXPECT_FALSE(run->report.ended()) << Describe(run->report);
    EXPECT_EQ(run->report.filesRead, EsoFiles);
    EXPECT_TRUE(run->log.notices.empty());
    EXPECT_EQ(run->tables->FpGsBranchLines[1].size(), 50u) << "the ESO lists of higher FP titles are 50 wide";
    EXPECT_EQ(run->tables->EsoQuestions[1].size(), 50u);
    EXPECT_EQ(run->catalogue->FpGmSubjects.groupCount, 2);
    EXPECT_TRUE(run->catalogue->GmTitlesByCentre[0].teaches(1, 5));
    EXPECT_EQ(run->catalogue->FpGmData.field(200, 4), 4);
}

TEST(EsoLoading, QuestionnaireLinesAreSplitIntoAreasAndActivities)
{
    const auto run = LoadEso(EsoEdition());
    const GmQuestionnaireTables& q = *run->questionnaire;
    EXPECT_EQ(q.GmInterestAreas[1].view().substr(0, 18), "Area de inter\xE9s 1 ");
    EXPECT_EQ(q.GmInterestAreas[11].size(), 75u);
    EXPECT_EQ(q.GmActivityLines.count, 3);
    EXPECT_EQ(q.GmActivityLines[1].view().substr(0, 16), "A 14 Actividad 1");
    EXPECT_EQ(q.FirstArea[0], 1);
    EXPECT_EQ(q.SecondArea[0], 4);
    EXPECT_EQ(q.FirstArea[2], 3);
    EXPECT_EQ(q.SecondArea[2], 6);
}

TEST(EsoLoading, ItineraryCopies)
{
    const auto run = LoadEso(EsoEdition());
    const EsoTables& t = *run->tables;
    EXPECT_EQ(t.ItineraryLines.count, 32);
    EXPECT_EQ(t.ItineraryLines[1].size(), 54u);
    EXPECT_EQ(t.ItineraryTexts35[21].view(), std::string(35, 'a'));
    EXPECT_EQ(t.ItineraryTexts35[27].view(), std::string(35, 'g'));
    EXPECT_TRUE(t.ItineraryTexts35[20].empty());
    EXPECT_EQ(t.ItineraryTexts80[30].view(), Padded("Itinerario 30", 54));
    EXPECT_EQ(t.ItineraryTexts80[32].view(), Padded("Itinerario 32", 54));
    EXPECT_TRUE(t.ItineraryTexts80[29].empty());
    EXPECT_EQ(t.ItineraryCount, 20);
}

TEST(EsoLoading, FamilyBoundsOfFp2)
{
    const auto run = LoadEso(EsoEdition());
    const Catalogue& c = *run->catalogue;
    EXPECT_EQ(c.FpGmLines.count, 7);
    EXPECT_EQ(c.FpGmFamilies.count, 3);
    EXPECT_EQ(c.FpGmFamilyLine[1], 1);
    EXPECT_EQ(c.FpGmFamilyLine[2], 4);
    EXPECT_EQ(c.FpGmFamilyLine[3], 6);
    EXPECT_EQ(c.FpGmFamilyLine[4], 8) << "the line after the last title";
    EXPECT_EQ(c.LastPlainFamily, 2);
}

TEST(EsoLoading, LastPlainFamilyIsKeptWhenNoHeaderBeginsWithABar)
{
    Edition edition = EsoEdition();
    edition.set("FP2", true, CrLf({"-Agraria", "GM 1", "-Sanidad"}));
    const auto run = LoadEso(edition, "", 4);
    EXPECT_EQ(run->catalogue->LastPlainFamily, 4);
    EXPECT_EQ(run->catalogue->FpGmFamilyLine[3], 4);
}

TEST(EsoLoading, AFirstHeaderWithABarLeavesNoPlainFamily)
{
    Edition edition = EsoEdition();
    edition.set("FP2", true, CrLf({"-|Todas", "GM 1"}));
    const auto run = LoadEso(edition, "", 4);
    EXPECT_EQ(run->catalogue->LastPlainFamily, 0);
}

TEST(EsoLoading, AFullFp2StaysInsideTheLineNumbers)
{
    Edition edition = EsoEdition();
    std::string headers;
    for (int n = 0; n < 1100; ++n) {
        headers += "-F\r\n";
    }
    edition.set("FP2", true, headers);
    const auto run = LoadEso(edition);
    EXPECT_FALSE(run->report.ended());
    EXPECT_EQ(run->catalogue->FpGmFamilies.count, 1100);
    EXPECT_EQ(run->catalogue->FpGmFamilyLine[1100], 1100);
    EXPECT_EQ(run->catalogue->FpGmFamilyLine[1101], 1101);
}

class EsoTextFileMissing : public ::testing::TestWithParam<const char*> {};

TEST_P(EsoTextFileMissing, IsReportedWithTheFolderAndTheRestIsRead)
{
    Edition edition = EsoEdition();
    edition.remove(GetParam());
    const auto run = LoadEso(edition, "euskera\\");
    EXPECT_FALSE(run->report.error.has_value());
    EXPECT_TRUE(run->log.startupFailed);
    ASSERT_FALSE(run->log.notices.empty());
    for (const Notice& n : run->log.notices) {
        EXPECT_EQ(n.text, "Faltan ficheros (euskera\\" + std::string(GetParam()) + "). Vuelva a instalar el programa");
    }
    EXPECT_EQ(run->report.filesRead.back(), "datFPM");
}

INSTANTIATE_TEST_SUITE_P(Files, EsoTextFileMissing,
                         ::testing::Values("MATERIAS", "INFORMA", "FPS", "CUESTION", "CUESGM", "ITINERAR", "FP2",
                                           "asignagm"));

struct EsoBinaryCase {
    const char* file;
    const char* lastRead;
};

class EsoBinaryMissing : public ::testing::TestWithParam<EsoBinaryCase> {};

TEST_P(EsoBinaryMissing, EndsTheStepWithAnInputOutputError)
{
    Edition edition = EsoEdition();
    edition.remove(GetParam().file);
    const auto run = LoadEso(edition, "galego\\");
    ASSERT_TRUE(run->report.error.has_value());
    EXPECT_EQ(run->report.error->kind, ReadErrorKind::InputOutput);
    EXPECT_EQ(run->report.error->file, GetParam().file) << "binaries are never read through the language folder";
    EXPECT_EQ(run->report.filesRead, FilesUpTo(EsoFiles, GetParam().lastRead));
    EXPECT_FALSE(run->log.startupFailed);
}

INSTANTIATE_TEST_SUITE_P(Files, EsoBinaryMissing,
                         ::testing::Values(EsoBinaryCase{"datluggm", "asignagm"}, EsoBinaryCase{"datFPM", "datluggm"}));

TEST(EsoLoading, ANonDigitAreaColumnEndsTheStep)
{
    Edition edition = EsoEdition();
    std::string bytes = Questionnaire(2);
    bytes += ActivityLine('1', 'x', "Mala") + "\r\n";
    edition.set("CUESGM", true, bytes);
    const auto run = LoadEso(edition);
    ASSERT_TRUE(run->report.error.has_value());
    EXPECT_EQ(run->report.error->kind, ReadErrorKind::Conversion);
    EXPECT_EQ(run->report.filesRead, Then(FilesUpTo(EsoFiles, "CUESTION"), "CUESGM"));
    EXPECT_EQ(run->tables->ItineraryLines.count, 0) << "ITINERAR is not read";
}

TEST(EsoLoading, MoreThanOneHundredActivitiesIsARangeError)
{
    Edition edition = EsoEdition();
    edition.set("CUESGM", true, Questionnaire(100));
    EXPECT_FALSE(LoadEso(edition)->report.ended());
    edition.set("CUESGM", true, Questionnaire(101));
    const auto run = LoadEso(edition);
    ASSERT_TRUE(run->report.error.has_value());
    EXPECT_EQ(run->report.error->kind, ReadErrorKind::Range);
    EXPECT_EQ(run->questionnaire->GmActivityLines.count, 100);
    EXPECT_EQ(run->questionnaire->FirstArea[99], 0) << "100 % 10";
    EXPECT_EQ(run->questionnaire->SecondArea[99], 3);
}

struct SplitCase {
    const char* label;
    std::vector<std::string> lines;
    bool ok;
    ReadErrorKind kind;
    int activities;
};

class QuestionnaireSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(QuestionnaireSplit, DigitsOfColumnsThreeAndFour)
{
    auto q = std::make_unique<GmQuestionnaireTables>();
    for (std::size_t i = 0; i < GetParam().lines.size(); ++i) {
        q->Lines[i + 1] = GetParam().lines[i];
    }
    q->Lines.count = static_cast<int>(GetParam().lines.size());
    const ReadStatus status = SplitGmQuestionnaire("CUESGM", *q);
    EXPECT_EQ(status.ok(), GetParam().ok) << GetParam().label;
    if (!status.ok()) {
        EXPECT_EQ(status.error().kind, GetParam().kind) << GetParam().label;
    }
    EXPECT_EQ(q->GmActivityLines.count, GetParam().activities) << GetParam().label;
}

std::vector<std::string> Areas(std::vector<std::string> activities)
{
    std::vector<std::string> lines(11, "Area");
    lines.insert(lines.end(), activities.begin(), activities.end());
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, QuestionnaireSplit,
    ::testing::Values(SplitCase{"no lines", {}, true, ReadErrorKind::Range, 0},
                      SplitCase{"fewer than 11 lines are all areas", {"a", "b"}, true, ReadErrorKind::Range, 0},
                      SplitCase{"exactly the areas", Areas({}), true, ReadErrorKind::Range, 0},
                      SplitCase{"digits", Areas({"xx09"}), true, ReadErrorKind::Range, 1},
                      SplitCase{"a blank in column 4", Areas({"xx1 "}), false, ReadErrorKind::Conversion, 1},
                      SplitCase{"a line too short for the columns", Areas({"xx"}), false, ReadErrorKind::Conversion, 1},
                      SplitCase{"a sign is not a digit", Areas({"xx-1"}), false, ReadErrorKind::Conversion, 1},
                      SplitCase{"a high byte", Areas({"xx\xB9\xB2"}), false, ReadErrorKind::Conversion, 1},
                      SplitCase{"the second line fails", Areas({"xx12", "xxa2", "xx33"}), false,
                                ReadErrorKind::Conversion, 2}));

// ------------------------------------------------------------ shared helpers

struct FamilyGroupCase {
    const char* label;
    std::string line;
    bool ok;
    std::array<std::int32_t, 3> families;
    std::string name;
};

class FamilyGroupLines : public ::testing::TestWithParam<FamilyGroupCase> {};

TEST_P(FamilyGroupLines, ThreeNumbersAndAName)
{
    TFamilyGroup group;
    const ReadStatus status = ParseFamilyGroup("familias", 40, GetParam().line, group);
    EXPECT_EQ(status.ok(), GetParam().ok) << GetParam().label;
    if (!status.ok()) {
        EXPECT_EQ(status.error().kind, ReadErrorKind::Conversion);
        EXPECT_EQ(status.error().file, "familias");
        return;
    }
    EXPECT_EQ(group.families, GetParam().families) << GetParam().label;
    EXPECT_EQ(group.name, GetParam().name) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FamilyGroupLines,
    ::testing::Values(
        FamilyGroupCase{"plain", "010203Grupo", true, {1, 2, 3}, "Grupo"},
        FamilyGroupCase{"leading blanks", " 1 2 3  Sanidad  ", true, {1, 2, 3}, "Sanidad"},
        FamilyGroupCase{"zero is an empty slot", "12 0 0Uno", true, {12, 0, 0}, "Uno"},
        FamilyGroupCase{"name trimmed of tabs too", "010203\t Dos \t", true, {1, 2, 3}, "Dos"},
        FamilyGroupCase{
            "name cut at column 60", "010203" + std::string(60, 'n'), true, {1, 2, 3}, std::string(54, 'n')},
        FamilyGroupCase{"no name", "010203", true, {1, 2, 3}, ""},
        FamilyGroupCase{"a one-character last field", "01020", true, {1, 2, 0}, ""},
        FamilyGroupCase{"a blank field", "01  03Roto", false, {}, ""},
        FamilyGroupCase{"a trailing blank", "1 0203Roto", false, {}, ""},
        FamilyGroupCase{"an empty line", "", false, {}, ""}, FamilyGroupCase{"a short line", "0102", false, {}, ""},
        FamilyGroupCase{"letters", "ab0203Roto", false, {}, ""}));

TEST(CentreLists, ThePcpiCopyOfLu2OnlyBlanksColumn45)
{
    auto list = std::make_unique<TextList>();
    const std::vector<std::string> lines = {CentreLine('H', "Madrid H", 'h'), CentreLine('8', "Madrid", 'a'),
                                            CentreLine('8', "Madrid", 'b'), CentreLine('D', "Murcia", 'c')};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        (*list)[i + 1] = lines[i];
    }
    list->count = 4;
    BlankZoneColumn(*list);
    EXPECT_EQ((*list)[1].at(0), 'H') << "keys are left unchanged";
    EXPECT_EQ((*list)[1].at(44), 'h') << "an 'H' is not an '8' in this copy";
    EXPECT_EQ((*list)[2].at(44), ' ');
    EXPECT_EQ((*list)[3].at(44), ' ');
    EXPECT_EQ((*list)[4].at(44), 'c');
}

TEST(CentreLists, WithoutAnEightNothingIsBlanked)
{
    auto list = std::make_unique<TextList>();
    (*list)[1] = CentreLine('D', "Murcia", 'c');
    (*list)[2] = CentreLine('1', "Huesca", 'h');
    list->count = 2;
    BlankZoneColumn(*list);
    EXPECT_EQ((*list)[1].at(44), 'c');
    EXPECT_EQ((*list)[2].at(44), 'h');
}

TEST(CentreLists, WithoutALaterDTheSpanRunsToTheEnd)
{
    auto catalogue = MakeCatalogue();
    TextList& lu2 = catalogue->CentreLists[1];
    lu2[1] = CentreLine('D', "Murcia", 'c');
    lu2[2] = CentreLine('8', "Madrid", 'a');
    lu2[3] = CentreLine('9', "Otra", 'b');
    lu2.count = 3;
    AdjustCentreLists(*catalogue);
    EXPECT_EQ(lu2[1].at(44), 'c') << "a 'D' before the first '8' does not end the span";
    EXPECT_EQ(catalogue->CentreAreaCodes[1][2].view(), "8a");
    EXPECT_EQ(catalogue->CentreAreaCodes[1][3].view(), "9b");
    EXPECT_EQ(lu2[3].at(44), ' ');
}

TEST(CentreLists, EmptyListsAreLeftAlone)
{
    auto catalogue = MakeCatalogue();
    AdjustCentreLists(*catalogue);
    EXPECT_TRUE(catalogue->CentreAreaCodes[1][1].empty());
    EXPECT_TRUE(catalogue->CentreAreaCodes[3][1].empty());
}

TEST(LoadSequence, StopsAtTheFirstErrorAndListsWhatWasRead)
{
    LoadReport report;
    LoadSequence steps(report);
    int computed = 0;
    steps.then("a", [] { return ReadStatus{}; })
        .then([&] { ++computed; })
        .then("b", [] { return ReadStatus{InputOutputError("b", "x")}; })
        .then("c", [] { return ReadStatus{}; })
        .then([&] { ++computed; });
    EXPECT_EQ(report.filesRead, (std::vector<std::string>{"a"}));
    ASSERT_TRUE(report.error.has_value());
    EXPECT_EQ(report.error->file, "b");
    EXPECT_EQ(computed, 1);
    EXPECT_TRUE(steps.ended());
}

} // namespace
} // namespace senvara
