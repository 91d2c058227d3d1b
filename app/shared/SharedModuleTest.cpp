/*
 * Runs the shared module once on a small temporary host and then asks the registry for the
 * results. The setup supplies what the module needs during the call: a spinner template, a view
 * setting that names it, preferences and a platform address. The checks look at identity, where
 * two ways of asking must give one object, at the values passed to the platform record, and at
 * which services can be resolved at this stage.
 */
#include "app/di/ContractAssertionException.h"
#include "app/di/DependencyManager.h"
#include "app/shared/SharedModule.h"
#include "app/shared/clock/ClockSynchronization.h"
#include "app/shared/clock/CountDown.h"
#include "app/shared/clock/ServerClockService.h"
#include "app/shared/clock/ServerTimeGateway.h"
#include "app/shared/clock/SynchronizeServerClock.h"
#include "app/shared/gateways/HttpHalvorsteadApiGateway.h"
#include "app/shared/gateways/HttpKestrundApiGateway.h"
#include "app/shared/gateways/IReLoginService.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "app/shared/ui/loader/SpinnerLoaderView.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "host/prefs/SqlitePreferences.h"
#include "host/scene/SceneHost.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/prefs/Preferences.h"
#include "platform_if/resources/IResourceStore.h"
#include "platform_if/resources/Resources.h"
#include "platform_if/ui/Canvas.h"
#include "platform_if/ui/CanvasGroup.h"
#include "testing/TemporaryDirectory.h"
#include "toolkit/web/PlatformServices.h"

#include <gtest/gtest.h>

namespace Norvale::Application {
namespace {

// Serves one text, the view settings, and has nothing under other names. Its entry links the view
// id the module asks for to the template the test registers, so a change to either name has to be
// made here too.
class SpinnerSettings final : public Engine::IResourceStore {
  public:
    std::optional<std::string> LoadText(std::string_view name) const override {
        if (name != "Settings/ViewSettings") return std::nullopt;
        return R"({"settings": [{"viewName": "SpinnerLoaderView",
                                 "viewTemplate": "SpinnerLoaderView"}]})";
    }
};

TEST(SharedModuleTest, InitializeRegistersTheSharedPiecesAndThePlatformRecord) {
    // The scopes close in reverse order, so the registry and the view cache let go of the spinner
    // before the scene it belongs to goes away.
    Host::ScopedSceneHost host;
    host.World().RegisterTemplate("SpinnerLoaderView", [](Scene::World& world) {
        auto root = world.CreateUIObject("SpinnerLoaderView");
        // The module sets the sorting layer on this canvas. Without it that step is skipped, and
        // the layer check below would have no canvas to read.
        root->AddComponent<UI::Canvas>();
        root->AddComponent<UI::CanvasGroup>();
        root->AddComponent<SharedUI::SpinnerLoaderView>();
        return root;
    });
    Engine::ScopedResourceStore store(std::make_shared<SpinnerSettings>());
    SharedUI::ViewProvider::ScopedViewCache views;
    // Declared before the preferences, so that the database is released before its folder is
    // removed.
    Norvale::Testing::TemporaryDirectory directory("shared-module");
    Engine::ScopedPreferences preferences(
        std::make_shared<Host::SqlitePreferences>(directory.Path() / "p.db"));
    Engine::ScopedHostConfiguration configuration(
        Engine::HostConfiguration().With("platformApiBase", "https://platform.test"));
    // Initialize leaves its platform record in a process-wide slot; this guard keeps the record
    // from outlasting the test.
    System::ScopedInstall keep(Platform::PlatformServices::Slot());
    ScopedDependencyRegistry registry;

    SharedModule().Initialize();

    const auto spinner = DependencyManager::Resolve<SharedUI::SpinnerLoaderView>();
    // The cast gives both sides the interface type, so the comparison shows that one object stands
    // behind both keys.
    EXPECT_EQ(std::static_pointer_cast<SharedUI::LoaderView>(spinner),
              DependencyManager::Resolve<SharedUI::LoaderView>());
    EXPECT_EQ(spinner->GameObject()->GetComponent<UI::Canvas>()->SortingLayerName(),
              "ScreenLoader");
    const auto platform = DependencyManager::Resolve<Platform::PlatformServices>();
    // The registry and the static accessor must lead to the same record, whichever of the two a
    // caller uses.
    EXPECT_EQ(platform, Platform::PlatformServices::Instance());
    EXPECT_EQ(platform->ApiUrl(), "https://platform.test");
    EXPECT_EQ(platform->GameId(), "QMV");
    EXPECT_EQ(platform->WebClient(), DependencyManager::Resolve<Web::Client::IWebClient>());
    // These five need nothing beyond the module's own registrations and the host pieces set up
    // above, so resolving them here shows that no other module has to run first.
    EXPECT_NE(DependencyManager::Resolve<LocalStorage>(), nullptr);
    EXPECT_NE(DependencyManager::Resolve<ServerEndpoints>(), nullptr);
    EXPECT_NE(DependencyManager::Resolve<ServerClockService>(), nullptr);
    EXPECT_NE(DependencyManager::Resolve<Clock>(), nullptr);
    EXPECT_NE(DependencyManager::Resolve<CountDown>(), nullptr);
    // The rest resolve once the sign-in and error modules have registered their parts.
    EXPECT_THROW(DependencyManager::Resolve<IReLoginService>(), ContractAssertionException);
}

}  // namespace
}  // namespace Norvale::Application
