#include "core/data/ProfessionsLoading.h"

#include <string>

#include "core/data/HigherStudiesLoading.h"
#include "core/data/TextReaders.h"
#include "core/text/Text.h"

namespace senvara {

namespace {

// Runs `store(n, line)` for lines n = 1, 2, ... of the file, each extended
// with 22 blanks; one line more than `limit` is a range error (the count is
// then the limit).
template <class Store>
ReadStatus readExtendedLines(const FileSource& files, std::string_view name, std::size_t limit, int& count, Store store)
{
    const OpenedFile file = OpenRequired(files, name);
    if (!file) {
        return file.error();
    }
    LineReader lines(file.bytes());
    std::size_t n = 0;
    std::string line;
    while (!lines.atEnd()) {
        line.assign(lines.next());
        line.append(22, ' ');
        if (n == limit) {
            count = static_cast<int>(n);
            return TooManyLinesError(name, limit);
        }
        ++n;
        store(n, std::string_view(line));
    }
    count = static_cast<int>(n);
    return {};
}

// A statement number: the field as a number, 0 when it is not one.
int phraseNumber(std::string_view field)
{
    return ParseNumericField(field).value_or(0);
}

// Adds study `study` to the index of profession `profession` when that is a
// profession number (1..249); 0 and negative numbers mean none, numbers past
// 249 have no index.
ReadStatus addToIndex(std::array<std::vector<int>, ProfessionsTables::lastIndexedProfession + 1>& index,
                      std::int32_t profession, int study, std::string_view file)
{
    if (profession < 1 || static_cast<std::size_t>(profession) > ProfessionsTables::lastIndexedProfession) {
        return {};
    }
    auto& studies = index[static_cast<std::size_t>(profession)];
    if (studies.size() == ProfessionsTables::studiesPerProfession) {
        return OutOfRangeError(file, static_cast<std::size_t>(study),
                               "m\xE1s de 50 estudios para la profesi\xF3n " + std::to_string(profession));
    }
    studies.push_back(study);
    return {};
}

// Indexes studies 1..count of a record table by the profession numbers in
// fields first..last of each record.
template <std::size_t Records, std::size_t Fields>
ReadStatus indexStudies(const IntegerRecords<Records, Fields>& records, int count, std::size_t first, std::size_t last,
                        std::string_view file,
                        std::array<std::vector<int>, ProfessionsTables::lastIndexedProfession + 1>& index)
{
    for (auto& studies : index) {
        studies.clear();
    }
    const int studies = count < static_cast<int>(Records) ? count : static_cast<int>(Records);
    for (int s = 1; s <= studies; ++s) {
        for (std::size_t f = first; f <= last; ++f) {
            const std::int32_t profession = records.field(static_cast<std::size_t>(s), f);
            if (ReadStatus status = addToIndex(index, profession, s, file); !status.ok()) {
                return status;
            }
        }
    }
    return {};
}

} // namespace

ReadStatus ReadShortPhrases(const FileSource& files, std::string_view name, ProfessionsTables& tables)
{
    return readExtendedLines(files, name, ProfessionsTables::shortPhraseCapacity, tables.ShortPhraseCount,
                             [&](std::size_t n, std::string_view line) {
                                 tables.ShortPhraseCodes[n][0] = Columns(line, 1, 4);
                                 tables.ShortPhraseCodes[n][1] = Columns(line, 6, 9);
                                 tables.ShortPhrases[n] = Columns(line, 11, 70);
                             });
}

ReadStatus ReadLongPhrases(const FileSource& files, std::string_view name, ProfessionsTables& tables)
{
    return readExtendedLines(files, name, ProfessionsTables::longPhraseCapacity, tables.LongPhraseCount,
                             [&](std::size_t n, std::string_view line) {
                                 tables.LongPhrases[n] = Columns(line, 1, 115);
                                 for (std::size_t k = 0; k < 4; ++k) {
                                     tables.LongPhraseCodes[n][k] = Columns(line, 116 + 5 * k, 119 + 5 * k);
                                 }
                             });
}

ReadStatus ReadProfActivities(const FileSource& files, std::string_view name, Catalogue& catalogue,
                              ProfessionsTables& tables)
{
    return readExtendedLines(files, name, ProfessionsTables::activityCapacity, tables.ActivityCount,
                             [&](std::size_t n, std::string_view line) {
                                 catalogue.ActivityCodes[n] = Columns(line, 1, 4);
                                 tables.ProfActivityNames[n] = Columns(line, 6, 65);
                             });
}

ReadStatus ReadProfessionPhrases(const FileSource& files, std::string_view name, ProfessionsTables& tables)
{
    int count = 0;
    return readExtendedLines(files, name, Catalogue::professionCapacity, count,
                             [&](std::size_t n, std::string_view line) {
                                 tables.ProfessionPhrases[n][0] = phraseNumber(Columns(line, 51, 53));
                                 tables.ProfessionPhrases[n][1] = phraseNumber(Columns(line, 54, 56));
                             });
}

ReadStatus BuildStudyIndexes(const Catalogue& catalogue, ProfessionsTables& tables)
{
    const Catalogue& c = catalogue;
    if (ReadStatus status =
            indexStudies(c.DegreeRecords, c.DegreeCount(), 4, 7, "datgrados", tables.DegreesByProfession);
        !status.ok()) {
        return status;
    }
    if (ReadStatus status = indexStudies(c.FpGsData, c.FpGsLines.count, 17, 22, "datFPS", tables.FpGsByProfession);
        !status.ok()) {
        return status;
    }
    return indexStudies(c.FpGmData, c.FpGmLines.count, 0, 2, "datFPM", tables.FpGmByProfession);
}

LoadReport LoadProfessionsTables(const FileSource& files, std::string_view languageFolder, Catalogue& catalogue,
                                 ProfessionsTables& tables)
{
    LoadReport report;
    LoadSequence steps(report);
    const std::string lang(languageFolder);
    auto inLanguage = [&lang](std::string_view name) { return lang + std::string(name); };

    steps.then("FRACORTAS", [&] { return ReadShortPhrases(files, inLanguage("FRACORTAS"), tables); })
        .then("FRALARGAS", [&] { return ReadLongPhrases(files, inLanguage("FRALARGAS"), tables); })
        .then("ACTIVIDA", [&] { return ReadProfActivities(files, inLanguage("ACTIVIDA"), catalogue, tables); })
        .then("profesio",
              [&] {
                  // The shared codes and names as the higher-studies screen
                  // reads them, then this screen's statement numbers.
                  if (ReadStatus status = ReadProfessions(files, inLanguage("profesio"), catalogue); !status.ok()) {
                      return status;
                  }
                  return ReadProfessionPhrases(files, inLanguage("profesio"), tables);
              })
        .check([&] { return BuildStudyIndexes(catalogue, tables); });
    return report;
}

} // namespace senvara
