/*
 * Splits each line at its first comma and writes the value under several keys, so that look-ups
 * with and without the TID_ prefix both find it. Lines are handled independently, with no state
 * kept between them. A value shaped like a plural object takes its own path through JSON and is
 * either written whole or reported and left out.
 */
#include "toolkit/translation/LokaliseTableReader.h"

#include "toolkit/translation/KeyCase.h"
#include "toolkit/translation/TableLines.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace Norvale::Translation {
namespace {

constexpr auto Spliter = LokaliseTable::Spliter;
constexpr std::size_t KeyShownInReports = 64;

std::string_view TrimQuotes(std::string_view value) {
    const auto first = value.find_first_not_of('"');
    // Empty or made of quotes alone; past this point the search from the end is sure to find
    // something.
    if (first == std::string_view::npos) return {};
    return value.substr(first, value.find_last_not_of('"') + 1 - first);
}

// "^\{.*,.*\}$" on a line, which holds no line feed.
bool ContainsPlural(std::string_view value) {
    // Three is the length of the shortest match, "{,}", and the size test also protects front and
    // back from an empty value.
    return value.size() >= 3 && value.front() == '{' && value.back() == '}' &&
           value.substr(1, value.size() - 2).find(',') != std::string_view::npos;
}

std::string Undoubled(std::string_view value) {
    std::string single;
    single.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        single.push_back(value[i]);
        // Skips the second quote of a pair, so ""one"" becomes "one".
        if (value[i] == '"' && i + 1 < value.size() && value[i + 1] == '"') ++i;
    }
    return single;
}

const std::string* TextMember(const nlohmann::json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string()) return nullptr;
    // Points into the JSON object, so it is valid only as long as that object lives.
    return member->get_ptr<const std::string*>();
}

void Plural(const std::string& key, std::string_view value, TableSink& sink) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // ends in the skip below.
    const auto object = nlohmann::json::parse(Undoubled(value), nullptr, false);
    const auto* one = object.is_object() ? TextMember(object, "one") : nullptr;
    const auto* other = object.is_object() ? TextMember(object, "other") : nullptr;
    if (one == nullptr || other == nullptr) {
        sink.Skip("plural value of " + key.substr(0, KeyShownInReports) +
                  " is not a JSON object with the texts \"one\" and \"other\"");
        return;
    }
    sink.Set(key, *one);
    sink.Set(key + ".ONE", *one);
    sink.Set(key + ".OTHER", *other);
    sink.Set("TID_" + key, *one);
    // This is the key TranslateSingularOrPlural asks for when it is given "TID_" plus the key and
    // a number other than 1.
    sink.Set("TID_" + key + "_PLURAL", *other);
}

void Line(std::string_view line, TableSink& sink) {
    const auto split = line.find(Spliter);
    if (split == std::string_view::npos) return;
    const auto key = ToUpperKey(line.substr(0, split));
    const auto value = TrimQuotes(line.substr(split + 1));
    // Tested after trimming, because an exported plural is wrapped in quotes and would not begin
    // with a brace before.
    if (ContainsPlural(value)) {
        Plural(key, value, sink);
        return;
    }
    sink.Set(key, std::string(value));
    sink.Set("TID_" + key, std::string(value));
}

}  // namespace

void ReadLokaliseTables(std::span<const std::string_view> languagesData, TableSink& sink) {
    ForEachJoinedLine(languagesData, [&](std::string_view line) { Line(line, sink); });
}

}  // namespace Norvale::Translation
