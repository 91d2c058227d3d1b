/*
 * Acts as the view side of RoundRewardScreenPresenter. Setup just stores the race's end, and
 * DidAppear hands it on through onSetup_; button clicks leave through events too. The remaining
 * public commands fire animator triggers, return to the dashboard or run counts. The card and
 * transfer animations return cold streams that start on subscription, whereas AnimateHudCoins
 * subscribes for itself and keeps its tween in subscriptions_, which is cleared when the screen
 * disappears.
 */
#include "game/results/VantaRoundRewardScreen.h"

#include "app/di/DependencyManager.h"
#include "app/features/displayname/MaskDisplayName.h"
#include "app/shared/account/UserProvider.h"
#include "app/shared/bus/ApplicationEventBus.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "core/rx/ButtonExtensions.h"
#include "core/tween/RxTween.h"
#include "economy/inventory/Core/Actions/CoinActions.h"
#include "game/boosters/Core/Actions/ClaimBoost.h"
#include "game/results/RoundRewardScreenPresenter.h"
#include "platform_if/rx/Sources.h"
#include "progression/ads/AdServices.h"
#include "progression/ranking/Core/Actions/GetSeasonalRanking.h"
#include "toolkit/navigator/Navigator.h"

#include <cmath>
#include <string>
#include <utility>

namespace Norvale::Features::Gameplay::RoundReward {

using Application::DependencyManager;
using Reactive::Unit;

namespace {

// One unit once the count has shown its last value.
Reactive::Observable<Unit> WhenEnded(const Reactive::Observable<std::int64_t>& count) {
    // Where drops every count value but lets completion through, and Concat then adds the single
    // unit. A count that fails or is unsubscribed early yields none.
    return count.Where([](const std::int64_t&) { return false; })
        .AsUnitObservable()
        .Concat(Reactive::ReturnUnit());
}

}  // namespace

VantaRoundRewardScreen::VantaRoundRewardScreen(Parts parts) : parts_(std::move(parts)) {}

VantaRoundRewardScreen::~VantaRoundRewardScreen() = default;

// Larger amounts count for longer, and each limit belongs to the longer step: 139 trophies take
// 0.625 seconds, 140 take 1.25 and 500 take 2.5.
float VantaRoundRewardScreen::TransferSeconds(std::int64_t playerTrophies) {
    if (playerTrophies >= 500) return 2.5f;
    if (playerTrophies >= 140) return 1.25f;
    return 0.625f;
}

void VantaRoundRewardScreen::Awake() {
    VantaView::Awake();
    auto interstitials = DependencyManager::Resolve<Ads::InterstitialService>();
    auto rewarded = DependencyManager::Resolve<Ads::RewardedAdService>();
    auto userProvider = DependencyManager::Resolve<Application::UserProvider>();
    auto claimBoost = DependencyManager::Resolve<Boosters::Core::Actions::ClaimBoost>();
    auto ranking = DependencyManager::Resolve<Ranking::Core::Actions::GetSeasonalRanking>();
    auto mask = DependencyManager::Resolve<DisplayName::MaskDisplayName>();
    auto bus = DependencyManager::Resolve<Application::ApplicationEventBus>();
    auto loader = DependencyManager::Resolve<Application::SharedUI::LoaderView>();
    auto coins = DependencyManager::Resolve<Inventory::Core::Actions::ConsultCoins>();
    // The presenter is given this screen by reference and is held by it in turn, so OnDestroy
    // releases it before the base class is torn down.
    presenter_ = RoundRewardScreenPresenter::Create(
        *this, std::move(interstitials), std::move(rewarded), std::move(userProvider),
        std::move(claimBoost), std::move(ranking), std::move(mask), std::move(bus),
        std::move(loader), std::move(coins));
    BindClick(parts_.consumeVideoButton, &VantaRoundRewardScreen::onDoubleClaimClick_);
    BindClick(parts_.skipVideoButton, &VantaRoundRewardScreen::onSkipDoubleClaimClick_);
    // Skipping the video and claiming without one raise the same event, so a listener can't tell
    // them apart.
    BindClick(parts_.normalClaimButton, &VantaRoundRewardScreen::onSkipDoubleClaimClick_);
    BindClick(parts_.continueButton, &VantaRoundRewardScreen::onContinueClick_);
}

void VantaRoundRewardScreen::BindClick(const std::shared_ptr<UI::Button>& button,
                                       Scene::Event<> VantaRoundRewardScreen::*event) {
    if (button == nullptr) return;
    std::weak_ptr<VantaRoundRewardScreen> weak =
        std::static_pointer_cast<VantaRoundRewardScreen>(shared_from_this());
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(button).Subscribe(
        [weak, event](const Unit&) {
            // The member pointer picks which event to raise; shared_ptr has no ->* operator, hence
            // get().
            if (auto screen = weak.lock()) (screen.get()->*event).Invoke();
        }));
}

void VantaRoundRewardScreen::OnDestroy() {
    subscriptions_->Clear();
    clicks_.Clear();
    presenter_.reset();
    VantaView::OnDestroy();
}

void VantaRoundRewardScreen::Setup(const Core::Domain::Events::GameEndedEvent& gameEndedEvent) {
    gameEndedEvent_ = Functional::Maybe::ToMaybe(gameEndedEvent);
}

