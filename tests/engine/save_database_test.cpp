// SaveDatabase / SaveStore: the preferences semantics, persistence, the flush rules, what happens to a
// file that is not a save, and crash consistency with a writer killed mid-session.
#include "engine/save/save_database.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;

// A fresh directory per test, removed afterwards.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "haulier-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        path_ = (dir_ / "save.db").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::unique_ptr<SaveDatabase> Open() {
        auto db = SaveDatabase::Open(path_);
        EXPECT_NE(db, nullptr);
        return db;
    }
    std::vector<fs::path> BrokenCopies() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            std::string name = e.path().filename().string();
            if (name.rfind("save.db.broken-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                out.push_back(e.path());
        }
        return out;
    }
    // Runs SQL on the file with a connection of its own, outside SaveDatabase.
    void RawExec(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }
    // The rows of prefs as the file holds them: key -> value as text.
    std::map<std::string, std::string> RawRows() const {
        std::map<std::string, std::string> rows;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr), SQLITE_OK);
        while (st != nullptr && sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* v = sqlite3_column_text(st, 1);
            rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                v ? reinterpret_cast<const char*>(v) : "";
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }
    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteFile(const fs::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    fs::path dir_;
    std::string path_;
};

// What every getter must report for a key that holds `expected` (or nothing).
void ExpectKey(const SaveDatabase& db, const std::string& key, const std::optional<Value>& expected) {
    SCOPED_TRACE("key '" + key + "'");
    const int* i = expected ? std::get_if<int>(&*expected) : nullptr;
    const float* f = expected ? std::get_if<float>(&*expected) : nullptr;
    const std::string* s = expected ? std::get_if<std::string>(&*expected) : nullptr;
    EXPECT_EQ(db.HasKey(key), expected.has_value());
    EXPECT_EQ(db.GetInt(key), i ? *i : 0);
    EXPECT_EQ(db.GetInt(key, -7), i ? *i : -7);
    EXPECT_EQ(db.GetFloat(key), f ? *f : 0.0f);
    EXPECT_EQ(db.GetFloat(key, 2.5f), f ? *f : 2.5f);
    EXPECT_EQ(db.GetString(key), s ? *s : "");
    EXPECT_EQ(db.GetString(key, "fallback"), s ? *s : "fallback");
}

