// haulier: starts the game in a window, or headless (--headless, or when no display is present).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/save/save_database.h"
#include "game/core/catalogue_file.h"
#include "game/scenes/boot.h"
#include "game/scenes/game_data.h"
#include "game/scenes/overview.h"
#include "platform/headless/headless_runner.h"
#ifdef HAULIER_HAS_WINDOW
#include "platform/window/window_runner.h"
#endif

namespace {

// Goes to stdout for --help, and to stderr after an unknown option or a missing value; a number
// that does not parse gets only its own one-line message. Nothing ties this text to Parse, so a
// new option has to be added in both.
constexpr const char* kUsage =
    "usage: haulier [options]\n"
    "  --headless          run without a window (1/60 s frames)\n"
    "  --frames N          stop after N frames\n"
    "  --script FILE       drive a headless run from a script (docs/headless-script.md)\n"
    "  --save PATH         use this save file instead of the default\n"
    "  --language CODE     pretend the device language is CODE (tr, en, ar, hi, ...)\n"
    "  --seed N            seed the random ranges for a repeatable run\n"
    "  --scene N           start in scene N instead of the start scene (developers; 100+ are demos)\n"
    "  --screenshot FILE   write frame N (see --frames) as PNG and quit\n"
    "  --overview          show the scene from above, frozen, with colliders, triggers and\n"
    "                      way-point links drawn as lines (level work; with --screenshot)\n"
    "  --touch             show the on-screen touch controls\n"
    "  --fullscreen        start fullscreen (F11 toggles)\n"
    "  --version           the version and the commit it was built from\n"
    "  --help              this text\n";

// The defaults stand for "not given": an empty string or frames = -1 leaves the choice to main or
// to the runner.
struct Options {
    bool headless = false;
    int frames = -1;
    std::string script;
    std::string save;
    std::string language;
    std::string screenshot;
    bool touch = false;
    bool fullscreen = false;
    bool overview = false;
    // Kept apart from seed because 0 is a seed the player may ask for.
    bool seeded = false;
    int scene = 0;
    unsigned long long seed = 0;
};

// True only if the whole text is a number: "12" passes, "12x" fails because end stops at the x,
// and "" fails because end never moves. out is written even on failure, so check the result first.
bool ParseInt(const char* s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s, &end, 10);
    return end != s && *end == '\0';
}

// Returns -1 to go on, else the exit code.
int Parse(int argc, char** argv, Options& o) {
    // Arguments are handled left to right and the first one that ends the run wins: "--help
    // --bogus" returns 0, "--bogus --help" returns 2. A repeated option keeps its last value.
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Captures i by reference and steps it onto the value, so the loop does not read the value
        // as an option. The view a still names the option afterwards, but argv[i] no longer does.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "haulier: %s needs a value\n%s", name, kUsage);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("haulier %s (commit %s)\n", HAULIER_VERSION, HAULIER_COMMIT);
            return 0;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--touch") {
            o.touch = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--overview") {
            o.overview = true;
        } else if (a == "--frames" || a == "--seed" || a == "--scene") {
            const char* v = value(a.data());
            long long n = 0;
            if (v == nullptr) return 2;
            // Refusing negatives keeps -1 free as the "not given" mark of frames and makes the
            // cast to unsigned for the seed harmless.
            if (!ParseInt(v, n) || n < 0) {
                std::fprintf(stderr, "haulier: %s needs a whole number >= 0, got '%s'\n", a.data(), v);
                return 2;
            }
            if (a == "--frames") {
                o.frames = static_cast<int>(n);
            } else if (a == "--scene") {
                o.scene = static_cast<int>(n);
            } else {
                o.seeded = true;
                o.seed = static_cast<unsigned long long>(n);
            }
        } else if (a == "--script" || a == "--save" || a == "--language" || a == "--screenshot") {
            const char* v = value(a.data());
            if (v == nullptr) return 2;
            // The chain yields a reference to the chosen member, so the one assignment below
            // serves all four options.
            std::string& target = a == "--script"     ? o.script
                                  : a == "--save"     ? o.save
                                  : a == "--language" ? o.language
                                                      : o.screenshot;
            target = v;
        } else {
            std::fprintf(stderr, "haulier: unknown option '%s'\n%s", argv[i], kUsage);
            return 2;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader of our output that goes away (`haulier | head -1`) must not kill the game before its
    // quit flush: a failed log write is only a lost line.
    std::signal(SIGPIPE, SIG_IGN);
    Options o;
    if (int code = Parse(argc, argv, o); code >= 0) return code;

    using namespace engine;
    // No data folder, or a broken data file, stops the game here with a message naming the places
    // looked at, or the file and field.
    std::string dataFolder;
    // Loads the game data before the engine exists, so a failure needs only stderr and exit code
    // 1.
    try {
        dataFolder = game::CatalogueFile::DataDirectory();
        game::GameData::Get();
    } catch (const game::CatalogueError& e) {
        std::fprintf(stderr, "haulier: %s\n", e.what());
        return 1;
    }
    std::error_code ec;
    // With an error_code a failure does not throw, and the start goes on. This comes before
    // OpenLogFile because the log lives in this folder.
    std::filesystem::create_directories(Application::persistentDataPath(), ec);
    Debug::OpenLogFile(Application::persistentDataPath() + "/haulier.log");
    Debug::Log("data folder: " + dataFolder);
    // Seed and language are set before Boot, so that the start scene is already built under them.
    if (o.seeded) Random::InitState(o.seed);
    if (!o.language.empty()) Application::OverrideSystemLanguage(Application::LanguageFromCode(o.language));

    Engine engine;
    std::string savePath = o.save.empty() ? SaveDatabase::DefaultPath() : o.save;
    // The save must be in place before Boot, which builds a scene on this engine.
    engine.UseSave(SaveDatabase::Open(savePath));  // logs, and the start scene shows, any trouble
    InstallStopSignals();
    // Exit code 2 matches the other command line errors, as the scene number came from there.
    if (!game::Boot(engine, o.scene)) {
        std::fprintf(stderr, "haulier: there is no scene %d\n", o.scene);
        return 2;
    }
    if (o.overview) {
        // A layout is reviewed as it was built: nothing moves.
        if (!game::ShowOverview()) return 1;
        engine.SetTimeScale(0.0f);
    }

    // A script forces a headless run even when a display is present.
    bool headless = o.headless || !o.script.empty();
#ifdef HAULIER_HAS_WINDOW
    if (!headless && !platform::WindowAvailable()) {
        std::fprintf(stderr, "haulier: no display found; running headless\n");
        headless = true;
    }
    if (!headless) {
        platform::WindowOptions w;
        w.fullscreen = o.fullscreen;
        w.touch = o.touch;
        w.overlay = o.overview;
        w.screenshotPath = o.screenshot;
        // With -1 or 0 the window options keep their own defaults; the headless path below passes
        // the number on unchanged.
        if (o.frames > 0) {
            w.screenshotFrame = o.frames;
            w.frames = o.frames;  // a windowed run without a screenshot stops there too
        }
        return platform::RunWindowed(engine, w);
    }
#else
    if (!headless) std::fprintf(stderr, "haulier: this build has no window; running headless\n");
#endif
    // Reached with no window wanted, found or built in. Touch, fullscreen and screenshot are read
    // only by the window path above.
    HeadlessOptions h;
    h.frames = o.frames;
    h.scriptPath = o.script;
    return RunHeadless(engine, h);
}
