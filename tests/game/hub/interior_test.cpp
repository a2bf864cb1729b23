// The passages into and out of the house and the restaurant, and the house's doors: where the player
// ends up and when, what the markers, the minimap and the tutorial hear, and how the doors answer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "game/core/fade_controller.h"
#include "game/core/sound_manager.h"
#include "game/core/text_ids.h"
#include "game/core/training_one_target.h"
#include "game/hub/house_door.h"
#include "game/hub/interior_passage.h"
#include "game/scenes/prefab_registry.h"
#include "game/scenes/scene_kit.h"
#include "walker_fixture.h"
#include "zone_arrival_fixture.h"

using namespace engine;
using namespace game;
using testing_support::MarkerCalls;

namespace {

// Stands in for the tutorial. It is never handed to a passage or a door: they come upon it in the
// scene, so creating the object is enough. The defaults mean a running tutorial that has not yet
// allowed the front door.
class FakeTraining : public Behaviour, public TrainingOneTarget {
public:
    bool training = true;
    bool openStartDoor = false;
    // A count rather than a flag, so that a step reported twice would show.
    int leftHouse = 0;
    bool IsTraining() const override { return training; }
    bool IsOpenStartDoor() const override { return openStartDoor; }
    void FiveTraining() override { ++leftHouse; }
};

AudioSource* DoorSounds() {
    GameObject* go = GameObject::Create("SoundManager");
    auto* sounds = go->AddComponent<SoundManager>();
    sounds->soundSource = go->AddComponent<AudioSource>();
    sounds->soundClips.resize(8);
    sounds->soundClips[kSoundDoor] = ToneGenerator::Tone("door", 440.0f, 30.0f);
    return sounds->soundSource.get();
}

// A bare transform used as a destination: the body takes both the position and the yaw in degrees.
Transform* Pose(const std::string& name, Vector3 at, float yaw) {
    Transform* t = GameObject::Create(name)->transform();
    t->SetPosition(at);
    t->SetRotation(quat::Euler(0.0f, yaw, 0.0f));
    return t;
}

// Both lie 5 m from the walker's start at x = 0, on opposite sides, so one look at x tells inside,
// outside and not moved apart.
const Vector3 kInside{5, 0.05f, 0}, kOutside{-5, 0.05f, 0};

class Interior : public testing_support::WalkerTest {
public:
    FakeTraining* training = nullptr;
    InteriorPassage* passage = nullptr;
    static constexpr int kEmptyScene = 50;

    Interior() {
        engine.RegisterScene(kEmptyScene, "Empty", [] {});
    }
    // An empty scene for the next case of a table.
    void Fresh() { engine.LoadSceneImmediate(kEmptyScene); }

    // A passage of `kind` with its two poses, the fade, markers, minimap and (when asked) the tutorial.
    void Make(const std::string& kind, bool withTutorial, bool withFade = true) {
        MarkerCalls().clear();
        if (withFade) kit::Fade();
        GameObject::Create("Markers")->AddComponent<testing_support::FakeMarkers>();
        GameObject::Create("Minimap")->AddComponent<testing_support::FakeMinimap>();
        if (withTutorial) training = GameObject::Create("Training")->AddComponent<FakeTraining>();
        GameObject* go = GameObject::Create("Passage");
        // Any kind other than "house" gives the restaurant. Both are used through the same base
        // pointer from here on.
        if (kind == "house")
            passage = go->AddComponent<HouseSystem>();
        else
            passage = go->AddComponent<RestaurantManager>();
        passage->housePos = Pose("Inside", kInside, 90.0f);
        passage->outDoorPos = Pose("Outside", kOutside, -90.0f);
        Frames(2);
    }
    float Yaw() const { return body->transform()->eulerAngles().y; }
    // Brings an angle into -180 to 180 so that it can be compared near a turn's end: 270 becomes
    // -90, and 359.5 becomes -0.5 rather than seeming far from 0.
    static float Angle(float a) { return std::remainder(a, 360.0f); }
};

struct MoveCase {
    const char* kind;
    int id;
    bool tutorial;
    bool inside;
    std::vector<std::string> heard;
    int steps;
};

}  // namespace

TEST_F(Interior, EachMoveLandsAtItsPoseAndTellsTheMarkersAndTheTutorial) {
    // Id 1 leads inside and 0 outside. The tutorial's step is counted for leaving the house alone:
    // the restaurant's exit runs with the tutorial on and still expects 0.
    const MoveCase cases[] = {
        {"house", 1, true, true, {"close", "minimap"}, 0},
        {"house", 0, true, false, {"open", "minimap open"}, 1},
        {"house", 0, false, false, {"open", "minimap open"}, 0},
        {"restaurant", 0, true, false, {"open", "minimap open"}, 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.id));
        Fresh();
        Build();
        training = nullptr;
        Make(c.kind, c.tutorial);
        passage->GoFunction(c.id);
        // At 0.02 s a frame this is 1.2 s. The next test pins the move itself between 0.9 and 1.1
        // s after the call.
        Frames(60);
        Vector3 at = body->transform()->position();
        Vector3 want = c.inside ? kInside : kOutside;
        EXPECT_NEAR(at.x, want.x, 0.05f);
        EXPECT_NEAR(at.z, want.z, 0.05f);
        EXPECT_EQ(MarkerCalls(), c.heard);
        if (training != nullptr) {
            EXPECT_EQ(training->leftHouse, c.steps);
        }
        EXPECT_TRUE(walk->enabled()) << "the walk comes back";
    }
}

