#pragma once
// Small pieces every HUD widget shares: decimal labels written without a temporary stream, and an
// effect clip played once at volume 1.

#include "app/features/audio/AudioChannels.h"
#include "platform_if/audio/AudioClip.h"
#include "toolkit/audio/AudioClipRequest.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

namespace Norvale::Features::Gameplay::Hud {

inline std::string DecimalText(std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

// Without a controller there is nothing to play through.
inline void PlayEffect(const std::shared_ptr<Audio::SoundFxController>& controller,
                       const Sound::AudioClipPtr& clip, float pitch = 1.0f) {
    if (!controller) return;
    controller->Play(
        Norvale::Audio::AudioClips::AudioClipRequest::WithClip(clip).WithVolume(1).WithPitch(
            pitch));
}

}  // namespace Norvale::Features::Gameplay::Hud
