// Animation: the animator's state machine, legacy clip playback, tween tracks, the navigation agent
// and the rewarded-ads stand-ins.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/nav_mesh_agent.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rewarded_ads.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "tests/engine/media_scene.h"

namespace engine {
namespace {

// Adds nothing of its own: the tests drive the frames and reach the ads and events through what
// MediaScene provides.
class AnimPlayback : public testing::MediaScene {};

// The fade's machine: Idle, then Opening (1 s) on "Open" from any state, Closing on "Close"; a
// drawer's bool; and an exit-timed hop from "Opening" to "Dark".
std::shared_ptr<AnimatorController> FadeMachine() {
    // The empty path aims both clips at the object that carries the animator. Each runs from 0 s
    // to 1 s, so its time in seconds equals its normalized time and, for Open, the alpha as well.
    auto open = std::make_shared<TweenClip>("Open");
    open->Fade("", 0, 1, 0, 1);
    auto close = std::make_shared<TweenClip>("Close");
    close->Fade("", 1, 0, 0, 1);
    auto c = std::make_shared<AnimatorController>();
    // An empty source name means any state. Nothing names a start state; the tests expect Idle,
    // which is added first. "Unused" drives no transition, so once set it has nothing to consume
    // it.
    c->AddParameter("Open", AnimatorParameterType::Trigger)
        .AddParameter("Close", AnimatorParameterType::Trigger)
        .AddParameter("Unused", AnimatorParameterType::Trigger)
        .AddParameter("isOpen_Obj_1", AnimatorParameterType::Bool)
        .AddState("Idle", nullptr)
        .AddState("Opening", open)
        .AddState("Dark", nullptr)
        .AddState("Closing", close)
        .AddState("Drawer", nullptr)
        .AddTriggerTransition("", "Opening", "Open")
        .AddTriggerTransition("", "Closing", "Close")
        .AddBoolTransition("Idle", "Drawer", "isOpen_Obj_1", true)
        .AddBoolTransition("Drawer", "Idle", "isOpen_Obj_1", false);
    // The hop has no parameter, only an exit time, counted in lengths of the clip: 1.0 is the end
    // of the first pass through Opening.
    AnimatorTransition hop;
    hop.from = "Opening";
    hop.to = "Dark";
    hop.hasExitTime = true;
    hop.exitTime = 1.0f;
    c->AddTransition(hop);
    return c;
}

TEST_F(AnimPlayback, AnimatorTriggerSequences) {
    GameObject* fade = ui::CreatePanel("Fade", ui::CreateCanvas("Canvas")->transform())->gameObject();
    // The group sits on the animator's own object because the clips fade the empty path.
    auto* group = fade->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    auto* a = fade->AddComponent<Animator>();
    a->SetController(FadeMachine());
    // A frame with no trigger set shows that the machine rests in Idle, so the first step starts
    // from a known state.
    Frame(0.1f);
    EXPECT_EQ(a->currentState(), "Idle");

    struct Step {
        const char* trigger;  // set before the frame ("" none)
        float seconds;
        const char* state;  // after the frame
        float alpha;
    };
    // Frames stay at or below a third of a second, the engine's longest frame.
    const Step steps[] = {
        {"Open", 0.1f, "Opening", 0.0f},  // taken in the frame it was set, starting at 0
        {"", 0.25f, "Opening", 0.25f},
        {"", 0.3f, "Opening", 0.55f},
        {"", 0.3f, "Opening", 0.85f},
        {"", 0.2f, "Dark", 1.0f},  // the clip ends on its last pose, then the exit-timed hop
        {"Close", 0.1f, "Closing", 1.0f},
        {"", 0.25f, "Closing", 0.75f},
        {"Close", 0.1f, "Closing", 0.65f},  // no self-transition: the trigger waits, unconsumed
        {"Open", 0.1f, "Opening", 0.0f},
    };
    // Entering a state uses up the frame without moving its clip: Opening shows 0 after its first
    // 0.1 s, then 0.25, 0.55 and 0.85, and at 1.05 s it is past its end, holds 1 and hops. In the
    // last step both triggers are pending; Open, whose transition was added first, is expected to
    // win, and its clip starts again from 0 instead of blending from 0.65.
    for (const Step& s : steps) {
        // An empty name marks a step that only lets time pass.
        if (s.trigger[0] != '\0') a->SetTrigger(s.trigger);
        Frame(s.seconds);
        EXPECT_EQ(a->currentState(), s.state) << "step " << (&s - steps);
        EXPECT_NEAR(group->alpha, s.alpha, 1e-4f) << "step " << (&s - steps);
    }
    // "Close" was never consumed while already closing; it is still set until reset.
    EXPECT_TRUE(a->IsTriggerSet("Close"));
    // Left set, "Close" would pull the machine out of Opening through its any-state transition in
    // the next frame, and the state check below would fail.
    a->ResetTrigger("Close");
    a->SetTrigger("Unused");
    Frame(0.1f);
    EXPECT_EQ(a->currentState(), "Opening");
    EXPECT_TRUE(a->IsTriggerSet("Unused"));
    // The frame that entered Opening counted for nothing, so only this one's 0.1 s of the 1 s clip
    // shows.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-4f);
}

TEST_F(AnimPlayback, AnimatorBoolsAndTheEnabledSwitch) {
    auto* a = GameObject::Create("Wardrobe")->AddComponent<Animator>();
    a->SetController(FadeMachine());
    a->SetEnabled(false);  // furniture starts with its animator off
    // A parameter can be set while the animator is off. The value is kept, but no transition is
    // taken until the first frame after it is enabled.
    a->SetBool("isOpen_Obj_1", true);
    Frame();
    EXPECT_EQ(a->currentState(), "Idle");
    a->SetEnabled(true);
    Frame();
    EXPECT_EQ(a->currentState(), "Drawer");
    EXPECT_TRUE(a->GetBool("isOpen_Obj_1"));
    a->SetBool("isOpen_Obj_1", false);
    Frame();
    EXPECT_EQ(a->currentState(), "Idle");

    // Wrong names and wrong types are reported in the log or by a false result, and the animator
    // stays usable, as the Play that follows shows.
    LogCapture log;
    a->SetTrigger("NoSuch");
    a->SetFloat("Open", 2.0f);  // a trigger is not a float
    EXPECT_FALSE(a->GetBool("NoSuch"));
    EXPECT_FALSE(a->Play("NoState"));
    EXPECT_TRUE(log.Contains("no parameter 'NoSuch'"));
    // Play takes a normalized start time and acts at once: the state info reads 0.5 with no frame
    // in between.
    EXPECT_TRUE(a->Play("Closing", 0.5f));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
}

// Two drawers of one chest, each on its own layer: opening the second while the first is halfway
// neither restarts nor stalls the first, and each layer's clip moves only its own drawer.
TEST_F(AnimPlayback, AnimatorLayersRunApart) {
    // The children's names matter: the clips find them by path from the chest, which holds the
    // animator.
    GameObject* chest = GameObject::Create("Chest");
    GameObject* top = GameObject::Create("Top", chest->transform());
    GameObject* bottom = GameObject::Create("Bottom", chest->transform());
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("isOpen_Obj_1", AnimatorParameterType::Bool)
        .AddParameter("isOpen_Obj_2", AnimatorParameterType::Bool);
    c->AddState("Idle", nullptr);  // the base layer stays empty
    const char* parts[] = {"Top", "Bottom"};
    for (int i = 0; i < 2; ++i) {
        // The parameters count from 1, so part i reads isOpen_Obj_(i + 1) and also lands on layer
        // i + 1, after the base layer.
        std::string p = "isOpen_Obj_" + std::to_string(i + 1);
        auto open = std::make_shared<TweenClip>("Open");
        // The drawer travels 0.4 in 0.4 s, linearly, so its z equals the seconds since the clip
        // began; the expectations below rely on that.
        open->Move(parts[i], {0, 0, 0}, {0, 0, 0.4f}, 0.0f, 0.4f, TweenEase::Linear);
        auto close = std::make_shared<TweenClip>("Close");
        close->Move(parts[i], {0, 0, 0.4f}, {0, 0, 0}, 0.0f, 0.4f, TweenEase::Linear);
        // Both layers use the same state names, which are looked up per layer. Open has no
        // transition to itself, so a bool that stays true does not restart the clip, and Close to
        // Open lets a drawer reopen.
        c->AddLayer(std::string("Part") + parts[i])
            .AddState("Shut", nullptr)
            .AddState("Open", open)
            .AddState("Close", close)
            .AddBoolTransition("Shut", "Open", p, true)
            .AddBoolTransition("Close", "Open", p, true)
            .AddBoolTransition("Open", "Close", p, false);
    }
    auto* a = chest->AddComponent<Animator>();
    a->SetController(c);
    EXPECT_EQ(a->layerCount(), 3);
    EXPECT_EQ(c->GetLayerIndex("PartBottom"), 2);
    EXPECT_EQ(c->GetLayerIndex("NoSuch"), -1);

    a->SetBool("isOpen_Obj_1", true);
    Frame(0.1f);  // entered this frame at its first pose
    Frame(0.2f);
    EXPECT_NEAR(top->transform()->localPosition().z, 0.2f, 1e-4f);
    a->SetBool("isOpen_Obj_2", true);
    // The top drawer moves on from 0.2 to 0.3, while the bottom one spends this frame entering
    // Open at its first pose.
    Frame(0.1f);
    EXPECT_EQ(a->currentState(1), "Open");
    EXPECT_EQ(a->currentState(2), "Open");
    EXPECT_NEAR(top->transform()->localPosition().z, 0.3f, 1e-4f);
    EXPECT_NEAR(bottom->transform()->localPosition().z, 0.0f, 1e-4f);
    // The top clip is now at 0.5 s, past its 0.4 s end, and holds. The bottom one is at 0.2 s,
    // half its length.
    Frame(0.2f);
    EXPECT_NEAR(top->transform()->localPosition().z, 0.4f, 1e-4f);  // held at its end
    EXPECT_NEAR(bottom->transform()->localPosition().z, 0.2f, 1e-4f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(2).normalizedTime, 0.5f, 1e-4f);
    EXPECT_EQ(a->currentState(0), "Idle");

    // Jumping one layer leaves the others where they are; a layer that isn't there is refused.
    LogCapture log;
    // The bool must be cleared before the jump; while it is true, the Close to Open transition
    // would undo the jump in the next frame.
    a->SetBool("isOpen_Obj_1", false);
    EXPECT_TRUE(a->Play("Close", 1, 0.5f));
    // A frame of zero length applies the new pose without moving any clip: halfway through Close
    // is z 0.2, and the bottom drawer keeps its 0.2.
    Frame(0.0f);
    EXPECT_NEAR(top->transform()->localPosition().z, 0.2f, 1e-4f);
    EXPECT_NEAR(bottom->transform()->localPosition().z, 0.2f, 1e-4f);
    // Valid layers are 0 to 2. Play refuses others with a log line, while the two queries below
    // answer with empty names.
    EXPECT_FALSE(a->Play("Open", 3, 0.0f));
    EXPECT_TRUE(log.Contains("no layer 3"));
    EXPECT_EQ(a->currentState(7), "");
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(-1).name, "");
}

TEST_F(AnimPlayback, LegacyClipsPlayForTheirLengthThenStop) {
    GameObject* door = GameObject::Create("Door");
    GameObject* leaf = GameObject::Create("Leaf", door->transform());
    auto openClip = std::make_shared<TweenClip>("Door_Open");
    openClip->Rotate("Leaf", {0, 0, 0}, {0, 90, 0}, 0.0f, 1.0f, TweenEase::Linear);
    auto closeClip = std::make_shared<TweenClip>("Door_Close");
    closeClip->Rotate("Leaf", {0, 90, 0}, {0, 0, 0}, 0.0f, 0.5f, TweenEase::Linear);
    auto* anim = door->AddComponent<Animation>();
    // Switched off before the first frame, so that only the explicit Play calls start a clip.
    anim->playAutomatically = false;
    anim->AddClip(openClip);
    anim->AddClip(closeClip);
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_FLOAT_EQ(anim->GetClip("Door_Open")->length(), 1.0f);

    ASSERT_TRUE(anim->Play("Door_Open"));
    struct Step {
        float seconds;
        bool playing;
        float yaw;
    };
    // Unlike an animator state, a legacy clip advances in its first frame: at 90 degrees a second,
    // 0.25 s gives 22.5. At 1.05 s the clip has ended, so it stops playing but leaves the leaf at
    // 90.
    const Step steps[] = {{0.25f, true, 22.5f}, {0.25f, true, 45.0f}, {0.25f, true, 67.5f},
                          {0.2f, true, 85.5f},  {0.1f, false, 90.0f}, {0.3f, false, 90.0f}};
    for (const Step& s : steps) {
        Frame(s.seconds);
        EXPECT_EQ(anim->IsPlaying("Door_Open"), s.playing) << "step " << (&s - steps);
        EXPECT_NEAR(leaf->transform()->localEulerAngles().y, s.yaw, 1e-2f) << "step " << (&s - steps);
    }
    ASSERT_TRUE(anim->Play("Door_Close"));
    Frame(0.1f);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FALSE(anim->IsPlaying("Door_Open"));
    // Playing another clip stops this one where it is.
    ASSERT_TRUE(anim->Play("Door_Open"));
    EXPECT_FALSE(anim->IsPlaying("Door_Close"));
    LogCapture log;
    EXPECT_FALSE(anim->Play("Door_Jam"));  // optional clip missing: no crash
    // A failed Play must not disturb the clip that is already running.
    EXPECT_TRUE(anim->IsPlaying("Door_Open"));
}

TEST_F(AnimPlayback, TweenTracksMoveRectsColoursAndActivity) {
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Image* panel = ui::CreateImage("Panel", canvas->transform(), {-600, 0}, {300, 300});
    Image* badge = ui::CreateImage("Badge", panel->transform(), {0, 0}, {20, 20});
    auto slide = std::make_shared<TweenClip>("SlideIn");
    // Paths are relative to the object passed to Sample, the empty one being that object itself.
    // The last track names a child that does not exist, to show that it is logged while the other
    // tracks still apply.
    slide->Slide("", {-600, 0}, {0, 0}, 0.0f, 1.0f, TweenEase::Linear)
        .Tint("Badge", Color::white(), Color::red(), 0.0f, 1.0f)
        .SetActiveAt("Badge", 0.0f, false)
        .SetActiveAt("Badge", 0.5f, true)
        .Add("Missing/Child", TweenProperty::PositionX, {{0, 0}, {1, 1}});
    int events = 0;
    slide->AddEvent(1.0f, [&](GameObject&) { ++events; });
    LogCapture log;
    // Sample poses the object directly, with no component or frame involved: a quarter of the way
    // from -600 to 0 is -450. Activity switches at its key instead of blending, so the badge is
    // still off.
    slide->Sample(*panel->gameObject(), 0.25f);
    EXPECT_FLOAT_EQ(panel->rectTransform()->anchoredPosition.x, -450.0f);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    slide->Sample(*panel->gameObject(), 0.75f);
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    // Green falls from 1 in white to 0 in red, so three quarters of the way leaves 0.25.
    EXPECT_FLOAT_EQ(badge->color.g, 0.25f);
    EXPECT_TRUE(log.Contains("no object 'Missing/Child'"));

    // The span excludes its start and includes its end. The event at 1.0 fires only in the second
    // call, so back-to-back frames sharing a boundary neither miss it nor fire it twice.
    slide->FireEvents(*panel->gameObject(), 0.0f, 0.99f);
    slide->FireEvents(*panel->gameObject(), 0.99f, 1.0f);
    slide->FireEvents(*panel->gameObject(), 1.0f, 2.0f);
    EXPECT_EQ(events, 1);
    slide->wrapMode = WrapMode::Loop;
    // Looped spans are given in unwrapped time, so one long span can fire the same event several
    // times: one earlier call plus three passes makes 4.
    slide->FireEvents(*panel->gameObject(), 0.5f, 3.2f);  // passes 1, 2 and 3
    EXPECT_EQ(events, 4);
    EXPECT_FLOAT_EQ(slide->WrapTime(2.25f), 0.25f);
}

TEST_F(AnimPlayback, NavigationAgentSteersStraightAndStopsShort) {
    GameObject* walker = GameObject::Create("Pedestrian");
    auto* agent = walker->AddComponent<NavMeshAgent>();
    agent->speed = 2.0f;
    // High enough to reach full speed in 0.02 s, so a second of walking covers almost the full 2
    // units and fits the tolerance.
    agent->acceleration = 100.0f;
    agent->stoppingDistance = 1.0f;
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    // The distance is measured to the destination itself, without taking off the stopping
    // distance.
    EXPECT_FLOAT_EQ(agent->remainingDistance(), 10.0f);
    Frames(60, 1.0f / 60.0f);  // one second
    EXPECT_NEAR(walker->transform()->position().x, 2.0f, 0.1f);
    EXPECT_NEAR(walker->transform()->eulerAngles().y, 90.0f, 1.0f);  // turned to face +X
    // Stopping holds the agent in place but keeps its path; clearing the flag resumes the walk
    // without a new SetDestination.
    agent->isStopped = true;
    Frames(30);
    EXPECT_NEAR(walker->transform()->position().x, 2.0f, 0.1f);
    agent->isStopped = false;
    Frames(600);
    // It halts one stopping distance short, at 10 - 1 = 9, and the remaining distance settles at 1
    // instead of 0.
    EXPECT_NEAR(walker->transform()->position().x, 9.0f, 1e-3f);
    EXPECT_NEAR(agent->remainingDistance(), 1.0f, 1e-3f);
    EXPECT_EQ(agent->velocity(), Vector3(0.0f));
    // Warp drops the path, and without a path the remaining distance reads 0.
    agent->Warp({0, 0, 5});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(AnimPlayback, ScriptedAdsCompleteOnTheNextFrameOncePerWatchedAd) {
    auto scripted = std::make_unique<ScriptedAdProvider>();
    // Ownership moves to the ads object below, so this raw pointer is kept to play the SDK's part
    // by hand.
    ScriptedAdProvider* sdk = scripted.get();
    RewardedAds* ads = media.ads;
    ads->SetProvider(std::move(scripted));
    int initialised = 0, completed = 0;
    ads->Initialize([&](const AdsConfiguration& c) {
        ++initialised;
        EXPECT_EQ(c.provider, "scripted");
    });
    ads->onRewardedAdCompleted.AddListener([&] { ++completed; });
    EXPECT_EQ(initialised, 0);  // notices wait for the main loop
    Frame();
    EXPECT_EQ(initialised, 1);

    LogCapture log;
    ads->ShowRewardedAd();  // nothing loaded yet: never completes
    EXPECT_FALSE(sdk->CompleteShow(*ads));
    ads->LoadRewardedAd();
    // A load finishes only when the test says so.
    sdk->FinishLoad(*ads);
    ads->ShowRewardedAd();
    ads->ShowRewardedAd();  // a second request while one shows is refused
    // Neither the show before loading nor the second request during a show is counted.
    EXPECT_EQ(sdk->shows, 1);
    EXPECT_TRUE(sdk->CompleteShow(*ads));
    EXPECT_EQ(completed, 0);
    Frame();
    EXPECT_EQ(completed, 1);
    // No explicit load comes before this show, yet it is expected to run and complete.
    ads->ShowRewardedAd();
    sdk->CompleteShow(*ads);
    Frame();
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(initialised, 1);
}

TEST_F(AnimPlayback, DesktopAdsCoverTheScreenForTheirSecondsThenComplete) {
    media.ads->SetProvider(std::make_unique<DesktopAdProvider>(3.0f));
    // The cast holds because this provider type was installed on the line above.
    auto* desktop = static_cast<DesktopAdProvider*>(&media.ads->provider());
    int completed = 0;
    media.ads->onRewardedAdCompleted.AddListener([&] { ++completed; });
    media.ads->Initialize(nullptr);
    media.ads->LoadRewardedAd();
    GameObject* canvas = ui::CreateCanvas("Hud");
    int bought = 0;
    ui::CreateButton("Buy", canvas->transform(), "Buy", {0, 0}, {200, 60})->onClick.AddListener([&] {
        ++bought;
    });
    Frame();

    engine.SetTimeScale(0.0f);  // adverts run in real time, also in a paused game
    media.ads->ShowRewardedAd();
    ASSERT_NE(desktop->overlay(), nullptr);
    media.events->ClickAt({400, 300});
    EXPECT_EQ(bought, 0);  // the advert takes every pointer
    // Two of the advert's three seconds leave it up. The next two frames pass the third second and
    // leave a frame for the completion notice to arrive.
    Frames(2, 1.0f);
    EXPECT_EQ(completed, 0);
    Frames(2, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(desktop->overlay(), nullptr);
    EXPECT_TRUE(media.ads->IsRewardedAdLoaded());  // the next one is ready
    Frame();
    // The same point that hit the advert now reaches Buy, which proves that the earlier click was
    // blocked and did not simply miss.
    media.events->ClickAt({400, 300});
    EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace engine
