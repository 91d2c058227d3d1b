/*
 * Fills a controller's settings from JSON; the id is required, and other absent members keep their
 * current values.
 */
#include "toolkit/audio/ScriptableAudioSettings.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Norvale::Audio::AudioClips::Scriptables {

void ScriptableAudioSettings::AddNewClip(std::string id) {
    Clips.emplace_back(std::move(id), "", nullptr, true, false);
}

void from_json(const nlohmann::json& json, ScriptableAudioSettings& settings) {
    settings.Id = json.at("id").get<std::string>();
    settings.AudioSourceQuantity = json.value("audioSourceQuantity", settings.AudioSourceQuantity);
    if (const auto clips = json.find("clips"); clips != json.end()) {
        // Replaces the whole list. An entry that fails to read throws before the assignment,
        // leaving the old list.
        settings.Clips = clips->get<std::vector<IdentifiedAudioClip>>();
    }
}

}  // namespace Norvale::Audio::AudioClips::Scriptables
