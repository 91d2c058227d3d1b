/*
 * Parses, reads, writes and extends URIs on top of Boost.URL. Text that does not parse leaves the
 * Uri constructor and AppendQuery as a UriFormatException from ThrowInvalid, which
 * Codec<Uri>::Read turns into a JsonSerializationException. An empty Uri and JSON null stand for
 * each other in both directions.
 */
#include "core/json/Uri.h"

#include "core/json/JsonExceptions.h"
#include "core/json/UriFormatException.h"

#include <boost/url/encode.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/rfc/unreserved_chars.hpp>

namespace Norvale::Json {
namespace {

namespace urls = boost::urls;

// Quotes at most 64 bytes of the text: one of 70 shows its first 64 and "...".
[[noreturn]] void ThrowInvalid(std::string_view text, const boost::system::error_code& error) {
    constexpr std::size_t Shown = 64;
    throw UriFormatException("Invalid URI: " + std::string(text.substr(0, Shown)) +
                             (text.size() > Shown ? "..." : "") + " (" + error.message() + ")");
}

}  // namespace

Uri::Uri(std::string_view text) {
    auto parsed = urls::parse_uri(text);
    if (!parsed) ThrowInvalid(text, parsed.error());
    // The parse result is only a view into `text`; this assignment copies the characters, so the
    // Uri does not depend on the caller's buffer.
    url_ = *parsed;
}

void Codec<Uri>::Write(JsonTree& tree, const Uri& value, const WriteOptions&) {
    if (value.IsEmpty()) {
        tree = nullptr;
    } else {
        tree = value.ToString();
    }
}

void Codec<Uri>::Read(const JsonValue& json, Uri& value, const ReadOptions&) {
    if (json.IsNull()) {
        value = Uri();
        return;
    }
    // Other kinds are turned away first because AsString() requires a string.
    if (json.IsContainer()) Detail::ThrowCannotRead(json, "URI");
    if (json.Kind() != JsonKind::String) Detail::ThrowCannotConvert(json, "URI");
    try {
        value = Uri(json.AsString());
    } catch (const UriFormatException& error) {
        throw JsonSerializationException(error.what());
    }
}

namespace UriText {

std::string EscapeDataString(std::string_view text) {
    return urls::encode(text, urls::unreserved_chars);
}

std::string AppendQuery(std::string_view url, std::span<const QueryEntry> entries) {
    auto parsed = urls::parse_uri_reference(url);
    if (!parsed) ThrowInvalid(url, parsed.error());
    urls::url joined = *parsed;
    // "?" alone and a trailing "&" hold no entry: the new ones follow without an empty one.
    std::string query(joined.encoded_query());
    while (query.ends_with('&')) query.pop_back();
    if (query.empty()) {
        joined.remove_query();
    } else {
        joined.set_encoded_query(query);
    }
    for (const auto& [key, value] : entries) {
        // Encoding first keeps a "&" or "=" inside an entry from splitting it, and pct_string_view
        // accepts only valid escapes.
        const std::string encodedKey = EscapeDataString(key);
        const std::string encodedValue = EscapeDataString(value);
        joined.encoded_params().append(
            {urls::pct_string_view(encodedKey), urls::pct_string_view(encodedValue)});
    }
    return std::string(joined.buffer());
}

}  // namespace UriText

}  // namespace Norvale::Json
