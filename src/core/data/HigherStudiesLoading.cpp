#include "core/data/HigherStudiesLoading.h"

#include <algorithm>
#include <string>

#include "core/data/BinaryReaders.h"
#include "core/data/TextReaders.h"
#include "core/text/Text.h"

namespace senvara {

ReadStatus ReadSubjectNames(const FileSource& files, std::string_view name, NumberedList<70, 30>& list)
{
    const OpenedFile file = OpenRequired(files, name);
    if (!file) {
        return file.error();
    }
    LineReader lines(file.bytes());
    std::size_t n = 0;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (n == list.capacity) {
            list.count = static_cast<int>(n);
            return TooManyLinesError(name, list.capacity);
        }
        list[++n] = line;
    }
    list.count = static_cast<int>(n);
    return {};
}

ReadStatus ReadProfessions(const FileSource& files, std::string_view name, Catalogue& catalogue)
{
    const OpenedFile file = OpenRequired(files, name);
    if (!file) {
        return file.error();
    }
    LineReader lines(file.bytes());
    std::size_t n = 0;
    while (!lines.atEnd()) {
        const std::string line = std::string(lines.next()) + std::string(22, ' ');
        if (n == Catalogue::professionCapacity) {
            catalogue.ProfessionCount = static_cast<int>(n);
            return TooManyLinesError(name, Catalogue::professionCapacity);
        }
        ++n;
        catalogue.ProfessionActivityCodes[n][0] = Columns(line, 1, 4);
        catalogue.ProfessionActivityCodes[n][1] = Columns(line, 6, 9);
        catalogue.ProfessionNames[n] = Columns(line, 11, 50);
    }
    catalogue.ProfessionCount = static_cast<int>(n);
    return {};
}

void SplitActivityCodes(Catalogue& catalogue)
{
    TextList& activities = catalogue.ActivityNames;
    for (int i = 1; i <= activities.count; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const std::string line = activities[n].str();
        catalogue.ActivityCodes[n] = Columns(line, 1, 4);
        activities[n] = Columns(line, 6, 5 + ListWidthA);
    }
}

namespace {

constexpr std::size_t zoneColumn = 45;

int firstLineWithKey(const TextList& list, char key, int from)
{
    for (int i = from; i <= list.count; ++i) {
        if (list[static_cast<std::size_t>(i)].at(0) == key) {
            return i;
        }
    }
    return 0;
}

void replaceKey(TextList& list, char from, char to)
{
    for (int i = 1; i <= list.count; ++i) {
        auto& line = list[static_cast<std::size_t>(i)];
        if (line.at(0) == from) {
            line.set(0, to);
        }
    }
}

// Keeps the key and column 45 of lines first..last as their area code (when
// codes is given) and blanks column 45.
void takeAreaCodes(TextList& list, int first, int last, std::array<ShortText<2>, TextList::capacity + 1>* codes)
{
    for (int i = first; first > 0 && i <= last; ++i) {
        auto& line = list[static_cast<std::size_t>(i)];
        if (codes != nullptr) {
            const char code[2] = {line.at(0), line.at(zoneColumn - 1)};
            (*codes)[static_cast<std::size_t>(i)] = std::string_view(code, 2);
        }
        line.set(zoneColumn - 1, ' ');
    }
}

// The span of Madrid's zone lines in "LU2": from the first line with key "8"
// to the line before the next line with key "D" (or the last line).
std::pair<int, int> zoneSpan(const TextList& list)
{
    const int first = firstLineWithKey(list, '8', 1);
    if (first == 0) {
        return {0, -1};
    }
    const int nextD = firstLineWithKey(list, 'D', first);
    return {first, nextD == 0 ? list.count : nextD - 1};
}

} // namespace

void BlankZoneColumn(TextList& centreList)
{
    const auto [first, last] = zoneSpan(centreList);
    takeAreaCodes(centreList, first, last, nullptr);
}

void AdjustCentreLists(Catalogue& catalogue)
{
    TextList& list4 = catalogue.CentreLists[3];
    replaceKey(list4, 'A', '5');
    takeAreaCodes(list4, firstLineWithKey(list4, '5', 1), list4.count, &catalogue.CentreAreaCodes[3]);

    TextList& list2 = catalogue.CentreLists[1];
    replaceKey(list2, 'H', '8');
    const auto [first, last] = zoneSpan(list2);
    takeAreaCodes(list2, first, last, &catalogue.CentreAreaCodes[1]);
}

