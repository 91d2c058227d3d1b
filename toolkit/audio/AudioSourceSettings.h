#pragma once
// The values applied to one audio source for one play.

#include "platform_if/audio/AudioClip.h"

namespace Norvale::Audio::AudioSources {

struct AudioSourceSettings {
    Sound::AudioClipPtr AudioClip;
    float Volume = 1;
    float Pitch = 1;
    float PanStereo = 0;
    bool Loop = false;
};

}  // namespace Norvale::Audio::AudioSources
