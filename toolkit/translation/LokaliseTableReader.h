#pragma once
// Reads tables of the key-value export format into a sink, one entry per line:
//
//   greeting,"Hello"
//   coins,"{""one"":""@%1 coin"",""other"":""@%1 coins""}"
//
// The key is the part before the first ',' (upper-cased), the value the rest without the double
// quotes at its start and end. An ordinary value is stored under KEY and TID_KEY. A value that
// begins with "{", ends with "}" and holds a ',' is a plural object: its doubled quotes are made
// single, it is read as JSON, and its texts "one" and "other" give KEY, KEY.ONE, KEY.OTHER,
// TID_KEY and TID_KEY_PLURAL. A line without a ',' adds nothing; a plural object that is not JSON
// or lacks one of its two texts is skipped and reported to the sink.

#include "toolkit/translation/TableSink.h"

#include <span>
#include <string_view>

namespace Norvale::Translation {

namespace LokaliseTable {
inline constexpr char Spliter = ',';
}  // namespace LokaliseTable

void ReadLokaliseTables(std::span<const std::string_view> languagesData, TableSink& sink);

}  // namespace Norvale::Translation