LoadReport LoadHigherStudiesTables(const FileSource& files, std::string_view languageFolder, Catalogue& catalogue,
                                   HigherStudiesTables& tables, ReadLog& log)
{
    LoadReport report;
    LoadSequence steps(report, &log);
    Catalogue& c = catalogue;
    const std::string lang(languageFolder);
    auto inLanguage = [&lang](std::string_view name) { return lang + std::string(name); };

    // The set-up routine's data, with the language folder.
    steps.then("materiasp", [&] { return ReadSubjectNames(files, inLanguage("materiasp"), tables.SubjectNames); })
        .then("carreran", [&] { return ReadTextList(files, log, inLanguage("carreran"), c.DegreeNames, ListWidthA); })
        .then("carreranb",
              [&] { return ReadTextList(files, log, inLanguage("carreranb"), c.DegreeNamesB, ListWidthA); })
        .then("OTROS", [&] { return ReadTextList(files, log, inLanguage("OTROS"), c.OtherStudies, ListWidthC); })
        .then("CUALIDAD",
              [&] { return ReadTextList(files, log, inLanguage("CUALIDAD"), tables.QualityItems, ListWidthB); })
        .then("INTERES",
              [&] { return ReadTextList(files, log, inLanguage("INTERES"), tables.InterestItems, ListWidthB); })
        .then("itinerar",
              [&] { return ReadTextList(files, log, inLanguage("itinerar"), tables.AreaNames, ListWidthA); })
        .then("FP", [&] { return ReadTextList(files, log, inLanguage("FP"), c.FpGsLines, ListWidthB); })
        .then("FP",
              [&] {
                  return ReadFamilyHeaders(files, log, inLanguage("FP"), c.FpGsFamilies, c.FpGsFamilyLine, ListWidthB);
              })
        .then("REQFP", [&] { return ReadTextList(files, log, inLanguage("REQFP"), c.FpGsRequirements, ListWidthC); })
        .then("asignafp", [&] { return ReadSubjectBlocks(files, log, inLanguage("asignafp"), true, c.FpGsSubjects); })
        .then("asignaot", [&] { return ReadOtherSubjects(files, log, inLanguage("asignaot"), c.OtherSubjects); })
        .then("ACTIVIDA", [&] { return ReadTextPrefixes(files, log, inLanguage("ACTIVIDA"), c.ActivityNames); })
        .then([&] { tables.AreaNames.count = 12; })
        .then("familias", [&] { return ReadTextPrefixes(files, log, inLanguage("familias"), c.FamilyNames); })
        .then([&] { c.FamilyNames.count = 26; })
        .check([&] {
            // A missing "familias" has been reported and ends the start; its
            // empty lines would only add a conversion error to the message.
            const auto& missing = report.filesMissing;
            const bool familiesMissing = std::find(missing.begin(), missing.end(), "familias") != missing.end();
            return familiesMissing ? ReadStatus{}
                                   : ReadFamilyGroups(c.FamilyNames, inLanguage("familias"), 40, c.GsFamilyGroups);
        })
        .then([&] { SplitActivityCodes(c); })
        .then("PROFESIO", [&] { return ReadProfessions(files, inLanguage("PROFESIO"), c); })
        .then([&] {
            if (const int bar = FirstBarFamily(c.FpGsFamilies); bar > 0) {
                c.LastPlainFamilyGs = bar - 1;
            }
            const UiTexts& t = c.Texts;
            c.DegreeNames[0] = t.Named(48);
            tables.AreaNames[0] = t.Named(281);
            tables.InterestItems[0] = t.Named(280);
            tables.QualityItems[0] = t.Named(279);
            c.FpGsLines[0] = t.Named(294);
            for (TextList& centres : c.CentreLists) {
                centres[0] = t.Named(276);
            }
            c.FpGsRequirements[0] = t.Named(277);
            c.CommunityList[0] = t.Named(275);
            report.stoppedByMissingFile = log.startupFailed;
        });

    // The shared files, from the program folder.
    steps.then("COMUNIDA", [&] { return ReadTextList(files, log, "COMUNIDA", c.CommunityList, ListWidthC); })
        .then("LUGAR",
              [&] {
                  return ReadUniversities(files, "LUGAR",
                                          {c.UniversityNames, c.UniversityHosts, c.UniversityCodes, c.UniversityCount});
              })
        .then("COMUINT", [&] { return ReadCommunityWebAddresses(files, "COMUINT", c.CommunityWebAddresses); });
    for (std::size_t k = 0; k < c.CentreLists.size(); ++k) {
        const std::string name = "LU" + std::to_string(k + 1);
        steps.then(name, [&, name, k] { return ReadTextList(files, log, name, c.CentreLists[k], ListWidthA); });
    }
    steps.then("datgruB", [&] { return ReadWeightTables(files, "datgruB", c.WeightTables); })
        .then("datcarn", [&] { return ReadCutoffTables(files, "datcarn", c.CutoffTables); })
        .then("datgrados", [&] { return ReadDegreeRecords(files, "datgrados", c.DegreeRecords); })
        .then([&] {
            for (int d = 1; d <= c.DegreeCount() && d <= static_cast<int>(DegreeRecordTable::records); ++d) {
                tables.DegreeBranch[static_cast<std::size_t>(d)] =
                    c.DegreeRecords.field(static_cast<std::size_t>(d), 0);
            }
            for (int b = 1; b <= 5; ++b) {
                tables.BranchNames[static_cast<std::size_t>(b)] = std::string(c.Texts.Named(514 + b));
            }
        })
        .then("datFPS", [&] { return ReadFpGsData(files, "datFPS", c.FpGsData); })
        .then("datluggs", [&] { return ReadTitlesByCentre(files, "datluggs", c.GsTitlesByCentre); })
        .then(
            "dobles",
            [&] { return ReadDoubleDegrees(files, log, "dobles", c.DegreeRecords, c.DegreeCount(), c.DoubleDegrees); })
        .then("comarcas", [&] { return ReadDistricts(files, log, "comarcas", 20, c.DistrictNames); })
        .then([&] {
            tables.BarcelonaAreas.clear();
            for (int e = static_cast<int>(DistrictTable::keyedLines) + 1; e <= c.DistrictNames.count; ++e) {
                tables.BarcelonaAreas.push_back(c.DistrictNames.names[static_cast<std::size_t>(e)].str());
            }
            AdjustCentreLists(c);
        })
        .then("comarcasm", [&] { return ReadGroupedDistricts(files, log, "comarcasm", 25, c.DistrictNames2); });
    return report;
}

} // namespace senvara
