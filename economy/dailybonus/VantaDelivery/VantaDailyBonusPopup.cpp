/*
 * Shows the row of daily rewards, passes on the claim click and opens the reveal of what was won.
 * Awake builds the presenter, and DidAppear and WillDisappear tell listeners when the popup is in
 * use. PopulateRewards picks each cell's picture by the type of its reward, and SetUpCell sets its
 * label, quantity and look. The car model is kept in instancedCarView_ from ShowCar until
 * WillDisappear, so there is at most one at a time.
 */
#include "economy/dailybonus/VantaDelivery/VantaDailyBonusPopup.h"

#include "app/di/DependencyManager.h"
#include "core/rx/ButtonExtensions.h"
#include "economy/dailybonus/Core/Domain/BoosterReward.h"
#include "economy/dailybonus/Core/Domain/CarReward.h"
#include "economy/dailybonus/Core/Domain/CoinReward.h"
#include "economy/dailybonus/Presentation/DailyBonusPresenter.h"
#include "economy/dailybonus/VantaDelivery/DailyBonusRewardPopupView.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/FalseWarnings.h"
#include "platform_if/scene/World.h"
#include "toolkit/navigator/Navigator.h"

#include <string>
#include <utility>

namespace Norvale::Features::DailyBonus::VantaDelivery {

using Application::DependencyManager;

namespace {

// Quantity text for a cell, for example "X250" for 250.
std::string Times(std::int64_t amount) {
    // False at -O3: see FalseWarnings.h.
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_BEGIN
    return "X" + std::to_string(amount);
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_END
}

}  // namespace

// Defaulted here because the owned presenter is an incomplete type in the header.
VantaDailyBonusPopup::VantaDailyBonusPopup() = default;
VantaDailyBonusPopup::~VantaDailyBonusPopup() = default;

void VantaDailyBonusPopup::Awake() {
    VantaView::Awake();
    presenter_ = std::make_unique<Presentation::DailyBonusPresenter>(
        *this, DependencyManager::Resolve<Core::Actions::GetDailyBonus>(),
        DependencyManager::Resolve<Core::Actions::ClaimDailyBonus>());
    // Resolved before the early return below: SetUpCell uses the translator without a null check,
    // whether or not there is a claim button.
    translator_ = DependencyManager::Resolve<Translation::Translator>();
    if (parts_.ClaimButton == nullptr) return;
    std::weak_ptr<VantaDailyBonusPopup> weak =
        std::static_pointer_cast<VantaDailyBonusPopup>(shared_from_this());
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(parts_.ClaimButton)
                    .Subscribe([weak](const Reactive::Unit&) {
                        // The locked pointer keeps the popup alive while the listeners run, even
                        // if one of them closes it.
                        if (auto popup = weak.lock()) popup->onClaim_.Invoke();
                    }));
}

void VantaDailyBonusPopup::DidAppear() {
    RaiseEnabled();
}

void VantaDailyBonusPopup::WillDisappear() {
    if (instancedCarView_ != nullptr) {
        Scene::Destroy(*instancedCarView_);
        // Must be emptied along with the destroy: ShowCar does nothing while this is set, so the
        // next appearance would have no car.
        instancedCarView_.reset();
    }
    RaiseDisabled();
}

void VantaDailyBonusPopup::OnDestroy() {
    // Clicks end before the presenter is released, and the base class cleans up last.
    clicks_.Clear();
    presenter_.reset();
    VantaView::OnDestroy();
}

void VantaDailyBonusPopup::EnableClaimButton(bool enable) {
    if (parts_.ClaimButton != nullptr) parts_.ClaimButton->GameObject()->SetActive(enable);
}

void VantaDailyBonusPopup::Close() {
    DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>()->DismissView();
}

