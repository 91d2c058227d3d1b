#pragma once
// Switches the advertising library between debug and real ads through the device-wide preference
// "System/UseDebugAds" (1: debug). The advertising configuration reads it when the application
// starts, outside Production builds only, so the switch takes effect at the next start.

#include "platform_if/rx/CompositeDisposable.h"
#include "platform_if/scene/Component.h"
#include "platform_if/ui/Button.h"
#include "platform_if/ui/Text.h"

#include <memory>

namespace Norvale::Features::Debug {

class DebugAdsComponent : public Scene::Component {
  public:
    std::shared_ptr<UI::Button> toggleDebugAdsButton;
    std::shared_ptr<UI::TextGraphic> debugAdsState;

    // The preference holds 1.
    bool AreDebugAdsEnabled() const;
    // Deletes the preference when debug ads are on, else stores 1; then UpdateText.
    void OnDebugAdsToggle();
    // "Restart app to apply changes!\nSwitching to " + "DEBUG" or "REAL" (the new state) + " ads."
    void UpdateText();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Reactive::CompositeDisposable lifetime_;
};

}  // namespace Norvale::Features::Debug
