/*
 * Keeps files private to the current user and makes changes to them survive a crash. Replace and
 * CreateExclusive share one path: the content goes to a synced temporary file beside the target,
 * gets the target's name in a single step, and the directory is then synced so that the new name
 * lasts too. Read and EnsureDirectory check type and owner before going on. None of these
 * functions takes the DirectoryLock itself, so a caller that reads, changes and writes must hold
 * one around the whole sequence.
 */
#include "host/device/OwnerOnlyFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <system_error>
#include <utility>

namespace Norvale::Host::OwnerOnlyFiles {
namespace {

// The default for `error` is evaluated at each call, so it picks up what the failed system call
// left in errno. Where clean-up comes in between, the caller must save errno first and pass it.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path,
                       int error = errno) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Closes the descriptor when the scope ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        // After Close() the value is -1, so the destructor does not close the same number twice,
        // which by then could belong to another open file.
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now, reporting what close reports.
    int Close() { return ::close(std::exchange(fd_, -1)); }

  private:
    int fd_;
};

void WriteAll(int fd, std::string_view content, const std::filesystem::path& path) {
    // write() may accept only part of the data: if it takes 4 of 10 bytes, the next round offers
    // the remaining 6. An interrupted call is simply repeated.
    while (!content.empty()) {
        const auto written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", path);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
    // A bare name such as "a.bin" has an empty parent path, which open() would reject, so the
    // current directory is named instead.
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

void SyncDirectory(const std::filesystem::path& directory) {
    const Descriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0) Fail("cannot sync", directory);
}

// A temporary file beside `file`, fully written and synced; gives its path.
std::filesystem::path WriteTemporary(const std::filesystem::path& file, std::string_view content) {
    std::string pattern = file.string() + ".XXXXXX";
    // mkostemp writes the name it chose into `pattern`, which is why the path is taken from it
    // afterwards. Staying in the target's directory keeps both names on one file system, as
    // rename() and link() need.
    Descriptor fd(::mkostemp(pattern.data(), O_CLOEXEC));  // mode 0600
    if (fd.Get() < 0) Fail("cannot create a temporary file for", file);
    const std::filesystem::path temporary = pattern;
    try {
        WriteAll(fd.Get(), content, temporary);
        if (::fsync(fd.Get()) != 0) Fail("cannot sync", temporary);
        // Closed by hand because the destructor ignores the result of close(), and an error
        // reported there must stop the file from being put in place.
        if (fd.Close() != 0) Fail("cannot close", temporary);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    return temporary;
}

}  // namespace

void EnsureDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) throw std::system_error(error, "cannot create " + directory.string());

    struct stat status {};
    // lstat() looks at a symbolic link itself and not at its target, so a link in the directory's
    // place fails the next check.
    if (::lstat(directory.c_str(), &status) != 0) Fail("cannot inspect", directory);
    if (!S_ISDIR(status.st_mode)) Fail("not a directory:", directory, ENOTDIR);
    if (status.st_uid != ::geteuid()) Fail("owned by another user:", directory, EPERM);
    // The mask includes the set-id and sticky bits, so 02700 is reset to 0700 just as 0755 is.
    if ((status.st_mode & 07777) != 0700 && ::chmod(directory.c_str(), 0700) != 0) {
        Fail("cannot restrict", directory);
    }
}

std::optional<std::string> Read(const std::filesystem::path& file) {
    // Non-blocking so that a FIFO or a device in the file's place cannot hang the open; once
    // the descriptor is known to be a regular file the flag changes nothing.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail("cannot open", file);
    }
    struct stat status {};
    // The checks use the open descriptor and not the path, so they describe the very file that is
    // read below, even if the name is given to another file meanwhile.
    if (::fstat(fd.Get(), &status) != 0) Fail("cannot inspect", file);
    if (!S_ISREG(status.st_mode)) Fail("not a regular file:", file, EINVAL);
    if (status.st_uid != ::geteuid()) Fail("owned by another user:", file, EPERM);
    // Only group and other bits count: 0640 becomes 0600, while 0400 is left as it is.
    if ((status.st_mode & 077) != 0 && ::fchmod(fd.Get(), 0600) != 0) Fail("cannot restrict", file);

    std::string content;
    char buffer[8192];
    while (true) {
        const auto count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            Fail("cannot read", file);
        }
        if (count == 0) break;
        content.append(buffer, static_cast<std::size_t>(count));
    }
    return content;
}

void Replace(const std::filesystem::path& file, std::string_view content) {
    const auto temporary = WriteTemporary(file, content);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved because unlink() may change errno before Fail would read it.
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot replace", file, error);
    }
    SyncDirectory(DirectoryOf(file));
}

bool CreateExclusive(const std::filesystem::path& file, std::string_view content) {
    const auto temporary = WriteTemporary(file, content);
    // link() never replaces an existing file, unlike rename().
    const int linked = ::link(temporary.c_str(), file.c_str());
    // Saved before unlink() can change it. The temporary name goes in both outcomes; after a
    // successful link the content lives on under the target's name.
    const int error = errno;
    ::unlink(temporary.c_str());
    if (linked != 0) {
        if (error == EEXIST) return false;
        Fail("cannot create", file, error);
    }
    SyncDirectory(DirectoryOf(file));
    return true;
}

bool MoveAsideAs(const std::filesystem::path& file, const std::filesystem::path& aside) {
    // The new name is made before the old one is dropped, so the content has a name throughout. If
    // the unlink below fails, both names remain.
    if (::link(file.c_str(), aside.c_str()) != 0) {
        if (errno == EEXIST) return false;
        Fail("cannot set aside", file);
    }
    if (::unlink(file.c_str()) != 0) Fail("cannot set aside", file);
    return true;
}

std::filesystem::path MoveAsideUnreadable(const std::filesystem::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string stem = file.string() + ".unreadable." + stamp + ".";
    // Two files set aside under the same name in one second end in ".1" and ".2". Only a taken
    // name moves the counter on; other failures throw out of the loop.
    for (int counter = 1;; ++counter) {
        std::filesystem::path aside = stem + std::to_string(counter);
        if (MoveAsideAs(file, aside)) return aside;
    }
}

DirectoryLock::DirectoryLock(const std::filesystem::path& directory)
    : fd_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) Fail("cannot open", directory);
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        // The destructor does not run when a constructor throws, so the descriptor has to be
        // closed here, with errno saved first.
        const int error = errno;
        ::close(fd_);
        Fail("cannot lock", directory, error);
    }
}

DirectoryLock::~DirectoryLock() {
    ::close(fd_);  // releases the lock
}

}  // namespace Norvale::Host::OwnerOnlyFiles
