#include "toolkit/web/TextMap.h"

#include <algorithm>

namespace Norvale::Web::Client {

TextMap::TextMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

void TextMap::Set(std::string key, std::string value) {
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.first == key; });
    if (found != entries_.end()) {
        found->second = std::move(value);
    } else {
        entries_.emplace_back(std::move(key), std::move(value));
    }
}

Functional::Maybe::Maybe<std::string> TextMap::Get(std::string_view key) const {
    for (const auto& [name, value] : entries_) {
        if (name == key) return Functional::Maybe::ToMaybe(value);
    }
    return Functional::Maybe::Nothing;
}

bool TextMap::ContainsKey(std::string_view key) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.first == key; });
}

}  // namespace Norvale::Web::Client
