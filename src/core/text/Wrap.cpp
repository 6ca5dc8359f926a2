#include "core/text/Wrap.h"

#include <algorithm>

#include "core/text/Text.h"

namespace senvara {

namespace {

constexpr char kBullet = '\x95';

} // namespace

std::vector<std::string> WrapParagraph(std::string_view paragraph, bool bullet, std::size_t width)
{
    const std::string first = bullet ? std::string(1, kBullet) + "  " : std::string();
    const std::string indent = bullet ? std::string(3, ' ') : std::string();
    std::vector<std::string> lines;
    std::string line = first;
    bool lineHasWord = false;
    std::size_t at = 0;
    const auto flush = [&] {
        lines.push_back(std::string(TrimRight(line)));
        line = indent;
        lineHasWord = false;
    };
    while (at < paragraph.size()) {
        const std::size_t start = paragraph.find_first_not_of(' ', at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        std::string_view word = paragraph.substr(start, end - start);
        at = end;
        while (!word.empty()) {
            const std::size_t needed = (lineHasWord ? 1 : 0) + word.size();
            if (line.size() + needed <= width) {
                line += (lineHasWord ? " " : "");
                line += word;
                lineHasWord = true;
                break;
            }
            if (lineHasWord) {
                flush();
                continue;
            }
            // A word longer than a whole line is split where the line ends.
            const std::size_t room = width > line.size() ? width - line.size() : 1;
            line += word.substr(0, room);
            word.remove_prefix(std::min(room, word.size()));
            lineHasWord = true;
            flush();
        }
    }
    if (lineHasWord || lines.empty()) {
        lines.push_back(std::string(TrimRight(line)));
    }
    return lines;
}

} // namespace senvara
