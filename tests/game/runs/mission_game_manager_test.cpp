// The destination map's rules on a small scene: the arrival from the job keys, the finish with and
// without the 2 s wait, the fail and the continue, the voice prompts and the pause menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../fleet/fleet_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/physics/rigidbody.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/company/depo_manager.h"
#include "game/company/save_keys.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/core/time_controller.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/vehicle_info_script.h"
#include "game/hub/car_barricade.h"
#include "game/hub/mission_waypoint.h"
#include "game/runs/game_pause_menu_manager.h"
#include "game/runs/mission_game_manager.h"
#include "game/runs/navigation_sound_play_cube.h"

namespace {
using namespace engine;
using namespace game;
using testing_support::FleetScene;

// Runs the destination map's manager inside a scene that is built in code, so the tests need no
// map asset. A test first writes the job into the save with JobKeys(), then calls Arrive(), which
// registers and loads the scene and steps one frame. The order matters, because the arrival works
// from the stored keys. From there the test calls the manager, the prompt or the pause menu
// directly, steps frames, and checks objects, wallet and save. The save and the time scale outlive
// a scene load, so tests that arrive several times put them back themselves.
constexpr int kMap = 2;

// A destination map in miniature at build index 2, with the loading scenes 8 and 16 as empty scenes
// so a test sees where a button leads.
class MapScene : public FleetScene {
public:
    // The scene builder fills these pointers and replaces them on each Arrive(), so they are null
    // before the first one and must be read again after the next.
    MissionGameManager* manager = nullptr;
    TimeController* clock = nullptr;
    MoneyManager* wallet = nullptr;
    Transform* respawn = nullptr;
    // One finish to build: the cargo number it serves and whether the pay-out there waits.
    struct Finish {
        int load;
        bool wait;
    };
    // Finishes 0 and 2 share cargo 3 but differ in the wait, so picking the wrong one shows. Cargo
    // 5 leads to the waiting finish, and a cargo such as 6 has none.
    std::vector<Finish> finishes = {{3, false}, {5, true}, {3, true}};
    // Read at each Arrive(); a test that wants the same map under another build index sets it
    // beforehand.
    int sceneIndex = kMap;

    MapScene() {
        // A button's load needs a registered scene to land in; an empty one leaves the active
        // scene index as the only thing to check.
        for (int empty : {kLoadingScene, kMapLoadingScene}) engine.RegisterScene(empty, "empty", [] {});
    }

