/*
 * Turns JSON text into the document model and back, with nlohmann-json doing the parsing and the
 * dumping. For reading, sax_parse sends events to a TreeBuilder, which keeps a stack of open
 * containers, attaches each value to the innermost one and records the first refusal for ParseText
 * to throw. For writing, TreeAt copies the model into a JsonTree, which is then dumped.
 * ConvertTree goes the other way, from a JsonTree to the model. All three paths check nesting
 * against MaxDepth, which bounds the two recursive walks.
 */
#include "core/json/JsonText.h"

#include "core/json/JsonExceptions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

namespace Norvale::Json {

namespace {

using NlohmannJson = nlohmann::json;

// Strips nlohmann's "[json.exception.parse_error.101] " prefix: callers see the reason only.
std::string ReasonOf(const std::exception& error) {
    std::string message = error.what();
    // A message without this prefix, or without its closing "] ", is returned whole.
    if (message.rfind("[json.exception.", 0) == 0) {
        const auto end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    return message;
}

// At most a few dozen bytes of `text`, cut before a UTF-8 sequence, with "..." when cut: a
// message never carries a whole 50 MB token.
std::string Excerpt(std::string_view text) {
    constexpr std::size_t Longest = 32;
    if (text.size() <= Longest) return std::string(text);
    // text[end] is the first byte dropped. While it is a continuation byte (10xxxxxx) the cut
    // moves back to the lead byte, so no sequence is split: for a two-byte character at bytes 31
    // and 32, end goes from 32 to 31 and bytes 0 to 30 are kept.
    std::size_t end = Longest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

// nlohmann's reason with the token it quotes ("last read: '...'", "number overflow parsing
// '...'") cut to an excerpt; the reason already names the line and column.
std::string ParseErrorReason(const std::exception& error) {
    const std::string message = ReasonOf(error);
    const auto open = message.find('\'');
    // The last quote, not the next one, so that quotes inside the token stay within the part that
    // is cut.
    const auto close = message.rfind('\'');
    // With a single quote in the message, find and rfind give the same position, and there is no
    // token to shorten.
    if (open == std::string::npos || close <= open) return message;
    return message.substr(0, open + 1) +
           Excerpt(std::string_view(message).substr(open + 1, close - open - 1)) +
           message.substr(close);
}

// Builds our tree from nlohmann's SAX events. Parsing stops at the first refused event.
class TreeBuilder {
  public:
    using number_integer_t = NlohmannJson::number_integer_t;
    using number_unsigned_t = NlohmannJson::number_unsigned_t;
    using number_float_t = NlohmannJson::number_float_t;
    using string_t = NlohmannJson::string_t;
    using binary_t = NlohmannJson::binary_t;

    // The smaller of the two depths applies, so settings can tighten the limit but not raise it
    // past MaxDepth.
    TreeBuilder(RootKind root, const ReaderSettings& settings)
        : root_(root),
          maxDepth_(std::min(settings.MaxDepth, MaxDepth)),
          maxArrayElements_(settings.MaxArrayElements),
          readsDates_(settings.Dates == DateParseHandling::DateTime) {}

    bool null() { return Place(JsonValue()); }
    bool boolean(bool value) { return Place(JsonValue::Boolean(value)); }
    bool number_integer(number_integer_t value) { return Place(JsonValue::Integer(value)); }
    // The parser reports integers without a minus sign here, so 1 arrives unsigned. Whatever fits
    // a signed 64-bit integer becomes Integer, which gives 1 and -1 the same kind;
    // 9223372036854775808 is the first value kept as Unsigned.
    bool number_unsigned(number_unsigned_t value) {
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Place(JsonValue::Integer(static_cast<std::int64_t>(value)));
        }
        return Place(JsonValue::Unsigned(value));
    }
    bool number_float(number_float_t value, const string_t& text) {
        // The message quotes the number as it was written, since the value itself is no more than
        // an infinity by now.
        if (!std::isfinite(value)) return Fail("number " + Excerpt(text) + " is out of range");
        return Place(JsonValue::Float(value));
    }
    bool string(string_t& value) {
        // ParseDate runs only when the settings ask for dates; text it does not accept falls
        // through and stays a string.
        if (readsDates_) {
            if (const auto date = ParseDate(value); date.HasValue()) {
                return Place(JsonValue::Date(date.Value()));
            }
        }
        return Place(JsonValue::String(std::move(value)));
    }
    bool binary(binary_t&) { return Fail("binary values are not JSON text"); }

    bool start_object(std::size_t) {
        auto node = std::make_shared<JsonObjectNode>();
        // Taken before the move below, which empties `node`. The tree owns the object from then
        // on, and the frame only points at it.
        JsonObjectNode* raw = node.get();
        if (!Open(JsonValue::Object(std::move(node)))) return false;
        // Pushed after Open, because Open places the new object in the frame at the back, which
        // must still be its parent. The object is attached while empty and filled through `raw` as
        // its members arrive.
        frames_.push_back({raw, nullptr, {}});
        return true;
    }
    bool key(string_t& name) {
        // Held until the member's value arrives in Place. A nested container gets a frame of its
        // own, so its keys do not touch this one.
        frames_.back().key = std::move(name);
        return true;
    }
    bool end_object() {
        frames_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        auto node = std::make_shared<JsonArrayNode>();
        JsonArrayNode* raw = node.get();
        // The order is that of start_object: check and attach to the parent first, then make the
        // array the innermost frame.
        if (!Open(JsonValue::Array(std::move(node)))) return false;
        frames_.push_back({nullptr, raw, {}});
        return true;
    }
    bool end_array() {
        frames_.pop_back();
        return true;
    }
    // Called by the parser for malformed text. Returning false ends sax_parse, so the error
    // reaches ParseText as a message and not as an nlohmann exception.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        return Fail(ParseErrorReason(error));
    }

    const std::string& Error() const { return error_; }
    // Moves the tree out, so it is to be called once, after a parse that succeeded.
    JsonValue TakeResult() { return std::move(result_); }

  private:
    // One open container. Just one of `object` and `array` is set, and Place tells them apart by
    // testing `object`; `key` matters for objects only. The pointers stay valid because the
    // container is already attached to the tree when its frame is pushed.
    struct Frame {
        JsonObjectNode* object;
        JsonArrayNode* array;
        std::string key;
    };

    bool Fail(std::string message) {
        // The first message is kept, as it names what stopped the parsing.
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    bool Open(JsonValue container) {
        // frames_ counts the containers already open, so with a limit of 2 the text [[1]] is read
        // and a third bracket is refused. A limit of 0 still lets a scalar root through.
        if (frames_.size() >= maxDepth_) {
            return Fail("JSON nests deeper than " + std::to_string(maxDepth_) + " levels");
        }
        return Place(std::move(container));
    }

    // Every value, scalar or container, enters the tree here: as the root when no container is
    // open, else in the innermost one.
    bool Place(JsonValue value) {
        if (frames_.empty()) {
            // The kind is checked as soon as the root starts, so an array given where an object is
            // required is refused before its elements are read.
            const JsonKind kind = value.Kind();
            if (root_ == RootKind::Object && kind != JsonKind::Object) {
                return Fail("expected a JSON object, found " + std::string(KindName(kind)));
            }
            if (root_ == RootKind::Array && kind != JsonKind::Array) {
                return Fail("expected a JSON array, found " + std::string(KindName(kind)));
            }
            result_ = std::move(value);
            return true;
        }
        Frame& frame = frames_.back();
        if (frame.object) {
            // A repeated name keeps its first place and its last value.
            frame.object->Set(std::move(frame.key), std::move(value));
            // The key was moved from, which leaves its content unspecified; clearing it makes the
            // frame ready for the next name.
            frame.key.clear();
        } else {
            // Tested before appending: with a limit of 3, the fourth element finds a size of 3 and
            // is refused. A container is placed when it opens, so one too many is refused before
            // its content is read.
            if (frame.array->Size() >= maxArrayElements_) {
                return Fail("a JSON array holds more than " + std::to_string(maxArrayElements_) +
                            " elements");
            }
            frame.array->Append(std::move(value));
        }
        return true;
    }

    RootKind root_;
    std::size_t maxDepth_;
    std::size_t maxArrayElements_;
    bool readsDates_;
    std::vector<Frame> frames_;
    JsonValue result_;
    std::string error_;
};

// The root is at depth 0, so a value inside MaxDepth nested containers has depth MaxDepth and
// still passes.
void CheckDepth(std::size_t depth) {
    if (depth > MaxDepth) {
        throw JsonSerializationException("JSON nests deeper than " + std::to_string(MaxDepth) +
                                         " levels");
    }
}

// Moves the tree's text out when it may (Tree is a non-const JsonTree), copies it otherwise.
template <class Tree>
JsonValue ConvertTree(Tree& tree, std::size_t depth) {
    constexpr bool canMove = !std::is_const_v<Tree>;
    // Runs before the value is looked at, so the recursion ends at the limit however deep the tree
    // is.
    CheckDepth(depth);
    switch (tree.type()) {
        case nlohmann::json::value_t::null:
        case nlohmann::json::value_t::discarded:
            return JsonValue();
        case nlohmann::json::value_t::boolean:
            return JsonValue::Boolean(tree.template get<bool>());
        case nlohmann::json::value_t::number_integer:
            return JsonValue::Integer(tree.template get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned: {
            const auto value = tree.template get<std::uint64_t>();
            // The same split as in TreeBuilder::number_unsigned, so a number gets one kind whether
            // it comes from text or from a tree.
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return JsonValue::Integer(static_cast<std::int64_t>(value));
            }
            return JsonValue::Unsigned(value);
        }
        case nlohmann::json::value_t::number_float: {
            const auto value = tree.template get<double>();
            if (!std::isfinite(value)) {
                throw JsonSerializationException("a float that is not finite has no JSON form");
            }
            return JsonValue::Float(value);
        }
        case nlohmann::json::value_t::string: {
            auto& text = tree.template get_ref<
                std::conditional_t<canMove, std::string&, const std::string&>>();
            if constexpr (canMove) {
                return JsonValue::String(std::move(text));
            } else {
                return JsonValue::String(text);
            }
        }
        case nlohmann::json::value_t::object: {
            using Members =
                std::conditional_t<canMove, JsonTree::object_t&, const JsonTree::object_t&>;
            auto node = std::make_shared<JsonObjectNode>();
            auto& members = tree.template get_ref<Members>();
            node->Reserve(members.size());
            // `auto&` keeps the constness of the tree, so the recursive call moves or copies just
            // as this one does. Names are copied in both cases.
            for (auto& member : members)
                node->Set(member.first, ConvertTree(member.second, depth + 1));
            return JsonValue::Object(std::move(node));
        }
        case nlohmann::json::value_t::array: {
            using Elements =
                std::conditional_t<canMove, JsonTree::array_t&, const JsonTree::array_t&>;
            auto node = std::make_shared<JsonArrayNode>();
            auto& elements = tree.template get_ref<Elements>();
            node->Reserve(elements.size());
            for (auto& element : elements) node->Append(ConvertTree(element, depth + 1));
            return JsonValue::Array(std::move(node));
        }
        case nlohmann::json::value_t::binary:
            break;
    }
    // Reached by binary values alone: each other case returns or throws.
    throw JsonSerializationException("binary values have no JSON form");
}

}  // namespace

JsonValue ParseText(std::string_view text, RootKind root, const ReaderSettings& settings) {
    TreeBuilder builder(root, settings);
    const bool parsed = NlohmannJson::sax_parse(text.begin(), text.end(), &builder);
    // A syntax error and a refusal by the builder both arrive as false, with the reason in
    // Error(). Text after a complete root also fails here, and the finished tree is dropped with
    // the builder.
    if (!parsed) {
        throw JsonReaderException(builder.Error().empty() ? "the text is not JSON"
                                                          : builder.Error());
    }
    return builder.TakeResult();
}

namespace {

JsonTree TreeAt(const JsonValue& value, DateForm dates, std::size_t depth) {
    // Only containers count. The root is at depth 0, so the innermost container allowed is at
    // MaxDepth - 1, and a scalar inside it passes at depth MaxDepth. Checking before the loops
    // below keeps an overlong chain from using up the stack.
    if (value.IsContainer() && depth >= MaxDepth) {
        throw JsonWriterException("JSON nests deeper than " + std::to_string(MaxDepth) +
                                  " levels and cannot be written");
    }
    switch (value.Kind()) {
        case JsonKind::Null:
            return JsonTree();
        case JsonKind::Boolean:
            return JsonTree(value.AsBoolean());
        case JsonKind::Integer:
            return JsonTree(value.AsInteger());
        case JsonKind::Unsigned:
            return JsonTree(value.AsUnsigned());
        case JsonKind::Float:
            return JsonTree(value.AsFloat());
        case JsonKind::String:
            return JsonTree(value.AsString());
        case JsonKind::Date:
            // JSON has no date type, so a date becomes a string in the requested form.
            return JsonTree(FormatDate(value.AsDate(), dates));
        case JsonKind::Object: {
            JsonTree tree = JsonTree::object();
            // Our members are already unique: append without ordered_map's linear key search.
            auto& members =
                static_cast<JsonTree::object_t::Container&>(tree.get_ref<JsonTree::object_t&>());
            members.reserve(value.AsObject()->Size());
            for (const auto& [key, member] : value.AsObject()->Members()) {
                members.emplace_back(key, TreeAt(member, dates, depth + 1));
            }
            return tree;
        }
        case JsonKind::Array: {
            JsonTree tree = JsonTree::array();
            auto& elements = tree.get_ref<JsonTree::array_t&>();
            elements.reserve(value.AsArray()->Size());
            for (const auto& element : value.AsArray()->Elements()) {
                elements.push_back(TreeAt(element, dates, depth + 1));
            }
            return tree;
        }
    }
    // Each case above returns, so null stands only for a kind that is not listed.
    return JsonTree();
}

}  // namespace

JsonTree ToTree(const JsonValue& value, DateForm dates) {
    return TreeAt(value, dates, 0);
}

std::string WriteText(const JsonTree& tree) {
    // dump throws type_error for a string that is not UTF-8. It is rethrown as the writer's own
    // exception, so callers need not know nlohmann's types.
    try {
        return tree.dump();
    } catch (const nlohmann::json::type_error& error) {
        throw JsonWriterException(ReasonOf(error));
    }
}

std::string WriteIndentedText(const JsonTree& tree, int indent) {
    try {
        // An indent of 0 gives line breaks without spaces, and a negative one gives the compact
        // form.
        return tree.dump(indent);
    } catch (const nlohmann::json::type_error& error) {
        throw JsonWriterException(ReasonOf(error));
    }
}

std::string WriteText(const JsonValue& value, DateForm dates) {
    // The whole tree is built before any text is, so nesting that is too deep throws without
    // partial output.
    return WriteText(ToTree(value, dates));
}

JsonValue FromTree(const JsonTree& tree) {
    return ConvertTree(tree, 0);
}

JsonValue FromTree(JsonTree&& tree) {
    // Takes the content over from the caller, even when the conversion then throws. `owned` is not
    // const, which selects the ConvertTree that moves strings out.
    JsonTree owned = std::move(tree);
    return ConvertTree(owned, 0);
}

}  // namespace Norvale::Json
