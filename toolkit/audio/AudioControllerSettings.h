/*
 * Carries a controller's id, source count and clip entries unchanged from its settings asset to
 * Initialize, with no checks of its own.
 */
#pragma once
// What a controller is initialised with, taken from its settings asset.

#include "toolkit/audio/IdentifiedAudioClip.h"

#include <string>
#include <utility>
#include <vector>

namespace Norvale::Audio::Controllers {

class AudioControllerSettings {
  public:
    AudioControllerSettings(std::string id, int audioSourceQuantity,
                            std::vector<AudioClips::IdentifiedAudioClip> clips)
        : id_(std::move(id)), audioSourceQuantity_(audioSourceQuantity), clips_(std::move(clips)) {}

    const std::string& Id() const { return id_; }
    // Size of the pool of sources, and so the number of plays that can sound at once. With 0 every
    // play returns nothing.
    int AudioSourceQuantity() const { return audioSourceQuantity_; }
    const std::vector<AudioClips::IdentifiedAudioClip>& Clips() const { return clips_; }

  private:
    std::string id_;
    int audioSourceQuantity_;
    std::vector<AudioClips::IdentifiedAudioClip> clips_;
};

}  // namespace Norvale::Audio::Controllers
