/*
 * Keeps a list of the AppsFlyer calls made to it in place of sending them anywhere. The SDK
 * methods pack their arguments into an AppsFlyerSdkCall and hand it to Record, which writes the
 * journal line, looks up a scripted failure, stores the call and then throws that failure if there
 * is one. One mutex guards the list, the failures and the journal stream, so list and journal keep
 * the same order when several threads call.
 */
#include "host/analytics/RecordingAppsFlyerSdk.h"

#include "platform_if/config/HostConfiguration.h"
#include "platform_if/runtime/Exceptions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace Norvale::Host {
namespace {

// FailWith accepts these names and Record looks failures up by the name a method passes, so a new
// SDK method needs its exact name here before it can be told to fail.
constexpr std::array<std::string_view, 6> kCallNames{
    "SetKey", "SetDebugLogging", "SetAppId", "Start", "LogRichEvent", "SetCustomerUserId"};

// The largest size_t, an index no argument reaches, so nothing is redacted.
constexpr std::size_t kNoSecret = static_cast<std::size_t>(-1);

// Ordered JSON keeps the members as inserted. Line breaks inside texts are escaped, so one call
// stays on one line.
std::string JournalLine(const AppsFlyerSdkCall& call, std::size_t secretArgument) {
    nlohmann::ordered_json line;
    line["call"] = call.Name;
    auto arguments = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < call.Arguments.size(); ++i) {
        arguments.push_back(i == secretArgument ? std::string("<redacted>") : call.Arguments[i]);
    }
    line["arguments"] = std::move(arguments);
    if (call.Name == "LogRichEvent") {
        auto values = nlohmann::ordered_json::object();
        for (const auto& [key, value] : call.Values) values[key] = value;
        line["values"] = std::move(values);
    }
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

RecordingAppsFlyerSdkSettings RecordingAppsFlyerSdkSettings::FromHostConfiguration() {
    const auto journal = Engine::HostSettings::Get(Engine::HostSettings::AppsFlyerJournal);
    if (journal.empty()) return {};
    return {.JournalFile = std::filesystem::path(journal)};
}

RecordingAppsFlyerSdk::RecordingAppsFlyerSdk(RecordingAppsFlyerSdkSettings settings) {
    if (settings.JournalFile) {
        // Appending keeps the lines of earlier runs. A missing file is created, a missing
        // directory is not and ends in the exception below.
        journal_.emplace(*settings.JournalFile, std::ios::app);
        if (!*journal_) {
            throw System::InvalidOperationException("Cannot open the AppsFlyer journal file " +
                                                    settings.JournalFile->string() + ".");
        }
    }
}

void RecordingAppsFlyerSdk::SetKey(const std::string& devKey) {
    Record({"SetKey", {devKey}, {}}, 0);
}

void RecordingAppsFlyerSdk::SetDebugLogging(bool on) {
    Record({"SetDebugLogging", {on ? "true" : "false"}, {}}, kNoSecret);
}

void RecordingAppsFlyerSdk::SetAppId(const std::string& appId) {
    Record({"SetAppId", {appId}, {}}, kNoSecret);
}

void RecordingAppsFlyerSdk::Start(const std::string& devKey, const std::string& callbackObject) {
    Record({"Start", {devKey, callbackObject}, {}}, 0);
}

void RecordingAppsFlyerSdk::LogRichEvent(const std::string& eventName,
                                         const Engine::AppsFlyerEventValues& values) {
    Record({"LogRichEvent", {eventName}, values}, kNoSecret);
}

void RecordingAppsFlyerSdk::SetCustomerUserId(const std::string& userId) {
    Record({"SetCustomerUserId", {userId}, {}}, kNoSecret);
}

void RecordingAppsFlyerSdk::FailWith(const std::string& callName, std::exception_ptr error) {
    if (std::ranges::find(kCallNames, callName) == kCallNames.end()) {
        throw System::ArgumentException("No AppsFlyer call is named \"" + callName + "\".",
                                        "callName");
    }
    const std::lock_guard lock(mutex_);
    // A second failure for the same name replaces the first. A null pointer is stored too, but
    // Record then throws nothing.
    failures_[callName] = std::move(error);
}

void RecordingAppsFlyerSdk::StopFailing() {
    const std::lock_guard lock(mutex_);
    failures_.clear();
}

std::vector<AppsFlyerSdkCall> RecordingAppsFlyerSdk::Calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

void RecordingAppsFlyerSdk::ClearCalls() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

void RecordingAppsFlyerSdk::Record(AppsFlyerSdkCall call, std::size_t secretArgument) {
    // Holds its own reference to the exception, so StopFailing may clear the map between the
    // unlock and the throw.
    std::exception_ptr failure;
    {
        const std::lock_guard lock(mutex_);
        if (journal_) *journal_ << JournalLine(call, secretArgument) << '\n' << std::flush;
        if (const auto found = failures_.find(call.Name); found != failures_.end()) {
            failure = found->second;
        }
        // Moved last, because the journal line and the lookup still read the call.
        calls_.push_back(std::move(call));
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Norvale::Host
