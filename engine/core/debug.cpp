/*
 * Sends each log line to the live captures, stderr and an optional file, all through Debug::Write.
 * One process-wide state holds these targets, and its mutex guards them. LogCapture objects link
 * themselves into that state on construction and out of it on destruction.
 */
#include "engine/core/debug.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

// capture points to the newest LogCapture, and each one leads to the next older through previous_.
// The captures are not owned here.
struct LogState {
    std::FILE* file = nullptr;
    LogCapture* capture = nullptr;
    LogLevel stderrLevel = LogLevel::Info;
    std::set<std::string, std::less<>> onceKeys;
    // The game is single-threaded, but a signal-driven flush or a test helper thread may log.
    std::mutex mutex;
};

// Built on first use, so logging also works while other static objects are being initialised.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Debug::Log(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Debug::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // Held for the whole write, so the captures and the file see lines in the same order.
    std::lock_guard lock(s.mutex);
    const char* prefix = Prefix(level);
    bool silenced = false;
    // Every nested capture records the line, and a single silencing one at any depth is enough to
    // keep it off stderr.
    for (LogCapture* c = s.capture; c != nullptr; c = c->previous_) {
        c->lines_.push_back({level, std::string(message)});
        silenced = silenced || c->silence_;
    }
    if (!silenced && level >= s.stderrLevel) {
        // The length is passed explicitly because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    }
    if (s.file != nullptr) {
        std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
        // Flushed per line, so what was logged just before a crash is not lost in the stdio
        // buffer.
        std::fflush(s.file);
    }
}

void Debug::LogOnce(std::string_view key, LogLevel level, std::string_view message) {
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        // emplace reports false for a key already present. The block ends before Write is called
        // because Write takes the same mutex, which is not recursive, and would deadlock.
        if (!s.onceKeys.emplace(key).second) return;
    }
    Write(level, message);
}

void Debug::ResetOnceKeys() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.onceKeys.clear();
}

bool Debug::OpenLogFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The previous file is closed first, so if the new one can't be opened, file logging stops.
    if (s.file != nullptr) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Debug::CloseLogFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file != nullptr) std::fclose(s.file);
    // Cleared so that Write skips the file and a second close does nothing.
    s.file = nullptr;
}

void Debug::SetStderrLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

// Puts itself at the head of the chain by address, so the object must stay in place while it
// lives.
LogCapture::LogCapture(bool silenceStderr) : silence_(silenceStderr) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    previous_ = s.capture;
    s.capture = this;
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Captures nest like scopes; unlink this one wherever it is.
    LogCapture** link = &s.capture;
    while (*link != nullptr && *link != this) link = &(*link)->previous_;
    // If the middle of three captures goes first, the newest is relinked to the oldest and both
    // keep recording.
    if (*link == this) *link = previous_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const Line& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
