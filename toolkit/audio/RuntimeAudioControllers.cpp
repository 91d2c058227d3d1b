#include "toolkit/audio/RuntimeAudioControllers.h"

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/scene/World.h"

namespace Norvale::Audio::Components {

struct RuntimeAudioControllers::Registry {
    // Weak, so that a world that ends (a test's, or the scene on a load) takes its registry along.
    std::weak_ptr<RuntimeAudioControllers> instance;
    std::weak_ptr<Scene::GameObject> object;
};

System::ProcessSlot<RuntimeAudioControllers::Registry>& RuntimeAudioControllers::RegistrySlot() {
    static System::ProcessSlot<Registry> slot("Norvale::Audio::Components::RuntimeAudioControllers",
                                              std::make_shared<Registry>());
    return slot;
}

std::shared_ptr<RuntimeAudioControllers> RuntimeAudioControllers::Instance() {
    // Main thread only; the slot keeps the registry alive while it is installed.
    const auto shared = RegistrySlot().Current();
    Registry& registry = *shared;
    auto instance = registry.instance.lock();
    if (Scene::IsAlive(instance) && Scene::IsAlive(registry.object)) return instance;
    auto object = Scene::World::Current().CreateObject("RuntimeAudioControllers");
    instance = object->AddComponent<RuntimeAudioControllers>();
    registry.instance = instance;
    registry.object = object;
    return instance;
}

std::shared_ptr<Controllers::IAudioController> RuntimeAudioControllers::Get(
    const std::string& audioControllerId) {
    const auto known = controllers_.find(audioControllerId);
    // A controller destroyed since it was remembered is searched for again.
    if (known != controllers_.end() && Scene::IsAlive(known->second)) return known->second;
    for (auto& controller : World().FindObjectsOfType<Controllers::VantaAudioController>()) {
        if (!controller->IsActiveAndEnabled() || controller->GetId() != audioControllerId) continue;
        controllers_.insert_or_assign(controller->GetId(), controller);
        return controller;
    }
    throw System::Exception("AudioController " + audioControllerId +
                            " was not initialized or does not exist.");
}

}  // namespace Norvale::Audio::Components
