/*
 * Carries the presenter's orders out on the scene objects and turns button clicks into the events
 * it listens to. Waking builds the presenter and wires the buttons, each enabling raises the event
 * that makes the presenter fill the popup, and destruction undoes the wiring. The parts must
 * therefore be set before waking, and the presenter must exist before the first enabling. The
 * stage switches set every stage object, so the result does not depend on the stage shown before.
 */
#include "progression/ranking/EndSeason/VantaEndSeasonScreen.h"

#include "app/di/DependencyManager.h"
#include "core/rx/ButtonExtensions.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/FalseWarnings.h"
#include "progression/ranking/EndSeason/EndSeasonPresenter.h"
#include "progression/ranking/EndSeason/EndSeasonProvider.h"
#include "toolkit/navigator/Navigator.h"

#include <string>
#include <utility>

namespace Norvale::Features::EndSeason::VantaDelivery {

using Ranking::Core::Domain::RankingTier;

namespace {

// A part that was not supplied is skipped, here and in the two helpers below, so a popup with
// missing parts still runs.
void SetActive(const std::shared_ptr<Scene::GameObject>& object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void SetText(const std::shared_ptr<UI::Label>& label, std::int64_t amount) {
    // GCC 12 at -O3 takes the inlined copies of this concatenation for overlapping ones (a false
    // -Wrestrict): the literal and the new string are distinct.
    NORVALE_FALSE_GCC_WARNING_BEGIN("-Wrestrict")
    if (label != nullptr) label->SetText("x" + std::to_string(amount));
    NORVALE_FALSE_GCC_WARNING_END
}

// An index past the list leaves the image with the picture it had.
void SetPicture(const std::shared_ptr<UI::Image>& image, const std::vector<std::string>& pictures,
                std::size_t index) {
    if (image != nullptr && index < pictures.size()) image->SetSprite(pictures[index]);
}

}  // namespace

// Defined here, where EndSeasonPresenter is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
VantaEndSeasonScreen::VantaEndSeasonScreen() = default;
VantaEndSeasonScreen::~VantaEndSeasonScreen() = default;

void VantaEndSeasonScreen::Awake() {
    VantaView::Awake();
    presenter_ = EndSeasonProvider::Presenter(*this);
    // The click handlers hold a weak handle, so they do not keep the popup alive, and they check
    // it before touching the event, which is a member of the popup.
    std::weak_ptr<VantaEndSeasonScreen> weak =
        std::static_pointer_cast<VantaEndSeasonScreen>(shared_from_this());
    const auto raise = [&](const std::shared_ptr<UI::Button>& button, Scene::Event<>& event) {
        if (button == nullptr) return;
        clicks_.Add(VantaReactiveX::ButtonExtensions::OnClickAsObservable(button).Subscribe(
            [weak, &event](const Reactive::Unit&) {
                if (weak.lock() != nullptr) event.Invoke();
            }));
    };
    raise(parts_.ClaimButton, onClaim_);
    raise(parts_.ContinueButton, onContinue_);
}

void VantaEndSeasonScreen::OnEnable() {
    // Done before the event is raised, so the coins are already visible when the presenter's
    // listener fills in the amounts.
    SetActive(parts_.CoinsContainer, true);
    RaiseEnabled();
}

void VantaEndSeasonScreen::OnDisable() {
    RaiseDisabled();
}

void VantaEndSeasonScreen::OnDestroy() {
    // Clicks stop first, then the presenter goes while the screen is still whole: it holds a
    // reference to the screen and unhooks itself from the screen's events.
    clicks_.Clear();
    presenter_.reset();
    VantaView::OnDestroy();
}

void VantaEndSeasonScreen::Close() {
    // The view's own navigator is preferred; the registered one serves when the view has none.
    auto navigator = Navigator();
    if (navigator == nullptr) {
        navigator =
            Application::DependencyManager::Resolve<Package::ViewNavigator::Domain::Navigator>();
    }
    navigator->DismissView();
}

void VantaEndSeasonScreen::SwitchToShowStage() {
    Engine::ConsoleLog::Info("season SwitchToShow");
    SetActive(parts_.StageShow, true);
    SetActive(parts_.StageClaim, false);
    ShowLeagueStages(false, false, false);
}

void VantaEndSeasonScreen::SwitchToClaimStage() {
    Engine::ConsoleLog::Info("season SwitchToClaim");
    SetActive(parts_.StageShow, false);
    SetActive(parts_.StageClaim, true);
    ShowLeagueStages(false, false, false);
}

void VantaEndSeasonScreen::SwitchToLeagueStage(Presentation::LeagueChange leagueChange) {
    using Presentation::LeagueChange;
    SetActive(parts_.StageShow, false);
    SetActive(parts_.StageClaim, false);
    ShowLeagueStages(leagueChange == LeagueChange::Promote, leagueChange == LeagueChange::Relegate,
                     leagueChange == LeagueChange::Remain);
}

void VantaEndSeasonScreen::ShowLeagueStages(bool promotion, bool relegation, bool remain) {
    SetActive(parts_.StagePromotion, promotion);
    SetActive(parts_.StageRelegation, relegation);
    SetActive(parts_.StageRemain, remain);
}

// The section is switched on first because an earlier showing for Stone may have left it hidden.
// The amounts go to the claim stage's labels for any tier: Silver with 3 boosters and 150 coins
// uses pictures at index 1 and reads "x3" and "x150".
void VantaEndSeasonScreen::ShowChest(RankingTier positionTier, std::int64_t boostersAwarded,
                                     std::int64_t coinsAwarded) {
    SetActive(parts_.StageShowRewardSection, true);
    switch (positionTier) {
        case RankingTier::Gold:
            SetChestPictures(0);
            break;
        case RankingTier::Silver:
            SetChestPictures(1);
            break;
        case RankingTier::Bronze:
            SetChestPictures(2);
            break;
        default:
            SetActive(parts_.StageShowRewardSection, false);
            break;
    }
    SetText(parts_.BoosterAmount, boostersAwarded);
    SetText(parts_.CoinsAmount, coinsAwarded);
}

// The show stage and the claim stage's closed chest share one picture, so the chest looks the same
// across the switch.
void VantaEndSeasonScreen::SetChestPictures(std::size_t index) {
    SetPicture(parts_.ShowChest, parts_.ClosedChests, index);
    SetPicture(parts_.ClaimStageClosedChest, parts_.ClosedChests, index);
    SetPicture(parts_.ClaimStageOpenChest, parts_.OpenChests, index);
}

}  // namespace Norvale::Features::EndSeason::VantaDelivery
