/*
 * Checks the SQLite-backed store against real database files in a temporary directory: values,
 * kinds and removal first, then killed processes and competing clients, then simulated disk faults
 * and damaged files. Tests that need a fact from disk end the store before a second connection or
 * a new store reads the file, because an open store keeps the file locked and its reads also show
 * changes still in memory. The fault tests steer a shared fake disk and a frame loop whose time
 * they advance by hand, so no test waits for a real retry delay. Process deaths are played by
 * forked children that report through a pipe or an exit status.
 */
#include "host/crash/RecordingCrashReporter.h"
#include "host/loop/ScopedFrameLoop.h"
#include "host/prefs/SqlitePreferences.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/crash/CrashReporting.h"
#include "testing/FaultySqliteDisk.h"
#include "testing/LoggedErrors.h"
#include "testing/TemporaryDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

namespace Norvale::Host {
namespace {

// Gives each test a directory of its own, so a file left by one test is not opened by another.
// `directory_` comes before `file_` because the initializer of `file_` reads it.
class SqlitePreferencesTest : public ::testing::Test {
  protected:
    Testing::TemporaryDirectory directory_{"prefs"};
    // Nothing creates "nested" here, so a test that opens the store straight away also relies on
    // the constructor making the directory.
    std::filesystem::path file_ = directory_.Path() / "nested" / "preferences.db";
};

TEST_F(SqlitePreferencesTest, EveryKindReadsBackAndMissingKeysGiveTheDefault) {
    SqlitePreferences store(file_);
    store.SetInt("lives", -3);
    store.SetFloat("volume", 0.1f);
    // The length is given because the text holds a zero byte: 12 characters of JSON, the zero and
    // 4 of "tail" make 17. Built from the bare literal, the string would end after 12 and the test
    // would no longer show that bytes behind a zero survive.
    store.SetString("Application/UserDetails", std::string("{\"userId\":7}\0tail", 17));
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());

