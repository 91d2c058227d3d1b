#include "host/prefs/SqlitePreferences.h"

#include "host/device/OwnerOnlyFiles.h"
#include "platform_if/config/HostConfiguration.h"
#include "platform_if/crash/CrashReporting.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/time/IFrameLoop.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>

namespace Norvale::Host {
namespace {

// The kind column: a value read as another kind than it was stored gives the caller's default.
enum class Kind : int { Int = 0, Float = 1, String = 2 };


// Why the database at hand cannot serve. `damaged` tells a file that is not a preferences
// database (set aside and replaced) from one that cannot be used here (the caller is told).
struct OpenFailure : std::runtime_error {
    OpenFailure(const std::string& reason, bool isDamaged)
        : std::runtime_error(reason), damaged(isDamaged) {}
    bool damaged;
};

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The store holds the file's lock for as long as it is open, so a lock that does not come within
// the busy time-out at start is another client's.
constexpr const char* kInUse =
    "another client is using it (one client per data directory; end the other first)";

std::string Reason(sqlite3* database, int code) {
    if ((code & 0xff) == SQLITE_BUSY) return kInUse;
    return database ? sqlite3_errmsg(database) : sqlite3_errstr(code);
}

// Puts the statement back for its next use however the caller leaves.
class ResetOnExit {
  public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

  private:
    sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The text outlives the step that reads it, so SQLite need not copy it.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return text ? std::string(text, size) : std::string();
}

// An error on the console log (which the error reporting publishes) and a non-fatal report to
// crash reporting, which is installed before this store and so also hears what happens at start.
void ReportFailure(const std::string& message) {
    Engine::ConsoleLog::Error(message);
    try {
        Engine::CrashReporting::RecordNonFatal({.TypeName = "Norvale::Host::PreferencesFailure",
                                                .Message = message,
                                                .Description = message,
                                                .StackTrace = ""});
    } catch (...) {
        Engine::ConsoleLog::Warning("Preferences: crash reporting refused the report");
    }
}

template <class T>
constexpr Kind KindOf() {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return Kind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        return Kind::Float;
    } else {
        return Kind::String;
    }
}

}  // namespace

void SqlitePreferences::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void SqlitePreferences::DatabaseDeleter::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

SqlitePreferences::SqlitePreferences(const std::filesystem::path& databaseFile,
                                     SqlitePreferencesSettings settings)
    : settings_(settings), file_(databaseFile) {
    const auto refused = [&](const std::string& reason) {
        return std::runtime_error("Cannot open the preferences database " + file_.string() + ": " +
                                  reason);
    };
    if (file_.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file_.parent_path(), error);
        if (error) {
            throw refused("cannot create its directory " + file_.parent_path().string() + " (" +
                          error.message() + ")");
        }
    }
    {
        // A log left by a process that ended without closing the store holds commits that were
        // never synced: the first Save syncs them too.
        std::error_code error;
        unsynced_ = std::filesystem::file_size(file_.string() + "-wal", error) > 0 && !error;
    }
    std::string damage;
    try {
        Open(file_);
        return;
    } catch (const OpenFailure& failure) {
        if (!failure.damaged) throw refused(failure.what());
        damage = failure.what();
    }
    Close();
    std::filesystem::path aside;
    try {
        aside = OwnerOnlyFiles::MoveAsideUnreadable(file_);
        // The log and the index belong to the file set aside; a fresh database must not read them.
        for (const char* companion : {"-wal", "-journal"}) {
            const std::filesystem::path from = file_.string() + companion;
            if (std::filesystem::exists(from)) {
                OwnerOnlyFiles::MoveAsideAs(from, aside.string() + companion);
            }
        }
        std::filesystem::remove(file_.string() + "-shm");
    } catch (const std::exception& error) {
        throw refused(damage + ", and it cannot be set aside (" + error.what() + ")");
    }
    ReportFailure("The preferences database " + file_.string() + " cannot be read (" + damage +
                  "); it was moved to " + aside.string() + " and a fresh one is made.");
    try {
        Open(file_);
    } catch (const OpenFailure& failure) {
        throw refused(failure.what());
    }
}

