#pragma once

#include <string_view>

#include "core/data/Files.h"
#include "core/data/ReadStatus.h"
#include "core/data/Tables.h"

namespace senvara {

// A data file opened by a reader: its bytes, the fact that it is missing (and
// was reported), or the error that ends the reader.
class OpenedFile {
public:
    static OpenedFile withBytes(std::string bytes);
    static OpenedFile missingFile();
    static OpenedFile failed(ReadError error);

    explicit operator bool() const { return !m_failed; }
    [[nodiscard]] bool missing() const { return m_missing; }
    [[nodiscard]] std::string_view bytes() const { return m_bytes; }
    [[nodiscard]] const ReadError& error() const { return m_error; }

private:
    std::string m_bytes;
    bool m_missing = false;
    bool m_failed = false;
    ReadError m_error;
};

// For the readers that report: a missing file shows "Faltan ficheros (name).
// Vuelva a instalar el programa", marks the start as failed and leaves the
// table unchanged. An unreadable file is an input/output error.
OpenedFile OpenReported(const FileSource& files, ReadLog& log, std::string_view name);

// For the readers that do not check: a missing file is an input/output error.
OpenedFile OpenRequired(const FileSource& files, std::string_view name);

// The list reader: entry 0 = the name (cut to 60), entry i = line i padded with
// width - 1 blanks and cut to the width. More than 1100 lines: range error, the
// first 1100 stay stored and the count is 1100.
ReadStatus ReadTextList(const FileSource& files, ReadLog& log, std::string_view name, TextList& list, int width);

// The wide list reader: as the list reader, entries of up to 75 characters.
ReadStatus ReadWideTextList(const FileSource& files, ReadLog& log, std::string_view name, WideTextList& list,
                            int width);

// The prefix reader: entry i = the first 60 characters of line i as they are.
ReadStatus ReadTextPrefixes(const FileSource& files, ReadLog& log, std::string_view name, TextList& list);

// The long-line reader: entry i = the first 90 characters of line i; 250 lines.
ReadStatus ReadTextPrefixes(const FileSource& files, ReadLog& log, std::string_view name, CertificateTextList& list);

// The header reader: lines beginning with "-" are family headers; the k-th is
// stored from its second character (padded and cut to the width) in entry k and
// its line number in lineNumbers[k]. Entry 0 is left as it is.
ReadStatus ReadFamilyHeaders(const FileSource& files, ReadLog& log, std::string_view name, TextList& list,
                             FamilyLineNumbers& lineNumbers, int width);

// The subject reader of 26-line blocks: per title a heading line that is not
// stored, then 25 subject lines. At most 5000 lines, 170 groups for the higher
// FP file and 1100 for the FP Grado Medio file.
ReadStatus ReadSubjectBlocks(const FileSource& files, ReadLog& log, std::string_view name, bool higherFp,
                             SubjectTable& table);

// The subject reader of 51-line blocks: a heading and 50 subjects per study;
// at most 2500 lines and 50 groups.
ReadStatus ReadOtherSubjects(const FileSource& files, ReadLog& log, std::string_view name, SubjectTable& table);

// "LUGAR": per line a two-digit community number, a 35-character university
// name and the university's web host. Names and hosts of university i are entry
// i of their lists; its community number is element i - 1 of the codes.
struct UniversityTables {
    TextList& names;
    TextList& hosts;
    std::array<std::int32_t, TextList::capacity>& codes;
    int& count;
};
ReadStatus ReadUniversities(const FileSource& files, std::string_view name, UniversityTables tables);

// "COMUINT": per line the community's education web address from column 15.
ReadStatus ReadCommunityWebAddresses(const FileSource& files, std::string_view name, TextList& list);

// "dobles": group lines (a code 1..99, a name) and member lines (two degree
// codes, looked up among the first degreeCount degree records, and a code).
ReadStatus ReadDoubleDegrees(const FileSource& files, ReadLog& log, std::string_view name,
                             const DegreeRecordTable& records, int degreeCount, DoubleDegreeTable& table);

// "comarcas": 41 keyed district lines, then the areas of Barcelona.
ReadStatus ReadDistricts(const FileSource& files, ReadLog& log, std::string_view name, int width, DistrictTable& table);

// "comarcasm": entries with their parent zone, then each zone's members.
ReadStatus ReadGroupedDistricts(const FileSource& files, ReadLog& log, std::string_view name, int width,
                                GroupedDistrictTable& table);

// The 1-based index of the first of the first degreeCount degree records whose
// field 9 (the code "dobles" uses) equals the code, or 0.
int DegreeIndexByCode(const DegreeRecordTable& records, int degreeCount, std::int32_t code);

} // namespace senvara
