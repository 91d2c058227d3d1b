#pragma once
// The right-answer booster button of the race screen: the booster count on a button that takes
// the unavailable look while it cannot be pressed. It builds its presenter from the registry when
// it wakes (RightAnswer, the bus, the inventory action GetInventory under its key
// UserInventoryProvider, the effects channel); set the template fields
// first.
//
// - Booster widgets (`game/hud/boosters/`): `VantaRightAnswerWidget` (template fields `content`,
//   `button`, `countText`, `materialApplier`, `powerUpSound`) resolves `RightAnswer`, the bus,
//   `UserInventoryProvider` (the inventory's `GetInventory`) and `SoundFxController`;
//   `VantaRightAnswerUsedWidget` (`animator`, `car`: a `VantaUICarView`) resolves the bus and
//   `UserProvider`. Set the fields before the object is first enabled.

#include "app/shared/ui/visuals/MaterialApplier.h"
#include "game/hud/boosters/RightAnswerWidget.h"
#include "game/hud/boosters/RightAnswerWidgetPresenter.h"
#include "platform_if/audio/AudioClip.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/GameObject.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace Norvale::Features::Gameplay::Hud {

class VantaRightAnswerWidget : public Scene::Component, public RightAnswerWidget {
  public:
    // Set in the template.
    // The object shown and hidden.
    std::shared_ptr<Scene::GameObject> content;
    std::shared_ptr<UI::Button> button;
    std::shared_ptr<UI::RichText> countText;
    // Its material marks the button as unavailable.
    std::shared_ptr<Application::SharedUI::MaterialApplier> materialApplier;
    Sound::AudioClipPtr powerUpSound;

    void Show() override;
    void Hide() override;
    void DisableInteraction() override;
    void EnableInteraction() override;
    void SetBoosterCount(std::int64_t count) override;
    void PlayPowerUp(const std::shared_ptr<Audio::SoundFxController>& soundFxController) override;

  protected:
    void Awake() override;
    void OnEnable() override { RaiseEnabled(); }
    void OnDisable() override { RaiseDisabled(); }

  private:
    std::unique_ptr<RightAnswerWidgetPresenter> presenter_;
};

}  // namespace Norvale::Features::Gameplay::Hud
