/*
 * Checks how the provider chooses between the native device id, the stored id and a generated one.
 * Fake native classes put into the registry supply the device id or a failing store, and a
 * counting wrapper around the real store shows how often an id is written. Restart stands for a
 * new run of the program, which separates what persists from what lives only in one provider.
 */
#include "platform_if/bridge/NativeBridgeException.h"
#include "testing/DeviceTestFixture.h"
#include "testing/LoggedErrors.h"
#include "toolkit/device/SecureStorageFactory.h"
#include "toolkit/device/UniqueIdProvider.h"

namespace Norvale::Utils::UniqueId {
namespace {

using Functional::Maybe::Maybe;
using Platform::Security::ISecureStorage;

// Counts the writes that reach the platform store.
class CountingStorage final : public ISecureStorage {
  public:
    explicit CountingStorage(std::shared_ptr<ISecureStorage> inner) : inner_(std::move(inner)) {}
    Maybe<std::string> Get(const std::string& key) override { return inner_->Get(key); }
    void Set(const std::string& key, const std::string& value) override {
        // Counted before forwarding, so a write that throws in the inner store is still included.
        ++sets;
        inner_->Set(key, value);
    }
    void Delete(const std::string& key) override { inner_->Delete(key); }
    int sets = 0;

  private:
    std::shared_ptr<ISecureStorage> inner_;
};

// The length tells the two kinds of id apart: the device ids used here have 16 digits, a generated
// id has 32.
bool IsInstallationId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

class UniqueIdProviderTest : public Testing::DeviceTestFixture {
  protected:
    // Registers a fake native class whose getAndroidId gives the same answer on every call, since
    // the lambda holds its own copy of it.
    void DeviceIdAnswers(Engine::NativeValue answer) {
        Host::NativeClassDefinition uniqueId;
        uniqueId.StaticMethods.emplace("getAndroidId",
                                       [answer](Host::NativeArgs) { return answer; });
        registry_->Register("com.norvale.uniqueid.UniqueId", std::move(uniqueId));
    }

