#pragma once
// For tests: a disk under SQLite that can be told to fail as a full or a read-only one would.
// While it lives it is SQLite's default file system, over the real one; databases opened
// meanwhile go through it (close them before it goes).
//
//   Norvale::Testing::FaultySqliteDisk disk;
//   Norvale::Host::SqlitePreferences store(file);
//   disk.Fail(Norvale::Testing::FaultySqliteDisk::Fault::Full);  // every write: SQLITE_FULL

#include <atomic>
#include <memory>

struct sqlite3_vfs;

namespace Norvale::Testing {

class FaultySqliteDisk {
  public:
    enum class Fault {
        None,
        // Every write and growth of a file fails as on a full file system.
        Full,
        // Files open only for reading, as on a read-only file system; new files cannot be made.
        ReadOnly,
    };

    FaultySqliteDisk();
    ~FaultySqliteDisk();
    FaultySqliteDisk(const FaultySqliteDisk&) = delete;
    FaultySqliteDisk& operator=(const FaultySqliteDisk&) = delete;

    void Fail(Fault fault) { fault_.store(fault); }
    Fault Current() const { return fault_.load(); }

    // How many times SQLite asked this disk to sync a file to storage.
    int Syncs() const { return syncs_.load(); }
    void CountSync() { ++syncs_; }

    // How SQLite sees this disk.
    struct Vfs;

  private:
    std::atomic<Fault> fault_{Fault::None};
    std::atomic<int> syncs_{0};
    sqlite3_vfs* real_;
    std::unique_ptr<Vfs> vfs_;
};

}  // namespace Norvale::Testing
