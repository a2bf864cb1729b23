// regression_run FOLDER GAME: one whole-game regression run (docs/headless-script.md, "Regression
// runs"). Builds the starting save from FOLDER/save.sql in a fresh temp folder, runs the real game
// binary headless on it with FOLDER/script, then checks FOLDER/expected against the save the run left
// and the scene it ended in. Exit 0 when every expected line holds; otherwise a diff on stdout, 1.
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/save/save_database.h"

extern char** environ;

namespace fs = std::filesystem;
using engine::SaveDatabase;
using engine::SaveKind;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The save the run starts from: the game's own fresh schema, then the folder's rows. save.sql is our
// fixture, so it runs as SQL as it stands.
bool BuildSave(const fs::path& sqlPath, const std::string& save, std::string& error) {
    SaveDatabase::Open(save).reset();
    std::string sql = fs::exists(sqlPath) ? ReadText(sqlPath) : std::string();
    if (Trim(sql).empty()) return true;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    char* message = nullptr;
    if (ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        error = "save.sql: " + std::string(message ? message : sqlite3_errmsg(db));
        ok = false;
    } else if (!ok) {
        error = "cannot open the starting save '" + save + "'";
    }
    sqlite3_free(message);
    sqlite3_close(db);
    return ok;
}

// Runs the game without a shell, stdout to `outPath` and stderr to `logPath`; its exit code, or -1.
int RunGame(const std::string& exe, std::vector<std::string> args, const fs::path& home,
            const std::string& outPath, const std::string& logPath) {
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Its own data folder (log file, default save) and no display, whatever the machine has.
    std::string xdg = "XDG_DATA_HOME=" + (home / "data").string();
    std::string display = "DISPLAY=";
    std::vector<char*> env{xdg.data(), display.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The row as an expected line would write it: "Money int 250", "Name absent".
std::string Actual(const SaveDatabase& db, const std::string& key) {
    std::optional<SaveKind> kind = db.KindOf(key);
    if (!kind) return key + " absent";
    switch (*kind) {
        case SaveKind::Int:
            return key + " int " + std::to_string(db.GetInt(key));
        case SaveKind::Float: {
            std::ostringstream s;
            s << db.GetFloat(key);
            return key + " float " + s.str();
        }
        case SaveKind::String:
            return key + " string " + db.GetString(key);
    }
    return key + " absent";
}

// Whether `expected` ("key kind value") holds for the row; `bad` is set for a line that is not one.
bool Holds(const SaveDatabase& db, const std::string& key, const std::string& kind, const std::string& value,
           std::string& bad) {
    if (kind == "absent") return !db.HasKey(key);
    if (kind == "int") {
        size_t used = 0;
        long v = 0;
        try {
            v = std::stol(value, &used);
        } catch (...) {
            used = 0;
        }
        if (used == 0 || used != value.size()) bad = "'" + value + "' is not an int";
        return bad.empty() && db.HasKey(key, SaveKind::Int) && db.GetInt(key) == v;
    }
    if (kind == "float") {
        size_t used = 0;
        double v = 0;
        try {
            v = std::stod(value, &used);
        } catch (...) {
            used = 0;
        }
        if (used == 0 || used != value.size()) bad = "'" + value + "' is not a float";
        return bad.empty() && db.HasKey(key, SaveKind::Float) &&
               std::fabs(db.GetFloat(key) - v) <= 1e-4 * (1 + std::fabs(v));
    }
    if (kind == "string") {
        // "" (or any quoted value) keeps an empty string or outer spaces.
        std::string v = value;
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        return db.HasKey(key, SaveKind::String) && db.GetString(key) == v;
    }
    bad = "kind '" + kind + "' is none of int, float, string, absent";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: regression_run FOLDER GAME-BINARY\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const std::string game = argv[2];
    const std::string name = folder.filename().string();
    for (const char* need : {"script", "expected"})
        if (!fs::exists(folder / need)) {
            std::printf("regression %s: the folder has no '%s'\n", name.c_str(), need);
            return 1;
        }

    const fs::path home =
        fs::temp_directory_path() / ("haulier-regression-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    struct Cleanup {
        fs::path p;
        ~Cleanup() { fs::remove_all(p); }
    } cleanup{home};

    const std::string save = (home / "save.db").string();
    std::string error;
    if (!BuildSave(folder / "save.sql", save, error)) {
        std::printf("regression %s: %s\n", name.c_str(), error.c_str());
        return 1;
    }

    std::vector<std::string> args{
        "--headless", "--seed", "1", "--save", save, "--script", (folder / "script").string()};
    {
        std::istringstream extra(ReadText(folder / "args"));
        for (std::string a; extra >> a;) args.push_back(a);
    }
    const std::string out = (home / "stdout.txt").string();
    const std::string log = (home / "stderr.txt").string();
    int code = RunGame(game, args, home, out, log);

    // The run's last stdout line that starts with "scene " says where it ended.
    std::string sceneLine = "scene (none printed)";
    {
        std::istringstream lines(ReadText(out));
        for (std::string l; std::getline(lines, l);)
            if (l.rfind("scene ", 0) == 0) sceneLine = Trim(l);
    }

    std::vector<std::string> diff;
    if (code != 0) diff.push_back("  the game exited with " + std::to_string(code) + " (0 expected)");
    std::unique_ptr<SaveDatabase> db = SaveDatabase::Open(save);
    std::istringstream expected(ReadText(folder / "expected"));
    int number = 0;
    int checked = 0;
    for (std::string raw; std::getline(expected, raw);) {
        ++number;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        ++checked;
        std::istringstream words(line);
        std::string key, kind;
        words >> key >> kind;
        std::string value;
        std::getline(words, value);
        value = Trim(value);
        std::string got;
        bool ok = false;
        std::string bad;
        if (key == "scene") {
            // "scene 11" checks the index; "scene 11 Main menu" the name as well.
            std::string want = Trim("scene " + kind + " " + value);
            got = sceneLine;
            ok = value.empty() ? got.rfind(want + " ", 0) == 0 || got == want : got == want;
        } else {
            ok = Holds(*db, key, kind, value, bad);
            got = Actual(*db, key);
        }
        if (!bad.empty()) {
            diff.push_back("  expected line " + std::to_string(number) + ": " + line +
                           "\n    not a check: " + bad);
        } else if (!ok) {
            diff.push_back("  expected line " + std::to_string(number) + ": " + line +
                           "\n                      got: " + got);
        }
    }
    if (checked == 0) diff.push_back("  'expected' checks nothing");

    if (diff.empty()) {
        std::printf("regression %s: ok (%d lines, %s)\n", name.c_str(), checked, sceneLine.c_str());
        return 0;
    }
    std::printf("regression %s: FAILED\n", name.c_str());
    for (const std::string& d : diff) std::printf("%s\n", d.c_str());
    std::printf("--- the game's log (stderr) ---\n%s", ReadText(log).c_str());
    return 1;
}
