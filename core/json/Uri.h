#pragma once
// An absolute URI (RFC 3986) over Boost.URL: what JsonObject::GetUri reads and Add writes, as
// its text. A default Uri is empty, which is what JSON null reads as.
//
//   Uri uri("https://api.example.net:8443/users/7?season=3");
//   uri.Host();     // "api.example.net"
//   uri.Port();     // 8443
//   uri.ToString(); // the text as given
//
// The URL helpers below are what the web client builds its requests with.

#include "core/json/JsonCodec.h"

#include <boost/url/url.hpp>

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Norvale::Json {

class Uri {
  public:
    Uri() = default;
    // Throws UriFormatException for text that is not an absolute URI.
    explicit Uri(std::string_view text);

    bool IsEmpty() const { return url_.empty(); }
    std::string_view Scheme() const { return url_.scheme(); }
    // The host as written (a name, an IPv4 address or a bracketed IPv6 address).
    std::string_view Host() const { return url_.encoded_host(); }
    // -1 when the URI names no port.
    int Port() const { return url_.has_port() ? static_cast<int>(url_.port_number()) : -1; }
    // Path, query and fragment as written, percent-encoded.
    std::string_view Path() const { return url_.encoded_path(); }
    std::string_view Query() const { return url_.encoded_query(); }
    std::string_view Fragment() const { return url_.encoded_fragment(); }

    std::string ToString() const { return std::string(url_.buffer()); }

    friend bool operator==(const Uri& left, const Uri& right) {
        return left.url_.buffer() == right.url_.buffer();
    }

  private:
    boost::urls::url url_;
};

// Written as its text; read from text (a text that is not an absolute URI fails as a conversion
// error) or from JSON null, which reads as the empty Uri.
template <>
struct Codec<Uri> {
    static void Write(JsonTree& tree, const Uri& value, const WriteOptions& options);
    static void Read(const JsonValue& json, Uri& value, const ReadOptions& options);
};

namespace UriText {

// Percent-encodes every byte but the unreserved characters (A-Z a-z 0-9 - . _ ~).
std::string EscapeDataString(std::string_view text);

using QueryEntry = std::pair<std::string, std::string>;

// `url` with the entries as key=value (both percent-encoded) joined on, in order, after any query
// it holds and before its fragment. Throws UriFormatException when `url` is not a URI reference.
std::string AppendQuery(std::string_view url, std::span<const QueryEntry> entries);

}  // namespace UriText

}  // namespace Norvale::Json
