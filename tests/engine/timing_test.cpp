// Time, delayed calls, routines and the save's flush schedule: when they run, and what stops them.
#include "engine/core/debug.h"
#include "engine/save/save_database.h"
#include "headless_engine.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {

class Counter : public Behaviour {
public:
    int updates = 0, fixed = 0, fired = 0, repeats = 0;
    // Starts at -1 because 0 is a real delta while time is stopped; -1 means Update has not run.
    float lastDelta = -1;
    void Update() override {
        ++updates;
        lastDelta = Time::deltaTime();
    }
    void FixedUpdate() override { ++fixed; }
    void Fire() { ++fired; }
    void Repeat() { ++repeats; }
};

class Stepper : public Behaviour {
public:
    std::vector<std::string> steps;
    // Shared, so a test can hold its own copy and read the result after the load has destroyed
    // this component.
    std::shared_ptr<AsyncOperation> op;
    Routine Seconds() {
        steps.push_back("begin");
        co_await WaitForSeconds{0.5f};
        steps.push_back("after 0.5s");
        co_await NextFrame{};
        steps.push_back("next frame");
    }
    Routine Child() {
        steps.push_back("child begin");
        co_await WaitForSeconds{0.1f};
        steps.push_back("child end");
    }
    Routine Parent() {
        steps.push_back("parent begin");
        co_await Child();
        steps.push_back("parent end");
    }
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine StopsItself() {
        steps.push_back("before stop");
        // The call comes from inside the running routine, which carries on to its next co_await
        // and is never resumed from there.
        StopAllCoroutines();
        co_await NextFrame{};
        steps.push_back("never");
    }
    Routine AwaitLoad(int scene) {
        op = SceneManager::LoadSceneAsync(scene);
        while (!op->isDone) {
            // Goes to the global log because steps would die with the component. Three characters
            // cut the number short without rounding: 0.666667 becomes "0.6".
            testing_support::CallLog().push_back(std::to_string(op->progress).substr(0, 3));
            co_await NextFrame{};
        }
        testing_support::CallLog().push_back("never: the scene load destroys us");
    }
};

}  // namespace

TEST_F(HeadlessEngine, FixedStepsFollowTheAccumulatorAndDeltaIsClamped) {
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    engine.Tick(0.1f);
    // Five steps in 0.1 s means a fixed step of 0.02 s.
    EXPECT_EQ(c->fixed, 5);
    EXPECT_FLOAT_EQ(c->lastDelta, 0.1f);
    engine.Tick(5.0f);  // a hitch: clamped to 1/3 s
    EXPECT_FLOAT_EQ(c->lastDelta, 1.0f / 3.0f);
    // 1/3 s holds 16.67 steps of 0.02 s, so 16 run; the unclamped 5 s would have run 250.
    EXPECT_EQ(c->fixed, 5 + 16);
}

TEST_F(HeadlessEngine, TimeScaleZeroStopsFixedStepsTimersAndTimedWaits) {
    GameObject* go = GameObject::Create("c");
    auto* c = go->AddComponent<Counter>();
    auto* s = go->AddComponent<Stepper>();
    c->Invoke(&Counter::Fire, 0.1f);
    s->StartCoroutine(s->Forever());
    s->StartCoroutine(s->Seconds());
    engine.SetTimeScale(0.0f);
    // Starting the routines already logged "begin" and one "tick"; clearing them lets the count
    // below equal the number of frames.
    s->steps.clear();
    Frames(60);
    EXPECT_EQ(c->updates, 60) << "Update and LateUpdate still run";
    EXPECT_EQ(c->lastDelta, 0.0f);
    EXPECT_EQ(c->fixed, 0);
    EXPECT_EQ(c->fired, 0);
    EXPECT_EQ(std::count(s->steps.begin(), s->steps.end(), "tick"), 60) << "next-frame waits go on";
    EXPECT_EQ(std::count(s->steps.begin(), s->steps.end(), "after 0.5s"), 0);
    engine.SetTimeScale(1.0f);
    // 40 frames are about 0.67 s, enough for both the 0.1 s call and the 0.5 s wait, neither of
    // which made progress while time stood still.
    Frames(40);
    EXPECT_EQ(c->fired, 1);
    EXPECT_EQ(std::count(s->steps.begin(), s->steps.end(), "after 0.5s"), 1);
}

TEST_F(HeadlessEngine, DelayedCallsSurviveDisableAndDeactivationButDieWithTheObject) {
    GameObject* go = GameObject::Create("c");
    auto* c = go->AddComponent<Counter>();
    LogCapture quiet;
    c->Invoke(&Counter::Fire, 0.2f);
    c->InvokeRepeating(&Counter::Repeat, 0.1f, 0.25f);
    EXPECT_TRUE(quiet.lines().empty()) << "a plain Invoke or a valid period is not worth a warning";
    EXPECT_TRUE(c->IsInvoking(&Counter::Fire));
    c->SetEnabled(false);
    go->SetActive(false);
    Frames(30);  // 0.5 s
    EXPECT_EQ(c->fired, 1);
    // The next call would be due at 0.6, after the 0.5 s simulated so far.
    EXPECT_EQ(c->repeats, 2);  // at 0.1 and 0.35
    EXPECT_FALSE(c->IsInvoking(&Counter::Fire));
    EXPECT_TRUE(c->IsInvoking(&Counter::Repeat));
    c->CancelInvoke(&Counter::Repeat);
    // Without an argument this asks about any pending call; Fire has already run and Repeat was
    // just cancelled.
    EXPECT_FALSE(c->IsInvoking());
    // Runs past 0.6 and 0.85, when a surviving repeat would have fired.
    Frames(30);
    EXPECT_EQ(c->repeats, 2);

    Ref<Counter> ref = c;
    c->Invoke(&Counter::Fire, 0.05f);
    Destroy(go);
    // Passes the 0.05 s due time with the object gone. Only the Ref may be checked afterwards,
    // since c now points at a destroyed component.
    Frames(10);
    EXPECT_FALSE(ref);
}