SqlitePreferences::~SqlitePreferences() {
    {
        const std::lock_guard leave(retryTarget_->mutex);
        retryTarget_->store = nullptr;
    }
    {
        std::lock_guard lock(mutex_);
        if (retry_) retry_->Dispose();
    }
    if (!flushed_) Flush();
}

void SqlitePreferences::Open(const std::filesystem::path& databaseFile) {
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(databaseFile.c_str(), &database,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    database_.reset(database);
    if (opened != SQLITE_OK) {
        throw OpenFailure(database ? sqlite3_errmsg(database) : sqlite3_errstr(opened),
                          IsDamage(opened));
    }
    // SQLite opens a file it may not write read-only instead of failing.
    if (sqlite3_db_readonly(database, "main") == 1) {
        throw OpenFailure("the file cannot be written (read-only)", false);
    }
    sqlite3_busy_timeout(database, static_cast<int>(settings_.busyTimeout.count()));
    // This process is the file's only user: the lock taken at the first read and write is kept
    // until the store closes, reads skip the shared-memory index, and a second client is refused.
    Execute("PRAGMA locking_mode=EXCLUSIVE");
    // Checked before anything is written, so that a file set aside is the file as it was found.
    {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        const int stepped = sqlite3_step(check.get());
        if (stepped != SQLITE_ROW) {
            throw OpenFailure(Reason(database_.get(), stepped), IsDamage(stepped));
        }
        if (const auto verdict = ColumnText(check.get(), 0); verdict != "ok") {
            throw OpenFailure("damaged: " + verdict, true);
        }
    }
    {
        // Ours when it has our three columns, whatever else a later version added beside them.
        const Statement shape = Prepare(
            "SELECT count(*), count(CASE WHEN name IN ('key', 'kind', 'value') THEN 1 END) "
            "FROM pragma_table_info('preferences')");
        if (const int stepped = sqlite3_step(shape.get()); stepped != SQLITE_ROW) {
            throw OpenFailure(Reason(database_.get(), stepped), false);
        }
        // No columns: no table yet, made below.
        const int columns = sqlite3_column_int(shape.get(), 0);
        if (columns > 0 && sqlite3_column_int(shape.get(), 1) != 3) {
            throw OpenFailure("its preferences table has another shape", true);
        }
    }
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute(
        "CREATE TABLE IF NOT EXISTS preferences ("
        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
    // The write lock now, so that a second client is refused at its start, not at its first
    // change.
    Execute("BEGIN EXCLUSIVE; COMMIT");
    upsert_ = Prepare("INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)");
    select_ = Prepare("SELECT kind, value FROM preferences WHERE key = ?1");
    delete_ = Prepare("DELETE FROM preferences WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM preferences");
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    checkpoint_ = Prepare("PRAGMA wal_checkpoint(FULL)");
}

void SqlitePreferences::Close() {
    for (Statement* statement :
         {&upsert_, &select_, &delete_, &deleteAll_, &begin_, &commit_, &rollback_, &checkpoint_}) {
        statement->reset();
    }
    database_.reset();
}

std::filesystem::path SqlitePreferences::ConfiguredDatabaseFile() {
    using Engine::HostSettings::Get;
    if (auto file = Get(Engine::HostSettings::PreferencesFile); !file.empty()) return file;
    if (auto directory = Get(Engine::HostSettings::DataDirectory); !directory.empty()) {
        return std::filesystem::path(directory) / "preferences.db";
    }
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        base = data;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / "norvale" / "preferences.db";
}

SqlitePreferences::Statement SqlitePreferences::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT,
                                            &statement, nullptr);
    if (prepared != SQLITE_OK) {
        throw OpenFailure(Reason(database_.get(), prepared), IsDamage(prepared));
    }
    return Statement(statement);
}

void SqlitePreferences::Execute(const char* sql) const {
    char* error = nullptr;
    const int executed = sqlite3_exec(database_.get(), sql, nullptr, nullptr, &error);
    if (executed != SQLITE_OK) {
        std::string message = (executed & 0xff) == SQLITE_BUSY ? kInUse
                              : error                          ? error
                                                               : sqlite3_errmsg(database_.get());
        sqlite3_free(error);
        throw OpenFailure(message, IsDamage(executed));
    }
}

