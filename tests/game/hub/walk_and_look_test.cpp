// Looking, walking, the touch stamina, the touch-drag field and the desktop's cursor.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/save/save_database.h"
#include "engine/ui/slider.h"
#include "game/core/save_keys.h"
#include "game/core/settings_manager.h"
#include "game/hub/fixed_touch_field.h"
#include "game/hub/player_canvas_script.h"
#include "game/hub/save_keys.h"
#include "walker_fixture.h"

using namespace engine;
using namespace game;
using testing_support::WalkerTest;

namespace {
class WalkAndLook : public WalkerTest {};
}  // namespace

// A motion of 10000 pixels is 1000 on the mouse axis, far past the limit even when smoothed. The
// second pass starts from +70 and so crosses the whole range to -70.
TEST_F(WalkAndLook, PitchStopsAtSeventyDegreesUpAndDown) {
    SaveStore::SetFloat(keys::kSensivity, 1.0f);
    for (float dy : {10000.0f, -10000.0f}) {
        Input::state().AddMouseMotion({0.0f, dy});
        Frames(3);
        EXPECT_FLOAT_EQ(look->velocity.y, dy > 0 ? 70.0f : -70.0f);
        float up = eye->transform()->forward().y;
        // The height of a unit forward vector is the sine of its pitch, about 0.94 at 70 degrees;
        // its sign shows that the camera really tilts the way the mouse went.
        EXPECT_NEAR(up, std::sin(70.0f * Mathf::Deg2Rad) * (dy > 0 ? 1.0f : -1.0f), 1e-3f)
            << "moving the mouse up looks up";
    }
}

// A slider in the scene wins over the stored value (0.8 over 0.5), and with neither the look uses
// 0.2.
TEST_F(WalkAndLook, TheTurnIsSmoothedAndScaledByTheSliderOrElseTheStoredSensitivity) {
    struct Case {
        bool slider;
        float stored;
        float expected;  // the sensitivity in use
    } cases[] = {{true, 0.5f, 0.8f}, {false, 0.5f, 0.5f}, {false, -1.0f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider ? "slider" : (c.stored < 0 ? "nothing stored" : "stored"));
        // Wipes what the previous case stored, so that "nothing stored" is true for the last one.
        SaveStore::DeleteAll();
        if (c.stored >= 0) SaveStore::SetFloat(keys::kSensivity, c.stored);
        GameObject* settings = nullptr;
        if (c.slider) {
            settings = GameObject::Create("Settings");
            auto* slider = settings->AddComponent<Slider>();
            auto* s = settings->AddComponent<SensivitySettings>();
            s->sensivitySlider = slider;
            slider->SetValue(0.8f);
        }
        // Both are reset because the expected values assume a start from rest.
        look->velocity = look->frameVelocity = Vector2(0.0f);
        Frames(1);
        Input::state().AddMouseMotion({10.0f, 0.0f});  // "Mouse X" 1 at the engine's 0.1 per pixel
        Frames(1);
        // With the slider at 0.8 the first frame reaches 0.8 / 1.5 = 0.533. With no more motion
        // the next frame covers two thirds of the way back to 0 and leaves 0.178, so the turn adds
        // up to 0.711.
        const float first = c.expected / 1.5f;  // smoothing 1.5: a third of the way... two thirds
        EXPECT_NEAR(look->frameVelocity.x, first, 1e-5f);
        Frames(1);
        EXPECT_NEAR(look->frameVelocity.x, first * (1.0f - 1.0f / 1.5f), 1e-5f) << "eases out";
        EXPECT_NEAR(look->velocity.x, first * (2.0f - 1.0f / 1.5f), 1e-5f);
        EXPECT_NEAR(body->transform()->eulerAngles().y, look->velocity.x, 1e-3f);
        // Without this the next case would still find the slider and never read the stored value.
        if (settings) Destroy(settings);
        Frames(1);
    }
}

