#pragma once
// A text key-value store kept in one file that only its owner can read: mode 0600 in a directory
// of mode 0700, its whole content encrypted with AES-256-GCM under a key kept in another file, in
// another owner-only directory. On Linux the protection is those permissions; the encryption keeps
// the values unreadable where the store file alone is copied (backups, a shared data directory).
//
// Every change rewrites the file atomically (a temporary file, fsync, rename, fsync of the
// directory), so a crash leaves either the old content or the new one. A file that cannot be
// decrypted (damaged, or made under a lost key) is set aside as "<file>.unreadable.<time>.<n>"
// (a name of its own each time), reported on the console log, and the store starts empty.
//
// Nothing is cached: every call reads the file, so several stores over one file, in this process
// or another, see each other's changes. Each change holds an advisory lock on the file's
// directory from its read to its write, so no change that reported success is lost to another
// process's.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale::Host {

class EncryptedFileStore {
  public:
    EncryptedFileStore(std::filesystem::path storeFile, std::filesystem::path keyFile);

    // The value of the key, nullopt when it holds none. Throws std::system_error when the file
    // exists but cannot be read.
    std::optional<std::string> Get(std::string_view key) const;

    // False when the change could not be written durably; the stored content is then unchanged.
    bool Set(std::string_view key, std::string_view value);
    bool Delete(std::string_view key);

  private:
    std::filesystem::path storeFile_;
    std::filesystem::path keyFile_;
};

}  // namespace Norvale::Host
