#include "core/data/Loading.h"

#include <algorithm>

#include "core/text/Text.h"

namespace senvara {

LoadSequence& LoadSequence::then(std::string_view file, const std::function<ReadStatus()>& action)
{
    if (ended()) {
        return *this;
    }
    const std::size_t missingBefore = missingNotices();
    const ReadStatus status = action();
    if (!status.ok()) {
        m_report.error = status.error();
    } else if (missingNotices() != missingBefore) {
        m_report.filesMissing.emplace_back(file);
    } else {
        m_report.filesRead.emplace_back(file);
    }
    return *this;
}

LoadSequence& LoadSequence::check(const std::function<ReadStatus()>& action)
{
    if (!ended()) {
        if (const ReadStatus status = action(); !status.ok()) {
            m_report.error = status.error();
        }
    }
    return *this;
}

std::size_t LoadSequence::missingNotices() const
{
    if (m_log == nullptr) {
        return 0;
    }
    return static_cast<std::size_t>(std::count_if(m_log->notices.begin(), m_log->notices.end(),
                                                  [](const Notice& n) { return n.kind == NoticeKind::MissingFile; }));
}

LoadSequence& LoadSequence::then(const std::function<void()>& action)
{
    if (!ended()) {
        action();
    }
    return *this;
}

int FirstBarFamily(const TextList& families)
{
    const auto headers = families.lines();
    for (std::size_t k = 0; k < headers.size(); ++k) {
        if (headers[k].at(0) == '|' && !headers[k].empty()) {
            return static_cast<int>(k + 1);
        }
    }
    return 0;
}

namespace {

// Trims characters up to the blank at both ends, like the trimming of names.
std::string_view trimBoth(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') {
        --last;
    }
    return text.substr(first, last - first);
}

} // namespace

ReadStatus ParseFamilyGroup(std::string_view file, std::size_t line, std::string_view text, TFamilyGroup& group)
{
    for (std::size_t i = 0; i < group.families.size(); ++i) {
        const std::string_view field = Columns(text, 2 * i + 1, 2 * i + 2);
        const auto value = ParseNumericField(field);
        if (!value) {
            return ConversionError(file, line, field);
        }
        group.families[i] = *value;
    }
    group.name = std::string(trimBoth(Columns(text, 7, 60)));
    return {};
}

ReadStatus ReadFamilyGroups(const TextList& familyNames, std::string_view file, std::size_t first,
                            std::array<TFamilyGroup, 9>& groups)
{
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::size_t line = first + g;
        if (ReadStatus status = ParseFamilyGroup(file, line, familyNames[line].view(), groups[g]); !status.ok()) {
            return status;
        }
    }
    return {};
}

} // namespace senvara