void VantaRoundRewardScreen::DidAppear() {
    // Goes out before RaiseEnabled, and again at each appearance, with whatever Setup stored last.
    // Without a Setup call just the enabled signal is raised.
    if (gameEndedEvent_.HasValue()) onSetup_.Invoke(gameEndedEvent_.Value());
    RaiseEnabled();
}

void VantaRoundRewardScreen::WillDisappear() {
    // Stops the HUD count and the ranking position update. The button bindings in clicks_ stay,
    // since they are made just once, in Awake.
    subscriptions_->Clear();
    RaiseDisabled();
}

void VantaRoundRewardScreen::Fire(const char* trigger) {
    if (parts_.animator != nullptr) parts_.animator->SetTrigger(trigger);
}

void VantaRoundRewardScreen::ShowWithClaimByVideo() {
    Fire(ShowWithVideoTrigger);
}

void VantaRoundRewardScreen::ShowWithoutClaimByVideo() {
    Fire(ShowWithoutVideoTrigger);
}

void VantaRoundRewardScreen::ShowWithoutClaim() {
    Fire(ShowWithContinueTrigger);
}

void VantaRoundRewardScreen::HideButtons() {
    Fire(DuplicateTrigger);
}

void VantaRoundRewardScreen::NavigateBackToDashboard() {
    auto navigator = Navigator();
    // Falls back to the registered navigator when the view has none of its own.
    if (navigator == nullptr) {
        navigator = DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
    }
    navigator->PopToRootView();
}

Reactive::Observable<Unit> VantaRoundRewardScreen::AnimateCoinsCard(std::int64_t startValue,
                                                                    std::int64_t endValue) {
    // Nothing moves until the caller subscribes; the coins card itself must be set, as it is used
    // without a null check.
    return WhenEnded(parts_.coins->Animate(startValue, endValue, CardSeconds));
}

Reactive::Observable<Unit> VantaRoundRewardScreen::AnimateTrophiesCard(std::int64_t startValue,
                                                                       std::int64_t endValue) {
    return WhenEnded(parts_.trophies->Animate(startValue, endValue, CardSeconds));
}

Reactive::Observable<Unit> VantaRoundRewardScreen::TransferTrophiesToRanking(
    const Ranking::Core::Domain::RankingPosition& prevPlayerPos, std::int64_t playerTrophies) {
    std::weak_ptr<VantaRoundRewardScreen> weak =
        std::static_pointer_cast<VantaRoundRewardScreen>(shared_from_this());
    // Deferred so that the parts are read and the trigger fired on subscription, not when the
    // method is called. A screen destroyed before then gives an empty stream, which completes
    // without a unit.
    return Reactive::Defer([weak, prevPlayerPos, playerTrophies]() -> Reactive::Observable<Unit> {
        auto self = weak.lock();
        if (self == nullptr) return Reactive::Empty<Unit>();
        auto& parts = self->parts_;
        const auto updater =
            parts.ranking != nullptr ? parts.ranking->GetRankingPositionUpdater() : nullptr;
        if (updater != nullptr) {
            // The list's own update runs beside the count: subscriptions_ holds it, and the
            // returned stream doesn't wait for it.
            self->subscriptions_->Add(
                updater->UpdatePlayerPosition().Subscribe([](const Unit&) {}));
        }
        const auto row = parts.fakeRankingItem;
        if (row != nullptr) {
            // The placeholder row gets the earlier place and trophies before the trigger fires, so
            // the count below starts from the old total.
            row->Populate(prevPlayerPos.Position(), prevPlayerPos.User(), prevPlayerPos.Trophies(),
                          Functional::Maybe::Nothing, true);
        }
        self->Fire(ClaimTrigger);
        const std::int64_t before = prevPlayerPos.Trophies();
        // Trophies leaving the card arrive in the row, so their sum stays constant. With 1000
        // before and 30 earned, the card showing 30, 10 and 0 puts 1000, 1020 and 1030 in the row.
        auto count = parts.trophies->Animate(playerTrophies, 0, TransferSeconds(playerTrophies))
                         .Do([row, before, playerTrophies](const std::int64_t& shown) {
                             if (row != nullptr) row->SetTrophies(before + playerTrophies - shown);
                         });
        // Fires on the unit that follows the last value, so the row already has its final total by
        // then.
        return WhenEnded(count).Do([weak](const Unit&) {
            if (auto screen = weak.lock()) screen->Fire(DoneTrigger);
        });
    });
}

void VantaRoundRewardScreen::SetHudCoins(std::int64_t value) {
    if (parts_.coinsWidget != nullptr) parts_.coinsWidget->SetText(std::to_string(value));
}

void VantaRoundRewardScreen::AnimateHudCoins(std::int64_t startingCoins, std::int64_t endCoins) {
    std::weak_ptr<VantaRoundRewardScreen> weak =
        std::static_pointer_cast<VantaRoundRewardScreen>(shared_from_this());
    subscriptions_->Add(Utilities::Rx::RxTween::Make(static_cast<float>(startingCoins),
                                                     static_cast<float>(endCoins), CardSeconds,
                                                     Utilities::Rx::RxTween::Linear)
                            .Subscribe([weak](const float& value) {
                                if (auto screen = weak.lock()) {
                                    // Rounded up like the cards' counts: 10.1 is written as 11.
                                    screen->SetHudCoins(
                                        static_cast<std::int64_t>(std::ceil(value)));
                                }
                            }));
}

}  // namespace Norvale::Features::Gameplay::RoundReward
