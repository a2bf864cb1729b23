// Doors with their keys and the openable furniture, built from the level prefabs in front of a bare
// walker: the door's press table, one press a frame, the zone's count of players, the blocking
// collider and the portal, the key pickup; the furniture's reach, layer, key edge, hand flag, parent
// search, open-at-start and its checks.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/layers.h"
#include "engine/render/occlusion_portal.h"
#include "engine/ui/graphic.h"
#include "game/core/sound_manager.h"
#include "game/core/text_ids.h"
#include "game/hub/door_controller.h"
#include "game/hub/move_object_controller.h"
#include "game/scenes/level_loader.h"
#include "walker_fixture.h"

using namespace engine;
using namespace game;
using testing_support::WalkerTest;

namespace {

// The shared ground of the door and furniture tests: a walker from WalkerTest, a sound manager
// whose one-shots can be counted, and the named interaction layer. A test builds its objects with
// Level(), then either drives them through the walker's keys and frames or calls their trigger and
// press methods by hand, and reads the result from their fields, the animation and Sounds().
class Doors : public WalkerTest {
public:
    AudioSource* doorSounds = nullptr;

    Doors() {
        // The layer needs its name before a chest is built and run: the controller finds the layer
        // by name, and without it its ray mask stays 0, as the last block of the furniture's rest
        // test shows.
        Layers::SetName(kInteractRaycastLayer, MoveObjectController::kLayerName);
        GameObject* go = GameObject::Create("SoundManager");
        auto* sounds = go->AddComponent<SoundManager>();
        sounds->soundSource = go->AddComponent<AudioSource>();
        // The clips are indexed by sound id, so the list must be long enough for kSoundDoor before
        // that slot is written.
        sounds->soundClips.resize(8);
        sounds->soundClips[kSoundDoor] = ToneGenerator::Tone("door", 440.0f, 30.0f);
        doorSounds = sounds->soundSource.get();
    }
    // Layer names are static and outlive the fixture, so they are put back here for whichever test
    // runs next.
    ~Doors() override { Layers::ResetToDefaults(); }

    // Builds level objects (the "objects" array's contents) with the game's prefabs.
    BuiltLevel Level(const std::string& objects) {
        // The text is pasted between the array's brackets, so callers pass one object or several
        // separated by commas, without brackets of their own.
        LevelFile file = LevelFile::Parse("test.json", R"({"objects": [)" + objects + "]}");
        Engine::BuildScope scope(engine);
        return LevelLoader::Load(file);
    }
    // A collider tagged `tag` that is not in any zone: its enter and exit are called by hand.
    static Collider* Visitor(const std::string& tag) {
        GameObject* go = GameObject::Create(tag + "Visitor");
        go->SetTag(tag);
        // Far from the doors these tests place near x = 0, so the physics step does not report
        // this collider to them and only the calls made by hand count.
        go->transform()->SetPosition({50, 0, 50});
        return go->AddComponent<BoxCollider>();
    }
    // The count runs on through a test. A table must compare differences, or stop the source
    // between its cases as the furniture test does.
    int Sounds() const { return doorSounds->oneShotCount(); }
};

}  // namespace

