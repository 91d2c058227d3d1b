/*
 * Measures the object's scale relative to its root canvas and passes it, divided by the original
 * scale, to the particles below. Awake finds the canvas and sets the first scale; Update then
 * compares each frame's measure with the last one used.
 */
#include "app/shared/ui/visuals/UIParticleSizeFixer.h"

#include "platform_if/animation/UIParticle.h"
#include "platform_if/scene/GameObject.h"

#include <cmath>

namespace Norvale::Application::SharedUI {

void UIParticleSizeFixer::Awake() {
    if (const auto nearest = GameObject()->GetComponentInParent<UI::Canvas>()) {
        containingCanvas_ = nearest->RootCanvas();
    }
    Recalculate();
}

void UIParticleSizeFixer::Update() {
    if (std::abs(MeasureScale() - currentScale_) > SmallFloat) Recalculate();
}

float UIParticleSizeFixer::MeasureScale() const {
    const auto canvas = containingCanvas_.lock();
    // Without a living canvas the world scale is used as it is.
    const float canvasScale = Scene::IsAlive(canvas) ? canvas->Transform().LocalScale().x : 1.0f;
    return Transform().LossyScale().x / canvasScale;
}

void UIParticleSizeFixer::Recalculate() {
    currentScale_ = MeasureScale();
    // True takes in inactive objects, so hidden effects have the right scale when shown.
    for (const auto& particle :
         GameObject()->GetComponentsInChildren<Animation::UIParticle>(true)) {
        particle->SetScale(currentScale_ / originalScale_);
    }
}

}  // namespace Norvale::Application::SharedUI
