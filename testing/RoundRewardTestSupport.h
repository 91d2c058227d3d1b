#pragma once
// For tests of the round reward presenter: a view that writes each call as text and holds every
// count it is asked for until the test ends it, advertisements that the test closes, and a
// booster claim that the test answers.
//
//   view->EndCounts();              // every count ends, and those that follow them, in order
//   videos->Finish(true);           // the video was watched to its reward

#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/ui/loader/LoaderView.h"
#include "game/boosters/Core/Actions/ClaimBoost.h"
#include "game/race/Core/Domain/Events/GameEndedEvent.h"
#include "game/results/RoundRewardScreen.h"
#include "game/results/RoundRewardTemplates.h"
#include "platform_if/rx/Sources.h"
#include "platform_if/rx/Subject.h"
#include "progression/ads/AdServices.h"
#include "testing/InventoryTestSupport.h"
#include "testing/LivesTestSupport.h"
#include "testing/MemoryUserDetailsRepository.h"
#include "testing/RankingTestSupport.h"
#include "testing/ScriptedRewardedAds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvale::Testing::Results {

class RecordingRoundRewardScreen final : public Features::Gameplay::RoundReward::RoundRewardScreen {
  public:
    using Unit = Reactive::Unit;

    Norvale::Scene::Event<const Features::Gameplay::Core::Domain::Events::GameEndedEvent&>&
    OnSetup() override {
        return onSetup_;
    }
    Norvale::Scene::Event<>& OnSkipDoubleClaimClick() override { return onSkip_; }
    Norvale::Scene::Event<>& OnDoubleClaimClick() override { return onDouble_; }
    Norvale::Scene::Event<>& OnContinueClick() override { return onContinue_; }

    void ShowWithClaimByVideo() override { Calls.push_back("ShowWithClaimByVideo"); }
    void ShowWithoutClaimByVideo() override { Calls.push_back("ShowWithoutClaimByVideo"); }
    void ShowWithoutClaim() override { Calls.push_back("ShowWithoutClaim"); }
    void HideButtons() override { Calls.push_back("HideButtons"); }
    void NavigateBackToDashboard() override { Calls.push_back("NavigateBackToDashboard"); }
    Reactive::Observable<Unit> AnimateCoinsCard(std::int64_t from, std::int64_t to) override {
        return Count("AnimateCoinsCard(" + std::to_string(from) + "," + std::to_string(to) + ")");
    }
    Reactive::Observable<Unit> AnimateTrophiesCard(std::int64_t from, std::int64_t to) override {
        return Count("AnimateTrophiesCard(" + std::to_string(from) + "," + std::to_string(to) +
                     ")");
    }
    Reactive::Observable<Unit> TransferTrophiesToRanking(
        const Features::Ranking::Core::Domain::RankingPosition& prev,
        std::int64_t trophies) override {
        return Count("TransferTrophiesToRanking(" + std::to_string(prev.Position()) + "," +
                     prev.User().DisplayName() + "," + std::to_string(prev.Trophies()) + "," +
                     std::to_string(trophies) + ")");
    }
    void SetHudCoins(std::int64_t value) override {
        Calls.push_back("SetHudCoins(" + std::to_string(value) + ")");
    }
    void AnimateHudCoins(std::int64_t from, std::int64_t to) override {
        Calls.push_back("AnimateHudCoins(" + std::to_string(from) + "," + std::to_string(to) + ")");
    }

    void Appear(const Features::Gameplay::Core::Domain::Events::GameEndedEvent& e) {
        onSetup_.Invoke(e);
        RaiseEnabled();
    }
    void Disappear() { RaiseDisabled(); }
    void ClickDouble() { onDouble_.Invoke(); }
    void ClickSkip() { onSkip_.Invoke(); }
    void ClickContinue() { onContinue_.Invoke(); }

    // Ends the counts still running, and those they start, in the order they were asked for.
    void EndCounts() {
        while (!pending_.empty()) {
            auto count = pending_.front();
            pending_.erase(pending_.begin());
            count->OnNext(Unit{});
            count->OnCompleted();
        }
    }
    // How many counts have a subscriber still.
    int RunningCounts() const {
        int running = 0;
        for (const auto& count : pending_) running += count->HasObservers() ? 1 : 0;
        return running;
    }

    std::vector<std::string> Take() { return std::exchange(Calls, {}); }

    std::vector<std::string> Calls;

  private:
    Reactive::Observable<Unit> Count(std::string call) {
        Calls.push_back(std::move(call));
        auto count = std::make_shared<Reactive::Subject<Unit>>();
        pending_.push_back(count);
        return count->AsObservable();
    }

    Norvale::Scene::Event<const Features::Gameplay::Core::Domain::Events::GameEndedEvent&> onSetup_;
    Norvale::Scene::Event<> onSkip_;
    Norvale::Scene::Event<> onDouble_;
    Norvale::Scene::Event<> onContinue_;
    std::vector<std::shared_ptr<Reactive::Subject<Unit>>> pending_;
};

