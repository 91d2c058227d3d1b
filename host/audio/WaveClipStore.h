#pragma once
// The host's audio clips: RIFF/WAVE sounds stored among the resources as binary assets
// ("Audio/Clips/click" is the resource Audio/Clips/click.bytes). Only the format chunk and the
// length of the sample data are read; the host plays into no device, so the samples stay unread.

#include "platform_if/audio/AudioClips.h"

#include <string_view>

namespace Norvale::Host {

class WaveClipStore final : public Engine::IAudioClipStore {
  public:
    // Reads through the installed resource store, so names are checked as every resource name is.
    Sound::AudioClipPtr Load(std::string_view name) const override;

    // The clip that `bytes` describe, named `name`. Throws System::FormatException when they are
    // not a PCM or float WAVE sound.
    static Sound::AudioClipPtr Parse(std::string_view name, std::string_view bytes);
};

}  // namespace Norvale::Host
