/*
 * Checks the loader and the lookup, first on the application's own asset and then on texts held in
 * memory, and lastly the pruning of settings against the templates of a scene world. Each loading
 * test puts a store in place for its own scope before it calls the services, which take no store
 * argument. The pruning test loads no asset and builds its settings by hand.
 */
#include "host/resources/FileResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/ScripteableViewsSettings.h"
#include "toolkit/navigator/ViewSettingsLoaderService.h"
#include "toolkit/navigator/ViewSettingsProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Services = ViewNavigator::Infrastructure::Services;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Assets held in memory, changeable between loads.
class MemoryStore : public Engine::IResourceStore {
  public:
    // The transparent comparator lets find take a string_view as it is, without building a
    // std::string first.
    std::map<std::string, std::string, std::less<>> texts;
    std::optional<std::string> LoadText(std::string_view name) const override {
        const auto found = texts.find(name);
        // A name that was never put in the map stands for a missing asset.
        if (found == texts.end()) return std::nullopt;
        return found->second;
    }
};

TEST(ViewSettingsTest, TheApplicationsAssetNamesEveryViewTheGameAsksFor) {
    const Engine::ScopedResourceStore scope(std::make_shared<Norvale::Host::FileResourceStore>());
    const ScripteableViewsSettings settings = Services::ViewSettingsLoaderService::Load();
    std::vector<std::string> names;
    for (const auto& setting : settings.Settings) names.push_back(setting.ViewName);
    // The match is on order as well as content, so adding, removing or moving a view in the asset
    // means changing this list too.
    EXPECT_THAT(
        names, ElementsAreArray({"SplashScreen",        "HomeScreen",           "DashboardScreen",
                                 "GameplayScreen",      "RoomScreen",           "RoundResultScreen",
                                 "RoundRewardScreen",   "ShopScreen",           "GenericPopup",
                                 "SettingsPopup",       "DailyBonusPopup",      "OutOfLivesPopup",
                                 "MissionRewardPopup",  "NewCardPopup",         "NewCarPartsPopup",
                                 "EndSeasonPopup",      "SeasonalRankingPopup", "PreRatePopup",
                                 "WelcomePackPopup",    "RankingRewardTooltip", "SpinnerLoaderView",
                                 "LeaguesDetailScreen", "LeaguesHelpPopup"}));
    EXPECT_EQ(Services::ViewSettingsProvider::GetViewTemplate("HomeScreen").Value(), "HomeScreen");
}

TEST(ViewSettingsTest, LookupIsExactTheFirstEntryWinsAndTheAssetIsReadOnEveryCall) {
    auto store = std::make_shared<MemoryStore>();
    store->texts["Settings/ViewSettings"] = R"({"settings": [
        {"viewName": "Home", "viewTemplate": "HomeA"},
        {"viewName": "Home", "viewTemplate": "HomeB"},
        {"viewName": "Shop", "viewTemplate": "ShopTemplate"}]})";
    const Engine::ScopedResourceStore scope(store);

    // Two entries are named "Home"; the scan returns at the first, so "HomeB" is never reached.
    EXPECT_EQ(Services::ViewSettingsProvider::GetViewTemplate("Home").Value(), "HomeA");
    EXPECT_EQ(Services::ViewSettingsProvider::GetViewTemplate("Shop").Value(), "ShopTemplate");
    // Case counts in view names, unlike in translation keys, and an empty id gets no special
    // treatment: it just equals none of the names.
    EXPECT_TRUE(Services::ViewSettingsProvider::GetViewTemplate("home").IsNothing());
    EXPECT_TRUE(Services::ViewSettingsProvider::GetViewTemplate("").IsNothing());

    // Changes the store that is already in use. A cached copy of the settings would still answer
    // "HomeA" below.
    store->texts["Settings/ViewSettings"] = R"({"settings": []})";
    EXPECT_TRUE(Services::ViewSettingsProvider::GetViewTemplate("Home").IsNothing());
}

TEST(ViewSettingsTest, AMissingOrMalformedAssetIsAConfigurationError) {
    auto store = std::make_shared<MemoryStore>();
    const Engine::ScopedResourceStore scope(store);
    try {
        Services::ViewSettingsProvider::GetViewTemplate("Home");
        // Reached only when nothing was thrown; without it the test would pass silently in that
        // case.
        FAIL() << "expected a failure";
    } catch (const System::Exception& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Settings/ViewSettings"));
    }
    // The JSON itself is well formed, but the view name is a number where a text is expected.
    store->texts["Settings/ViewSettings"] = R"({"settings": [{"viewName": 3}]})";
    EXPECT_THROW(Services::ViewSettingsLoaderService::Load(), System::FormatException);
}

TEST(ViewSettingsTest, EditingDropsEntriesWhoseTemplateIsGone) {
    Norvale::Scene::World world;
    // RemoveDeletedViewSettings and Add take no world, so the one holding the templates has to be
    // made current first. "Deleted" is left unregistered on purpose.
    Norvale::Scene::ScopedCurrentWorld current(world);
    auto build = [](Norvale::Scene::World& w) { return w.CreateUIObject("View"); };
    world.RegisterTemplate("Kept", build);
    world.RegisterTemplate("New", build);

    ScripteableViewsSettings settings;
    settings.Settings = {{"A", "Kept"}, {"B", "Deleted"}, {"C", "Kept"}};
    EXPECT_THAT(settings.RemoveDeletedViewSettings(),
                ElementsAre(ViewSetting("A", "Kept"), ViewSetting("C", "Kept")));
    // The call above returned a filtered list and left the settings as they were, with "B" still
    // among the three.
    EXPECT_EQ(settings.Settings.size(), 3u);

    // Adding does change the stored list: "B" is dropped and "D" goes to the end, so three entries
    // become A, C and D.
    settings.Add({"D", "New"});
    EXPECT_THAT(settings.Settings, ElementsAre(ViewSetting("A", "Kept"), ViewSetting("C", "Kept"),
                                               ViewSetting("D", "New")));
}

}  // namespace
