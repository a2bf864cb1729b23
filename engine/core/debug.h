#pragma once
// The engine's log. Game code calls Debug::Log / LogWarning / LogError; lines go to stderr and, once
// a log file is opened (the app does it at start), to that file. Tests capture lines with LogCapture.
//
// Messages are plain strings: never pass player text as a format string anywhere. Build messages by
// concatenation or std::format with a literal format.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Logs a message only the first time `key` is seen in this process: for faults found every frame
    // (a bad index from a save) that must be reported but must not flood the log.
    static void LogOnce(std::string_view key, LogLevel level, std::string_view message);
    static void ResetOnceKeys();

    // Appends every line to `path` as well (created if absent). Returns false when it can't be opened.
    static bool OpenLogFile(const std::string& path);
    static void CloseLogFile();

    // Lines below this level are dropped from stderr (the file and captures still get them).
    static void SetStderrLevel(LogLevel level);
};

// Collects every log line written while it lives; the innermost capture also silences stderr.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Debug;
    std::vector<Line> lines_;
    bool silence_;
    LogCapture* previous_;
};

}  // namespace engine
