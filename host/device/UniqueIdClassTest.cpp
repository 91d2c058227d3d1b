/*
 * Tests the device id directly through ApplicationDeviceId and once through the native bridge. The
 * fixture writes machine-id files into a temporary directory, so the results do not depend on the
 * machine running the tests.
 */
#include "host/device/UniqueIdClass.h"
#include "platform_if/bridge/NativeBridge.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Norvale::Host {
namespace {

namespace fs = std::filesystem;

class UniqueIdClassTest : public testing::Test {
  protected:
    fs::path MachineId(const std::string& content) {
        const auto path = root_ / "machine-id";
        // The unnamed stream is closed at the end of this statement, so the content is on file
        // before the path is returned. Opening truncates, so repeated calls replace the earlier
        // content.
        std::ofstream(path) << content;
        return path;
    }

    // Must stay declared before root_, which is initialised from it.
    const Testing::TemporaryDirectory directory_{"machineid"};
    const fs::path root_ = directory_.Path();
};

TEST_F(UniqueIdClassTest, IsSixteenHexDigitsPerApplicationAndStable) {
    const auto file = MachineId("3d1219c7c4c5404aaa1f6d2a48adfda4\n");
    const auto first = ApplicationDeviceId(file, "com.norvale.client");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size(), 16u);
    EXPECT_EQ(first->find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(ApplicationDeviceId(file, "com.norvale.client"), first);
    EXPECT_NE(ApplicationDeviceId(file, "com.other.app"), first);
    // The id must not expose the beginning of the machine id it was derived from.
    EXPECT_EQ(first->find("3d1219c7"), std::string::npos);
}

TEST_F(UniqueIdClassTest, NoUsableMachineIdGivesNull) {
    // "short" fails the length check; the last entry has the full 32 characters and fails only
    // because "z" is not a hex digit.
    for (const auto* content : {"", "short", "zz1219c7c4c5404aaa1f6d2a48adfda4"}) {
        EXPECT_EQ(ApplicationDeviceId(MachineId(content), "app"), std::nullopt) << content;
    }
    EXPECT_EQ(ApplicationDeviceId(root_ / "missing", "app"), std::nullopt);

    // The same failure seen through the bridge: the method's null has to arrive as an empty
    // optional.
    auto registry = std::make_shared<NativeClassRegistry>();
    const Engine::ScopedNativeRuntime scope(registry);
    RegisterUniqueIdClass(*registry, root_ / "missing", "app");
    EXPECT_EQ(Engine::NativeClass(std::string(UniqueIdClassName))
                  .CallStatic<std::optional<std::string>>("getAndroidId"),
              std::nullopt);
}

}  // namespace
}  // namespace Norvale::Host
