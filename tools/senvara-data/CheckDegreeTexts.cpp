#include "CheckState.h"

#include "core/university/DegreeText.h"

namespace senvara::edition::detail {

// Every degree has its description in "grados.txt": a title and the three
// headings (profile, what is studied, careers), each followed by text.
void Check::checkDegreeTexts()
{
    const Catalogue& c = *m_catalogue;
    const std::string file(DegreeTextFile);
    if (!loaded("datgrados") || !loaded(lang("carreran"))) {
        return;
    }
    std::string error;
    const auto lines = ReadDegreeTexts(m_folder, m_options.languageFolder, &error);
    if (!lines) {
        if (m_options.requireAll) {
            problem(file, 0, error);
        }
        return;
    }
    if (lines->empty() || lines->back().find("<<") == std::string::npos) {
        problem(file, static_cast<int>(lines->size()), "the last line is not a closing \"<<\" line");
    }
    const std::string profile = "Perfil del Alumno";
    const std::string careers = "Salidas Profesionales";
    const std::string studies = "Qu\xE9 estudiar\xE9";
    const std::string plan = "Plan de Estudios";
    for (int d = 1; d <= std::min(c.DegreeCount(), 300); ++d) {
        const int code = c.DegreeRecords.field(static_cast<std::size_t>(d), 9);
        const std::string name = utf8(TrimRight(c.DegreeNames[static_cast<std::size_t>(d)].view()));
        const auto bad = [&](const std::string& what) {
            problem(file, 0, "degree " + std::to_string(code) + " \"" + name + "\": " + what);
        };
        if (!HasDegreeSection(*lines, code)) {
            bad("no description (\"" + DegreeSectionMarker(code) + "\" with a later \"<<\" line)");
            continue;
        }
        const auto paragraphs = ClassifySection(FindDegreeSection(*lines, code));
        if (paragraphs.empty() || IsBlank(paragraphs.front().text)) {
            bad("the description has no title");
            continue;
        }
        std::vector<std::string> headings;
        for (std::size_t i = 1; i < paragraphs.size(); ++i) {
            const DescriptionParagraph& p = paragraphs[i];
            if (p.kind != DescriptionParagraph::Kind::Heading) {
                continue;
            }
            headings.emplace_back(TrimRight(p.text));
            if (i + 1 == paragraphs.size() || paragraphs[i + 1].kind == DescriptionParagraph::Kind::Heading ||
                IsBlank(paragraphs[i + 1].text)) {
                bad("heading \"" + utf8(headings.back()) + "\" has no text under it");
            }
        }
        const bool ordered = headings.size() == 3 && headings[0] == profile &&
                             (headings[1] == studies || headings[1] == plan) && headings[2] == careers;
        // A regional edition writes the headings in its own language.
        if (m_options.languageFolder.empty() ? !ordered : headings.empty()) {
            bad("expected the headings \"Perfil del Alumno\", \"Qu\xC3\xA9 estudiar\xC3\xA9\" or \"Plan de "
                "Estudios\", and \"Salidas Profesionales\", in this order");
        }
    }
}

} // namespace senvara::edition::detail
