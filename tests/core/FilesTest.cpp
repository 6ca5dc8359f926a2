#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "core/data/Files.h"

namespace senvara {
namespace {

using testing::TempFolder;

std::vector<std::string> SplitAll(std::string_view bytes)
{
    std::vector<std::string> out;
    LineReader reader(bytes);
    while (!reader.atEnd()) {
        out.emplace_back(reader.next());
    }
    return out;
}

struct LineCase {
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;
};

class LineSplitting : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineSplitting, GivesTheLinesOfTheFile)
{
    EXPECT_EQ(SplitAll(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, LineSplitting,
    ::testing::Values(LineCase{"empty file", "", {}}, LineCase{"crlf", "ab\r\ncd\r\n", {"ab", "cd"}},
                      LineCase{"lf only", "ab\ncd\n", {"ab", "cd"}}, LineCase{"cr only", "ab\rcd\r", {"ab", "cd"}},
                      LineCase{"last line without end", "ab\r\ncd", {"ab", "cd"}},
                      LineCase{"one line without end", "x", {"x"}}, LineCase{"only a line end", "\r\n", {""}},
                      LineCase{"empty lines kept", "\r\n\r\na\r\n", {"", "", "a"}},
                      LineCase{"lf cr is two ends", "a\n\rb", {"a", "", "b"}},
                      LineCase{"cr cr lf", "a\r\r\nb", {"a", "", "b"}},
                      LineCase{"mixed ends", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
                      LineCase{"nul and high bytes belong to the line",
                               std::string("a\0b\xE9\xFF\x80\r\n", 8),
                               {std::string("a\0b\xE9\xFF\x80", 6)}},
                      LineCase{"tabs and form feeds stay", "\ta\f\x1A\r\n", {"\ta\f\x1A"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        std::string name = info.param.label;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(LineReader, ReadingPastTheEndGivesEmptyLines)
{
    LineReader reader("only\r\n");
    EXPECT_EQ(reader.next(), "only");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.next(), "");
    EXPECT_EQ(reader.next(), "");
    EXPECT_TRUE(reader.atEnd());
}

TEST(LowerAscii, LowersOnlyAsciiLetters)
{
    EXPECT_EQ(LowerAscii("ITINERAR\\Galego"), "itinerar\\galego");
    EXPECT_EQ(LowerAscii("\xC9\xD1z"), "\xC9\xD1z") << "Windows-1252 capitals are left alone";
}

// A data folder as the program ships it: upper- and lower-case names mixed.
class DataFolderLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.write("ITINERAR", "upper");
        m_folder.write("Galego/FP", "galician FP");
        m_folder.write("catVal/textos", "catalan texts");
        m_folder.write("comarcas", "districts");
    }

    [[nodiscard]] FileContent read(std::string_view name) const { return DataFolder(m_folder.path()).read(name); }

    TempFolder m_folder;
};

struct FolderCase {
    const char* name;
    FileContent::Status status;
    const char* bytes;
};

class DataFolderNames : public DataFolderLookup, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(DataFolderNames, FindsFilesWhateverTheirCaseAndStaysInsideTheFolder)
{
    const FileContent content = read(GetParam().name);
    EXPECT_EQ(content.status, GetParam().status) << "name '" << GetParam().name << "'";
    EXPECT_EQ(content.bytes, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Names, DataFolderNames,
                         ::testing::Values(FolderCase{"itinerar", FileContent::Status::Ok, "upper"},
                                           FolderCase{"ITINERAR", FileContent::Status::Ok, "upper"},
                                           FolderCase{"ItInErAr", FileContent::Status::Ok, "upper"},
                                           FolderCase{"galego\\FP", FileContent::Status::Ok, "galician FP"},
                                           FolderCase{"GALEGO\\fp", FileContent::Status::Ok, "galician FP"},
                                           FolderCase{"galego/FP", FileContent::Status::Ok, "galician FP"},
                                           FolderCase{"catval\\TEXTOS", FileContent::Status::Ok, "catalan texts"},
                                           FolderCase{"galego\\textos", FileContent::Status::Missing, ""},
                                           FolderCase{"galego", FileContent::Status::Missing, ""},
                                           FolderCase{"galego\\", FileContent::Status::Missing, ""},
                                           FolderCase{"", FileContent::Status::Missing, ""},
                                           FolderCase{"..\\x", FileContent::Status::Missing, ""},
                                           FolderCase{"galego\\..\\comarcas", FileContent::Status::Missing, ""},
                                           FolderCase{".\\comarcas", FileContent::Status::Missing, ""},
                                           FolderCase{"\\comarcas", FileContent::Status::Missing, ""},
                                           FolderCase{"/comarcas", FileContent::Status::Missing, ""},
                                           FolderCase{"C:\\comarcas", FileContent::Status::Missing, ""},
                                           FolderCase{"galego\\\\FP", FileContent::Status::Missing, ""},
                                           FolderCase{"comarcas ", FileContent::Status::Missing, ""}));

TEST_F(DataFolderLookup, RefusesAnAbsoluteNameEvenWhenTheFileExists)
{
    const std::string absolute = (m_folder.path() / "comarcas").string();
    EXPECT_EQ(read(absolute).status, FileContent::Status::Missing);
    EXPECT_FALSE(DataFolder(m_folder.path()).resolve(absolute));
}

TEST_F(DataFolderLookup, RefusesANameThatLeavesTheFolder)
{
    TempFolder outside;
    outside.write("secret", "do not read");
    const std::string escape = "..\\" + outside.path().filename().string() + "\\secret";
    EXPECT_EQ(read(escape).status, FileContent::Status::Missing);
}

TEST_F(DataFolderLookup, NameWithANulByteIsNotAFile)
{
    EXPECT_EQ(read(std::string_view("comarcas\0x", 10)).status, FileContent::Status::Missing);
}

TEST(DataFolder, ExactCaseWinsWhenTwoFilesDifferOnlyInCase)
{
    TempFolder folder;
    folder.write("FP", "upper");
    folder.write("fp", "lower");
    const DataFolder files(folder.path());
    EXPECT_EQ(files.read("FP").bytes, "upper");
    EXPECT_EQ(files.read("fp").bytes, "lower");
    const FileContent other = files.read("Fp");
    EXPECT_EQ(other.status, FileContent::Status::Ok) << "a mixed-case name still finds one of them";
}

TEST(DataFolder, ReadsBytesUnchanged)
{
    TempFolder folder;
    const std::string bytes("a\0\r\n\xFF\x80\r", 7);
    folder.write("datgruB", bytes);
    const FileContent content = DataFolder(folder.path()).read("DATGRUB");
    EXPECT_EQ(content.status, FileContent::Status::Ok);
    EXPECT_EQ(content.bytes, bytes);
}

TEST(DataFolder, EmptyFileIsReadAsEmpty)
{
    TempFolder folder;
    folder.write("LU3", "");
    const FileContent content = DataFolder(folder.path()).read("lu3");
    EXPECT_EQ(content.status, FileContent::Status::Ok);
    EXPECT_TRUE(content.bytes.empty());
}

TEST(DataFolder, RefusesAFileLargerThanAnyDataFile)
{
    TempFolder folder;
    folder.write("puntos3", "");
    std::filesystem::resize_file(folder.path() / "puntos3", DataFolder::largestFile + 1);
    const FileContent content = DataFolder(folder.path()).read("puntos3");
    EXPECT_EQ(content.status, FileContent::Status::Unreadable);
    EXPECT_FALSE(content.reason.empty());
    EXPECT_TRUE(content.bytes.empty());
}

TEST(DataFolder, MissingRootFolderMakesEveryFileMissing)
{
    const DataFolder files(std::filesystem::temp_directory_path() / "senvara-no-such-folder-4711");
    EXPECT_EQ(files.read("textos").status, FileContent::Status::Missing);
}

TEST(MemoryFiles, LooksNamesUpIgnoringCaseAndSeparator)
{
    MemoryFiles files;
    files.set("galego\\FP", "x");
    EXPECT_EQ(files.read("GALEGO/fp").bytes, "x");
    EXPECT_EQ(files.read("galego\\fp").status, FileContent::Status::Ok);
    EXPECT_EQ(files.read("FP").status, FileContent::Status::Missing);
    files.remove("Galego\\Fp");
    EXPECT_EQ(files.read("galego\\FP").status, FileContent::Status::Missing);
}

TEST(MemoryFiles, UnreadableFileKeepsItsReason)
{
    MemoryFiles files;
    files.setUnreadable("LUGAR", "bloqueado");
    const FileContent content = files.read("lugar");
    EXPECT_EQ(content.status, FileContent::Status::Unreadable);
    EXPECT_EQ(content.reason, "bloqueado");
}

} // namespace
} // namespace senvara
