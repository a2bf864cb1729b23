// The walking player's look ray, its acts and its triggers, on a bare walker with the managers each
// case needs standing by (recording stand-ins where the real one would need a whole scene).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/save/save_database.h"
#include "engine/ui/canvas.h"
#include "game/company/depo_manager.h"
#include "game/core/fade_controller.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/core/sleeping_manager.h"
#include "game/core/text_ids.h"
#include "game/hub/food_settings.h"
#include "game/hub/player_canvas_script.h"
#include "game/hub/save_keys.h"
#include "walker_fixture.h"

using namespace engine;
using namespace game;
using testing_support::WalkerTest;

namespace {

// Each test puts something ahead of the walker with Ahead(), runs frames so that the look ray can
// find it, and then acts on it by key, button or trigger. What the ray found is read from the
// player's prompt fields, and what the act did from the manager or panel behind it.
class LookAndAct : public WalkerTest {
public:
    // A bed's sleep panel, hidden, behind a real sleep manager.
    GameObject* SleepPanel() {
        auto* sleep = GameObject::Create("SleepingManager")->AddComponent<SleepingManager>();
        GameObject* panel = GameObject::Create("SleepCountPanel");
        panel->SetActive(false);
        sleep->sleepingCountPanel = panel;
        // Any value but 1 would do: the bed's act sets it to 1, so a 7 left over shows that the
        // act never reached the manager.
        sleep->plusTime = 7;
        return panel;
    }
};

}  // namespace

TEST_F(LookAndAct, TheLookRayTurnsWhatIsInViewIntoAnActionAndItsPrompt) {
    struct Case {
        const char* tag;
        float distance;
        int type;
        int prompt;
    } cases[] = {
        {"HouseDoor", 2, kActHouseDoor, kTextLeaveHouse},
        {"OutDoor", 2, kActOutDoor, kTextEnterHouse},
        {"RestaurantDoor", 2, kActRestaurantOut, kTextLeaveRestaurant},
        {"RestaurantOutDoor", 2, kActRestaurantIn, kTextEnterRestaurant},
        {"BusStop", 2, kActBusStop, kTextTakeBus},
        {"Bed", 1, kActBed, kTextSleepPrompt},
        {"OfficeZone", 3.9f, kActOffice, kTextEnterOffice},
        {"OfficeZone", 4.1f, kActNone, 0},  // beyond the 4 m of the ray
        {"Depo", 2, kActDepo, kTextOpenDepot},
        {"Kiosk", 2, kActKiosk, kTextOpenKiosk},
        {"Untagged", 2, kActNone, 0},
        {"Car", 2, kActNone, 0},   // a traffic car: the tag without a vehicle to enter
        {"Food", 2, kActNone, 0},  // the tag without a food item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.distance));
        GameObject* target = Ahead(c.tag, c.distance);
        Frames(1);
        EXPECT_EQ(player->infoPaneltype, c.type);
        EXPECT_EQ(player->infoPanelString, c.prompt);
        EXPECT_EQ(player->infoPanel, c.type != kActNone);
        // Holds in the "Food" row as well, so the flag depends on the food component and not on
        // the tag.
        EXPECT_FALSE(player->isFood);
        Destroy(target);
        Frames(2);  // gone at the end of the first frame
        EXPECT_EQ(player->infoPaneltype, kActNone) << "nothing in view clears the prompt";
        EXPECT_FALSE(player->infoPanel);
    }
}

TEST_F(LookAndAct, AFoodItemInViewShowsItsPriceAndBuysWithoutATestOfTheBalance) {
    auto* wallet = GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
    // Within the ray's reach and, unlike the bare "Food" row of the prompt table, given the
    // component that carries the price.
    GameObject* item = Ahead("Food", 1.5f);
    item->AddComponent<FoodSettings>()->moneyValue = 5;
    GameObject* foodPanel = GameObject::Create("FoodPanel");
    player->foodPanel = foodPanel;
    Frames(1);
    wallet->moneyValue = 3;  // after the wallet's start, which reads the stored money
    EXPECT_EQ(player->infoPaneltype, kActFood);
    EXPECT_EQ(player->infoPanelString, kTextBuyFood);
    EXPECT_TRUE(player->isFood);
    EXPECT_TRUE(foodPanel->activeSelf());
    PressE();
    // 3 minus 5: the purchase goes through and the balance drops below zero.
    EXPECT_EQ(wallet->moneyValue, -2);
    Destroy(item);
    Frames(2);
    EXPECT_FALSE(player->isFood);
    EXPECT_FALSE(foodPanel->activeSelf());
}

TEST_F(LookAndAct, TriggersOnTheRaysLayerTwoLetItThroughOthersStopIt) {
    Ahead("Bed", 3.0f);
    GameObject* zone = Ahead("CityZone", 1.0f, /*layer=*/2, /*trigger=*/true);
    Frames(1);
    EXPECT_EQ(player->infoPaneltype, kActBed) << "a zone trigger on layer 2 is not in the way";
    // Only the layer changes; the zone keeps its place between the eye and the bed, so the second
    // result is due to the layer alone.
    zone->layer = 0;
    Frames(1);
    EXPECT_EQ(player->infoPaneltype, kActNone) << "a trigger on another layer hides what is behind it";
}

