#pragma once
// The registry of canvases by id, shared by the whole program: independent parts that ask for the
// same id share one canvas. A canvas whose object was destroyed (its scene unloaded, say) is made
// anew on the next request for its id. Every request also makes sure the scene has an input
// event system. Main thread only.

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/scene/Camera.h"
#include "platform_if/ui/Canvas.h"

#include <memory>
#include <string>

namespace Norvale::Canvases::VantaDelivery::Provider {

class CanvasProvider {
  public:
    CanvasProvider() = delete;

    // The live canvas registered under id, or a new one with these settings (a root object of the
    // current world named canvasName, with a scaler matching the reference height and a hit
    // tester).
    static std::shared_ptr<UI::Canvas> CreateCanvasSystem(
        const std::string& id, const std::string& canvasName, int sortOrder, int widthResolution,
        int heightResolution, UI::RenderMode renderMode,
        const std::shared_ptr<Scene::Camera>& camera);

    // The slot of the registry; it starts afresh in each scene world on its own.
    struct Registry;
    static System::ProcessSlot<Registry>& RegistrySlot();

  private:
    static std::shared_ptr<UI::Canvas> CreateCanvas(const std::string& canvasName, int sortOrder,
                                                    int widthResolution, int heightResolution,
                                                    UI::RenderMode renderMode,
                                                    const std::shared_ptr<Scene::Camera>& camera);
    static void CreateEventSystem();
};

}  // namespace Norvale::Canvases::VantaDelivery::Provider
