#pragma once
// One clip entry of a controller's settings: the name requests use, where the clip is loaded
// from, the clip once known, and how the entry plays.

#include "platform_if/audio/AudioClip.h"
#include "toolkit/audio/AudioClipSettings.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Norvale::Audio::AudioClips {

struct IdentifiedAudioClip {
    std::string Id;
    std::string Category = "Default";
    // Resource path of the clip.
    std::string ClipLocator;
    // Null until the clip is known (set in the asset or loaded).
    Sound::AudioClipPtr AudioClip;
    // Keep the loaded clip in the repository, so later plays load nothing.
    bool CacheOnLoad = false;
    // The entry's own volume, pitch and pan replace the request's.
    bool OverrideAudioSettings = false;
    ::Norvale::Audio::AudioClips::AudioClipSettings AudioClipSettings;

    IdentifiedAudioClip() = default;
    IdentifiedAudioClip(std::string id, std::string clipLocator, Sound::AudioClipPtr audioClip,
                        bool cacheOnLoad, bool overrideAudioSettings);

    // This entry with another clip; the entry itself is not changed.
    IdentifiedAudioClip WithAudioClip(Sound::AudioClipPtr clip) const;
    // The category and the id as a file path.
    std::string Path() const;
};

// Members "id", "category", "clipLocator", "cacheOnLoad", "overrideAudioSettings",
// "audioClipSettings", and "audioClip": the resource name of a clip set in the asset, loaded
// with the asset (System::FormatException when there is no such clip).
void from_json(const nlohmann::json& json, IdentifiedAudioClip& clip);

}  // namespace Norvale::Audio::AudioClips
