/*
 * Answers questions about the platform, forwards quit and frame-rate requests to the running
 * engine, and opens web links through the desktop. Language and reachability overrides and the
 * link launcher live in one process-wide state, which is consulted before the real environment. A
 * link passes IsOpenableUrl before either the installed launcher or a spawned process gets it.
 */
#include "engine/app/application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/save/save_database.h"

namespace engine {
namespace {

// An empty optional means the system is asked; an empty launcher means OpenURL spawns the process
// itself.
struct AppState {
    std::optional<SystemLanguage> language;
    std::optional<NetworkReachability> reachability;
    Application::Launcher launcher;
};

AppState& State() {
    static AppState s;
    return s;
}

}  // namespace

// Keeps the part before the first separator, in lower case: "tr_TR.UTF-8" becomes "tr" and "en-GB"
// becomes "en". An empty code gives Other.
SystemLanguage Application::LanguageFromCode(const std::string& code) {
    std::string lang;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang == "tr" || lang == "turkish") return SystemLanguage::Turkish;
    if (lang == "en" || lang == "english") return SystemLanguage::English;
    if (lang == "ar" || lang == "arabic") return SystemLanguage::Arabic;
    if (lang == "hi" || lang == "hindi") return SystemLanguage::Hindi;
    return SystemLanguage::Other;
}

SystemLanguage Application::systemLanguage() {
    if (State().language) return *State().language;
    // The desktop's locale, in the order the C library itself consults it.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Unset, empty, "C" and "POSIX" values pass the question on to the next variable. Any
        // other value settles it, so "fr_FR" returns Other without looking further.
        const char* v = std::getenv(var);
        if (v != nullptr && v[0] != '\0' && std::string(v) != "C" && std::string(v) != "POSIX")
            return LanguageFromCode(v);
    }
    return SystemLanguage::Other;
}

void Application::OverrideSystemLanguage(SystemLanguage language) {
    State().language = language;
}
void Application::ClearLanguageOverride() {
    State().language.reset();
}

NetworkReachability Application::internetReachability() {
    if (State().reachability) return *State().reachability;
    // Reachable when any interface other than loopback is up and has an address.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next) {
        // getifaddrs may list an interface that has no address, with a null pointer here.
        if (a->ifa_addr == nullptr) continue;
        // Shows that a link is up, not that a host on the internet answers.
        if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK))
            up = true;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::OverrideReachability(NetworkReachability r) {
    State().reachability = r;
}
void Application::ClearReachabilityOverride() {
    State().reachability.reset();
}

void Application::Quit() {
    if (Engine* e = Engine::current()) e->RequestQuit();
}

// The folder of the save database, so other persistent files end up beside it.
std::string Application::persistentDataPath() {
    return std::filesystem::path(SaveDatabase::DefaultPath()).parent_path().string();
}

// Without a running engine this reads -1, and a rate set then is dropped.
int Application::targetFrameRate() {
    return Engine::current() ? Engine::current()->targetFrameRate : -1;
}
void Application::SetTargetFrameRate(int fps) {
    if (Engine* e = Engine::current()) e->targetFrameRate = fps;
}

bool Application::isMobilePlatform() {
    return Input::state().touchMode();
}

namespace {

// posix_spawnp with an argument vector: the link is one argv entry, so no shell ever parses it.
bool SpawnDetached(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    // These pointers borrow the strings in args, which outlive the spawn call; the list must end
    // in a null pointer.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), ::environ);
    // posix_spawnp returns the error number itself instead of setting errno.
    if (rc != 0) {
        Debug::LogWarning("OpenURL: could not start " + args[0] + " (error " + std::to_string(rc) + ")");
        return false;
    }
    // Reap the launcher when it exits so no zombie is left; xdg-open itself returns quickly.
    std::thread([pid] {
        // Runs on its own thread because waitpid blocks until the child exits; a wait interrupted
        // by a signal is retried.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool Application::IsOpenableUrl(std::string_view url) {
    // Index of the first character after the scheme, where the host must start.
    size_t rest;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (!utf8::Valid(url)) return false;
    for (char c : url) {
        // Unsigned, so bytes of non-ASCII characters compare above 0x7F and pass, while spaces and
        // control characters are refused.
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    // A host must follow the scheme: "https://" alone, or "https:///path", opens nothing sensible.
    return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        // The link itself goes last and unformatted: it may be anything a scene holds.
        Debug::LogWarning("OpenURL: refused a link that is not http or https: " + url);
        return false;
    }
    // An installed launcher receives the same arguments, program name included, and its result is
    // returned. Otherwise true means that the process started, not that a page opened.
    const Launcher& launcher = State().launcher;
    std::vector<std::string> argv{"xdg-open", url};
    return launcher ? launcher(argv) : SpawnDetached(argv);
}

// An empty launcher brings back the spawned process.
void Application::SetUrlLauncher(Launcher launcher) {
    State().launcher = std::move(launcher);
}

}  // namespace engine
