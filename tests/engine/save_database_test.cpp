// SaveDatabase / SaveStore: the preferences semantics, persistence, the flush rules, what happens to a
// file that is not a save, and crash consistency with a writer killed mid-session.
#include "engine/save/save_database.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
    // The first column of the first row of a query on the file, as text.
    std::string RawQuery(const std::string& sql) const {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        std::string out;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        if (st != nullptr && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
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

// Files that must not be taken as the save: each is moved aside byte for byte, named in one log line
// that says whether it was damaged or someone else's, told once to the player, and a new save starts.
TEST_F(SaveFileTest, AFileThatIsNotAWritableSaveIsMovedAsideUnchanged) {
    struct Case {
        const char* what;
        std::function<void()> make;
        SaveStatus expected;
    };
    auto validSave = [&] {
        auto db = Open();
        for (int i = 0; i < 300; ++i) db->SetString("key" + std::to_string(i), std::string(200, 'v'));
    };
    const SaveStatus foreign = SaveStatus::MovedForeign;
    const SaveStatus damaged = SaveStatus::MovedDamaged;
    const Case cases[] = {
        {"garbage bytes",
         [&] {
             std::mt19937 rng(5);
             std::string bytes = "not a database at all\n";
             for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(rng());
             WriteFile(path_, bytes);
         },
         foreign},
        {"another program's database", [&] { RawExec("CREATE TABLE users(id INTEGER, name TEXT)"); },
         foreign},
        {"prefs with other columns", [&] { RawExec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"); },
         foreign},
        {"prefs without a unique key",
         [&] { RawExec("CREATE TABLE prefs(key TEXT, kind INTEGER NOT NULL, value)"); }, foreign},
        // The right column names, but every flush would fail: found by a test write at open.
        {"prefs with an integer key",
         [&] { RawExec("CREATE TABLE prefs(key INTEGER PRIMARY KEY, kind INTEGER NOT NULL, value)"); },
         foreign},
        {"a STRICT prefs of other types",
         [&] {
             RawExec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value INTEGER) STRICT");
         },
         foreign},
        {"a CHECK that refuses strings",
         [&] {
             RawExec(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL CHECK(kind < 2), value)");
         },
         foreign},
        {"a value column that turns text into numbers",
         [&] { RawExec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value NUMERIC)"); },
         foreign},
        {"a view named prefs",
         [&] {
             RawExec(
                 "CREATE TABLE t(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                 "INSERT INTO t VALUES('Money', 0, 5);"
                 "CREATE VIEW prefs AS SELECT * FROM t");
         },
         foreign},
        {"truncated in the middle",
         [&] {
             validSave();
             fs::resize_file(path_, fs::file_size(path_) / 2);
         },
         damaged},
        {"truncated inside the header",
         [&] {
             validSave();
             fs::resize_file(path_, 60);
         },
         damaged},
        {"a page scribbled over",
         [&] {
             validSave();
             std::string bytes = ReadFile(path_);
             for (size_t i = 4096 * 3 + 8; i < 4096 * 3 + 400; ++i) bytes[i] = static_cast<char>(i * 7);
             WriteFile(path_, bytes);
         },
         damaged},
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
        EXPECT_EQ(db->status(), c.expected);
        ASSERT_EQ(log.lines().size(), 1u) << log.lines()[0].text;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains(c.expected == damaged ? "is a damaged save" : "is not a Haulier save"))
            << log.lines()[0].text;
        auto broken = BrokenCopies();
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_TRUE(log.Contains(broken[0].string())) << "the log line names where the old file went";
        EXPECT_TRUE(ReadFile(broken[0]) == original) << "the old file must be moved aside unchanged";
        auto notice = db->TakeNotice();
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->status, c.expected);
        EXPECT_EQ(notice->detail, broken[0].string());
        EXPECT_FALSE(db->TakeNotice().has_value()) << "the player is told once";

        // The new save in its place works normally.
        db->SetInt("Money", 10);
        db.reset();
        auto again = SaveDatabase::Open(path_);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->status(), SaveStatus::Ok);
        EXPECT_EQ(again->GetInt("Money"), 10);
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

// Files that are the save but carry something hostile: they stay where they are and work, and what
// the game can't read is left alone.
TEST_F(SaveFileTest, HostileContentsOfARealSaveAreDisarmed) {
    const char* prefs = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);";
    struct Case {
        const char* what;
        std::string sql;
        std::function<void(SaveDatabase&)> check;
    };
    const Case cases[] = {
        // Triggers never run: one refuses every write, one recurses, one records what it saw.
        {"triggers",
         std::string(prefs) +
             "INSERT INTO prefs VALUES('Money', 0, 5);"
             "CREATE TABLE seen(n);"
             "CREATE TRIGGER spy AFTER INSERT ON prefs BEGIN INSERT INTO seen VALUES(1); END;"
             "CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;"
             "CREATE TRIGGER loop AFTER DELETE ON prefs BEGIN DELETE FROM prefs WHERE key = old.key; END;",
         [&](SaveDatabase& db) {
             EXPECT_EQ(db.GetInt("Money"), 5);
             db.SetInt("Money", 6);
             db.SetInt("New", 1);
             db.DeleteKey("New");
             db.SetInt("Other", 2);
             ASSERT_TRUE(db.Flush());
             EXPECT_EQ(RawRows(), (std::map<std::string, std::string>{{"Money", "6"}, {"Other", "2"}}));
             EXPECT_EQ(RawQuery("SELECT count(*) FROM seen"), "0");
         }},
        // A kind past 32 bits is unknown, not kind 0; it stays as it is until the game writes that key.
        {"a 64-bit kind",
         std::string(prefs) + "INSERT INTO prefs VALUES('wide', 4294967296, 5), ('Money', 0, 5);",
         [&](SaveDatabase& db) {
             EXPECT_FALSE(db.HasKey("wide"));
             EXPECT_EQ(db.GetInt("wide", -1), -1);
             db.SetInt("Money", 6);
             ASSERT_TRUE(db.Flush());
             EXPECT_EQ(RawQuery("SELECT kind || ':' || value FROM prefs WHERE key = 'wide'"), "4294967296:5");
             db.SetString("wide", "mine");
             ASSERT_TRUE(db.Flush());
             EXPECT_EQ(RawQuery("SELECT kind || ':' || value FROM prefs WHERE key = 'wide'"), "2:mine");
         }},
        // "SavedHour" is a float; stored as an int it is there, but not as the float a reader wants.
        {"an int hour",
         std::string(prefs) + "INSERT INTO prefs VALUES('SavedHour', 0, 17), ('SavedMinute', 0, 19);",
         [&](SaveDatabase& db) {
             EXPECT_TRUE(db.HasKey("SavedHour"));
             EXPECT_FALSE(db.HasKey("SavedHour", SaveKind::Float));
             EXPECT_TRUE(db.HasKey("SavedHour", SaveKind::Int));
             EXPECT_TRUE(db.HasKey("SavedMinute", SaveKind::Int));
             EXPECT_FALSE(db.HasKey("Absent", SaveKind::Int));
             EXPECT_EQ(db.GetFloat("SavedHour"), 0.0f) << "a read of the wrong kind still gives the default";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        RawExec(c.sql);
        LogCapture log;
        auto db = Open();
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->status(), SaveStatus::Ok);
        EXPECT_FALSE(db->TakeNotice().has_value());
        EXPECT_TRUE(BrokenCopies().empty());
        c.check(*db);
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

// A save another program holds locked at start is not broken: it is left where it is, and the game
// plays from memory without writing to it.
TEST_F(SaveFileTest, ASaveLockedAtStartIsLeftAlone) {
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
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->status(), SaveStatus::Unavailable);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(BrokenCopies().empty());
        db->SetInt("Money", 1);
        EXPECT_TRUE(db->Flush());
        EXPECT_EQ(db->TakeNotice()->status, SaveStatus::Unavailable);
    }
    sqlite3_close(holder);
    auto db = Open();
    EXPECT_EQ(db->GetInt("Money"), 77);
}

// Runs `body` in a child process as a player who is not root (so file permissions hold), and returns
// its exit code; the body exits 0 when its checks pass.
int AsPlayer(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// A save the player can't write is kept byte for byte and played from memory, and the player is told.
TEST_F(SaveFileTest, AReadOnlySaveIsPlayedFromMemoryAndLeftUntouched) {
    {
        auto db = Open();
        db->SetInt("Money", 77);
    }
    fs::permissions(dir_, fs::perms::all);  // the folder stays the player's; only the file is locked
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = ReadFile(path_);
    int code = AsPlayer([this] {
        LogCapture log;
        auto db = SaveDatabase::Open(path_);
        if (db->status() != SaveStatus::ReadOnly) return 1;
        if (db->GetInt("Money") != 77) return 2;
        if (!log.Contains("can't be written") || log.lines().size() != 1) return 3;
        auto notice = db->TakeNotice();
        if (!notice || notice->detail != path_ || db->TakeNotice()) return 4;
        db->SetInt("Money", 5);
        if (!db->Flush() || db->GetInt("Money") != 5) return 5;
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(ReadFile(path_) == before);
    EXPECT_TRUE(BrokenCopies().empty());
}

// A second running copy on the same save stands back: an empty store in memory, nothing written, so
// its New Game can't wipe what the first copy is playing.
TEST_F(SaveFileTest, ASecondProcessOnTheSameSaveWritesNothing) {
    {
        auto db = Open();
        db->SetInt("Money", 77);
    }
    int up[2], done[2];
    ASSERT_EQ(pipe(up), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t first = fork();
    if (first == 0) {
        auto db = SaveDatabase::Open(path_);
        char c = db->status() == SaveStatus::Ok ? 'y' : 'n';
        if (write(up[1], &c, 1) != 1) _exit(2);
        if (read(done[0], &c, 1) != 1) _exit(3);
        db->SetInt("Money", 78);
        db.reset();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(up[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    {
        LogCapture log;
        auto second = SaveDatabase::Open(path_);
        EXPECT_EQ(second->status(), SaveStatus::InUse);
        EXPECT_TRUE(log.Contains("in use by another running copy"));
        EXPECT_EQ(second->keyCount(), 0);
        second->DeleteAll();
        second->SetInt("Language", 2);
        EXPECT_TRUE(second->Flush());
        EXPECT_EQ(second->TakeNotice()->status, SaveStatus::InUse);
    }
    EXPECT_EQ(RawRows(), (std::map<std::string, std::string>{{"Money", "77"}}));
    ASSERT_EQ(write(done[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(RawRows(), (std::map<std::string, std::string>{{"Money", "78"}}));
    // Once the first copy has quit, the save is anyone's again.
    EXPECT_EQ(Open()->status(), SaveStatus::Ok);
    for (int fd : {up[0], up[1], done[0], done[1]}) close(fd);
}

// Another program holding the write lock for seconds must not stall the frame: each flush gives up at
// once, the changes wait in memory, and the first flush after the lock is gone writes them.
TEST_F(SaveFileTest, AHeldWriteLockDoesNotStopTheFrames) {
    Engine engine;
    engine.UseSave(Open());
    SaveStore::SetInt("Money", 1);
    SaveStore::Save();
    enum { kWaiting, kLocked, kDone };
    std::atomic<int> holderState{kWaiting};
    std::atomic<bool> framesDone{false};
    // The holder keeps the lock until the frames are done, or 15 s at most: frames that waited on the
    // lock (even a 2 s busy wait per flush, over the ten flushes below) would outlast it.
    std::thread holder([&] {
        sqlite3* db = nullptr;
        sqlite3_open(path_.c_str(), &db);
        sqlite3_busy_timeout(db, 5000);
        bool ok = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (ok) {
            holderState = kLocked;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (!framesDone && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        holderState = kDone;  // from here on the lock no longer counts as held
        if (ok) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    while (holderState == kWaiting) std::this_thread::yield();
    ASSERT_EQ(holderState, kLocked);
    LogCapture log;
    // 600 frames are ten seconds of the engine's clock: ten flush attempts against the held lock.
    const int framesWhileLocked = 600;
    for (int frame = 1; frame <= framesWhileLocked; ++frame) {
        SaveStore::SetInt("Money", frame);
        engine.Tick(1.0f / 60.0f);
    }
    const bool stillLocked = holderState == kLocked;
    framesDone = true;
    holder.join();
    EXPECT_TRUE(stillLocked) << "the frames waited on the lock instead of running on";
    EXPECT_EQ(log.Count("failed"), 1) << "the first failure is logged, not every retry";
    EXPECT_TRUE(engine.save().dirty());
    for (int i = 0; i < 61; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_FALSE(engine.save().dirty());
    EXPECT_EQ(log.Count("works again"), 1);
    EXPECT_EQ(RawRows()["Money"], std::to_string(framesWhileLocked));
}

// The WAL is checkpointed and cut back often enough to stay small through a session, even after one
// flush much larger than the limit.
TEST_F(SaveFileTest, TheJournalStaysSmall) {
    auto db = Open();
    const std::string filler(1000, 'x');
    for (int i = 0; i < 3000; ++i) db->SetString("big" + std::to_string(i), filler + std::to_string(i));
    ASSERT_TRUE(db->Flush());
    std::uintmax_t largest = 0;
    for (int flush = 0; flush < 400; ++flush) {
        for (int k = 0; k < 20; ++k) db->SetInt("k" + std::to_string(k), flush);
        ASSERT_TRUE(db->Flush());
        if (flush > 0) largest = std::max(largest, fs::file_size(path_ + "-wal"));
    }
    EXPECT_LE(largest, 1024u * 1024u);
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
