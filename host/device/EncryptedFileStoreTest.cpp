/*
 * Exercises the store on real files in a temporary directory: persistence, caching, permissions,
 * damage, lost keys and concurrent writers. Each Store() call of the fixture makes a new object,
 * so a value it returns must have come from disk, while the caching test keeps one object alive
 * across outside changes. Work that needs a second process, or that might block, runs in a forked
 * child whose exit status carries the verdict back.
 */
#include "host/device/EncryptedFileStore.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/FalseWarnings.h"
#include "testing/LoggedErrors.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

namespace Norvale::Host {
namespace {

namespace fs = std::filesystem;

// Gives empty text for a file that cannot be opened, so a caller that needs content must check for
// it.
std::string Slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    // Drops the file type bits: a regular file's 0100600 becomes 0600.
    return status.st_mode & 07777;
}

// Runs `work` in a child process; its result is the child's exit status.
pid_t StartChild(const std::function<int()>& work) {
    // The child leaves through _exit, so it neither returns into the test runner nor runs the
    // parent's exit handlers. Status 3 means that the work threw.
    const pid_t child = ::fork();
    if (child == 0) {
        int status = 3;
        try {
            status = work();
        } catch (...) {
        }
        ::_exit(status);
    }
    return child;
}

// The child's exit status; -1, after killing it, when it has not ended within 20 seconds.
int WaitForChild(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // WNOHANG makes this a poll, which is what allows the deadline. A child ended by a signal
        // also gives -1, and one killed below is waited for so that no zombie stays behind.
        if (::waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return -1;
}

int RunInChild(const std::function<int()>& work) {
    return WaitForChild(StartChild(work));
}

// Store() can return a type that cannot be copied because the object is built directly in the
// caller. The members depend on their order: directory_ must exist before root_, and root_ before
// the two paths.
class EncryptedFileStoreTest : public testing::Test {
  protected:
    EncryptedFileStore Store() const { return EncryptedFileStore(storeFile_, keyFile_); }

    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> paths;
        for (const auto& entry : fs::directory_iterator(storeFile_.parent_path())) {
            if (entry.path().filename().string().starts_with("preferences.bin.unreadable.")) {
                paths.push_back(entry.path());
            }
        }
        return paths;
    }

    const Testing::TemporaryDirectory directory_{"securestore"};
    const fs::path root_ = directory_.Path();
    const fs::path storeFile_ = root_ / "data" / "secure" / "preferences.bin";
    const fs::path keyFile_ = root_ / "config" / "keys" / "preferences.key";
};

TEST_F(EncryptedFileStoreTest, ValuesOutliveTheStoreObjectAndDeleteRemovesThem) {
    EXPECT_EQ(Store().Get("InstallationId"), std::nullopt);
    {
        auto store = Store();
        ASSERT_TRUE(store.Set("InstallationId", "0123456789abcdef0123456789abcdef"));
        ASSERT_TRUE(store.Set("Cookie", "süß=🍪; Path=/"));
        ASSERT_TRUE(store.Set("Cookie", "second"));
        // An empty value must stay distinct from an absent key, which gives nullopt.
        ASSERT_TRUE(store.Set("Empty", ""));
    }
    auto reopened = Store();  // as after a restart
    EXPECT_EQ(reopened.Get("InstallationId"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(reopened.Get("Cookie"), "second");
    EXPECT_EQ(reopened.Get("Empty"), "");

    EXPECT_TRUE(reopened.Delete("Cookie"));
    EXPECT_TRUE(reopened.Delete("never set"));
    EXPECT_EQ(Store().Get("Cookie"), std::nullopt);
    EXPECT_EQ(Store().Get("InstallationId"), "0123456789abcdef0123456789abcdef");
}

TEST_F(EncryptedFileStoreTest, AStoreThatReadsFromMemorySeesEveryOtherWritersChange) {
    auto store = Store();
    ASSERT_TRUE(store.Set("InstallationId", "value-1"));
    EXPECT_EQ(store.Get("InstallationId"), "value-1");
    EXPECT_EQ(store.Get("Cookie"), std::nullopt);

    // Each writer changes the value at once, keeping its size: only the file's identity tells.
    const std::vector<std::pair<const char*, std::function<void()>>> writers = {
        {"another store of this process",
         [&] { ASSERT_TRUE(Store().Set("InstallationId", "value-2")); }},
        {"another process",
         [&] {
             ASSERT_EQ(RunInChild([&] { return Store().Set("InstallationId", "value-3") ? 0 : 1; }),
                       0);
         }},
        {"another store deleting it", [&] { ASSERT_TRUE(Store().Delete("InstallationId")); }},
        {"the file removed", [&] { fs::remove(storeFile_); }},
    };
    const std::vector<std::optional<std::string>> seen = {"value-2", "value-3", std::nullopt,
                                                          std::nullopt};
    // The long-lived store must see value-2, value-3, then nothing twice. After the third step the
    // file exists but holds no entries; after the fourth it is gone, which counts as a new
    // identity with present false.
    for (std::size_t i = 0; i < writers.size(); ++i) {
        SCOPED_TRACE(writers[i].first);
        writers[i].second();
        EXPECT_EQ(store.Get("InstallationId"), seen[i]);
    }
    // Its own change after another's keeps the other's entries.
    ASSERT_TRUE(Store().Set("Cookie", "sid=1"));
    // At this point the store's snapshot predates the cookie, so writing from it without a new
    // read would drop that entry.
    ASSERT_TRUE(store.Set("InstallationId", "value-4"));
    EXPECT_EQ(Store().Get("Cookie"), "sid=1");
    EXPECT_EQ(Store().Get("InstallationId"), "value-4");
}

TEST_F(EncryptedFileStoreTest, FilesAreOwnerOnlyAndHoldNoValueInTheClear) {
    ASSERT_TRUE(Store().Set("InstallationId", "visible-if-not-encrypted"));

    EXPECT_EQ(ModeOf(storeFile_.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(storeFile_), 0600u);
    EXPECT_EQ(ModeOf(keyFile_.parent_path()), 0700u);
    EXPECT_EQ(ModeOf(keyFile_), 0600u);
    EXPECT_EQ(fs::file_size(keyFile_), 32u);
    const auto content = Slurp(storeFile_);
    EXPECT_EQ(content.find("visible-if-not-encrypted"), std::string::npos);
    // Key names are encrypted along with the values, as the whole map is one plaintext.
    EXPECT_EQ(content.find("InstallationId"), std::string::npos);
    // Nothing is left behind by the atomic replacement.
    EXPECT_EQ(std::distance(fs::directory_iterator(storeFile_.parent_path()), {}), 1);
}

TEST_F(EncryptedFileStoreTest, WiderPermissionsAreNarrowedOnUse) {
    ASSERT_TRUE(Store().Set("k", "v"));
    // Opens both up to 0777. Reading must bring the file back to 0600, and the directory is
    // checked after a write.
    fs::permissions(storeFile_.parent_path(), fs::perms::all);
    fs::permissions(storeFile_, fs::perms::all);

    EXPECT_EQ(Store().Get("k"), "v");
    EXPECT_EQ(ModeOf(storeFile_), 0600u);
    ASSERT_TRUE(Store().Set("k", "w"));
    EXPECT_EQ(ModeOf(storeFile_.parent_path()), 0700u);
}

TEST_F(EncryptedFileStoreTest, ADamagedFileIsSetAsideReportedAndTheStoreStartsEmpty) {
    ASSERT_TRUE(Store().Set("k", "v"));
    auto content = Slurp(storeFile_);
    // The ciphertext comes last in the file, so this flips one bit of it: for {"k":"v"}, byte 40
    // of 41. The length and magic still pass, and only the tag check can notice.
    content[content.size() - 1] ^= 0x01;
    std::ofstream(storeFile_, std::ios::binary | std::ios::trunc) << content;

    // Starts with a value so that the nullopt below must have come from Get.
    std::optional<std::string> value = "unset";
    const auto errors = Testing::ErrorsLoggedDuring([&] { value = Store().Get("k"); });

    EXPECT_EQ(value, std::nullopt);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot be read"), std::string::npos);
    EXPECT_EQ(errors[0].find("v\""), std::string::npos);
    EXPECT_EQ(SetAside().size(), 1u);
    ASSERT_TRUE(Store().Set("k", "fresh"));
    EXPECT_EQ(Store().Get("k"), "fresh");
}

TEST_F(EncryptedFileStoreTest, EveryFileSetAsideKeepsANameOfItsOwn) {
    fs::create_directories(storeFile_.parent_path());
    // At 21 and 22 bytes, both texts are below the 32-byte minimum and are rejected before any
    // decryption.
    for (const auto* damaged : {"first damaged content", "second damaged content"}) {
        std::ofstream(storeFile_, std::ios::binary | std::ios::trunc) << damaged;
        Testing::ErrorsLoggedDuring([&] { EXPECT_EQ(Store().Get("k"), std::nullopt); });
    }
    std::vector<std::string> contents;
    for (const auto& path : SetAside()) contents.push_back(Slurp(path));
    // Directory iteration has no fixed order, so the contents are sorted before the comparison.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents,
              (std::vector<std::string>{"first damaged content", "second damaged content"}));
}

TEST_F(EncryptedFileStoreTest, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
    fs::create_directories(storeFile_.parent_path());
    ASSERT_EQ(::mkfifo(storeFile_.c_str(), 0600), 0);
    // In a child, so that a store that waited on the FIFO fails the test instead of hanging it.
    const int status = RunInChild([&] {
        auto store = Store();
        try {
            store.Get("k");
            return 1;
        } catch (const std::system_error&) {
        }
        // The exit status tells the outcomes apart: 0 when both calls were refused, 1 when Get
        // returned, 2 when Set succeeded, 3 for another exception and -1 for a child that hung.
        return store.Set("k", "v") ? 2 : 0;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(EncryptedFileStoreTest, TwoProcessesSettingKeysAtOnceLoseNone) {
    // Each process rewrites the whole file 150 times. They share no mutex after the fork, so only
    // the directory lock keeps one from writing back a map that lacks the other's latest key.
    constexpr int Keys = 150;
    const auto writer = [&](const std::string& prefix) {
        // The prefix is captured by copy because the returned lambda outlives the parameter.
        return [&, prefix] {
            auto store = Store();
            for (int i = 0; i < Keys; ++i) {
                if (!store.Set(prefix + std::to_string(i), "v")) return 1;
            }
            return 0;
        };
    };
    const pid_t first = StartChild(writer("a"));
    const pid_t second = StartChild(writer("b"));
    EXPECT_EQ(WaitForChild(first), 0);
    EXPECT_EQ(WaitForChild(second), 0);
    int lost = 0;
    // False at -O3: see FalseWarnings.h.
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_BEGIN
    for (int i = 0; i < Keys; ++i) {
        lost += Store().Get("a" + std::to_string(i)) != "v";
        lost += Store().Get("b" + std::to_string(i)) != "v";
    }
    NORVALE_FALSE_GCC_CONCAT_WARNINGS_END
    EXPECT_EQ(lost, 0);
}

TEST_F(EncryptedFileStoreTest, AStoreMadeUnderALostKeyIsSetAside) {
    ASSERT_TRUE(Store().Set("k", "v"));
    // The next Get makes a new key, under which the old content no longer authenticates.
    fs::remove(keyFile_);

    const auto errors =
        Testing::ErrorsLoggedDuring([&] { EXPECT_EQ(Store().Get("k"), std::nullopt); });

    EXPECT_EQ(errors.size(), 1u);
    ASSERT_TRUE(Store().Set("k", "again"));
    EXPECT_EQ(Store().Get("k"), "again");
}

TEST_F(EncryptedFileStoreTest, AFailedWriteIsReportedAndKeepsTheOldContent) {
    ASSERT_TRUE(Store().Set("k", "old"));
    const auto before = Slurp(storeFile_);
    // A directory where the store file should be makes every change fail.
    fs::create_directories(storeFile_.parent_path() / "blocked" / "inner");

    // Starts as true so that a false below must come from Set.
    bool stored = true;
    const auto errors = Testing::ErrorsLoggedDuring([&] {
        stored = EncryptedFileStore(storeFile_.parent_path() / "blocked", keyFile_).Set("k", "new");
    });

    EXPECT_FALSE(stored);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(Slurp(storeFile_), before);
    EXPECT_EQ(Store().Get("k"), "old");
}

TEST_F(EncryptedFileStoreTest, ALeftoverTemporaryFileFromACrashChangesNothing) {
    ASSERT_TRUE(Store().Set("k", "committed"));
    // The leftover lies beside the store file under another name, and Get opens only the store
    // file itself.
    std::ofstream(storeFile_.string() + ".AbC123", std::ios::binary) << "half-written";
    EXPECT_EQ(Store().Get("k"), "committed");
}

TEST_F(EncryptedFileStoreTest, ASymbolicLinkInPlaceOfTheFileIsRefused) {
    fs::create_directories(storeFile_.parent_path());
    std::ofstream(root_ / "elsewhere") << "x";
    fs::create_symlink(root_ / "elsewhere", storeFile_);
    // Identify gives nullopt for a link, so the path goes on to the read, whose system_error
    // passes through Load because it is not Unreadable.
    EXPECT_THROW(Store().Get("k"), std::system_error);
}

TEST_F(EncryptedFileStoreTest, TheKeyMustLiveApartFromTheStore) {
    EXPECT_THROW(EncryptedFileStore(root_ / "s" / "a.bin", root_ / "s" / "a.key"),
                 std::invalid_argument);
}

// Four stores in separate directories share one key file. The process-wide mutex lets their
// updates through one at a time, so the first creates the key and the others read it. A store
// written under any other key would fail to decrypt and give nullopt in the last loop.
TEST_F(EncryptedFileStoreTest, StoresCreatedConcurrentlyAgreeOnOneKey) {
    std::vector<std::thread> writers;
    for (int i = 0; i < 4; ++i) {
        writers.emplace_back([this, i] {
            EncryptedFileStore(root_ / ("store" + std::to_string(i)) / "p.bin", keyFile_)
                .Set("k", std::to_string(i));
        });
    }
    for (auto& writer : writers) writer.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(
            EncryptedFileStore(root_ / ("store" + std::to_string(i)) / "p.bin", keyFile_).Get("k"),
            std::to_string(i));
    }
}

}  // namespace
}  // namespace Norvale::Host
