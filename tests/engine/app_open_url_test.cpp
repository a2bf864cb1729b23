// Application::OpenURL: only web links, started from an argument vector.
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"

namespace engine {
namespace {

// Swaps the launcher for a recorder, so a test can compare the exact argument vector an accepted
// link would have started.
class OpenUrl : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetUrlLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            // True reports a successful launch; the table expects OpenURL to return true for such
            // links.
            return true;
        });
    }
    // The launcher is static state and its lambda holds a pointer to this fixture, so it must be
    // cleared before the fixture dies.
    void TearDown() override { Application::SetUrlLauncher(nullptr); }
    std::vector<std::vector<std::string>> launched;
};

TEST_F(OpenUrl, OpensOnlyHttpAndHttpsLinks) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/game?id=1", true},
        {"HTTP://Example.com", true},
        {"http://x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"mailto:a@b.c", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},   // a space could split the link anywhere it is parsed
        {"https://a.com\n--help", false},  // a control character
        {"-https://a.com", false},
        {"", false},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Without this, the size check below would also count links from earlier rows.
        launched.clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.opens);
        if (c.opens) {
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launched.empty());
        }
    }
    // Checked once for the whole table, so it proves at least one refusal was logged, not one per
    // row.
    EXPECT_TRUE(log.Contains("refused"));
}

TEST(Application, MobilePlatformFollowsTheTouchMode) {
    // The input state is shared across the process, so it is reset before and after to keep touch
    // mode out of other tests.
    Input::state().Reset();
    EXPECT_FALSE(Application::isMobilePlatform());
    Input::state().SetTouchMode(true);
    EXPECT_TRUE(Application::isMobilePlatform());
    Input::state().Reset();
}

}  // namespace
}  // namespace engine
