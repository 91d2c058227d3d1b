// Writing then reading a 100-byte text through the preferences store, against the same two
// statements on a bare sqlite3 connection: prepared once, the same table, the same journal
// settings (write-ahead log, synchronous=NORMAL), each write its own transaction.

#include "host/prefs/SqlitePreferences.h"
#include "testing/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

// The payload of both benchmarks, so they store and read the same 100 bytes. At namespace scope it
// outlives the statements that are bound to its memory.
const std::string Value(100, 'v');

// Opening, table creation and statement preparation happen before the loop, so the time covers
// binding, stepping, resetting and one string copy.
void BM_BareSqliteSetThenGet(benchmark::State& state) {
    const Norvale::Testing::TemporaryDirectory directory("prefs-bench");
    sqlite3* database = nullptr;
    sqlite3_open_v2((directory.Path() / "bare.db").c_str(), &database,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(database, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(database, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(database,
                 "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                 "value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v3(database,
                       "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    sqlite3_prepare_v3(database, "SELECT kind, value FROM preferences WHERE key = ?1", -1,
                       SQLITE_PREPARE_PERSISTENT, &select, nullptr);
    const std::string key = "Norvale.Missions.Cache";
    for (auto _ : state) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so key and
        // Value must stay alive and unchanged while bound.
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // This kind must match the one the SELECT's result is tested for below; otherwise read
        // stays empty and the copy is not measured.
        sqlite3_bind_int(upsert, 2, 2);
        sqlite3_bind_text(upsert, 3, Value.data(), static_cast<int>(Value.size()), SQLITE_STATIC);
        sqlite3_step(upsert);
        // A stepped statement refuses new bindings until it is reset, so the next iteration
        // depends on this.
        sqlite3_reset(upsert);

        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        std::string read;
        if (sqlite3_step(select) == SQLITE_ROW && sqlite3_column_int(select, 0) == 2) {
            // The column's pointer is valid only until the statement is stepped, reset or
            // finalized, so the copy comes before the reset.
            read.assign(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                        static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
        }
        // The SELECT stopped at its first row and still holds a read transaction; the reset ends
        // it before the next write.
        sqlite3_reset(select);
        benchmark::DoNotOptimize(read);
    }
    // Both statements go before the connection, which sqlite3_close_v2 would otherwise keep half
    // open until they were finalized.
    sqlite3_finalize(upsert);
    sqlite3_finalize(select);
    sqlite3_close_v2(database);
}
BENCHMARK(BM_BareSqliteSetThenGet);

void BM_PreferencesSetThenGet(benchmark::State& state) {
    const Norvale::Testing::TemporaryDirectory directory("prefs-bench");
    Norvale::Host::SqlitePreferences store(directory.Path() / "preferences.db");
    for (auto _ : state) {
        store.SetString("Norvale.Missions.Cache", Value);
        auto read = store.GetString("Norvale.Missions.Cache", "");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_PreferencesSetThenGet);

}  // namespace