    void Arrive() {
        VehicleCatalogue catalogue = testing_support::TestCatalogue();
        // The bonus makes the pay-out differ from the bare profit: 350 + 50 = 400, which takes the
        // wallet from 1000 to 1400.
        for (auto& list : catalogue.categories)
            for (auto& vehicle : list) vehicle.missionMoneyBonus = 50;
        // The builder runs when the scene loads, not here. It holds its own copy of the catalogue,
        // since the local one ends with Arrive(), and reads the finishes through the fixture.
        engine.RegisterScene(sceneIndex, "map", [this, catalogue] {
            SpawnGround(400.0f);
            GameObject::Create("catalogue")->AddComponent<VehiclePrefabs>()->Fill(catalogue);
            clock = GameObject::Create("clock")->AddComponent<TimeController>();
            wallet = GameObject::Create("wallet")->AddComponent<MoneyManager>();
            GameObject::Create("depot")->AddComponent<DepoManager>();
            GameObject* start = GameObject::Create("start");
            start->transform()->SetPosition({0, 1, 0});
            GameObject* back = GameObject::Create("respawn");
            // Forty units from the start, so a vehicle's x alone tells which of the two points it
            // was placed at.
            back->transform()->SetPosition({40, 1, 0});
            back->transform()->SetRotation(quat::Euler(0, 90, 0));
            respawn = back->transform();
            GameObject* go = GameObject::Create("MissionManager");
            manager = go->AddComponent<MissionGameManager>();
            manager->spawnTransform = start->transform();
            manager->soundSource = go->AddComponent<AudioSource>();
            manager->winClipSound = ToneGenerator::Tone("win", 600.0f, 0.2f);
            for (const char* panel : {"finishUI", "loseUI"}) {
                GameObject* p = GameObject::Create(panel);
                // Both panels start hidden, so a visible one later was opened by the manager.
                p->SetActive(false);
                (std::string(panel) == "finishUI" ? manager->finishUI : manager->loseUI) = p;
            }
            manager->drivingCanvas = GameObject::Create("hud");
            manager->drivingCamera = GameObject::Create("drivingCamera");
            for (const char* label : {"profit", "company", "customer"}) {
                Text* t = GameObject::Create(label)->AddComponent<Text>();
                std::string l = label;
                (l == "profit"    ? manager->profitText
                 : l == "company" ? manager->companyNameText
                                  : manager->customerText) = t;
            }
            for (size_t i = 0; i < finishes.size(); ++i) {
                MissionCompletes f;
                f.activeLoad = finishes[i].load;
                f.isWait = finishes[i].wait;
                const std::string n = std::to_string(i);
                f.finishZone = GameObject::Create("zone" + n);
                // Zone, camera and marker start hidden and the barrier below starts locked.
                // Whatever is open after the arrival was therefore opened for the job.
                f.finishZone->SetActive(false);
                f.finishcamera = GameObject::Create("camera" + n);
                f.finishcamera->SetActive(false);
                f.waypointObject = GameObject::Create("marker" + n);
                f.waypointObject->AddComponent<MissionWaypoint>();
                f.waypointObject->SetActive(false);
                GameObject* arm = GameObject::Create("barrier" + n);
                auto* barrier = arm->AddComponent<CarBarricade>();
                barrier->isLocked = true;
                f.finishBarricade = barrier;
                manager->missionCompletes.push_back(f);
            }
        });
        engine.LoadSceneImmediate(sceneIndex);
        Frames(1);
    }

    // The job keys the job start writes, for a truck, with one accepted job stored.
    static void JobKeys(int load = 3, int state = 1, int index = 0) {
        // JOB42 is both the active job and stored row 0, so a finish has exactly its own row to
        // remove and the count goes from 1 to 0. Money 1000 and zone state 0 are the baselines the
        // tests compare with.
        SaveStore::SetString(keys::kActiveCompanyName, "Petrol Ofisi");
        SaveStore::SetString(keys::kActiveSpecialName, "JOB42");
        SaveStore::SetInt(keys::kActiveLoadMain, load);
        SaveStore::SetInt(keys::kActiveProfit, 350);
        SaveStore::SetInt(keys::kActiveTime, 20);
        // The state picks the vehicle category and the index picks the vehicle within it; they
        // come back as carType and carID on the placed vehicle.
        SaveStore::SetInt(keys::kMissionTruckState, state);
        SaveStore::SetInt(keys::kMissionEquipTruck, index);
        SaveStore::SetInt(keys::kMissionMapGoScene, kMap);
        SaveStore::SetInt(keys::kMoney, 1000);
        SaveStore::SetInt(keys::kZoneState, 0);
        SaveStore::SetInt(keys::kActiveWorkRows.count, 1);
        SaveStore::SetString(keys::kActiveWorkRows.specialName(0), "JOB42");
        SaveStore::SetString(keys::kActiveWorkRows.mapName(0), "Liman");
        SaveStore::SetString(keys::kActiveWorkRows.companyName(0), "Petrol Ofisi");
        SaveStore::SetInt(keys::kActiveWorkRows.time(0), 20);
        SaveStore::SetInt(keys::kActiveWorkRows.profit(0), 350);
        SaveStore::SetInt(keys::kActiveWorkRows.loadType(0), load);
        SaveStore::SetInt(keys::kActiveWorkRows.childLoadType(0), 0);
        SaveStore::SetInt(keys::kActiveWorkPieceStartDay(0), 1);
    }

