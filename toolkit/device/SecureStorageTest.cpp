#include "platform_if/bridge/NativeBridgeException.h"
#include "testing/DeviceTestFixture.h"
#include "toolkit/device/AndroidSecureStorage.h"
#include "toolkit/device/SecureStorage.h"

namespace Norvale::Platform::Security {
namespace {

using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

class SecureStorageTest : public Testing::DeviceTestFixture {};

TEST_F(SecureStorageTest, ValuesAreKeptAcrossStoresAndRestarts) {
    AndroidSecureStorage().Set("Cookie", "session=ünï");
    EXPECT_EQ(AndroidSecureStorage().Get("Cookie"), ToMaybe(std::string("session=ünï")));

    Restart();
    AndroidSecureStorage storage;
    EXPECT_EQ(storage.Get("Cookie"), ToMaybe(std::string("session=ünï")));
    storage.Delete("Cookie");
    EXPECT_EQ(storage.Get("Cookie"), Nothing);
    EXPECT_EQ(storage.Get("never set"), Nothing);
}

TEST_F(SecureStorageTest, TheWrapperReadsAnEmptyValueAsNone) {
    AndroidSecureStorage().Set("Empty", "");
    EXPECT_EQ(AndroidSecureStorage().Get("Empty"), ToMaybe(std::string()));

    SecureStorage wrapper;
    EXPECT_EQ(wrapper.Get("Empty"), Nothing);
    wrapper.Set("Filled", "x");
    EXPECT_EQ(wrapper.Get("Filled"), ToMaybe(std::string("x")));
    wrapper.Delete("Filled");
    EXPECT_EQ(wrapper.Get("Filled"), Nothing);
}

TEST_F(SecureStorageTest, WithoutTheNativeLibraryTheStorageCannotBeMade) {
    const Engine::ScopedNativeRuntime empty(std::make_shared<Host::NativeClassRegistry>());
    EXPECT_THROW(AndroidSecureStorage(), Engine::NativeBridgeException);
}

}  // namespace
}  // namespace Norvale::Platform::Security
