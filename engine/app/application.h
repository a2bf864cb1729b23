#pragma once
// Application: what the game asks of the device. The system language and the network reachability
// come from the desktop (and can be forced by the command line or the headless script); Quit asks the
// running loop to stop after the current frame; OpenURL hands a web link to the desktop's browser.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    // True while the input runs in touch mode (Input::state().touchMode()): the game lays out its
    // touch controls exactly when this is set.
    static bool isMobilePlatform();

    // Opens a web link with the desktop's handler (xdg-open). Only http:// and https:// links with a
    // host are opened; anything else (file:, javascript:, a bare path, control characters or spaces)
    // is refused with a log line and false. The link reaches the launcher as one argument of an
    // argument vector, never through a shell. True when the launcher started.
    static bool OpenURL(const std::string& url);
    static bool IsOpenableUrl(std::string_view url);
    // Starts a program from an argument vector (argv[0] is looked up on PATH). Tests replace it to see
    // what would run; an empty function restores the default, which spawns the program and reaps it
    // in the background.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetUrlLauncher(Launcher launcher);
};

}  // namespace engine