TEST_F(Doors, EachPressPlaysTheSoundFlipsTheFlagAndStepsTheStateAtMostOnce) {
    // Thirty metres from the walker, so neither the look ray nor the zone adds a press to the ones
    // made by hand.
    BuiltLevel level = Level(R"({"name": "Door", "prefab": "Door", "position": [0, 0, 30]})");
    auto* door = level.Find("Door")->GetComponent<DoorController>();
    Animation* anim = door->doorAnim.get();
    ASSERT_NE(anim, nullptr);
    Frames(1);

    using S = DoorController::DoorState;
    // One row is the door before a press and after it. The state alone does not decide: a clip
    // still running holds the state, and for a shut or jammed door that needs a key, gotKey
    // chooses between opening and jamming.
    struct Case {
        S state;
        const char* playing;  // the clip playing before the press ("" idle)
        bool keyNeeded, gotKey;
        const char* clipAfter;
        S after;
    } cases[] = {
        {S::Closed, "", false, false, "Door_Open", S::Opened},
        {S::Closed, "", true, true, "Door_Open", S::Opened},
        {S::Closed, "", true, false, "Door_Jam", S::Jammed},
        {S::Closed, "Door_Close", false, false, "Door_Close", S::Closed},
        {S::Opened, "", false, false, "Door_Close", S::Closed},
        {S::Opened, "Door_Open", false, false, "Door_Open", S::Opened},  // just opening: not closed again
        {S::Jammed, "", true, true, "Door_Open", S::Opened},
        {S::Jammed, "Door_Jam", true, true, "Door_Jam", S::Jammed},
        {S::Jammed, "Door_Jam", true, false, "Door_Jam", S::Jammed},  // rattles again from the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The door takes one press a frame, so without a new frame here the first press of a row
        // would be swallowed as a repeat of the previous row's.
        Frames(1);
        door->doorState = c.state;
        door->keyNeeded = c.keyNeeded;
        door->gotKey = c.gotKey;
        // Starting from false makes the flag show a double press: one flip ends at true, two flips
        // would end at false again.
        door->doorOpened = false;
        anim->Stop();
        if (c.playing[0] != '\0') {
            anim->Play(c.playing);
            // Moves the clip off its first frame, so that a rewind can be told from a clip left
            // running: 0.05 s becomes 0 in the jammed row without a key.
            anim->Step(0.05f);
        }
        // Earlier rows have already played sounds, so the row is judged by the difference.
        const int sounds = Sounds();
        door->DoorEvent();
        door->DoorEvent();  // a second press in the same frame is the same press
        EXPECT_EQ(door->doorState, c.after);
        EXPECT_TRUE(anim->IsPlaying(c.clipAfter));
        if (std::string(c.playing) == "Door_Jam" && !c.gotKey) {
            EXPECT_FLOAT_EQ(anim->state("Door_Jam")->time, 0.0f);
        }
        EXPECT_TRUE(door->doorOpened) << "flipped by every press, moved or not";
        EXPECT_EQ(Sounds() - sounds, 1);
    }
}

TEST_F(Doors, TheLookAndTheZoneOnOneEAreOnePressAndTheClipsRunOutBeforeTheNext) {
    // Close enough that the walker stands in the door's zone and also has the leaf in its look
    // ray, so a single E reaches the door by both ways.
    BuiltLevel level = Level(R"({"name": "Door", "prefab": "Door", "position": [0, 0, 1]})");
    auto* door = level.Find("Door")->GetComponent<DoorController>();
    Frames(3);
    ASSERT_TRUE(door->playerInZone);
    ASSERT_EQ(player->infoPaneltype, kActLodDoor) << "from inside the zone the ray meets the shut door";
    EXPECT_EQ(player->infoPanelString, kTextOpenDoor);
    PressE();
    EXPECT_EQ(door->doorState, DoorController::Opened);
    EXPECT_EQ(Sounds(), 1);
    EXPECT_FALSE(door->doorCollider->enabled()) << "open, with the player in the zone";
    PressE();  // still swinging open: only the sound
    EXPECT_EQ(door->doorState, DoorController::Opened);
    EXPECT_EQ(Sounds(), 2);
    // At 0.02 s a frame this is 1.2 s, enough for the opening clip to end. A press before that
    // would leave the door open, as the one above did.
    Frames(60);  // the 1 s swing is over
    PressE();
    EXPECT_EQ(door->doorState, DoorController::Closed);
    EXPECT_TRUE(door->doorCollider->enabled());
}

