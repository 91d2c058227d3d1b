/*
 * Keeps a root screen-space canvas fitted to the screen. Lifecycle calls and the setters that
 * affect the layout all end in RefreshLayout, which asks an enabled scaler on the same object for
 * the factor and then writes the rectangle and local scale. The scaler writes no layout itself:
 * its setters call back into the canvas, which asks it for the factor again.
 */
#include "platform_if/ui/Canvas.h"

#include "platform_if/scene/GameObject.h"
#include "platform_if/scene/World.h"

#include <algorithm>
#include <cmath>

namespace Norvale::UI {

void Canvas::Awake() {
    // Must come before the refresh, which gives up when the object has no rectangle layout.
    GameObject()->AddRectTransform();
    RefreshLayout();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    RefreshLayout();
}

void Canvas::SetScaleFactor(float factor) {
    // Lasts only while no enabled scaler is on a root screen-space canvas; otherwise the refresh
    // overwrites it at once.
    scaleFactor_ = factor;
    RefreshLayout();
}

bool Canvas::IsRootCanvas() const {
    if (!IsAlive()) return false;
    for (const Scene::Transform* t = Transform().Parent(); t != nullptr; t = t->Parent()) {
        if (t->GameObject().GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

std::shared_ptr<Canvas> Canvas::RootCanvas() const {
    if (!IsAlive()) return nullptr;
    std::shared_ptr<Canvas> root;
    for (const Scene::Transform* t = &Transform(); t != nullptr; t = t->Parent()) {
        // The walk goes on past each canvas it finds, so the last one kept is the outermost.
        if (auto canvas = t->GameObject().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

void Canvas::RefreshLayout() {
    if (!IsAlive() || renderMode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
    Scene::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    const auto& screen = World().Screen();
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    const auto scaler = GetComponent<CanvasScaler>();
    if (scaler != nullptr && scaler->Enabled())
        scaleFactor_ = scaler->ComputeScaleFactor(width, height);
    // A factor of zero or below would break the division, so the layout uses 1 while the stored
    // factor stays as set.
    const float scale = scaleFactor_ > 0 ? scaleFactor_ : 1;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    // On a 1920x1080 screen at scale 2 the size is 960x540, and the local scale of 2 brings it
    // back to full screen, centred on (960, 540).
    rect->SetSizeDelta({width / scale, height / scale});
    rect->SetAnchoredPosition({width / 2, height / 2});
    Transform().SetLocalScale({scale, scale, scale});
}

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize: {
            const float dpi = IsAlive() ? World().Screen().dpi : 0;
            // A screen of 144 dpi gives 2; without a positive dpi the scaler's own factor is used.
            return dpi > 0 ? dpi / 72.0f : scaleFactor_;
        }
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
    const float widthRatio = screenWidth / referenceResolution_.x;
    const float heightRatio = screenHeight / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            // For an 800x600 reference on 1600x900 the ratios are 2 and 1.5. Expand takes 1.5, so
            // the canvas is never smaller than the reference on either side; Shrink takes 2, so it
            // is never larger.
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // The pure ends are taken as they are, so a canvas matched on one side is exactly as wide or
    // as tall as its reference.
    if (match_ <= 0) return widthRatio;
    if (match_ >= 1) return heightRatio;
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    // Blending the logarithms treats doubling and halving alike: ratios 0.5 and 2 at a match of
    // 0.5 give 1, where a plain average would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void CanvasScaler::Refresh() {
    if (!IsAlive()) return;
    if (auto canvas = GetComponent<Canvas>()) canvas->RefreshLayout();
}

}  // namespace Norvale::UI
