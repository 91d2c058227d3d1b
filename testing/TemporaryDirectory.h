#pragma once
// A fresh, owner-only directory under the system's temporary directory, removed with everything in
// it when the object dies, also when the test that made it fails half-way.
//
//   const Norvale::Testing::TemporaryDirectory directory("assets");
//   std::ofstream(directory.Path() / "a.txt") << "text";

#include <filesystem>
#include <string_view>

namespace Norvale::Testing {

class TemporaryDirectory {
  public:
    // Named `prefix` followed by a unique suffix; throws std::system_error when it cannot be made.
    explicit TemporaryDirectory(std::string_view prefix);
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace Norvale::Testing
