#pragma once
// The race driver figures, an editor-made asset loaded from "Customization/VantaCharacterPrefabs"
// ({"characterPrefabs": [template names...]}); start-up registers it under its own type.

#include "app/shared/values/User.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale::Features::Customization::Infrastructure {

class VantaCharacterPrefabs {
  public:
    static constexpr const char* ResourceName = "Customization/VantaCharacterPrefabs";

    // Throws ArgumentException for an empty list: every car needs a driver.
    explicit VantaCharacterPrefabs(std::vector<std::string> characterPrefabs);

    // Throws InvalidOperationException when there is no such resource and
    // System::FormatException, naming it, when it is not a non-empty list of template names.
    static std::shared_ptr<VantaCharacterPrefabs> Load(
        std::string_view resourceName = ResourceName);

    // The template names, as `World::Instantiate` takes them.
    const std::vector<std::string>& CharacterPrefabs() const { return characterPrefabs_; }
    // The first figure, whoever the user is.
    const std::string& GetCharacterPrefabForUser(const Application::User& user) const;

  private:
    std::vector<std::string> characterPrefabs_;
};

}  // namespace Norvale::Features::Customization::Infrastructure
