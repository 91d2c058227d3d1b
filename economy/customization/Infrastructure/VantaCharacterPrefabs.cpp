/*
 * Turns a JSON resource into a list of figure template names and hands out the first one. Load has
 * the resource read as a CharacterPrefabsAsset, whose shape from_json checks, and moves the names
 * into the constructor. Both from_json and the constructor refuse an empty list, so front() has an
 * element to return however the object was made.
 */
#include "economy/customization/Infrastructure/VantaCharacterPrefabs.h"

#include "app/shared/utils/AssetFields.h"
#include "platform_if/resources/JsonAsset.h"
#include "platform_if/runtime/Exceptions.h"

#include <utility>

namespace Norvale::Features::Customization::Infrastructure {

namespace {

struct CharacterPrefabsAsset {
    std::vector<std::string> CharacterPrefabs;
};

void from_json(const nlohmann::json& json, CharacterPrefabsAsset& asset) {
    Utils::AssetFields::RequireObject(json, "the driver figures");
    const auto prefabs = json.find("characterPrefabs");
    // The end() test must come first, because the iterator may not be dereferenced otherwise. Only
    // the array itself is checked here; an element that is not a string makes the conversion below
    // throw.
    if (prefabs == json.end() || !prefabs->is_array() || prefabs->empty()) {
        Utils::AssetFields::Reject(json,
                                   "the driver figures need at least one template name in "
                                   "\"characterPrefabs\"");
    }
    asset.CharacterPrefabs = prefabs->get<std::vector<std::string>>();
}

}  // namespace

VantaCharacterPrefabs::VantaCharacterPrefabs(std::vector<std::string> characterPrefabs)
    : characterPrefabs_(std::move(characterPrefabs)) {
    if (characterPrefabs_.empty()) {
        throw System::ArgumentException("The driver figures need at least one template",
                                        "characterPrefabs");
    }
}

std::shared_ptr<VantaCharacterPrefabs> VantaCharacterPrefabs::Load(std::string_view resourceName) {
    auto asset = Engine::Resources::Load<CharacterPrefabsAsset>(resourceName);
    if (!asset) {
        throw System::InvalidOperationException("The driver figures \"" +
                                                std::string(resourceName) + "\" are missing");
    }
    return std::make_shared<VantaCharacterPrefabs>(std::move(asset->CharacterPrefabs));
}

const std::string& VantaCharacterPrefabs::GetCharacterPrefabForUser(
    const Application::User&) const {
    // The reference points into this object's own list, so it must not outlive the object.
    return characterPrefabs_.front();
}

}  // namespace Norvale::Features::Customization::Infrastructure
