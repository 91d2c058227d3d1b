/*
 * Records crash-reporter calls in memory and, when configured, as lines of a journal file. Both
 * public reporting methods build a name with positional arguments and pass it to one private step,
 * which writes the journal, stores the call and then throws any failure that was set. One mutex
 * guards the list, the failure and the stream, so journal order matches the order in memory.
 */
#include "host/crash/RecordingCrashReporter.h"

#include "platform_if/config/HostConfiguration.h"
#include "platform_if/runtime/Exceptions.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Norvale::Host {
namespace {

constexpr const char* kRecordNonFatal = "RecordNonFatal";
constexpr const char* kSetUserId = "SetUserId";

// The argument positions must match the order in which RecordNonFatal packs them. The ordered JSON
// type keeps members as inserted, so "call" comes first. A name other than RecordNonFatal is
// written as a user id call.
std::string JournalLine(const CrashReporterCall& call) {
    nlohmann::ordered_json line;
    line["call"] = call.Name;
    if (call.Name == kRecordNonFatal) {
        line["typeName"] = call.Arguments.at(0);
        line["message"] = call.Arguments.at(1);
        line["description"] = call.Arguments.at(2);
        line["stackTrace"] = call.Arguments.at(3);
    } else {
        line["userId"] = call.Arguments.at(0);
    }
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

RecordingCrashReporterSettings RecordingCrashReporterSettings::FromHostConfiguration() {
    const auto journal = Engine::HostSettings::Get(Engine::HostSettings::CrashReportJournal);
    if (journal.empty()) return {};
    return {.JournalFile = std::filesystem::path(journal)};
}

RecordingCrashReporter::RecordingCrashReporter(RecordingCrashReporterSettings settings) {
    if (settings.JournalFile) {
        // Append mode keeps the lines of earlier runs.
        journal_.emplace(*settings.JournalFile, std::ios::app);
        if (!*journal_) {
            throw System::InvalidOperationException("Cannot open the crash report journal file " +
                                                    settings.JournalFile->string() + ".");
        }
    }
}

void RecordingCrashReporter::RecordNonFatal(const Engine::NonFatalError& error) {
    Record({kRecordNonFatal, {error.TypeName, error.Message, error.Description, error.StackTrace}});
}

void RecordingCrashReporter::SetUserId(const std::string& userId) {
    Record({kSetUserId, {userId}});
}

void RecordingCrashReporter::FailWith(std::exception_ptr error) {
    const std::lock_guard lock(mutex_);
    failure_ = std::move(error);
}

std::vector<CrashReporterCall> RecordingCrashReporter::Calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<Engine::NonFatalError> RecordingCrashReporter::NonFatalErrors() const {
    const std::lock_guard lock(mutex_);
    std::vector<Engine::NonFatalError> errors;
    // Rebuilds the errors from the recorded calls, skipping user ids. The unchecked indexes rely
    // on RecordNonFatal storing four arguments.
    for (const auto& call : calls_) {
        if (call.Name != kRecordNonFatal) continue;
        errors.push_back(
            {call.Arguments[0], call.Arguments[1], call.Arguments[2], call.Arguments[3]});
    }
    return errors;
}

void RecordingCrashReporter::ClearCalls() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

void RecordingCrashReporter::Record(CrashReporterCall call) {
    std::exception_ptr failure;
    {
        const std::lock_guard lock(mutex_);
        // Flushing after each line lets a reader see the call while the reporter is still alive.
        if (journal_) *journal_ << JournalLine(call) << '\n' << std::flush;
        failure = failure_;
        calls_.push_back(std::move(call));
    }
    // Thrown last and outside the lock, so a call that fails has already been journalled and
    // stored.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Norvale::Host
