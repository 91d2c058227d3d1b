// The main of every test executable: GoogleTest and GoogleMock, plus the check that no test
// leaves a process-wide slot changed.

#include "testing/ProcessSlotListener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // Listeners hear the end of a test in the reverse order they were added, so this one's
    // failures reach the result printer before it reports the test.
    testing::UnitTest::GetInstance()->listeners().Append(
        new Norvale::Testing::ProcessSlotListener());
    return RUN_ALL_TESTS();
}
