/*
 * Holds the recording and failure scripting that an SDK class deriving from it can share. The
 * derived class supplies the SDK's name and its call names once, then passes its calls to Record;
 * tests read them back through Calls. The list and the failures are guarded by one mutex, while
 * the names need no lock because they are not changed after construction.
 */
#include "host/analytics/SdkCallRecorder.h"

#include "platform_if/runtime/Exceptions.h"

#include <algorithm>
#include <utility>

namespace Norvale::Host {

SdkCallRecorder::SdkCallRecorder(std::string sdkName, std::vector<std::string> callNames)
    : sdkName_(std::move(sdkName)), callNames_(std::move(callNames)) {}

void SdkCallRecorder::FailWith(const std::string& callName, std::exception_ptr error) {
    if (std::ranges::find(callNames_, callName) == callNames_.end()) {
        throw System::ArgumentException("No " + sdkName_ + " call is named \"" + callName + "\".",
                                        "callName");
    }
    const std::lock_guard lock(mutex_);
    failures_[callName] = std::move(error);
}

void SdkCallRecorder::StopFailing() {
    const std::lock_guard lock(mutex_);
    failures_.clear();
}

std::vector<RecordedSdkCall> SdkCallRecorder::Calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<RecordedSdkCall> SdkCallRecorder::Calls(std::string_view callName) const {
    const std::lock_guard lock(mutex_);
    std::vector<RecordedSdkCall> named;
    // Copies the matches under the lock, so the result is a snapshot later calls do not change; a
    // name without calls gives an empty vector.
    std::ranges::copy_if(calls_, std::back_inserter(named),
                         [callName](const RecordedSdkCall& call) { return call.Name == callName; });
    return named;
}

void SdkCallRecorder::ClearCalls() {
    const std::lock_guard lock(mutex_);
    calls_.clear();
}

void SdkCallRecorder::Record(RecordedSdkCall call) {
    std::exception_ptr failure;
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = failures_.find(call.Name); found != failures_.end()) {
            failure = found->second;
        }
        // Stored before the throw, so a failing call is listed too.
        calls_.push_back(std::move(call));
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Norvale::Host
