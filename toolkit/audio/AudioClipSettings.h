#pragma once
// The volume, pitch and stereo pan a clip entry or a component plays with. `Loop` is kept with
// them in the assets but playback never reads it: looping always follows the play request.

#include <nlohmann/json_fwd.hpp>

namespace Norvale::Audio::AudioClips {

struct AudioClipSettings {
    float Volume = 1;
    float Pitch = 1;
    float PanStereo = 0;
    bool Loop = false;
};

// Members "volume", "pitch", "panStereo", "loop"; each may be left out.
void from_json(const nlohmann::json& json, AudioClipSettings& settings);

}  // namespace Norvale::Audio::AudioClips