TEST_F(WalkAndLook, TheDragFieldFollowsItsFingerWhenAnEarlierFingerLifts) {
    InputState& in = Input::state();
    auto* field = GameObject::Create("TouchField")->AddComponent<FixedTouchField>();
    in.TouchDown(0, {100, 100});  // the stick's finger
    in.TouchDown(1, {900, 300});
    Frames(1);
    PointerEventData down;
    // The drag is bound to this finger's id. An index into the touch list would not do, as finger
    // 1 moves from second place to first when finger 0 lifts.
    down.pointerId = 1;
    down.position = {900, 300};
    field->OnPointerDown(down);
    in.TouchUp(0, {100, 100});
    Frames(2);  // finger 0 is gone: finger 1 is now the first touch
    // From (900, 300) to (912, 305), which is the drag of 12 and 5 expected below.
    in.TouchMove(1, {912, 305});
    Frames(1);
    EXPECT_FLOAT_EQ(field->TouchDist.x, 12.0f);
    EXPECT_FLOAT_EQ(field->TouchDist.y, 5.0f);
    Frames(1);
    EXPECT_EQ(field->TouchDist, Vector2(0.0f)) << "no move, no drag";
    // Ends the drag although the finger is still down, so the next move of 38 pixels must give
    // nothing.
    field->ResetEvents();
    in.TouchMove(1, {950, 305});
    Frames(1);
    EXPECT_EQ(field->TouchDist, Vector2(0.0f)) << "a reset drag stays ended";
}

// Held, the stamina drains by 0.2 a second, and released it refills by 0.15. The limits 0.01 and 1
// are tested before the step only, so 0.0101 ends at 0.0061 and 0.9995 at 1.0025.
TEST_F(WalkAndLook, TouchStaminaDrainsWhileHeldRefillsWhenUpAndIsNeverClamped) {
    Input::state().SetTouchMode(true);
    // Has to equal the length of the fixture's frame, as every expected value is built from it.
    const float step = 0.02f;
    struct Case {
        float start;
        bool held;
        float after;
        bool running;
    } cases[] = {
        {1.0f, true, 1.0f - 0.2f * step, true},
        {0.0101f, true, 0.0101f - 0.2f * step, true},  // ends under 0.01: no clamp
        {0.005f, true, 0.005f, false},                 // spent: held at it, neither drains nor refills
        {0.5f, false, 0.5f + 0.15f * step, false},
        {0.9995f, false, 0.9995f + 0.15f * step, false},  // ends over 1: no clamp
        {1.0f, false, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + (c.held ? " held" : " up"));
        walk->runValue = c.start;
        walk->isRunClick = c.held;
        Frames(1);
        EXPECT_NEAR(walk->runValue, c.after, 1e-6f);
        EXPECT_EQ(walk->IsRunning(), c.running);
        // The save receives the value the frame began with, so it trails the field by one frame.
        EXPECT_FLOAT_EQ(SaveStore::GetFloat(keys::kMobileRunValue), c.start) << "stored before the step";
    }
}

// NaN and infinity both read as 1. On the desktop the value stays at 0 and the stored 0.4 must
// survive; a write would have replaced it with that 0.
TEST_F(WalkAndLook, TheStoredStaminaIsReadOnTouchOnlyAndANonNumberReadsAsFull) {
    struct Case {
        bool touch;
        float stored;
        float read;
    } cases[] = {{true, 0.4f, 0.4f},
                 {true, std::numeric_limits<float>::quiet_NaN(), 1.0f},
                 {true, std::numeric_limits<float>::infinity(), 1.0f},
                 {false, 0.4f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.touch ? " touch" : " desktop"));
        Input::state().SetTouchMode(c.touch);
        SaveStore::SetFloat(keys::kMobileRunValue, c.stored);
        // The stored value is read when the walker is set up, so each case needs a new one built
        // after its value is in the save.
        Destroy(body);
        Frames(1);
        Build();
        EXPECT_FLOAT_EQ(walk->runValue, c.read);
        Frames(1);
        if (!c.touch) {
            EXPECT_FLOAT_EQ(SaveStore::GetFloat(keys::kMobileRunValue), 0.4f) << "not written";
        }
    }
}

