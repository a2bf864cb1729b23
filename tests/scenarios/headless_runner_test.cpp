// Whole runs of the game binary and of the headless runner in-process, driven by scripts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/script_commands.h"
#include "engine/save/save_database.h"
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

// Starts the game binary with an argument vector (no shell), its stdout and stderr going to `outFd`
// (or /dev/null when it is -1); returns its pid, or -1.
pid_t SpawnGame(std::vector<std::string> args, const TempDir& home, int outFd = -1) {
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
    if (outFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
        posix_spawn_file_actions_adddup2(&actions, outFd, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// The exit code of a spawned game, or -1 when it was killed by a signal.
int WaitGame(pid_t pid) {
    if (pid < 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the game binary and returns its exit code.
int RunGame(std::vector<std::string> args, const TempDir& home) {
    return WaitGame(SpawnGame(std::move(args), home));
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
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
    // With a display (the suite runs under Xvfb) this opens a window, which stops after its frames too.
    EXPECT_EQ(RunGame({"--frames", "3", "--save", save}, home), 0);
    // The default save lives under $XDG_DATA_HOME.
    EXPECT_EQ(RunGame({"--headless", "--frames", "1"}, home), 0);
    EXPECT_TRUE(std::filesystem::exists(home / "data/haulier/save.db"));
}

// Both kinds of headless run end with one stdout line saying where they ended; the log stays on stderr.
TEST(GameBinary, AHeadlessRunEndsByPrintingItsScene) {
    TempDir home;
    { std::ofstream(home / "menu.txt") << "wait 1s\n"; }
    for (const std::vector<std::string>& how : {std::vector<std::string>{"--frames", "60"},
                                                std::vector<std::string>{"--script", home / "menu.txt"}}) {
        std::vector<std::string> args{"--headless", "--language", "en", "--save", home / "save.db"};
        args.insert(args.end(), how.begin(), how.end());
        std::string out = home / "out.txt";
        int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        EXPECT_EQ(WaitGame(SpawnGame(args, home, fd)), 0);
        close(fd);
        // SpawnGame sends stderr to the same file: only the scene line may start with "scene ".
        std::string text = ReadText(out);
        size_t at = text.find("\nscene ");
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_EQ(text.substr(at + 1), "scene 11 Main menu\n") << how[0];
        EXPECT_EQ(text.find("\nscene ", at + 1), std::string::npos) << text;
    }
}

// A reader of the game's output that goes away early (`haulier | head -1`) costs log lines, never the
// game or its quit flush.
TEST(GameBinary, AClosedOutputPipeIsNotFatal) {
    TempDir home;
    std::string save = home / "save.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);  // nobody reads: every write to the pipe fails
    pid_t pid = SpawnGame({"--headless", "--frames", "20", "--language", "en", "--save", save}, home, fds[1]);
    close(fds[1]);
    EXPECT_EQ(WaitGame(pid), 0);
    auto db = SaveDatabase::Open(save);
    EXPECT_EQ(db->GetInt("Language", -1), 1) << "the quit flush ran";
}

// Two copies of the game on one save: the second says so and writes nothing, so its New Game can't
// mix with what the first copy is playing; the first goes on saving.
TEST(GameBinary, ASecondCopyOnTheSameSaveWritesNothing) {
    TempDir home;
    std::string save = home / "save.db";
    {
        auto db = SaveDatabase::Open(save);
        db->SetInt("Language", 1);
        db->SetInt("Money", 777);
        db->SetInt("LoadedLevel", 42);
    }
    pid_t first = SpawnGame({"--headless", "--save", save}, home);
    ASSERT_GT(first, 0);
    // The first copy owns the save once it holds the lock beside it. A loaded machine (or a sanitizer
    // build) can take seconds to get there, so wait for it rather than guess a time.
    bool held = false;
    for (int i = 0; i < 6000 && !held; ++i) {
        int fd = ::open((save + ".lock").c_str(), O_RDWR | O_CLOEXEC);
        held = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (fd >= 0) close(fd);
        if (!held) usleep(10000);
    }
    if (!held) {
        kill(first, SIGTERM);
        WaitGame(first);
    }
    ASSERT_TRUE(held) << "the first copy never took the save's lock";
    { std::ofstream(home / "new-game.txt") << "wait 30\nclick NewGameButton\nwait 30\nquit\n"; }
    std::string log = home / "second.log";
    int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_t second = SpawnGame(
        {"--headless", "--language", "en", "--script", home / "new-game.txt", "--save", save}, home, out);
    close(out);
    EXPECT_EQ(WaitGame(second), 0);
    EXPECT_NE(ReadText(log).find("this save is in use by another running copy"), std::string::npos)
        << ReadText(log);
    kill(first, SIGTERM);
    EXPECT_EQ(WaitGame(first), 0);

    auto db = SaveDatabase::Open(save);
    EXPECT_EQ(db->GetInt("Money"), 777);
    EXPECT_EQ(db->GetInt("LoadedLevel"), 42) << "the second copy's New Game reached the file";
    EXPECT_TRUE(db->HasKey("Garage")) << "the first copy's own writes are there";
}
