/*
 * Connects the reward screen's events to the race result, the ads, the claim and the ranking.
 * Setup stores the race, Present starts the counting, and the three button handlers lead to a
 * plain claim, a doubled claim or the way home. Work that belongs to one appearance sits in
 * subscriptions_ and is dropped when the view is disabled, while the view listeners sit in
 * lifetime_ until destruction. Callbacks of the ad and claim streams hold weak pointers, so a late
 * answer cannot touch a destroyed presenter.
 */
#include "game/results/RoundRewardScreenPresenter.h"

#include "app/shared/bus/ApplicationEvents.h"
#include "app/shared/ui/loader/Loader.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/rx/Sources.h"
#include "progression/ads/AdSpaces.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Norvale::Features::Gameplay::RoundReward {

using Ranking::Core::Domain::RankingPosition;
using Reactive::Unit;

namespace {

// Both streams at once; one unit once both have yielded theirs.
Reactive::Observable<Unit> Both(Reactive::Observable<Unit> first,
                                Reactive::Observable<Unit> second) {
    return first.Zip(std::move(second), [](const Unit&, const Unit&) { return Unit{}; });
}

}  // namespace

std::shared_ptr<RoundRewardScreenPresenter> RoundRewardScreenPresenter::Create(
    RoundRewardScreen& view, std::shared_ptr<Ads::InterstitialService> interstitialService,
    std::shared_ptr<Ads::RewardedAdService> rewardedAdService,
    std::shared_ptr<Application::UserProvider> userProvider,
    std::shared_ptr<Boosters::Core::Actions::ClaimBoost> claimBoost,
    std::shared_ptr<Ranking::Core::Actions::GetSeasonalRanking> getSeasonalRanking,
    std::shared_ptr<DisplayName::MaskDisplayName> maskDisplayName,
    std::shared_ptr<Application::ApplicationEventBus> eventBus,
    std::shared_ptr<Application::SharedUI::LoaderView> loaderView,
    std::shared_ptr<Inventory::Core::Actions::ConsultCoins> consultCoins) {
    // The constructor is private, so make_shared cannot reach it. The shared pointer must own the
    // presenter before any button is handled, because the handlers call weak_from_this.
    std::shared_ptr<RoundRewardScreenPresenter> presenter(new RoundRewardScreenPresenter(
        {view, std::move(interstitialService), std::move(rewardedAdService),
         std::move(userProvider), std::move(claimBoost), std::move(getSeasonalRanking),
         std::move(maskDisplayName), std::move(eventBus), std::move(loaderView),
         std::move(consultCoins)}));
    return presenter;
}

RoundRewardScreenPresenter::RoundRewardScreenPresenter(Collaborators collaborators)
    : c_(std::move(collaborators)) {
    auto& screen = c_.view;
    // These listeners capture a plain this, which holds only because the destructor disposes
    // lifetime_ while the view still exists.
    lifetime_.Add(screen.OnSetup().AddListener(
        [this](const Core::Domain::Events::GameEndedEvent& e) { Setup(e); }));
    lifetime_.Add(screen.OnEnabled().AddListener([this] { Present(); }));
    lifetime_.Add(screen.OnDisabled().AddListener([this] { Dispose(); }));
    lifetime_.Add(screen.OnDoubleClaimClick().AddListener([this] { BoostReward(); }));
    lifetime_.Add(screen.OnSkipDoubleClaimClick().AddListener([this] { SkipDoubleClaim(); }));
    lifetime_.Add(screen.OnContinueClick().AddListener([this] { ReturnToDashboard(); }));
}

RoundRewardScreenPresenter::~RoundRewardScreenPresenter() {
    lifetime_.Dispose();
    subscriptions_->Dispose();
}

