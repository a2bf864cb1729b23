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
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class SaveKind : int { Int = 0, Float = 1, String = 2 };

class SaveDatabase {
public:
    // Opens (or creates) a save file. A file that is not a readable save (garbage, corrupt, another
    // schema) is moved aside unchanged to "<path>.broken-<timestamp>" with one log line and an empty
    // save is started in its place. Returns null, with one log line, when the file can't be used now
    // without being broken (held locked by another program, unreadable, disk errors) or no file can be
    // created at `path`; it is then left as it is.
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
    bool HasKey(std::string_view key) const;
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
    // Every key and its value as text, sorted (for tests and the developer overlay).
    std::map<std::string, std::string> Snapshot() const;

private:
    using Value = std::variant<int, float, std::string>;
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    SaveDatabase() = default;
    bool Prepare();
    bool Load();
    void Close();
    template <typename T, typename V>
    void Set(std::string_view key, V value);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::string path_;
    std::unordered_map<std::string, Value, StringHash, std::equal_to<>> values_;
    std::set<std::string, std::less<>> dirty_;  // set or deleted since the last flush
    bool clearAll_ = false;
    bool flushFailedLogged_ = false;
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
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();  // flush now; the game itself never needs it
};

}  // namespace engine
