// The dependency rules of the tree, checked on every #include of every C++ file under engine/,
// platform/, game/, app/, tests/ and bench/. A quoted include is resolved to the file it names and
// the edge (directory of the includer -> directory of the included file) must appear in
// kAllowedEdges; an angle-bracket include of a guarded library (SDL, OpenGL, FreeType, HarfBuzz,
// FriBiDi, Bullet, SQLite) is allowed only where kLibraries says. Includes inside one directory are
// always allowed. docs/architecture.md ("Layers") shows the same table: change both together.
//
// Patterns: "engine/core" is that directory and everything under it; "game/*" is every directory
// under game/ (so a new game/fleet is covered by the game rules the day it appears).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Edge {
    std::string_view from;
    std::string_view to;
};

// Who may include whom. Engine layers, bottom up: core (objects, the frame, time, input state,
// logging) with save and app beside it; physics and vehicle; render, audio, ui, anim, media. Game
// layers: core under every other game directory; scenes on top of the whole game. Nothing in engine/
// or platform/ ever includes game/.
constexpr Edge kAllowedEdges[] = {
    // The one two-way pair: the Engine owns the save store and flushes it at fixed points of the
    // frame, and the store logs through Debug and finds the running Engine for SaveStore's calls.
    {"engine/core", "engine/save"},
    {"engine/save", "engine/core"},
    {"engine/app", "engine/core"},
    {"engine/app", "engine/save"},
    {"engine/physics", "engine/core"},
    {"engine/vehicle", "engine/core"},
    {"engine/vehicle", "engine/physics"},
    {"engine/vehicle", "engine/save"},
    {"engine/render", "engine/core"},
    {"engine/audio", "engine/core"},
    {"engine/ui", "engine/core"},
    {"engine/ui", "engine/render"},
    {"engine/anim", "engine/core"},
    {"engine/anim", "engine/render"},
    {"engine/anim", "engine/ui"},  // tween clips animate graphics and rect transforms
    // engine/media installs the media modules and holds the UI demo, so it may use all of them.
    {"engine/media", "engine/core"},
    {"engine/media", "engine/render"},
    {"engine/media", "engine/audio"},
    {"engine/media", "engine/ui"},
    {"engine/media", "engine/anim"},
    // A level loader in the engine builds worlds from every engine part.
    {"engine/level", "engine/*"},

    // Backends drive the engine; they know nothing of the game.
    {"platform/*", "engine/*"},

    // Every game directory may use the engine and the game's core; scenes put everything together.
    {"game/*", "engine/*"},
    {"game/*", "game/core"},
    // The game's subsystems stand on each other in the order of the delivery road: the fleet (vehicle
    // catalogue, the walk-and-drive switch) under the company (depot, workers, base), both under the
    // hub (the walking player acts on the depot and enters vehicles), all under the runs (highway,
    // destination maps) and the ads on top (each reward lands in another subsystem). A call the other
    // way (the depot fading the hub's markers) goes through an event or a small interface below.
    {"game/company", "game/fleet"},
    {"game/hub", "game/fleet"},
    {"game/hub", "game/company"},
    {"game/runs", "game/fleet"},
    {"game/runs", "game/company"},
    {"game/runs", "game/hub"},
    {"game/ads", "game/*"},
    {"game/scenes", "game/*"},

    {"app", "engine/*"},
    {"app", "platform/*"},
    {"app", "game/*"},

    {"tests/support", "engine/*"},
    {"tests/engine", "engine/*"},
    {"tests/engine", "tests/support"},
    {"tests/platform", "engine/*"},
    {"tests/platform", "platform/*"},
    {"tests/platform", "tests/support"},
    {"tests/game", "engine/*"},
    {"tests/game", "game/*"},
    {"tests/game", "platform/headless"},
    {"tests/game", "tests/support"},
    {"tests/game", "tests/game"},
    {"tests/scenarios", "engine/*"},
    {"tests/scenarios", "game/*"},
    {"tests/scenarios", "platform/*"},
    {"tests/scenarios", "tests/support"},
    {"tests/regression", "engine/save"},
    {"tests/*", "tests/fixtures"},
    // Benchmarks share scene builders with the tests.
    {"bench", "engine/*"},
    {"bench", "platform/*"},
    {"bench", "game/*"},
    {"bench", "tests/*"},
};

struct Library {
    std::string_view name;
    std::vector<std::string_view> headerPrefixes;
    std::vector<std::string_view> allowedIn;
};

const std::vector<Library>& Libraries() {
    static const std::vector<Library> kLibraries = {
        {"SDL", {"SDL.h", "SDL_", "SDL2/"}, {"platform/*", "tests/platform"}},
        // The renderer's benchmark times the GL renderer itself.
        {"OpenGL", {"epoxy/", "GL/", "GLES"}, {"platform/*", "tests/platform", "bench"}},
        {"FreeType", {"ft2build.h", "freetype/"}, {"platform/*"}},
        {"HarfBuzz", {"hb.h", "hb-", "harfbuzz/"}, {"platform/*"}},
        {"FriBiDi", {"fribidi"}, {"platform/*"}},
        {"Bullet",
         {"btBullet", "BulletDynamics/", "BulletCollision/", "LinearMath/", "bullet/"},
         {"engine/physics"}},
        // The save tests write damaged files directly; the regression runs build their starting save
        // from SQL.
        {"SQLite", {"sqlite3.h"}, {"engine/save", "tests/engine", "tests/regression"}},
    };
    return kLibraries;
}

bool Matches(std::string_view pattern, std::string_view dir) {
    if (pattern.ends_with("/*")) {
        std::string_view prefix = pattern.substr(0, pattern.size() - 1);  // keeps the slash
        return dir.size() > prefix.size() && dir.starts_with(prefix);
    }
    return dir == pattern ||
           (dir.starts_with(pattern) && dir.size() > pattern.size() && dir[pattern.size()] == '/');
}

