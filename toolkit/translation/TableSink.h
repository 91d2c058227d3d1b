#pragma once
// What a table reader hands its entries to: the translation map when a translator is built, a
// plain list in tests and in the fuzz target.

#include <string>
#include <string_view>

namespace Norvale::Translation {

class TableSink {
  public:
    virtual ~TableSink() = default;
    // Sets the entry of an upper-cased key; a later entry of the same key replaces it.
    virtual void Set(std::string key, std::string text) = 0;
    // A line the reader could not use and left out; `why` names the line (by its key, never whole:
    // a line may be megabytes long) and the reason.
    virtual void Skip(std::string_view why) = 0;
};

}  // namespace Norvale::Translation
