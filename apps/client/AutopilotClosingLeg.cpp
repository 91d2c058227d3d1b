/*
 * Walks the screens after a race as a small state machine, advanced by one Look per frame. It
 * reads the round result, continues to the reward, doubles it with a video if one is offered, and
 * leaves for the dashboard. Each step change restarts the clock that the waits are measured from.
 * Advertisements have a clock of their own, because they can cover the reward screen during
 * several steps.
 */
#include "apps/client/AutopilotClosingLeg.h"

#include "game/results/VantaRoundResultScreen.h"
#include "game/results/VantaRoundRewardScreen.h"
#include "platform/ads/simulated/VantaFullScreenView.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvale::Client {
namespace {

using Features::Gameplay::RoundResult::RoundResultItem;
using Features::Gameplay::RoundResult::VantaRoundResultScreen;
using Features::Gameplay::RoundReward::VantaRoundRewardScreen;

void Say(const std::string& line) {
    Engine::ConsoleLog::Info("[Autopilot] " + line);
}

// Besides being interactable, the button must be active in the hierarchy, so one on a hidden panel
// does not count. Null is accepted, which lets callers pass a failed lookup straight in.
bool Takes(const std::shared_ptr<UI::Button>& button) {
    return button != nullptr && button->GameObject() != nullptr &&
           button->GameObject()->ActiveInHierarchy() && button->IsInteractable();
}

// Gives text such as "Ann (12), Bob (7)", with trophies in brackets. Rows without a player are
// skipped, and "nobody" is returned if none is left.
std::string Names(const std::vector<std::shared_ptr<RoundResultItem>>& rows) {
    std::string names;
    for (const auto& row : rows) {
        if (!row->Player().HasValue()) continue;
        const auto& player = row->Player().Value();
        if (!names.empty()) names += ", ";
        names += player.User.DisplayName() + " (" + std::to_string(player.Trophies) + ")";
    }
    return names.empty() ? "nobody" : names;
}

std::shared_ptr<UI::Button> ButtonNamed(const Scene::Component& view, const std::string& name) {
    for (const auto& button : view.GameObject()->GetComponentsInChildren<UI::Button>()) {
        if (button->GameObject()->Name() == name) return button;
    }
    return nullptr;
}

std::string Counter(const VantaRoundRewardScreen& screen) {
    return screen.GetParts().coinsWidget->Text();
}

}  // namespace

void ClosingLeg::Go(Step step, double now) {
    step_ = step;
    since_ = now;
}

// An open advertisement is handled before the reward screen in the same frame. Home is final:
// nothing here leads out of it, so one instance follows one race.
void ClosingLeg::Look(double now) {
    switch (step_) {
        case Step::Race:
        case Step::Result:
            OnResult(now);
            return;
        case Step::Reward:
        case Step::Video:
        case Step::Claimed:
            WatchVideo(now);
            OnReward(now);
            return;
        case Step::Leaving:
            WatchVideo(now);
            if (world_.FindObjectOfType<VantaRoundRewardScreen>() == nullptr) {
                Say("back on the dashboard");
                Go(Step::Home, now);
            }
            return;
        case Step::Home:
            return;
    }
}

void ClosingLeg::OnResult(double now) {
    const auto screen = world_.FindObjectOfType<VantaRoundResultScreen>();
    if (screen == nullptr) return;
    // The first sight of the screen just logs it and starts the wait, so the continue button is
    // tapped on a later frame.
    if (step_ == Step::Race) {
        const auto title = screen->GameObject()->GetComponentInChildren<UI::RichText>();
        Say("round result: \"" + (title ? title->Text() : std::string()) + "\"; on the track: " +
            Names(screen->OnTrackRows()) + "; off the track: " + Names(screen->OffTrackRows()));
        Go(Step::Result, now);
        return;
    }
    if (now - since_ < ResultSeconds) return;
    const auto next = ButtonNamed(*screen, "Continue");
    if (!Takes(next)) return;
    Say("continuing to the reward");
    next->Click();
    Go(Step::Reward, now);
}

void ClosingLeg::OnReward(double now) {
    const auto screen = world_.FindObjectOfType<VantaRoundRewardScreen>();
    if (screen == nullptr) return;
    const auto& parts = screen->GetParts();
    // The empty string marks a balance not yet read. It is taken on the first frame of the reward
    // screen, ahead of the wait below, and then kept for the sum.
    if (balanceBeforeRace_.empty()) {
        balanceBeforeRace_ = Counter(*screen);
        Say("balance before the race: " + balanceBeforeRace_);
    }
    if (now - since_ < CountSeconds) return;
    if (step_ == Step::Reward) {
        const auto coins = parts.coins->DisplayedAmount();
        // This balance is calculated, not read from the screen: "100" before the race and 20 race
        // coins log 120. The counter's text has to be a plain number for std::stoll.
        Say("race coins: " + std::to_string(coins) + "; balance after the race coins: " +
            std::to_string(std::stoll(balanceBeforeRace_) + coins));
        // Prefers the video, then skipping it, then the normal claim. With none of them open, the
        // step stays as it is and the next frame tries again.
        if (Takes(parts.consumeVideoButton)) {
            Say("watching the video to double the reward");
            parts.consumeVideoButton->Click();
            doubled_ = true;
            Go(Step::Video, now);
        } else if (Takes(parts.skipVideoButton) || Takes(parts.normalClaimButton)) {
            Say("no video: claiming the reward as it is");
            (Takes(parts.skipVideoButton) ? parts.skipVideoButton : parts.normalClaimButton)
                ->Click();
            Go(Step::Claimed, now);
        } else if (Takes(parts.continueButton)) {
            // There is nothing to claim, so no button is tapped yet; the Claimed step taps
            // continue after its own wait.
            Go(Step::Claimed, now);
        }
        return;
    }
    if (!Takes(parts.continueButton)) return;
    if (step_ == Step::Video) {
        // The continue button shows once the doubled trophies have moved into the ranking.
        Go(Step::Claimed, now);
        return;
    }
    // Reached in the Claimed step, a full CountSeconds after entering it, so the counter is read
    // after that pause and not right at the claim.
    Say(std::string(doubled_ ? "balance after doubling: " : "balance after the claim: ") +
        Counter(*screen));
    Say("continuing home");
    parts.continueButton->Click();
    Go(Step::Leaving, now);
}

// The clock starts when the close button first takes taps, not when the advertisement appears, and
// -1 means it is not running. Losing the view or the button resets it, so a later advertisement
// gets its own full wait.
void ClosingLeg::WatchVideo(double now) {
    const auto ad = world_.FindObjectOfType<XAds::Scripts::VantaFullScreenView>();
    if (ad == nullptr || !Takes(ad->closeButton)) {
        adSince_ = -1;
        return;
    }
    if (adSince_ < 0) adSince_ = now;
    if (now - adSince_ < VideoSeconds) return;
    Say("the advertisement played to its end");
    ad->closeButton->Click();
    adSince_ = -1;
}

}  // namespace Norvale::Client
