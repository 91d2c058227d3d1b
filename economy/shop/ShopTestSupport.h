#pragma once
// What the shop's tests share: the test back-end's shop in a world of the test's own with a
// scripted store, the registry with the platform record, a stored account whose id a test sets
// and announces, the recorded analytics and an inventory refresh that counts its calls.

#include "app/auth/UserIdProvider.h"
#include "app/di/DependencyManager.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "platform_if/rx/Subject.h"
#include "testing/NetworkTestHost.h"
#include "testing/PurchasesTestSupport.h"
#include "testing/RecordingMetricsService.h"
#include "testing/ScriptedRoute.h"
#include "toolkit/web/PlatformServices.h"
#include "toolkit/web/ReactiveWebClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Norvale::Features::Shop::Testing {

class AnnouncedAccount final : public Application::UserIdProvider {
  public:
    Reactive::Observable<Application::UserId> OnUserIdUpdate() const override {
        ++updateSubscriptions;
        return updates->AsObservable();
    }
    Functional::Maybe::Maybe<Application::UserId> GetId() const override {
        if (!id) return Functional::Maybe::Nothing;
        return Functional::Maybe::ToMaybe(Application::UserId(*id));
    }
    // Stores `next` and announces it, as signing in does.
    void Store(std::int64_t next) {
        id = next;
        updates->OnNext(Application::UserId(next));
    }

    std::optional<std::int64_t> id = 42;
    mutable int updateSubscriptions = 0;
    std::shared_ptr<Reactive::Subject<Application::UserId>> updates =
        std::make_shared<Reactive::Subject<Application::UserId>>();
};

class CountingRefresh final : public Inventory::Core::Actions::RefreshInventory {
  public:
    void Refresh() override {
        ++calls;
        if (onRefresh) onRefresh();
    }
    int calls = 0;
    std::function<void()> onRefresh;
};

// A coin single of 100 sold through the store as "coins_100" for 0.99.
inline constexpr const char* CoinCatalogue = R"([
  {"id": "coins_s", "name": "Coins", "description": "", "tags": ["shop", "size_s"],
   "items": [{"id": "coin", "quantity": 100}],
   "paymentMethods": [{"type": "IN_APP_ANDROID", "id": "s1", "storeProductId": "coins_100",
                       "price": 0.99}]}])";

class ShopFixture {
  public:
    ShopFixture() {
        products.Answer(200, CoinCatalogue);
        purchases.Store().AddProduct(
            {.Id = "coins_100", .LocalizedPrice = "0,99 €", .IsoCurrency = "EUR"});
        platform =
            Platform::PlatformServices::With(host.Backend().Url("/pf/" + products.World()), "QMV",
                                             Web::Client::ReactiveWebClient::Create());
        Application::DependencyManager::RegisterInstance<Platform::PlatformServices>(platform);
        Application::DependencyManager::RegisterInstance<Application::UserIdProvider>(account);
        Application::DependencyManager::RegisterInstance<Metrics::MetricsService>(metrics);
        Application::DependencyManager::RegisterInstance<
            Inventory::Core::Actions::RefreshInventory>(refresh);
    }

    Norvale::Testing::NetworkTestHost host;
    Norvale::Testing::PurchasesScope purchases;
    Norvale::Testing::ScriptedRoute products{host, "products"};
    Application::ScopedDependencyRegistry registry;
    std::shared_ptr<Platform::PlatformServices> platform;
    std::shared_ptr<AnnouncedAccount> account = std::make_shared<AnnouncedAccount>();
    std::shared_ptr<Norvale::Testing::RecordingMetricsService> metrics =
        std::make_shared<Norvale::Testing::RecordingMetricsService>();
    std::shared_ptr<CountingRefresh> refresh = std::make_shared<CountingRefresh>();
};

}  // namespace Norvale::Features::Shop::Testing
