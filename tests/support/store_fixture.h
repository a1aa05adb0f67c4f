// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Store tests run against a real SQLite file in a fresh temporary folder,
// with a registry folder of their own beside it.

#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "store/record_store.h"
#include "store/state_io.h"
#include "tests/support/engine_fixture.h"

namespace tallix::testing {

using Bytes = std::vector<uint8_t>;

struct RawRow {
    int64_t oid;
    Bytes header;
    Bytes data;
};

// A second connection to the file, to see what the store really wrote.
inline std::vector<RawRow> RawRows(const std::filesystem::path& file, const std::string& table) {
    sqlite3* db = nullptr;
    std::vector<RawRow> rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "SELECT oid, header, data FROM \"" + table + "\" ORDER BY oid";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                const auto blob = [&](int column) {
                    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, column));
                    return Bytes(bytes, bytes + sqlite3_column_bytes(statement, column));
                };
                rows.push_back({sqlite3_column_int64(statement, 0), blob(1), blob(2)});
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

// Runs SQL on a second connection; true when it succeeded.
inline bool RawExecute(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The record id a stored header names (0 for a header too short to name one).
inline uint32_t HeaderId(const Bytes& header) {
    uint32_t id = 0;
    if (header.size() >= 12) std::memcpy(&id, header.data() + 8, sizeof id);
    return id;
}

inline Bytes ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <typename T>
Bytes BytesOf(const T& value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    return Bytes(p, p + sizeof value);
}

class StoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "tallix-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        SetRegistryRoot(dir_ / "registry");
    }
    void TearDown() override {
        CloseStore();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path StorePath() const { return dir_ / "tallix.db"; }
    const std::filesystem::path& Dir() const { return dir_; }

    // Opens the store at its path and loads it into freshly reset records.
    bool OpenAndLoad() {
        ResetAllRecords();
        if (!OpenStore(StorePath())) return false;
        return LoadState();
    }

    // Stores a block as it is, bypassing SaveState's version stamping.
    template <typename T>
    void PutRecord(const T& block, RecordId id, size_t size = sizeof(T)) {
        ASSERT_TRUE(OpenStore(StorePath()));
        ASSERT_TRUE(WriteRecord(&block, size, id));
        CloseStore();
    }

private:
    std::filesystem::path dir_;
};

}  // namespace tallix::testing
