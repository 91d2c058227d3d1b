#include "app/startup/GameModules.h"
#include "platform_if/runtime/Exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Application {
namespace {

using ::testing::ElementsAre;

// Writes its name when created and when initialised.
class JournalModule final : public GameModule {
  public:
    // Keeps a reference to the journal, which must therefore outlive the module.
    JournalModule(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {
        journal_.push_back("new " + name_);
    }
    void Initialize() override { journal_.push_back("init " + name_); }

  private:
    std::vector<std::string>& journal_;
    std::string name_;
};

TEST(GameModuleCatalogTest, ModulesAreCreatedInTheFixedOrderWhateverTheOrderTheyWereAddedIn) {
    std::vector<std::string> journal;
    GameModuleCatalog catalog;
    // The names are added out of table order on purpose. Each factory copies its name because the
    // loop variable is gone by the time CreateModules calls it.
    for (const std::string name : {"LivesModule", "NotificationsModule", "HomeModule"}) {
        catalog.Add(name,
                    [&journal, name] { return std::make_shared<JournalModule>(journal, name); });
    }
    EXPECT_THAT(catalog.Names(), ElementsAre("NotificationsModule", "HomeModule", "LivesModule"));
    const auto modules = catalog.CreateModules();
    for (const auto& module : modules) module->Initialize();
    // All three "new" entries precede the first "init": creation finishes for the whole list
    // before initialisation begins.
    EXPECT_THAT(journal,
                ElementsAre("new NotificationsModule", "new HomeModule", "new LivesModule",
                            "init NotificationsModule", "init HomeModule", "init LivesModule"));
}

TEST(GameModuleCatalogTest, AModuleOutsideTheOrderOrAddedTwiceIsRefused) {
    GameModuleCatalog catalog;
    // Returning null does no harm here, as neither Add nor Names calls the factory.
    const auto none = [] { return std::shared_ptr<GameModule>(); };
    catalog.Add("HomeModule", none);
    EXPECT_THROW(catalog.Add("HomeModule", none), System::ArgumentException);
    EXPECT_THROW(catalog.Add("CarRaceModule", none), System::ArgumentException);
    // The refused calls left the first entry in place and added nothing.
    EXPECT_THAT(catalog.Names(), ElementsAre("HomeModule"));
}

TEST(GameModuleCatalogTest, TheApplicationFramesModulesKeepTheirPlaces) {
    GameModuleCatalog catalog;
    AddApplicationModules(catalog);
    EXPECT_THAT(catalog.Names(),
                ElementsAre("AudioModule", "SplashModule", "AuthenticationModule",
                            "SplashConfiguration", "HomeModule", "FeatureCheckerModule"));
    EXPECT_EQ(GameModuleOrder().front(), "NotificationsModule");
    EXPECT_EQ(GameModuleOrder().back(), "LivesModule");
}

}  // namespace
}  // namespace Norvale::Application
