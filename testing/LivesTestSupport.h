#pragma once
// For the lives tests: a per-user store in memory, a device clock the test moves by hand, and
// the rules built over both with a real bus.

#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/clock/Clock.h"
#include "app/shared/metrics/MetricsService.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "economy/lives/LivesConfig.h"
#include "economy/lives/LivesService.h"
#include "economy/lives/LocalLivesRepository.h"
#include "platform_if/rx/Subject.h"
#include "progression/ads/AdServices.h"
#include "testing/RecordingMetricsService.h"
#include "testing/ScopedWallClock.h"
#include "testing/ScriptedRewardedAds.h"
#include "toolkit/translation/DefaultTranslator.h"
#include "toolkit/translation/TranslationMaps.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvale::Features::Lives::Testing {

class MemoryUserStorage final : public Application::UserLocalStorage {
  public:
    void SetFloat(const std::string& key, float value) override { floats_[key] = value; }
    void SetInt(const std::string& key, std::int32_t value) override { ints_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override {
        strings_[key] = value;
    }
    bool HasKey(const std::string& key) override {
        return floats_.contains(key) || ints_.contains(key) || strings_.contains(key);
    }
    float GetFloat(const std::string& key, float defaultValue) override {
        const auto found = floats_.find(key);
        return found == floats_.end() ? defaultValue : found->second;
    }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override {
        const auto found = ints_.find(key);
        return found == ints_.end() ? defaultValue : found->second;
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        const auto found = strings_.find(key);
        return found == strings_.end() ? defaultValue : found->second;
    }
    void Save() override {}
    void DeleteKey(const std::string& key) override {
        floats_.erase(key);
        ints_.erase(key);
        strings_.erase(key);
    }
    using KeyValueStorage::GetString;

  private:
    std::map<std::string, float> floats_;
    std::map<std::string, std::int32_t> ints_;
    std::map<std::string, std::string> strings_;
};

class ManualClock final : public Application::Clock {
  public:
    explicit ManualClock(System::DateTime now) : now_(now) {}
    System::DateTime Now() const override { return now_; }
    void Set(System::DateTime now) { now_ = now; }
    void Advance(System::TimeSpan span) { now_ = now_ + span; }

  private:
    System::DateTime now_;
};

// Writes "Begin" and "End" as they come.
class RecordingLoaderView final : public Application::SharedUI::LoaderView {
  public:
    void Begin() override { Calls.push_back("Begin"); }
    void End() override { Calls.push_back("End"); }
    std::vector<std::string> Calls;
};

// A rewarded video whose outcome the test gives once it has been asked for.
// A translator of the lives texts.
inline std::shared_ptr<Translation::Translator> LivesTranslator() {
    auto texts = Translation::NewTranslationMap();
    texts->Put("FULL", "Full");
    texts->Put("NEXT_IN", "Next in");
    texts->Put("NEXT_CHARGE_IN", "Next life in");
    return std::make_shared<Translation::DefaultTranslator>(texts);
}

// 2026-06-01 10:00:00 UTC.
inline System::DateTime StartOfTests() {
    return System::DateTime::FromTimePoint(Norvale::Testing::UtcDate(2026, 6, 1, 10, 0, 0));
}

// The rules over a store in memory, as the module would build them.
struct LivesWorld {
    std::shared_ptr<MemoryUserStorage> storage = std::make_shared<MemoryUserStorage>();
    std::shared_ptr<LocalLivesRepository> repository =
        std::make_shared<LocalLivesRepository>(storage);
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(StartOfTests());
    std::shared_ptr<Application::ApplicationEventBus> bus =
        std::make_shared<Application::VantaApplicationEventBus>();
    std::shared_ptr<LivesService> service;

    // Rules on a clock the test sets by hand.
    LivesWorld() : LivesWorld(nullptr) {}
    // Rules on `deviceClock` (the manual clock when null).
    explicit LivesWorld(std::shared_ptr<Application::Clock> deviceClock)
        : service(
              std::make_shared<LivesService>(repository, std::make_shared<FixedConfigurations>(),
                                             deviceClock != nullptr ? deviceClock : clock, bus)) {}

    // Lives and a start date as a player would have left them.
    void Store(std::int32_t lives, System::DateTime start) {
        repository->SetLives(lives);
        repository->SetRepositionStartDate(Functional::Maybe::ToMaybe(start));
    }
    void Store(std::int32_t lives) {
        repository->SetLives(lives);
        repository->SetRepositionStartDate(Functional::Maybe::Nothing);
    }
};

}  // namespace Norvale::Features::Lives::Testing