// Changes ---------------------------------------------------------------------------------------

void SqlitePreferences::Enqueue(Change change) {
    if (change.op == Change::Op::RemoveAll) {
        pending_.clear();
    } else {
        // Only the latest change of a key matters, and one of every key after it is removed.
        std::erase_if(pending_, [&](const Change& earlier) {
            return earlier.op != Change::Op::RemoveAll && earlier.key == change.key;
        });
    }
    pending_.push_back(std::move(change));
}

void SqlitePreferences::Apply(Change change) {
    std::lock_guard lock(mutex_);
    flushed_ = false;
    const bool firstTry = pending_.empty();
    Enqueue(std::move(change));
    sqlite3_busy_timeout(database_.get(),
                         firstTry ? static_cast<int>(settings_.busyTimeout.count()) : 0);
    Settle(WritePending());
}

bool SqlitePreferences::Step(sqlite3_stmt* statement) {
    ResetOnExit reset(statement);
    const int stepped = sqlite3_step(statement);
    if (stepped == SQLITE_DONE || stepped == SQLITE_ROW) return true;
    lastFailure_ = sqlite3_errmsg(database_.get());
    return false;
}

bool SqlitePreferences::WritePending() {
    if (!Step(begin_.get())) return false;
    for (const Change& change : pending_) {
        sqlite3_stmt* statement = nullptr;
        switch (change.op) {
            case Change::Op::RemoveAll:
                statement = deleteAll_.get();
                break;
            case Change::Op::Remove:
                statement = delete_.get();
                BindText(statement, 1, change.key);
                break;
            case Change::Op::Put:
                statement = upsert_.get();
                BindText(statement, 1, change.key);
                if (const auto* number = std::get_if<std::int32_t>(&change.value)) {
                    sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int));
                    sqlite3_bind_int(statement, 3, *number);
                } else if (const auto* real = std::get_if<float>(&change.value)) {
                    sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float));
                    // A double holds every float exactly, so the value reads back bit for bit.
                    sqlite3_bind_double(statement, 3, static_cast<double>(*real));
                } else {
                    sqlite3_bind_int(statement, 2, static_cast<int>(Kind::String));
                    BindText(statement, 3, std::get<std::string>(change.value));
                }
                break;
        }
        if (!Step(statement)) {
            const std::string reason = lastFailure_;
            if (sqlite3_get_autocommit(database_.get()) == 0) Step(rollback_.get());
            lastFailure_ = reason;
            return false;
        }
    }
    if (Step(commit_.get())) return true;
    const std::string reason = lastFailure_;
    if (sqlite3_get_autocommit(database_.get()) == 0) Step(rollback_.get());
    lastFailure_ = reason;
    return false;
}

void SqlitePreferences::Settle(bool written) {
    if (written) {
        unsynced_ = true;
        pending_.clear();
        if (retry_) {
            retry_->Dispose();
            retry_.reset();
        }
        if (failureReported_) {
            failureReported_ = false;
            Engine::ConsoleLog::Info("Preferences: the changes kept in memory are stored now");
        }
        return;
    }
    if (!failureReported_) {
        failureReported_ = true;
        ReportFailure("Preferences could not be written to " + file_.string() + " (" +
                      lastFailure_ +
                      "); the changes are kept in memory and written again until they land");
    }
    ScheduleRetry();
}

void SqlitePreferences::ScheduleRetry() {
    if (retry_ || !Platform::HasFrameLoop()) return;
    retry_ = Platform::CurrentFrameLoop().MainThreadScheduler()->Schedule(
        [target = retryTarget_] {
            const std::lock_guard lock(target->mutex);
            if (target->store != nullptr) target->store->Retry();
        },
        settings_.retryDelay);
}

void SqlitePreferences::Retry() {
    std::lock_guard lock(mutex_);
    retry_.reset();
    if (pending_.empty()) return;
    sqlite3_busy_timeout(database_.get(), 0);
    Settle(WritePending());
}

