/*
 * Builds the standings from the race's end event, then scrolls and animates them. SetGameEnded
 * fills onTrack_ and offTrack_ in the order the rows are created, and the scroll distance is later
 * worked out from those same lists, so list order and visual order must agree. Once the screen
 * appears, the layout is rebuilt, one frame update passes, the content scrolls, and the row
 * animations follow when the scroll completes. The continue button hands the stored event to the
 * reward screen.
 */
#include "game/results/VantaRoundResultScreen.h"

#include "app/di/DependencyManager.h"
#include "core/rx/ButtonExtensions.h"
#include "core/tween/RxTween.h"
#include "game/results/RoundRewardScreenProvider.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/rx/FrameSources.h"
#include "platform_if/scene/Transform.h"
#include "platform_if/scene/World.h"
#include "platform_if/ui/LayoutGroup.h"

#include <algorithm>
#include <utility>

namespace Norvale::Features::Gameplay::RoundResult {

using Application::DependencyManager;
using Core::Domain::Player;
using Functional::Maybe::Maybe;

VantaRoundResultScreen::VantaRoundResultScreen(Parts parts) : parts_(std::move(parts)) {}

VantaRoundResultScreen::~VantaRoundResultScreen() = default;

void VantaRoundResultScreen::Awake() {
    VantaView::Awake();
    navigator_ = DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
    // Masked dereferences this for each racer's row, so Awake has to run before SetGameEnded.
    maskDisplayName_ = DependencyManager::Resolve<DisplayName::MaskDisplayName>();
    if (parts_.continueButton == nullptr) return;
    // A weak pointer keeps the stored subscription from owning the screen, which would make a
    // cycle, as clicks_ is a member of it.
    std::weak_ptr<VantaRoundResultScreen> weak =
        std::static_pointer_cast<VantaRoundResultScreen>(shared_from_this());
    clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(parts_.continueButton)
                    .Subscribe([weak](const Reactive::Unit&) {
                        if (auto screen = weak.lock()) screen->Continue();
                    }));
}

void VantaRoundResultScreen::SetGameEnded(const Core::Domain::Events::GameEndedEvent& gameEnded) {
    gameEnded_ = Functional::Maybe::ToMaybe(gameEnded);
    const bool won = gameEnded.GameResult == Core::Actions::GameResult::Won;
    const auto& status = gameEnded.LastGameStatus;

    // The player is looked for just in the list that fits the outcome: a win searches the
    // remaining players, a loss the eliminated ones. With no user id or no match, player_ stays
    // empty, no player row is made and the loops below skip nobody.
    const auto& searched = won ? status.RemainingPlayers : status.EliminatedPlayers;
    player_ = Functional::Maybe::Nothing;
    const Maybe<Application::UserId> userId =
        DependencyManager::Resolve<Application::UserIdProvider>()->GetId();
    if (userId.HasValue()) {
        const auto found = std::find_if(searched.begin(), searched.end(), [&](const Player& p) {
            return p.User.UserId() == userId.Value();
        });
        if (found != searched.end()) player_ = Functional::Maybe::ToMaybe(*found);
    }

    if (parts_.title != nullptr) {
        parts_.title->SetText(DependencyManager::Resolve<Translation::Translator>()->Translate(
            won ? WonTitle : LostTitle));
    }

    const auto isPlayer = [this](const Player& racer) {
        return player_.HasValue() && player_.Value() == racer;
    };
    auto& onTrackList = *parts_.onTrackListContainer;
    auto& offTrackList = *parts_.offTrackListContainer;
    // The winner's row goes in ahead of the other racers, and the loop below skips the player so
    // that they aren't listed twice.
    if (won && player_.HasValue()) {
        AddRow(parts_.onTrackWinnerItem, onTrackList, onTrack_)
            ->Populate(Masked(player_.Value()))
            .Celebrate();
    }
    if (status.RemainingPlayers.empty()) {
        if (parts_.topSectionSpacer != nullptr) parts_.topSectionSpacer->SetActive(true);
        if (parts_.topSectionBanner != nullptr) parts_.topSectionBanner->SetActive(false);
        if (parts_.topSectionOnTrack != nullptr) parts_.topSectionOnTrack->SetActive(false);
    }
    for (const auto& racer : status.RemainingPlayers) {
        if (isPlayer(racer)) continue;
        AddRow(parts_.onTrackItem, onTrackList, onTrack_)->Populate(Masked(racer));
    }
    // After a loss the player leads the off-track list in the same way, with a row template of
    // their own.
    if (!won && player_.HasValue()) {
        AddRow(parts_.offTrackPlayerItem, offTrackList, offTrack_)
            ->Populate(Masked(player_.Value()))
            .Crash();
    }
    for (const auto& racer : status.EliminatedPlayers) {
        if (isPlayer(racer)) continue;
        AddRow(parts_.offTrackItem, offTrackList, offTrack_)->Populate(Masked(racer)).Crash();
    }
    // Closes the off-track list with a row that is not populated here. AddRow still stores it, so
    // it counts as a row and its template needs a RoundResultItem too.
    AddRow(parts_.emptyTrackItem, offTrackList, offTrack_);
}

VantaRoundResultScreen::Row VantaRoundResultScreen::AddRow(const std::string& templateName,
                                                           Scene::GameObject& container,
                                                           std::vector<Row>& list) {
    auto row = World().Instantiate<RoundResultItem>(templateName, &container.Transform());
    if (row == nullptr) {
        throw System::InvalidOperationException("The row template \"" + templateName +
                                                "\" has no RoundResultItem on its root.");
    }
    list.push_back(row);
    return row;
}

