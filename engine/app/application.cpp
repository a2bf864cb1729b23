#include "engine/app/application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/engine.h"
#include "engine/save/save_database.h"

namespace engine {
namespace {

struct AppState {
    std::optional<SystemLanguage> language;
    std::optional<NetworkReachability> reachability;
};

AppState& State() {
    static AppState s;
    return s;
}

}  // namespace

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
        const char* v = std::getenv(var);
        if (v != nullptr && v[0] != '\0' && std::string(v) != "C" && std::string(v) != "POSIX")
            return LanguageFromCode(v);
    }
    return SystemLanguage::Other;
}

void Application::OverrideSystemLanguage(SystemLanguage language) { State().language = language; }
void Application::ClearLanguageOverride() { State().language.reset(); }

NetworkReachability Application::internetReachability() {
    if (State().reachability) return *State().reachability;
    // Reachable when any interface other than loopback is up and has an address.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next) {
        if (a->ifa_addr == nullptr) continue;
        if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK)) up = true;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Application::OverrideReachability(NetworkReachability r) { State().reachability = r; }
void Application::ClearReachabilityOverride() { State().reachability.reset(); }

void Application::Quit() {
    if (Engine* e = Engine::current()) e->RequestQuit();
}

std::string Application::persistentDataPath() {
    return std::filesystem::path(SaveDatabase::DefaultPath()).parent_path().string();
}

int Application::targetFrameRate() { return Engine::current() ? Engine::current()->targetFrameRate : -1; }
void Application::SetTargetFrameRate(int fps) {
    if (Engine* e = Engine::current()) e->targetFrameRate = fps;
}

bool Application::isMobilePlatform() { return false; }

}  // namespace engine
