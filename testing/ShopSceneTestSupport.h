#pragma once
// What the shop screen's and the welcome pack's tests share: the shop's fixture with the welcome
// pack in the test back-end's catalogue ("welcome_pack" sold by the store as "welcome_1" for
// "19,99 €"), the application's navigator over a dashboard view on the "views" canvas, the shared
// popup templates and the welcome pack's, the player's storage in a scratch preferences store,
// the device clock pinned to 2026-06-01 10:00 UTC (moving with the test's frames), the real coin
// balance, purchasing service and purchase action, and one journal of the spinner and of every
// change of the welcome pack's bought flag.

#include "app/di/DependencyManager.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/clock/CountDown.h"
#include "app/shared/clock/DefaultClock.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "app/shared/storage/VantaUserLocalStorage.h"
#include "app/shared/ui/SharedUITemplates.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "app/shared/ui/views/ViewProvider.h"
#include "economy/customization/Core/Services/MatchesCounterService.h"
#include "economy/inventory/Core/Actions/DepositLocalCoins.h"
#include "economy/inventory/Infrastructure/VantaLocalInventoryRepository.h"
#include "economy/shop/Core/Actions/Purchase.h"
#include "economy/shop/Infrastructure/PlatformPurchasingService.h"
#include "economy/shop/WelcomePack/VantaWelcomePackRepository.h"
#include "economy/shop/WelcomePack/WelcomePackTemplates.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform_if/prefs/Preferences.h"
#include "testing/ScopedWallClock.h"
#include "testing/ShopTestSupport.h"
#include "testing/TemporaryDirectory.h"
#include "toolkit/navigator/Navigator.h"
#include "toolkit/navigator/VantaView.h"
#include "toolkit/translation/Translator.h"
#include "toolkit/ui/CanvasBuilder.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvale::Features::Shop::Testing {

using Journal = std::vector<std::string>;

class JournaledLoader final : public Application::SharedUI::LoaderView {
  public:
    explicit JournaledLoader(Journal& journal) : journal_(journal) {}
    void Begin() override { journal_.push_back("spinner on"); }
    void End() override { journal_.push_back("spinner off"); }

  private:
    Journal& journal_;
};

// The player's repository, noting each time the pack is marked bought what `state()` says then.
class JournaledRepository final : public WelcomePack::WelcomePackRepository {
  public:
    JournaledRepository(std::shared_ptr<WelcomePack::WelcomePackRepository> inner, Journal& journal,
                        std::function<std::string()> state)
        : inner_(std::move(inner)), journal_(journal), state_(std::move(state)) {}

    void StartCountdownForFirstTime() override { inner_->StartCountdownForFirstTime(); }
    Functional::Maybe::Maybe<System::TimeSpan> GetTimeLeft() override {
        return inner_->GetTimeLeft();
    }
    void SetShowedFirst() override { inner_->SetShowedFirst(); }
    bool GetShowedFirst() override { return inner_->GetShowedFirst(); }
    void SetShowedSecond() override { inner_->SetShowedSecond(); }
    bool GetShowedSecond() override { return inner_->GetShowedSecond(); }
    void SetPurchased() override {
        journal_.push_back("bought, " + state_());
        inner_->SetPurchased();
    }
    bool GetPurchased() override { return inner_->GetPurchased(); }

  private:
    std::shared_ptr<WelcomePack::WelcomePackRepository> inner_;
    Journal& journal_;
    std::function<std::string()> state_;
};

// The welcome pack and a coin single, both sold through the store.
inline constexpr const char* WelcomePackCatalogue = R"([
  {"id": "coins_s", "name": "Coins", "description": "", "tags": ["shop", "size_s"],
   "items": [{"id": "coin", "quantity": 100}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s1", "storeProductId": "coins_100",
                       "price": 0.99}]},
  {"id": "welcome_pack", "name": "", "description": "", "tags": [],
   "items": [{"id": "coin", "quantity": 3000}, {"id": "right_answer", "quantity": 25}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "w1", "storeProductId": "welcome_1",
                       "price": 19.99}]}])";

class ShopSceneFixture : public ShopFixture {
  public:
    using Navigator = Package::ViewNavigator::Domain::Navigator;

