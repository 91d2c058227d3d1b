/*
 * Reads clip entries and their play settings from JSON, and makes copies of an entry that carry
 * another clip. A clip named directly in the asset is loaded during the read; otherwise the entry
 * comes out with the clip it had, null by default, to be loaded later from its locator.
 */
#include "toolkit/audio/IdentifiedAudioClip.h"

#include "platform_if/audio/AudioClips.h"
#include "platform_if/runtime/Exceptions.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <utility>

namespace Norvale::Audio::AudioClips {

// Each current field is passed as the fallback, so an absent member changes nothing: {"volume":
// 0.5} sets the volume and leaves pitch, pan and loop as they were.
void from_json(const nlohmann::json& json, AudioClipSettings& settings) {
    settings.Volume = json.value("volume", settings.Volume);
    settings.Pitch = json.value("pitch", settings.Pitch);
    settings.PanStereo = json.value("panStereo", settings.PanStereo);
    settings.Loop = json.value("loop", settings.Loop);
}

IdentifiedAudioClip::IdentifiedAudioClip(std::string id, std::string clipLocator,
                                         Sound::AudioClipPtr audioClip, bool cacheOnLoad,
                                         bool overrideAudioSettings)
    : Id(std::move(id)),
      ClipLocator(std::move(clipLocator)),
      AudioClip(std::move(audioClip)),
      CacheOnLoad(cacheOnLoad),
      OverrideAudioSettings(overrideAudioSettings) {}

IdentifiedAudioClip IdentifiedAudioClip::WithAudioClip(Sound::AudioClipPtr clip) const {
    IdentifiedAudioClip copy = *this;
    copy.AudioClip = std::move(clip);
    return copy;
}

std::string IdentifiedAudioClip::Path() const {
    // "Default" and "click" give the two joined by the platform's separator. An id that is itself
    // an absolute path replaces the category instead of following it.
    return (std::filesystem::path(Category) / Id).string();
}

void from_json(const nlohmann::json& json, IdentifiedAudioClip& clip) {
    // The one required member: `at` throws when it is absent.
    clip.Id = json.at("id").get<std::string>();
    clip.Category = json.value("category", clip.Category);
    clip.ClipLocator = json.value("clipLocator", clip.ClipLocator);
    clip.CacheOnLoad = json.value("cacheOnLoad", clip.CacheOnLoad);
    clip.OverrideAudioSettings = json.value("overrideAudioSettings", clip.OverrideAudioSettings);
    if (const auto settings = json.find("audioClipSettings"); settings != json.end()) {
        settings->get_to(clip.AudioClipSettings);
    }
    // An explicit null counts the same as an absent member.
    if (const auto name = json.find("audioClip"); name != json.end() && !name->is_null()) {
        const auto clipName = name->get<std::string>();
        clip.AudioClip = Engine::AudioClips::Load(clipName);
        if (clip.AudioClip == nullptr) {
            throw System::FormatException("The audio clip \"" + clipName + "\" of the entry \"" +
                                          clip.Id + "\" does not exist.");
        }
    }
}

}  // namespace Norvale::Audio::AudioClips
