#pragma once
// The stored and fixed parts of the garage draw:
// - the purchase counter, per user under "PurchasesAmountKey" (0 when absent);
// - the parts owned of each car, device-wide under "UserCarParts_" + the car's name (0 when
//   absent);
// - the parts each car needs and its draw weight, fixed tables that answer 1 for any other car;
// - the league check: every car while the leagues feature is off, else those whose minimum league
//   the player has reached. A car without a configuration is never allowed.

#include "app/di/Constructors.h"
#include "app/features/FeatureInterfaces.h"
#include "app/shared/storage/UserLocalStorage.h"
#include "app/shared/storage/VantaLocalStorage.h"
#include "economy/customization/Core/Services/CarConfigProvider.h"
#include "economy/customization/Core/Services/CarPurchaseParts.h"
#include "progression/leagues/Core/Services/LeaguesService.h"

#include <memory>
#include <string>
#include <tuple>

namespace Norvale::Features::Customization::Infrastructure {

class LocalPurchaseTracker final : public Core::Services::PurchasesTracker {
  public:
    static constexpr const char* PurchasesAmountKey = "PurchasesAmountKey";

    using Constructors = std::tuple<Application::Ctor<Application::UserLocalStorage>>;
    explicit LocalPurchaseTracker(std::shared_ptr<Application::UserLocalStorage> storage)
        : storage_(std::move(storage)) {}

    std::int32_t GetTotalPurchases() override;
    void IncreasePurchasesCounter() override;

  private:
    std::shared_ptr<Application::UserLocalStorage> storage_;
};

class LocalUserCarParts final : public Core::Services::UserCarParts {
  public:
    static constexpr const char* KeyPrefix = "UserCarParts_";

    using Constructors = std::tuple<Application::Ctor<Application::VantaLocalStorage>>;
    explicit LocalUserCarParts(std::shared_ptr<Application::VantaLocalStorage> storage)
        : storage_(std::move(storage)) {}

    std::int32_t GetPartsFor(Core::Domain::CarId carId) override;
    void SetPartsFor(Core::Domain::CarId carId, std::int32_t parts) override;

    static std::string KeyFor(Core::Domain::CarId carId) {
        return KeyPrefix + Core::Domain::ToString(carId);
    }

  private:
    std::shared_ptr<Application::VantaLocalStorage> storage_;
};

class FixedCarPartsConfigurations final : public Core::Services::CarPartsConfigurations {
  public:
    std::int32_t GetTotalPartFor(Core::Domain::CarId carId) const override;
};

class FixedCarWeightConfigurations final : public Core::Services::CarWeightConfiguration {
  public:
    std::int32_t CarWeight(Core::Domain::CarId carId) const override;
};

class LeaguesCarCheckerService final : public Core::Services::LeaguesCarChecker {
  public:
    using Constructors = std::tuple<Application::Ctor<FeatureChecker::Domain::FeatureCheck,
                                                      Leagues::Core::Services::LeaguesService,
                                                      Core::Services::CarConfigProvider>>;
    LeaguesCarCheckerService(std::shared_ptr<FeatureChecker::Domain::FeatureCheck> features,
                             std::shared_ptr<Leagues::Core::Services::LeaguesService> leagues,
                             std::shared_ptr<Core::Services::CarConfigProvider> carConfigs)
        : features_(std::move(features)),
          leagues_(std::move(leagues)),
          carConfigs_(std::move(carConfigs)) {}

    bool IsAvailableForPlayerLeague(const Core::Domain::PlayerCarState& car) override;

  private:
    std::shared_ptr<FeatureChecker::Domain::FeatureCheck> features_;
    std::shared_ptr<Leagues::Core::Services::LeaguesService> leagues_;
    std::shared_ptr<Core::Services::CarConfigProvider> carConfigs_;
};

}  // namespace Norvale::Features::Customization::Infrastructure
