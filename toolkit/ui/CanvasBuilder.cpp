/*
 * Gathers canvas settings and hands them all to the canvas provider, which decides by id whether
 * to build a canvas or return a live one. Setters may be called in any order, and the last value
 * wins.
 */
#include "toolkit/ui/CanvasBuilder.h"

#include "toolkit/ui/CanvasProvider.h"

namespace Norvale::Canvases::VantaDelivery::Builder {

CanvasBuilder& CanvasBuilder::WithId(std::string id) {
    id_ = std::move(id);
    return *this;
}

CanvasBuilder& CanvasBuilder::WithName(std::string name) {
    name_ = std::move(name);
    return *this;
}

CanvasBuilder& CanvasBuilder::WithSortOrder(int sortOrder) {
    sortOrder_ = sortOrder;
    return *this;
}

CanvasBuilder& CanvasBuilder::WithReferenceResolution(int width, int height) {
    widthResolution_ = width;
    heightResolution_ = height;
    return *this;
}

// Leaving out the camera clears one set by an earlier call.
CanvasBuilder& CanvasBuilder::WithRenderMode(UI::RenderMode renderMode,
                                             std::shared_ptr<Scene::Camera> camera) {
    renderMode_ = renderMode;
    camera_ = std::move(camera);
    return *this;
}

// Leaves the settings untouched, so one builder can create several canvases under different ids.
std::shared_ptr<UI::Canvas> CanvasBuilder::Create() const {
    return Provider::CanvasProvider::CreateCanvasSystem(id_, name_, sortOrder_, widthResolution_,
                                                        heightResolution_, renderMode_, camera_);
}

}  // namespace Norvale::Canvases::VantaDelivery::Builder
