// Whole runs of the game binary and of the headless runner in-process, driven by scripts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/script_commands.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/headless_script.h"

extern char** environ;

using namespace engine;

namespace {

class TempDir {
public:
    TempDir()
        : path_(std::filesystem::temp_directory_path() /
                ("haulier-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

// Runs the game binary with an argument vector (no shell) and returns its exit code.
int RunGame(std::vector<std::string> args, const TempDir& home) {
    std::string exe = std::string(HAULIER_BINARY_DIR) + "/app/haulier";
    std::vector<char*> argv;
    argv.push_back(exe.data());
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string xdg = "XDG_DATA_HOME=" + (home / "data");
    std::string display = "DISPLAY=";
    std::vector<char*> env = {xdg.data(), display.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

namespace {
class CountsPresses : public Behaviour {
public:
    void Update() override {
        if (Input::GetKeyDown(KeyCode::E)) Debug::Log("pressed E (" + std::to_string(++presses) + ")");
    }
    int presses = 0;
};
}  // namespace

TEST(HeadlessRun, ScriptedKeysReachTheScene) {
    Engine e;
    e.RegisterScene(0, "keys", [] { GameObject::Create("keys")->AddComponent<CountsPresses>(); });
    e.LoadSceneImmediate(0);
    HeadlessOptions o;
    o.scriptText = "# two presses\nkey tap E\nwait 5\nkey tap E\nwait 2\n";
    LogCapture log;
    EXPECT_EQ(RunHeadless(e, o), 0);
    EXPECT_TRUE(log.Contains("pressed E (2)"));
    EXPECT_FALSE(log.Contains("pressed E (3)"));
}

TEST(HeadlessRun, ScriptCommandsSetTheDeviceAndStopAtQuit) {
    Engine e;
    e.RegisterScene(0, "empty", [] {});
    e.LoadSceneImmediate(0);
    HeadlessOptions o;
    o.scriptText = "language ar\nnetwork off\nwait 3\nquit\nwait 100\n";
    LogCapture log;
    EXPECT_EQ(RunHeadless(e, o), 0);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Arabic);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(e.frameCount(), 3);
    Application::ClearLanguageOverride();
    Application::ClearReachabilityOverride();
}

TEST(HeadlessRun, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        std::string script;
        std::string message;
    };
    RegisterScriptCommand("fails", "fails", [](std::string_view, std::string& err) {
        err = "fails always";
        return false;
    });
    for (const Case& c : std::vector<Case>{
             {"wait 1\nwait soon\n", "script line 2: wait needs"},
             {"key press E\n", "script line 1: key needs"},
             {"key tap NoSuchKey\n", "script line 1: key needs"},
             {"network maybe\n", "script line 1: network needs"},
             {"wait 2\nfrobnicate\n", "script line 2: unknown command 'frobnicate'"},
             {"\n\nfails\n", "script line 3: fails always"},
         }) {
        Engine e;
        e.RegisterScene(0, "empty", [] {});
        e.LoadSceneImmediate(0);
        HeadlessOptions o;
        o.scriptText = c.script;
        LogCapture log;
        EXPECT_EQ(RunHeadless(e, o), 2) << c.script;
        EXPECT_TRUE(log.Contains(c.message)) << c.script;
    }
}

TEST(HeadlessRun, WaitInSecondsCountsSixtiethFrames) {
    HeadlessScript s;
    std::string err;
    ASSERT_TRUE(s.Parse("wait 0.5s\nwait 2\n", err)) << err;
    EXPECT_EQ(s.Step(err), 30);
    EXPECT_EQ(s.Step(err), 2);
    EXPECT_EQ(s.Step(err), 0);
    EXPECT_TRUE(s.finished());
}

TEST(GameBinary, ExitCodesAndTheSaveFile) {
    TempDir home;
    std::string save = home / "save.db";
    EXPECT_EQ(RunGame({"--headless", "--frames", "3", "--save", save}, home), 0);
    EXPECT_TRUE(std::filesystem::exists(save));
    EXPECT_EQ(RunGame({"--frames", "many"}, home), 2);
    EXPECT_EQ(RunGame({"--no-such-option"}, home), 2);
    { std::ofstream(home / "bad.txt") << "wait 1\nexplode\n"; }
    EXPECT_EQ(RunGame({"--headless", "--script", home / "bad.txt", "--save", save}, home), 2);
    EXPECT_EQ(RunGame({"--help"}, home), 0);
    // The default save lives under $XDG_DATA_HOME.
    EXPECT_EQ(RunGame({"--headless", "--frames", "1"}, home), 0);
    EXPECT_TRUE(std::filesystem::exists(home / "data/haulier/save.db"));
}
