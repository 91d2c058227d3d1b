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
// The store keeps the entries it last read or wrote decrypted in memory (wiped when they go) with
// the file's identity then (device, inode, size, modification and change times, mode), and trusts
// them while a `stat` of the file still gives that identity: a read costs no file read or
// decryption, and several stores over one file, in this process or another, still see each
// other's changes, since every change replaces the file by a new one. Each change holds an
// advisory lock on the file's directory from its read to its write, so no change that reported
// success is lost to another process's. Safe to use from several threads.

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale::Host {

class EncryptedFileStore {
  public:
    EncryptedFileStore(std::filesystem::path storeFile, std::filesystem::path keyFile);
    ~EncryptedFileStore();
    EncryptedFileStore(const EncryptedFileStore&) = delete;
    EncryptedFileStore& operator=(const EncryptedFileStore&) = delete;

    // The value of the key, nullopt when it holds none. Throws std::system_error when the file
    // exists but cannot be read.
    std::optional<std::string> Get(std::string_view key) const;

    // False when the change could not be written durably; the stored content is then unchanged.
    bool Set(std::string_view key, std::string_view value);
    bool Delete(std::string_view key);

  private:
    struct Snapshot;
    template <class Change>
    bool Update(Change&& change);
    // Whether the snapshot is of the file as it is now.
    bool Trusted() const;
    // The entries as the file holds them now: the snapshot when the file is still the one it was
    // taken of, else read (under the caller's directory lock) and kept as the new snapshot.
    const Snapshot& Current() const;

    std::filesystem::path storeFile_;
    std::filesystem::path keyFile_;
    mutable std::mutex mutex_;
    mutable std::unique_ptr<Snapshot> snapshot_;
};

}  // namespace Norvale::Host
