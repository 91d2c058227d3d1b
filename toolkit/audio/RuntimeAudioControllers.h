#pragma once
// The registry through which scene components find a controller by its id: controllers are
// searched among the live ones of the scene on first use and remembered from then on.
//
//   RuntimeAudioControllers::Instance()->Get("SoundFx")->Play(request);

#include "platform_if/runtime/ProcessSlot.h"
#include "platform_if/scene/Component.h"
#include "toolkit/audio/IAudioController.h"
#include "toolkit/audio/VantaAudioController.h"

#include <map>
#include <memory>
#include <string>

namespace Norvale::Audio::Components {

class RuntimeAudioControllers : public Scene::Component {
  public:
    // The one registry; when there is none, or its object is gone, a new object named
    // "RuntimeAudioControllers" is made in the current world to carry a fresh one. It is not kept
    // across scene loads.
    static std::shared_ptr<RuntimeAudioControllers> Instance();

    // The controller whose id equals `audioControllerId` exactly, found among the active ones.
    // Throws System::Exception ("AudioController <id> was not initialized or does not exist.")
    // when there is none.
    std::shared_ptr<Controllers::IAudioController> Get(const std::string& audioControllerId);

    // The slot remembering the one registry (weakly: it ends with its world).
    struct Registry;
    static System::ProcessSlot<Registry>& RegistrySlot();

  private:
    std::map<std::string, std::shared_ptr<Controllers::VantaAudioController>, std::less<>>
        controllers_;
};

}  // namespace Norvale::Audio::Components
