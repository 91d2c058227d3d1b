#pragma once
// The preferences store on SQLite: one table of key, kind and value in a database file of its
// own. Every change is one transaction, committed before the call returns, so a process killed
// right after a `Set` keeps the value.
//
//   Engine::Preferences::Install(std::make_shared<Norvale::Host::SqlitePreferences>(
//       Norvale::Host::SqlitePreferences::ConfiguredDatabaseFile()));
//
// Journal: write-ahead log with `synchronous=NORMAL`. A commit is then one append to the log,
// which the operating system keeps when the process dies; `Save` checkpoints the log into the
// database with a full sync, which is what also survives losing power. Keys and values are always
// bound parameters. A failure of the database is written to the console log and the call goes on,
// since the store reports no failures to the client.

#include "platform_if/prefs/Preferences.h"

#include <filesystem>
#include <memory>
#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

namespace Norvale::Host {

class SqlitePreferences final : public Engine::IPreferences {
  public:
    // Opens (or creates, with its directory) the database. Throws std::runtime_error when the
    // file cannot be opened as a preferences database.
    explicit SqlitePreferences(const std::filesystem::path& databaseFile);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    // The host setting "preferencesFile"; when it is empty, "preferences.db" in the setting
    // "dataDirectory", and when that is empty too, in "$XDG_DATA_HOME/norvale" (else
    // "~/.local/share/norvale").
    static std::filesystem::path ConfiguredDatabaseFile();

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

  private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    struct DatabaseDeleter {
        void operator()(sqlite3* database) const;
    };

    Statement Prepare(const char* sql) const;
    void Execute(const char* sql) const;
    // Runs a statement that returns no rows; failures go to the console log.
    void Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    void Report(std::string_view what, std::string_view key) const;

    mutable std::mutex mutex_;
    std::unique_ptr<sqlite3, DatabaseDeleter> database_;
    Statement upsert_;
    Statement select_;
    Statement exists_;
    Statement delete_;
    Statement deleteAll_;
    Statement checkpoint_;
};

}  // namespace Norvale::Host
