// The metrics service's cost per event, and a coin deposit against the store write it is built on.
//
//   MetricsLogEventUnchangedProperties: one event through Amplitude, Braze, AppsFlyer and Firebase
//     (recording SDKs, cleared as they fill) with every user property already sent.
//   SqliteStoreWrite: one SetString of the preferences store (the floor of a deposit).
//   SqliteStoreRead: one GetString of the same store.
//   DepositWithStubbedGateway: one deposit without a source (read, store, refresh against a
//     scripted inventory gateway in place of the server, publish).

#include "app/di/DependencyManager.h"
#include "app/features/firebase/FirebaseInitialization.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "app/shared/storage/VantaUserLocalStorage.h"
#include "economy/inventory/Core/Actions/DepositLocalCoins.h"
#include "economy/inventory/Core/Services/UserInventoryService.h"
#include "economy/inventory/Infrastructure/VantaLocalInventoryRepository.h"
#include "host/loop/ScopedFrameLoop.h"
#include "host/prefs/SqlitePreferences.h"
#include "progression/metrics/EventTaggerMetrics.h"
#include "testing/AnalyticsSdkRecordings.h"
#include "testing/AppsFlyerRecording.h"
#include "testing/InventoryTestSupport.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace Norvale;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

struct Preferences {
    Testing::TemporaryDirectory directory{"metrics-bench"};
    Engine::ScopedPreferences scope{
        std::make_shared<Host::SqlitePreferences>(directory.Path() / "p.db")};
};

void MetricsLogEventUnchangedProperties(benchmark::State& state) {
    Host::ScopedFrameLoop host;
    Preferences preferences;
    Application::ScopedDependencyRegistry registry;
    System::ScopedInstall keepFirebase(Features::Firebase::FirebaseInitialization::Slot());
    Testing::AmplitudeRecording amplitude;
    Testing::BrazeRecording braze;
    Testing::AppsFlyerRecording appsFlyer;
    Testing::FirebaseAnalyticsRecording firebase;
    Testing::FirebasePlatformScript platform;

    auto account = std::make_shared<Testing::MemoryUserDetailsRepository>();
    account->Set(Application::UserDetails(Application::UserId(42), "Racer42",
                                          ToMaybe(std::string("r@guest")), "sid"));
    auto gateway = std::make_shared<Features::Inventory::Testing::ScriptedInventoryGateway>();
    auto storage = std::make_shared<Application::VantaLocalStorage>();
    auto local =
        std::make_shared<Features::Inventory::Infrastructure::VantaLocalInventoryRepository>(
            std::make_shared<Application::VantaUserLocalStorage>(storage, account), account);
    auto service = std::make_shared<Features::Inventory::Core::Services::UserInventoryService>(
        gateway, local, std::make_shared<Application::VantaApplicationEventBus>());
    service->Refresh();
    auto coins = std::make_shared<Features::Inventory::Testing::FakeConsultCoins>();
    auto metrics = std::make_shared<Features::Metrics::EventTaggerMetrics>(
        account, storage,
        std::make_shared<Features::Inventory::Core::Actions::GetInventory>(service), coins);
    Features::Firebase::FirebaseInitialization::Initialize();
    platform.Platform().WaitUntilIdle();
    host->RunFrames(1, std::chrono::milliseconds(16));

    const Features::Metrics::MetricsProperties properties{{"game_id", "1234"}, {"round_id", "3"}};
    metrics->LogEvent(Analytics::EventCategories::Monetization(), "buy_booster",
                      ToMaybe(properties));
    std::int64_t events = 0;
    for (auto _ : state) {
        metrics->LogEvent(Analytics::EventCategories::Monetization(), "buy_booster",
                          ToMaybe(properties));
        if (++events % 1024 == 0) {
            state.PauseTiming();
            amplitude.Sdk().ClearCalls();
            braze.Sdk().ClearCalls();
            appsFlyer.Sdk().ClearCalls();
            firebase.Sdk().ClearCalls();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(MetricsLogEventUnchangedProperties)->Unit(benchmark::kMicrosecond);

void SqliteStoreWrite(benchmark::State& state) {
    Preferences preferences;
    Application::VantaLocalStorage storage;
    std::int64_t value = 0;
    for (auto _ : state) {
        storage.SetString("user42/LocalInventory", "{\"coin\":" + std::to_string(++value) + "}");
    }
}
BENCHMARK(SqliteStoreWrite)->Unit(benchmark::kMicrosecond);

void SqliteStoreRead(benchmark::State& state) {
    Preferences preferences;
    Application::VantaLocalStorage storage;
    storage.SetString("user42/LocalInventory", "{\"coin\":150}");
    for (auto _ : state) benchmark::DoNotOptimize(storage.GetString("user42/LocalInventory"));
}
BENCHMARK(SqliteStoreRead)->Unit(benchmark::kMicrosecond);

// Argument 0: the scripted gateway answers at once, so the refresh's merge (a second read of the
// local store) runs inside the deposit; 1: the answer is still on its way, as a real one is.
void DepositWithStubbedGateway(benchmark::State& state) {
    Host::ScopedFrameLoop host;
    Preferences preferences;
    auto account = std::make_shared<Testing::MemoryUserDetailsRepository>();
    account->Set(Application::UserDetails(Application::UserId(42), "Racer42", Nothing, "sid"));
    auto storage = std::make_shared<Application::VantaLocalStorage>();
    auto local =
        std::make_shared<Features::Inventory::Infrastructure::VantaLocalInventoryRepository>(
            std::make_shared<Application::VantaUserLocalStorage>(storage, account), account);
    auto bus = std::make_shared<Application::VantaApplicationEventBus>();
    auto gateway = std::make_shared<Features::Inventory::Testing::ScriptedInventoryGateway>();
    gateway->Pending = state.range(0) == 1;
    auto service = std::make_shared<Features::Inventory::Core::Services::UserInventoryService>(
        gateway, local, bus);
    Features::Inventory::Core::Actions::DepositLocalCoins deposit(local, service, bus);
    for (auto _ : state) deposit.Execute(1, Nothing);
}
BENCHMARK(DepositWithStubbedGateway)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