    EXPECT_EQ(store.GetInt("lives", 0), -3);
    // The comparison is exact on purpose: 0.1f has no exact binary form, so a store that rounded
    // it on the way to the file or back would give a different float.
    EXPECT_EQ(store.GetFloat("volume", 0.0f), 0.1f);
    EXPECT_EQ(store.GetString("Application/UserDetails", ""),
              std::string("{\"userId\":7}\0tail", 17));
    EXPECT_EQ(store.GetInt("max", 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_FALSE(store.HasKey("missing"));
}

TEST_F(SqlitePreferencesTest, AKeyReadAsAnotherKindGivesTheDefault) {
    SqlitePreferences store(file_);
    store.SetString("sfx", "1");
    store.SetInt("music", 1);

    // SQLite by itself would turn the text "1" into the integer 1, so getting 9 back shows that
    // the stored kind is compared before the value is used.
    EXPECT_EQ(store.GetInt("sfx", 9), 9);
    EXPECT_EQ(store.GetFloat("music", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("music", "none"), "none");
    store.SetFloat("sfx", 0.5f);
    EXPECT_EQ(store.GetFloat("sfx", 0.0f), 0.5f) << "a new kind replaces the old value";
}

TEST_F(SqlitePreferencesTest, KeysThatLookLikeSqlAreJustKeys) {
    SqlitePreferences store(file_);
    // Pasted into SQL text, the quote in this key would end the literal and let the rest run as a
    // statement of its own. The second key, "other", is the witness that the table and its
    // remaining rows survive both the write and the delete.
    const std::string hostile = "x'); DROP TABLE preferences; --";
    store.SetString(hostile, "kept");
    store.SetString("other", "also kept");
    EXPECT_EQ(store.GetString(hostile, ""), "kept");
    store.DeleteKey(hostile);
    EXPECT_FALSE(store.HasKey(hostile));
    EXPECT_EQ(store.GetString("other", ""), "also kept");
}

TEST_F(SqlitePreferencesTest, DeleteKeyAndDeleteAllRemoveWhatTheySay) {
    SqlitePreferences store(file_);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(SqlitePreferencesTest, ValuesOutliveTheStoreAndSaveKeepsThemInTheDatabase) {
    {
        SqlitePreferences store(file_);
        store.SetString("InstallationDay", "2026-12-27");
        store.Save();
    }
    SqlitePreferences reopened(file_);
    EXPECT_EQ(reopened.GetString("InstallationDay", ""), "2026-12-27");
}

// The child commits two values and then sleeps without `Save` or destructor. The parent waits for
// its byte, kills it and opens the same file, so what it reads can only come from the commits made
// inside each `Set`.
TEST_F(SqlitePreferencesTest, AProcessKilledRightAfterASetKeepsTheValue) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        SqlitePreferences store(file_);
        store.SetInt("coins", 250);
        store.SetString("LocalInventory", "{\"coin\":250}");
        const char done = 1;
        // The byte goes out only after both calls have returned, so the parent cannot kill the
        // child in the middle of a write. `_exit` also keeps a failing child from returning into
        // the test runner and running the remaining tests a second time.
        if (write(ready[1], &done, 1) != 1) _exit(2);
        // Never saved, never closed: the parent kills this process here.
        pause();
        _exit(0);
    }
    // The parent must give up its own write end before reading. Then a child that dies early leads
    // to end of file and a `got` of 0; with the end still open, the read would block forever.
    close(ready[1]);
    char done = 0;
    const auto got = read(ready[0], &done, 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child to be gone also ensures that its file lock is released before the
    // store below opens the same database.
    waitpid(child, &status, 0);
    ASSERT_EQ(got, 1) << "the child did not reach its Set";
    ASSERT_TRUE(WIFSIGNALED(status));

    SqlitePreferences store(file_);
    EXPECT_EQ(store.GetInt("coins", 0), 250);
    EXPECT_EQ(store.GetString("LocalInventory", ""), "{\"coin\":250}");
}

TEST_F(SqlitePreferencesTest, ASecondClientOnTheSameFileIsRefusedAtStartWithAClearMessage) {
    using ::testing::HasSubstr;
    // With the default of three seconds, each refused start would first wait for the lock that
    // `first` keeps throughout; zero makes the refusal immediate.
    const SqlitePreferencesSettings impatient{.busyTimeout = std::chrono::milliseconds(0)};
    {
        SqlitePreferences first(file_, impatient);
        first.SetInt("music", 0);
        // Turns the outcome into text, so that an unexpected success shows up as "opened" in the
        // failure message instead of as a missing exception. Both this process and the forked one
        // use it.
        const auto secondClient = [&] {
            try {
                SqlitePreferences second(file_, impatient);
                return std::string("opened");
            } catch (const std::runtime_error& error) {
                return std::string(error.what());
            }
        };
        const auto refusal = secondClient();
        EXPECT_THAT(refusal, HasSubstr(file_.string()));
        EXPECT_THAT(refusal, HasSubstr("another client is using it"));
        // Another process is refused too, and the first store goes on.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const char verdict = secondClient().find("another client") != std::string::npos;
            // `_exit` skips destructors, so the child does not close its inherited copy of
            // `first`, whose connection belongs to the parent.
            _exit(write(ready[1], &verdict, 1) == 1 ? 0 : 2);
        }
        char verdict = 0;
        EXPECT_EQ(read(ready[0], &verdict, 1), 1);
        waitpid(child, nullptr, 0);
        close(ready[0]);
        close(ready[1]);
        EXPECT_EQ(verdict, 1);
        first.SetInt("music", 1);
        EXPECT_EQ(first.GetInt("music", 0), 1);
    }
    SqlitePreferences after(file_, impatient);
    EXPECT_EQ(after.GetInt("music", 0), 1) << "the file is free once the first client ends";
}

// Stored faults -----------------------------------------------------------------------------

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A connection of its own to the store's file, as another process would hold one.
class OtherConnection {
  public:
    // SQLite creates the file when it is absent, which some tests use to prepare a database before
    // any store exists. The directory must already be there.
    explicit OtherConnection(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &database_) != SQLITE_OK) ADD_FAILURE() << "cannot open";
    }
    ~OtherConnection() { sqlite3_close(database_); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    int Execute(const char* sql) { return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }
    // The integer stored under the key, read past any store's memory; -1 when none.
    int StoredInt(const char* key) {
        // Call this once no store has the file open: the store's exclusive lock would make the
        // step fail, and a failed step gives -1 just like an absent key. A missing table also ends
        // in -1, since the statement then stays null.
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database_, "SELECT value FROM preferences WHERE key = ?1", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        const int value =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }

  private:
    sqlite3* database_ = nullptr;
};

// Binary mode keeps the bytes as they are, which the comparisons of damaged files depend on. A
// file that cannot be opened gives an empty string, not an error.
std::string Slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class SqlitePreferencesFaultTest : public SqlitePreferencesTest {
  protected:
    // Writes that meet a lock fail at once, so the tests say when a lock goes.
    static constexpr SqlitePreferencesSettings kSettings{
        .busyTimeout = std::chrono::milliseconds(0), .retryDelay = std::chrono::seconds(3)};

    // Finds databases the store moved out of the way, by the prefix of their new name. A
    // write-ahead log moved along with its database is left out, so that the size of the result
    // counts databases. The directory must exist, or the iterator throws.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> paths;
        for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
            const auto name = entry.path().filename().string();
            if (name.starts_with("preferences.db.unreadable.") && !name.ends_with("-wal")) {
                paths.push_back(entry.path());
            }
        }
        return paths;
    }

