/*
 * Turns script text into a list of numbered lines and plays them back between the frames of a run.
 * Parse checks the arguments of built-in commands up front, and Execute leans on that: it reads
 * waits and key names again without checking them. Step runs lines in order until one asks for
 * frames to pass, hands that number to the caller and picks up at the following line on its next
 * call. A quit, a failing line or the end of the list finishes the script.
 */
#include "platform/headless/headless_script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/core/script_commands.h"

namespace engine {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    // An all-blank string has to leave here, since substr from npos would throw.
    if (b == std::string::npos) return {};
    // Dropping '\r' lets scripts with Windows line endings parse the same way.
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string LineError(int number, const std::string& what) {
    return "script line " + std::to_string(number) + ": " + what;
}

// Frames for "N" or "Ns"/"N.5s"; -1 when malformed.
int ParseWait(const std::string& arg) {
    if (arg.empty()) return -1;
    bool seconds = arg.back() == 's';
    // "2s" leaves "2" to parse, and a lone "s" leaves nothing and is refused.
    std::string num = seconds ? arg.substr(0, arg.size() - 1) : arg;
    if (num.empty()) return -1;
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(num, &used);
    } catch (...) {
        return -1;
    }
    // stod stops at the first character it can't use, so "10x" gives 10 with used 2 of 3 and is
    // refused here. The upper bound keeps the frame count within an int: 1e7 seconds is 600
    // million frames.
    if (used != num.size() || v < 0 || v > 1e7) return -1;
    if (!seconds) {
        // Part frames don't exist, so "1.5" is malformed while "1.5s" is fine.
        if (v != std::floor(v)) return -1;
        return static_cast<int>(v);
    }
    // Rounding absorbs the float error in 1/60: "2s" gives 120 and "0.5s" gives 30.
    return static_cast<int>(std::lround(v / kFrameSeconds));
}

bool IsBuiltin(const std::string& c) {
    return c == "wait" || c == "key" || c == "language" || c == "network" || c == "quit";
}

}  // namespace

// Starts over from a clean state, so one object can be used for several scripts. On false, the
// lines accepted before the bad one stay stored, so the caller must go by the return value.
bool HeadlessScript::Parse(const std::string& text, std::string& error) {
    lines_.clear();
    next_ = 0;
    quit_ = failed_ = false;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counts skipped lines too, so the number in a message matches the text file.
        ++number;
        std::string t = Trim(raw);
        // '#' counts only at the start of a line: "wait 5 # pause" passes "5 # pause" to ParseWait
        // and fails.
        if (t.empty() || t[0] == '#') continue;
        size_t sp = t.find_first_of(" \t");
        Line line{number, t.substr(0, sp), sp == std::string::npos ? "" : Trim(t.substr(sp + 1))};
        // Check built-ins now so a typo fails before the run starts, not minutes into it.
        if (line.command == "wait" && ParseWait(line.args) < 0) {
            error = LineError(number, "wait needs a number of frames or seconds (wait 10, wait 2s), got '" +
                                          line.args + "'");
            return false;
        }
        if (line.command == "key") {
            std::istringstream a(line.args);
            std::string action, key, extra;
            a >> action >> key >> extra;
            if ((action != "down" && action != "up" && action != "tap") || !KeyFromName(key) ||
                !extra.empty()) {
                error = LineError(number, "key needs down|up|tap and a key name, got '" + line.args + "'");
                return false;
            }
        }
        if (line.command == "network" && line.args != "on" && line.args != "off") {
            error = LineError(number, "network needs on or off, got '" + line.args + "'");
            return false;
        }
        if (line.command == "language" && line.args.empty()) {
            error = LineError(number, "language needs a code (tr, en, ar, hi)");
            return false;
        }
        if (!IsBuiltin(line.command) && line.command.empty()) {
            error = LineError(number, "empty command");
            return false;
        }
        lines_.push_back(std::move(line));
    }
    return true;
}

bool HeadlessScript::Load(const std::string& path, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = "cannot read script '" + path + "'";
        return false;
    }
    std::stringstream ss;
    // An empty file gives empty text, which parses to no lines, so finished() is true at once.
    ss << f.rdbuf();
    return Parse(ss.str(), error);
}

bool HeadlessScript::Execute(const Line& line, int& framesToWait, std::string& error) {
    const std::string& c = line.command;
    if (c == "wait") {
        framesToWait = ParseWait(line.args);
        return true;
    }
    if (c == "key") {
        std::istringstream a(line.args);
        std::string action, key;
        a >> action >> key;
        // Dereferenced without a test because Parse has already refused unknown key names.
        KeyCode k = *KeyFromName(key);
        if (action == "down")
            Input::state().SetKey(k, true);
        else if (action == "up")
            Input::state().SetKey(k, false);
        else
            Input::state().TapKey(k);
        return true;
    }
    if (c == "language") {
        Application::OverrideSystemLanguage(Application::LanguageFromCode(line.args));
        return true;
    }
    if (c == "network") {
        Application::OverrideReachability(line.args == "on"
                                              ? NetworkReachability::ReachableViaLocalAreaNetwork
                                              : NetworkReachability::NotReachable);
        return true;
    }
    if (c == "quit") {
        quit_ = true;
        return true;
    }
    // Commands outside the built-in set are looked up only now, so a misspelt one fails when its
    // line is reached, not in Parse.
    if (const ScriptCommand* cmd = FindScriptCommand(c)) {
        std::string why;
        if (!(*cmd)(line.args, why)) {
            error = LineError(line.number, why.empty() ? c + " failed" : why);
            return false;
        }
        return true;
    }
    error = LineError(line.number, "unknown command '" + c + "'");
    return false;
}

int HeadlessScript::Step(std::string& error) {
    while (!finished()) {
        // Moves on before executing, so the next call starts after a wait.
        const Line& line = lines_[next_++];
        int frames = 0;
        if (!Execute(line, frames, error)) {
            failed_ = true;
            return 0;
        }
        // "wait 0" yields no frames, so the loop goes straight on to the next line.
        if (frames > 0) return frames;
    }
    return 0;
}

}  // namespace engine
