#pragma once
// Reading JSON text into the document model and writing it back, both through nlohmann-json:
// its SAX parser feeds the tree directly, and the writer dumps an nlohmann tree made from ours.
//
//   JsonValue root = ParseText(R"({"a":[1,2]})", RootKind::Object);
//   WriteText(root, DateForm::Iso);   // {"a":[1,2]}

#include "core/json/IsoDateTime.h"
#include "core/json/JsonValue.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace Norvale::Json {

// The nlohmann tree that conversions write into: members keep their insertion order.
using JsonTree = nlohmann::ordered_json;

enum class RootKind { Any, Object, Array };

// What the reader makes of date-shaped text: text (the default) or dates.
enum class DateParseHandling { None, DateTime };

// The reader's rules; the defaults are what every reading without settings uses.
struct ReaderSettings {
    DateParseHandling Dates = DateParseHandling::None;
    // At most MaxDepth; a lower bound refuses shallower text.
    std::size_t MaxDepth = Json::MaxDepth;
    // An array of more elements is refused at the first one too many, so a reader that knows
    // how long its lists can be never builds a longer one.
    std::size_t MaxArrayElements = std::numeric_limits<std::size_t>::max();
};

// Throws JsonReaderException for text that is not one JSON value (malformed, not UTF-8, trailing
// text), whose root is not of the requested kind, that nests deeper than MaxDepth, that holds an
// array longer than MaxArrayElements, or that holds a number no double can hold. By default text
// stays text: date-shaped strings are not turned into dates.
JsonValue ParseText(std::string_view text, RootKind root = RootKind::Any,
                    const ReaderSettings& settings = {});

// Compact text: no spaces or line breaks, members in order, dates in the given form. Throws
// JsonWriterException for text that is not UTF-8 or containers nested deeper than MaxDepth.
std::string WriteText(const JsonValue& value, DateForm dates);
std::string WriteText(const JsonTree& tree);
// As WriteText, each member and element on a line of its own, indented by `indent` spaces a level.
std::string WriteIndentedText(const JsonTree& tree, int indent);

// Throws JsonWriterException for containers nested deeper than MaxDepth.
JsonTree ToTree(const JsonValue& value, DateForm dates);
// Throws JsonSerializationException for a tree deeper than MaxDepth, a float that is not finite
// or binary data.
JsonValue FromTree(const JsonTree& tree);
JsonValue FromTree(JsonTree&& tree);

}  // namespace Norvale::Json
