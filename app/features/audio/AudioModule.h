#pragma once
// Builds the two audio channels from their settings assets, each wrapped so that its mute switch
// is remembered ("sfx", then "music"), applies a stored mute before anything plays, and registers
// them under SoundFxController and MusicController.

#include "app/di/GameModule.h"

namespace Norvale::Features::Audio {

class AudioModule final : public Application::GameModule {
  public:
    static constexpr const char* SoundFxSettings = "Audio/SoundFxSettings.asset";
    static constexpr const char* MusicSettings = "Audio/MusicSettings.asset";
    static constexpr const char* SoundFxId = "sfx";
    static constexpr const char* MusicId = "music";

    void Initialize() override;
};

}  // namespace Norvale::Features::Audio