    ShopSceneFixture() {
        using namespace Application;
        products.Answer(200, WelcomePackCatalogue);
        purchases.Store().AddProduct(
            {.Id = "welcome_1", .LocalizedPrice = "19,99 €", .IsoCurrency = "EUR"});
        SharedUI::RegisterSharedUITemplates(scene.World());
        WelcomePack::RegisterWelcomePackTemplates(scene.World());
        canvas = Canvases::VantaDelivery::Builder::CanvasBuilder::GetCanvas()
                     .WithId("views")
                     .WithName("ViewsCanvas")
                     .Create();
        dashboard = scene.World()
                        .CreateUIObject("Dashboard")
                        ->AddComponent<::ViewNavigator::Infrastructure::Behaviours::VantaView>();
        navigator = Navigator::WithRootView(dashboard).Animated(false).Build();
        navigator->StartNavigation();

        DependencyManager::RegisterInstance<Navigator>(navigator);
        DependencyManager::RegisterInstance<Translation::Translator>(
            VantaTranslationClient::TranslatorProvider::GetTranslator());
        DependencyManager::RegisterInstance<Clock>(clock);
        DependencyManager::RegisterInstance<CountDown>(std::make_shared<CountDown>(clock));
        DependencyManager::Register<ApplicationEventBus, VantaApplicationEventBus>();
        DependencyManager::Register<LocalStorage, VantaLocalStorage>();
        DependencyManager::Register<VantaLocalStorage>();
        DependencyManager::Register<UserLocalStorage, VantaUserLocalStorage>();
        DependencyManager::RegisterInstance<SharedUI::LoaderView>(
            std::make_shared<JournaledLoader>(journal));
        DependencyManager::Register<Core::Services::PurchasingService,
                                    Infrastructure::PlatformPurchasingService>();
        DependencyManager::Register<Core::Actions::Purchase>();
        DependencyManager::Register<Customization::Core::Services::MatchesCounterService>();

        const auto storage = DependencyManager::Resolve<UserLocalStorage>();
        coins = std::make_shared<Inventory::Core::Actions::DepositLocalCoins>(
            std::make_shared<Inventory::Infrastructure::VantaLocalInventoryRepository>(
                storage, DependencyManager::Resolve<UserIdProvider>()),
            refresh, DependencyManager::Resolve<ApplicationEventBus>());
        DependencyManager::RegisterInstance<Inventory::Core::Actions::DepositCoins>(coins);
        stored = std::make_shared<WelcomePack::VantaWelcomePackRepository>(storage, clock);
        DependencyManager::RegisterInstance<WelcomePack::WelcomePackRepository>(
            std::make_shared<JournaledRepository>(stored, journal, [this] {
                return "balance " + std::to_string(coins->Execute()) + ", " +
                       std::to_string(metrics->Events().size()) + " events";
            }));
        matches =
            DependencyManager::Resolve<Customization::Core::Services::MatchesCounterService>();
    }

    // Ends what the test left running (the popups' tweens and fades, a dismissed generic
    // popup's destruction), so that nothing outlives the test.
    ~ShopSceneFixture() { host.Loop().RunFrames(2, std::chrono::seconds(1)); }

    // Starts the purchases library for the player and waits until it has its catalogue.
    void StartLibrary() {
        const auto service =
            Application::DependencyManager::Resolve<Core::Services::PurchasingService>();
        bool started = false;
        const auto subscription = service->AfterInitialization().Subscribe(
            [&started](const Reactive::Unit&) { started = true; });
        EXPECT_TRUE(host.RunUntil([&] { return started; }));
        subscription->Dispose();
    }

    // Sets the device clock to `moment`, as the player may.
    void SetDeviceClock(Platform::UtcTime moment) {
        wallClock.reset();
        wallClock.emplace(moment);
    }

    // The views of the application's navigator above the dashboard.
    std::vector<std::shared_ptr<::ViewNavigator::Domain::View>> Overlays() const {
        const auto& views = navigator->Views();
        return {views.begin() + 1, views.end()};
    }

    Norvale::Testing::TemporaryDirectory directory{"welcome_pack"};
    Engine::ScopedPreferences preferences{
        std::make_shared<Host::SqlitePreferences>(directory.Path() / "preferences.db")};
    std::optional<Norvale::Testing::ScopedWallClock> wallClock{
        std::in_place, Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0)};
    std::shared_ptr<Application::Clock> clock = std::make_shared<Application::DefaultClock>();
    Application::SharedUI::ViewProvider::ScopedViewCache views;
    Journal journal;
    std::shared_ptr<UI::Canvas> canvas;
    std::shared_ptr<::ViewNavigator::Infrastructure::Behaviours::VantaView> dashboard;
    std::shared_ptr<Navigator> navigator;
    std::shared_ptr<Inventory::Core::Actions::DepositLocalCoins> coins;
    std::shared_ptr<WelcomePack::VantaWelcomePackRepository> stored;
    std::shared_ptr<Customization::Core::Services::MatchesCounterService> matches;
};

}  // namespace Norvale::Features::Shop::Testing
