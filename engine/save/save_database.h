#pragma once
// SaveDatabase: the game's only save file, a key-value store of ints, floats and strings in SQLite.
//
// The file is a contract: table prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) with kind 0
// int, 1 float, 2 string. Keys and their kinds never change between versions, so old saves load.
//
// The game writes some keys every frame and never asks for a flush, so every read and write goes to
// an in-memory copy; Flush writes the keys changed since the last flush in one transaction. The engine
// flushes at most once a second, at every scene load and at quit. A process killed at any moment
// leaves the file as of its last complete flush (SQLite's WAL journal makes each flush atomic).
//
// One running copy of the game owns a save file at a time (an advisory lock on "<path>.lock"); a file
// that can't be used as a save is never written, and `status()` says why, for the one notice the game
// shows at start.
//
// SaveStore is the static face game code uses (SaveStore::GetInt("Money")); it acts on the current
// engine's database.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class SaveKind : int { Int = 0, Float = 1, String = 2 };

// What Open found at the path. Everything but Ok is worth telling the player once.
enum class SaveStatus {
    Ok,            // the file is the save; every flush writes it
    MovedForeign,  // the file was not a Haulier save: moved aside unchanged, a new save started
    MovedDamaged,  // the file was a damaged save: moved aside unchanged, a new save started
    ReadOnly,      // the file refuses writes: its keys are played from memory, nothing is saved
    InUse,         // another running copy of the game owns it: an empty store in memory, nothing saved
    Unavailable,   // the file can't be used now (held by another program, a disk error): memory only
};

// The notice for a status: `detail` is where a moved file went, else the save's path.
struct SaveNotice {
    SaveStatus status = SaveStatus::Ok;
    std::string detail;
};

class SaveFileLock;

class SaveDatabase {
public:
    // Opens (or creates) a save file; never null. A file that is not a Haulier save (garbage, another
    // schema, a prefs table that refuses the game's rows) or a damaged one is moved aside unchanged to
    // "<path>.broken-<timestamp>" with one log line and an empty save is started in its place. A file
    // that refuses writes is read into memory and left untouched. A file owned by another running copy,
    // or one that can't be used now (held locked by another program, disk errors, no file can be
    // created), is left as it is and the store lives in memory. `status()` tells which happened.
    static std::unique_ptr<SaveDatabase> Open(const std::string& path);
    // A store that lives in memory only (tests, and a fallback when the disk refuses us).
    static std::unique_ptr<SaveDatabase> OpenInMemory();
    // $XDG_DATA_HOME/haulier/save.db, else ~/.local/share/haulier/save.db.
    static std::string DefaultPath();

    ~SaveDatabase();
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // Whether the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    // Whether the key holds a value of `kind`: for readers that trust a key's presence before reading
    // it, since a Get of another kind gives the default.
    bool HasKey(std::string_view key, SaveKind kind) const;
    std::optional<SaveKind> KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Forgets every key. Written at the next flush together with whatever is set after it, in one
    // transaction, so a wipe that keeps a few keys can never leave the file with none of them.
    void DeleteAll();

    // Writes pending changes in one transaction. False (with a log line) if the write failed; the
    // changes stay pending and are tried again at the next flush.
    bool Flush();
    bool dirty() const { return clearAll_ || !dirty_.empty(); }
    int keyCount() const { return static_cast<int>(values_.size()); }
    const std::string& path() const { return path_; }
    SaveStatus status() const { return status_; }
    // The notice for a status other than Ok, the first time it is asked for; nothing afterwards.
    std::optional<SaveNotice> TakeNotice();
    // Every key and its value as text, sorted (for tests and the developer overlay).
    std::map<std::string, std::string> Snapshot() const;

private:
    using Value = std::variant<int, float, std::string>;
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // How opening the file at path_ went (save_database_open.cpp).
    struct OpenResult {
        SaveStatus status = SaveStatus::Ok;
        std::string why;  // for the log line
    };
    SaveDatabase() = default;
    OpenResult OpenFile();
    OpenResult CheckSchema(bool& fresh);
    OpenResult ProbeWrites();
    bool Prepare();
    bool ReadRows();
    void Close();
    static bool Exec(sqlite3* db, const char* sql);
    static void BindUpsert(sqlite3_stmt* st, const std::string& key, const Value& v);
    // One (key, kind, value) row as the store holds it, or nothing for a row it can't read.
    static std::optional<std::pair<std::string, Value>> DecodeRow(sqlite3_stmt* st);
    template <typename T, typename V>
    void Set(std::string_view key, V value);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::string path_;
    std::unordered_map<std::string, Value, StringHash, std::equal_to<>> values_;
    std::set<std::string, std::less<>> dirty_;  // set or deleted since the last flush
    bool clearAll_ = false;
    bool flushFailing_ = false;
    SaveStatus status_ = SaveStatus::Ok;
    std::string noticeDetail_;
    bool noticeTaken_ = false;
    std::shared_ptr<SaveFileLock> lock_;  // released after the connection closes
};

// The static face of the current engine's save. All calls are safe with no engine (they log once
// and do nothing).
struct SaveStore {
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // The kind the key holds, or nothing when it is absent: for a reader that must keep a value it
    // cannot use as it is (a row of another kind) rather than overwrite it.
    static std::optional<SaveKind> KindOf(std::string_view key);
    static bool HasKey(std::string_view key, SaveKind kind);
    static std::optional<SaveNotice> TakeNotice();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();  // flush now; the game itself never needs it
};

}  // namespace engine
