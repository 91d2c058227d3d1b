#pragma once
// A sink that keeps entries as a map does (insertion order, later values win) and the skipped
// lines, for the table reader tests.

#include "toolkit/translation/TableSink.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Translation {

class RecordingSink : public TableSink {
  public:
    void Set(std::string key, std::string text) override {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const auto& entry) { return entry.first == key; });
        if (found == entries.end()) {
            entries.emplace_back(std::move(key), std::move(text));
        } else {
            found->second = std::move(text);
        }
    }
    void Skip(std::string_view why) override { skipped.emplace_back(why); }

    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> skipped;
};

}  // namespace Norvale::Translation
