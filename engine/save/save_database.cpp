#include "engine/save/save_database.h"

#include <sqlite3.h>

#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Runs one statement without results; false on error.
bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (err != nullptr) sqlite3_free(err);
    return rc == SQLITE_OK;
}

std::string Timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves a file that is not a save out of the way, with its journal files, keeping every old copy.
std::string MoveAside(const std::string& path) {
    std::string target = path + ".broken-" + Timestamp();
    for (int n = 2; fs::exists(target); ++n)
        target = path + ".broken-" + Timestamp() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        Debug::LogError("save: could not move the unreadable save '" + path + "' aside: " + ec.message());
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignore;
        if (fs::exists(path + suffix)) fs::rename(path + suffix, target + suffix, ignore);
    }
    return target;
}

// Whether a failed open says the file's contents are not a save (garbage, corrupt, another schema,
// which reports SQLITE_OK from our own checks or SQLITE_ERROR from preparing against it), as opposed
// to the file being out of our reach right now.
bool MeansNotASave(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
        case SQLITE_NOLFS:
        case SQLITE_PROTOCOL:
            return false;
        default:
            return true;
    }
}

}  // namespace

std::string SaveDatabase::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg != nullptr && xdg[0] != '\0') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home != nullptr && home[0] != '\0' ? home : ".") / ".local" / "share";
    }
    return (base / "haulier" / "save.db").string();
}

std::unique_ptr<SaveDatabase> SaveDatabase::OpenInMemory() {
    return std::unique_ptr<SaveDatabase>(new SaveDatabase());
}

std::unique_ptr<SaveDatabase> SaveDatabase::Open(const std::string& path) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    for (int attempt = 0; attempt < 2; ++attempt) {
        std::unique_ptr<SaveDatabase> s(new SaveDatabase());
        s->path_ = path;
        std::string why;
        int rc = sqlite3_open_v2(path.c_str(), &s->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK && s->Load()) return s;
        if (rc == SQLITE_OK) rc = sqlite3_errcode(s->db_);
        why = s->db_ ? sqlite3_errmsg(s->db_) : "cannot open";
        if (why == "not an error") why = "not a Haulier save";
        s->Close();
        // Only a file whose contents are wrong is moved aside. One we merely can't use right now (held
        // locked by another running copy of the game, unreadable, a failing disk) is left alone: moving
        // it would lose a good save.
        if (attempt == 0 && MeansNotASave(rc) && fs::exists(path)) {
            std::string aside = MoveAside(path);
            if (!aside.empty()) {
                Debug::LogError("save: '" + path + "' is not a readable save (" + why + "); moved it to '" +
                                aside + "' and started a new save");
                continue;
            }
        }
        Debug::LogError("save: cannot use '" + path + "' (" + why + ")");
        return nullptr;
    }
    return nullptr;
}

bool SaveDatabase::Load() {
    sqlite3_busy_timeout(db_, 2000);
    // Nothing is written until the file is known to be ours (or new): a file that is not a save is
    // moved aside exactly as it was. Reading the schema is the first read of the file, so garbage
    // fails here.
    bool hasPrefs = false;
    int otherTables = 0;
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr) !=
            SQLITE_OK)
            return false;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (name == "prefs") {
                hasPrefs = true;
            } else if (name.rfind("sqlite_", 0) != 0) {
                ++otherTables;
            }
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return false;
    }
    if (!hasPrefs && otherTables > 0) return false;  // someone else's database
    if (!hasPrefs) {
        return Exec(db_, "PRAGMA journal_mode=WAL") && Exec(db_, "PRAGMA synchronous=NORMAL") &&
               Exec(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)") &&
               Prepare();
    }

    // The columns must be ours, by name and order.
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &st, nullptr) != SQLITE_OK) return false;
        std::vector<std::string> cols;
        while (sqlite3_step(st) == SQLITE_ROW)
            cols.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
        if (cols != std::vector<std::string>{"key", "kind", "value"}) return false;
    }
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) return false;
        bool ok = sqlite3_step(st) == SQLITE_ROW &&
                  std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
        sqlite3_finalize(st);
        if (!ok) return false;
    }
    // Preparing our writes checks what the column names can't: the upsert needs key to be unique.
    if (!Prepare()) return false;
    // WAL makes every flush atomic against a crash at any moment; NORMAL skips the fsync per commit,
    // which can only cost the last flushes on a power cut, never consistency.
    if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=NORMAL")) return false;

    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK)
        return false;
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (k == nullptr) {
            ++skipped;
            continue;
        }
        std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        int kind = sqlite3_column_int(st, 1);
        int type = sqlite3_column_type(st, 2);
        // A value that does not fit its kind (an int past 32 bits, a float past float's range) is
        // treated like an unknown kind rather than silently wrapped or overflowed.
        sqlite3_int64 asInt = sqlite3_column_int64(st, 2);
        double asDouble = sqlite3_column_double(st, 2);
        if (kind == 0 && type == SQLITE_INTEGER && asInt >= INT32_MIN && asInt <= INT32_MAX) {
            values_[key] = static_cast<int>(asInt);
        } else if (kind == 1 && (type == SQLITE_FLOAT || type == SQLITE_INTEGER) &&
                   (!std::isfinite(asDouble) || std::fabs(asDouble) <= static_cast<double>(FLT_MAX))) {
            values_[key] = static_cast<float>(asDouble);
        } else if (kind == 2 && type == SQLITE_TEXT) {
            const unsigned char* v = sqlite3_column_text(st, 2);
            values_[key] = std::string(reinterpret_cast<const char*>(v),
                                       static_cast<size_t>(sqlite3_column_bytes(st, 2)));
        } else {
            ++skipped;  // left in the file untouched; we never write a key we could not read
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return false;
    if (skipped > 0) {
        Debug::LogWarning("save: ignored " + std::to_string(skipped) + " row(s) of an unknown kind in '" +
                          path_ + "'");
    }
    return true;
}