    // Made before the stores of a test and gone after them.
    Testing::FaultySqliteDisk disk_;
    // Time passes here only when a test advances it, and a due retry runs in `RunFrame`. Advancing
    // by less than the three seconds of `kSettings` would leave the retry waiting.
    ScopedFrameLoop loop_;
};

// Runs the same story once for each way a pending change can get its next chance: one value
// stored, the disk full, several changes refused, the disk usable again, one landing action. The
// file is then checked from outside the store.
TEST_F(SqlitePreferencesFaultTest, ChangesTheDiskRefusesAreReadBackAndLandInOrder) {
    // However the pending changes get their next chance once the disk takes them, they all land.
    const std::vector<std::pair<const char*, std::function<void(SqlitePreferences&)>>> landings = {
        {"the retry timer",
         [&](SqlitePreferences&) {
             // The timer already fired once against the full disk, so this pass succeeds only if
             // that failed attempt scheduled another one, again three seconds later.
             loop_->AdvanceTime(std::chrono::seconds(3));
             loop_->RunFrame();
         }},
        {"the next change", [](SqlitePreferences& store) { store.SetInt("sfx", 1); }},
        {"Save", [](SqlitePreferences& store) { store.Save(); }},
        {"Flush at quit", [](SqlitePreferences& store) { EXPECT_TRUE(store.Flush()); }},
    };
    for (const auto& [landing, land] : landings) {
        SCOPED_TRACE(landing);
        const auto crashes = std::make_shared<RecordingCrashReporter>();
        const Engine::ScopedCrashReporter installed(crashes);
        // Each landing starts without a database; otherwise the 130 stored by the previous pass
        // could hide a change that never landed.
        fs::remove_all(file_.parent_path());
        {
            SqlitePreferences store(file_, kSettings);
            // Committed while the disk still works, so the file holds 100 and a later read of 130
            // can only come from the pending changes.
            store.SetInt("coins", 100);
            disk_.Fail(Testing::FaultySqliteDisk::Fault::Full);

            const auto errors = Testing::ErrorsLoggedDuring([&] {
                // Three values for one key, 110, 120 and 130, leave a single pending change.
                // Together with the string and the removal that makes the 3 counted below,
                // although five calls were made. The removal counts even though its key was never
                // stored.
                for (int coins = 110; coins <= 130; coins += 10) store.SetInt("coins", coins);
                store.SetString("LocalInventory", "{\"coin\":130}");
                store.DeleteKey("never-stored");
                loop_->AdvanceTime(std::chrono::seconds(3));
                loop_->RunFrame();  // the timer's try meets the full disk too
            });
            EXPECT_THAT(errors, SizeIs(1)) << "one report for the whole spell";
            EXPECT_THAT(errors.front(), HasSubstr("kept in memory"));
            EXPECT_EQ(crashes->NonFatalErrors().size(), 1u);
            EXPECT_EQ(store.GetInt("coins", 0), 130) << "reads see the pending change";
            EXPECT_EQ(store.GetString("LocalInventory", ""), "{\"coin\":130}");
            EXPECT_EQ(store.PendingCount(), 3u);

            disk_.Fail(Testing::FaultySqliteDisk::Fault::None);
            land(store);
            EXPECT_EQ(store.PendingCount(), 0u);
        }
        EXPECT_EQ(OtherConnection(file_).StoredInt("coins"), 130);
        SqlitePreferences reopened(file_, kSettings);
        EXPECT_EQ(reopened.GetString("LocalInventory", ""), "{\"coin\":130}");
    }
}

