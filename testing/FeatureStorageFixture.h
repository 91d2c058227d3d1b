#pragma once
// What the leagues and garage tests share: a preferences store in a scratch directory, an empty
// registry with the application bus and both storages, a stored account whose id a test sets,
// a league table from Wood to Genius, and the check that malformed assets are rejected.

#include "app/di/DependencyManager.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "app/shared/storage/VantaUserLocalStorage.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/Sources.h"
#include "progression/leagues/Infrastructure/VantaLeaguesConfigs.h"
#include "testing/MemoryResourceStore.h"
#include "testing/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Features::Testing {

class StoredAccount final : public Application::UserIdProvider {
  public:
    Reactive::Observable<Application::UserId> OnUserIdUpdate() const override {
        return Reactive::Never<Application::UserId>();
    }
    Functional::Maybe::Maybe<Application::UserId> GetId() const override {
        if (!id) return Functional::Maybe::Nothing;
        return Functional::Maybe::ToMaybe(Application::UserId(*id));
    }
    std::optional<std::int64_t> id = 42;
};

// Wood promotes 10 and relegates nobody, the middle leagues promote 5 and relegate 10, Genius
// promotes nobody.
inline std::vector<Leagues::Infrastructure::VantaLeagueConfig> LadderEntries() {
    using Leagues::Core::Domain::LeagueId;
    return {{LeagueId::Wood, 10, 0},    {LeagueId::Wood2, 5, 10}, {LeagueId::Silver, 5, 10},
            {LeagueId::Silver2, 5, 10}, {LeagueId::Gold, 5, 10},  {LeagueId::Gold2, 5, 10},
            {LeagueId::Genius, 0, 10}};
}

// The account, the bus and both storages, as start-up's shared dependencies register them.
inline void RegisterAccountStorageAndBus(std::shared_ptr<Application::UserIdProvider> account) {
    using namespace Application;
    DependencyManager::RegisterInstance<UserIdProvider>(std::move(account));
    DependencyManager::Register<ApplicationEventBus, VantaApplicationEventBus>();
    DependencyManager::Register<LocalStorage, VantaLocalStorage>();
    DependencyManager::Register<VantaLocalStorage>();
    DependencyManager::Register<UserLocalStorage, VantaUserLocalStorage>();
}

// Loads each text as the asset `name` through `load` and expects a FormatException that names
// the asset.
template <class Load>
void ExpectRejectedAssets(const std::string& name, const std::vector<std::string>& texts,
                          Load load) {
    for (const auto& text : texts) {
        Engine::ScopedResourceStore resources(
            std::make_shared<VantaTranslationClient::MemoryResourceStore>(
                std::map<std::string, std::string, std::less<>>{{name, text}}));
        try {
            load();
            ADD_FAILURE() << "accepted: " << text;
        } catch (const System::FormatException& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr("\"" + name + "\"")) << text;
        }
    }
}

class FeatureStorageFixture : public ::testing::Test {
  protected:
    FeatureStorageFixture() { RegisterAccountStorageAndBus(account_); }

    // The table as start-up registers it.
    std::shared_ptr<Leagues::Infrastructure::VantaLeaguesConfigs> RegisterLeagueTable(
        std::vector<Leagues::Infrastructure::VantaLeagueConfig> entries = LadderEntries()) {
        auto table =
            std::make_shared<Leagues::Infrastructure::VantaLeaguesConfigs>(std::move(entries));
        Application::DependencyManager::RegisterInstance(table);
        Application::DependencyManager::RegisterUniqueInstance<
            Leagues::Core::Services::LeaguesConfigsProvider>(table);
        return table;
    }

    std::shared_ptr<Application::LocalStorage> Storage() {
        return Application::DependencyManager::Resolve<Application::LocalStorage>();
    }
    std::shared_ptr<Application::ApplicationEventBus> Bus() {
        return Application::DependencyManager::Resolve<Application::ApplicationEventBus>();
    }

    Norvale::Testing::TemporaryDirectory directory_{"features"};
    Engine::ScopedPreferences preferences_{
        std::make_shared<Host::SqlitePreferences>(directory_.Path() / "preferences.db")};
    Application::ScopedDependencyRegistry registry_;
    std::shared_ptr<StoredAccount> account_ = std::make_shared<StoredAccount>();
};

}  // namespace Norvale::Features::Testing
