/*
 * Masks installation ids in the web client's lines before they reach the debug log. Write sends
 * each line through Redact, which first masks the ids shown as JSON members and remembers them,
 * then has the remembered values removed from the rest of the line. The list of values lasts as
 * long as the logger and grows with each new id.
 */
#include "app/shared/gateways/WebClientLogger.h"

#include "core/logger/Log.h"
#include "toolkit/web/RequestLog.h"

#include <algorithm>
#include <string_view>

namespace Norvale::Application {
namespace {

constexpr std::string_view Member = "\"installation_id\"";
constexpr std::string_view Mask = "\"<redacted>\"";
// Shorter values would redact common words; an installation id is far longer.
constexpr std::size_t RememberedLength = 8;

// The end of the JSON string starting at `open` (its opening quote), or npos.
std::size_t StringEnd(const std::string& text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Steps over the escaped character, so an escaped quote inside the value does not end
            // it.
            ++i;
        } else if (text[i] == '"') {
            return i;
        }
    }
    return std::string::npos;
}

}  // namespace

std::string WebClientLogger::Redacted(const std::string& message,
                                      std::vector<std::string>& values) {
    std::string text = message;
    std::size_t at = text.find(Member);
    while (at != std::string::npos) {
        std::size_t value = text.find_first_not_of(" \t\r\n", at + Member.size());
        if (value != std::string::npos && text[value] == ':') {
            value = text.find_first_not_of(" \t\r\n", value + 1);
        } else {
            // Without a colon the name is not a member, for instance when it stands as a value
            // itself; the text stays and the search moves on.
            value = std::string::npos;
        }
        std::size_t next = at + Member.size();
        if (value != std::string::npos && text[value] == '"') {
            const std::size_t end = StringEnd(text, value);
            // A line cut off inside the value has no closing quote, so everything from the opening
            // quote to the end is masked.
            const std::size_t length =
                end == std::string::npos ? text.size() - value : end + 1 - value;
            std::string secret = text.substr(
                value + 1, end == std::string::npos ? text.size() - value - 1 : end - value - 1);
            // A short value is still masked here, but not remembered; a known one is not added
            // twice.
            if (secret.size() >= RememberedLength &&
                std::find(values.begin(), values.end(), secret) == values.end()) {
                values.push_back(std::move(secret));
            }
            text.replace(value, length, Mask);
            // The search resumes behind the mask, counted in the changed text, because the
            // replacement may have moved everything after it.
            next = value + Mask.size();
        }
        at = text.find(Member, next);
    }
    return text;
}

std::string WebClientLogger::Redact(const std::string& message) {
    // Held over both steps, since the first adds to the list that the second reads.
    const std::lock_guard lock(mutex_);
    return Web::Client::RequestLog::RedactValues(Redacted(message, redactedValues_),
                                                 redactedValues_);
}

void WebClientLogger::Write(const std::string& tag, const std::string& message) {
    Logger::Log::Debug(tag, Redact(message));
}

}  // namespace Norvale::Application