TEST_F(Doors, TheZoneCountsPlayersOnlyAndTheColliderAndPortalFollowTheState) {
    // The portal is an option of the prefab; the rows below read door->op, so it has to be there
    // first.
    BuiltLevel level = Level(R"({"name": "Door", "prefab": "Door", "position": [0, 0, 30],
                                 "params": {"portal": true}})");
    auto* door = level.Find("Door")->GetComponent<DoorController>();
    ASSERT_TRUE(door->op);
    Frames(1);
    Collider* car = Visitor("Car");
    Collider* walker = Visitor("Player");
    // The rows build on each other and their order matters. The count goes 0, 1, 1, 0, 0, 1. Had
    // the second exit taken it to -1, the last entry would reach only 0 and the player would seem
    // absent.
    struct Visit {
        Collider* who;
        bool enters;
        bool inZone;
    } visits[] = {
        {car, true, false},                              // a car alone is nobody
        {walker, true, true},   {car, false, true},      // the car leaving leaves the player in
        {walker, false, false}, {walker, false, false},  // never below nobody
        {walker, true, true},
    };
    for (const Visit& v : visits) {
        if (v.enters)
            door->OnTriggerEnter(v.who);
        else
            door->OnTriggerExit(v.who);
        EXPECT_EQ(door->playerInZone, v.inZone) << &v - visits;
    }

    // Run with the player still in the zone from the last visit, which the collider needs in order
    // to follow the state. The portal closes for the shut door alone; a jammed one is solid but
    // leaves it open.
    struct Look {
        DoorController::DoorState state;
        bool solid, portalOpen;
    } looks[] = {
        {DoorController::Closed, true, false},
        {DoorController::Opened, false, true},
        {DoorController::Jammed, true, true},
    };
    for (const Look& l : looks) {
        door->doorState = l.state;
        // Writing the state changes nothing by itself; the door applies it to the collider and the
        // portal in its next frame.
        Frames(1);
        EXPECT_EQ(door->doorCollider->enabled(), l.solid) << l.state;
        EXPECT_EQ(door->op->open, l.portalOpen) << l.state;
    }
    // The jammed row came last and left the collider on. With the zone empty, the opened state
    // must not switch it off, so the order of the rows above matters here too.
    door->OnTriggerExit(walker);
    door->doorState = DoorController::Opened;
    Frames(1);
    EXPECT_TRUE(door->doorCollider->enabled()) << "with nobody in the zone the collider is left as it was";
}

TEST_F(Doors, OnlyThePlayerPicksUpTheKeyAndAKeyedDoorWithoutOneSaysSo) {
    // The capture has to exist before the level is built, so that a complaint made while building
    // or in the first frame is counted.
    LogCapture log;
    // The references run both ways: the shed's door names its key, and the key names the door it
    // belongs to. The door stands first in the list, so its reference points at an object that
    // comes later.
    BuiltLevel level = Level(R"({"name": "Shed", "prefab": "Door", "position": [0, 0, 30],
                                 "params": {"keyNeeded": true, "keyObject": "Key"}},
                                {"name": "Key", "prefab": "DoorKey", "position": [20, 0, 0],
                                 "params": {"DC": "Shed"}},
                                {"name": "Lonely", "prefab": "Door", "position": [0, 0, -30],
                                 "params": {"keyNeeded": true}})");
    auto* door = level.Find("Shed")->GetComponent<DoorController>();
    auto* key = level.Find("Key")->GetComponent<KeyController>();
    Text* message = GameObject::Create("KeyMessage")->AddComponent<Text>();
    // Hidden beforehand, so that finding it active at the end proves the pickup showed it.
    message->gameObject()->SetActive(false);
    key->txtToDisplay = message;
    Frames(1);
    EXPECT_EQ(log.Count("Assign Key GameObject"), 1) << "the lonely door only";
    EXPECT_TRUE(key->keyCollider->isTrigger());
    // The car goes first, while the key is still there to be taken; after the player's pickup the
    // key's object is off and the check would show nothing.
    key->OnTriggerEnter(Visitor("Car"));
    EXPECT_FALSE(door->gotKey);
    EXPECT_TRUE(key->gameObject()->activeSelf());
    key->OnTriggerEnter(Visitor("Player"));
    EXPECT_TRUE(door->gotKey);
    EXPECT_FALSE(key->gameObject()->activeSelf());
    EXPECT_TRUE(message->gameObject()->activeSelf());
    EXPECT_EQ(message->text(), "Key Acquired");
}