bool EdgeAllowed(std::string_view from, std::string_view to) {
    if (from == to) return true;
    return std::any_of(std::begin(kAllowedEdges), std::end(kAllowedEdges),
                       [&](const Edge& e) { return Matches(e.from, from) && Matches(e.to, to); });
}

struct Include {
    std::string file;  // repository-relative, '/' separated
    int line = 0;
    std::string target;
    bool angled = false;
};

std::string Relative(const fs::path& p, const fs::path& root) {
    return fs::relative(p, root).generic_string();
}

std::string DirOf(std::string_view file) {
    size_t slash = file.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(file.substr(0, slash));
}

std::vector<Include> ReadIncludes(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const char* top : {"engine", "platform", "game", "app", "tests", "bench"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file()) continue;
            std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp" && ext != ".hpp" && ext != ".inl") continue;
            std::ifstream in(entry.path());
            std::string text;
            int n = 0;
            while (std::getline(in, text)) {
                ++n;
                std::smatch m;
                if (!std::regex_search(text, m, kInclude)) continue;
                found.push_back({Relative(entry.path(), root), n, m[2].str(), m[1].str() == "<"});
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const Include& a, const Include& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return found;
}

// The file a quoted include names, searched as the compiler does: next to the includer, then the
// include directories the build gives (the repository root; tests/ and tests/support for tests).
std::string Resolve(const fs::path& root, const Include& inc) {
    std::vector<fs::path> bases = {root / DirOf(inc.file), root};
    if (inc.file.starts_with("tests/") || inc.file.starts_with("bench/")) {
        bases.push_back(root / "tests");
        bases.push_back(root / "tests/support");
    }
    for (const fs::path& base : bases) {
        fs::path p = (base / inc.target).lexically_normal();
        if (fs::is_regular_file(p)) return Relative(p, root);
    }
    return {};
}

const char* const kHowToAdd =
    "\nIf this dependency is meant, add {\"<from>\", \"<to>\"} to kAllowedEdges in "
    "tests/layering/layering_test.cpp and the same row to the table in docs/architecture.md (Layers); "
    "a pattern \"dir/*\" covers every directory under dir. If it is not meant, move the code to the "
    "lower layer or hand it over through an event or an interface the lower layer owns.";

TEST(Layering, EveryIncludeFollowsTheAllowedEdges) {
    const fs::path root = HAULIER_SOURCE_DIR;
    std::vector<Include> includes = ReadIncludes(root);
    ASSERT_GT(includes.size(), 100u) << "no sources found under " << root;
    std::string failures;
    for (const Include& inc : includes) {
        if (inc.angled) continue;
        std::string target = Resolve(root, inc);
        if (target.empty()) {
            failures += inc.file + ":" + std::to_string(inc.line) + ": \"" + inc.target +
                        "\" names no file in the tree (quoted includes are for our own headers)\n";
            continue;
        }
        std::string from = DirOf(inc.file);
        std::string to = DirOf(target);
        if (!EdgeAllowed(from, to)) {
            failures += inc.file + ":" + std::to_string(inc.line) + ": includes " + target + ", but " + from +
                        " -> " + to + " is not an allowed edge\n";
        }
    }
    EXPECT_TRUE(failures.empty()) << failures << kHowToAdd;
}

TEST(Layering, GuardedLibrariesStayInTheirLayer) {
    const fs::path root = HAULIER_SOURCE_DIR;
    std::string failures;
    for (const Include& inc : ReadIncludes(root)) {
        if (!inc.angled) continue;
        std::string from = DirOf(inc.file);
        for (const Library& lib : Libraries()) {
            bool isLib = std::any_of(lib.headerPrefixes.begin(), lib.headerPrefixes.end(),
                                     [&](std::string_view p) { return inc.target.starts_with(p); });
            if (!isLib) continue;
            bool ok = std::any_of(lib.allowedIn.begin(), lib.allowedIn.end(),
                                  [&](std::string_view p) { return Matches(p, from); });
            if (!ok) {
                failures += inc.file + ":" + std::to_string(inc.line) + ": includes <" + inc.target +
                            ">, but " + std::string(lib.name) + " belongs to its own layer only\n";
            }
        }
    }
    EXPECT_TRUE(failures.empty())
        << failures
        << "\nOnly platform/ talks to SDL, OpenGL, FreeType, HarfBuzz and FriBiDi, only "
           "engine/physics to Bullet and only engine/save to SQLite: go through their "
           "interfaces (kLibraries in tests/layering/layering_test.cpp lists them).";
}

// The patterns themselves, so a rule that reads right also matches right.
TEST(Layering, PatternsMatchWhatTheySay) {
    EXPECT_TRUE(Matches("engine/core", "engine/core"));
    EXPECT_TRUE(Matches("engine/core", "engine/core/detail"));
    EXPECT_FALSE(Matches("engine/core", "engine/corex"));
    EXPECT_TRUE(Matches("game/*", "game/fleet"));
    EXPECT_FALSE(Matches("game/*", "game"));
    EXPECT_FALSE(Matches("game/*", "gamex/fleet"));
    EXPECT_TRUE(EdgeAllowed("game/fleet", "game/core"));
    EXPECT_TRUE(EdgeAllowed("game/scenes", "game/fleet"));
    EXPECT_FALSE(EdgeAllowed("game/core", "game/scenes"));
    EXPECT_FALSE(EdgeAllowed("engine/ui", "engine/anim"));
    EXPECT_FALSE(EdgeAllowed("engine/core", "game/core"));
    EXPECT_FALSE(EdgeAllowed("platform/window", "game/core"));
}

}  // namespace
