// The barrier arm: armed 2 s after the scene starts, opened by whatever enters its trigger, closed by
// the first thing to leave, locked arms that never open, and one unlocked arm per scene.
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/hub/car_barricade.h"
#include "game/scenes/level_file.h"
#include "game/scenes/level_loader.h"
#include "headless_engine.h"

using namespace engine;
using namespace game;
using testing_support::HeadlessEngine;

namespace {

// The trigger spans x 0..6, z -4..4 around the barrier's post at the origin.
const Vector3 kInside{3.0f, 1.0f, 0.0f};
// At z 20 a car box two units deep reaches from 19 to 21, well clear of the trigger's edge at 4.
const Vector3 kOutside{3.0f, 1.0f, 20.0f};

class Barrier : public HeadlessEngine {
public:
    // With frames of 0.02 s the arming delay of 2 s is 100 frames.
    Barrier() { frame = 0.02f; }

    // The lock is set inside the build callback, before the barrier wakes, because waking is when
    // an unlocked arm claims the shared instance. Setting it on the returned object would come too
    // late.
    CarBarricade* Make(bool locked = false, const Vector3& at = vec3::zero) {
        GameObject* go =
            Instantiate([locked](GameObject& root) { MakeBarrier(root)->isLocked = locked; }, at);
        return go->GetComponent<CarBarricade>();
    }
    // A kinematic box standing in for a vehicle, outside the trigger.
    static GameObject* Car(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(kOutside);
        go->AddComponent<BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
        // Kinematic, so the car stays where a test puts it instead of falling, while it still has
        // the body that takes part in trigger events.
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return go;
    }
    // Adding a half rounds to the nearest frame. Otherwise 2.1 / 0.02 could come out just below
    // 105 and lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s / frame + 0.5f)); }
    // The arm's far end, in world space.
    static Vector3 Tip(const CarBarricade* b) {
        // The arm reaches 6 units along its own x axis, so this point follows the swing and its
        // height tells how far the arm is open.
        return b->doorTransform->TransformPoint(Vector3(6.0f, 0.0f, 0.0f));
    }
};

}  // namespace

TEST_F(Barrier, AnEntryBeforeItIsArmedIsIgnoredAndOneAfterOpensItAndSwingsTheArmUp) {
    for (float entry : {1.9f, 2.1f}) {
        SCOPED_TRACE(entry);
        // Each round has its own engine and ticks it directly, so the arming delay starts from
        // zero again.
        Engine e;
        // Clears the frame rate first, so the 60 read after one tick must have been set by the
        // barrier.
        Application::SetTargetFrameRate(-1);
        CarBarricade* b = [&] {
            GameObject* go = Instantiate([](GameObject& root) { MakeBarrier(root); });
            return go->GetComponent<CarBarricade>();
        }();
        GameObject* car = Car("Car");
        e.Tick(frame);
        EXPECT_EQ(Application::targetFrameRate(), 60) << "a scene with a barrier targets 60 fps";
        // Starts at 1 because one tick has already run: the car enters after 95 frames in the
        // first round and after 105 in the second.
        for (int i = 1; i < static_cast<int>(entry / frame + 0.5f); ++i) e.Tick(frame);
        car->transform()->SetPosition(kInside);
        for (int i = 0; i < 100; ++i) e.Tick(frame);  // 2 s more, the car standing inside
        // The early car is still inside when the barrier arms, yet the arm stays shut, since only
        // an entry opens it. The tip's height tells the two apart: 1 with the arm level, 1 + 6 = 7
        // with it upright.
        const bool opens = entry > 2.0f;
        EXPECT_EQ(b->isOpen, opens);
        // 90 degrees about the arm's z turns it from along +X to straight up.
        EXPECT_NEAR(Tip(b).y, opens ? 7.0f : 1.0f, 0.05f);
        EXPECT_FALSE(b->isRotating);
    }
}

TEST_F(Barrier, TheFirstToLeaveClosesItWhileAnotherIsStillInside) {
    CarBarricade* b = Make();
    GameObject* first = Car("First");
    GameObject* second = Car("Second");
    Seconds(2.1f);
    first->transform()->SetPosition(kInside);
    Seconds(0.3f);
    // Shifted by 2.5 along z, the second box covers 1.5 to 3.5: clear of the first, which ends at
    // 1, and still within the trigger.
    second->transform()->SetPosition(kInside + Vector3(0.0f, 0.0f, 2.5f));
    Seconds(0.5f);
    ASSERT_TRUE(b->isOpen);
    first->transform()->SetPosition(kOutside);
    Seconds(0.1f);
    EXPECT_FALSE(b->isOpen) << "no count of what is inside is kept";
    // The open flag drops when the swing begins, not when it ends, so a tenth of a second later
    // the arm is marked closed but still moving.
    EXPECT_TRUE(b->isRotating);
    Seconds(1.5f);
    EXPECT_NEAR(Tip(b).y, 1.0f, 0.05f);
}

