#pragma once
// File-system steps for data only this user may read: owner-only directories, atomic replacement.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale::Host::OwnerOnlyFiles {

// Creates the directory (and missing parents) and makes sure it is a real directory, owned by
// this user, of mode 0700. Throws std::system_error otherwise.
void EnsureDirectory(const std::filesystem::path& directory);

// The whole content, or nullopt when the file does not exist. Refuses symbolic links, anything
// but a regular file (without waiting on a FIFO) and files of another owner; narrows a file's
// mode to 0600. Throws std::system_error on failure.
std::optional<std::string> Read(const std::filesystem::path& file);

// Replaces the file's content atomically: a 0600 temporary file beside it, fsync, rename, fsync
// of the directory. Throws std::system_error on failure, leaving the old content in place.
void Replace(const std::filesystem::path& file, std::string_view content);

// Writes the file only when none exists yet (several writers: the first one wins). Gives false
// when one already existed. Throws std::system_error on failure.
bool CreateExclusive(const std::filesystem::path& file, std::string_view content);

// Gives the file the name `aside` unless that name is taken (then false, nothing changed); never
// replaces a file. Throws std::system_error on failure.
bool MoveAsideAs(const std::filesystem::path& file, const std::filesystem::path& aside);

// Sets an unreadable file aside beside itself as "<file>.unreadable.<time>.<n>", a name of its
// own each time (the time sorts, the counter parts files set aside in one second), so no file set
// aside earlier is ever overwritten. Gives the new name; throws std::system_error on failure.
std::filesystem::path MoveAsideUnreadable(const std::filesystem::path& file);

// An exclusive advisory lock (flock) on a directory, held while the object lives: processes that
// read, change and write files in it take turns. Blocks until the lock is free.
class DirectoryLock {
  public:
    // Throws std::system_error when the directory cannot be opened or locked.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

  private:
    int fd_;
};

}  // namespace Norvale::Host::OwnerOnlyFiles
