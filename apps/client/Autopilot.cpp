/*
 * Plays the client from a per-frame hook that looks up widgets in the world and clicks buttons.
 * Each frame it tries the play button, then the answers, then notes the round result, and finally
 * hands over to the closing leg for the screens after the race. Waiting is done by comparing clock
 * readings between frames, so no call blocks the loop.
 */
#include "apps/client/Autopilot.h"

#include "game/hud/answers/AnswerButtonView.h"
#include "game/results/VantaRoundResultScreen.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"

#include <vector>

namespace Norvale::Client {
namespace {

using Features::Gameplay::Hud::AnswerButtonView;

constexpr const char* PlayButtonName = "PlayButton";

bool Takes(const std::shared_ptr<UI::Button>& button) {
    return button != nullptr && button->IsInteractable();
}

}  // namespace

Autopilot::Autopilot(Scene::World& world, Platform::IFrameLoop& loop, unsigned seed)
    : world_(world), loop_(loop), random_(seed), closing_(world) {
    // The hook captures this, so the destructor has to dispose it before the object goes away.
    hook_ = loop_.AddUpdateHook([this] { Look(); });
    Engine::ConsoleLog::Info("[Autopilot] playing");
}

Autopilot::~Autopilot() {
    hook_->Dispose();
}

void Autopilot::Look() {
    PressPlay();
    Answer(loop_.Time().RealtimeSinceStartup());
    WatchRoundResult();
    closing_.Look(loop_.Time().RealtimeSinceStartup());
}

void Autopilot::PressPlay() {
    if (playPressed_) return;
    for (const auto& button : world_.FindObjectsOfType<UI::Button>()) {
        const auto object = button->GameObject();
        if (object == nullptr || object->Name() != PlayButtonName || !Takes(button)) continue;
        playPressed_ = true;
        Engine::ConsoleLog::Info("[Autopilot] tapping play");
        button->Click();
        return;
    }
}

// Recognises a question by the joined texts of the buttons that take taps, such as "Rome|Oslo|". A
// new key starts the clock: first seen at 10.0 s, it is answered on the first frame from 11.5 s
// on. If a button closes meanwhile, the key changes and the wait starts over.
void Autopilot::Answer(double now) {
    std::vector<std::shared_ptr<AnswerButtonView>> open;
    std::string question;
    for (const auto& view : world_.FindObjectsOfType<AnswerButtonView>()) {
        if (!Takes(view->button)) continue;
        open.push_back(view);
        question += view->GetAnswer().Text + "|";
    }
    // The answered key blocks a second tap while the same buttons stay open.
    if (open.empty() || question == answered_) {
        if (open.empty()) thinkingSince_ = -1;
        return;
    }
    if (question != question_ || thinkingSince_ < 0) {
        question_ = question;
        thinkingSince_ = now;
        return;
    }
    if (now - thinkingSince_ < ThinkSeconds) return;
    // Both bounds are inclusive, hence size - 1; the early return above guarantees at least one
    // button.
    std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
    const auto& chosen = open[pick(random_)];
    answered_ = question;
    thinkingSince_ = -1;
    Engine::ConsoleLog::Info("[Autopilot] answering \"" + chosen->GetAnswer().Text + "\"");
    chosen->button->Click();
}

void Autopilot::WatchRoundResult() {
    const auto screen =
        world_.FindObjectOfType<Features::Gameplay::RoundResult::VantaRoundResultScreen>();
    const bool shown = screen != nullptr;
    // Logs on the change from hidden to shown, not on each frame that the screen is up.
    if (shown && !roundResultSeen_) Engine::ConsoleLog::Info("[Autopilot] the round result shows");
    roundResultSeen_ = shown;
}

}  // namespace Norvale::Client
