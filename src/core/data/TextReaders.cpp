#include "core/data/TextReaders.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text/Text.h"

namespace senvara {

OpenedFile OpenedFile::withBytes(std::string bytes)
{
    OpenedFile file;
    file.m_bytes = std::move(bytes);
    return file;
}

OpenedFile OpenedFile::missingFile()
{
    OpenedFile file;
    file.m_missing = true;
    return file;
}

OpenedFile OpenedFile::failed(ReadError error)
{
    OpenedFile file;
    file.m_failed = true;
    file.m_error = std::move(error);
    return file;
}

OpenedFile OpenReported(const FileSource& files, ReadLog& log, std::string_view name)
{
    FileContent content = files.read(name);
    switch (content.status) {
    case FileContent::Status::Ok:
        return OpenedFile::withBytes(std::move(content.bytes));
    case FileContent::Status::Missing:
        log.add(NoticeKind::MissingFile, name, MissingFileMessage(name));
        return OpenedFile::missingFile();
    case FileContent::Status::Unreadable:
        break;
    }
    return OpenedFile::failed(InputOutputError(name, content.reason));
}

OpenedFile OpenRequired(const FileSource& files, std::string_view name)
{
    FileContent content = files.read(name);
    switch (content.status) {
    case FileContent::Status::Ok:
        return OpenedFile::withBytes(std::move(content.bytes));
    case FileContent::Status::Missing:
        return OpenedFile::failed(InputOutputError(name, "no se encuentra el fichero"));
    case FileContent::Status::Unreadable:
        break;
    }
    return OpenedFile::failed(InputOutputError(name, content.reason));
}

namespace {

// Runs `store(i, line)` for lines 1, 2, ... up to `limit`; one more line is a
// range error after which the count is the limit (nothing beyond is stored).
template <class Store>
ReadStatus forEachLine(std::string_view bytes, std::string_view name, std::size_t limit, int& count, Store store)
{
    LineReader lines(bytes);
    std::size_t i = 0;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (i == limit) {
            count = static_cast<int>(limit);
            return TooManyLinesError(name, limit);
        }
        ++i;
        store(i, line);
    }
    count = static_cast<int>(i);
    return {};
}

template <class List>
ReadStatus readPaddedList(const FileSource& files, ReadLog& log, std::string_view name, List& list, int width)
{
    const OpenedFile file = OpenReported(files, log, name);
    if (!file || file.missing()) {
        return file ? ReadStatus{} : ReadStatus{file.error()};
    }
    list[0] = name;
    return forEachLine(file.bytes(), name, List::capacity, list.count,
                       [&](std::size_t i, std::string_view line) { AssignPadded(list[i], line, width); });
}

template <class List> ReadStatus readPrefixes(const FileSource& files, ReadLog& log, std::string_view name, List& list)
{
    const OpenedFile file = OpenReported(files, log, name);
    if (!file || file.missing()) {
        return file ? ReadStatus{} : ReadStatus{file.error()};
    }
    list[0] = name;
    return forEachLine(file.bytes(), name, List::capacity, list.count,
                       [&](std::size_t i, std::string_view line) { list[i] = line; });
}

// Both subject readers: read up to `lineLimit` lines padded to 60 characters,
// then walk them in blocks of `blockLines` (a heading, then the subjects).
ReadStatus readSubjects(const FileSource& files, ReadLog& log, std::string_view name, std::size_t lineLimit,
                        std::size_t blockLines, std::size_t groupLimit, SubjectTable& table)
{
    constexpr int subjectWidth = 60;
    const OpenedFile file = OpenReported(files, log, name);
    if (!file || file.missing()) {
        return file ? ReadStatus{} : ReadStatus{file.error()};
    }
    std::vector<std::string_view> lines;
    LineReader reader(file.bytes());
    while (!reader.atEnd()) {
        if (lines.size() == lineLimit) {
            return TooManyLinesError(name, lineLimit);
        }
        lines.push_back(reader.next());
    }
    std::size_t group = 0;
    std::size_t slot = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i % blockLines == 0) {
            if (group == groupLimit || group == table.groups()) {
                table.groupCount = static_cast<int>(group);
                return OutOfRangeError(name, i + 1,
                                       "demasiados grupos (" + std::to_string(groupLimit) + " como m\xE1ximo)");
            }
            ++group;
            slot = 1;
            for (std::size_t s = 1; s <= table.slots(); ++s) {
                table.at(group, s).clear();
            }
            continue;
        }
        if (slot > table.slots()) {
            table.groupCount = static_cast<int>(group);
            return OutOfRangeError(name, i + 1, "demasiadas l\xEDneas en el grupo");
        }
        AssignPadded(table.at(group, slot), lines[i], subjectWidth);
        ++slot;
    }
    table.groupCount = static_cast<int>(group);
    return {};
}

} // namespace

