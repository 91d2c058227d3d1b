#include "host/prefs/SqlitePreferences.h"

#include "platform_if/config/HostConfiguration.h"
#include "platform_if/log/ConsoleLog.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Norvale::Host {
namespace {

// The kind column: a value read as another kind than it was stored gives the caller's default.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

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

}  // namespace

void SqlitePreferences::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void SqlitePreferences::DatabaseDeleter::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

SqlitePreferences::SqlitePreferences(const std::filesystem::path& databaseFile) {
    if (databaseFile.has_parent_path())
        std::filesystem::create_directories(databaseFile.parent_path());
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(databaseFile.c_str(), &database,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    database_.reset(database);
    if (opened != SQLITE_OK) {
        throw std::runtime_error("Cannot open the preferences database " + databaseFile.string() +
                                 ": " +
                                 (database ? sqlite3_errmsg(database) : sqlite3_errstr(opened)));
    }
    sqlite3_busy_timeout(database_.get(), 2000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute(
        "CREATE TABLE IF NOT EXISTS preferences ("
        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID");
    upsert_ = Prepare("INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)");
    select_ = Prepare("SELECT kind, value FROM preferences WHERE key = ?1");
    exists_ = Prepare("SELECT 1 FROM preferences WHERE key = ?1");
    delete_ = Prepare("DELETE FROM preferences WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM preferences");
    checkpoint_ = Prepare("PRAGMA wal_checkpoint(FULL)");
}

SqlitePreferences::~SqlitePreferences() = default;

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
    if (sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("Cannot prepare the preferences statement: ") +
                                 sqlite3_errmsg(database_.get()));
    }
    return Statement(statement);
}

void SqlitePreferences::Execute(const char* sql) const {
    char* error = nullptr;
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(database_.get());
        sqlite3_free(error);
        throw std::runtime_error("Cannot set up the preferences database: " + message);
    }
}

void SqlitePreferences::Report(std::string_view what, std::string_view key) const {
    Engine::ConsoleLog::Error("Preferences could not " + std::string(what) + " \"" +
                              std::string(key) + "\": " + sqlite3_errmsg(database_.get()));
}

void SqlitePreferences::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    ResetOnExit reset(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) Report(what, key);
}

void SqlitePreferences::SetInt(std::string_view key, std::int32_t value) {
    std::lock_guard lock(mutex_);
    BindText(upsert_.get(), 1, key);
    sqlite3_bind_int(upsert_.get(), 2, static_cast<int>(Kind::Int));
    sqlite3_bind_int(upsert_.get(), 3, value);
    Run(upsert_.get(), "set", key);
}

void SqlitePreferences::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    BindText(upsert_.get(), 1, key);
    sqlite3_bind_int(upsert_.get(), 2, static_cast<int>(Kind::Float));
    // A double holds every float exactly, so the value reads back bit for bit.
    sqlite3_bind_double(upsert_.get(), 3, static_cast<double>(value));
    Run(upsert_.get(), "set", key);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    BindText(upsert_.get(), 1, key);
    sqlite3_bind_int(upsert_.get(), 2, static_cast<int>(Kind::String));
    BindText(upsert_.get(), 3, value);
    Run(upsert_.get(), "set", key);
}

std::int32_t SqlitePreferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(select_.get());
    BindText(select_.get(), 1, key);
    if (sqlite3_step(select_.get()) != SQLITE_ROW ||
        sqlite3_column_int(select_.get(), 0) != static_cast<int>(Kind::Int)) {
        return defaultValue;
    }
    return sqlite3_column_int(select_.get(), 1);
}

float SqlitePreferences::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(select_.get());
    BindText(select_.get(), 1, key);
    if (sqlite3_step(select_.get()) != SQLITE_ROW ||
        sqlite3_column_int(select_.get(), 0) != static_cast<int>(Kind::Float)) {
        return defaultValue;
    }
    return static_cast<float>(sqlite3_column_double(select_.get(), 1));
}

std::string SqlitePreferences::GetString(std::string_view key,
                                         std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(select_.get());
    BindText(select_.get(), 1, key);
    if (sqlite3_step(select_.get()) != SQLITE_ROW ||
        sqlite3_column_int(select_.get(), 0) != static_cast<int>(Kind::String)) {
        return std::string(defaultValue);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_.get(), 1));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(select_.get(), 1));
    return text ? std::string(text, size) : std::string();
}

bool SqlitePreferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(exists_.get());
    BindText(exists_.get(), 1, key);
    return sqlite3_step(exists_.get()) == SQLITE_ROW;
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    BindText(delete_.get(), 1, key);
    Run(delete_.get(), "delete", key);
}

void SqlitePreferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    Run(deleteAll_.get(), "delete", "every key");
}

void SqlitePreferences::Save() {
    std::lock_guard lock(mutex_);
    ResetOnExit reset(checkpoint_.get());
    // The checkpoint answers one row (busy, log pages, checkpointed pages).
    const int stepped = sqlite3_step(checkpoint_.get());
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) Report("save", "the store");
}

}  // namespace Norvale::Host
