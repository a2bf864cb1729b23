// Mouse, touches, axes and text of the input state: what the window backend and the headless
// script feed in, and what game code reads frame by frame.
#include <gtest/gtest.h>

#include "engine/core/input.h"

namespace engine {
namespace {

class InputDevices : public ::testing::Test {
protected:
    void SetUp() override { in.Reset(); }
    InputState in;
};

TEST_F(InputDevices, TouchesKeepTheirFingerIdWhenAnEarlierFingerLifts) {
    in.TouchDown(7, {10, 10});
    in.TouchDown(3, {200, 50});
    in.BeginFrame(0.016f);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 7);
    EXPECT_EQ(in.GetTouch(1).fingerId, 3);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);

    in.TouchUp(7, {12, 10});
    in.TouchMove(3, {210, 55});
    in.BeginFrame(0.016f);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.FindTouch(7)->phase, TouchPhase::Ended);
    const Touch* second = in.FindTouch(3);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->phase, TouchPhase::Moved);
    EXPECT_EQ(second->deltaPosition, Vector2(10, 5));

    // The lifted finger is gone; the other is now touch 0 but still finger 3.
    in.BeginFrame(0.016f);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 3);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in.FindTouch(7), nullptr);
    EXPECT_EQ(in.GetTouch(0).startPosition, Vector2(200, 50));
}

TEST_F(InputDevices, ATapBetweenFramesIsSeenAsBeganThenEnded) {
    in.TouchDown(0, {5, 5});
    in.TouchUp(0, {5, 5});
    in.BeginFrame(0.016f);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame(0.016f);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.touchCount(), 0);
    // Out of range reads a harmless ended touch rather than crashing.
    EXPECT_EQ(in.GetTouch(0).fingerId, -1);
}

TEST_F(InputDevices, AFingerIdReusedWithinAFrameEndsTheOldTouchAndBeginsANewOne) {
    in.TouchDown(1, {0, 0});
    in.BeginFrame(0.016f);
    in.TouchUp(1, {0, 0});
    in.TouchDown(1, {50, 50});
    in.BeginFrame(0.016f);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.FindTouch(1)->phase, TouchPhase::Began);
    EXPECT_EQ(in.FindTouch(1)->position, Vector2(50, 50));
}

TEST_F(InputDevices, KeyAxesMoveTowardTheHeldDirectionAndSnapWhenReversing) {
    struct Step {
        KeyCode press;  // None: no change
        KeyCode release;
        float expect;  // GetAxis("Horizontal") after a 0.1 s frame
        float raw;
    };
    const Step steps[] = {
        {KeyCode::D, KeyCode::None, 0.3f, 1.0f},           {KeyCode::None, KeyCode::None, 0.6f, 1.0f},
        {KeyCode::None, KeyCode::D, 0.3f, 0.0f},            // gravity back toward 0
        {KeyCode::LeftArrow, KeyCode::None, -0.3f, -1.0f},  // reversal snaps through 0 first
        {KeyCode::None, KeyCode::LeftArrow, 0.0f, 0.0f},   {KeyCode::None, KeyCode::None, 0.0f, 0.0f},
    };
    for (const Step& s : steps) {
        if (s.press != KeyCode::None) in.SetKey(s.press, true);
        if (s.release != KeyCode::None) in.SetKey(s.release, false);
        in.BeginFrame(0.1f);
        EXPECT_NEAR(in.GetAxis("Horizontal"), s.expect, 1e-4f);
        EXPECT_EQ(in.GetAxisRaw("Horizontal"), s.raw);
    }
    in.SetKey(KeyCode::W, true);
    in.BeginFrame(1.0f);
    EXPECT_EQ(in.GetAxis("Vertical"), 1.0f);
    EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);
}

TEST_F(InputDevices, MouseAxesAreTheFramesMotionAndButtonsHaveEdges) {
    in.SetMousePosition({100, 100});
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);  // the first position is not a move

    in.SetMousePosition({110, 95});
    in.AddMouseMotion({5, 0});  // a locked cursor reports motion without a position
    in.SetMouseButton(0, true);
    in.BeginFrame(0.016f);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 1.5f);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), -0.5f);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetKey(KeyCode::Mouse0));
    EXPECT_EQ(in.mousePosition(), Vector2(110, 95));

    in.SetMouseButton(0, false);
    in.AddMouseWheel({0, 2});
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.GetAxis("Mouse X"), 0.0f);
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_FALSE(in.GetMouseButton(7));  // no such button: false, no crash
    EXPECT_EQ(in.GetAxis("Jump"), 0.0f);
}

TEST_F(InputDevices, TypedTextLastsOneFrameAndBrokenUtf8IsRefused) {
    EXPECT_TRUE(in.AddText("Ali\t \xC3\xBC"));  // the tab is dropped
    EXPECT_FALSE(in.AddText("bad \xC3"));
    in.TapKey(KeyCode::Backspace);
    EXPECT_TRUE(in.AddText("\r"));
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.inputString(), "Ali \xC3\xBC\b\n");
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.inputString(), "");
}

TEST(Utf8, ValidationAndCounting) {
    struct Case {
        const char* text;
        bool valid;
        int chars;
        int utf16;
    };
    const Case cases[] = {
        {"", true, 0, 0},
        {"Haulier", true, 7, 7},
        {"T\xC3\xBCrk\xC3\xA7"
         "e",
         true, 6, 6},
        {"\xF0\x9F\x9A\x9A", true, 1, 2},   // a truck emoji: two UTF-16 units
        {"\xC0\xAF", false, 0, 0},          // overlong slash
        {"\xED\xA0\x80", false, 0, 0},      // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", false, 0, 0},  // above U+10FFFF
        {"ab\xE2\x82", false, 0, 0},        // cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8::Valid(c.text), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(utf8::Length(c.text), c.chars);
        EXPECT_EQ(utf8::Utf16Length(c.text), c.utf16);
    }
    EXPECT_EQ(utf8::Sanitized("a\xC3z"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(utf8::Prefix("T\xC3\xBCrk", 2), "T\xC3\xBC");
}

}  // namespace
}  // namespace engine
