// SaveDatabase, opening a file: the lock that keeps a second running copy off the save, the checks that
// decide whether a file is a save the game can write, moving a bad file aside, and reading every row
// into memory. Nothing here changes the file until it is known to be a writable Haulier save (or new).
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/debug.h"
#include "engine/save/save_database.h"

namespace engine {
namespace fs = std::filesystem;

// An advisory lock on "<save>.lock", held while any store in this process has the save open. A second
// process fails to take it; a second store in the same process (a test reading back what the engine
// wrote) shares it. The kernel drops it when the process dies, however it dies.
class SaveFileLock {
public:
    explicit SaveFileLock(int fd) : fd_(fd) {}
    ~SaveFileLock() { ::close(fd_); }
    SaveFileLock(const SaveFileLock&) = delete;
    SaveFileLock& operator=(const SaveFileLock&) = delete;

    // The lock, or null: `heldElsewhere` then says whether another process has it (otherwise no lock
    // file can be made there, as in a read-only folder, and the save goes on unguarded).
    static std::shared_ptr<SaveFileLock> Acquire(const std::string& savePath, bool& heldElsewhere);

private:
    int fd_;
};

std::shared_ptr<SaveFileLock> SaveFileLock::Acquire(const std::string& savePath, bool& heldElsewhere) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<SaveFileLock>> held;
    heldElsewhere = false;
    std::error_code ec;
    std::string lockPath = fs::absolute(savePath + ".lock", ec).lexically_normal().string();
    if (ec) lockPath = savePath + ".lock";
    std::lock_guard<std::mutex> guard(mutex);
    if (auto it = held.find(lockPath); it != held.end()) {
        if (auto lock = it->second.lock()) return lock;
    }
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return nullptr;
    }
    auto lock = std::make_shared<SaveFileLock>(fd);
    held[lockPath] = lock;
    return lock;
}

namespace {

std::string Timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves a file that is not a usable save out of the way, with its journal files, keeping every old
// copy. Returns where it went, or "" (logged) when it could not be moved.
std::string MoveAside(const std::string& path) {
    std::string target = path + ".broken-" + Timestamp();
    for (int n = 2; fs::exists(target); ++n)
        target = path + ".broken-" + Timestamp() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        Debug::LogError("save: could not move the unusable save '" + path + "' aside: " + ec.message());
        return {};
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::error_code ignore;
        if (fs::exists(path + suffix)) fs::rename(path + suffix, target + suffix, ignore);
    }
    return target;
}

// A file that starts like an SQLite database but can't be read as one is a damaged save, not a
// stranger's file.
bool HasSqliteHeader(const std::string& path) {
    static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char head[16] = {};
    std::ifstream in(path, std::ios::binary);
    return in.read(head, sizeof head) && std::memcmp(head, kMagic, sizeof head) == 0;
}

// What a failed SQLite call while opening says about the file: its contents are wrong (moved aside),
// it refuses writes (kept, played from memory), or it is out of reach right now (left alone).
SaveStatus Classify(int rc, const std::string& path) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
            return SaveStatus::MovedDamaged;
        case SQLITE_NOTADB:
            return HasSqliteHeader(path) ? SaveStatus::MovedDamaged : SaveStatus::MovedForeign;
        case SQLITE_READONLY:
            return SaveStatus::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
        case SQLITE_NOLFS:
        case SQLITE_PROTOCOL:
            return SaveStatus::Unavailable;
        default:  // a schema we can't prepare against, a row the table refuses
            return SaveStatus::MovedForeign;
    }
}

// Journal limits. Each flush adds a few pages to the WAL; checkpointing every ~800 KB and cutting the
// file back to 1 MiB afterwards keeps it small for a whole session (SQLite's defaults let it sit at
// 4 MB), while still batching the checkpoint's fsyncs over many flushes.
constexpr const char* kJournalPragmas = "PRAGMA wal_autocheckpoint=200; PRAGMA journal_size_limit=1048576";

}  // namespace