    // Looks the vehicle up afresh on each call, because a continue replaces it. Returns null when
    // the arrival placed none.
    VehicleController* Car() {
        MainVehicleScript* v = manager->vehicle.get();
        return v != nullptr ? v->GetComponent<VehicleController>() : nullptr;
    }
};

TEST_F(MapScene, ArrivalRebuildsTheJobAndOpensTheFirstFinishOfItsCargo) {
    JobKeys(3);
    Arrive();
    EXPECT_EQ(manager->activeMission.companyName, "Petrol Ofisi");
    EXPECT_EQ(manager->activeMission.profitValue, 350);
    EXPECT_EQ(manager->activeMission.timeMinute, 20);
    // This holds the cargo number, not the position in missionCompletes: cargo 3 is served by
    // finish 0 here.
    EXPECT_EQ(manager->activeComplete, 3);
    // Finishes 0 and 2 both serve cargo 3: the first is used, the rest stay locked and hidden.
    const auto& f = manager->missionCompletes;
    EXPECT_FALSE(f[0].finishBarricade->isLocked);
    EXPECT_TRUE(f[0].finishZone->activeSelf());
    EXPECT_EQ(manager->finishCamera.get(), f[0].finishcamera.get());
    EXPECT_EQ(manager->activeWaypoint.get(), f[0].waypointObject.get());
    // Finish 2 also serves cargo 3 but waits, so a true here would mean that the later match had
    // won.
    EXPECT_FALSE(manager->isWaitGo);
    for (size_t i : {1u, 2u}) {
        EXPECT_TRUE(f[i].finishBarricade->isLocked) << i;
        EXPECT_FALSE(f[i].finishZone->activeSelf()) << i;
    }
}

TEST_F(MapScene, ACargoWithoutAFinishOpensNothing) {
    // None of the three finishes serves cargo 6.
    JobKeys(6);
    LogCapture log;
    Arrive();
    for (const MissionCompletes& f : manager->missionCompletes) {
        EXPECT_TRUE(f.finishBarricade->isLocked);
        EXPECT_FALSE(f.finishZone->activeSelf());
    }
    EXPECT_EQ(manager->finishCamera.get(), nullptr);
    // One message for the whole arrival, not one for each finish that failed to match.
    EXPECT_EQ(log.Count("no finish serves cargo 6"), 1);
}

TEST_F(MapScene, ClockThreeHoursOnRunningWithoutCountingADay) {
    JobKeys();
    // 23:00 plus three hours passes midnight and reads 02:00. That is the case where a day could
    // be counted by mistake.
    SaveStore::SetFloat(keys::kSavedHour, 23.0f);
    SaveStore::SetInt(keys::kSavedMinute, 0);
    SaveStore::SetInt(keys::kSavedSecond, 0);
    SaveStore::SetInt(keys::kSavedDay, 14);
    SaveStore::SetInt(keys::kSavedMonth, 5);
    SaveStore::SetInt(keys::kSavedYear, 2026);
    SaveStore::SetInt(keys::kGetDayValue, 4);
    Arrive();
    EXPECT_EQ(clock->currentTime.hour(), 2);
    EXPECT_EQ(clock->currentTime.minute(), 0);
    EXPECT_TRUE(clock->timeRunning);
    // A few running frames follow, so that a day counted late, after the jump, would show as 5
    // instead of 4.
    Frames(5);
    EXPECT_EQ(SaveStore::GetInt(keys::kGetDayValue), 4);
}

TEST_F(MapScene, JobVehicleByCategory) {
    struct Case {
        int state, index;
        bool placed, trailer;
    };
    // States 0 to 2 place a vehicle, and only state 2 brings a trailer. States 3 and -1 name no
    // category, and index 7 lies past the end of its list; these three must place nothing and
    // leave a message.
    for (const Case& c : {Case{0, 1, true, false}, Case{1, 0, true, false}, Case{2, 0, true, true},
                          Case{3, 0, false, false}, Case{-1, 0, false, false}, Case{1, 7, false, false}}) {
        JobKeys(3, c.state, c.index);
        LogCapture log;
        Arrive();
        MainVehicleScript* v = manager->vehicle.get();
        // An assertion rather than an expectation, because the lines below use the pointer.
        ASSERT_EQ(v != nullptr, c.placed) << c.state << "/" << c.index;
        if (!c.placed) {
            EXPECT_FALSE(log.lines().empty());
            continue;
        }
        EXPECT_EQ(v->carType, c.state);
        EXPECT_EQ(v->carID, c.index);
        // The vehicle has already lived through one frame, so its place is compared with a small
        // tolerance.
        EXPECT_NEAR(v->transform()->position().x, 0.0f, 0.05f);
        GameObject* trailer = v->trailerObject.get();
        EXPECT_EQ(trailer != nullptr && trailer->activeSelf(), c.trailer);
        if (c.trailer) {
            // The trailer stands at the root of the scene, so removing the vehicle alone would not
            // take it along.
            EXPECT_EQ(trailer->transform()->parent(), nullptr);
        }
    }
}

// The finish: the engine stops at once; the body, the panel, the money, "ZoneState" and the job's
// removal from the accepted rows come at once, or 2 s later at a waiting finish.
TEST_F(MapScene, FinishPaysAtOnceOrTwoSecondsLater) {
    struct Case {
        int load;  // 3 opens the finish without the wait, 5 the one with it
        float seconds;
        bool paid;
    };
    for (const Case& c :
         {Case{3, 0.0f, true}, Case{5, 0.0f, false}, Case{5, 1.9f, false}, Case{5, 2.05f, true}}) {
        // Leaving the map has to come before JobKeys(): the other way round, a paid case's wallet
        // would store its 1400 over the fresh 1000.
        engine.LoadSceneImmediate(kLoadingScene);  // the last case's wallet saves itself as it goes
        JobKeys(c.load);
        Arrive();
        VehicleController* car = Car();
        ASSERT_NE(car, nullptr);
        manager->FinishedLoad(car);
        // Sixty frames make a second: 1.9 s is 114 frames, short of the 120 that the wait takes,
        // and 2.05 s is 123, just past it. Zero frames checks the state straight after the call.
        Frames(static_cast<int>(std::lround(c.seconds * 60.0f)));
        const std::string what = std::to_string(c.load) + " after " + std::to_string(c.seconds);
        EXPECT_FALSE(car->engineRunning) << what;
        EXPECT_TRUE(manager->isFinished) << what;
        // Cargo 3 shows the camera of finish 0 and cargo 5 that of finish 1, so either one counts.
        EXPECT_TRUE(manager->missionCompletes[0].finishcamera->activeSelf() ||
                    manager->missionCompletes[1].finishcamera->activeSelf())
            << what;
        EXPECT_FALSE(manager->drivingCamera->activeSelf()) << what;
        EXPECT_FALSE(manager->drivingCanvas->activeSelf()) << what;
        // During the wait the engine is off but physics still moves the body; it is held only once
        // the job pays.
        EXPECT_EQ(car->GetComponent<Rigidbody>()->isKinematic(), c.paid) << what;
        EXPECT_EQ(manager->finishUI->activeSelf(), c.paid) << what;
        // Paid means 1000 + 350 profit + 50 vehicle bonus = 1400.
        EXPECT_EQ(wallet->moneyValue, c.paid ? 1400 : 1000) << what;
        EXPECT_EQ(SaveStore::GetInt(keys::kZoneState), c.paid ? 1 : 0) << what;
        EXPECT_EQ(SaveStore::GetInt(keys::kActiveWorkRows.count), c.paid ? 0 : 1) << what;
        if (c.paid) {
            // The panel shows the job's profit without the vehicle's bonus, although the wallet
            // gets both.
            EXPECT_EQ(manager->profitText->text(), ":350");
            EXPECT_EQ(manager->companyNameText->text(), "Petrol Ofisi");
            EXPECT_EQ(manager->customerText->text(), "+1");
        }
    }
}

TEST_F(MapScene, AfterTheFinishNothingPaysAgainOrFails) {
    JobKeys(3);
    Arrive();
    VehicleController* car = Car();
    manager->FinishedLoad(car);
    Frames(1);
    ASSERT_EQ(wallet->moneyValue, 1400);
    // A second pay-out would bring the wallet to 1800. The fail that follows must not open its
    // panel over the finish either.
    manager->FinishedLoad(car);
    manager->LosedGame(respawn, car->gameObject());
    Frames(1);
    EXPECT_EQ(wallet->moneyValue, 1400);
    EXPECT_FALSE(manager->loseUI->activeSelf());
    EXPECT_TRUE(manager->finishUI->activeSelf());

    // Neither the fail panel's Retry nor the pause menu's Restart drives the paid job again.
    GameObject* pause = GameObject::Create("pause");
    auto* menu = pause->AddComponent<GamePauseMenuManager>();
    // Both calls would normally lead to the loading scene 16, so still being on the map after a
    // frame shows that each was refused.
    manager->RetryGame();
    menu->FunctionButtons(1);
    Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), kMap);
    EXPECT_EQ(wallet->moneyValue, 1400);
}

