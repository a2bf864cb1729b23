#include "platform/headless/headless_runner.h"

#include <atomic>
#include <csignal>
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "platform/headless/headless_script.h"

namespace engine {
namespace {

std::atomic<bool> g_stop{false};

void OnStopSignal(int) {
    g_stop.store(true);
}

}  // namespace

void InstallStopSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool StopSignalled() {
    return g_stop.load();
}

namespace {

// The one line on stdout (the log goes to stderr) that says where a run ended, for the regression
// runs and any other tool driving the game: "scene 11 MainMenu".
void PrintFinalScene(const Engine& engine) {
    int index = engine.activeSceneIndex();
    const std::string& name = engine.SceneName(index);
    std::printf("scene %d %s\n", index, name.empty() ? "none" : name.c_str());
    std::fflush(stdout);
}

}  // namespace

int RunHeadless(Engine& engine, const HeadlessOptions& options) {
    constexpr float kFrame = 1.0f / 60.0f;
    HeadlessScript script;
    bool haveScript = !options.scriptText.empty() || !options.scriptPath.empty();
    if (haveScript) {
        std::string error;
        bool ok = options.scriptText.empty() ? script.Load(options.scriptPath, error)
                                             : script.Parse(options.scriptText, error);
        if (!ok) {
            Debug::LogError(error);
            PrintFinalScene(engine);
            return 2;
        }
    }

    int64_t framesRun = 0;
    int waitFrames = 0;
    int exitCode = 0;
    while (!StopSignalled() && !engine.quitRequested()) {
        if (options.frames >= 0 && framesRun >= options.frames) break;
        if (haveScript && waitFrames == 0) {
            if (script.finished()) {
                if (options.frames < 0) break;  // nothing more to do and no frame budget
            } else {
                std::string error;
                waitFrames = script.Step(error);
                if (script.failed()) {
                    Debug::LogError(error);
                    exitCode = 2;
                    break;
                }
                if (script.quitRequested()) break;
                // Commands after the last wait still get one frame to take effect.
            }
        }
        engine.Tick(kFrame);
        ++framesRun;
        if (waitFrames > 0) --waitFrames;
    }
    engine.save().Flush();
    Debug::Log("headless: ran " + std::to_string(framesRun) + " frames");
    PrintFinalScene(engine);
    return exitCode;
}

}  // namespace engine
