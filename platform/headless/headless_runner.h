#pragma once
// The headless backend: runs the engine's frame loop with a fixed 1/60 s frame and no window, audio
// or GPU. Used by `haulier --headless`, by `make play` on a machine without a display, and by the
// scenario tests.
#include <string>

namespace engine {

class Engine;

struct HeadlessOptions {
    int frames = -1;         // stop after this many frames; -1: when the script ends (or never)
    std::string scriptPath;  // empty: no script
    std::string scriptText;  // used instead of scriptPath when set (tests)
};

// Returns the process exit code: 0 for a finished run, 2 for a bad script (with a message on stderr).
int RunHeadless(Engine& engine, const HeadlessOptions& options);

// Set by SIGINT/SIGTERM; both backends stop at the end of the current frame and flush the save.
void InstallStopSignals();
bool StopSignalled();

}  // namespace engine
