#pragma once
// Fits a panel to the screen's safe area when the panel is created, so that everything inside it
// keeps clear of notches, rounded corners and home indicators. Listeners of `OnSafeAreaApplied`
// learn whether the safe area left a band at the top or the bottom (insets at the sides do not
// count). Later rotations or resolution changes keep the anchors made at creation.

#include "platform_if/scene/Component.h"
#include "platform_if/scene/Event.h"
#include "platform_if/scene/Rect.h"

namespace Norvale::SafeAreaUtils {

using SafeAreaAppliedEvent = Scene::Event<bool>;

class SafeAreaFixer : public Scene::Component {
  public:
    static constexpr float FullScreenBottomAnchorY = 0;
    static constexpr float FullScreenTopAnchorY = 1;

    // Keep the panel's top (bottom) edge at the top (bottom) of the screen.
    bool IgnoreSafeAreaTop() const { return ignoreSafeAreaTop_; }
    void SetIgnoreSafeAreaTop(bool value) { ignoreSafeAreaTop_ = value; }
    bool IgnoreSafeAreaBottom() const { return ignoreSafeAreaBottom_; }
    void SetIgnoreSafeAreaBottom(bool value) { ignoreSafeAreaBottom_ = value; }

    SafeAreaAppliedEvent& OnSafeAreaApplied() { return onSafeAreaApplied_; }

    // Sets the panel's anchors to a safe rectangle given in screen pixels; its offsets stay, so a
    // panel with zero offsets fills the safe area exactly. On a screen without area nothing
    // changes and nobody is told.
    void ApplySafeArea(Scene::Rect safeAreaRect);

  protected:
    void Awake() override;

  private:
    bool ignoreSafeAreaTop_ = false;
    bool ignoreSafeAreaBottom_ = false;
    SafeAreaAppliedEvent onSafeAreaApplied_;
    Scene::RectTransform* rectTransform_ = nullptr;
};

}  // namespace Norvale::SafeAreaUtils
