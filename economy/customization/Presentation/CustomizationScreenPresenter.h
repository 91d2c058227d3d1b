#pragma once
// Runs the garage: on every showing it logs and announces itself, shows the garage locked until
// the player has played twice, can draw, or has drawn before, and otherwise lists the cars as
// ordered cards with the player's car, the next price and whether a draw is possible. The buy
// button draws a car (or a part), shows its popup, logs what the player did with it and refreshes
// the cards 3 s later; a card click equips an owned car.
//
// Cards: purchasable cars and every owned car, one per stored car, sorted highest score first
// (score = 19 + state score + league score - car id; equal scores keep the stored order). A
// stored car without a configuration is left out and logged once.
//
// The screen owns its presenter, which refers to the screen by reference. The feature flags are
// read once, when it is built.

#include "app/features/FeatureInterfaces.h"
#include "app/shared/account/UserProvider.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/metrics/MetricsService.h"
#include "economy/customization/Core/Actions/EquipCar.h"
#include "economy/customization/Core/Actions/GetCarStates.h"
#include "economy/customization/Core/Services/CarConfigProvider.h"
#include "economy/customization/Core/Services/CarPurchaseParts.h"
#include "economy/customization/Core/Services/MatchesCounterService.h"
#include "economy/customization/Core/Services/PurchaseCarsService.h"
#include "economy/customization/Presentation/CustomizationScreen.h"
#include "platform_if/rx/CompositeDisposable.h"
#include "progression/leagues/Core/Services/LeaguesService.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Norvale::Features::Customization::Presentation {

class CustomizationScreenPresenter final {
  public:
    struct Services {
        std::shared_ptr<Core::Actions::GetCarStates> GetCarStates;
        std::shared_ptr<Core::Services::PurchaseCarsService> PurchaseCarsService;
        std::shared_ptr<Application::UserProvider> UserProvider;
        std::shared_ptr<Core::Actions::EquipCar> EquipCar;
        std::shared_ptr<Metrics::MetricsService> MetricsService;
        std::shared_ptr<Application::ApplicationEventBus> EventBus;
        std::shared_ptr<FeatureChecker::Domain::FeatureCheck> FeatureService;
        std::shared_ptr<Leagues::Core::Services::LeaguesService> LeaguesService;
        std::shared_ptr<Core::Services::MatchesCounterService> MatchesCounterService;
        std::shared_ptr<Core::Services::CarPartsConfigurations> CarPartsConfigurations;
        std::shared_ptr<Core::Services::UserCarParts> UserCarParts;
    };

    CustomizationScreenPresenter(CustomizationScreen& screen,
                                 std::shared_ptr<Core::Services::CarConfigProvider> carConfigs,
                                 Services services);
    ~CustomizationScreenPresenter();
    CustomizationScreenPresenter(const CustomizationScreenPresenter&) = delete;
    CustomizationScreenPresenter& operator=(const CustomizationScreenPresenter&) = delete;

    void Present();
    void Clean();
    void Purchase();
    void OnCardClick(const CarConfigPtr& carConfig);
    void UpdateCarList();
    void EquipCar(const Core::Domain::PlayerCarState& playerCarState);

    static std::int32_t ScoreForCard(const CardItemView& card);
    static std::int32_t CardScoreByState(CardState state);
    static std::int32_t CardScoreByMinimumLeague(Leagues::Core::Domain::LeagueId league);

  private:
    void ShowCar();
    void UpdateBuyButton();
    CardItemView CreateCard(const Core::Domain::PlayerCarState& car,
                            const Core::Domain::CarConfig& config);
    Functional::Maybe::Maybe<CarProgress> GetProgress(Core::Domain::CarId carId);
    void LogNewCard(Core::Domain::CarId carId, const Functional::Maybe::Maybe<std::int32_t>& parts,
                    const Functional::Maybe::Maybe<bool>& equipped);

    CustomizationScreen& screen_;
    std::shared_ptr<Core::Services::CarConfigProvider> carConfigs_;
    Services services_;
    const bool isLeaguesEnabled_;
    const bool isCarPartsEnabled_;
    Functional::Maybe::Maybe<Core::Domain::CarId> justPurchasedNotEquippedCarId_;
    std::set<Core::Domain::CarId> loggedUnconfigured_;
    Reactive::CompositeDisposable subscriptions_;
    // Popup callbacks hold it weakly: one that runs after the screen is gone does nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Customization::Presentation