TEST_F(WalkAndLook, WalkingIsEightMetresASecondAndShiftRunsAtTwelve) {
    Input::state().SetKey(KeyCode::W, true);
    // Gives the body time to settle on the ground and reach its speed before it is measured.
    Frames(30);
    auto* rb = body->GetComponent<Rigidbody>();
    EXPECT_NEAR(rb->velocity().z, 8.0f, 0.1f);  // the step's ground friction takes a little off
    Input::state().SetKey(KeyCode::LeftShift, true);
    Frames(2);
    EXPECT_NEAR(rb->velocity().z, 12.0f, 0.1f);
    EXPECT_TRUE(walk->IsRunning());
    // Shift is still held here, so 3 instead of 12 shows that an override replaces the running
    // speed too.
    walk->speedOverrides.push_back([] { return 3.0f; });
    Frames(2);
    EXPECT_NEAR(rb->velocity().z, 3.0f, 0.1f);
}

// On the desktop the cursor is locked only while the player walks with no panel open and Left Alt
// up. In touch mode it is free in each case, panel or not.
TEST_F(WalkAndLook, OnTheDesktopAnOpenPanelFreesTheCursorAndRestsTheLookAndTheWalk) {
    auto* rule = GameObject::Create("PlayerCanvasScript")->AddComponent<PlayerCanvasScript>();
    GameObject* hud = GameObject::Create("Hud");
    rule->canvasObject = hud;
    rule->playerObject = body;
    rule->playerCam = eye;
    GameObject* panel = GameObject::Create("SleepCountPanel");
    panel->SetActive(false);
    player->modalPanels.emplace_back(panel);
    GameObject* touchControls = GameObject::Create("MobileControls");
    player->mobileObject = touchControls;
    auto* rb = body->GetComponent<Rigidbody>();
    struct Case {
        bool touch;
        bool open;
        CursorLockMode lock;
        bool alt = false;  // Left Alt held: the desktop's way to reach the HUD's buttons
    } cases[] = {
        {false, false, CursorLockMode::Locked},
        {false, true, CursorLockMode::None},
        // Touch mode stays once seen, so the desktop's cases come first.
        {false, false, CursorLockMode::None, true},
        {true, false, CursorLockMode::None},
        {true, true, CursorLockMode::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.touch ? "touch" : "desktop") + (c.open ? " panel open" : " walking") +
                     (c.alt ? " Left Alt held" : ""));
        // Clears keys and mouse motion left by the previous case; the touch mode is set after it,
        // so that the reset cannot undo it.
        Input::state().Reset();
        Input::state().SetTouchMode(c.touch);
        panel->SetActive(c.open);
        look->velocity = Vector2(0.0f);
        Input::state().SetKey(KeyCode::W, true);
        Input::state().SetKey(KeyCode::LeftAlt, c.alt);
        Input::state().AddMouseMotion({50.0f, 0.0f});
        Frames(20);
        EXPECT_EQ(Cursor::lockState(), c.lock);
        EXPECT_EQ(touchControls->activeSelf(), c.touch) << "the touch controls follow the switch to touch";
        EXPECT_EQ(Cursor::visible(), c.lock != CursorLockMode::Locked);
        if (!c.touch) {
            // Walking would give about 8, so a limit of 1 separates it clearly from a body at
            // rest.
            EXPECT_EQ(std::fabs(rb->velocity().z) > 1.0f, !c.open && !c.alt) << "walking keys";
            EXPECT_EQ(look->velocity.x != 0.0f, !c.open && !c.alt) << "the mouse";
        }
        Input::state().SetKey(KeyCode::W, false);
        // Lets the body come to a stop after W is released, so that its leftover speed does not
        // count as walking in the next case.
        Frames(20);
    }
    EXPECT_TRUE(hud->activeSelf());
    eye->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(hud->activeSelf()) << "the HUD goes with the walking camera";
    // The camera is switched on again before the flag is set, so the HUD's second disappearance
    // can only come from the flag.
    eye->SetEnabled(true);
    rule->isCanvasDisable = true;
    Frames(1);
    EXPECT_FALSE(hud->activeSelf());
}