Player VantaRoundResultScreen::Masked(const Player& racer) const {
    return Player{maskDisplayName_->Execute(racer.User), racer.Trophies};
}

// Index of the player's row as if the two lists were one, on-track rows first. With 4 on-track
// rows and the player second off the track, it gives 4 + 1 = 5. When no row matches, the result is
// the total number of rows.
std::size_t VantaRoundResultScreen::RowsAbovePlayer() const {
    const auto shows = [this](const Row& row) { return row->IsPlayer(player_); };
    const auto onTrack = std::find_if(onTrack_.begin(), onTrack_.end(), shows);
    if (onTrack != onTrack_.end()) return static_cast<std::size_t>(onTrack - onTrack_.begin());
    const auto offTrack = std::find_if(offTrack_.begin(), offTrack_.end(), shows);
    return onTrack_.size() + static_cast<std::size_t>(offTrack - offTrack_.begin());
}

// Aims the row's centre at mid-screen, taking each row above to be onTrackItemHeight tall. With
// rows of 100, a height of 800 and 10 rows above, it gives 1000 - (400 - 50) = 650; with 3 above,
// 300 - 350 = -50 is raised to 0, so the content stays put.
float VantaRoundResultScreen::ScrollTarget() const {
    const float h = parts_.onTrackItemHeight;
    const auto* rect = GameObject() == nullptr ? nullptr : GameObject()->GetRectTransform();
    const float screenHeight =
        rect != nullptr ? rect->GetRect().height : static_cast<float>(World().Screen().height);
    const float target =
        h * static_cast<float>(RowsAbovePlayer()) - (screenHeight * 0.5f - h * 0.5f);
    return std::max(target, 0.0f);
}

void VantaRoundResultScreen::DidAppear() {
    auto& content = *parts_.scrollViewContent;
    UI::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    const auto position = content.Transform().LocalPosition();
    content.Transform().SetLocalPosition({position.x, 0, 0});
    std::weak_ptr<VantaRoundResultScreen> weak =
        std::static_pointer_cast<VantaRoundResultScreen>(shared_from_this());
    subscriptions_.Add(Reactive::EveryUpdate().Take(1).Subscribe([weak](const std::int64_t&) {
        if (auto screen = weak.lock()) screen->ScrollToPlayer();
    }));
}

void VantaRoundResultScreen::ScrollToPlayer() {
    std::weak_ptr<Scene::GameObject> content = parts_.scrollViewContent;
    // Read after the one-update wait, so the scroll starts from wherever the content stands by
    // then.
    const float y0 = parts_.scrollViewContent->Transform().LocalPosition().y;
    std::weak_ptr<VantaRoundResultScreen> weak =
        std::static_pointer_cast<VantaRoundResultScreen>(shared_from_this());
    // Completion starts the row animations; if subscriptions_ is cleared earlier, the scroll stops
    // and they don't play.
    subscriptions_.Add(Utilities::Rx::RxTween::Make(y0, y0 + ScrollTarget(), ScrollSeconds,
                                                    Utilities::Rx::RxTween::Linear)
                           .DoOnCompleted([weak] {
                               if (auto screen = weak.lock()) screen->PlayAnimations();
                           })
                           .Subscribe([content](const float& y) {
                               const auto alive = content.lock();
                               // The weak pointer alone isn't enough: parts_ may still hold an
                               // object that the scene has already destroyed.
                               if (alive == nullptr || !alive->IsAlive()) return;
                               const auto position = alive->Transform().LocalPosition();
                               alive->Transform().SetLocalPosition({position.x, y, position.z});
                           }));
}

void VantaRoundResultScreen::PlayAnimations() {
    const bool won =
        gameEnded_.HasValue() && gameEnded_.Value().GameResult == Core::Actions::GameResult::Won;
    if (won) {
        for (const auto& row : onTrack_) row->Celebrate();
    }
    // Off-track rows crash whatever the outcome, while on-track rows celebrate just on a win.
    for (const auto& row : offTrack_) row->Crash();
}

void VantaRoundResultScreen::Continue() {
    if (!gameEnded_.HasValue()) return;
    auto reward = RoundReward::RoundRewardScreenProvider::View();
    // Setup has to come before the push, since the reward screen reads the stored event in its
    // DidAppear.
    reward->Setup(gameEnded_.Value());
    if (const auto navigator = navigator_.lock()) navigator->PushView(reward);
}

void VantaRoundResultScreen::WillDisappear() {
    DestroyRows();
}

void VantaRoundResultScreen::DestroyRows() {
    for (const auto* rows : {&onTrack_, &offTrack_}) {
        for (const auto& row : *rows) {
            if (row->IsAlive()) Scene::Destroy(*row->GameObject());
        }
    }
    onTrack_.clear();
    offTrack_.clear();
}

// Ends a pending or running scroll. The click subscription is left alone, because Awake is the
// only place that makes it.
void VantaRoundResultScreen::OnDisable() {
    subscriptions_.Clear();
}

void VantaRoundResultScreen::DidUnload() {
    if (GameObject() != nullptr) Scene::Destroy(*GameObject());
}

void VantaRoundResultScreen::OnDestroy() {
    subscriptions_.Clear();
    clicks_.Clear();
    VantaView::OnDestroy();
}

}  // namespace Norvale::Features::Gameplay::RoundResult
