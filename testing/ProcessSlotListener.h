#pragma once
// Fails every test that leaves a process-wide slot different from how it found it, naming the
// slot, so a leak shows up in the test that made it instead of in whichever test runs next.
// The test executables' own main (testing/TestMain.cpp) registers it:
//
//   testing::UnitTest::GetInstance()->listeners().Append(
//       new Norvale::Testing::ProcessSlotListener());

#include "platform_if/runtime/ProcessSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvale::Testing {

class ProcessSlotListener : public testing::EmptyTestEventListener {
  public:
    void OnTestSuiteStart(const testing::TestSuite& suite) override;
    void OnTestSuiteEnd(const testing::TestSuite& suite) override;
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

    // The names of the slots that differ between `before` and `after`: a slot in both whose value
    // changed, or one first made in between that no longer holds what it started with.
    static std::vector<std::string> Changed(const std::vector<System::ProcessSlots::State>& before,
                                            const std::vector<System::ProcessSlots::State>& after);

  private:
    std::vector<System::ProcessSlots::State> atSuiteStart_;
    std::vector<System::ProcessSlots::State> atTestStart_;
    // What the suite's tests were already failed for, so the suite is not failed for it again.
    std::vector<std::string> reportedInSuite_;
};

}  // namespace Norvale::Testing
