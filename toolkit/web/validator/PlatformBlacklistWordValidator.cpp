/*
 * Asks the validation service about a phrase and turns its answer into a result. Validate fills in
 * the URL template, posts through the client and hands the text to ReadAnswer, which reads both
 * members through TextForm. A failed post becomes an empty stream and then a passing result, while
 * an unreadable answer stays an error. That difference rests on the order of the stream's
 * operators.
 */
#include "toolkit/web/validator/PlatformBlacklistWordValidator.h"

#include "core/logger/DefaultLogFormatterService.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/AsciiCase.h"
#include "platform_if/runtime/Exceptions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace Com::Norvale::Infrastructure {

using BlacklistValidator::Domain::ValidationRequest;
using BlacklistValidator::Domain::ValidationResult;

namespace {

// A value's text form: a string as it is, true and false as "True" and "False", null as "",
// anything else as its JSON text.
std::string TextForm(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_null()) return "";
    // A number comes out as its digits, so a "valid" of 1 becomes "1", which ParseBoolean rejects.
    return value.dump();
}

bool ParseBoolean(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text with nothing but blanks needs its own branch, since substr throws when it starts at
    // npos. For " false " first is 1 and the last non-blank is at 5, so 5 - 1 + 1 = 5 characters
    // are kept.
    const auto trimmed = first == std::string::npos
                             ? std::string()
                             : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    const auto lower = System::Text::ToLower(trimmed);
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw System::FormatException("String '" + text + "' was not recognized as a valid Boolean.");
}

}  // namespace

PlatformBlacklistWordValidator::PlatformBlacklistWordValidator(
    std::shared_ptr<const WWWClient> client, std::string url, std::string appId)
    : client_(std::move(client)), url_(std::move(url)), appId_(std::move(appId)) {}

std::string PlatformBlacklistWordValidator::ValidationUrl(const std::string& localeId) const {
    // Base "Base", id "AB" and locale "fr_FR" give "base/games/ab/phrases/fr_fr/validate". The
    // template supplies the slash after the base, so the base should not end in one.
    auto url = ::Norvale::Logger::ReplaceAll(ValidationResourceUrlTemplate, UrlToken,
                                             System::Text::ToLower(url_));
    url = ::Norvale::Logger::ReplaceAll(std::move(url), ApplicationIdToken,
                                        System::Text::ToLower(appId_));
    return ::Norvale::Logger::ReplaceAll(std::move(url), LocaleIdToken,
                                         System::Text::ToLower(localeId));
}

ValidationResult PlatformBlacklistWordValidator::ReadAnswer(const std::string& text) {
    nlohmann::json answer;
    try {
        answer = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Rethrown as FormatException so that every malformed answer rejected here fails with the
        // same type, whether the JSON or its shape is wrong.
        throw System::FormatException(std::string("The validation answer is not JSON: ") +
                                      error.what());
    }
    if (!answer.is_object()) {
        throw System::FormatException("The validation answer is not a JSON object.");
    }
    const std::map<std::string, nlohmann::json> members = answer;
    // An answer without "valid" counts as a rejection, unlike a post that fails, which lets the
    // phrase pass.
    bool isValid = false;
    if (const auto valid = members.find(ValidField); valid != members.end()) {
        isValid = ParseBoolean(TextForm(valid->second));
    }
    std::vector<std::string> words;
    if (const auto blacklisted = members.find(BlacklistedField); blacklisted != members.end()) {
        // A null "blacklisted" is refused too; only a missing member gives the empty list.
        if (!blacklisted->second.is_array()) {
            throw System::FormatException("The validation answer's \"blacklisted\" is not a list.");
        }
        for (const auto& word : blacklisted->second) words.push_back(TextForm(word));
    }
    return ValidationResult(isValid, std::move(words));
}

Reactive::Observable<ValidationResult> PlatformBlacklistWordValidator::Validate(
    const std::string& localeId, const ValidationRequest& request) const {
    // The Catch stands before the Select so that it swallows post failures only. Placed after it,
    // it would also turn unreadable answers into passing results.
    const auto answered =
        client_->Post(ValidationUrl(localeId), request).Catch([](std::exception_ptr) {
            return Reactive::Empty<std::string>();
        });
    return answered
        .Select([](const std::string& text) {
            try {
                return ReadAnswer(text);
            } catch (...) {
                // Logged here because the Do below sees results, not errors; the rethrow keeps
                // DefaultIfEmpty from supplying a passing result.
                Engine::ConsoleLog::Exception(std::current_exception());
                throw;
            }
        })
        .DefaultIfEmpty(ValidationResult(true, {}))
        .Do([](const ValidationResult& result) { Engine::ConsoleLog::Info(result.ToString()); });
}

}  // namespace Com::Norvale::Infrastructure
