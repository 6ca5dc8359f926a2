// Other higher studies: "OTROS" and their descriptions in "asignaot".
#include "Model.h"

namespace senvara::edition {
namespace {

constexpr std::size_t kMaxStudies = 50;
constexpr std::size_t kBlockTexts = 50;

struct Study {
    std::string text; // Windows-1252
    std::vector<std::string> lines;
    int line = 0;
};

} // namespace

void CompileOtherStudies(CompileModel& model, Edition& edition, Problems& problems)
{
    const auto file = ReadSourceFile(model.sourceRoot, "otros.txt", problems);
    if (!file) {
        return;
    }
    std::vector<Study> studies;
    for (const KeyLine& k : ParseKeyLines(*file, problems)) {
        if (k.key == "study") {
            studies.push_back(
                {ToField(problems, file->name, k.number, k.value, 45, "study").value_or(""), {}, k.number});
        } else if (k.key == "text" && !studies.empty()) {
            auto& lines = studies.back().lines;
            if (k.value.empty() && !lines.empty() && lines.back().empty()) {
                problems.add(file->name, k.number, "two blank lines in a row end a description");
            }
            // Room is left for the two blank lines that end a description.
            if (lines.size() == kBlockTexts - 2) {
                problems.add(file->name, k.number, "a description holds at most 48 lines");
                continue;
            }
            lines.push_back(ToField(problems, file->name, k.number, k.value, 60, "text").value_or(""));
        } else {
            problems.add(file->name, k.number, "expected \"study:\" or \"text:\" after a study");
        }
    }
    if (studies.size() > kMaxStudies) {
        problems.add(file->name, 0, "at most 50 studies");
    }
    ShippedText list;
    ShippedText texts;
    for (const Study& s : studies) {
        list.add(s.text);
        texts.add(s.text);
        for (std::size_t i = 0; i < kBlockTexts; ++i) {
            texts.add(i < s.lines.size() ? s.lines[i] : std::string{});
        }
    }
    edition.set("OTROS", list);
    edition.set("asignaot", texts);
}

} // namespace senvara::edition