namespace {

// A tall chest of three drawers whose front faces the walker, its top drawer at eye height, the
// drawer's face `distance` metres ahead of the eye.
std::string Chest(float distance, const std::string& extra = "") {
    // The position is the chest's centre, so half of its 0.5 m depth and a further 0.04 m are
    // added to the wanted distance: 1.7 puts the centre at 1.99.
    const float z = distance + 0.25f + 0.04f;
    return R"({"name": "Chest", "prefab": "Furniture", "position": [0, 0, )" + std::to_string(z) +
           R"(], "rotation": [0, 180, 0], "params": {"size": [0.9, 2.0, 0.5])" + extra + "}}";
}

}  // namespace

TEST_F(Doors, AFurniturePartWithinReachOpensOnTheReleaseOfE) {
    // The first two rows bracket the reach between 1.7 and 1.9 m. The third is near enough and
    // differs only in its layer, so a refusal there comes from the layer alone.
    struct Case {
        float distance;
        bool offLayer;
        bool opens;
    } cases[] = {{1.7f, false, true}, {1.9f, false, false}, {1.7f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + (c.offLayer ? " off the layer" : ""));
        BuiltLevel level = Level(Chest(c.distance));
        auto* chest = level.Find("Chest")->GetComponent<MoveObjectController>();
        GameObject* top = level.Find("Chest")->transform()->Find("Part1")->gameObject();
        if (c.offLayer) top->layer = Layers::kDefault;
        Frames(3);
        // This holds in all three rows, so the difference between them comes from the ray and not
        // from the player being absent.
        ASSERT_TRUE(chest->playerEntered);
        EXPECT_EQ(chest->showInteractMsg, c.opens);
        EXPECT_FALSE(chest->anim->enabled()) << "at rest until the first use";
        // The key is moved by hand, one frame down and one frame up, because a tap would hide
        // which of the two edges opens the drawer.
        Input::state().SetKey(KeyCode::E, true);
        Frames(1);
        EXPECT_FALSE(chest->anim->GetBool("isOpen_Obj_1")) << "E going down does nothing";
        Input::state().SetKey(KeyCode::E, false);
        Frames(1);
        EXPECT_EQ(chest->anim->GetBool("isOpen_Obj_1"), c.opens);
        EXPECT_EQ(chest->anim->enabled(), c.opens);
        EXPECT_EQ(Sounds(), c.opens ? 1 : 0);
        EXPECT_FALSE(chest->anim->GetBool("isOpen_Obj_2"));
        if (c.opens) {
            // Taken before the drawer has slid, as the travel is measured against it. The 30
            // frames that follow are 0.6 s, longer than the slide.
            const float z = top->transform()->localPosition().z;
            Frames(30);
            EXPECT_NEAR(top->transform()->localPosition().z - z, 0.35f, 1e-3f) << "slid out in 0.4 s";
            // The flag is static, so it can be raised without a hand button in the scene. Whoever
            // acts on it clears it, or the chest would toggle again in the next frame.
            HandButtonFunction::equipEvent = true;
            Frames(1);
            EXPECT_FALSE(chest->anim->GetBool("isOpen_Obj_1")) << "the hand button shuts it";
            EXPECT_FALSE(HandButtonFunction::equipEvent) << "taken by the first that acts on it";
        }
        // The next chest stands at nearly the same spot, so this one must be gone, which takes the
        // end of a frame, before the ray looks again.
        Destroy(level.Find("Chest"));
        Frames(1);
        // The next row expects a total of 0 or 1 from Sounds(), so this row's one-shots may not
        // remain in the count.
        doorSounds->Stop();
    }
}