// Follows the pending changes through merging by key, a removal of everything and new values after
// it, and then checks that the file ends up with what the reads had promised.
TEST_F(SqlitePreferencesFaultTest, AFullDiskKeepsEveryChangePendingUntilThereIsSpaceAgain) {
    auto opened = std::make_unique<SqlitePreferences>(file_, kSettings);
    SqlitePreferences& store = *opened;
    store.SetInt("coins", 100);
    store.SetInt("music", 1);
    store.SetInt("sfx", 1);
    disk_.Fail(Testing::FaultySqliteDisk::Fault::Full);

    const auto errors = Testing::ErrorsLoggedDuring([&] {
        // The last deposit gives 100 + 10 * 50 = 600. Fifty refused writes become one change for
        // "coins", and the removal of "music" is the second, so the memory in use grows with the
        // number of keys, not of calls.
        for (int deposit = 1; deposit <= 50; ++deposit) store.SetInt("coins", 100 + 10 * deposit);
        store.DeleteKey("music");
        store.Save();
    });
    EXPECT_THAT(errors, SizeIs(1));
    EXPECT_EQ(store.GetInt("coins", 0), 600);
    EXPECT_FALSE(store.HasKey("music"));
    EXPECT_TRUE(store.HasKey("sfx"));
    EXPECT_EQ(store.PendingCount(), 2u) << "one change per key waits";

    // The file still holds 100 for "coins" and 1 for "sfx", so the reads below must treat this
    // pending removal as hiding stored rows as well as earlier pending values.
    store.DeleteAll();
    store.SetFloat("volume", 0.5f);
    EXPECT_FALSE(store.HasKey("sfx"));
    EXPECT_EQ(store.GetInt("coins", 7), 7);
    EXPECT_EQ(store.GetFloat("volume", 0.0f), 0.5f);
    EXPECT_EQ(store.GetInt("volume", 3), 3) << "a pending value read as another kind";

    // Comes after the removal of everything and has to be written after it. In the opposite order
    // the removal would wipe out 610 and the outside connection would read -1.
    store.SetInt("coins", 610);
    disk_.Fail(Testing::FaultySqliteDisk::Fault::None);
    store.Save();
    EXPECT_EQ(store.PendingCount(), 0u);
    // Ends the store, and with it the file lock, before the other connection reads.
    opened.reset();
    OtherConnection other(file_);
    EXPECT_EQ(other.StoredInt("coins"), 610);
    EXPECT_EQ(other.StoredInt("sfx"), -1);
    EXPECT_EQ(other.StoredInt("music"), -1);
}

TEST_F(SqlitePreferencesFaultTest, AtQuitAChangeThatCannotLandIsReportedAsLost) {
    SqlitePreferences store(file_, kSettings);
    disk_.Fail(Testing::FaultySqliteDisk::Fault::Full);
    // Takes up the report that opens the failure spell, so the single error counted below is the
    // separate one about the loss.
    Testing::ErrorsLoggedDuring([&] { store.SetInt("coins", 130); });

    bool flushed = true;
    const auto errors = Testing::ErrorsLoggedDuring([&] { flushed = store.Flush(); });
    EXPECT_FALSE(flushed);
    ASSERT_THAT(errors, SizeIs(1));
    EXPECT_THAT(errors.front(), HasSubstr("lost"));
    // The store is destroyed after this line, so its end meets a working disk.
    disk_.Fail(Testing::FaultySqliteDisk::Fault::None);
}