bool SaveDatabase::Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (err != nullptr) sqlite3_free(err);
    return rc == SQLITE_OK;
}

std::unique_ptr<SaveDatabase> SaveDatabase::Open(const std::string& path) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    // A store that touches no file: the game goes on, and the one line says why nothing is kept.
    auto inMemory = [&path](SaveStatus status, const std::string& line) {
        Debug::LogError(line);
        std::unique_ptr<SaveDatabase> s(new SaveDatabase());
        s->path_ = path;
        s->status_ = status;
        s->noticeDetail_ = path;
        return s;
    };

    bool heldElsewhere = false;
    std::shared_ptr<SaveFileLock> lock = SaveFileLock::Acquire(path, heldElsewhere);
    if (heldElsewhere) {
        // Two copies writing one file mix one's clock with the other's new-game wipe; the later copy
        // stands back entirely, before it reads or writes anything.
        return inMemory(SaveStatus::InUse,
                        "save: this save is in use by another running copy of the game ('" + path +
                            "'); this copy will save nothing");
    }

    SaveStatus moved = SaveStatus::Ok;
    std::string aside;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::unique_ptr<SaveDatabase> s(new SaveDatabase());
        s->path_ = path;
        s->lock_ = lock;
        OpenResult r = s->OpenFile();
        if (r.status == SaveStatus::Ok) {
            s->status_ = moved;
            s->noticeDetail_ = moved == SaveStatus::Ok ? path : aside;
            return s;
        }
        if (r.status == SaveStatus::ReadOnly) {
            Debug::LogError("save: '" + path + "' can't be written (" + r.why +
                            "); left it untouched and playing its contents from memory, progress will not be "
                            "saved");
            s->Close();
            s->status_ = SaveStatus::ReadOnly;
            s->noticeDetail_ = path;
            return s;
        }
        s->Close();
        bool wrongContents = r.status == SaveStatus::MovedForeign || r.status == SaveStatus::MovedDamaged;
        // Only a file whose contents are wrong is moved aside. One we merely can't use right now (held
        // locked by another program, unreadable, a failing disk) is left alone: moving it would lose a
        // good save.
        if (attempt == 0 && wrongContents && fs::exists(path)) {
            aside = MoveAside(path);
            if (!aside.empty()) {
                moved = r.status;
                Debug::LogError(
                    "save: '" + path + "' " +
                    (moved == SaveStatus::MovedDamaged ? "is a damaged save" : "is not a Haulier save") +
                    " (" + r.why + "); moved it to '" + aside + "' and started a new save");
                continue;
            }
        }
        return inMemory(SaveStatus::Unavailable,
                        "save: cannot use '" + path + "' (" + r.why +
                            "); playing without a save file, progress will not be kept");
    }
    return inMemory(SaveStatus::Unavailable, "save: cannot use '" + path + "'");
}

SaveDatabase::OpenResult SaveDatabase::OpenFile() {
    auto failed = [this](int rc) {
        return OpenResult{Classify(rc, path_), db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)};
    };
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return OpenResult{SaveStatus::Unavailable, sqlite3_errstr(rc)};
    // A save is data, never code: triggers and views in a file never run (a recursive trigger would
    // run at every flush), and functions named in its schema are not trusted.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Opening happens once, before the first frame, and may wait a moment for a short lock.
    sqlite3_busy_timeout(db_, 2000);

    bool fresh = false;
    OpenResult r = CheckSchema(fresh);
    if (r.status != SaveStatus::Ok) return r;
    bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
    if (fresh) {
        if (readOnly) return OpenResult{SaveStatus::ReadOnly, "the file is read-only"};
        if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=NORMAL") ||
            !Exec(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)") ||
            !Prepare())
            return failed(sqlite3_errcode(db_));
    } else {
        if (readOnly) {
            if (!ReadRows()) values_.clear();
            return OpenResult{SaveStatus::ReadOnly, "the file is read-only"};
        }
        r = ProbeWrites();
        if (r.status == SaveStatus::ReadOnly && !ReadRows()) values_.clear();
        if (r.status != SaveStatus::Ok) return r;
        // WAL makes every flush atomic against a crash at any moment; NORMAL skips the fsync per commit,
        // which can only cost the last flushes on a power cut, never consistency.
        if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=NORMAL"))
            return failed(sqlite3_errcode(db_));
        if (!ReadRows()) return failed(sqlite3_errcode(db_));
    }
    Exec(db_, kJournalPragmas);
    // From here on the file is written at every flush, on the main thread: a file held by another
    // program makes a flush give up at once and try again a second later, never stall the frame.
    sqlite3_busy_timeout(db_, 0);
    return {};
}

