// The highway's arrival (the clock 3 hours on, the job vehicle on the on-ramp) and its exit prompt.
#include <gtest/gtest.h>

#include <string>

#include "../fleet/fleet_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/save_keys.h"
#include "game/core/time_controller.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/runs/highway_manager.h"

namespace {
using namespace engine;
using namespace game;
using testing_support::FleetScene;

// Builds a small scene around a HighwayManager and checks what it makes of the save store. Each
// test writes its keys first and then calls Arrive, which creates the clock, the spawn point and
// the hidden exit prompt and runs one frame. The vehicle, the time and the map name are read from
// the result, and the exit prompt is then triggered by a direct call.
class HighwayArrival : public FleetScene {
public:
    HighwayManager* manager = nullptr;
    TimeController* clock = nullptr;

    // Can be called repeatedly within a test: each call builds the scene again and points manager
    // and clock at the new objects, so pointers taken from an earlier call must not be used.
    void Arrive() {
        Build(testing_support::TestCatalogue(), [this] {
            clock = GameObject::Create("clock")->AddComponent<TimeController>();
            GameObject* spawn = GameObject::Create("spawn");
            spawn->transform()->SetPosition({0, 1, 0});
            GameObject* go = GameObject::Create("HighwayManager");
            manager = go->AddComponent<HighwayManager>();
            manager->spawnVehicleTransform = spawn->transform();
            manager->soundSource = go->AddComponent<AudioSource>();
            GameObject* prompt = GameObject::Create("ExitPrompt");
            prompt->SetActive(false);
            manager->exitUI = prompt;
        });
        Frames(1);
    }
};

TEST_F(HighwayArrival, JobVehicleByStateAndIndex) {
    struct Case {
        int state, index;
        bool placed;
        bool trailer;
    };
    // The rows name a state and an index within it. State 5 and index 9 match no vehicle, and
    // state 2 is the one that comes with a trailer.
    for (const Case& c : {Case{0, 1, true, false}, Case{1, 0, true, false}, Case{2, 0, true, true},
                          Case{5, 0, false, false}, Case{0, 9, false, false}}) {
        SaveStore::SetInt(keys::kMissionTruckState, c.state);
        SaveStore::SetInt(keys::kMissionEquipTruck, c.index);
        LogCapture log;
        Arrive();
        MainVehicleScript* v = manager->vehicle.get();
        ASSERT_EQ(v != nullptr, c.placed) << c.state << "/" << c.index;
        if (!c.placed) {
            // A vehicle that can't be found must leave something in the log, which is why the
            // capture starts before Arrive.
            EXPECT_FALSE(log.lines().empty());
            continue;
        }
        EXPECT_EQ(v->carType, c.state);
        EXPECT_EQ(v->carID, c.index);
        // The height comes from the spawn point at y = 1; the small tolerance leaves room for the
        // frame that has run.
        EXPECT_NEAR(v->transform()->position().y, 1.0f, 0.05f);
        if (GameObject* load = v->loadObject.get()) {
            EXPECT_TRUE(load->activeSelf());
        }
        GameObject* trailer = v->trailerObject.get();
        EXPECT_EQ(trailer != nullptr && trailer->activeSelf(), c.trailer);
        if (c.trailer) {
            // The trailer stands on its own in the hierarchy and is held by the vehicle
            // controller's coupling, so both are checked.
            EXPECT_EQ(trailer->transform()->parent(), nullptr);
            EXPECT_NE(v->GetComponent<VehicleController>()->attachedTrailer(), nullptr);
        }
    }
}

TEST_F(HighwayArrival, ClockThreeHoursOnWithoutCountingADay) {
    // The fraction in the stored hour must not count: 22 + 3 = 25 gives 1 o'clock on the 15th, and
    // the 30 minutes come from their own key. Adding the half hour as well would give 2:00.
    SaveStore::SetFloat(keys::kSavedHour, 22.5f);
    SaveStore::SetInt(keys::kSavedMinute, 30);
    SaveStore::SetInt(keys::kSavedSecond, 0);
    SaveStore::SetInt(keys::kSavedDay, 14);
    SaveStore::SetInt(keys::kSavedMonth, 5);
    SaveStore::SetInt(keys::kSavedYear, 2026);
    SaveStore::SetInt(keys::kGetDayValue, 4);
    Arrive();
    EXPECT_EQ(clock->currentTime.hour(), 1);
    EXPECT_EQ(clock->currentTime.minute(), 30);
    EXPECT_EQ(clock->currentTime.day(), 15);
    EXPECT_TRUE(clock->timeRunning);
    // The jump has crossed midnight; a few more frames show that the running clock does not count
    // that day later either.
    Frames(5);
    EXPECT_EQ(SaveStore::GetInt(keys::kGetDayValue), 4);
}

TEST_F(HighwayArrival, ExitPromptPlaysTheLanguagesClipOrShowsSilently) {
    SaveStore::SetString(keys::kActiveMapName, "Liman");
    Arrive();
    EXPECT_EQ(manager->mapName, "Liman");
    for (int l = 0; l < 4; ++l)
        manager->navigationExitClips.push_back(
            ToneGenerator::Tone("exit" + std::to_string(l), 400.0f + 100 * l, 0.2f));
    // Stored after the arrival and still obeyed, so the language is looked up when the prompt is
    // triggered. The number is the clip's index.
    SaveStore::SetInt(keys::kLanguage, 2);
    manager->ExitCollisionFunction();
    EXPECT_TRUE(manager->exitUI->activeSelf());
    EXPECT_EQ(manager->soundSource->clip, manager->navigationExitClips[2]);
    EXPECT_TRUE(manager->soundSource->isPlaying());

    // Stopped first, so that the check below tells whether the second call started a sound.
    manager->soundSource->Stop();
    // Two clips leave indices 0 and 1, so language 2 has none and the prompt must do without.
    manager->navigationExitClips.resize(2);
    LogCapture log;
    manager->ExitCollisionFunction();
    EXPECT_FALSE(manager->soundSource->isPlaying());
    EXPECT_EQ(log.Count("shows silently"), 1);
}

}  // namespace
