#pragma once
// The application's version text, kept as the text resource "VersionName". A build step writes it
// with Save; the running client reads it back as a resource.
//
//   Norvale::VersionName().Get();   // "1.4.2", or "no version" when the resource is missing

#include <string>

namespace Norvale {

class VersionName {
  public:
    static constexpr const char* ResourceName = "VersionName";
    static constexpr const char* Extension = ".txt";
    // The project's resources folder, relative to the project root.
    static constexpr const char* Folder = "assets/";

    VersionName();

    const std::string& Get() const { return version_; }

    // Folder with the platform's directory separator.
    static std::string Path();

    // Writes vname as the whole content of Path() + "VersionName.txt", creating the folder first;
    // relative to the working directory, which a build step sets to the project root. Throws
    // std::filesystem::filesystem_error or std::ios_base::failure when it cannot.
    static void Save(const std::string& vname);

  private:
    std::string version_;
};

}  // namespace Norvale