// Read-only checks, before anything could change the file: a file that is not a save is moved aside
// exactly as the player had it. Reading the schema is the first read of the file, so garbage fails here.
SaveDatabase::OpenResult SaveDatabase::CheckSchema(bool& fresh) {
    auto failed = [this] { return OpenResult{Classify(sqlite3_errcode(db_), path_), sqlite3_errmsg(db_)}; };
    fresh = false;
    bool hasPrefs = false;
    std::string prefsType;
    int others = 0;
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT type, name FROM sqlite_schema", -1, &st, nullptr) != SQLITE_OK)
            return failed();
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            const unsigned char* n = sqlite3_column_text(st, 1);
            std::string type = t ? reinterpret_cast<const char*>(t) : "";
            std::string name = n ? reinterpret_cast<const char*>(n) : "";
            if (name == "prefs") {
                prefsType = type;
                hasPrefs = type == "table";
            } else if (name.rfind("sqlite_", 0) != 0) {
                ++others;
            }
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return failed();
    }
    if (!prefsType.empty() && !hasPrefs)
        return OpenResult{SaveStatus::MovedForeign, "its 'prefs' is a " + prefsType + ", not a table"};
    if (!hasPrefs && others > 0) return OpenResult{SaveStatus::MovedForeign, "another program's database"};
    if (!hasPrefs) {
        fresh = true;  // no tables at all (or an empty file): a new save
        return {};
    }

    // The columns must be ours, by name and order.
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &st, nullptr) != SQLITE_OK)
            return failed();
        std::vector<std::string> cols;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* c = sqlite3_column_text(st, 1);
            cols.emplace_back(c ? reinterpret_cast<const char*>(c) : "");
        }
        sqlite3_finalize(st);
        if (cols != std::vector<std::string>{"key", "kind", "value"})
            return OpenResult{SaveStatus::MovedForeign, "its prefs table has other columns"};
    }
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) return failed();
        int rc = sqlite3_step(st);
        std::string first = rc == SQLITE_ROW && sqlite3_column_text(st, 0) != nullptr
                                ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                                : "";
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) return failed();
        if (first != "ok") return OpenResult{SaveStatus::MovedDamaged, "quick_check: " + first};
    }
    // Preparing our writes checks what the column names can't: the upsert needs key to be unique.
    if (!Prepare()) return OpenResult{SaveStatus::MovedForeign, sqlite3_errmsg(db_)};
    return {};
}

