#pragma once
// The preferences store on SQLite: one table of key, kind and value in a database file of its
// own. Every change is one transaction, committed before the call returns, so a process killed
// right after a `Set` keeps the value.
//
//   Engine::Preferences::Install(std::make_shared<Norvale::Host::SqlitePreferences>(
//       Norvale::Host::SqlitePreferences::ConfiguredDatabaseFile()));
//
// Journal: write-ahead log with `synchronous=NORMAL`. A commit is then one append to the log,
// which the operating system keeps when the process dies; `Save` syncs the log to storage, which
// is what also survives losing power (a `Save` with nothing committed since the last one costs
// nothing). Keys and values are always bound parameters.
//
// One client per database: the store holds the file's lock from its start to its end (SQLite's
// exclusive locking mode, which also makes reads cheaper), so a second client on the same data
// directory, in this process or another, is refused at start with "another client is using it".
//
// A change the database refuses (a full disk, a file that became read-only) is not lost and not
// reported to the caller, since the store reports no failures to the client: it stays pending in
// memory, every read sees it, and it is written again, in order with the changes after it, at the
// next change, at `Save`, at `Flush` and on a timer of the frame loop, until it lands. The first
// failure of each such spell is reported once (an error on the console log, which the error
// reporting publishes, and a non-fatal report to crash reporting); the spell's end is logged.
//
// At start, a file that is not a preferences database (damaged, truncated, a table of another
// shape) is set aside as "<file>.unreadable.<time>.<n>", reported, and a fresh database made; a
// database that cannot be opened for writing at all (read-only or full file system, in use by
// another client throughout the busy time-out) throws, with the file and the reason in the
// message.

#include "platform_if/prefs/Preferences.h"
#include "platform_if/rx/Disposable.h"
#include "platform_if/rx/Scheduler.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Norvale::Host {

struct SqlitePreferencesSettings {
    // How long the start waits for another client's lock, and the first write of a change for a
    // lock. Writes of a change already pending do not wait, so that they never stall a frame.
    std::chrono::milliseconds busyTimeout{3000};
    // When pending changes are next tried if no change or Save comes first.
    Reactive::Duration retryDelay = std::chrono::seconds(3);
};

class SqlitePreferences final : public Engine::IPreferences {
  public:
    // Opens (or creates, with its directory) the database. Throws std::runtime_error naming the
    // file and the reason when no usable database can be had there.
    explicit SqlitePreferences(const std::filesystem::path& databaseFile,
                               SqlitePreferencesSettings settings = {});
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

    // The last chance for pending changes, at quit: writes them, waiting the busy time-out for a
    // lock. False, with the loss reported, when some could still not be stored.
    bool Flush();
    // How many changes wait in memory for the database.
    std::size_t PendingCount() const;

  private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    struct DatabaseDeleter {
        void operator()(sqlite3* database) const;
    };

    // One change as the database is to receive it: a value for a key, the removal of a key, or
    // (with an empty key and no value) the removal of every key.
    struct Change {
        enum class Op { Put, Remove, RemoveAll };
        Op op;
        std::string key;
        std::variant<std::monostate, std::int32_t, float, std::string> value;
    };
    // What the pending changes say of a key: nothing (ask the database), absent, or a value.
    struct PendingView {
        bool known = false;
        const Change* change = nullptr;
    };

    void Open(const std::filesystem::path& databaseFile);
    void Close();
    Statement Prepare(const char* sql) const;
    void Execute(const char* sql) const;

    void Apply(Change change);
    void Enqueue(Change change);
    // Writes every pending change in one transaction; false, with the reason kept, when the
    // database refused it (nothing of it is then written).
    bool WritePending();
    bool Step(sqlite3_stmt* statement);
    void Settle(bool written);
    void ScheduleRetry();
    void Retry();
    PendingView Pending(std::string_view key) const;
    // The kind and value column of a stored key, through the pending changes.
    template <class T>
    T Read(std::string_view key, T defaultValue) const;

    const SqlitePreferencesSettings settings_;
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::unique_ptr<sqlite3, DatabaseDeleter> database_;
    Statement upsert_;
    Statement select_;
    Statement delete_;
    Statement deleteAll_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement checkpoint_;

    std::vector<Change> pending_;
    std::string lastFailure_;
    bool failureReported_ = false;
    // Whether Flush ran since the last change, so that the end of the store does not report a
    // loss that Flush already reported.
    bool flushed_ = true;
    // Whether this store committed changes that no Save has synced to storage yet.
    bool unsynced_ = false;
    Reactive::DisposablePtr retry_;
    // What a scheduled retry reaches the store through: the store leaves it when it ends, so a
    // retry that fires on the main thread while the store ends on another does nothing.
    struct RetryTarget {
        explicit RetryTarget(SqlitePreferences* owner) : store(owner) {}
        std::mutex mutex;
        SqlitePreferences* store;
    };
    const std::shared_ptr<RetryTarget> retryTarget_ = std::make_shared<RetryTarget>(this);
};

}  // namespace Norvale::Host
