/*
 * Connects two popups to the bonus and equip actions. The main popup is filled from a summary each
 * time it is enabled, and that pass also keeps the reward and next date which a later claim uses.
 * A claim ends in one of three ways, paid, failed or empty, and each leads back to a fresh fill,
 * the paid one after its reveal closes. The reveal's presenter picks the display from the reward's
 * concrete type.
 */
#include "economy/dailybonus/Presentation/DailyBonusPresenter.h"

#include "economy/dailybonus/Core/Domain/BoosterReward.h"
#include "economy/dailybonus/Core/Domain/CarReward.h"
#include "economy/dailybonus/Core/Domain/CoinReward.h"

#include <utility>

namespace Norvale::Features::DailyBonus::Presentation {

DailyBonusPresenter::DailyBonusPresenter(
    DailyBonusPopup& view, std::shared_ptr<Core::Actions::GetDailyBonus> getDailyBonus,
    std::shared_ptr<Core::Actions::ClaimDailyBonus> claimDailyBonus)
    : view_(view),
      getDailyBonus_(std::move(getDailyBonus)),
      claimDailyBonus_(std::move(claimDailyBonus)) {
    lifetime_.Add(view_.OnClaim().AddListener([this] { Claim(); }));
    lifetime_.Add(view_.OnEnabled().AddListener([this] { Populate(); }));
}

DailyBonusPresenter::~DailyBonusPresenter() {
    // The listeners and claim callbacks capture `this`, so they are cut off before the members
    // they use are destroyed.
    lifetime_.Dispose();
    claims_.Dispose();
}

void DailyBonusPresenter::Populate() {
    const auto found = getDailyBonus_->Execute();
    if (found.IsNothing()) {
        view_.Close();
        return;
    }
    const auto& summary = found.Value();
    nextRewardDate_ = summary.NextRewardDate;
    todayReward_ = summary.GetTodayReward();
    view_.EnableClaimButton(!summary.IsTodayClaimed && !claiming_);
    std::vector<DayRewardViewItem> items;
    // With CurrentDay 2, days 0 and 1 are claimed, and day 2 joins them only if today is claimed;
    // day 2 is the current one either way.
    for (std::size_t i = 0; i < summary.Rewards.size(); ++i) {
        const auto day = static_cast<std::int32_t>(i);
        items.push_back(
            {summary.Rewards[i],
             day < summary.CurrentDay || (day == summary.CurrentDay && summary.IsTodayClaimed),
             day == summary.CurrentDay});
    }
    view_.PopulateRewards(items);
}

void DailyBonusPresenter::Claim() {
    if (claiming_ || todayReward_ == nullptr) return;
    // Set before subscribing, because a deposit may finish inside Subscribe and its callback must
    // be the last to write the flag.
    claiming_ = true;
    view_.EnableClaimButton(false);
    // A local copy, since a Populate during the deposit can replace todayReward_ and the reveal
    // must show what was paid.
    const auto reward = todayReward_;
    auto paid = std::make_shared<bool>(false);
    claims_.Add(claimDailyBonus_->Execute(reward).Subscribe(
        [this, reward, paid](const Reactive::Unit&) {
            *paid = true;
            claiming_ = false;
            view_.ShowReward(reward, nextRewardDate_, [this] { Populate(); });
        },
        [this](const std::exception_ptr&) {
            // Cleared before Populate, which reads the flag to decide whether the button is on.
            claiming_ = false;
            Populate();
        },
        [this, paid] {
            // After a payment the reveal's callback does the refill, so completion has nothing
            // left to do.
            if (*paid) return;
            // Shown afresh: claimable again after a failed deposit, not after a refused claim.
            claiming_ = false;
            Populate();
        }));
}

DailyBonusRewardPopupPresenter::DailyBonusRewardPopupPresenter(
    DailyBonusRewardPopup& view, std::shared_ptr<Customization::Core::Actions::EquipCar> equipCar)
    : view_(view), equipCar_(std::move(equipCar)) {
    lifetime_.Add(view_.OnExit().AddListener([this] { view_.AnimatedClose(); }));
    lifetime_.Add(view_.OnEquip().AddListener([this] {
        // Uses the id kept by Populate, which therefore has to run with the car reward before the
        // equip event.
        equipCar_->Execute(carRewardCarId_);
        view_.AnimatedClose();
    }));
}

DailyBonusRewardPopupPresenter::~DailyBonusRewardPopupPresenter() {
    lifetime_.Dispose();
}

// A reward of none of these three types shows nothing.
void DailyBonusRewardPopupPresenter::Populate(const Core::Domain::DayReward& reward) {
    if (const auto* car = dynamic_cast<const Core::Domain::CarReward*>(&reward)) {
        carRewardCarId_ = car->CarId();
        view_.ShowCarReward(car->CarId());
    } else if (const auto* coins = dynamic_cast<const Core::Domain::CoinReward*>(&reward)) {
        view_.ShowCoinsReward(static_cast<std::int64_t>(coins->Amount()));
    } else if (const auto* boosters = dynamic_cast<const Core::Domain::BoosterReward*>(&reward)) {
        view_.ShowBoostersReward(boosters->Amount());
    }
}

}  // namespace Norvale::Features::DailyBonus::Presentation
