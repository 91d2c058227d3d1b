#pragma once
// Settings assets: JSON text assets read into plain records through their nlohmann `from_json`.
//
//   struct AudioSettings { float Volume; };
//   void from_json(const nlohmann::json& j, AudioSettings& s) { j.at("volume").get_to(s.Volume); }
//   std::optional<AudioSettings> s = Engine::Resources::Load<AudioSettings>("Audio/Settings");

#include "platform_if/resources/Resources.h"
#include "platform_if/runtime/Exceptions.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// nullopt when there is no asset of that name; an asset that is not JSON, or whose JSON does not
// fit T, throws System::FormatException naming the asset.
template <class T>
std::optional<T> Resources::Load(std::string_view name) {
    const auto text = LoadText(name);
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text).get<T>();
    } catch (const nlohmann::json::exception& error) {
        throw System::FormatException("The resource \"" + std::string(name) +
                                      "\" is not a valid settings asset: " + error.what());
    }
}

}  // namespace Engine
