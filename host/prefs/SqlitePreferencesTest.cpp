#include "host/prefs/SqlitePreferences.h"
#include "platform_if/config/HostConfiguration.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <limits>

namespace Norvale::Host {
namespace {

class SqlitePreferencesTest : public ::testing::Test {
  protected:
    Testing::TemporaryDirectory directory_{"prefs"};
    std::filesystem::path file_ = directory_.Path() / "nested" / "preferences.db";
};

TEST_F(SqlitePreferencesTest, EveryKindReadsBackAndMissingKeysGiveTheDefault) {
    SqlitePreferences store(file_);
    store.SetInt("lives", -3);
    store.SetFloat("volume", 0.1f);
    store.SetString("Application/UserDetails", std::string("{\"userId\":7}\0tail", 17));
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());

    EXPECT_EQ(store.GetInt("lives", 0), -3);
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

    EXPECT_EQ(store.GetInt("sfx", 9), 9);
    EXPECT_EQ(store.GetFloat("music", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("music", "none"), "none");
    store.SetFloat("sfx", 0.5f);
    EXPECT_EQ(store.GetFloat("sfx", 0.0f), 0.5f) << "a new kind replaces the old value";
}

TEST_F(SqlitePreferencesTest, KeysThatLookLikeSqlAreJustKeys) {
    SqlitePreferences store(file_);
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
        if (write(ready[1], &done, 1) != 1) _exit(2);
        // Never saved, never closed: the parent kills this process here.
        pause();
        _exit(0);
    }
    close(ready[1]);
    char done = 0;
    const auto got = read(ready[0], &done, 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(got, 1) << "the child did not reach its Set";
    ASSERT_TRUE(WIFSIGNALED(status));

    SqlitePreferences store(file_);
    EXPECT_EQ(store.GetInt("coins", 0), 250);
    EXPECT_EQ(store.GetString("LocalInventory", ""), "{\"coin\":250}");
}

TEST_F(SqlitePreferencesTest, TwoStoresOnOneFileSeeEachOthersChanges) {
    SqlitePreferences first(file_);
    SqlitePreferences second(file_);
    first.SetInt("music", 0);
    EXPECT_EQ(second.GetInt("music", 1), 0);
}

TEST_F(SqlitePreferencesTest, AFileThatIsNotADatabaseIsRefused) {
    std::filesystem::create_directories(file_.parent_path());
    {
        std::FILE* file = std::fopen(file_.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("this is not an SQLite database, not even close to one, at all", file);
        std::fclose(file);
    }
    EXPECT_THROW(SqlitePreferences{file_}, std::runtime_error);
}

TEST(SqlitePreferencesLocationTest, TheFileIsAHostSettingWithTheDataDirectoryAsFallback) {
    {
        const Engine::ScopedHostConfiguration configuration(Engine::HostConfiguration(
            {{"preferencesFile", "/srv/client/prefs.db"}, {"dataDirectory", "/data"}}));
        EXPECT_EQ(SqlitePreferences::ConfiguredDatabaseFile(), "/srv/client/prefs.db");
    }
    {
        const Engine::ScopedHostConfiguration configuration(
            Engine::HostConfiguration().With("dataDirectory", "/data"));
        EXPECT_EQ(SqlitePreferences::ConfiguredDatabaseFile(), "/data/preferences.db");
    }
    const Engine::ScopedHostConfiguration configuration{Engine::HostConfiguration()};
    EXPECT_EQ(SqlitePreferences::ConfiguredDatabaseFile().filename(), "preferences.db");
    EXPECT_EQ(SqlitePreferences::ConfiguredDatabaseFile().parent_path().filename(), "norvale");
}

}  // namespace
}  // namespace Norvale::Host
