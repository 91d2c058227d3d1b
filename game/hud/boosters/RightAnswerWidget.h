#pragma once
// The right-answer booster button as its presenter sees it: how many boosters the player owns,
// whether it can be pressed, and the press itself (OnUse).

#include "app/features/audio/AudioChannels.h"
#include "app/shared/ui/Presentable.h"
#include "platform_if/scene/Event.h"

#include <cstdint>
#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class RightAnswerWidget : public Application::SharedUI::Presentable {
  public:
    // Raised when the button is pressed.
    Scene::Event<>& OnUse() { return onUse_; }

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void DisableInteraction() = 0;
    virtual void EnableInteraction() = 0;
    virtual void SetBoosterCount(std::int64_t count) = 0;
    virtual void PlayPowerUp(
        const std::shared_ptr<Audio::SoundFxController>& soundFxController) = 0;

  protected:
    void RaiseUse() { onUse_.Invoke(); }

  private:
    Scene::Event<> onUse_;
};

}  // namespace Norvale::Features::Gameplay::Hud
