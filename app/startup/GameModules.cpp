/*
 * Turns a set of named module factories into a list with a fixed order. The position of a name in
 * the order table is also the index of its factory slot, so adding is a lookup and reading back is
 * a plain walk over the slots. An empty slot means that this build lacks the module.
 */
#include "app/startup/GameModules.h"

#include "app/auth/AuthenticationModule.h"
#include "app/features/FeatureCheckerModule.h"
#include "app/features/audio/AudioModule.h"
#include "app/screens/home/HomeModule.h"
#include "app/screens/splash/SplashConfiguration.h"
#include "app/screens/splash/SplashModule.h"
#include "platform_if/runtime/Exceptions.h"

#include <algorithm>

namespace Norvale::Application {

// The table is static, so the returned reference stays valid for the whole run. Its length must
// match the catalog's slot array, and names must be unique, since the lookup in Add stops at the
// first match.
const std::array<std::string_view, 26>& GameModuleOrder() {
    static constexpr std::array<std::string_view, 26> order{
        "NotificationsModule",  "AudioModule",     "MetricsModule",        "SplashModule",
        "AuthenticationModule", "GameplayModule",  "DashboardModule",      "RoomModule",
        "SplashConfiguration",  "InventoryModule", "RankingModule",        "FacebookModule",
        "DisplayNameModule",    "AdsModule",       "BoosterModule",        "HomeModule",
        "RoundResultModule",    "AppRaterModule",  "FeatureCheckerModule", "RoundRewardModule",
        "CustomizationModule",  "ShopModule",      "LeaguesModule",        "DailyBonusModule",
        "MissionsModule",       "LivesModule"};
    return order;
}

GameModuleCatalog& GameModuleCatalog::Add(std::string_view name, Factory factory) {
    const auto& order = GameModuleOrder();
    const auto place = std::find(order.begin(), order.end(), name);
    if (place == order.end()) {
        throw System::ArgumentException("\"" + std::string(name) + "\" is no game module.", "name");
    }
    // The table index picks the slot: "AudioModule" goes to 1 and "HomeModule" to 15, whichever is
    // added first. Both checks throw before the slot is written, so a refused call leaves the
    // catalog unchanged.
    auto& slot = factories_[static_cast<std::size_t>(place - order.begin())];
    if (slot) {
        throw System::ArgumentException("\"" + std::string(name) + "\" was added already.", "name");
    }
    slot = std::move(factory);
    return *this;
}

std::vector<std::shared_ptr<GameModule>> GameModuleCatalog::CreateModules() const {
    std::vector<std::shared_ptr<GameModule>> modules;
    for (const auto& factory : factories_) {
        // Factories run in slot order on each call, so two calls give separate instances.
        if (factory) modules.push_back(factory());
    }
    return modules;
}

std::vector<std::string> GameModuleCatalog::Names() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < factories_.size(); ++i) {
        if (factories_[i]) names.emplace_back(GameModuleOrder()[i]);
    }
    return names;
}

// The order of this chain has no effect on start-up. Calling it twice on one catalog throws at the
// first repeated name.
void AddApplicationModules(GameModuleCatalog& catalog) {
    catalog.Add<Features::Audio::AudioModule>()
        .Add<Features::Splash::SplashModule>()
        .Add<AuthenticationModule>()
        .Add<Features::Splash::SplashConfiguration>()
        .Add<Features::Home::HomeModule>()
        .Add<Features::FeatureChecker::FeatureCheckerModule>();
}

}  // namespace Norvale::Application
