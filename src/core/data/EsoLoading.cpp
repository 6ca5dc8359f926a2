#include "core/data/EsoLoading.h"

#include <string>

#include "core/data/BinaryReaders.h"
#include "core/data/TextReaders.h"

namespace senvara {

ReadStatus SplitGmQuestionnaire(std::string_view file, GmQuestionnaireTables& tables)
{
    const WideTextList& lines = tables.Lines;
    const auto total = static_cast<std::size_t>(lines.count < 0 ? 0 : lines.count);
    const std::size_t areas = std::min(total, GmQuestionnaireTables::areaCount);
    for (std::size_t i = 1; i <= areas; ++i) {
        tables.GmInterestAreas[i] = lines[i].view();
    }
    const std::size_t activities = total - areas;
    tables.GmActivityLines.count = 0;
    for (std::size_t j = 1; j <= activities; ++j) {
        const std::size_t source = j + GmQuestionnaireTables::areaCount;
        if (j > GmQuestionnaireTables::activityCapacity) {
            return OutOfRangeError(file, source, "m\xE1s de 100 actividades");
        }
        const auto& line = lines[source];
        tables.GmActivityLines[j] = line.view();
        tables.GmActivityLines.count = static_cast<int>(j);
        const char first = line.at(2);
        const char second = line.at(3);
        for (const char digit : {first, second}) {
            if (digit < '0' || digit > '9') {
                return ConversionError(file, source, std::string(1, digit));
            }
        }
        tables.FirstArea[j - 1] = first - '0';
        tables.SecondArea[j - 1] = second - '0';
    }
    return {};
}

void SetFpGmFamilyBounds(Catalogue& catalogue)
{
    if (const int bar = FirstBarFamily(catalogue.FpGmFamilies); bar > 0) {
        catalogue.LastPlainFamily = bar - 1;
    }
    const auto after = static_cast<std::size_t>(catalogue.FpGmFamilies.count + 1);
    catalogue.FpGmFamilyLine[after] = catalogue.FpGmLines.count + 1;
}

LoadReport LoadEsoTables(const FileSource& files, std::string_view languageFolder, Catalogue& catalogue,
                         EsoTables& tables, GmQuestionnaireTables& questionnaire, ReadLog& log)
{
    LoadReport report;
    LoadSequence steps(report, &log);
    Catalogue& c = catalogue;
    const std::string lang(languageFolder);
    auto inLanguage = [&lang](std::string_view name) { return lang + std::string(name); };

    steps
        .then("MATERIAS",
              [&] { return ReadTextList(files, log, inLanguage("MATERIAS"), tables.SubjectLines, ListWidthA); })
        .then("INFORMA", [&] { return ReadTextList(files, log, inLanguage("INFORMA"), c.InfoTexts, ListWidthA); })
        .then("FPS",
              [&] { return ReadTextList(files, log, inLanguage("FPS"), tables.FpGsBranchLines, EsoQuestionWidth); })
        .then("CUESTION",
              [&] { return ReadTextList(files, log, inLanguage("CUESTION"), tables.EsoQuestions, EsoQuestionWidth); })
        .then("CUESGM", [&] { return ReadWideTextList(files, log, inLanguage("CUESGM"), questionnaire.Lines, 75); })
        .check([&] { return SplitGmQuestionnaire(inLanguage("CUESGM"), questionnaire); })
        .then(
            "ITINERAR",
            [&] { return ReadTextList(files, log, inLanguage("ITINERAR"), tables.ItineraryLines, EsoItineraryWidth); })
        .then([&] {
            const TextList& lines = tables.ItineraryLines;
            for (std::size_t n = 21; n <= 27; ++n) {
                tables.ItineraryTexts35[n] = lines[n].view();
            }
            for (int n = 30; n <= lines.count; ++n) {
                tables.ItineraryTexts80[static_cast<std::size_t>(n)] = lines[static_cast<std::size_t>(n)].view();
            }
            tables.ItineraryTexts80.count = lines.count;
            tables.ItineraryCount = 20;
        })
        .then("FP2", [&] { return ReadTextList(files, log, inLanguage("FP2"), c.FpGmLines, ListWidthB); })
        .then("FP2",
              [&] {
                  return ReadFamilyHeaders(files, log, inLanguage("FP2"), c.FpGmFamilies, c.FpGmFamilyLine, ListWidthB);
              })
        .then([&] { SetFpGmFamilyBounds(c); })
        .then("asignagm", [&] { return ReadSubjectBlocks(files, log, inLanguage("asignagm"), false, c.FpGmSubjects); })
        .then("datluggm", [&] { return ReadTitlesByCentre(files, "datluggm", c.GmTitlesByCentre); })
        .then("datFPM", [&] { return ReadFpGmData(files, "datFPM", c.FpGmData); });
    return report;
}

} // namespace senvara