// Writes a row of each kind and a delete inside a transaction that is rolled back, reading each back
// as the loader does. A prefs table whose types or constraints refuse the game's rows (a STRICT table
// of other types, a CHECK, an integer key) or a file the player can't write is found here, instead of
// by every flush of a session that is then never saved.
SaveDatabase::OpenResult SaveDatabase::ProbeWrites() {
    if (!Exec(db_, "BEGIN IMMEDIATE"))
        return OpenResult{Classify(sqlite3_errcode(db_), path_), sqlite3_errmsg(db_)};
    sqlite3_stmt* read = nullptr;
    OpenResult r;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs WHERE key = ?1", -1, &read, nullptr) !=
        SQLITE_OK) {
        r = OpenResult{Classify(sqlite3_errcode(db_), path_), sqlite3_errmsg(db_)};
    }
    const std::string key = "\x01haulier-write-probe";
    // The string looks like a number, so a value column that turns text into numbers is caught too.
    const Value steps[] = {Value(7), Value(std::string("12")), Value(0.5f)};
    auto readBack = [&]() -> std::optional<std::pair<std::string, Value>> {
        sqlite3_reset(read);
        sqlite3_bind_text(read, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        std::optional<std::pair<std::string, Value>> row;
        if (sqlite3_step(read) == SQLITE_ROW) row = DecodeRow(read);
        sqlite3_reset(read);
        return row;
    };
    for (size_t i = 0; r.status == SaveStatus::Ok && i <= std::size(steps); ++i) {
        bool remove = i == std::size(steps);
        sqlite3_stmt* st = remove ? remove_ : upsert_;
        if (remove) {
            sqlite3_reset(st);
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        } else {
            BindUpsert(st, key, steps[i]);
        }
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) {
            r = OpenResult{Classify(rc, path_), "a test write failed: " + std::string(sqlite3_errmsg(db_))};
            break;
        }
        auto row = readBack();
        bool same = remove ? !row.has_value() : row && row->first == key && row->second == steps[i];
        if (!same)
            r = OpenResult{SaveStatus::MovedForeign, "its prefs table does not give back what it is given"};
    }
    sqlite3_finalize(read);
    Exec(db_, "ROLLBACK");
    return r;
}

bool SaveDatabase::Prepare() {
    return sqlite3_prepare_v2(db_,
                              "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                              -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) == SQLITE_OK;
}

void SaveDatabase::BindUpsert(sqlite3_stmt* st, const std::string& key, const Value& v) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
    if (const int* i = std::get_if<int>(&v)) {
        sqlite3_bind_int64(st, 3, *i);
    } else if (const float* f = std::get_if<float>(&v)) {
        sqlite3_bind_double(st, 3, static_cast<double>(*f));
    } else {
        const std::string& s = std::get<std::string>(v);
        sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
}

std::optional<std::pair<std::string, SaveDatabase::Value>> SaveDatabase::DecodeRow(sqlite3_stmt* st) {
    const unsigned char* k = sqlite3_column_text(st, 0);
    if (k == nullptr) return std::nullopt;
    std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    // All 64 bits of the kind: 4294967296 is an unknown kind, not the int kind its low bits spell.
    if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) return std::nullopt;
    sqlite3_int64 kind = sqlite3_column_int64(st, 1);
    int type = sqlite3_column_type(st, 2);
    // A value that does not fit its kind (an int past 32 bits, a float past float's range) is treated
    // like an unknown kind rather than silently wrapped or overflowed.
    sqlite3_int64 asInt = sqlite3_column_int64(st, 2);
    double asDouble = sqlite3_column_double(st, 2);
    if (kind == 0 && type == SQLITE_INTEGER && asInt >= INT32_MIN && asInt <= INT32_MAX)
        return std::make_pair(std::move(key), Value(static_cast<int>(asInt)));
    if (kind == 1 && (type == SQLITE_FLOAT || type == SQLITE_INTEGER) &&
        (!std::isfinite(asDouble) || std::fabs(asDouble) <= static_cast<double>(FLT_MAX)))
        return std::make_pair(std::move(key), Value(static_cast<float>(asDouble)));
    if (kind == 2 && type == SQLITE_TEXT) {
        const unsigned char* v = sqlite3_column_text(st, 2);
        return std::make_pair(std::move(key),
                              Value(std::string(reinterpret_cast<const char*>(v),
                                                static_cast<size_t>(sqlite3_column_bytes(st, 2)))));
    }
    return std::nullopt;
}

bool SaveDatabase::ReadRows() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK)
        return false;
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (auto row = DecodeRow(st)) {
            values_[std::move(row->first)] = std::move(row->second);
        } else {
            ++skipped;  // left in the file as it is until the game writes that key itself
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

void SaveDatabase::Close() {
    if (upsert_ != nullptr) sqlite3_finalize(upsert_);
    if (remove_ != nullptr) sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
}

}  // namespace engine
