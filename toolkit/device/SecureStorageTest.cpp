/*
 * Tests the secure stores against the fixture's storage: the Android store, the wrapper that hides
 * empty values, the keychain store and the plain preferences store. Persistence is checked by
 * writing, restarting and reading through a new object. Scoped replacements of the native runtime,
 * the keychain and the preferences bring about the failures and count the flushes. The scopes are
 * local objects or fixture members, so each replacement ends with its test or sooner.
 */
#include "host/keychain/EncryptedKeychain.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform_if/bridge/NativeBridgeException.h"
#include "platform_if/keychain/Keychain.h"
#include "platform_if/prefs/Preferences.h"
#include "testing/DeviceTestFixture.h"
#include "testing/LoggedErrors.h"
#include "toolkit/device/AndroidSecureStorage.h"
#include "toolkit/device/DefaultStorage.h"
#include "toolkit/device/IOSSecureStorage.h"
#include "toolkit/device/SecureStorage.h"

#include <memory>

namespace Norvale::Platform::Security {
namespace {

using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

// Adds nothing to the fixture; the name groups the tests, and Restart comes from the base class.
class SecureStorageTest : public Testing::DeviceTestFixture {};

TEST_F(SecureStorageTest, ValuesAreKeptAcrossStoresAndRestarts) {
    // The write and the read use separate temporary objects, so the value cannot come from a
    // member of the instance. The non-ASCII letters check that the text comes back byte for byte.
    AndroidSecureStorage().Set("Cookie", "session=ünï");
    EXPECT_EQ(AndroidSecureStorage().Get("Cookie"), ToMaybe(std::string("session=ünï")));

    Restart();
    // Created after the restart, so that its native object belongs to the restarted state.
    AndroidSecureStorage storage;
    EXPECT_EQ(storage.Get("Cookie"), ToMaybe(std::string("session=ünï")));
    storage.Delete("Cookie");
    EXPECT_EQ(storage.Get("Cookie"), Nothing);
    EXPECT_EQ(storage.Get("never set"), Nothing);
}

TEST_F(SecureStorageTest, TheWrapperReadsAnEmptyValueAsNone) {
    AndroidSecureStorage().Set("Empty", "");
    // The empty text is really stored, so the Nothing that the wrapper returns next is its own
    // doing and not a lost write.
    EXPECT_EQ(AndroidSecureStorage().Get("Empty"), ToMaybe(std::string()));

    SecureStorage wrapper;
    EXPECT_EQ(wrapper.Get("Empty"), Nothing);
    wrapper.Set("Filled", "x");
    EXPECT_EQ(wrapper.Get("Filled"), ToMaybe(std::string("x")));
    wrapper.Delete("Filled");
    EXPECT_EQ(wrapper.Get("Filled"), Nothing);
}

TEST_F(SecureStorageTest, WithoutTheNativeLibraryTheStorageCannotBeMade) {
    // An empty registry has no preferences class, so the constructor itself throws and no store
    // exists to be used.
    const Engine::ScopedNativeRuntime empty(std::make_shared<Host::NativeClassRegistry>());
    EXPECT_THROW(AndroidSecureStorage(), Engine::NativeBridgeException);
}

// The keychain kept where the secure store is, made anew on each restart as the client does.
class IOSSecureStorageTest : public Testing::DeviceTestFixture {
  protected:
    // Hides the fixture's Restart for these tests and reopens the keychain only.
    void Restart() {
        // The old scope must end before the new one begins. Assigning alone would construct the
        // new scope first and destroy the old one afterwards, with both alive for a moment.
        keychain_.reset();
        keychain_ = std::make_unique<Engine::ScopedKeychain>(
            std::make_shared<Host::EncryptedKeychain>(*Settings().SecureStore));
    }
    // Member initializers run after the base fixture is constructed, so Settings() can be used
    // here.
    std::unique_ptr<Engine::ScopedKeychain> keychain_ = std::make_unique<Engine::ScopedKeychain>(
        std::make_shared<Host::EncryptedKeychain>(*Settings().SecureStore));
};

TEST_F(IOSSecureStorageTest, ValuesAreKeptInTheKeychainAcrossRestartsAndDeleted) {
    IOSSecureStorage().Set("InstallationId", "0123456789abcdef0123456789abcdef");
    IOSSecureStorage().Set("Empty", "");
    Restart();
    IOSSecureStorage storage;
    EXPECT_EQ(storage.Get("InstallationId"),
              ToMaybe(std::string("0123456789abcdef0123456789abcdef")));
    // An item with an empty value survives the restart as text and stays distinct from a key that
    // was never set.
    EXPECT_EQ(storage.Get("Empty"), ToMaybe(std::string()));
    EXPECT_EQ(storage.Get("never set"), Nothing);
    storage.Delete("InstallationId");
    // Deleting an absent key must not throw.
    storage.Delete("never set");
    // The second restart shows that the deletion was persisted too, not only applied in memory.
    Restart();
    EXPECT_EQ(IOSSecureStorage().Get("InstallationId"), Nothing);
    // The keychain is a store of its own: the Android library's values are not its items.
    AndroidSecureStorage().Set("Shared", "android");
    EXPECT_EQ(IOSSecureStorage().Get("Shared"), Nothing);
}

// A keychain whose writes never land.
class LockedKeychain final : public Engine::IKeychain {
  public:
    // Reads find nothing and both writes report false, which is the result that IOSSecureStorage
    // turns into log lines.
    std::optional<std::string> Get(std::string_view) const override { return std::nullopt; }
    bool Set(std::string_view, std::string_view) override { return false; }
    bool Delete(std::string_view) override { return false; }
};

TEST_F(IOSSecureStorageTest, AWriteThatDoesNotLandIsLoggedWithoutItsValue) {
    // Replaces the fixture's keychain until the test ends; the storage looks the keychain up on
    // each call, so it needs no reference to this one.
    const Engine::ScopedKeychain locked(std::make_shared<LockedKeychain>());
    IOSSecureStorage storage;
    // The whole list is compared, so an additional line, another order or a message containing the
    // value would fail the test.
    EXPECT_EQ(
        Testing::ErrorsLoggedDuring([&] {
            storage.Set("LoginCookie", "sid=secret");
            storage.Delete("LoginCookie");
        }),
        (std::vector<std::string>{"The keychain could not store the value of \"LoginCookie\".",
                                  "The keychain could not delete the value of \"LoginCookie\"."}));

    // With a null keychain in scope the lookup itself throws. That differs from a keychain that
    // refuses a write, which is only logged.
    const Engine::ScopedKeychain none(nullptr);
    EXPECT_THROW(storage.Get("LoginCookie"), System::InvalidOperationException);
}

// Counts the flushes of the real store it forwards to.
class CountingPreferences final : public Engine::IPreferences {
  public:
    // Opens the real store on the given file, so values behave as they do without the counter.
    explicit CountingPreferences(const std::filesystem::path& file) : store_(file) {}
    void SetInt(std::string_view key, std::int32_t value) override { store_.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { store_.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        store_.SetString(key, value);
    }
    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override {
        return store_.GetInt(key, fallback);
    }
    float GetFloat(std::string_view key, float fallback) const override {
        return store_.GetFloat(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return store_.GetString(key, fallback);
    }
    bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
    void DeleteKey(std::string_view key) override { store_.DeleteKey(key); }
    void DeleteAll() override { store_.DeleteAll(); }
    // The one override that does more than forward: it counts the call and then lets the real
    // store save.
    void Save() override {
        ++saves;
        store_.Save();
    }
    // Public so that the test can read it through its own pointer to the store.
    int saves = 0;

  private:
    Host::SqlitePreferences store_;
};

TEST_F(SecureStorageTest, TheDefaultStorageKeepsTextsInThePreferencesWithoutFlushing) {
    const auto preferences = std::make_shared<CountingPreferences>(root_ / "prefs.db");
    // The test keeps its shared pointer beside the scope in order to read the counter at the end.
    const Engine::ScopedPreferences scope(preferences);
    DefaultStorage storage;
    // Nothing has been stored yet, so this is the empty fallback and not a value.
    EXPECT_EQ(storage.Get("InstallationId"), ToMaybe(std::string()));
    storage.Set("InstallationId", "abc");
    EXPECT_EQ(storage.Get("InstallationId"), ToMaybe(std::string("abc")));
    // Read past DefaultStorage, this shows that the key is used as given, without a prefix.
    EXPECT_EQ(Engine::Preferences::GetString("InstallationId"), "abc");
    // A number stored under the key is no text of this store's.
    Engine::Preferences::SetInt("Count", 3);
    // The key exists but holds an integer, so the text read gives the fallback, the same answer as
    // for an absent key.
    EXPECT_EQ(storage.Get("Count"), ToMaybe(std::string()));
    storage.Delete("InstallationId");
    // HasKey is needed here because Get answers with empty text whether or not the key exists.
    EXPECT_FALSE(Engine::Preferences::HasKey("InstallationId"));
    EXPECT_EQ(storage.Get("InstallationId"), ToMaybe(std::string()));
    // Two writes and a deletion have gone through by now, and none of them caused a flush.
    EXPECT_EQ(preferences->saves, 0);
}

}  // namespace
}  // namespace Norvale::Platform::Security