TEST_F(LookAndAct, WithTheWalkingCameraOffNothingIsInViewAndNothingActs) {
    GameObject* panel = SleepPanel();
    Ahead("Bed", 1.0f);
    Frames(1);
    // Shows that the bed was in view and ready to act, so the silence below comes from the camera
    // and not from a missed target.
    ASSERT_EQ(player->infoPaneltype, kActBed);
    eye->SetEnabled(false);  // the office view
    Frames(1);
    EXPECT_FALSE(player->infoPanel);
    PressE();
    // The hand flag is tried as well as the key, since the two reach the act by different ways.
    HandButtonFunction::equipEvent = true;
    Frames(1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(LookAndAct, EHandButtonAndPromptTapActOnceAndAnEarlyPressActsWithinHalfASecond) {
    struct Press {
        const char* how;
        float waitBeforeTarget;  // seconds between the press and the bed coming into view
        bool acts;
    } presses[] = {
        {"E", 0.0f, true},       {"hand", 0.0f, true},   {"prompt", 0.0f, true},
        {"hand", 0.3f, true},    {"prompt", 0.3f, true}, {"hand", 0.6f, false},
        {"prompt", 0.6f, false}, {"E", 0.1f, false},  // a key press is not remembered
    };
    // One button serves all rows, while the bed, the panel and the sleep manager are made and
    // destroyed for each.
    auto* hand = GameObject::Create("HandButtonFunction")->AddComponent<HandButtonFunction>();
    for (const Press& p : presses) {
        SCOPED_TRACE(std::string(p.how) + " then " + std::to_string(p.waitBeforeTarget) + " s");
        GameObject* panel = SleepPanel();
        if (std::string(p.how) == "E") Input::state().TapKey(KeyCode::E);
        if (std::string(p.how) == "hand") hand->DownButton();
        if (std::string(p.how) == "prompt") player->ScreenButton();
        // Rounded, because a float quotient can fall just under the whole number and a plain cast
        // would lose a frame: 0.3 s gives 15 frames and 0.6 s gives 30, on either side of the 25
        // that make half a second. A wait of 0 runs none, so the press and the bed meet in the
        // same frame.
        Frames(static_cast<int>(std::lround(p.waitBeforeTarget / frame)));
        GameObject* bed = Ahead("Bed", 1.0f);
        Frames(2);
        EXPECT_EQ(panel->activeSelf(), p.acts);
        if (p.acts) {
            EXPECT_EQ(SleepingManager::instance->plusTime, 1);
        }
        EXPECT_FALSE(HandButtonFunction::equipEvent) << "acting, or the half second, cleared the flag";
        Destroy(bed);
        // The next row makes its own manager and reads it through the static instance, so the old
        // one has to go first.
        Destroy(SleepingManager::instance->gameObject());
        Destroy(panel);
        // A press leaves a clear waiting for up to half a second. 30 frames are 0.6 s, so it
        // cannot fall into the next row and wipe that row's press.
        Frames(30);  // past every pending clear
    }
}

TEST_F(LookAndAct, AnActWhoseTargetIsMissingDoesNothingAndIsLoggedOnce) {
    LogCapture log;
    // No SleepPanel() here: the bed gives its prompt as usual, but there is no sleep manager
    // behind it.
    Ahead("Bed", 1.0f);
    Frames(1);
    PressE();
    PressE();
    EXPECT_EQ(log.Count("the bed's sleep panel is not in this scene"), 1);
    // The walker must not be put away for a panel that never opens, as nothing would bring it
    // back.
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(LookAndAct, TheDepotBoardTakesTheWalkerAwayAndItsCloseBringsItBack) {
    auto* depot = GameObject::Create("DepoManager")->AddComponent<DepoManager>();
    GameObject* board = GameObject::Create("DepoCanvas");
    board->SetActive(false);
    depot->depoGameObject = board;
    auto* hud = GameObject::Create("OnFootHud")->AddComponent<CanvasGroup>();
    // The HUD is handed over as a canvas group and hidden through its alpha and raycast switch, so
    // its object stays active, unlike the knob's.
    player->mainCanvas = hud;
    GameObject* knob = GameObject::Create("Knob");
    player->knob = knob;
    Ahead("Depo", 2.0f);
    Frames(2);
    PressE();
    EXPECT_TRUE(board->activeSelf());
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(hud->alpha, 0.0f);
    EXPECT_FALSE(hud->blocksRaycasts) << "the hidden HUD takes no pointer meant for the board";
    EXPECT_FALSE(knob->activeSelf());
    // With the walker's object off, the close has to come from the depot's side, and it undoes all
    // four changes: the board, the body, the HUD and the knob.
    depot->CloseDepoCanvas();
    Frames(1);
    EXPECT_FALSE(board->activeSelf());
    EXPECT_TRUE(body->activeSelf());
    EXPECT_EQ(hud->alpha, 1.0f);
    EXPECT_TRUE(hud->blocksRaycasts);
    EXPECT_TRUE(knob->activeSelf());
}

TEST_F(LookAndAct, TheOfficeVisitOpensBehindTheFadeAndBackReturnsASecondLater) {
    GameObject::Create("Fade")->AddComponent<FadeController>();
    GameObject* office = GameObject::Create("OfficeView");
    office->SetActive(false);
    player->officeObject = office;
    Ahead("OfficeZone", 2.0f);
    Frames(1);
    PressE();
    // The swap waits for the dark screen: nothing has changed at 0.9 s, and ten frames later, at
    // 1.1 s, both the office view and the camera have switched.
    Frames(45);  // 0.9 s
    EXPECT_FALSE(office->activeSelf());
    EXPECT_TRUE(eye->enabled());
    Frames(10);
    EXPECT_TRUE(office->activeSelf());
    EXPECT_FALSE(eye->enabled());
    EXPECT_TRUE(player->isTrained);
    EXPECT_TRUE(player->PanelOpen());
    Frames(1);
    EXPECT_FALSE(player->infoPanel) << "the office's prompt is gone while the view is away";
    PressE();
    // Long enough for another visit to have run its whole fade, so a second entry would have shown
    // by now.
    Frames(60);
    EXPECT_TRUE(office->activeSelf()) << "E in the office does not enter again";

    player->BackOfficeArea();
    Frames(45);
    EXPECT_TRUE(office->activeSelf());
    Frames(10);
    EXPECT_FALSE(office->activeSelf());
    EXPECT_TRUE(eye->enabled());
    // The camera is back, but the prompt returns only once the look ray has run again.
    Frames(1);
    EXPECT_EQ(player->infoPaneltype, kActOffice);
}

TEST_F(LookAndAct, ZoneTriggersLoadTheirZoneThroughTheLoadingSceneOnce) {
    // Both scenes have empty builders, so the loading scene does not go on to the zone and stays
    // the active one for the check at the end.
    engine.RegisterScene(kStartScene, "Empty", [] {});
    engine.RegisterScene(kLoadingScene, "Loading", [] {});
    struct Case {
        std::vector<const char*> tags;  // entered in this order in one step
        int loaded;
        // Told apart from the load itself: the three zones store 1, while the dealer and the
        // garage are loaded just the same but store 0.
        int playerGoScene;
    } cases[] = {
        {{"CityZone"}, kCityZoneScene, 1},
        {{"CityCenterZone"}, kCityCentreScene, 1},
        {{"BusinessZone"}, kBusinessZoneScene, 1},
        {{"CityZone", "BusinessZone"}, kCityZoneScene, 1},
        {{"SellOffice", "SellOffice"}, kDealerScene, 0},
        {{"Garage", "Garage"}, kGarageScene, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tags.front());
        // The saved values outlive a scene change, so a row that wrote nothing could otherwise
        // pass on the previous row's numbers.
        SaveStore::DeleteAll();
        engine.LoadSceneImmediate(kStartScene);  // an empty scene; the walker is built again
        Build();
        std::vector<Collider*> zones;
        for (const char* tag : c.tags) {
            GameObject* z = GameObject::Create(tag);
            z->SetTag(tag);
            zones.push_back(z->AddComponent<BoxCollider>());
        }
        player->OnTriggerEnter(zones.front());
        // The target is stored during the trigger call itself, before a frame has run; the scene
        // changes afterwards.
        EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), c.loaded);
        EXPECT_EQ(SaveStore::GetInt(keys::kPlayerGoScene), c.playerGoScene);
        SaveStore::SetInt(keys::kLoadedLevel, -1);  // a second load would write it again
        // Still the same step, with the old scene alive. The first trigger wins: a different zone,
        // or the same kind touched again, must leave the -1 in place.
        for (size_t i = 1; i < zones.size(); ++i) player->OnTriggerEnter(zones[i]);
        EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), -1);
        Frames(1);
        EXPECT_EQ(engine.activeSceneIndex(), kLoadingScene);
    }
}

TEST_F(LookAndAct, ATutorialMarkerGoesWithoutALoadAndLeavingThePlayerTriggerForgetsTheVehicle) {
    GameObject* marker = GameObject::Create("Marker");
    marker->SetTag("TrainingCollider");
    player->OnTriggerEnter(marker->AddComponent<BoxCollider>());
    Frames(1);
    EXPECT_FALSE(GameObject::Find("Marker"));
    // The default of -5 comes back only if the key was never written, which tells no load apart
    // from a stored scene number.
    EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel, -5), -5);

    // Set by hand, so the test concerns the forgetting alone and needs no vehicle.
    player->triggeredCar = true;
    GameObject* other = GameObject::Create("Other");
    other->SetTag("Untagged");
    player->OnTriggerExit(other->AddComponent<BoxCollider>());
    EXPECT_TRUE(player->triggeredCar);
    // The same collider is tagged anew, so the tag is the one difference between the exit that
    // keeps the vehicle and the one that forgets it.
    other->SetTag("Player");
    player->OnTriggerExit(other->GetComponent<BoxCollider>());
    EXPECT_FALSE(player->triggeredCar);
}
