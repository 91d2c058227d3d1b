/*
 * Fetches the canvas scaler in Awake and sets its match once in Start, which throws if Awake found
 * none.
 */
#include "toolkit/ui/CanvasResizer.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"

namespace Norvale::Utils {

void CanvasResizer::Awake() {
    canvasScaler_ = GetComponent<UI::CanvasScaler>();
}

void CanvasResizer::Start() {
    const auto& screen = World().Screen();
    currentRatio_ = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    if (canvasScaler_ == nullptr) {
        throw System::InvalidOperationException("CanvasResizer on \"" + GameObject()->Name() +
                                                "\" has no canvas scaler beside it.");
    }
    const Scene::Vector2 reference = canvasScaler_->ReferenceResolution();
    // A 1920 x 1080 screen against an 800 x 600 reference gives 1.78 >= 1.33, so the match is 1.
    canvasScaler_->SetMatchWidthOrHeight(currentRatio_ >= reference.x / reference.y ? 1.0f : 0.0f);
}

}  // namespace Norvale::Utils
