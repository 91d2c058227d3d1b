/*
 * Compares snapshots of the process-wide slots taken at the start and end of each test, and again
 * around the whole suite. The suite comparison catches changes made outside the tests' own
 * snapshots, such as in suite set-up. Names already reported for a test are carried forward in
 * reportedInSuite_, so the suite end skips them.
 */
#include "testing/ProcessSlotListener.h"

#include <algorithm>

namespace Norvale::Testing {
namespace {

void FailFor(const std::vector<std::string>& changed, const std::string& what,
             std::vector<std::string>& reported) {
    for (const auto& name : changed) {
        // Also collapses two changed slots of one name into a single failure.
        if (std::find(reported.begin(), reported.end(), name) != reported.end()) continue;
        reported.push_back(name);
        ADD_FAILURE() << what << " left the process-wide slot \"" << name
                      << "\" different from how it found it";
    }
}

}  // namespace

std::vector<std::string> ProcessSlotListener::Changed(
    const std::vector<System::ProcessSlots::State>& before,
    const std::vector<System::ProcessSlots::State>& after) {
    std::vector<bool> matched(before.size(), false);
    std::vector<std::string> changed;
    for (const auto& now : after) {
        // Stands when no earlier slot pairs up: a slot made in between is held to its own starting
        // value.
        const void* expected = now.Initial;
        // Slots are listed in the order they were made; two of one name pair up in that order.
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Without matched, a second slot named X would be compared with the first X's old
            // value.
            if (matched[i] || before[i].Name != now.Name) continue;
            matched[i] = true;
            expected = before[i].Identity;
            break;
        }
        // Slots present only in before never reach this check, so one that has ended is not
        // reported.
        if (now.Identity != expected) changed.push_back(now.Name);
    }
    return changed;
}

void ProcessSlotListener::OnTestSuiteStart(const testing::TestSuite&) {
    atSuiteStart_ = System::ProcessSlots::Snapshot();
    reportedInSuite_.clear();
}

void ProcessSlotListener::OnTestSuiteEnd(const testing::TestSuite& suite) {
    FailFor(Changed(atSuiteStart_, System::ProcessSlots::Snapshot()),
            std::string("The suite set-up or tear-down of ") + suite.name(), reportedInSuite_);
}

void ProcessSlotListener::OnTestStart(const testing::TestInfo&) {
    atTestStart_ = System::ProcessSlots::Snapshot();
}

void ProcessSlotListener::OnTestEnd(const testing::TestInfo& test) {
    // Starts empty for each test, so two tests that both change X each fail for it.
    std::vector<std::string> reported;
    FailFor(Changed(atTestStart_, System::ProcessSlots::Snapshot()),
            std::string("The test ") + test.test_suite_name() + "." + test.name(), reported);
    reportedInSuite_.insert(reportedInSuite_.end(), reported.begin(), reported.end());
}

}  // namespace Norvale::Testing