void VantaDailyBonusPopup::PopulateRewards(
    const std::vector<Presentation::DayRewardViewItem>& items) {
    // Stops at the shorter list: 5 rewards and 7 cells fill the first 5 cells and leave the other
    // two as they were.
    for (std::size_t i = 0; i < items.size() && i < parts_.RewardItemViews.size(); ++i) {
        const auto& cell = parts_.RewardItemViews[i];
        if (cell == nullptr || items[i].Reward == nullptr) continue;
        const auto& reward = *items[i].Reward;
        // The concrete type of the reward decides the picture. A reward of none of these three
        // types leaves its cell unchanged.
        if (const auto* coins = dynamic_cast<const Core::Domain::CoinReward*>(&reward)) {
            cell->ShowCoinsReward();
            SetUpCell(items, *cell, i, static_cast<std::int64_t>(coins->Amount()));
        } else if (const auto* boosters =
                       dynamic_cast<const Core::Domain::BoosterReward*>(&reward)) {
            cell->ShowBoosterReward();
            SetUpCell(items, *cell, i, boosters->Amount());
        } else if (const auto* car = dynamic_cast<const Core::Domain::CarReward*>(&reward)) {
            SetUpCell(items, *cell, i, 0);
            // Has to follow SetUpCell, which writes "X0" for a car that is not yet claimed.
            cell->SetQuantity("");
            ShowCar(*cell, car->CarId());
        }
    }
}

// Later steps override earlier ones, so their order matters. If the item at index 2 is the current
// day, that cell reads "today", the one at index 3 "tomorrow", and the one at index 4 keeps its
// numbered label, day 5.
void VantaDailyBonusPopup::SetUpCell(const std::vector<Presentation::DayRewardViewItem>& items,
                                     RewardItemView& cell, std::size_t index, std::int64_t amount) {
    const auto& item = items[index];
    cell.SetDay(translator_->TranslateByPosition("day_x", {std::to_string(index + 1)}));
    if (item.IsCurrentDay) {
        cell.SetAsTodayUnclaimed();
        cell.SetQuantity(Times(amount));
        cell.SetDay(translator_->Translate("today"));
    }
    // Claimed wins over current: a day that is both keeps the "today" label but gets the claimed
    // look and no quantity.
    if (item.IsClaimed) {
        cell.SetAsClaimed();
        cell.SetQuantity("");
    } else {
        cell.SetQuantity(Times(amount));
        if (item.IsCurrentDay) {
            cell.SetAsTodayUnclaimed();
        } else {
            cell.SetAsUnclaimed();
        }
    }
    // The index check keeps the first cell from reading before the start of the list.
    if (index > 0 && items[index - 1].IsCurrentDay) {
        cell.SetDay(translator_->Translate("tomorrow"));
    }
}

void VantaDailyBonusPopup::ShowCar(RewardItemView& cell, Customization::Core::Domain::CarId carId) {
    // Keeps the car already there when the rewards are populated again during one appearance, for
    // instance after a claim.
    if (instancedCarView_ != nullptr || parts_.CarConfigs == nullptr ||
        cell.RewardContainer() == nullptr) {
        return;
    }
    const auto config = parts_.CarConfigs->GetCarConfig(carId);
    if (config.IsNothing() || !World().HasTemplate(config.Value()->CarView().Name)) {
        Engine::ConsoleLog::Warning("Daily bonus: no car template for " +
                                    Customization::Core::Domain::ToString(carId));
        // The cell keeps its label and look, just without a car.
        return;
    }
    instancedCarView_ =
        World().Instantiate(config.Value()->CarView().Name, &cell.RewardContainer()->Transform());
    instancedCarView_->Transform().SetLocalScale({1.4f, 1.4f, 1.0f});
}

// The date of the next reward is part of the interface but is not used here.
void VantaDailyBonusPopup::ShowReward(std::shared_ptr<Core::Domain::DayReward> reward,
                                      const System::DateTime&, std::function<void()> onComplete) {
    if (parts_.RewardPopup.empty() || !World().HasTemplate(parts_.RewardPopup)) {
        Engine::ConsoleLog::Warning("Daily bonus: the scene has no reward reveal");
        // With no reveal to close, the callback runs at once so that the caller is not left
        // waiting.
        if (onComplete) onComplete();
        return;
    }
    const auto reveal = World().Instantiate(parts_.RewardPopup, &Transform());
    if (const auto view = reveal->GetComponent<DailyBonusRewardPopupView>()) {
        // Instantiate takes no arguments for the view, so the reward and callback are handed over
        // here, before the view's Start reads them.
        view->Init(std::move(reward), std::move(onComplete));
    }
}

}  // namespace Norvale::Features::DailyBonus::VantaDelivery