TEST_F(SqlitePreferencesFaultTest, KillingTheProcessLosesOnlyThePendingChangesWhichWereReported) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        SqlitePreferences store(file_, kSettings);
        store.SetInt("coins", 100);
        // Set after the fork, so it concerns the child alone; the parent opens its own store below
        // without having to clear a fault.
        disk_.Fail(Testing::FaultySqliteDisk::Fault::Full);
        const auto errors = Testing::ErrorsLoggedDuring([&] { store.SetInt("coins", 130); });
        // Sends the number of errors logged, not a flag, so a change reported twice would fail the
        // comparison with 1 as well.
        const char reported = static_cast<char>(errors.size());
        if (write(pipeEnds[1], &reported, 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    close(pipeEnds[1]);
    char reported = -1;
    const auto got = read(pipeEnds[0], &reported, 1);
    close(pipeEnds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(got, 1);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(reported, 1) << "the pending change was reported before the kill";
    SqlitePreferences store(file_, kSettings);
    EXPECT_EQ(store.GetInt("coins", 0), 100);
}

TEST_F(SqlitePreferencesFaultTest, SaveSyncsOnlyWhenSomethingWasCommittedSinceTheLastSave) {
    SqlitePreferences store(file_, kSettings);
    // Measures the difference around one action, so syncs made while opening the database or by
    // earlier steps do not count. The checks ask for none or for more than none, since how many
    // syncs one `Save` takes is up to SQLite.
    const auto syncsOf = [&](const std::function<void()>& work) {
        const int before = disk_.Syncs();
        work();
        return disk_.Syncs() - before;
    };
    EXPECT_EQ(syncsOf([&] { store.Save(); }), 0) << "nothing written yet";
    store.SetInt("coins", 100);
    EXPECT_GT(syncsOf([&] { store.Save(); }), 0);
    // A read between two saves commits nothing, so neither `Save` has anything to sync.
    EXPECT_EQ(syncsOf([&] {
                  store.Save();
                  store.GetInt("coins", 0);
                  store.Save();
              }),
              0);
    // A change still pending is written and synced by the Save that lands it.
    disk_.Fail(Testing::FaultySqliteDisk::Fault::Full);
    Testing::ErrorsLoggedDuring([&] { store.SetInt("coins", 110); });
    disk_.Fail(Testing::FaultySqliteDisk::Fault::None);
    EXPECT_GT(syncsOf([&] { store.Save(); }), 0);
    EXPECT_EQ(store.PendingCount(), 0u);
}

// The new store has committed nothing itself, yet its first `Save` must sync, because the log it
// found may hold commits of the dead process that never reached storage.
TEST_F(SqlitePreferencesTest, TheFirstSaveSyncsWhatAKilledProcessLeftInTheLog) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqlitePreferences store(file_);
        store.SetInt("coins", 250);
        _exit(0);  // never closed: the log stays
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Confirms the premise: a clean close would have folded the log into the database and removed
    // it, and the test would then prove nothing.
    ASSERT_GT(std::filesystem::file_size(file_.string() + "-wal"), 0u);

    Testing::FaultySqliteDisk disk;
    {
        SqlitePreferences store(file_);
        // Counted after opening, so that syncs made by the start itself cannot satisfy the check
        // on `Save`.
        const int before = disk.Syncs();
        store.Save();
        EXPECT_GT(disk.Syncs(), before);
        EXPECT_EQ(store.GetInt("coins", 0), 250);
    }
}

TEST_F(SqlitePreferencesFaultTest, ADamagedDatabaseIsSetAsideReportedAndAFreshOneMade) {
    const auto write = [&](const std::string& content) {
        // The stream is a temporary, closed and flushed at the end of the statement, so the store
        // opened next sees the whole content.
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << content;
    };
    const auto truncatedDatabase = [&] {
        {
            SqlitePreferences store(file_, kSettings);
            // 400 values of 200 characters are at least 80,000 bytes, enough for the table to span
            // many pages, so cutting the file in half removes real content.
            for (int i = 0; i < 400; ++i) {
                store.SetString("key" + std::to_string(i), std::string(200, 'x'));
            }
        }
        // Measured after the store has ended, when SQLite has moved the log into the main file;
        // before that, the size could miss most of the rows.
        const auto size = fs::file_size(file_);
        fs::resize_file(file_, size / 2);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> damages = {
        {"not a database", [&] { write("this is not an SQLite database, not even close to one"); }},
        {"a few bytes", [&] { write("SQLite"); }},
        {"truncated", truncatedDatabase},
        {"another table shape",
         [&] {
             // A healthy SQLite file with the expected table name but other columns, so it is the
             // check of the columns that has to turn it down, not a read error.
             OtherConnection other(file_);
             other.Execute("CREATE TABLE preferences (name TEXT, data BLOB)");
         }},
        {"a damaged page",
         [&] {
             {
                 SqlitePreferences store(file_, kSettings);
                 for (int i = 0; i < 400; ++i) {
                     store.SetString("key" + std::to_string(i), std::string(200, 'y'));
                 }
             }
             auto content = Slurp(file_);
             // With SQLite's usual page size of 4096, this overwrites bytes 4112 to 12287: the
             // second page behind its first 16 bytes and the whole third page. The first page,
             // with the file header and the schema, stays intact, so opening the file and looking
             // up the table alone would not reveal the damage.
             for (std::size_t i = 4096 + 16; i < 4096 * 3; ++i) content[i] = '\x5a';
             write(content);
         }},
    };
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        const auto crashes = std::make_shared<RecordingCrashReporter>();
        const Engine::ScopedCrashReporter installed(crashes);
        fs::remove_all(file_.parent_path());
        fs::create_directories(file_.parent_path());
        make();
        const std::string before = Slurp(file_);

        // An optional lets the store be built inside the capturing lambda, used after it, and
        // ended before the file is opened again.
        std::optional<SqlitePreferences> store;
        const auto errors = Testing::ErrorsLoggedDuring([&] { store.emplace(file_, kSettings); });
        ASSERT_THAT(errors, SizeIs(1));
        EXPECT_THAT(errors.front(), HasSubstr("cannot be read"));
        EXPECT_THAT(errors.front(), HasSubstr("a fresh one is made"));
        EXPECT_EQ(crashes->NonFatalErrors().size(), 1u) << "reported, not only logged";
        const auto aside = SetAside();
        ASSERT_THAT(aside, SizeIs(1));
        EXPECT_EQ(Slurp(aside.front()), before) << "set aside as it was";

        // Nothing is salvaged from the damaged file: the fresh database starts empty and the
        // default comes back.
        EXPECT_EQ(store->GetInt("coins", 100), 100);
        store->SetInt("coins", 120);
        store.reset();
        EXPECT_EQ(SqlitePreferences(file_, kSettings).GetInt("coins", 0), 120);
    }
}

// The counterpart to the foreign table shape above: the needed columns are all present, so an
// extra one must not get the player's data set aside.
TEST_F(SqlitePreferencesFaultTest, ATableWithAColumnALaterVersionAddedIsKeptAndServed) {
    fs::create_directories(file_.parent_path());
    {
        SqlitePreferences store(file_, kSettings);
        store.SetInt("coins", 130);
    }
    {
        OtherConnection later(file_);
        ASSERT_EQ(later.Execute("ALTER TABLE preferences ADD COLUMN changed INTEGER"), SQLITE_OK);
    }
    std::optional<SqlitePreferences> store;
    const auto errors = Testing::ErrorsLoggedDuring([&] { store.emplace(file_, kSettings); });
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(SetAside(), IsEmpty());
    EXPECT_EQ(store->GetInt("coins", 100), 130);
    // Writing has to work too: SQLite refuses an insert that names no columns once the table has
    // more columns than values.
    store->SetInt("coins", 140);
    store.reset();
    EXPECT_EQ(SqlitePreferences(file_, kSettings).GetInt("coins", 0), 140);
}

TEST_F(SqlitePreferencesFaultTest, EveryDatabaseSetAsideKeepsANameOfItsOwn) {
    fs::create_directories(file_.parent_path());
    for (const auto* damaged : {"first damaged content", "second damaged content"}) {
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << damaged;
        // The store ends within the lambda, leaving a fresh database that the next pass overwrites
        // with its own garbage.
        Testing::ErrorsLoggedDuring([&] { SqlitePreferences store(file_, kSettings); });
    }
    std::vector<std::string> contents;
    for (const auto& path : SetAside()) contents.push_back(Slurp(path));
    // Directory iteration has no defined order, so the contents are sorted before they are
    // compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents,
              (std::vector<std::string>{"first damaged content", "second damaged content"}));
}