TEST_F(Doors, TheFurnitureRestsWithoutItsViewOrLayerAndStopsAfterOpeningAtStart) {
    // The walking camera off (the office): nothing to look from, nothing acts.
    {
        BuiltLevel level = Level(Chest(1.0f));
        auto* chest = level.Find("Chest")->GetComponent<MoveObjectController>();
        Frames(3);
        // Switched off after the chest has had frames with the view on, so that the test covers
        // losing the view and not just starting without it.
        eye->SetEnabled(false);
        Input::state().TapKey(KeyCode::E);
        Frames(3);
        EXPECT_FALSE(chest->anim->GetBool("isOpen_Obj_1"));
        // The camera belongs to the fixture and not to the level, so the blocks below would
        // otherwise run blind and pass for the wrong reason.
        eye->SetEnabled(true);
        Destroy(level.Find("Chest"));
        Frames(1);
    }
    // Opened at start, then deaf to every press.
    {
        BuiltLevel level = Level(Chest(1.0f, R"(, "style": "cupboard", "parts": 2, "startTraining": true)"));
        auto* chest = level.Find("Chest")->GetComponent<MoveObjectController>();
        // One frame is enough: the controller opens its first part, clears startTraining and
        // switches itself off, while the animator stays on to play the opening.
        Frames(1);
        EXPECT_TRUE(chest->anim->GetBool("isOpen_Obj_1"));
        EXPECT_TRUE(chest->anim->enabled());
        EXPECT_FALSE(chest->enabled());
        EXPECT_FALSE(chest->startTraining);
        Input::state().TapKey(KeyCode::E);
        Frames(3);
        EXPECT_TRUE(chest->anim->GetBool("isOpen_Obj_1"));
        EXPECT_FALSE(chest->anim->GetBool("isOpen_Obj_2"));
        Destroy(level.Find("Chest"));
        Frames(1);
    }
    // Without the layer the ray sees nothing, and says why once.
    {
        // Takes back the name given by the fixture's constructor, before the chest looks for it.
        Layers::ResetToDefaults();
        LogCapture log;
        // The message is logged once per key in the whole process, so an earlier test could have
        // used it up and left nothing for this capture.
        Debug::ResetOnceKeys();
        BuiltLevel level = Level(Chest(1.0f));
        auto* chest = level.Find("Chest")->GetComponent<MoveObjectController>();
        Frames(3);
        EXPECT_EQ(chest->rayLayerMask, 0);
        EXPECT_TRUE(log.Contains("no layer 'InteractRaycast'"));
        Input::state().TapKey(KeyCode::E);
        Frames(3);
        EXPECT_FALSE(chest->anim->GetBool("isOpen_Obj_1"));
    }
}

TEST_F(Doors, APartIsFoundUpToFiveParentsBelowTheRootAndChangeStateNeedsItsOwnPart) {
    GameObject* root = GameObject::Create("Root");
    auto* controller = root->AddComponent<MoveObjectController>();
    auto* rootPart = root->AddComponent<MoveableObject>();
    rootPart->objectNumber = 3;
    Transform* t = root->transform();
    std::vector<Collider*> depth;  // depth[i]: a collider i + 1 levels below the root
    // Each child becomes the parent of the next, giving a single chain, so that depth alone
    // separates one collider from another.
    for (int i = 0; i < 6; ++i) {
        GameObject* child = GameObject::Create("Level" + std::to_string(i + 1), t);
        depth.push_back(child->AddComponent<BoxCollider>());
        t = child->transform();
    }
    // Sits on the second level, between the root and the deeper colliders. The hit on level five
    // still expects the root's part, so a part on a parent in between is passed over.
    auto* ownPart = depth[1]->gameObject()->AddComponent<MoveableObject>();
    ownPart->objectNumber = 2;
    Collider* stranger = Visitor("Untagged");
    struct Case {
        Collider* hit;
        bool accepted;
        MoveableObject* part;
    } cases[] = {
        {depth[0], true, rootPart},  // no part of its own: the root's
        {depth[1], true, ownPart},  {depth[4], true, rootPart},
        {depth[5], false, nullptr},  // six levels down is too deep
        {stranger, false, nullptr},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that a refused hit is seen to leave no part behind, neither its
        // own nor the previous row's.
        MoveableObject* part = nullptr;
        EXPECT_EQ(controller->isEqualToParent(c.hit, part), c.accepted) << c.hit->gameObject()->name;
        EXPECT_EQ(part, c.part) << c.hit->gameObject()->name;
    }
    EXPECT_EQ(controller->getGuiMsg(true), "");

    // No animator of its own: logged, and it stops all the same.
    LogCapture log;
    controller->ChangeState();
    EXPECT_TRUE(log.Contains("has no animator"));
    EXPECT_FALSE(controller->enabled());
}
