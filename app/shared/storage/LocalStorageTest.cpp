/*
 * Runs both storages over a real SQLite preferences file in a temporary directory, wired through
 * the dependency registry as two device-wide objects and one per-user object. The tests change the
 * id of a fake account between calls and look at the same entries from both sides: by the
 * feature's key through the user storage, and by the full prefixed key through the device-wide
 * one.
 */
#include "app/di/DependencyManager.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "app/shared/storage/VantaUserLocalStorage.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Sources.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace Norvale::Application {
namespace {

using Functional::Maybe::Maybe;

// An account whose id a test sets directly; it starts with none, which stands for nobody signed
// in.
class StoredAccount final : public UserIdProvider {
  public:
    Reactive::Observable<UserId> OnUserIdUpdate() const override {
        // The storages ask GetId at each call and need no updates, so a stream that never emits is
        // enough.
        return Reactive::Never<UserId>();
    }
    Maybe<UserId> GetId() const override {
        if (!id) return Functional::Maybe::Nothing;
        return Functional::Maybe::ToMaybe(UserId(*id));
    }
    std::optional<std::int64_t> id;
};

// Gives each test its own empty store and registry, so no key or registration passes from one test
// to the next.
class LocalStorageTest : public ::testing::Test {
  protected:
    LocalStorageTest() {
        // The members below are already built when this body runs, so the registrations go into
        // the scoped registry and account_ is not null. The test keeps the same object and can
        // change its id later.
        DependencyManager::RegisterInstance<UserIdProvider>(account_);
        DependencyManager::Register<LocalStorage, VantaLocalStorage>();
        // VantaUserLocalStorage asks for the concrete class, so that class needs a registration
        // besides the one for the interface.
        DependencyManager::Register<VantaLocalStorage>();
        DependencyManager::Register<UserLocalStorage, VantaUserLocalStorage>();
    }

    // Declaration order matters: the directory must exist before the database is opened in it, and
    // being destroyed in reverse order it outlives the preferences.
    Testing::TemporaryDirectory directory_{"local-storage"};
    Engine::ScopedPreferences preferences_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "preferences.db")};
    ScopedDependencyRegistry registry_;
    std::shared_ptr<StoredAccount> account_ = std::make_shared<StoredAccount>();
};

TEST_F(LocalStorageTest, TheTwoDeviceWideKeysAreTwoObjectsOnOneStore) {
    const auto storage = DependencyManager::Resolve<LocalStorage>();
    const auto vanta = DependencyManager::Resolve<VantaLocalStorage>();
    // Separate registrations give separate objects. The reads below still find the value, because
    // it lives in the preferences and not in either object.
    EXPECT_NE(storage.get(), static_cast<LocalStorage*>(vanta.get()));
    storage->SetString("System/KestrundEndpoint", "https://127.0.0.1:8443");
    EXPECT_EQ(vanta->GetString("System/KestrundEndpoint"), "https://127.0.0.1:8443");
    EXPECT_EQ(Engine::Preferences::GetString("System/KestrundEndpoint"), "https://127.0.0.1:8443");
}

TEST_F(LocalStorageTest, AMissingKeyGivesTheDefaultAndIsNotCreated) {
    const auto storage = DependencyManager::Resolve<LocalStorage>();
    EXPECT_EQ(storage->GetInt("sfx", 1), 1);
    EXPECT_EQ(storage->GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(storage->GetString("Application/UserDetails"), "");
    // The earlier GetInt with a default of 1 must not have stored that default.
    EXPECT_FALSE(storage->HasKey("sfx"));
}

TEST_F(LocalStorageTest, PerUserKeysFollowTheStoredAccount) {
    const auto storage = DependencyManager::Resolve<LocalStorage>();
    const auto userStorage = DependencyManager::Resolve<UserLocalStorage>();
    account_->id = 7;
    userStorage->SetString("DailybonusProgress", "day 3");
    userStorage->SetInt("wins", 4);
    EXPECT_TRUE(userStorage->HasKey("DailybonusProgress"));

    // Same storage object, other account: the keys now start with user8/, so the values of player
    // 7 are out of reach but still stored, as the prefixed reads below show.
    account_->id = 8;
    EXPECT_FALSE(userStorage->HasKey("DailybonusProgress"));
    EXPECT_EQ(userStorage->GetInt("wins", 0), 0);
    EXPECT_EQ(storage->GetString("user7/DailybonusProgress"), "day 3");
    EXPECT_EQ(storage->GetInt("user7/wins", 0), 4);

    // A negative id keeps its sign in the key, giving user-5/volume.
    account_->id = -5;
    userStorage->SetFloat("volume", 0.25f);
    EXPECT_EQ(storage->GetFloat("user-5/volume", 0.0f), 0.25f);
    userStorage->DeleteKey("volume");
    EXPECT_FALSE(storage->HasKey("user-5/volume"));
}

TEST_F(LocalStorageTest, WithoutAnAccountPerUserOperationsFailAndTouchNothing) {
    const auto userStorage = DependencyManager::Resolve<UserLocalStorage>();
    EXPECT_THROW(userStorage->SetInt("wins", 1), System::InvalidOperationException);
    // A read fails as well: a missing account is not treated as a missing key, so no default is
    // returned.
    EXPECT_THROW(userStorage->GetString("wins"), System::InvalidOperationException);
    try {
        userStorage->HasKey("wins");
        FAIL() << "no failure";
    } catch (const std::exception& error) {
        // Pins the exact message, which the type checks above leave open.
        EXPECT_STREQ(error.what(), "No player is signed in");
    }
}

TEST_F(LocalStorageTest, DeleteAllRemovesPerUserValuesAndTheStoredAccount) {
    const auto storage = DependencyManager::Resolve<LocalStorage>();
    const auto userStorage = DependencyManager::Resolve<UserLocalStorage>();
    account_->id = 42;
    storage->SetString("Application/UserDetails", "{\"userId\":42}");
    userStorage->SetString("DailybonusProgress", "day 1");
    storage->DeleteAll();
    EXPECT_FALSE(storage->HasKey("Application/UserDetails"));
    // The fake account still has id 42, so this looks up user42/DailybonusProgress and finds it
    // gone, rather than throwing for want of an account.
    EXPECT_FALSE(userStorage->HasKey("DailybonusProgress"));
}

}  // namespace
}  // namespace Norvale::Application