ReadStatus ReadTextList(const FileSource& files, ReadLog& log, std::string_view name, TextList& list, int width)
{
    return readPaddedList(files, log, name, list, width);
}

ReadStatus ReadWideTextList(const FileSource& files, ReadLog& log, std::string_view name, WideTextList& list, int width)
{
    return readPaddedList(files, log, name, list, width);
}

ReadStatus ReadTextPrefixes(const FileSource& files, ReadLog& log, std::string_view name, TextList& list)
{
    return readPrefixes(files, log, name, list);
}

ReadStatus ReadTextPrefixes(const FileSource& files, ReadLog& log, std::string_view name, CertificateTextList& list)
{
    return readPrefixes(files, log, name, list);
}

ReadStatus ReadFamilyHeaders(const FileSource& files, ReadLog& log, std::string_view name, TextList& list,
                             FamilyLineNumbers& lineNumbers, int width)
{
    const OpenedFile file = OpenReported(files, log, name);
    if (!file || file.missing()) {
        return file ? ReadStatus{} : ReadStatus{file.error()};
    }
    LineReader lines(file.bytes());
    std::size_t lineNumber = 0;
    std::size_t k = 0;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        ++lineNumber;
        if (line.empty() || line.front() != '-') {
            continue;
        }
        if (k == TextList::capacity) {
            list.count = static_cast<int>(k);
            return TooManyLinesError(name, TextList::capacity);
        }
        ++k;
        lineNumbers[k] = static_cast<std::int32_t>(lineNumber);
        AssignPadded(list[k], line.substr(1), width);
    }
    list.count = static_cast<int>(k);
    return {};
}

ReadStatus ReadSubjectBlocks(const FileSource& files, ReadLog& log, std::string_view name, bool higherFp,
                             SubjectTable& table)
{
    return readSubjects(files, log, name, 5000, 26, higherFp ? 170 : 1100, table);
}

ReadStatus ReadOtherSubjects(const FileSource& files, ReadLog& log, std::string_view name, SubjectTable& table)
{
    return readSubjects(files, log, name, 2500, 51, 50, table);
}

ReadStatus ReadUniversities(const FileSource& files, std::string_view name, UniversityTables tables)
{
    const OpenedFile file = OpenRequired(files, name);
    if (!file) {
        return file.error();
    }
    tables.names[0] = name;
    const ReadStatus status =
        forEachLine(file.bytes(), name, TextList::capacity, tables.count, [&](std::size_t i, std::string_view line) {
            // A code that is not a number is not reported; it reads as 0 (no community).
            tables.codes[i - 1] = ParseNumericField(Columns(line, 1, 2)).value_or(0);
            tables.names[i] = Columns(line, 3, 37);
            tables.hosts[i] = TrimRight(Columns(line, 38, 137));
        });
    tables.names.count = tables.count;
    tables.hosts.count = tables.count;
    return status;
}

ReadStatus ReadCommunityWebAddresses(const FileSource& files, std::string_view name, TextList& list)
{
    const OpenedFile file = OpenRequired(files, name);
    if (!file) {
        return file.error();
    }
    return forEachLine(file.bytes(), name, TextList::capacity, list.count,
                       [&](std::size_t i, std::string_view line) { list[i] = TrimRight(Columns(line, 15, 114)); });
}

int DegreeIndexByCode(const DegreeRecordTable& records, int degreeCount, std::int32_t code)
{
    const int last = std::min(degreeCount, static_cast<int>(DegreeRecordTable::records));
    for (int d = 1; d <= last; ++d) {
        if (records.field(static_cast<std::size_t>(d), 9) == code) {
            return d;
        }
    }
    return 0;
}

