// The demo canvas driven the way the headless script drives it: click and type commands between
// frames, with the demo's log lines as the record.
#include <string>

#include "engine/core/script_commands.h"
#include "engine/media/ui_demo.h"
#include "engine/ui/graphic.h"
#include "tests/engine/media_scene.h"

namespace engine {
namespace {

class UiDemoRun : public testing::MediaScene {
protected:
    UiDemoRun() {
        engine.RegisterScene(0, "UiDemo", BuildUiDemoScene);
        engine.LoadSceneImmediate(0);
        Frame();
    }
    // One script line: the command, then a frame (the script's "wait").
    bool Run(const std::string& line) {
        size_t space = line.find(' ');
        const ScriptCommand* cmd = FindScriptCommand(line.substr(0, space));
        if (cmd == nullptr) return false;
        std::string error;
        bool ok =
            (*cmd)(space == std::string::npos ? std::string_view() : std::string_view(line).substr(space + 1),
                   error);
        if (!ok) lastError = error;
        Frame();
        return ok;
    }
    std::string lastError;
};

TEST_F(UiDemoRun, ClicksAndTypingDriveTheDemo) {
    LogCapture log;
    ASSERT_TRUE(Run("click Start"));
    ASSERT_TRUE(Run("click Start"));
    EXPECT_TRUE(log.Contains("demo: Start clicked (2)"));

    ASSERT_TRUE(Run("click NameField"));
    ASSERT_TRUE(
        Run("type Ay\xC5\x9F"
            "e"));
    Input::state().TapKey(KeyCode::Return);
    Frame();
    EXPECT_TRUE(
        log.Contains("demo: name 'Ay\xC5\x9F"
                     "e'"));
    EXPECT_EQ(GameObject::Find("Greeting")->GetComponent<Text>()->text(),
              "Hello, Ay\xC5\x9F"
              "e!");

    ASSERT_TRUE(Run("click Music"));
    EXPECT_TRUE(log.Contains("demo: music on"));
    ASSERT_TRUE(Run("click LanguageDropdown"));
    ASSERT_TRUE(
        Run("click T\xC3\xBCrk\xC3\xA7"
            "e"));
    EXPECT_TRUE(log.Contains("demo: language 1"));

    // The popup covers the Start button until it is closed.
    ASSERT_TRUE(Run("click Open popup"));
    EXPECT_FALSE(Run("click Start"));
    EXPECT_FALSE(log.Contains("demo: Start clicked (3)"));
    EXPECT_NE(lastError.find("covered by 'Popup'"), std::string::npos) << lastError;
    ASSERT_TRUE(Run("click Close"));
    ASSERT_TRUE(Run("click Start"));
    EXPECT_TRUE(log.Contains("demo: Start clicked (3)"));

    EXPECT_FALSE(Run("click Locked"));
    EXPECT_FALSE(log.Contains("demo: Locked clicked"));
    ASSERT_TRUE(Run("click Row 1"));
    EXPECT_TRUE(log.Contains("demo: row 1"));
    // Row 7 lies below the list's window: a player would have to scroll to reach it.
    EXPECT_FALSE(Run("click Row 7"));
    EXPECT_NE(lastError.find("Row 7"), std::string::npos);
    ASSERT_TRUE(Run("click Fade"));
    Frames(30, 1.0f / 30.0f);
    EXPECT_TRUE(log.Contains("demo: fade"));
}

}  // namespace
}  // namespace engine
