#pragma once
// Keeps the widget-layer particle effects below its object at the size the template was made
// for, whatever the scale the canvas gives the object: each gets the scale current / original,
// recalculated when the current scale moves by more than 0.001.

#include "platform_if/scene/Component.h"
#include "platform_if/ui/Canvas.h"

#include <memory>

namespace Norvale::Application::SharedUI {

class UIParticleSizeFixer final : public Scene::Component {
  public:
    static constexpr float SmallFloat = 0.001f;

    float OriginalScale() const { return originalScale_; }
    void SetOriginalScale(float scale) { originalScale_ = scale; }
    float CurrentScale() const { return currentScale_; }

  protected:
    // Finds the root canvas above the object and recalculates.
    void Awake() override;
    void Update() override;

  private:
    // The object's world scale (x) over the root canvas's local scale (x).
    float MeasureScale() const;
    void Recalculate();

    float originalScale_ = 1;
    float currentScale_ = 1;
    std::weak_ptr<UI::Canvas> containingCanvas_;
};

}  // namespace Norvale::Application::SharedUI
