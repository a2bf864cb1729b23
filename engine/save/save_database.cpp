/*
 * Serves gets and sets from the values_ map and notes which keys changed, leaving SQLite alone
 * until Flush. Setters and DeleteKey put only the key in dirty_; Flush then looks it up in values_
 * and upserts its row if a value is there, or deletes the row if not. DeleteAll raises clearAll_
 * instead, which becomes one table-wide DELETE ahead of the per-key writes. Flush clears both
 * marks after a commit, or when there is no database to write. The SaveStore functions at the end
 * forward to the current engine's store.
 */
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

std::string SaveDatabase::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    // An empty XDG_DATA_HOME counts as unset; a value of /data gives /data/haulier/save.db.
    if (xdg != nullptr && xdg[0] != '\0') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        // With no usable HOME the path is relative, so it depends on the working directory.
        base = fs::path(home != nullptr && home[0] != '\0' ? home : ".") / ".local" / "share";
    }
    return (base / "haulier" / "save.db").string();
}

std::unique_ptr<SaveDatabase> SaveDatabase::OpenInMemory() {
    // db_ stays null in a store built this way, and that is what sends Flush down its in-memory
    // branch.
    return std::unique_ptr<SaveDatabase>(new SaveDatabase());
}

std::optional<SaveNotice> SaveDatabase::TakeNotice() {
    if (status_ == SaveStatus::Ok || noticeTaken_) return std::nullopt;
    noticeTaken_ = true;
    return SaveNotice{status_, noticeDetail_};
}

SaveDatabase::~SaveDatabase() {
    // A destructor must not throw; the only thing Flush can throw is running out of memory.
    try {
        Flush();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("save: the last write failed: ") + e.what());
    }
    // Comes after Flush, which still needs the connection and its prepared statements.
    Close();
}

// ---- values ------------------------------------------------------------------------------------

int SaveDatabase::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Null when the key holds another kind: nothing is converted, so GetInt on a stored float 2.0
    // returns def.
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

bool SaveDatabase::HasKey(std::string_view key, SaveKind kind) const {
    // An absent key gives nullopt, which equals no kind.
    return KindOf(key) == kind;
}

std::optional<SaveKind> SaveDatabase::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Relies on Value listing its alternatives in SaveKind's order. BindUpsert writes the same
    // index to the kind column, so reordering them would misread existing saves.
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
        // Also reached when the kind changes: SetFloat of 3.0 over a stored int 3 replaces it and
        // marks the key dirty.
        it->second = T(value);
    } else {
        values_.emplace(std::string(key), T(value));
    }
    // Looking first avoids building a std::string for a key that is already pending.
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
    // Dirty with no entry in values_ is how Flush recognises a deletion.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SaveDatabase::DeleteAll() {
    values_.clear();
    // Earlier pending keys are covered by the table-wide delete; keys set from now on become dirty
    // again.
    dirty_.clear();
    clearAll_ = true;
}

std::map<std::string, std::string> SaveDatabase::Snapshot() const {
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : values_) {
        if (const int* i = std::get_if<int>(&v)) {
            out[k] = std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&v)) {
            // Six decimals, so 0.5 reads "0.500000" and 0.0000001 reads "0.000000".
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
        // True means nothing is left pending, not that a file was written; read-only stores end
        // here too, as Open closes their connection.
        return true;
    }
    // IMMEDIATE takes the write lock now, so a held file fails before any row is touched.
    bool ok = Exec(db_, "BEGIN IMMEDIATE");
    // Must precede the upserts: after DeleteAll and SetInt("Money", 5), the reverse order would
    // erase the new row.
    if (ok && clearAll_) ok = Exec(db_, "DELETE FROM prefs");
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = *it;
        auto v = values_.find(key);
        sqlite3_stmt* st = remove_;
        if (v != values_.end()) {
            st = upsert_;
            BindUpsert(st, key, v->second);
        } else {
            sqlite3_reset(st);
            // SQLITE_STATIC means SQLite keeps no copy, so the key's bytes in dirty_ must stay put
            // until the step is done.
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    if (ok) ok = Exec(db_, "COMMIT");
    if (!ok) {
        // A file held by another program fails at once (no busy wait on the main thread); everything
        // stays in memory and dirty, and the engine tries again a second later.
        std::string why = sqlite3_errmsg(db_);
        // The error text is copied first because this call can replace it. If BEGIN itself failed
        // there is nothing to roll back, and the result is ignored.
        Exec(db_, "ROLLBACK");
        // One log line per run of failures, until a commit succeeds and resets the flag.
        if (!flushFailing_) {
            Debug::LogError("save: writing '" + path_ + "' failed (" + why + "); will retry every second");
            flushFailing_ = true;
        }
        return false;
    }
    if (flushFailing_) {
        Debug::Log("save: writing '" + path_ + "' works again; every change was kept");
        flushFailing_ = false;
    }
    dirty_.clear();
    clearAll_ = false;
    return true;
}

// ---- static face -------------------------------------------------------------------------------

namespace {
SaveDatabase* Db() {
    // Looked up on every call, so no pointer to an old engine's store is kept.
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
    // With no engine the answer looks the same as for an absent key.
    return Db() ? Db()->KindOf(k) : std::nullopt;
}
bool SaveStore::HasKey(std::string_view k, SaveKind kind) {
    return Db() ? Db()->HasKey(k, kind) : false;
}
std::optional<SaveNotice> SaveStore::TakeNotice() {
    return Db() ? Db()->TakeNotice() : std::nullopt;
}
void SaveStore::DeleteKey(std::string_view k) {
    if (auto* db = Db()) db->DeleteKey(k);
}
void SaveStore::DeleteAll() {
    if (auto* db = Db()) db->DeleteAll();
}
void SaveStore::Save() {
    // The result is dropped; after a failed write the changes stay pending for the next flush.
    if (auto* db = Db()) db->Flush();
}

}  // namespace engine