    // Each call returns a new counter starting at zero, over whatever store the factory gives at
    // that moment.
    std::shared_ptr<CountingStorage> Storage() {
        return std::make_shared<CountingStorage>(Platform::Security::SecureStorageFactory::Get());
    }
};

TEST_F(UniqueIdProviderTest, AUsableDeviceIdIsTheIdentifierAndNothingIsStored) {
    DeviceIdAnswers(std::string("1f2e3d4c5b6a7988"));
    const auto storage = Storage();
    UniqueIdProvider provider(storage);

    EXPECT_EQ(provider.Get(), "1f2e3d4c5b6a7988");
    EXPECT_EQ(provider.Get(), "1f2e3d4c5b6a7988");
    EXPECT_EQ(storage->sets, 0);
    EXPECT_FALSE(storage->Get("InstallationId").HasValue());
}

TEST_F(UniqueIdProviderTest, UnusableDeviceIdsFallBackToOneStoredInstallationId) {
    // The four answers are no value, the shared id, and "null" in two letter cases.
    for (const auto& answer :
         {Engine::NativeValue(std::monostate{}),
          Engine::NativeValue(std::string("9774d56d682e549c")),
          Engine::NativeValue(std::string("null")), Engine::NativeValue(std::string("NuLL"))}) {
        Restart();
        // Without clearing the data, the second answer would find the id stored for the first, and
        // the write count below would be 0 instead of 1.
        std::filesystem::remove_all(root_ / "data");
        DeviceIdAnswers(answer);
        const auto storage = Storage();
        UniqueIdProvider provider(storage);

        const auto first = provider.Get();
        EXPECT_TRUE(IsInstallationId(first)) << first;
        // The key is spelled out here, so renaming the constant in the provider, which would
        // orphan ids already stored, fails this test.
        EXPECT_EQ(storage->Get("InstallationId").OrElse(std::string()), first);
        EXPECT_EQ(provider.Get(), first);
        // The first Get generates and writes; the second finds the stored id and writes nothing.
        EXPECT_EQ(storage->sets, 1);
    }
}

TEST_F(UniqueIdProviderTest, TheNextRunReadsTheSameIdAndWritesNothing) {
    const auto first = UniqueIdProvider().Get();  // this machine has no device id here
    ASSERT_TRUE(IsInstallationId(first));

    Restart();
    const auto storage = Storage();
    EXPECT_EQ(UniqueIdProvider(storage).Get(), first);
    // Zero writes shows that the id came from the store and was not generated again.
    EXPECT_EQ(storage->sets, 0);
}

// The fake store never returns a value and refuses each write. The first Get generates an id and
// tries to store it; the second finds nothing stored, reuses the id in generatedId_ and tries
// again, giving two writes, two logged errors and one id.
TEST_F(UniqueIdProviderTest, AnIdTheStoreCouldNotKeepIsReportedAndKeptForTheSession) {
    int sets = 0;
    Host::NativeClassDefinition failing;
    failing.Constructor = [&sets](Host::NativeArgs) -> std::shared_ptr<Engine::INativeObject> {
        return std::make_shared<Host::NativeInstance>(
            "net.lockbox.prefs.LockboxPreferences",
            Host::NativeMethods{
                {"get", [](Host::NativeArgs) -> Engine::NativeValue { return std::monostate{}; }},
                {"set",
                 [&sets](Host::NativeArgs) -> Engine::NativeValue {
                     ++sets;
                     return false;
                 }},
            });
    };
    // Registered before the provider is made, because its default constructor takes the store from
    // the factory.
    registry_->Register("net.lockbox.prefs.LockboxPreferences", std::move(failing));
    UniqueIdProvider provider;

    std::string first;
    std::string second;
    const auto errors = Testing::ErrorsLoggedDuring([&] {
        first = provider.Get();
        second = provider.Get();
    });

    EXPECT_EQ(second, first);
    EXPECT_EQ(sets, 2);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "The secure storage could not store the value of \"InstallationId\".");
    // The logged message may name the key but must not reveal the id itself.
    EXPECT_EQ(errors[0].find(first), std::string::npos);
}

TEST_F(UniqueIdProviderTest, BridgeFailuresReachTheCaller) {
    // The class exists but has no getAndroidId, so the call itself fails. That differs from a null
    // answer, which falls back to the store.
    registry_->Register("com.norvale.uniqueid.UniqueId", {});
    UniqueIdProvider provider;
    EXPECT_THROW(provider.Get(), Engine::NativeBridgeException);
}

TEST_F(UniqueIdProviderTest, TheDefaultPathStoresAnIdOnceAndReadsItBack) {
    const auto storage = Storage();
    UniqueIdProvider provider(storage);
    // An empty value is planted to show that it is replaced like a missing one; the counter is
    // then reset so that only the provider's writes count.
    storage->Set("InstallationId", "");
    storage->sets = 0;

    const auto first = provider.GetDefaultUniqueId();
    EXPECT_TRUE(IsInstallationId(first));
    EXPECT_EQ(provider.GetDefaultUniqueId(), first);
    EXPECT_EQ(storage->sets, 1);
}

TEST(GenerateIdTest, IsARandomVersion4GuidWithoutHyphens) {
    const auto first = UniqueIdProvider::GenerateId();
    const auto second = UniqueIdProvider::GenerateId();
    ASSERT_TRUE(IsInstallationId(first));
    // The version digit is at index 14 of the hyphenated form and two hyphens precede it, hence
    // 12. The variant digit is at index 19 after three hyphens, hence 16, and its top bits 10
    // allow only 8, 9, a or b.
    EXPECT_EQ(first[12], '4');
    EXPECT_NE(std::string("89ab").find(first[16]), std::string::npos);
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace Norvale::Utils::UniqueId