bool SqlitePreferences::Flush() {
    std::lock_guard lock(mutex_);
    flushed_ = true;
    if (pending_.empty()) return true;
    sqlite3_busy_timeout(database_.get(), static_cast<int>(settings_.busyTimeout.count()));
    if (WritePending()) {
        Settle(true);
        return true;
    }
    ReportFailure("Preferences could not be written to " + file_.string() + " (" + lastFailure_ +
                  "); " + std::to_string(pending_.size()) +
                  " changes kept in memory are lost when the client ends");
    return false;
}

std::size_t SqlitePreferences::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void SqlitePreferences::SetInt(std::string_view key, std::int32_t value) {
    Apply({Change::Op::Put, std::string(key), value});
}

void SqlitePreferences::SetFloat(std::string_view key, float value) {
    Apply({Change::Op::Put, std::string(key), value});
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    Apply({Change::Op::Put, std::string(key), std::string(value)});
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    Apply({Change::Op::Remove, std::string(key), {}});
}

void SqlitePreferences::DeleteAll() {
    Apply({Change::Op::RemoveAll, {}, {}});
}

void SqlitePreferences::Save() {
    std::lock_guard lock(mutex_);
    if (!pending_.empty()) {
        sqlite3_busy_timeout(database_.get(), 0);
        Settle(WritePending());
        if (!pending_.empty()) return;
    }
    // Nothing committed since the last Save: nothing to sync.
    if (!unsynced_) return;
    // The log holds every commit: syncing it is what makes them survive losing power. Only when
    // it cannot be reached is it moved into the database by a checkpoint, which syncs both.
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) ==
            SQLITE_OK &&
        log != nullptr && log->pMethods != nullptr) {
        if (const int synced = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL); synced != SQLITE_OK) {
            Engine::ConsoleLog::Error(std::string("Preferences could not save the store: ") +
                                      sqlite3_errstr(synced));
            return;
        }
        unsynced_ = false;
        return;
    }
    ResetOnExit reset(checkpoint_.get());
    // The checkpoint answers one row (busy, log pages, checkpointed pages).
    const int stepped = sqlite3_step(checkpoint_.get());
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) {
        Engine::ConsoleLog::Error(std::string("Preferences could not save the store: ") +
                                  sqlite3_errmsg(database_.get()));
        return;
    }
    unsynced_ = false;
}

// Reads -----------------------------------------------------------------------------------------

SqlitePreferences::PendingView SqlitePreferences::Pending(std::string_view key) const {
    for (auto change = pending_.rbegin(); change != pending_.rend(); ++change) {
        if (change->op == Change::Op::RemoveAll) return {.known = true, .change = nullptr};
        if (change->key != key) continue;
        return {.known = true, .change = change->op == Change::Op::Put ? &*change : nullptr};
    }
    return {};
}

template <class T>
T SqlitePreferences::Read(std::string_view key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    if (const PendingView pending = Pending(key); pending.known) {
        if (pending.change == nullptr) return defaultValue;
        const T* value = std::get_if<T>(&pending.change->value);
        return value ? *value : defaultValue;
    }
    sqlite3_stmt* statement = select_.get();
    ResetOnExit reset(statement);
    BindText(statement, 1, key);
    if (sqlite3_step(statement) != SQLITE_ROW ||
        sqlite3_column_int(statement, 0) != static_cast<int>(KindOf<T>())) {
        return defaultValue;
    }
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return sqlite3_column_int(statement, 1);
    } else if constexpr (std::is_same_v<T, float>) {
        return static_cast<float>(sqlite3_column_double(statement, 1));
    } else {
        return ColumnText(statement, 1);
    }
}

std::int32_t SqlitePreferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Read<std::int32_t>(key, defaultValue);
}

float SqlitePreferences::GetFloat(std::string_view key, float defaultValue) const {
    return Read<float>(key, defaultValue);
}

std::string SqlitePreferences::GetString(std::string_view key,
                                         std::string_view defaultValue) const {
    return Read<std::string>(key, std::string(defaultValue));
}

bool SqlitePreferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const PendingView pending = Pending(key); pending.known) return pending.change != nullptr;
    sqlite3_stmt* statement = select_.get();
    ResetOnExit reset(statement);
    BindText(statement, 1, key);
    return sqlite3_step(statement) == SQLITE_ROW;
}

}  // namespace Norvale::Host
