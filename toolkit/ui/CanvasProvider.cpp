/*
 * Hands out canvases by id from a registry shared by the process, building one when the id has no
 * live canvas. The registry follows the current world: the first request made under another world
 * empties it. Each request ends by making sure that an event system exists, whether the canvas was
 * new or reused.
 */
#include "toolkit/ui/CanvasProvider.h"

#include "platform_if/scene/World.h"
#include "platform_if/ui/EventSystem.h"

#include <cstdint>
#include <map>

namespace Norvale::Canvases::VantaDelivery::Provider {
struct CanvasProvider::Registry {
    // The world the canvases belong to: a canvas of another world is never handed out.
    std::uint64_t worldId = 0;
    // Weak handles: the registry tells whether a canvas lives, it does not keep one alive.
    std::map<std::string, std::weak_ptr<UI::Canvas>, std::less<>> canvases;
};

System::ProcessSlot<CanvasProvider::Registry>& CanvasProvider::RegistrySlot() {
    static System::ProcessSlot<Registry> slot(
        "Norvale::Canvases::VantaDelivery::Provider::CanvasProvider", std::make_shared<Registry>());
    return slot;
}

namespace {

// Main thread only; the slot keeps the registry alive while it is installed.
std::map<std::string, std::weak_ptr<UI::Canvas>, std::less<>>& Canvases() {
    auto& registry = *CanvasProvider::RegistrySlot().Peek();
    const std::uint64_t worldId = Scene::World::Current().Id();
    // Forgets the ids of the previous world. If "views" was made in one world and is requested in
    // a second, a new canvas is built; returning to the first world after that also starts from an
    // empty map.
    if (registry.worldId != worldId) {
        registry.canvases.clear();
        registry.worldId = worldId;
    }
    return registry.canvases;
}

}  // namespace

std::shared_ptr<UI::Canvas> CanvasProvider::CreateCanvasSystem(
    const std::string& id, const std::string& canvasName, int sortOrder, int widthResolution,
    int heightResolution, UI::RenderMode renderMode, const std::shared_ptr<Scene::Camera>& camera) {
    // An unknown id gets an empty handle here, which locks to null and so takes the same path as
    // an expired one. The reference stays valid during the build because std::map does not move
    // its entries.
    auto& entry = Canvases()[id];
    std::shared_ptr<UI::Canvas> canvas = entry.lock();
    // A successful lock is not enough: someone may still hold the handle of a canvas whose object
    // was destroyed.
    if (!Scene::IsAlive(canvas)) {
        canvas = CreateCanvas(canvasName, sortOrder, widthResolution, heightResolution, renderMode,
                              camera);
        entry = canvas;
    }
    CreateEventSystem();
    return canvas;
}

std::shared_ptr<UI::Canvas> CanvasProvider::CreateCanvas(
    const std::string& canvasName, int sortOrder, int widthResolution, int heightResolution,
    UI::RenderMode renderMode, const std::shared_ptr<Scene::Camera>& camera) {
    auto object = Scene::World::Current().CreateObject(canvasName);
    auto canvas = object->AddComponent<UI::Canvas>();
    canvas->SetRenderMode(renderMode);
    canvas->SetWorldCamera(camera);
    canvas->SetSortingOrder(sortOrder);
    auto scaler = object->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(
        {static_cast<float>(widthResolution), static_cast<float>(heightResolution)});
    scaler->SetScreenMatchMode(UI::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    // 1 scales by height alone: with a reference of 1536 x 2048, a 1080 x 1920 screen gives 1920 /
    // 2048 = 0.9375, whatever its width.
    scaler->SetMatchWidthOrHeight(1);
    scaler->SetReferencePixelsPerUnit(100);
    object->AddComponent<UI::GraphicRaycaster>();
    return canvas;
}

void CanvasProvider::CreateEventSystem() {
    Scene::World& world = Scene::World::Current();
    // An event system made by other code counts too and is left as it is, without an added input
    // module.
    if (world.FindObjectOfType<UI::EventSystem>() != nullptr) return;
    auto object = world.CreateObject("EventSystem");
    object->AddComponent<UI::EventSystem>();
    object->AddComponent<UI::StandaloneInputModule>();
}

}  // namespace Norvale::Canvases::VantaDelivery::Provider