// Each case runs on a file store, is checked, flushed, and checked again after reopening: the
// in-memory view and the file must agree on every one.
TEST_F(SaveFileTest, SemanticsHoldInMemoryAndAfterReopen) {
    struct Case {
        const char* what;
        std::function<void(SaveDatabase&)> act;
        std::vector<std::pair<std::string, std::optional<Value>>> expect;
    };
    const std::string emoji = "\xC4\x9F\xF0\x9F\x9A\x9A";
    const std::string withNul("a\0b", 3);
    const Case cases[] = {
        {"absent key reads as the defaults", [](SaveDatabase&) {}, {{"Money", std::nullopt}}},
        {"int", [](SaveDatabase& d) { d.SetInt("Money", 1500); }, {{"Money", 1500}}},
        {"float", [](SaveDatabase& d) { d.SetFloat("SavedHour", 13.75f); }, {{"SavedHour", 13.75f}}},
        {"string", [&](SaveDatabase& d) { d.SetString("Company", emoji); }, {{"Company", emoji}}},
        {"empty string still exists", [](SaveDatabase& d) { d.SetString("Plate0", ""); }, {{"Plate0", ""}}},
        {"string with a NUL byte", [&](SaveDatabase& d) { d.SetString("Raw", withNul); }, {{"Raw", withNul}}},
        {"extremes",
         [](SaveDatabase& d) {
             d.SetInt("lo", INT_MIN);
             d.SetInt("hi", INT_MAX);
             d.SetFloat("tiny", FLT_MIN);
             d.SetFloat("big", -FLT_MAX);
             d.SetFloat("tenth", 0.1f);
         },
         {{"lo", INT_MIN}, {"hi", INT_MAX}, {"tiny", FLT_MIN}, {"big", -FLT_MAX}, {"tenth", 0.1f}}},
        {"a new kind replaces the old one",
         [](SaveDatabase& d) {
             d.SetInt("k", 3);
             d.SetString("k", "three");
         },
         {{"k", std::string("three")}}},
        {"float 1.0 is not int 1", [](SaveDatabase& d) { d.SetFloat("k", 1.0f); }, {{"k", 1.0f}}},
        {"delete one key",
         [](SaveDatabase& d) {
             d.SetInt("gone", 1);
             d.SetInt("kept", 2);
             d.DeleteKey("gone");
             d.DeleteKey("never-there");
         },
         {{"gone", std::nullopt}, {"kept", 2}}},
        {"set again after delete",
         [](SaveDatabase& d) {
             d.SetInt("k", 1);
             d.DeleteKey("k");
             d.SetFloat("k", 4.5f);
         },
         {{"k", 4.5f}}},
        {"DeleteAll then set keeps only the new keys",
         [](SaveDatabase& d) {
             d.SetInt("old", 1);
             d.SetString("older", "x");
             d.DeleteAll();
             d.SetInt("new", 2);
         },
         {{"old", std::nullopt}, {"older", std::nullopt}, {"new", 2}}},
        {"the empty key is a key", [](SaveDatabase& d) { d.SetInt("", 9); }, {{"", 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove(path_, ec);
        fs::remove(path_ + "-wal", ec);
        fs::remove(path_ + "-shm", ec);
        {
            auto db = Open();
            ASSERT_NE(db, nullptr);
            c.act(*db);
            for (const auto& [key, value] : c.expect) ExpectKey(*db, key, value);
            EXPECT_TRUE(db->Flush());
            EXPECT_FALSE(db->dirty());
        }
        auto reopened = Open();
        ASSERT_NE(reopened, nullptr);
        for (const auto& [key, value] : c.expect) ExpectKey(*reopened, key, value);
        EXPECT_EQ(reopened->keyCount(),
                  static_cast<int>(std::count_if(c.expect.begin(), c.expect.end(),
                                                 [](const auto& e) { return e.second.has_value(); })));
    }
}

// The per-frame writers set what is already there; that must leave nothing to flush.
TEST_F(SaveFileTest, SettingAnUnchangedValueIsANoOp) {
    auto db = Open();
    ASSERT_NE(db, nullptr);
    db->SetInt("i", 5);
    db->SetFloat("f", 0.5f);
    db->SetFloat("nan", std::nanf(""));
    db->SetString("s", std::string(100, 'x'));  // long enough to live on the heap
    ASSERT_TRUE(db->Flush());

    struct Case {
        const char* what;
        std::function<void(SaveDatabase&)> act;
        bool dirty;
    };
    const Case cases[] = {
        {"same int", [](SaveDatabase& d) { d.SetInt("i", 5); }, false},
        {"same float", [](SaveDatabase& d) { d.SetFloat("f", 0.5f); }, false},
        {"same NaN", [](SaveDatabase& d) { d.SetFloat("nan", std::nanf("")); }, false},
        {"same string", [](SaveDatabase& d) { d.SetString("s", std::string(100, 'x')); }, false},
        {"deleting an absent key", [](SaveDatabase& d) { d.DeleteKey("absent"); }, false},
        {"new int", [](SaveDatabase& d) { d.SetInt("i", 6); }, true},
        {"same number, other kind", [](SaveDatabase& d) { d.SetFloat("i", 5.0f); }, true},
        {"new key", [](SaveDatabase& d) { d.SetInt("other", 0); }, true},
        {"delete", [](SaveDatabase& d) { d.DeleteKey("s"); }, true},
        {"DeleteAll", [](SaveDatabase& d) { d.DeleteAll(); }, true},
    };
    for (const Case& c : cases) {
        c.act(*db);
        EXPECT_EQ(db->dirty(), c.dirty) << c.what;
        ASSERT_TRUE(db->Flush());
    }
}

// DeleteAll is written together with the keys set after it, in the same transaction.
TEST_F(SaveFileTest, DeleteAllAndLaterSetsLandInOneFlush) {
    {
        auto db = Open();
        db->SetInt("a", 1);
        db->SetInt("b", 2);
        ASSERT_TRUE(db->Flush());
        db->DeleteAll();
        db->SetInt("c", 3);
        EXPECT_EQ(db->keyCount(), 1);
        EXPECT_EQ(RawRows().size(), 2u);  // nothing written before the flush
        ASSERT_TRUE(db->Flush());
        EXPECT_EQ(RawRows(), (std::map<std::string, std::string>{{"c", "3"}}));
    }
    // A DeleteAll with nothing after it empties the file on flush.
    auto db = Open();
    db->DeleteAll();
    ASSERT_TRUE(db->Flush());
    EXPECT_TRUE(RawRows().empty());
}

TEST_F(SaveFileTest, FileFormatIsTheDocumentedTable) {
    {
        auto db = Open();
        db->SetInt("i", 1);
        db->SetFloat("f", 0.25f);
        db->SetString("s", "x");
    }  // closing flushes
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(raw, "SELECT key, kind, typeof(value) FROM prefs ORDER BY key", -1, &st, nullptr),
        SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + " " +
                       std::to_string(sqlite3_column_int(st, 1)) + " " +
                       reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
    }
    sqlite3_finalize(st);
    ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    std::string mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(raw);
    EXPECT_EQ(rows, (std::vector<std::string>{"f 1 real", "i 0 integer", "s 2 text"}));
    EXPECT_EQ(mode, "wal");
}

TEST_F(SaveFileTest, AFileThatIsNotASaveIsMovedAsideAndTheGameStartsEmpty) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    auto validSave = [&] {
        auto db = Open();
        for (int i = 0; i < 300; ++i) db->SetString("key" + std::to_string(i), std::string(200, 'v'));
    };
    const Case cases[] = {
        {"garbage bytes",
         [&] {
             std::mt19937 rng(5);
             std::string bytes = "not a database at all\n";
             for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(rng());
             WriteFile(path_, bytes);
         }},
        {"truncated in the middle",
         [&] {
             validSave();
             fs::resize_file(path_, fs::file_size(path_) / 2);
         }},
        {"truncated inside the header",
         [&] {
             validSave();
             fs::resize_file(path_, 60);
         }},
        {"another program's database", [&] { RawExec("CREATE TABLE users(id INTEGER, name TEXT)"); }},
        {"prefs with other columns", [&] { RawExec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"); }},
        {"prefs without a unique key",
         [&] { RawExec("CREATE TABLE prefs(key TEXT, kind INTEGER NOT NULL, value)"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        c.make();
        const std::string original = ReadFile(path_);

        LogCapture log;
        auto db = SaveDatabase::Open(path_);
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->keyCount(), 0);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("not a readable save")) << log.lines()[0].text;
        auto broken = BrokenCopies();
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_TRUE(log.Contains(broken[0].string())) << "the log line names where the old file went";
        EXPECT_TRUE(ReadFile(broken[0]) == original) << "the old file must be moved aside unchanged";

        // The new save in its place works normally.
        db->SetInt("Money", 10);
        db.reset();
        auto again = SaveDatabase::Open(path_);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->GetInt("Money"), 10);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

// A file SQLite reads but with rows we don't understand is still a save: those rows are skipped,
// reported once, and left in the file untouched.
TEST_F(SaveFileTest, RowsOfAnUnknownKindAreSkippedAndKept) {
    RawExec(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
        "INSERT INTO prefs VALUES('good', 0, 5), ('future', 7, 'x'), ('mismatch', 0, 'text'),"
        "('wide', 0, 5000000000), ('huge', 1, 1e300), ('nullkey', 2, NULL);");
    {
        LogCapture log;
        auto db = Open();
        EXPECT_EQ(db->GetInt("good"), 5);
        EXPECT_EQ(db->keyCount(), 1);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(BrokenCopies().empty());
        db->SetInt("good", 6);
    }
    auto rows = RawRows();
    EXPECT_EQ(rows["good"], "6");
    EXPECT_EQ(rows["future"], "x");
    EXPECT_EQ(rows["wide"], "5000000000");
    EXPECT_EQ(rows.size(), 6u);
}

TEST_F(SaveFileTest, AnEmptyFileIsANewSave) {
    WriteFile(path_, "");
    LogCapture log;
    auto db = Open();
    EXPECT_EQ(db->keyCount(), 0);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(BrokenCopies().empty());
}

// A save another program holds locked is not broken: it must be left where it is.
TEST_F(SaveFileTest, ALockedSaveIsNotMovedAside) {
    {
        auto db = Open();
        db->SetInt("Money", 77);
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        auto db = SaveDatabase::Open(path_);
        EXPECT_EQ(db, nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(BrokenCopies().empty());
    }
    sqlite3_close(holder);
    auto db = Open();
    EXPECT_EQ(db->GetInt("Money"), 77);
}

TEST_F(SaveFileTest, CreatesMissingDirectories) {
    path_ = (dir_ / "deeper" / "haulier" / "save.db").string();
    {
        auto db = Open();
        ASSERT_NE(db, nullptr);
        db->SetString("k", "v");
    }
    EXPECT_EQ(Open()->GetString("k"), "v");
}

// The static face acts on the current engine's store, and does nothing harmful without an engine.
TEST_F(SaveFileTest, SaveStoreActsOnTheCurrentEngine) {
    {
        Debug::ResetOnceKeys();
        LogCapture log;
        SaveStore::SetInt("Money", 5);
        EXPECT_EQ(SaveStore::GetInt("Money", 3), 3);
        EXPECT_FALSE(SaveStore::HasKey("Money"));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    Engine engine;
    engine.UseSave(Open());
    SaveStore::SetInt("Money", 5);
    SaveStore::SetString("Name", "Ayşe");
    EXPECT_TRUE(SaveStore::HasKey("Money"));
    SaveStore::DeleteKey("Money");
    SaveStore::SetFloat("Hour", 6.5f);
    SaveStore::Save();
    auto other = SaveDatabase::Open(path_);  // a second reader sees the flushed state
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->HasKey("Money"));
    EXPECT_EQ(other->GetString("Name"), "Ayşe");
    EXPECT_EQ(other->GetFloat("Hour"), 6.5f);
}

// ---- crash consistency -----------------------------------------------------------------------

constexpr int kPairs = 40;

// The writer: every transaction sets all pairs a<i> = b<i> = n (every other one after a DeleteAll),
// flushes, then reports n on the pipe. It never returns.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
    auto db = SaveDatabase::Open(path);
    if (db == nullptr) _exit(2);
    int n = db->GetInt("n");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const std::string padding(300, 'p');  // spreads a transaction over several pages
    while (std::chrono::steady_clock::now() < deadline && getppid() != 1) {
        ++n;
        if (n % 2 == 0) db->DeleteAll();
        for (int i = 0; i < kPairs; ++i) {
            db->SetInt("a" + std::to_string(i), n);
            db->SetString("s" + std::to_string(i), std::to_string(n) + padding);
            db->SetInt("b" + std::to_string(i), n);
        }
        db->SetInt("n", n);
        if (!db->Flush()) _exit(3);
        if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
    _exit(5);
}

TEST_F(SaveFileTest, AWriterKilledMidSessionLeavesEveryFlushWhole) {
    std::mt19937 rng(1234);
    int lastSeen = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(path_, fds[1]);
        }
        close(fds[1]);
        // Let it get going, then kill it at a random moment inside a later flush.
        int acked = 0, n = 0;
        const int target = lastSeen + 5 + round;
        while (acked < target && read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) acked = n;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, code " << WEXITSTATUS(status);
        while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) acked = n;
        close(fds[0]);
        ASSERT_GE(acked, target);

        LogCapture log;
        auto db = SaveDatabase::Open(path_);
        ASSERT_NE(db, nullptr);
        EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
        const int stored = db->GetInt("n");
        // Every acknowledged flush is there; at most one more committed before the report got out.
        EXPECT_GE(stored, acked);
        EXPECT_LE(stored, acked + 1);
        EXPECT_EQ(db->keyCount(), 3 * kPairs + 1);
        for (int i = 0; i < kPairs; ++i) {
            ASSERT_EQ(db->GetInt("a" + std::to_string(i)), stored) << i;
            ASSERT_EQ(db->GetInt("b" + std::to_string(i)), stored) << i;
            ASSERT_EQ(db->GetString("s" + std::to_string(i)), std::to_string(stored) + std::string(300, 'p'))
                << i;
        }
        lastSeen = stored;
    }
}

}  // namespace
}  // namespace engine
