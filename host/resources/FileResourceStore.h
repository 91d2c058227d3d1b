#pragma once

#include "platform_if/resources/IResourceStore.h"

#include <filesystem>

namespace Norvale::Host {

// Resources as files under one directory: the name "Settings/ViewSettings" is the file
// Settings/ViewSettings with the first of the extensions ".json", ".txt", ".csv", ".bytes" that
// exists; a name that gives its own extension ("Data/analytics-config.yml") is that file. Names are
// checked before they touch the file system: only relative paths of plain segments (letters,
// digits, " ", "_", "-", ".", none of them "." or "..") are accepted.
class FileResourceStore final : public Engine::IResourceStore {
  public:
    // The source tree's assets/ directory: the default when the host configuration names none.
    static std::filesystem::path DefaultAssetsDirectory();

    explicit FileResourceStore(std::filesystem::path root = DefaultAssetsDirectory());

    std::optional<std::string> LoadText(std::string_view name) const override;

    const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
};

}  // namespace Norvale::Host