TEST_F(MapScene, PayOutWithoutWalletOrVehicleInformationIsLoggedNotCrashed) {
    JobKeys(3);
    Arrive();
    // Wallet and vehicle information go separately, as each has its own message. The frame below
    // lets both removals take effect before the finish looks for them.
    Destroy(wallet->gameObject());
    VehicleController* car = Car();
    Destroy(car->GetComponent<VehicleInfoScript>());
    Frames(1);
    LogCapture log;
    manager->FinishedLoad(car);
    EXPECT_TRUE(log.Contains("no wallet"));
    EXPECT_TRUE(log.Contains("bonus counts 0"));
    // The finish still runs to its end: the zone state is stored even though no money could be
    // paid.
    EXPECT_EQ(SaveStore::GetInt(keys::kZoneState), 1);
}

TEST_F(MapScene, ContinuePlacesAFreshVehicleAtTheRespawnPoint) {
    JobKeys(3, 2, 0);  // a big truck: its trailer stands apart on the road
    Arrive();
    MainVehicleScript* failed = manager->vehicle.get();
    ASSERT_NE(failed, nullptr);
    // A Ref turns false once its object is destroyed, which a plain pointer cannot tell. The
    // trailer needs its own, since it is not a child of the vehicle.
    Ref<GameObject> oldCar = failed->gameObject();
    Ref<GameObject> oldTrailer = failed->trailerObject;
    ASSERT_TRUE(oldTrailer);
    // Ties the waypoint to the vehicle that is about to fail, so the checks below can show that it
    // moves on to the fresh one.
    manager->OpenWaypointEvent(failed->transform());

    manager->LosedGame(respawn, failed->gameObject());
    EXPECT_TRUE(manager->loseUI->activeSelf());
    EXPECT_FALSE(manager->drivingCanvas->activeSelf());
    LogCapture log;
    manager->RewardedContinue();  // no ad service yet: it only says so
    EXPECT_TRUE(log.Contains("no ad service"));
    EXPECT_TRUE(manager->loseUI->activeSelf());

    // Called directly, as a granted reward would; this is the step that replaces the vehicle, not
    // the request above.
    manager->RewardedComplete();
    Frames(1);
    EXPECT_FALSE(oldCar);
    EXPECT_FALSE(oldTrailer);
    MainVehicleScript* fresh = manager->vehicle.get();
    ASSERT_NE(fresh, nullptr);
    // The respawn point's x is 40; the tolerance covers the frame the vehicle has already spent in
    // physics.
    EXPECT_NEAR(fresh->transform()->position().x, 40.0f, 0.3f);
    EXPECT_NE(fresh->trailerObject.get(), nullptr);
    EXPECT_EQ(manager->waypointCar.get(), fresh->transform());
    EXPECT_EQ(manager->activeWaypoint->GetComponent<MissionWaypoint>()->carTransform.get(),
              fresh->transform());
    EXPECT_FALSE(manager->loseUI->activeSelf());
    EXPECT_TRUE(manager->drivingCanvas->activeSelf());

    // A second grant for the same fail puts no second vehicle on the road.
    LogCapture again;
    // The first grant used up the fail, so this one finds nothing to continue and must leave the
    // vehicle as it is.
    manager->RewardedComplete();
    Frames(1);
    EXPECT_EQ(manager->vehicle.get(), fresh);
    EXPECT_TRUE(again.Contains("no failed drive"));

    // The fresh vehicle can still deliver.
    manager->FinishedLoad(fresh->GetComponent<VehicleController>());
    Frames(1);
    // The full 1400: the continue cost nothing and cleared the fail, which would otherwise block
    // the finish.
    EXPECT_EQ(wallet->moneyValue, 1400);
}