TEST_F(Interior, TheBodyWaitsForTheDarkThenTakesThePoseAndKeepsItsHeading) {
    Make("house", false);
    // Held before the call, so that the walk would carry the body off the start if it were still
    // running while the screen darkens.
    Input::state().SetKey(KeyCode::W, true);
    passage->GoFunction(1);
    Frames(25);  // held W moves nothing under the darkening screen
    Input::state().SetKey(KeyCode::W, false);
    Frames(20);  // 0.9 s
    Vector3 at = body->transform()->position();
    EXPECT_NEAR(at.x, 0.0f, 0.05f);
    EXPECT_NEAR(at.z, 0.0f, 0.05f);
    // Now 1.1 s after the call, so the jump to the pose falls within these ten frames.
    Frames(10);
    EXPECT_NEAR(body->transform()->position().x, kInside.x, 0.05f);
    EXPECT_NEAR(Angle(Yaw()), 90.0f, 1.0f);
    Frames(10);
    EXPECT_NEAR(Angle(Yaw()), 90.0f, 1.0f) << "the look must not write the old heading back";
}

TEST_F(Interior, TheLastCallWinsAndNoFadeMeansNoMove) {
    Make("house", false);
    passage->GoFunction(1);
    Frames(20);
    // Comes 0.4 s after the first call, before that one has moved the body. Had both run, the list
    // would begin with "close" and "minimap" even though the body ends outside.
    passage->GoFunction(0);
    Frames(60);
    EXPECT_NEAR(body->transform()->position().x, kOutside.x, 0.05f);
    EXPECT_EQ(MarkerCalls(), (std::vector<std::string>{"open", "minimap open"})) << "one move only";

    Fresh();
    Build();
    // No fade is made here, so nothing ever brings the dark moment the move waits for.
    Make("house", false, false);
    passage->GoFunction(1);
    Frames(60);
    EXPECT_NEAR(body->transform()->position().x, 0.0f, 0.05f);
    EXPECT_TRUE(walk->enabled()) << "the walk is never left frozen";
}

namespace {

struct DoorCase {
    bool startDoor;
    int tutorial;  // 0 none, 1 training and not allowed, 2 training and allowed
    bool moves;
};

// Builds the door through the registered prefab, so the hinge and the two faces the tests look up
// are the game's own. Returns null if the prefab is not registered, which the callers assert on.
HouseDoor* MakeDoor(bool startDoor) {
    GameObject* go = GameObject::Create("Door");
    go->transform()->SetPosition({0, 0, 2.0f});
    const PrefabDef* def = Prefabs().Find("HouseDoor");
    if (def == nullptr) return nullptr;
    std::map<std::string, ParamValue> values{{"startDoor", startDoor}};
    PrefabContext ctx(go, "Door", def->params, values);
    def->build(ctx);
    return go->GetComponent<HouseDoor>();
}

}  // namespace

TEST_F(Interior, TheFrontDoorWaitsForTheTutorialAndEveryOtherDoorAnswers) {
    const DoorCase cases[] = {{true, 0, true}, {true, 1, false}, {true, 2, true}, {false, 1, true}};
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.startDoor) + " " + std::to_string(c.tutorial));
        Fresh();
        // Made anew after Fresh(), which would have destroyed it, so each case counts from 0. No
        // walker is built, as the door is called directly.
        AudioSource* sounds = DoorSounds();
        if (c.tutorial != 0) {
            auto* t = GameObject::Create("Training")->AddComponent<FakeTraining>();
            t->openStartDoor = c.tutorial == 2;
        }
        HouseDoor* door = MakeDoor(c.startDoor);
        ASSERT_NE(door, nullptr);
        Frames(1);
        door->DoorFunction();
        EXPECT_EQ(door->isOpened, c.moves);
        EXPECT_EQ(sounds->oneShotCount(), c.moves ? 1 : 0);
    }
}

TEST_F(Interior, PressesDuringASwingQueueTheLastOneAndThePromptFollows) {
    Make("house", false);
    HouseDoor* door = MakeDoor(false);
    ASSERT_NE(door, nullptr);
    Frames(2);
    EXPECT_EQ(player->infoPanelString, kTextOpenDoor);
    // The order matters. Two presses end shut, and the three that follow start from a shut door,
    // which the odd-or-even rule below relies on. A door that dropped presses during its swing
    // would end open after two.
    for (int presses : {2, 3}) {
        SCOPED_TRACE(presses);
        PressE();  // through the look ray, as the player does
        for (int i = 1; i < presses; ++i) {
            Frames(10);  // well inside the 1 s swing
            door->DoorFunction();
        }
        Frames(150);  // every queued swing over
        const bool open = presses % 2 == 1;
        EXPECT_EQ(door->isOpened, open);
        Transform* hinge = door->transform()->Find("Hinge");
        ASSERT_NE(hinge, nullptr);
        // The leaf may turn either way, so 270 degrees, which Angle() makes -90, counts as open
        // just as 90 does.
        EXPECT_NEAR(std::fabs(Angle(hinge->localEulerAngles().y)), open ? 90.0f : 0.0f, 1.0f);
        // The prompt the player reads on the leaf where it stands.
        Transform* face = door->transform()->Find(open ? "OpenFace" : "ShutFace");
        ASSERT_NE(face, nullptr);
        look->FaceTowards(face->position());
        Frames(2);
        EXPECT_EQ(player->infoPanelString, open ? kTextCloseDoor : kTextOpenDoor);
        // Turns the look back to the doorway at eye height, since the next round's first press
        // goes through the ray and needs the shut leaf in view.
        look->FaceTowards(door->transform()->position() + Vector3(0, game::kEyeHeight, 0));
        Frames(2);
    }
}
