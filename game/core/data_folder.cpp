/*
 * Finds the data folder by testing candidate places in order and stopping at the first that
 * exists. ThisGameDataFolderPlaces gathers the inputs from the process, FindDataFolder tests them,
 * and DataFolderNotFoundMessage turns its record into one line. The search takes its places as an
 * argument, so it can run on others than this process's own.
 */
#include "game/core/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace game {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& p) {
    // With an error code passed, a path that cannot be examined counts as no folder instead of
    // throwing.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// True when `path` is `folder` or lies under it, comparing whole path components after resolving
// symbolic links, so /work/build-old is not inside /work/build.
bool IsInside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    fs::path f = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // weakly_canonical keeps a trailing separator as an empty last component; drop it.
    if (!f.empty() && f.filename().empty()) f = f.parent_path();
    // The folder contains the path when its components run out first: /work/build is used up
    // against /work/build/bin/game, but stops at "build" against /work/build-old/game.
    auto [fi, pi] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return fi == f.end();
}

}  // namespace

DataFolderSearch FindDataFolder(const DataFolderPlaces& places) {
    DataFolderSearch s;
    auto tryFolder = [&s](const fs::path& folder, const std::string& what) {
        s.looked.push_back(folder.string() + " (" + what + ")");
        if (!IsFolder(folder)) return false;
        s.folder = folder.string();
        return true;
    };

    if (!places.variable.empty()) {
        // A variable that names no folder does not end the search; the places below are still
        // tried.
        if (tryFolder(places.variable, "HAULIER_DATA_DIR")) return s;
    } else {
        s.looked.push_back("HAULIER_DATA_DIR (not set)");
    }
    if (!places.executable.empty()) {
        fs::path exe(places.executable);
        // /opt/game/bin/haulier gives /opt/game/share/haulier.
        fs::path installed = exe.parent_path().parent_path() / "share" / "haulier";
        if (tryFolder(installed, "beside " + exe.string())) return s;
        if (!places.sourceTree.empty() && !places.buildTree.empty() && IsInside(exe, places.buildTree) &&
            tryFolder(fs::path(places.sourceTree) / "data", "the source tree"))
            return s;
    }
    return s;
}

DataFolderPlaces ThisGameDataFolderPlaces() {
    DataFolderPlaces p;
    if (const char* env = std::getenv("HAULIER_DATA_DIR")) p.variable = env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // On failure the path stays empty, which skips both places that depend on the executable.
    if (!ec) p.executable = exe.string();
    p.sourceTree = HAULIER_SOURCE_DIR;
    p.buildTree = HAULIER_BUILD_DIR;
    return p;
}

std::string DataFolderNotFoundMessage(const DataFolderSearch& search) {
    std::string msg = "no data folder found; looked at";
    for (size_t i = 0; i < search.looked.size(); ++i) msg += (i == 0 ? " " : ", ") + search.looked[i];
    return msg + ". Set HAULIER_DATA_DIR to the folder that holds strings.json.";
}

}  // namespace game
