#pragma once
// A still preview of one user's car (body colour and driver) inside a screen: the waiting room's
// slots, the dashboard, the garage, the round result rows and the right-answer-used widget. It
// instantiates the same car templates as the race and marks the car as a preview, so the car never
// sways or moves on its own; the screen only fires its animations.
//
//   preview->Setup(user);
//   if (const auto& car = preview->CarInstance()) car->ShowRestAnimation();
//
// Main thread only.
//
// - A still preview in a screen: put a `VantaUICarView` on the object (its own `UI::Image`, if any,
//   is the layout placeholder and goes when it wakes), then `Setup(user)` and fire animations on
//   `CarInstance()` (null before the first `Setup`; a car destroyed elsewhere is simply replaced).

#include "app/shared/values/User.h"
#include "economy/customization/Core/Domain/CarViewTemplate.h"
#include "economy/customization/Presentation/UICarPreview.h"
#include "game/carrace/CarView.h"
#include "platform_if/scene/Component.h"

#include <memory>

namespace Norvale::Features::Gameplay::CarRace {

class VantaUICarView : public Scene::Component, public Customization::Presentation::UICarPreview {
  public:
    // Destroys the car shown (unless its object is already gone), then shows a new instance of
    // the user's car template as a child at scale 1, with the user set and marked as a preview.
    // Throws System::InvalidOperationException when the template has no CarView at its root.
    void Setup(const Application::User& user) override;
    // The car shown; null before the first Setup.
    const std::shared_ptr<CarView>& CarInstance() const { return carInstance_; }
    // The registered car configurations' template for the user.
    static const Customization::Core::Domain::CarViewTemplate& GetCarPrefab(
        const Application::User& user);
    // Removes the placeholder image that marks the preview's place in the screen's layout.
    void DestroyEditorReference();

  protected:
    void Awake() override { DestroyEditorReference(); }

  private:
    std::shared_ptr<CarView> carInstance_;
};

}  // namespace Norvale::Features::Gameplay::CarRace
