/*
 * Maps a resource name to a file below the root directory and returns its bytes, or no value when
 * no such file can be opened. LoadText checks the whole name first, so a refused name throws
 * before any path is built from it, then tries the exact name and after it the known extensions.
 * Nothing is cached: each call reads the disk again.
 */
#include "host/resources/FileResourceStore.h"

#include "platform_if/runtime/Exceptions.h"

#include <array>
#include <fstream>
#include <iterator>
#include <source_location>
#include <sstream>

namespace Norvale::Host {
namespace {

constexpr std::array<std::string_view, 4> kExtensions{".json", ".txt", ".csv", ".bytes"};

bool IsPlainSegment(std::string_view segment) {
    // The empty case covers a leading, trailing or doubled slash: "a//b" splits into "a", "" and
    // "b". ".." would climb out of the root.
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (const char c : segment) {
        // Plain ASCII ranges do not depend on the locale; a backslash, colon, NUL or non-ASCII
        // byte is refused.
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ' ';
        if (!allowed) return false;
    }
    return true;
}

void CheckName(std::string_view name) {
    std::size_t start = 0;
    while (true) {
        const auto slash = name.find('/', start);
        // For "a/b" the segments are name[0..1) and then the rest from 2. After a trailing slash
        // start equals the size, which substr accepts and answers with an empty segment.
        const auto segment =
            name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (!IsPlainSegment(segment)) {
            throw System::ArgumentException(
                "The resource name \"" + std::string(name) + "\" is not a plain relative path.",
                "name");
        }
        if (slash == std::string_view::npos) return;
        start = slash + 1;
    }
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // With an error code the check returns false instead of throwing, so a missing file or a
    // directory reads as no value.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    // Binary mode keeps line endings as they are on disk.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

std::filesystem::path FileResourceStore::DefaultAssetsDirectory() {
    // This file lives at <source>/host/resources/.
    const std::filesystem::path self = std::source_location::current().file_name();
    // Each parent_path drops one part: the file name, then resources, then host.
    return self.parent_path().parent_path().parent_path() / "assets";
}

FileResourceStore::FileResourceStore(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> FileResourceStore::LoadText(std::string_view name) const {
    CheckName(name);
    // A name that already carries its extension ("Data/analytics-config.yml") is read as it
    // stands; otherwise the known extensions are tried in order.
    if (auto text = ReadFile(root_ / std::filesystem::path(std::string(name)))) return text;
    // The extension is appended, never substituted, so "v1.2" becomes "v1.2.json" and not
    // "v1.json".
    for (const auto extension : kExtensions) {
        if (auto text = ReadFile(
                root_ / std::filesystem::path(std::string(name) + std::string(extension)))) {
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace Norvale::Host
