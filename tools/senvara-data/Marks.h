#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace senvara::edition {

// A line of "notas-base.tsv": the estimated cut-off mark of the degrees whose
// name holds a text as whole words, of one degree named exactly, or of one
// university's offer of one degree.
struct MarkRule {
    std::string degree;     // UTF-8: the text, or the exact degree name
    bool exact = false;     // the source wrote "=" before an exact degree name
    std::string university; // empty: every university that teaches the degree
    int tenths = 50;        // the mark times ten
    int line = 0;           // source line, for messages
};

// Whether `text` stands in `name` as whole words: somewhere the characters on
// both sides of it, when there are any, are neither letters nor digits.
// Letters outside ASCII count as letters.
bool HoldsWords(std::string_view name, std::string_view text);

// The rule that gives `degree` its mark at a university without a mark of its
// own: the line that names the degree exactly; otherwise, of the texts the name
// holds as whole words, the longest (the earliest line among equally long
// ones), so that a general text ("Física") never shadows a more specific one
// ("Ciencias de la Actividad Física"). Lines for one university are not
// considered. nullptr when no line applies.
const MarkRule* DegreeMarkRule(const std::vector<MarkRule>& rules, std::string_view degree);

} // namespace senvara::edition