TEST_F(MapScene, RetryGoesThroughSixteenHomeToTheBusinessZoneUnpaid) {
    JobKeys(3);
    Arrive();
    manager->LosedGame(respawn, manager->vehicle->gameObject());
    manager->RetryGame();
    Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), kMapLoadingScene);

    // The job keys are not written again, so this arrival works from what the retry left in the
    // save.
    Arrive();
    manager->LosedGame(respawn, manager->vehicle->gameObject());
    manager->GoMainZone();
    Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), kLoadingScene);
    // The business zone is not loaded directly: its index is left in the save for the loading
    // scene to follow.
    EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), kBusinessZoneScene);
    // Money, zone state and the accepted row are as JobKeys() wrote them: giving up neither pays
    // nor removes the job.
    EXPECT_EQ(SaveStore::GetInt(keys::kMoney), 1000);
    EXPECT_EQ(SaveStore::GetInt(keys::kZoneState), 0);
    EXPECT_EQ(SaveStore::GetInt(keys::kActiveWorkRows.count), 1);
}

TEST_F(MapScene, PromptsSpeakTheLanguageAndTheWaypointOneShowsTheMarker) {
    JobKeys(3);
    Arrive();
    GameObject* go = GameObject::Create("prompt");
    auto* prompt = go->AddComponent<NavigationSoundPlayCube>();
    // One clip for each language number from 0 to 3, in that order, since the stored language is
    // the index.
    for (int l = 0; l < 4; ++l)
        prompt->soundClips.push_back(ToneGenerator::Tone("p" + std::to_string(l), 300.0f + 50 * l, 0.2f));
    Transform* car = manager->vehicle->transform();
    // Language 2 goes first, so clip 0 has to replace another clip and cannot pass as a leftover.
    for (int language : {2, 0}) {
        SaveStore::SetInt(keys::kLanguage, language);
        prompt->PlaySound(car);
        EXPECT_EQ(manager->soundSource->clip, prompt->soundClips[static_cast<size_t>(language)]);
        EXPECT_TRUE(manager->soundSource->isPlaying());
    }
    // A plain prompt only speaks; the marker stays hidden until isWaypoint is set.
    EXPECT_FALSE(manager->activeWaypoint->activeSelf());
    prompt->isWaypoint = true;
    prompt->PlaySound(car);
    EXPECT_TRUE(manager->activeWaypoint->activeSelf());
    EXPECT_EQ(manager->waypointCar.get(), car);
    EXPECT_EQ(manager->activeWaypoint->GetComponent<MissionWaypoint>()->carTransform.get(), car);

    // Seven lies past the four clips, so the prompt must report it instead of reading beyond the
    // list.
    SaveStore::SetInt(keys::kLanguage, 7);
    LogCapture log;
    prompt->PlaySound(car);
    EXPECT_EQ(log.Count("no clip for language 7"), 1);
}

