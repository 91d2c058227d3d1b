#pragma once
// Reads tables of the TID format into a sink:
//
//   TID ID;en
//   TID_GREETING;Hello
//   a continuation line, added to the text above after a line feed
//   "TID_QUOTED";"a quoted text, ""quotes"" doubled,
//   that may go on over lines until its closing quote"
//
// A key line starts with "TID" (exact case) and is split at every ';': the first field,
// upper-cased, is the key, the second the text, further fields are dropped. A key line without a
// ';' is ignored. A quoted key line (starting with "\"TID") drops the first character of its key
// and of its text field; the key loses its closing quote, and the text is CSV-quoted: doubled
// quotes stand for one, and its closing quote, on the key line or on a continuation line, ends it.
// Empty lines and lines before the first key line are skipped.

#include "toolkit/translation/TableSink.h"

#include <span>
#include <string_view>

namespace Norvale::Translation {

namespace CsvTable {
inline constexpr std::string_view TextIdKey = "TID";
inline constexpr std::string_view TextIdQuotedKey = "\"TID";
inline constexpr char Spliter = ';';
}  // namespace CsvTable

void ReadCsvTables(std::span<const std::string_view> languagesData, TableSink& sink);

}  // namespace Norvale::Translation