// Must run before Present, which reads the player and the coins stored here. The presenter is
// reused, so each per-race field is assigned again.
void RoundRewardScreenPresenter::Setup(const Core::Domain::Events::GameEndedEvent& gameEnded) {
    gameId_ = gameEnded.LastGameStatus.GameId;
    const auto user = c_.userProvider->GetUser();
    const auto found =
        user.HasValue() ? gameEnded.FindPlayer(user.Value().UserId()) : Functional::Maybe::Nothing;
    if (found.HasValue()) {
        player_ = found.Value();
    } else {
        // A race always ends with the signed-in player in its last status; a malformed one
        // leaves nothing to claim.
        Engine::ConsoleLog::Warning(
            "RoundReward - the player is not in the race's last status: no trophies to claim");
        // With 0 trophies Present offers only the continue button. The default user stands in when
        // nobody is signed in.
        player_ = Core::Domain::Player{user.OrElse(Application::User()), 0};
    }
    // A flag left over from the last race would block the video in BoostReward, and a leftover
    // usedBoost_ would also skip the interstitial.
    usedBoost_ = false;
    boosting_ = false;
    // A race left before its first question must not show a balance above the real one, nor
    // take coins when doubled.
    coinsReward_ = std::max<std::int64_t>(gameEnded.TotalCoinsReward, 0);
}

void RoundRewardScreenPresenter::Present() {
    auto& view = c_.view;
    // The balance already contains the reward, so it is taken off to show the counter as it stood
    // before the race: 500 with a reward of 30 shows 470.
    view.SetHudCoins(c_.consultCoins->Execute() - coinsReward_);
    // Trophies decide before the video does: with none to claim, the video is not offered even if
    // one is available and coins were won.
    if (player_.Trophies <= 0) {
        view.ShowWithoutClaim();
    } else if (c_.rewardedAdService->IsAvailable(Ads::RewardedSpace::GameFinish)) {
        view.ShowWithClaimByVideo();
    } else {
        view.ShowWithoutClaimByVideo();
    }
    auto trophies = view.AnimateTrophiesCard(0, player_.Trophies);
    auto coins = view.AnimateCoinsCard(0, coinsReward_);
    subscriptions_->Add(Both(std::move(trophies), std::move(coins)).Subscribe([](const Unit&) {}));
}

// Clears the composite instead of disposing it, because the same one takes the subscriptions of
// the next appearance.
void RoundRewardScreenPresenter::Dispose() {
    subscriptions_->Clear();
}

// Asks no server for anything: the coins are already in the balance, so this only moves numbers on
// screen. With a balance of 530 and a reward of 30, the card counts from 30 to 0 and the counter
// from 500 to 530.
void RoundRewardScreenPresenter::SkipDoubleClaim() {
    auto& view = c_.view;
    // Read before the transfer starts, because the transfer refreshes the ranking and the row
    // needs the player's old place.
    const RankingPosition prevPlayerPos = PrevPlayerPos();
    auto transfer = view.TransferTrophiesToRanking(prevPlayerPos, player_.Trophies);
    auto coins = view.AnimateCoinsCard(coinsReward_, 0);
    subscriptions_->Add(Both(std::move(transfer), std::move(coins)).Subscribe([](const Unit&) {}));
    const std::int64_t balance = c_.consultCoins->Execute();
    view.AnimateHudCoins(balance - coinsReward_, balance);
}

void RoundRewardScreenPresenter::BoostReward() {
    // A second tap while the video or its claim runs, or after the doubling, would pay twice.
    if (boosting_ || usedBoost_) return;
    boosting_ = true;
    std::weak_ptr<RoundRewardScreenPresenter> weak = weak_from_this();
    auto doubled = c_.rewardedAdService->ShowIfAvailable(Ads::RewardedSpace::GameFinish)
                       .SelectMany([weak](const bool& watched) {
                           auto self = weak.lock();
                           // An unwatched video gives an empty stream: OnBoosted does not run and
                           // no claim is sent, yet the stream still ends.
                           if (!watched || self == nullptr) return Reactive::Empty<Unit>();
                           return self->c_.claimBoost->Execute(self->gameId_, self->coinsReward_);
                       });
    subscriptions_->Add(Application::SharedUI::Loader::ShowLoading(doubled, c_.loaderView)
                            .Finally([weak] {
                                // Allows another try after a video that brought no doubling. After
                                // a successful one usedBoost_ is already set, because the unit
                                // arrives before the stream ends, so there is no gap for a second
                                // tap.
                                if (auto self = weak.lock()) self->boosting_ = false;
                            })
                            .Subscribe([weak](const Unit&) {
                                if (auto self = weak.lock()) self->OnBoosted();
                            }));
}