// The pause menu's buttons on a destination map (restart through 16) and on the highway (restart
// through 8, which loads the highway again).
TEST_F(MapScene, PauseButtons) {
    // A button, the scene it is pressed in, and the state expected after it.
    struct Case {
        int id;
        int scene;
        float timeScale;
        bool pauseShown, settingsShown;
        int loaded;       // the scene running afterwards
        int loadedLevel;  // "LoadedLevel" afterwards (0: not written)
    };
    // Button 0 resumes, 1 restarts, 2 leaves for the business zone, 3 opens the settings and 4
    // returns from them; 5 leaves the panels and the pause as they are. The buttons that leave the
    // pause set the time scale back to 1, the others keep it at 0.
    const Case cases[] = {
        {0, kMap, 1, false, false, kMap, 0},
        {1, kMap, 1, true, false, kMapLoadingScene, 0},
        {1, kHighwayScene, 1, true, false, kLoadingScene, kHighwayScene},
        {2, kMap, 1, true, false, kLoadingScene, kBusinessZoneScene},
        {3, kMap, 0, false, true, kMap, 0},
        {4, kMap, 0, true, false, kMap, 0},
        {5, kMap, 0, true, false, kMap, 0},
    };
    for (const Case& c : cases) {
        JobKeys(3);
        // Without this, a level written by an earlier case would still be there, and 0 could not
        // mean "not written".
        SaveStore::DeleteKey(keys::kLoadedLevel);
        sceneIndex = c.scene;
        Arrive();
        auto* menu = GameObject::Create("PauseMenu")->AddComponent<GamePauseMenuManager>();
        menu->pausePanel = GameObject::Create("pausePanel");
        menu->settingsPanel = GameObject::Create("settingsPanel");
        // Only button 4 starts with the settings open, as closing them is what it has to show.
        menu->settingsPanel->SetActive(c.id == 4);
        menu->pausePanel->SetActive(false);
        menu->OpenPausePanel();
        ASSERT_EQ(Time::timeScale(), 0.0f);
        ASSERT_TRUE(menu->pausePanel->activeSelf());
        menu->FunctionButtons(c.id);
        const std::string what = "id " + std::to_string(c.id) + " in scene " + std::to_string(c.scene);
        EXPECT_EQ(Time::timeScale(), c.timeScale) << what;
        EXPECT_EQ(menu->pausePanel->activeSelf(), c.pauseShown) << what;
        EXPECT_EQ(menu->settingsPanel->activeSelf(), c.settingsShown) << what;
        // The panels and the time scale change within the call, but the scene is read only after a
        // frame has carried out the load.
        Frames(1);
        EXPECT_EQ(engine.activeSceneIndex(), c.loaded) << what;
        EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), c.loadedLevel) << what;
        // The time scale is global, and buttons 3 to 5 leave it at 0, which would freeze the next
        // case.
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(MapScene, UnflipTurnsOnceInTwoSecondsToTheVehiclesOwnHeading) {
    JobKeys(3);
    Arrive();
    GameObject* pause = GameObject::Create("PauseMenu");
    pause->transform()->SetRotation(quat::Euler(0, 100, 0));  // not the heading the vehicle gets
    auto* menu = pause->AddComponent<GamePauseMenuManager>();
    Rigidbody* body = manager->vehicle->GetComponent<Rigidbody>();
    // Turned 30 degrees about the vertical, then rolled half over. The roll leaves the forward
    // direction alone, so the heading to keep is still 30.
    const Quaternion onItsRoof = quat::Euler(0, 30, 180);
    body->SetRotation(onItsRoof);
    Frames(2);

    // The angle from +z towards +x in degrees: a forward of (0.5, 0, 0.866) gives 30.
    auto heading = [&] {
        const Vector3 f = body->transform()->forward();
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    };
    menu->RetryCar();
    EXPECT_NEAR(body->transform()->up().y, 1.0f, 1e-3f);
    EXPECT_NEAR(heading(), 30.0f, 0.5f);
    EXPECT_FLOAT_EQ(menu->restTime, GamePauseMenuManager::kUnflipCooldown);

    body->SetRotation(onItsRoof);
    // Half a second, well within the two that must pass before the next turn.
    Frames(30);
    menu->RetryCar();  // within the cool-down: nothing
    EXPECT_LT(body->transform()->up().y, 0.0f);

    // The cool-down does not pass while the game is paused.
    Time::SetTimeScale(0.0f);
    // More than three seconds' worth of frames, enough to end the cool-down if paused time
    // counted.
    Frames(200);
    Time::SetTimeScale(1.0f);
    EXPECT_GT(menu->restTime, 0.0f);
    // With the 30 frames before the pause this makes 125, just over the 120 of two seconds. The
    // rest then stands at exactly 0 and does not run below it.
    Frames(95);
    EXPECT_FLOAT_EQ(menu->restTime, 0.0f);
    body->SetRotation(onItsRoof);
    menu->RetryCar();
    EXPECT_NEAR(body->transform()->up().y, 1.0f, 1e-3f);
}

}  // namespace
