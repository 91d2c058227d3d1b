/*
 * Drives the garage screen: it decides whether the garage is open, builds and sorts the cards, and
 * handles buying and equipping. Enabling the screen runs Present, and disabling it runs Clean.
 * Card states are read again from GetCarStates for each list, so a change reaches the screen only
 * through another UpdateCarList. The one piece of card state kept here is
 * justPurchasedNotEquippedCarId_, which marks a car won but not equipped since. Screen listeners
 * live in lifetime_, while refresh timers live in subscriptions_ and end with each Clean.
 */
#include "economy/customization/Presentation/CustomizationScreenPresenter.h"

#include "app/features/Feature.h"
#include "app/shared/bus/ApplicationEvents.h"
#include "platform/analytics/data/EventCategories.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/TimeSources.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

namespace Norvale::Features::Customization::Presentation {

using Core::Domain::CarId;
using Core::Domain::CarPurchaseState;
using Core::Domain::PlayerCarState;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;
using Leagues::Core::Domain::LeagueId;

namespace {

constexpr std::int32_t CarIdCount = 19;
constexpr auto RefreshDelay = std::chrono::seconds(3);

}  // namespace

CustomizationScreenPresenter::CustomizationScreenPresenter(
    CustomizationScreen& screen, std::shared_ptr<Core::Services::CarConfigProvider> carConfigs,
    Services services)
    : screen_(screen),
      carConfigs_(std::move(carConfigs)),
      services_(std::move(services)),
      isLeaguesEnabled_(
          services_.FeatureService->IsFeatureEnabled(FeatureChecker::Domain::Feature::Leagues)),
      isCarPartsEnabled_(
          services_.FeatureService->IsFeatureEnabled(FeatureChecker::Domain::Feature::CarsParts)) {
    lifetime_.Add(screen_.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(screen_.OnDisabled().AddListener([this] { Clean(); }));
    lifetime_.Add(screen_.OnPurchase().AddListener([this] { Purchase(); }));
    lifetime_.Add(screen_.OnCardClick().AddListener(
        [this](const CarConfigPtr& carConfig) { OnCardClick(carConfig); }));
}

CustomizationScreenPresenter::~CustomizationScreenPresenter() {
    // The listeners go first, so no screen event can add a new timer once the pending ones are
    // cleared.
    lifetime_.Dispose();
    subscriptions_.Clear();
}

void CustomizationScreenPresenter::Present() {
    services_.MetricsService->LogEvent(Analytics::EventCategories::Navigation(),
                                       "view_customization", Nothing);
    services_.EventBus->Publish(Application::CustomizationScreenShownEvent{});
    // One played match is not enough to open the garage; it takes two, or a purchase the player
    // can make now, or a car already bought. A player with one match, too few coins and no
    // purchases sees it locked.
    const bool open = services_.MatchesCounterService->GetPlayedMatchesCount() > 1 ||
                      (services_.PurchaseCarsService->HasEnoughCoinsForNext() &&
                       services_.PurchaseCarsService->HasCarsLeftToBuy()) ||
                      services_.PurchaseCarsService->CarsPurchased() > 0;
    if (!open) {
        screen_.ShowScreen(false);
        return;
    }
    UpdateCarList();
    screen_.ShowScreen(true);
    ShowCar();
    UpdateBuyButton();
}

void CustomizationScreenPresenter::Clean() {
    // Drops refreshes still waiting, so a disabled screen is not redrawn. The listeners stay,
    // which lets the next enabling run Present again.
    subscriptions_.Clear();
}

void CustomizationScreenPresenter::ShowCar() {
    const auto user = services_.UserProvider->GetUser();
    if (user.HasValue()) screen_.UpdatePlayerCar(user.Value());
}

void CustomizationScreenPresenter::UpdateBuyButton() {
    auto& purchases = *services_.PurchaseCarsService;
    screen_.SetBuyPrice(purchases.NextPurchaseValue());
    screen_.SetBuyEnabled(purchases.HasEnoughCoinsForNext() && purchases.HasCarsLeftToBuy());
}

void CustomizationScreenPresenter::UpdateCarList() {
    std::vector<CardItemView> cards;
    for (const PlayerCarState& car : services_.GetCarStates->Execute()) {
        const auto config = carConfigs_->GetCarConfig(car.CarId());
        if (config.IsNothing()) {
            // insert reports true only for a car not yet in the set, so each such car is logged
            // once per presenter, however often the list is rebuilt.
            if (loggedUnconfigured_.insert(car.CarId()).second) {
                Engine::ConsoleLog::Warning("Garage: the stored car " +
                                            Core::Domain::ToString(car.CarId()) +
                                            " has no configuration and is not shown");
            }
            continue;
        }
        const bool owned = car.CarPurchaseState() == CarPurchaseState::PurchasedNotEquipped ||
                           car.CarPurchaseState() == CarPurchaseState::InUse;
        // A car that is not for sale stays hidden until the player owns it.
        if (!config.Value()->Purchasable() && !owned) continue;
        cards.push_back(CreateCard(car, *config.Value()));
    }
    // Highest score first; cards with equal scores keep the order of the stored list.
    std::stable_sort(cards.begin(), cards.end(), [](const CardItemView& a, const CardItemView& b) {
        return ScoreForCard(a) > ScoreForCard(b);
    });
    screen_.ShowCarList(cards);
}

CardItemView CustomizationScreenPresenter::CreateCard(const PlayerCarState& car,
                                                      const Core::Domain::CarConfig& config) {
    CardItemView card;
    card.CarId = car.CarId();
    card.CarProgress = GetProgress(car.CarId());
    switch (car.CarPurchaseState()) {
        case CarPurchaseState::InUse:
            card.CardState = CardState::InUse;
            break;
        case CarPurchaseState::PurchasedNotEquipped:
            // The mark matters only while the car is owned and not in use; once equipped, the car
            // takes the InUse branch whatever the mark says.
            card.CardState = justPurchasedNotEquippedCarId_ == ToMaybe(car.CarId())
                                 ? CardState::PurchasedNeverEquipped
                                 : CardState::PurchasedNotEquipped;
            break;
        case CarPurchaseState::LockedPurchasable:
            // With leagues off, the league service is not asked and every unowned car counts as
            // purchasable.
            if (!isLeaguesEnabled_ ||
                services_.LeaguesService->UserCanAccess(config.MinimumLeagueRequired())) {
                card.CardState = CardState::LockedPurchasable;
            } else {
                card.CardState = CardState::LeagueLocked;
                // Set for this state alone. Other cards keep Wood and so get the same 300 league
                // points in ScoreForCard.
                card.MinimumLeagueForCard = config.MinimumLeagueRequired();
            }
            break;
    }
    return card;
}

Maybe<CarProgress> CustomizationScreenPresenter::GetProgress(CarId carId) {
    if (!isCarPartsEnabled_) return Nothing;
    return ToMaybe(CarProgress{services_.UserCarParts->GetPartsFor(carId),
                               services_.CarPartsConfigurations->GetTotalPartFor(carId)});
}

std::int32_t CustomizationScreenPresenter::ScoreForCard(const CardItemView& card) {
    // State weighs most: its steps are at least 4000, while league and car number together span
    // far less. A lower car number ranks higher, and CarIdCount keeps that part between 1 and 19.
    // A purchasable Rocket, number 2, scores 19 + 5000 + 300 - 2 = 5317; a Burger in use, number
    // 18, scores 19 + 10000 + 300 - 18 = 10301.
    return CarIdCount + CardScoreByState(card.CardState) +
           CardScoreByMinimumLeague(card.MinimumLeagueForCard) -
           static_cast<std::int32_t>(card.CarId);
}

// The three owned states score the same, so equipping a car does not move its card. Owned cards
// are ordered by car number alone.
std::int32_t CustomizationScreenPresenter::CardScoreByState(CardState state) {
    switch (state) {
        case CardState::LockedPurchasable:
            return 5000;
        case CardState::PurchasedNotEquipped:
            return 10000;
        case CardState::InUse:
            return 10000;
        case CardState::ComingSoon:
            return 1000;
        case CardState::LeagueLocked:
            return 1000;
        case CardState::PurchasedNeverEquipped:
            return 10000;
    }
    return 0;
}

// Lower leagues score higher, so among league-locked cards those nearer to the start of the ladder
// tend to come first.
std::int32_t CustomizationScreenPresenter::CardScoreByMinimumLeague(LeagueId league) {
    switch (league) {
        case LeagueId::None:
            return 400;
        case LeagueId::Wood:
            return 300;
        case LeagueId::Wood2:
            return 290;
        case LeagueId::Silver:
            return 200;
        case LeagueId::Silver2:
            return 190;
        case LeagueId::Gold:
            return 100;
        case LeagueId::Gold2:
            return 90;
        case LeagueId::Genius:
            return 80;
    }
    // A league outside the table sorts with the lowest.
    return 0;
}

// A property that is Nothing is left out of the event, which keeps an unknown value apart from a
// false or zero one.
void CustomizationScreenPresenter::LogNewCard(CarId carId, const Maybe<std::int32_t>& parts,
                                              const Maybe<bool>& equipped) {
    Metrics::MetricsProperties properties{{"card_id", Core::Domain::ToString(carId)}};
    if (parts.HasValue()) properties.emplace_back("part_count", std::to_string(parts.Value()));
    if (equipped.HasValue())
        properties.emplace_back("equipped", equipped.Value() ? "true" : "false");
    services_.MetricsService->LogEvent("cus_new_card", ToMaybe(std::move(properties)));
}

void CustomizationScreenPresenter::Purchase() {
    auto& purchases = *services_.PurchaseCarsService;
    // The button may be out of date (coins spent or cars won elsewhere): it is shown afresh
    // instead of failing the draw.
    if (!purchases.CanBuy()) {
        UpdateBuyButton();
        return;
    }
    // Logged before the draw, while NextPurchaseValue still refers to the purchase about to be
    // made.
    services_.MetricsService->LogEvent(
        "cus_click_buy",
        ToMaybe(Metrics::MetricsProperties{
            {"amount", std::to_string(purchases.NextPurchaseValue())}, {"type", "car"}}));
    const Core::Domain::Purchase purchase = purchases.PurchaseRandom();
    const CarId carId = purchase.CarId();
    // The popup may call back after the presenter is gone. Each callback holds this weak pointer
    // and tests it before touching any member.
    const std::weak_ptr<int> alive = alive_;
    if (isCarPartsEnabled_) {
        screen_.ShowPurchasedCarPart(
            purchase,
            [this, alive, purchase] {
                if (alive.expired()) return;
                // The equip callbacks only log; the garage itself is not changed here.
                LogNewCard(purchase.CarId(), ToMaybe(purchase.TotalPartsOwned()), ToMaybe(true));
            },
            [this, alive, purchase] {
                if (alive.expired()) return;
                UpdateCarList();
                const bool completed = purchase.PartsCompleted();
                // A part that does not complete the car leaves nothing to equip, so equipped is
                // sent as false only for a completed car and is omitted otherwise.
                LogNewCard(purchase.CarId(), ToMaybe(purchase.TotalPartsOwned()),
                           completed ? ToMaybe(false) : Nothing);
                if (completed) justPurchasedNotEquippedCarId_ = ToMaybe(purchase.CarId());
            });
    } else {
        screen_.ShowPurchasedCar(
            carId,
            [this, alive, carId] {
                if (!alive.expired()) LogNewCard(carId, Nothing, ToMaybe(true));
            },
            [this, alive, carId] {
                if (alive.expired()) return;
                LogNewCard(carId, Nothing, ToMaybe(false));
                justPurchasedNotEquippedCarId_ = ToMaybe(carId);
            });
    }
    UpdateBuyButton();
    // The button is updated at once, the cards three seconds later. The timer captures this
    // without a check of its own, because subscriptions_ is cleared both when the screen is
    // disabled and in the destructor.
    subscriptions_.Add(
        Reactive::Timer(RefreshDelay).Subscribe([this](std::int64_t) { UpdateCarList(); }));
}

void CustomizationScreenPresenter::OnCardClick(const CarConfigPtr& carConfig) {
    if (carConfig == nullptr) return;
    // The state is read afresh instead of trusting the clicked card, which may be out of date. The
    // first entry for the car decides, and a click on a locked car or the one in use does nothing.
    for (const PlayerCarState& car : services_.GetCarStates->Execute()) {
        if (car.CarId() != carConfig->CarId()) continue;
        if (car.CarPurchaseState() == CarPurchaseState::PurchasedNotEquipped) EquipCar(car);
        return;
    }
}

void CustomizationScreenPresenter::EquipCar(const PlayerCarState& playerCarState) {
    // The mark is cleared before the list is rebuilt; otherwise this car would show as never
    // equipped again once another one replaced it. A mark on a different car is kept.
    if (justPurchasedNotEquippedCarId_ == ToMaybe(playerCarState.CarId())) {
        justPurchasedNotEquippedCarId_ = Nothing;
    }
    // Must run before the two calls below, which show the result of the change.
    services_.EquipCar->Execute(playerCarState.CarId());
    ShowCar();
    UpdateCarList();
}

}  // namespace Norvale::Features::Customization::Presentation