TEST_F(SqlitePreferencesFaultTest,
       ADiskThatCannotTakeTheDatabaseIsAClearErrorAndNothingIsSetAside) {
    using Locker = std::optional<OtherConnection>;
    // Each entry puts the disk in a state where starting must fail. The connection is handed in by
    // reference because its lock has to outlast the preparing function and hold while the store
    // tries to open.
    const std::vector<std::pair<const char*, std::function<void(Locker&)>>> disks = {
        {"full, fresh file", [&](Locker&) { disk_.Fail(Testing::FaultySqliteDisk::Fault::Full); }},
        {"read-only, fresh file",
         [&](Locker&) { disk_.Fail(Testing::FaultySqliteDisk::Fault::ReadOnly); }},
        {"read-only, stored file",
         [&](Locker&) {
             // This temporary store is closed at the end of the statement, so the value is stored
             // before the disk turns read-only.
             SqlitePreferences(file_, kSettings).SetInt("coins", 100);
             disk_.Fail(Testing::FaultySqliteDisk::Fault::ReadOnly);
         }},
        {"in use by another connection throughout the busy time-out",
         [&](Locker& locker) {
             locker.emplace(file_);
             // With a rollback journal, an exclusive transaction shuts out readers as well; in
             // write-ahead mode they could still get in.
             locker->Execute("PRAGMA journal_mode=DELETE");
             locker->Execute("CREATE TABLE t (x)");
             ASSERT_EQ(locker->Execute("BEGIN EXCLUSIVE"), SQLITE_OK);
             ASSERT_EQ(locker->Execute("INSERT INTO t VALUES (1)"), SQLITE_OK);
         }},
    };
    for (const auto& [disk, make] : disks) {
        SCOPED_TRACE(disk);
        fs::remove_all(file_.parent_path());
        fs::create_directories(file_.parent_path());
        // Made anew for each pass and destroyed at its end, which closes the connection and drops
        // its lock before the next pass deletes the directory.
        Locker locker;
        make(locker);
        try {
            SqlitePreferences store(file_, kSettings);
            ADD_FAILURE() << "the store opened";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("Cannot open the preferences database"));
            EXPECT_THAT(error.what(), HasSubstr(file_.string()));
        }
        disk_.Fail(Testing::FaultySqliteDisk::Fault::None);
        // A disk or lock problem says nothing about the content, so the file must stay under its
        // own name; moving it would make good data seem gone at the next start.
        EXPECT_THAT(SetAside(), SizeIs(0));
    }
}

TEST(SqlitePreferencesLocationTest, TheFileIsAHostSettingWithTheDataDirectoryAsFallback) {
    {
        // Both settings are given, so the result shows that the explicit file wins over the
        // directory.
        const Engine::ScopedHostConfiguration configuration(Engine::HostConfiguration(
            {{"preferencesFile", "/srv/client/prefs.db"}, {"dataDirectory", "/data"}}));
        EXPECT_EQ(SqlitePreferences::ConfiguredDatabaseFile(), "/srv/client/prefs.db");
    }
    {
        const Engine::ScopedHostConfiguration configuration(
            Engine::HostConfiguration().With("dataDirectory", "/data"));
        EXPECT_EQ(SqlitePreferences::ConfiguredDatabaseFile(), "/data/preferences.db");
    }
    // Without settings the base directory depends on the environment of the test run, so only the
    // last two parts of the path are compared.
    const Engine::ScopedHostConfiguration configuration{Engine::HostConfiguration()};
    EXPECT_EQ(SqlitePreferences::ConfiguredDatabaseFile().filename(), "preferences.db");
    EXPECT_EQ(SqlitePreferences::ConfiguredDatabaseFile().parent_path().filename(), "norvale");
}

}  // namespace
}  // namespace Norvale::Host
