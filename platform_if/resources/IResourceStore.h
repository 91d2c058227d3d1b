#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where named resources come from on this platform. A name is a relative path without extension,
// "/" between folders: "Settings/ViewSettings", "Logger/LoggerSettings_Production"; an asset whose
// extension is not one the store knows is named with it: "Data/analytics-config.yml".
// Implementations are safe to call from any thread.
class IResourceStore {
  public:
    virtual ~IResourceStore() = default;

    // The whole text of the text asset of that name (JSON settings, CSV tables and plain text
    // alike), or nullopt when there is none. A name that is not a plain relative path ("..",
    // a leading "/", a backslash) throws System::ArgumentException.
    virtual std::optional<std::string> LoadText(std::string_view name) const = 0;
};

}  // namespace Engine
