#pragma once
// The web client's map of text to text (headers, query and path parameters): entries enumerate in
// the order their keys were first added, and setting an existing key replaces its value in place.
// Requests share these maps through TextMapPtr, so a change made through one request is seen by
// every request that holds the same map.
//
//   TextMap headers{{"tag", "A"}};
//   headers.Set("tag", "B");        // still one entry, still first
//   headers.Get("tag").Value();     // "B"

#include "core/maybe/Maybe.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Norvale::Web::Client {

class TextMap {
  public:
    using Entry = std::pair<std::string, std::string>;
    using const_iterator = std::vector<Entry>::const_iterator;

    TextMap() = default;
    TextMap(std::initializer_list<Entry> entries);

    void Set(std::string key, std::string value);
    Functional::Maybe::Maybe<std::string> Get(std::string_view key) const;
    bool ContainsKey(std::string_view key) const;

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    friend bool operator==(const TextMap&, const TextMap&) = default;

  private:
    std::vector<Entry> entries_;
};

using TextMapPtr = std::shared_ptr<TextMap>;

}  // namespace Norvale::Web::Client
