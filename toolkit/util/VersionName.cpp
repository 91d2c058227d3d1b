/*
 * Loads the version text once, at construction, so an existing object keeps its text after a later
 * Save.
 */
#include "toolkit/util/VersionName.h"

#include "platform_if/resources/Resources.h"

#include <filesystem>
#include <fstream>

namespace Norvale {

VersionName::VersionName()
    : version_(Engine::Resources::LoadText(ResourceName).value_or("no version")) {}

std::string VersionName::Path() {
    std::string path = Folder;
    for (auto& c : path) {
        if (c == '/') c = static_cast<char>(std::filesystem::path::preferred_separator);
    }
    return path;
}

void VersionName::Save(const std::string& vname) {
    std::filesystem::create_directories(Path());
    std::ofstream file;
    // Must precede open, so that a failed open throws as well.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(Path() + ResourceName + Extension, std::ios::binary | std::ios::trunc);
    file << vname;
    // Closing explicitly lets a failed final flush throw; the destructor would swallow it.
    file.close();
}

}  // namespace Norvale
