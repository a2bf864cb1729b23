#pragma once
// Application: what the game asks of the device. The system language and the network reachability
// come from the desktop (and can be forced by the command line or the headless script); Quit asks the
// running loop to stop after the current frame.
#include <string>

namespace engine {

enum class SystemLanguage { Turkish, English, Arabic, Hindi, Other };
enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

struct Application {
    static SystemLanguage systemLanguage();
    static void OverrideSystemLanguage(SystemLanguage language);
    static void ClearLanguageOverride();
    // "tr", "en", "ar", "hi" (or a locale such as "tr_TR.UTF-8"); anything else is Other.
    static SystemLanguage LanguageFromCode(const std::string& code);

    static NetworkReachability internetReachability();
    static void OverrideReachability(NetworkReachability reachability);
    static void ClearReachabilityOverride();

    static void Quit();
    static std::string persistentDataPath();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isMobilePlatform();
};

}  // namespace engine