ReadStatus ReadDoubleDegrees(const FileSource& files, ReadLog& log, std::string_view name,
                             const DegreeRecordTable& records, int degreeCount, DoubleDegreeTable& table)
{
    const OpenedFile file = OpenReported(files, log, name);
    if (!file || file.missing()) {
        return file ? ReadStatus{} : ReadStatus{file.error()};
    }
    table.groupNames[0] = name;
    // Every member line looks up two codes: map each code once to the first
    // degree that has it (as DegreeIndexByCode finds it) instead of scanning
    // the records on each lookup.
    std::unordered_map<std::int32_t, int> degreeByCode;
    const int lastDegree = std::min(degreeCount, static_cast<int>(DegreeRecordTable::records));
    degreeByCode.reserve(static_cast<std::size_t>(std::max(lastDegree, 0)));
    for (int d = 1; d <= lastDegree; ++d) {
        degreeByCode.try_emplace(records.field(static_cast<std::size_t>(d), 9), d);
    }
    auto degreeFrom = [&](std::string_view field) -> std::int32_t {
        const auto code = ParseNumericField(field);
        if (!code) {
            log.add(NoticeKind::BadDoubleDegreeCode, name, "ERROR en fichero de dobles");
            return 0;
        }
        const auto found = degreeByCode.find(*code);
        return found == degreeByCode.end() ? 0 : found->second;
    };
    LineReader lines(file.bytes());
    std::size_t lineNumber = 0;
    std::size_t g = 0;
    std::size_t m = 0;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        ++lineNumber;
        const auto key = ParseNumericField(Columns(line, 1, 2));
        if (!key) {
            if (m == DoubleDegreeTable::maxMembers) {
                table.count = static_cast<int>(g);
                return OutOfRangeError(name, lineNumber, "m\xE1s de 25 dobles titulaciones en un grupo");
            }
            ++m;
            DoubleDegreeMember& member = table.members[g][m];
            member.mark = false;
            member.firstDegree = degreeFrom(Columns(line, 5, 7));
            member.secondDegree = degreeFrom(Columns(line, 8, 10));
            member.code = Columns(line, 11, 14);
            table.memberCounts[g] = static_cast<int>(m);
        } else if (*key >= 1 && *key <= 99) {
            if (g == DoubleDegreeTable::maxGroups) {
                table.count = static_cast<int>(g);
                return OutOfRangeError(name, lineNumber, "m\xE1s de 200 grupos");
            }
            table.groupCodes[g + 1] = *key;
            table.groupNames[g + 1] = Columns(line, 3, 37);
            ++g;
            table.memberCounts[g] = 0;
            m = 0;
        }
    }
    table.count = static_cast<int>(g);
    return {};
}

ReadStatus ReadDistricts(const FileSource& files, ReadLog& log, std::string_view name, int width, DistrictTable& table)
{
    const OpenedFile file = OpenRequired(files, name);
    if (!file) {
        return file.error();
    }
    const auto w = static_cast<std::size_t>(width < 0 ? 0 : width);
    LineReader lines(file.bytes());
    for (std::size_t n = 1; n <= DistrictTable::keyedLines; ++n) {
        // Reading past the end of the file gives an empty line, hence "mal n".
        const std::string_view line = lines.next();
        const auto key = ParseNumericField(Columns(line, 3, 4));
        if (!key) {
            log.add(NoticeKind::BadDistrictKey, name, "mal " + std::to_string(n));
            return {};
        }
        if (*key < 0 || static_cast<std::size_t>(*key) > DistrictTable::capacity) {
            return OutOfRangeError(name, n, "comarca " + std::to_string(*key) + " fuera de 0..60");
        }
        const auto v = static_cast<std::size_t>(*key);
        table.keys[n] = *key;
        table.names[v] = Columns(line, 5, 4 + w);
        table.codes[v] = Columns(line, 1, 2);
    }
    std::size_t entry = DistrictTable::keyedLines;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (entry == DistrictTable::capacity) {
            table.count = static_cast<int>(entry);
            return TooManyLinesError(name, DistrictTable::capacity);
        }
        ++entry;
        table.names[entry] = Columns(line, 3, 2 + w + 10);
        table.codes[entry] = Columns(line, 1, 2);
    }
    table.count = static_cast<int>(entry);
    return {};
}

ReadStatus ReadGroupedDistricts(const FileSource& files, ReadLog& log, std::string_view name, int width,
                                GroupedDistrictTable& table)
{
    const OpenedFile file = OpenRequired(files, name);
    if (!file) {
        return file.error();
    }
    const auto w = static_cast<std::size_t>(width < 0 ? 0 : width);
    table.names[0].clear();
    LineReader lines(file.bytes());
    std::size_t k = 0;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        ++k;
        const auto parent = ParseNumericField(Columns(line, 3, 4));
        if (!parent) {
            log.add(NoticeKind::BadDistrictKey, name, "mal " + std::to_string(k - 1));
            return {};
        }
        if (k > GroupedDistrictTable::capacity) {
            return TooManyLinesError(name, GroupedDistrictTable::capacity);
        }
        table.parents[k] = *parent;
        table.names[k] = Columns(line, 5, 4 + w);
        table.codes[k] = Columns(line, 1, 2);
    }
    for (std::size_t zone = 1; zone <= GroupedDistrictTable::zones; ++zone) {
        auto& members = table.members[zone];
        members[0] = 0;
        for (std::size_t e = 1; e <= k; ++e) {
            if (table.parents[e] != static_cast<std::int32_t>(zone)) {
                continue;
            }
            if (members[0] == static_cast<int>(GroupedDistrictTable::perZone)) {
                return OutOfRangeError(name, e, "m\xE1s de 3 l\xEDneas en la zona " + std::to_string(zone));
            }
            members[static_cast<std::size_t>(++members[0])] = static_cast<int>(e);
        }
    }
    table.count = static_cast<int>(k);
    return {};
}

} // namespace senvara