void RoundRewardScreenPresenter::OnBoosted() {
    c_.view.HideButtons();
    // Stays set until the next Setup. It blocks further videos and lets ReturnToDashboard skip the
    // interstitial.
    usedBoost_ = true;
    subscriptions_->Add(BoostedClaim().Subscribe([](const Unit&) {}));
}

// Runs in two stages: the cards first count up to the doubled reward, and only when both have
// finished does the claim start. With 120 trophies and 30 coins they go to 240 and 60, then 240
// trophies move to the ranking and the coins card counts from 60 to 0.
Reactive::Observable<Unit> RoundRewardScreenPresenter::BoostedClaim() {
    const std::int64_t trophies = player_.Trophies;
    const std::int64_t coins = coinsReward_;
    auto trophiesCard = c_.view.AnimateTrophiesCard(trophies, 2 * trophies);
    auto coinsCard = c_.view.AnimateCoinsCard(coins, 2 * coins);
    auto boost = Both(std::move(trophiesCard), std::move(coinsCard));
    std::weak_ptr<RoundRewardScreenPresenter> weak = weak_from_this();
    return boost.SelectMany([weak, trophies, coins](const Unit&) {
        auto self = weak.lock();
        if (self == nullptr) return Reactive::Empty<Unit>();
        const RankingPosition prevPlayerPos = self->PrevPlayerPos();
        const std::int64_t balance = self->c_.consultCoins->Execute();
        auto& view = self->c_.view;
        view.AnimateHudCoins(balance - coins, balance);
        auto transfer = view.TransferTrophiesToRanking(prevPlayerPos, 2 * trophies);
        auto coinsCard = view.AnimateCoinsCard(2 * coins, 0);
        return Both(std::move(transfer), std::move(coinsCard));
    });
}

// Starts from a placeholder at UnrankedPosition with 0 trophies in the Stone tier, and replaces it
// if the ranking lists the current user. Without a signed-in user, the race's own player is looked
// up instead.
RankingPosition RoundRewardScreenPresenter::PrevPlayerPos() const {
    const Application::User current = c_.userProvider->GetUser().OrElse(player_.User);
    RankingPosition position(UnrankedPosition, current, 0,
                             Ranking::Core::Domain::RankingTier::Stone);
    const auto ranking = c_.getSeasonalRanking->Execute();
    if (ranking.HasValue()) {
        const auto& positions = ranking.Value()->RankingPositions();
        const auto found =
            std::find_if(positions.begin(), positions.end(),
                         [&](const RankingPosition& p) { return p.User() == current; });
        if (found != positions.end()) position = *found;
    }
    // The name is masked at the end, so a ranked player and the placeholder are treated alike. The
    // lookup above compares unmasked users.
    return RankingPosition(position.Position(), c_.maskDisplayName->Execute(position.User()),
                           position.Trophies(), position.Tier());
}

void RoundRewardScreenPresenter::ReturnToDashboard() {
    if (player_.Trophies != 0 && usedBoost_) {
        Return();
        return;
    }
    std::weak_ptr<RoundRewardScreenPresenter> weak = weak_from_this();
    const auto leave = [weak] {
        if (auto self = weak.lock()) self->Return();
    };
    // The unit itself is ignored; leaving hangs on the end of the stream. It ends either by error
    // or by completion, so Return runs once per showing. Disabling the view drops the subscription
    // and with it the pending return.
    subscriptions_->Add(c_.interstitialService->ShowIfAvailable(Ads::InterstitialSpace::GameFinish)
                            .Subscribe([](const Unit&) {},
                                       [leave](const std::exception_ptr& error) {
                                           // The player must still be able to leave when the
                                           // advertisement fails.
                                           Engine::ConsoleLog::Exception(error);
                                           leave();
                                       },
                                       leave));
}

// The event goes out before the navigation, so its subscribers hear of the return while the screen
// has not yet been told to leave.
void RoundRewardScreenPresenter::Return() {
    c_.eventBus->Publish(Application::ReturnToHomeEvent::Topic, nullptr);
    c_.view.NavigateBackToDashboard();
}

}  // namespace Norvale::Features::Gameplay::RoundReward
