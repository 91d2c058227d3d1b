/*
 * Divides a safe rectangle in pixels by the screen size and uses the fractions as the panel's
 * anchors. Awake does this once with the screen's own safe area; later callers may pass another
 * rectangle.
 */
#include "toolkit/ui/safearea/SafeAreaFixer.h"

#include "platform_if/scene/RectTransform.h"
#include "platform_if/scene/World.h"

namespace Norvale::SafeAreaUtils {

void SafeAreaFixer::Awake() {
    rectTransform_ = GetRectTransform();
    ApplySafeArea(World().Screen().safeArea);
}

void SafeAreaFixer::ApplySafeArea(Scene::Rect safeAreaRect) {
    // A call may come before Awake has stored the transform.
    if (rectTransform_ == nullptr) rectTransform_ = GetRectTransform();
    const Scene::ScreenSettings& screen = World().Screen();
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    // A screen without area has no fractions to give; anchors of infinity would lose the panel.
    if (!(width > 0 && height > 0)) return;
    const Scene::Vector2 min = safeAreaRect.Min();
    const Scene::Vector2 max = safeAreaRect.Max();
    const Scene::Vector2 anchorMin{
        min.x / width, ignoreSafeAreaBottom_ ? FullScreenBottomAnchorY : min.y / height};
    const Scene::Vector2 anchorMax{max.x / width,
                                   ignoreSafeAreaTop_ ? FullScreenTopAnchorY : max.y / height};
    if (rectTransform_ != nullptr) {
        rectTransform_->SetAnchorMin(anchorMin);
        rectTransform_->SetAnchorMax(anchorMax);
    }
    // Judged after the ignore flags have been applied, so an ignored inset is not reported. For
    // example, a top at 2304 of 2436 gives 0.946 and true, but 1 and false when the top is
    // ignored.
    onSafeAreaApplied_.Invoke(anchorMin.y > 0 || anchorMax.y < 1);
}

}  // namespace Norvale::SafeAreaUtils