bool SaveDatabase::Prepare() {
    return sqlite3_prepare_v2(db_,
                              "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                              -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) == SQLITE_OK;
}

void SaveDatabase::Close() {
    if (upsert_ != nullptr) sqlite3_finalize(upsert_);
    if (remove_ != nullptr) sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
}

SaveDatabase::~SaveDatabase() {
    // A destructor must not throw; the only thing Flush can throw is running out of memory.
    try {
        Flush();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("save: the last write failed: ") + e.what());
    }
    Close();
}

// ---- values ------------------------------------------------------------------------------------

int SaveDatabase::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float SaveDatabase::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string SaveDatabase::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

bool SaveDatabase::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<SaveKind> SaveDatabase::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return static_cast<SaveKind>(it->second.index());
}

namespace {
// "Unchanged" means the same bits: a NaN written every frame is unchanged, and -0.0 is not 0.0.
bool Same(int a, int b) {
    return a == b;
}
bool Same(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
bool Same(const std::string& a, std::string_view b) {
    return a == b;
}
}  // namespace

// T is the stored type; V is what the caller passed (a string_view for strings, so setting an
// unchanged string allocates nothing).
template <typename T, typename V>
void SaveDatabase::Set(std::string_view key, V value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // The per-frame writers mostly write what is already there: keep that path free of allocation.
        if (const T* old = std::get_if<T>(&it->second); old != nullptr && Same(*old, value)) return;
        it->second = T(value);
    } else {
        values_.emplace(std::string(key), T(value));
    }
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SaveDatabase::SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}
void SaveDatabase::SetFloat(std::string_view key, float value) {
    Set<float>(key, value);
}
void SaveDatabase::SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

void SaveDatabase::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SaveDatabase::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

std::map<std::string, std::string> SaveDatabase::Snapshot() const {
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : values_) {
        if (const int* i = std::get_if<int>(&v)) {
            out[k] = std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&v)) {
            out[k] = std::to_string(*f);
        } else {
            out[k] = std::get<std::string>(v);
        }
    }
    return out;
}

bool SaveDatabase::Flush() {
    if (!dirty()) return true;
    if (db_ == nullptr) {  // in memory: nothing to write
        dirty_.clear();
        clearAll_ = false;
        return true;
    }
    bool ok = Exec(db_, "BEGIN IMMEDIATE");
    if (ok && clearAll_) ok = Exec(db_, "DELETE FROM prefs");
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = *it;
        auto v = values_.find(key);
        sqlite3_stmt* st = v == values_.end() ? remove_ : upsert_;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (v != values_.end()) {
            sqlite3_bind_int(st, 2, static_cast<int>(v->second.index()));
            if (const int* i = std::get_if<int>(&v->second)) {
                sqlite3_bind_int64(st, 3, *i);
            } else if (const float* f = std::get_if<float>(&v->second)) {
                sqlite3_bind_double(st, 3, static_cast<double>(*f));
            } else {
                const std::string& s = std::get<std::string>(v->second);
                sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    if (ok) ok = Exec(db_, "COMMIT");
    if (!ok) {
        std::string why = sqlite3_errmsg(db_);
        Exec(db_, "ROLLBACK");
        if (!flushFailedLogged_) {
            Debug::LogError("save: writing '" + path_ + "' failed (" + why + "); will retry");
            flushFailedLogged_ = true;
        }
        return false;
    }
    flushFailedLogged_ = false;
    dirty_.clear();
    clearAll_ = false;
    return true;
}

// ---- static face -------------------------------------------------------------------------------

namespace {
SaveDatabase* Db() {
    Engine* e = Engine::current();
    if (e == nullptr) {
        Debug::LogOnce("SaveStore:no-engine", LogLevel::Error, "SaveStore used with no engine running");
        return nullptr;
    }
    return &e->save();
}
}  // namespace

int SaveStore::GetInt(std::string_view k, int d) {
    return Db() ? Db()->GetInt(k, d) : d;
}
float SaveStore::GetFloat(std::string_view k, float d) {
    return Db() ? Db()->GetFloat(k, d) : d;
}
std::string SaveStore::GetString(std::string_view k, std::string_view d) {
    return Db() ? Db()->GetString(k, d) : std::string(d);
}
void SaveStore::SetInt(std::string_view k, int v) {
    if (auto* db = Db()) db->SetInt(k, v);
}
void SaveStore::SetFloat(std::string_view k, float v) {
    if (auto* db = Db()) db->SetFloat(k, v);
}
void SaveStore::SetString(std::string_view k, std::string_view v) {
    if (auto* db = Db()) db->SetString(k, v);
}
bool SaveStore::HasKey(std::string_view k) {
    return Db() ? Db()->HasKey(k) : false;
}
std::optional<SaveKind> SaveStore::KindOf(std::string_view k) {
    return Db() ? Db()->KindOf(k) : std::nullopt;
}
void SaveStore::DeleteKey(std::string_view k) {
    if (auto* db = Db()) db->DeleteKey(k);
}
void SaveStore::DeleteAll() {
    if (auto* db = Db()) db->DeleteAll();
}
void SaveStore::Save() {
    if (auto* db = Db()) db->Flush();
}

}  // namespace engine
