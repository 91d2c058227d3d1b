#pragma once
// The lines of several table texts read as one: the texts are taken last first and joined by line
// feeds, and a line ends at "\n", "\r" or "\r\n". Joining only ever adds an empty line, which no
// table format reads, so the texts are walked in place instead of being copied into one.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace Norvale::Translation {

template <class OnLine>
void ForEachLine(std::string_view text, OnLine&& onLine) {
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            onLine(text.substr(start));
            return;
        }
        onLine(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
}

// Calls onLine(line) for every line of the texts joined last first: the templates, then the
// fallback language, then the selected one, so that a later line of the same key wins.
template <class OnLine>
void ForEachJoinedLine(std::span<const std::string_view> texts, OnLine&& onLine) {
    for (auto text = texts.rbegin(); text != texts.rend(); ++text) ForEachLine(*text, onLine);
}

}  // namespace Norvale::Translation