TEST_F(HeadlessEngine, RoutinesRunTheirFirstSegmentAtOnceAndAwaitChildren) {
    auto* s = GameObject::Create("s")->AddComponent<Stepper>();
    s->StartCoroutine(s->Parent());
    // No frame has run yet: StartCoroutine goes straight through Parent into Child and stops at
    // the child's first wait.
    EXPECT_EQ(s->steps, (std::vector<std::string>{"parent begin", "child begin"}));
    Frames(12);  // 0.2 s
    EXPECT_EQ(s->steps, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
    EXPECT_EQ(engine.runningRoutineCount(), 0);
}

TEST_F(HeadlessEngine, RoutinesStopOnDeactivationOrDestroyButNotOnDisable) {
    GameObject* go = GameObject::Create("s");
    auto* s = go->AddComponent<Stepper>();
    s->StartCoroutine(s->Forever());
    s->SetEnabled(false);
    Frames(3);
    // One step from StartCoroutine itself plus one for each of the three frames.
    EXPECT_EQ(s->steps.size(), 4u) << "a disabled component's routines go on";
    go->SetActive(false);
    Frames(3);
    EXPECT_EQ(s->steps.size(), 4u);
    EXPECT_EQ(engine.runningRoutineCount(), 0);

    // The object must be active again, or the next StartCoroutine would be refused.
    go->SetActive(true);
    Coroutine r = s->StartCoroutine(s->Forever());
    EXPECT_TRUE(r.running());
    s->StopCoroutine(r);
    EXPECT_FALSE(r.running());

    // The stopped Forever had already logged a tick when it started.
    s->steps.clear();
    s->StartCoroutine(s->StopsItself());
    // Gives the stopped routine two chances to resume and log "never".
    Frames(2);
    EXPECT_EQ(s->steps, std::vector<std::string>{"before stop"});

    s->StartCoroutine(s->Forever());
    Destroy(go);
    Frames(2);
    EXPECT_EQ(engine.runningRoutineCount(), 0);
}

TEST_F(HeadlessEngine, StartCoroutineOnAnInactiveObjectIsRefused) {
    GameObject* go = GameObject::Create("s");
    auto* s = go->AddComponent<Stepper>();
    go->SetActive(false);
    LogCapture log;
    Coroutine r = s->StartCoroutine(s->Forever());
    EXPECT_FALSE(r);
    // Calling Forever() only creates the routine; its body waits for StartCoroutine, so a refusal
    // leaves not even the first tick.
    EXPECT_TRUE(s->steps.empty());
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(HeadlessEngine, AsyncLoadRisesToNinetyPercentThenActivates) {
    int built = 0;
    engine.RegisterScene(0, "loader", [] { GameObject::Create("loader")->AddComponent<Stepper>(); });
    engine.RegisterScene(5, "target", [&built] { ++built; });
    engine.LoadSceneImmediate(0);
    auto* s = FindObjectOfType<Stepper>();
    s->StartCoroutine(s->AwaitLoad(5));
    // The first segment ran inside StartCoroutine, so op is already set. The copy is needed
    // because s is destroyed when scene 5 activates.
    std::shared_ptr<AsyncOperation> op = s->op;
    // The limit of six frames makes a stalled load fail the checks instead of hanging the test.
    for (int i = 0; i < 6 && !op->isDone; ++i) Frames(1);
    std::vector<std::string> seen = TakeLog();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(engine.activeSceneIndex(), 5);
    // "0.0" is logged at the start and the rest one per frame. Activation then destroys the
    // Stepper before its loop can see isDone, so its last line is not logged.
    EXPECT_EQ(seen, (std::vector<std::string>{"0.0", "0.3", "0.6", "0.9"}));
}

// The game writes keys every frame and never flushes; the engine flushes once a second of its own
// unscaled clock (the frames' time), so the schedule is checked here without waiting on a wall clock.
TEST_F(HeadlessEngine, TheSaveIsFlushedAtMostOnceASecondOfTheEnginesUnscaledClock) {
    // Returns the frames, counted from 1 in each call, after which the save was clean. Every frame
    // writes first, so clean means that this Tick flushed.
    auto flushedFrames = [this](int frames, float seconds) {
        std::vector<int> flushed;
        for (int f = 1; f <= frames; ++f) {
            SaveStore::SetInt("frame", f + engine.frameCount());  // a new value every frame
            engine.Tick(seconds);
            if (!engine.save().dirty()) flushed.push_back(f);
        }
        return flushed;
    };
    // Four frames of 0.25 s fill one second.
    EXPECT_EQ(flushedFrames(12, 0.25f), (std::vector<int>{4, 8, 12}));
    // Paused, the unscaled clock still runs and so do the flushes.
    engine.SetTimeScale(0.0f);
    // The previous run ended on a flush, so counting starts again from zero.
    EXPECT_EQ(flushedFrames(8, 0.25f), (std::vector<int>{4, 8}));
    // The 2.5 s frames below count in full; with the 1/3 s clamp used for deltaTime, only the
    // third would flush.
    engine.SetTimeScale(1.0f);
    // Long frames flush once each, never more; short ones wait for the second to fill.
    EXPECT_EQ(flushedFrames(3, 2.5f), (std::vector<int>{1, 2, 3}));
    // Three frames reach 0.9 s and the fourth 1.2 s. Time left over from the long frames is not
    // carried in, or frame 1 would flush.
    EXPECT_EQ(flushedFrames(5, 0.3f), (std::vector<int>{4}));
}