// Interstitials that the test closes once shown.
class ScriptedInterstitials final : public Features::Ads::InterstitialService {
  public:
    bool IsAvailable(const std::string&) override { return true; }
    Reactive::Observable<Reactive::Unit> ShowIfAvailable(const std::string& space) override {
        Asked.push_back(space);
        shown_ = std::make_shared<Reactive::Subject<Reactive::Unit>>();
        return shown_->AsObservable();
    }
    void Close() {
        auto shown = shown_;
        shown->OnNext(Reactive::Unit{});
        shown->OnCompleted();
    }

    std::vector<std::string> Asked;

  private:
    std::shared_ptr<Reactive::Subject<Reactive::Unit>> shown_;
};

// Rewarded videos, available or not, whose outcome the test gives once one was shown.
// A booster claim the test answers: a unit (the server took it), or an empty end (it failed and
// was reported).
class ScriptedClaimBoost final : public Features::Boosters::Core::Actions::ClaimBoost {
  public:
    ScriptedClaimBoost() : ClaimBoost(nullptr, nullptr, nullptr) {}
    Reactive::Observable<Reactive::Unit> Execute(std::int64_t gameId,
                                                 std::int64_t extraCoins) override {
        Claims.push_back(std::to_string(gameId) + "," + std::to_string(extraCoins));
        answer_ = std::make_shared<Reactive::Subject<Reactive::Unit>>();
        return answer_->AsObservable();
    }
    void Answer(bool succeeded) {
        auto answer = answer_;
        if (succeeded) answer->OnNext(Reactive::Unit{});
        answer->OnCompleted();
    }

    std::vector<std::string> Claims;

  private:
    std::shared_ptr<Reactive::Subject<Reactive::Unit>> answer_;
};

// The round reward screen's scene: the ranking's scene (account 42, its list and cache over a
// scripted gateway) with the reward template and what the screen resolves besides: scripted
// advertisements and booster claim, the bus, a recording spinner and a balance of 500.
class RoundRewardScene : public Features::Ranking::Testing::RankingScene {
  protected:
    RoundRewardScene() {
        using Application::DependencyManager;
        Features::Gameplay::RoundReward::RegisterRoundRewardTemplates(host.World());
        user->Set(
            Application::UserDetails(Application::UserId(Features::Ranking::Testing::PlayerId),
                                     "Server name", Functional::Maybe::Nothing, "sid=42"));
        coins->Balance = 500;
        DependencyManager::RegisterInstance<Features::Ads::InterstitialService>(interstitials);
        DependencyManager::RegisterInstance<Features::Ads::RewardedAdService>(videos);
        DependencyManager::RegisterInstance<Application::UserProvider>(user);
        DependencyManager::RegisterInstance<Features::Boosters::Core::Actions::ClaimBoost>(claim);
        DependencyManager::RegisterInstance<Application::ApplicationEventBus>(bus);
        DependencyManager::RegisterInstance<Application::SharedUI::LoaderView>(loader);
        DependencyManager::RegisterInstance<Features::Inventory::Core::Actions::ConsultCoins>(
            coins);
        gateway->AnswerAtOnce(Features::Ranking::Testing::RankingOf(30, 12));
    }

    // The end of a won race in which the player scored `trophies` and earned `coinsReward`.
    static Features::Gameplay::Core::Domain::Events::GameEndedEvent Won(std::int64_t trophies,
                                                                        std::int64_t coinsReward) {
        Features::Gameplay::Core::Domain::Events::GameStatusEvent status;
        status.GameId = 77;
        status.RemainingPlayers = {
            {Application::User(Application::UserId(Features::Ranking::Testing::PlayerId),
                               Functional::Maybe::Nothing, "Server name"),
             trophies}};
        status.IsFinished = true;
        Features::Gameplay::Core::Domain::Events::GameEndedEvent ended(
            Features::Gameplay::Core::Actions::GameResult::Won, std::move(status),
            Application::UserId(Features::Ranking::Testing::PlayerId), 3);
        ended.TotalCoinsReward = coinsReward;
        return ended;
    }

    // Frames of 10 ms for `seconds`.
    void Run(float seconds) { host.RunFrames(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    std::shared_ptr<ScriptedInterstitials> interstitials =
        std::make_shared<ScriptedInterstitials>();
    std::shared_ptr<ScriptedRewardedAds> videos = std::make_shared<ScriptedRewardedAds>();
    std::shared_ptr<MemoryUserDetailsRepository> user =
        std::make_shared<MemoryUserDetailsRepository>();
    std::shared_ptr<ScriptedClaimBoost> claim = std::make_shared<ScriptedClaimBoost>();
    std::shared_ptr<Application::VantaApplicationEventBus> bus =
        std::make_shared<Application::VantaApplicationEventBus>();
    std::shared_ptr<Features::Lives::Testing::RecordingLoaderView> loader =
        std::make_shared<Features::Lives::Testing::RecordingLoaderView>();
    std::shared_ptr<Features::Inventory::Testing::FakeConsultCoins> coins =
        std::make_shared<Features::Inventory::Testing::FakeConsultCoins>();
};

}  // namespace Norvale::Testing::Results
