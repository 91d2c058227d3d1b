#pragma once
// A canvas: the root of a widget tree, drawn in a render mode, in a sorting layer and order, and
// scaled to the screen by its scaler. A root canvas in a screen-space mode sizes its own
// rectangle layout to the screen divided by its scale factor, so its size delta is the canvas's
// size in reference units, and keeps it so every frame.

#include "platform_if/scene/Camera.h"
#include "platform_if/scene/Component.h"
#include "platform_if/scene/Vector2.h"

#include <memory>
#include <string>

namespace Norvale::UI {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Scene::Component {
  public:
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    std::shared_ptr<Scene::Camera> WorldCamera() const { return camera_.lock(); }
    void SetWorldCamera(const std::shared_ptr<Scene::Camera>& camera) { camera_ = camera; }
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string layer) { sortingLayer_ = std::move(layer); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }

    // The factor from reference units to screen pixels (1 without a scaler).
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    bool IsRootCanvas() const;
    // The top-most canvas above this one (this one when it is the root).
    std::shared_ptr<Canvas> RootCanvas() const;

    // Sizes a root screen-space canvas to the current screen.
    void RefreshLayout();

  protected:
    void Awake() override;
    void OnEnable() override { RefreshLayout(); }
    void Update() override { RefreshLayout(); }

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    std::weak_ptr<Scene::Camera> camera_;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
};

// Scales a canvas from a reference resolution to the screen.
class CanvasScaler : public Scene::Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode UiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) {
        scaleMode_ = mode;
        Refresh();
    }
    Scene::Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Scene::Vector2 resolution) {
        referenceResolution_ = resolution;
        Refresh();
    }
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) {
        matchMode_ = mode;
        Refresh();
    }
    // 0 matches the width, 1 the height; between them the scale is blended logarithmically.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) {
        match_ = match;
        Refresh();
    }
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) {
        scaleFactor_ = factor;
        Refresh();
    }

    // The canvas scale factor these settings give on a screen of the given size in pixels.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

  protected:
    void OnEnable() override { Refresh(); }

  private:
    void Refresh();

    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    Scene::Vector2 referenceResolution_{800, 600};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float referencePixelsPerUnit_ = 100;
    float scaleFactor_ = 1;
};

// Hit-tests the canvas's graphics so that its widgets receive touches.
class GraphicRaycaster : public Scene::Component {};

}  // namespace Norvale::UI
