#pragma once
// Collects the settings of one canvas, with defaults, and creates it, or fetches the live canvas
// already registered under the same id (whose own settings then stand).
//
//   auto canvas = CanvasBuilder::GetCanvas().WithId("consoleCanvas").WithName("UIConsoleCanvas")
//                     .WithSortOrder(1000).Create();

#include "platform_if/scene/Camera.h"
#include "platform_if/ui/Canvas.h"

#include <memory>
#include <string>

namespace Norvale::Canvases::VantaDelivery::Builder {

class CanvasBuilder {
  public:
    static CanvasBuilder GetCanvas() { return CanvasBuilder(); }

    CanvasBuilder& WithId(std::string id);
    CanvasBuilder& WithName(std::string name);
    CanvasBuilder& WithSortOrder(int sortOrder);
    CanvasBuilder& WithReferenceResolution(int width, int height);
    CanvasBuilder& WithRenderMode(UI::RenderMode renderMode,
                                  std::shared_ptr<Scene::Camera> camera = nullptr);

    std::shared_ptr<UI::Canvas> Create() const;

  private:
    CanvasBuilder() = default;

    std::string id_ = "default";
    std::string name_ = "Default Canvas";
    int sortOrder_ = 0;
    int widthResolution_ = 1536;
    int heightResolution_ = 2048;
    UI::RenderMode renderMode_ = UI::RenderMode::ScreenSpaceOverlay;
    std::shared_ptr<Scene::Camera> camera_;
};

}  // namespace Norvale::Canvases::VantaDelivery::Builder
