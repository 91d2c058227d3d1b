#pragma once
// The settings asset of one controller: its id (also the name of its scene object), how many
// sources it pools and its clip entries.
//
//   {"id": "SoundFx", "audioSourceQuantity": 8,
//    "clips": [{"id": "click", "clipLocator": "Audio/Clips/click", "cacheOnLoad": true}]}

#include "toolkit/audio/IdentifiedAudioClip.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Norvale::Audio::AudioClips::Scriptables {

struct ScriptableAudioSettings {
    std::string Id;
    int AudioSourceQuantity = 8;
    std::vector<IdentifiedAudioClip> Clips;

    // Appends an entry to be filled in: no locator, no clip, cached on load.
    void AddNewClip(std::string id);
};

void from_json(const nlohmann::json& json, ScriptableAudioSettings& settings);

}  // namespace Norvale::Audio::AudioClips::Scriptables