TEST_F(Barrier, ALockedArmNeverOpensAndUnlockedLaterOpensOnTheNextEntryWithoutBecomingTheInstance) {
    CarBarricade* locked = Make(true);
    GameObject* car = Car("Car");
    Seconds(2.1f);
    EXPECT_FALSE(CarBarricade::instance);
    car->transform()->SetPosition(kInside);
    Seconds(0.5f);
    EXPECT_FALSE(locked->isOpen);

    // Unlocking is only a change of flag. It neither opens the arm for a car already there nor
    // makes this barrier claim the instance afterwards.
    locked->isLocked = false;
    Seconds(0.5f);
    EXPECT_FALSE(locked->isOpen) << "a car already inside is no entry";
    car->transform()->SetPosition(kOutside);
    // The car has to stay outside for some frames so that its exit is registered; only then does
    // moving it back count as a new entry.
    Seconds(0.2f);
    car->transform()->SetPosition(kInside);
    Seconds(0.2f);
    EXPECT_TRUE(locked->isOpen);
    EXPECT_FALSE(CarBarricade::instance);
}

TEST_F(Barrier, OfTwoUnlockedArmsTheSecondRemovesItselfWhileLockedOnesStay) {
    CarBarricade* first = Make(false);
    // The pointer is not kept, because this second unlocked arm removes itself during the first
    // frame.
    Make(false, {20.0f, 0.0f, 0.0f});
    Make(true, {40.0f, 0.0f, 0.0f});
    Make(true, {60.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(CarBarricade::instance.get(), first);
    // Four were made and one has gone: the first unlocked arm and the two locked ones remain.
    EXPECT_EQ(FindObjectsOfType<CarBarricade>().size(), 3u);
}

TEST_F(Barrier, ASwingTimeOfZeroOrLessPutsTheArmThereAtOnce) {
    for (float time : {0.0f, -1.0f}) {
        SCOPED_TRACE(time);
        Engine e;
        GameObject* go = Instantiate([](GameObject& root) { MakeBarrier(root); });
        auto* b = go->GetComponent<CarBarricade>();
        b->rotationTime = time;
        GameObject* car = Car("Car");
        // 105 frames are 2.1 s, just past the arming delay, so the entry that follows counts.
        for (int i = 0; i < 105; ++i) e.Tick(frame);
        car->transform()->SetPosition(kInside);
        // Three frames are only 0.06 s. The arm is already upright by then because a swing time of
        // zero or below skips the swing, and -1 must behave just like 0.
        for (int i = 0; i < 3; ++i) e.Tick(frame);
        ASSERT_TRUE(b->isOpen);
        EXPECT_FALSE(b->isRotating);
        EXPECT_NEAR(Tip(b).y, 7.0f, 0.01f);
    }
}

TEST_F(Barrier, ALevelsLockedArmIsLockedBeforeItWakesSoTheUnlockedOneAfterItIsTheInstance) {
    // The locked barrier comes first on purpose. If its lock were applied only after waking, it
    // would claim the instance and Finish1 would remove itself as the second unlocked arm.
    const LevelFile level = LevelFile::Parse("gates.json", R"({"objects": [
        {"name": "Finish0", "prefab": "Barrier", "params": {"isLocked": true}},
        {"name": "Finish1", "prefab": "Barrier", "position": [20, 0, 0], "params": {"rotationTime": 3}}
    ]})");
    BuiltLevel built;
    {
        // The inner block ends the build scope before the first frame runs, with the whole level
        // loaded by then.
        Engine::BuildScope scope(engine);
        built = LevelLoader::Load(level);
    }
    Frames(1);
    ASSERT_TRUE(CarBarricade::instance);
    EXPECT_EQ(CarBarricade::instance->gameObject(), built.Find("Finish1"));
    // Shows that a value from the level's params also reaches the component, not just the lock
    // flag.
    EXPECT_FLOAT_EQ(CarBarricade::instance->rotationTime, 3.0f);
    EXPECT_TRUE(built.Find("Finish0")->GetComponent<CarBarricade>()->isLocked);
}
