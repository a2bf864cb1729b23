#pragma once
// HeadlessScript: the small line-based script that drives a headless run (docs/headless-script.md).
// Each line is a command; `wait` lets frames pass, everything else acts at once. Built-in commands:
//   wait N | wait Ns        N frames, or N seconds of 1/60 s frames
//   key down|up|tap KEY     KEY as in engine/core/input.h (E, Space, LeftArrow, F3, 1...)
//   language CODE           the device language: tr, en, ar, hi or anything else
//   network on|off          the device's internet reachability
//   quit                    stop the run (exit 0)
// Modules and the game add more through engine/core/script_commands.h (click, type, teleport...).
// Blank lines and lines starting with '#' are skipped.
#include <string>
#include <vector>

namespace engine {

class HeadlessScript {
public:
    struct Line {
        int number = 0;
        std::string command;
        std::string args;
    };

    // Parses text; false with `error` ("script line 3: ...") when a built-in command is malformed.
    bool Parse(const std::string& text, std::string& error);
    bool Load(const std::string& path, std::string& error);

    // Runs lines until one asks for frames to pass or the script ends. Returns the frames to run
    // before the next call (0 when finished). `error` is set (and finished() becomes true) on a bad line.
    int Step(std::string& error);
    bool finished() const { return next_ >= lines_.size() || failed_ || quit_; }
    bool quitRequested() const { return quit_; }
    bool failed() const { return failed_; }

private:
    bool Execute(const Line& line, int& framesToWait, std::string& error);

    std::vector<Line> lines_;
    size_t next_ = 0;
    bool quit_ = false;
    bool failed_ = false;
};

}  // namespace engine
