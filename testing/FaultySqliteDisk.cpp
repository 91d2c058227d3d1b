/*
 * Puts a layer between SQLite and its real file system that forwards calls and steps in at a few
 * points: writes and size hints on a full disk, opens on a read-only one, and syncs, which it
 * counts. The constructor registers the layer as SQLite's default VFS. Open then wraps each file
 * so that later calls on it pass through kMethods. Both the layer and its files carry a pointer to
 * the disk, so a fault set during a test is seen by the next call that checks for it.
 */
#include "testing/FaultySqliteDisk.h"

#include <sqlite3.h>

#include <cstddef>
#include <stdexcept>

namespace Norvale::Testing {

// SQLite only knows the base part and hands back a pointer to it. The base must stay first so that
// DiskOf can cast that pointer to the whole struct.
struct FaultySqliteDisk::Vfs {
    sqlite3_vfs base;
    FaultySqliteDisk* disk;
};

namespace {

// Our file: its own methods, then the real file's storage right behind it.
struct File {
    // Must stay first: SQLite passes a pointer to this member, and Self casts it back to File.
    sqlite3_file base;
    FaultySqliteDisk* disk;
    sqlite3_file* real;
};

File& Self(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}
sqlite3_file* Real(sqlite3_file* file) {
    return Self(file).real;
}
// Asks the disk on each call, so a fault set or cleared also applies to files that are already
// open.
bool Full(sqlite3_file* file) {
    return Self(file).disk->Current() == FaultySqliteDisk::Fault::Full;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // Fails before the real file is touched, so nothing of the buffer is written, not even a part.
    if (Full(file)) return SQLITE_FULL;
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    // Counted before the real sync runs, so a sync that fails counts too.
    Self(file).disk->CountSync();
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* result) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    // Growing a file ahead of its writes is a write too.
    if (operation == SQLITE_FCNTL_SIZE_HINT && Full(file)) return SQLITE_FULL;
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pointer) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, pointer);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, pointer);
}

// The entries follow the field order of sqlite3_io_methods. Version 3 tells SQLite that the shared
// memory and fetch methods are present; they forward like the rest, so the real file's table has
// to offer them as well.
constexpr sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

FaultySqliteDisk* DiskOf(sqlite3_vfs* vfs) {
    return reinterpret_cast<FaultySqliteDisk::Vfs*>(vfs)->disk;
}

// The constructor stored the real VFS in pAppData. Forwarders pass that VFS on as the first
// argument instead of ours, because its functions expect their own object there.
sqlite3_vfs* RealOf(sqlite3_vfs* vfs) {
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

// Prepares our File, then lets the real VFS open its own file in the storage behind it. The
// read-only fault is checked only here, so a file opened for writing before the fault was set
// stays writable.
int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& self = Self(file);
    // SQLite closes a file whose methods are set even when opening it failed. Null marks it as not
    // open until the real file is known to need closing.
    self.base.pMethods = nullptr;
    self.disk = DiskOf(vfs);
    // The real file starts right after ours in the same allocation. On a 64-bit build File is
    // three pointers, so that is byte 24.
    self.real = reinterpret_cast<sqlite3_file*>(&self + 1);
    if (self.disk->Current() == FaultySqliteDisk::Fault::ReadOnly &&
        (flags & SQLITE_OPEN_READWRITE) != 0) {
        // As the real disk does when a file may not be written: open it for reading instead.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int opened = RealOf(vfs)->xOpen(RealOf(vfs), name, self.real, flags, outFlags);
    // Follows the real file's methods and not the result code: if a failed open still left
    // something to close, SQLite's close call reaches it through our table.
    if (self.real->pMethods != nullptr) self.base.pMethods = &kMethods;
    return opened;
}
int Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    return RealOf(vfs)->xDelete(RealOf(vfs), name, syncDirectory);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    return RealOf(vfs)->xAccess(RealOf(vfs), name, flags, result);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealOf(vfs)->xFullPathname(RealOf(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return RealOf(vfs)->xDlOpen(RealOf(vfs), name);
}
void DlError(sqlite3_vfs* vfs, int size, char* message) {
    RealOf(vfs)->xDlError(RealOf(vfs), size, message);
}
void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
    return RealOf(vfs)->xDlSym(RealOf(vfs), library, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* library) {
    RealOf(vfs)->xDlClose(RealOf(vfs), library);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return RealOf(vfs)->xRandomness(RealOf(vfs), size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return RealOf(vfs)->xSleep(RealOf(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* now) {
    return RealOf(vfs)->xCurrentTime(RealOf(vfs), now);
}
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return RealOf(vfs)->xGetLastError(RealOf(vfs), size, out);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
    return RealOf(vfs)->xCurrentTimeInt64(RealOf(vfs), now);
}

}  // namespace

// The default VFS is looked up before ours is registered; afterwards the same lookup would return
// ours, which would then forward to itself. make_unique zeroes the struct, so base fields not set
// below stay null or 0.
FaultySqliteDisk::FaultySqliteDisk()
    : real_(sqlite3_vfs_find(nullptr)), vfs_(std::make_unique<Vfs>()) {
    if (real_ == nullptr) throw std::runtime_error("SQLite has no file system");
    sqlite3_vfs& base = vfs_->base;
    // Version 2 is the one that adds xCurrentTimeInt64; the system call methods of version 3 are
    // not offered.
    base.iVersion = 2;
    // SQLite allocates this many bytes per file, so it must cover both parts. If the real VFS
    // needs 120 bytes and File takes 24, that makes 144.
    base.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    base.mxPathname = real_->mxPathname;
    base.zName = "norvale-faulty-disk";
    base.pAppData = real_;
    base.xOpen = Open;
    base.xDelete = Delete;
    base.xAccess = Access;
    base.xFullPathname = FullPathname;
    base.xDlOpen = DlOpen;
    base.xDlError = DlError;
    base.xDlSym = DlSym;
    base.xDlClose = DlClose;
    base.xRandomness = Randomness;
    base.xSleep = Sleep;
    base.xCurrentTime = CurrentTime;
    base.xGetLastError = GetLastError;
    base.xCurrentTimeInt64 = CurrentTimeInt64;
    // Set before registration, since Open reads it as soon as SQLite uses this VFS.
    vfs_->disk = this;
    // The 1 makes it the default, so databases opened without naming a VFS go through it. If this
    // throws, the destructor does not run, but vfs_ is still freed.
    if (sqlite3_vfs_register(&base, 1) != SQLITE_OK) {
        throw std::runtime_error("SQLite did not take the faulty disk");
    }
}

FaultySqliteDisk::~FaultySqliteDisk() {
    // SQLite keeps the pointer it was given, so the VFS has to be taken out of its list before
    // vfs_ is freed.
    sqlite3_vfs_unregister(&vfs_->base);
    // The real one was the default before.
    sqlite3_vfs_register(real_, 1);
}

}  // namespace Norvale::Testing
