// The vehicle dealer's manager on a small catalogue: the hidden copies, paging, the buy and parts
// buttons, buying a vehicle and a part, the parts panel's rows, and a scene missing what it leans on.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/vehicle/orbit_camera.h"
#include "engine/vehicle/vehicle_controller.h"
#include "fleet_fixture.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/fleet/garage_sell_manager.h"
#include "game/fleet/parts_ui_script.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_info_script.h"

using namespace engine;
using namespace game;
using testing_support::FleetScene;

namespace {

// A category's tab, as its button calls it.
void OpenCategory(GarageSellManager& dealer, int category) {
    // Categories 0 and 1 are matched by number and anything else opens the big trucks, so callers
    // pass 2 for those and must not rely on a bad number being refused.
    switch (category) {
        case 0:
            dealer.OpenPickups();
            break;
        case 1:
            dealer.OpenTrucks();
            break;
        default:
            dealer.OpenBigTrucks();
            break;
    }
}

// Pickups 2 (the second without parts, for 90), trucks 3, big trucks 1; every vehicle with parts
// fits 0, 1 and 3 (slot 2 is not fitted).
VehicleCatalogue DealerCatalogue() {
    // The shared test catalogue comes back by value, so the changes below stay local to the dealer
    // tests.
    VehicleCatalogue c = testing_support::TestCatalogue();
    c.categories[0][1].price = 90;
    // With no part prices, pickup 1 is the vehicle that shows neither button once it is owned:
    // there is nothing left to buy on it.
    c.categories[0][1].partsPrices.clear();
    // The trucks already in the list stay, and the places up to three are filled with copies of
    // truck 0. All three therefore cost and fit the same, and tests tell them apart by carID
    // alone. Three is the smallest list in which a step forward and a step back from one end land
    // on different vehicles.
    c.categories[1].resize(3, c.categories[1][0]);
    return c;
}

// Records what the dealer tells the tutorial, with the ownership key as it stood at that moment.
class FakeTutorial : public Behaviour, public PurchaseTutorialTarget {
public:
    // While this is false the dealer must not report a purchase at all; the test on buying
    // switches it off for its second half.
    bool training = true;
    // One entry per report, so the size counts the calls and the value shows the order of events.
    // A list of one 0 means a single report made while the vehicle was not yet stored as owned; a
    // 1 would mean the key was written first.
    std::vector<int> keyAtStep;
    std::string key;
    bool IsTraining() const override { return training; }
    void ThreeTraining() override { keyAtStep.push_back(SaveStore::GetInt(key)); }
};

// Says which of the objects the dealer leans on get created. Both are there by default, so plain
// Open() gives a complete scene.
struct Parts {
    bool wallet = true;
    bool catalogue = true;
};

// Fixture that builds a whole dealer scene in code. A test calls Open first, then sets save keys,
// then calls Look: the raw pointers below are null until the scene builder has run, and they point
// at components owned by the scene.
class DealerTest : public FleetScene {
public:
    GarageSellManager* dealer = nullptr;
    OrbitCamera* orbit = nullptr;
    // Stays null unless Open is asked for a tutorial, so only a test that passes true may use it.
    FakeTutorial* tutorial = nullptr;

    // Wires the dealer completely inside the scene builder, so its references are in place before
    // the first frame. By the time Open returns, the scene is loaded, one frame has run and the
    // wallet, if there is one, holds 500.
    void Open(Parts with = {}, bool withTutorial = false) {
        // The lambda takes its own copy of the catalogue and of the two options, since these
        // locals end with Open while the engine keeps the registered builder. The fixture itself
        // is captured only as a pointer.
        const VehicleCatalogue catalogue = DealerCatalogue();
        engine.RegisterScene(1, "dealer", [this, catalogue, with, withTutorial] {
            SpawnGround(400.0f);
            if (with.catalogue)
                GameObject::Create("catalogue")->AddComponent<VehiclePrefabs>()->Fill(catalogue);
            if (with.wallet) GameObject::Create("wallet")->AddComponent<MoneyManager>();
            if (withTutorial) tutorial = GameObject::Create("tutorial")->AddComponent<FakeTutorial>();
            GameObject* cam = GameObject::Create("camera");
            cam->AddComponent<Camera>();
            orbit = cam->AddComponent<OrbitCamera>();
            orbit->readPointer = false;
            GameObject* stage = GameObject::Create("Stage");
            GameObject* spawn = GameObject::Create("VehicleSpawn", stage->transform());
            // The height of 0.4 comes back in the first test, which checks that the shown pickup
            // stands exactly there.
            spawn->transform()->SetPosition({0.0f, 0.4f, 0.0f});
            dealer = GameObject::Create("dealer")->AddComponent<GarageSellManager>();
            dealer->vehicleSpawnTransform = spawn->transform();
            // One parent per category, all under the same stage. A tab switches between categories
            // by turning one of these on and the other two off.
            dealer->pickupsParent = GameObject::Create("PickupsParent", stage->transform())->transform();
            dealer->trucksParent = GameObject::Create("TrucksParent", stage->transform())->transform();
            dealer->bigTrucksParent = GameObject::Create("BigTrucksParent", stage->transform())->transform();
            dealer->sellAreaCam = orbit;
            // The buy button, the parts button and the price are children of this panel, so
            // closing it hides them too. A check with Shown on either button therefore also
            // depends on the panel being open.
            GameObject* buy = GameObject::Create("BuyPanel");
            dealer->buyPanel = buy;
            dealer->buyButton = GameObject::Create("BuyButton", buy->transform());
            dealer->addPartsButton = GameObject::Create("AddPartsButton", buy->transform());
            dealer->priceText = GameObject::Create("PriceText", buy->transform())->AddComponent<Text>();
            // The place in the array is the category number: 0 pickups, 1 trucks, 2 big trucks.
            // The paging test relies on this when it looks for the greyed tab.
            for (int c = 0; c < 3; ++c)
                dealer->vehicleButtons[static_cast<size_t>(c)] =
                    GameObject::Create("Tab" + std::to_string(c), buy->transform())->AddComponent<Button>();
            GameObject* parts = GameObject::Create("PartsPanel");
            dealer->partsPanel = parts;
            // Rows get a parent of their own, apart from the buy box and the price, so a
            // childCount of 0 after closing speaks of rows alone.
            dealer->partsParent = GameObject::Create("PartsParent", parts->transform())->transform();
            dealer->partsBuyObject = GameObject::Create("PartsBuyBox", parts->transform());
            dealer->partPriceText =
                GameObject::Create("PartPriceText", parts->transform())->AddComponent<Text>();
            parts->SetActive(false);
            // Part types 0 to 3 are numbered like the vehicle's slots. Each has two names, and the
            // second is a plain "x", so a row that picked the wrong name fails the text check.
            for (int p = 0; p < 4; ++p)
                dealer->partTypes.push_back({nullptr, {"part " + std::to_string(p), "x"}});
            // The prefab is a function that fills in a row object handed to it. It must set
            // partsText and tickObject, because the parts test reads both on each row it goes
            // through.
            dealer->partsPrefab = [](GameObject& row) {
                auto* ui = row.AddComponent<PartsUIScript>();
                ui->partsText = GameObject::Create("Name", row.transform())->AddComponent<Text>();
                GameObject* tick = GameObject::Create("Tick", row.transform());
                // The tick starts hidden, so a visible one can only come from the dealer marking
                // the part as bought.
                tick->SetActive(false);
                ui->tickObject = tick;
            };
        });
        engine.LoadSceneImmediate(1);
        // The dealer fills its vehicle lists during this frame; without it the tests would find
        // them empty.
        Frames(1);
        SetMoney(500);
    }
    static void SetMoney(int money) {
        // Does nothing in a scene without a wallet, which lets Open call it whatever the options
        // were.
        if (MoneyManager* w = MoneyManager::instance.get()) w->moneyValue = money;
    }
    // Unlike SetMoney this has no null check, so it may only be called in a scene that has a
    // wallet.
    static int Money() { return MoneyManager::instance->moneyValue; }
    // An empty reference counts as not shown. The question goes to the whole hierarchy, so an
    // active button inside a closed panel is not shown either.
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    // Gives the numbers of the slots whose part can be seen. Empty slots are skipped, and a
    // vehicle that is itself hidden yields an empty set, so call this only for the one on show.
    static std::set<int> VisibleParts(const MainVehicleScript& mvs) {
        std::set<int> shown;
        for (size_t p = 0; p < mvs.vehicleParts.size(); ++p)
            if (GameObject* go = mvs.vehicleParts[p].get(); go != nullptr && go->activeInHierarchy())
                shown.insert(static_cast<int>(p));
        return shown;
    }
    // Shows vehicle (category, index) the way the player gets there.
    void Look(int category, int index) {
        // Opening the tab always goes back to the first vehicle, so index presses of Next end on
        // exactly that index, whatever was shown before. An index past the end would wrap round
        // instead of failing.
        OpenCategory(*dealer, category);
        for (int i = 0; i < index; ++i) dealer->NextButton();
        Frames(1);
    }
};

TEST_F(DealerTest, StartSpawnsEveryVehicleHiddenButTheFirstPickupUnderTheCamera) {
    Open();
    ASSERT_EQ(dealer->pickups.size(), 2u);
    ASSERT_EQ(dealer->vehicles.size(), 3u);
    ASSERT_EQ(dealer->bigTrucks.size(), 1u);
    // Pairs each list with the carType its vehicles must carry, so one loop can check all three.
    const std::pair<const std::vector<Ref<MainVehicleScript>>*, int> lists[] = {
        {&dealer->pickups, 0}, {&dealer->vehicles, 1}, {&dealer->bigTrucks, 2}};
    for (const auto& [list, category] : lists) {
        for (size_t i = 0; i < list->size(); ++i) {
            MainVehicleScript* mvs = (*list)[i].get();
            ASSERT_NE(mvs, nullptr);
            SCOPED_TRACE(std::to_string(category) + "/" + std::to_string(i));
            EXPECT_EQ(mvs->carType, category);
            EXPECT_EQ(mvs->carID, static_cast<int>(i));
            // Asked through the hierarchy, a copy counts as hidden whether it is switched off
            // itself or its category's parent is. Only category 0, index 0 may pass.
            EXPECT_EQ(mvs->gameObject()->activeInHierarchy(), category == 0 && i == 0);
            auto* car = mvs->GetComponent<VehicleController>();
            ASSERT_NE(car, nullptr);
            EXPECT_FALSE(car->canControl);
            EXPECT_FALSE(car->engineRunning);
            for (Rigidbody* body : mvs->GetComponentsInChildren<Rigidbody>(true))
                EXPECT_TRUE(body->isKinematic());
            // A big truck shows with its trailer, which stays in its hierarchy, standing still.
            if (GameObject* trailer = mvs->trailerObject.get()) {
                EXPECT_TRUE(trailer->activeSelf());
                EXPECT_TRUE(trailer->transform()->IsChildOf(mvs->transform()));
            }
        }
    }
    // The dealer's current vehicle, the camera's target and the two numbers, category and place in
    // the list, have to name the same pickup.
    EXPECT_EQ(dealer->activeCar.get(), dealer->pickups[0].get());
    EXPECT_EQ(orbit->target.get(), dealer->pickups[0]->transform());
    EXPECT_EQ(dealer->truckState, 0);
    EXPECT_EQ(dealer->lookedID, 0);
    // The shown pickup stands centred over the spawn point, and stays there: nothing pushes it.
    Transform* shown = dealer->pickups[0]->transform();
    const Vector3 at = shown->position();
    EXPECT_FLOAT_EQ(at.y, 0.4f);
    Frames(30);
    EXPECT_LT(vec3::Distance(shown->position(), at), 1e-4f);
    // Centring is measured on the joined bounds of the visible meshes and not on the pivot,
    // because a model's pivot need not lie in its middle. Five hundredths of a unit either way is
    // accepted on x and z.
    Bounds box;
    for (MeshRenderer* r : shown->gameObject()->GetComponentsInChildren<MeshRenderer>())
        box.Encapsulate(r->bounds());
    EXPECT_NEAR(box.center.x, 0.0f, 0.05f);
    EXPECT_NEAR(box.center.z, 0.0f, 0.05f);
}

TEST_F(DealerTest, PagingWrapsWithinTheCategoryAndATabShowsItsFirstVehicle) {
    Open();
    // In the first case truck 2 is the last of three, so Next would give 3 and wraps to 0; in the
    // second, Back from 0 gives 2. The only big truck is its own neighbour. The last two cases are
    // plain steps without a wrap.
    struct Case {
        int category;  // 1 trucks (3 vehicles), 2 big trucks (1)
        int from;
        bool next;
        int shown;
    } cases[] = {{1, 2, true, 0}, {1, 0, false, 2}, {2, 0, true, 0}, {1, 0, true, 1}, {1, 1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + " from " + std::to_string(c.from));
        // Each case opens its tab afresh, so the end of one case is not the start of the next.
        Look(c.category, c.from);
        c.next ? dealer->NextButton() : dealer->BackButton();
        const auto& list = *dealer->CurrentList();
        EXPECT_EQ(dealer->lookedID, c.shown);
        EXPECT_EQ(dealer->activeCar.get(), list[static_cast<size_t>(c.shown)].get());
        // Checks the whole list, so a vehicle left switched on beside the new one is caught. It
        // reads each copy's own flag, not its parent's.
        for (size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i]->gameObject()->activeSelf(), static_cast<int>(i) == c.shown);
    }
    // Each tab greys itself, shows its own parent only, and its first vehicle; a purchase box offered
    // for the vehicle before is closed.
    Look(1, 2);
    // Makes an offer directly, without opening the parts panel, so that the change of tab has
    // something to clear.
    dealer->SelectBuyPart(1, 100);
    // Without this the two checks after the change of tab would also pass if no offer had ever
    // been made.
    ASSERT_TRUE(dealer->partOffered());
    dealer->OpenBigTrucks();
    Frames(1);
    EXPECT_FALSE(dealer->partOffered());
    EXPECT_FALSE(Shown(dealer->partsBuyObject));
    EXPECT_EQ(dealer->activeCar.get(), dealer->bigTrucks[0].get());
    EXPECT_TRUE(dealer->bigTrucksParent->gameObject()->activeSelf());
    EXPECT_FALSE(dealer->trucksParent->gameObject()->activeSelf());
    EXPECT_FALSE(dealer->pickupsParent->gameObject()->activeSelf());
    // The tab that is open cannot be pressed again, while the other two stay open to clicks.
    EXPECT_TRUE(dealer->vehicleButtons[0]->interactable());
    EXPECT_TRUE(dealer->vehicleButtons[1]->interactable());
    EXPECT_FALSE(dealer->vehicleButtons[2]->interactable());
    EXPECT_EQ(orbit->target.get(), dealer->bigTrucks[0]->transform());
}

TEST_F(DealerTest, BuyAndPartsButtonsFollowOwnershipAndParts) {
    Open();
    // An unowned pickup shows the buy button with its price as ":90". Once owned the buy button
    // goes, and the parts button appears only where there are parts: for pickup 0, not for pickup
    // 1.
    struct Case {
        int index;  // pickup 0 has parts, pickup 1 (90) has none
        bool owned;
        bool buyShown;
        std::string price;
        bool partsShown;
    } cases[] = {{1, false, true, ":90", false}, {0, true, false, "", true}, {1, true, false, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.owned ? " owned" : ""));
        // Written before Look, so the dealer finds the right ownership when it brings the vehicle
        // up. A stored 0 counts as not owned.
        SaveStore::SetInt(keys::kVehiclePickupBuyed(c.index), c.owned ? 1 : 0);
        Look(0, c.index);
        EXPECT_EQ(Shown(dealer->buyButton), c.buyShown);
        EXPECT_EQ(Shown(dealer->addPartsButton), c.partsShown);
        // Owned cases leave the price empty and skip this check, since the text behind a hidden
        // buy button does not matter.
        if (!c.price.empty()) {
            EXPECT_EQ(dealer->priceText->text(), c.price);
        }
    }
}

TEST_F(DealerTest, BuyingAVehicleTakesItsPriceOnceAndStoresItInItsCategorysKey) {
    Open({}, true);
    // The pickup is brought up once for all three cases. The third purchase follows a deleted key
    // with no new Look, so it works only if the click goes by the stored key and not by what the
    // dealer knew earlier.
    Look(0, 1);  // pickup 1 costs 90
    // One short of the price is refused, the exact price is enough, and 500 must end at 410.
    struct Case {
        int before;
        bool bought;
    } cases[] = {{89, false}, {90, true}, {500, true}};
    for (const Case& m : cases) {
        SCOPED_TRACE(m.before);
        SaveStore::DeleteKey(keys::kVehiclePickupBuyed(1));
        tutorial->keyAtStep.clear();
        // Tells the fake which key to sample at the moment it is called.
        tutorial->key = keys::kVehiclePickupBuyed(1);
        SetMoney(m.before);
        dealer->BuyButton();
        // The first click has stored the key, so this one must take nothing: 500 ends at 410, not
        // at 320.
        dealer->BuyButton();  // a second click in the same frame
        EXPECT_EQ(SaveStore::GetInt(keys::kVehiclePickupBuyed(1)), m.bought ? 1 : 0);
        EXPECT_EQ(Money(), m.bought ? m.before - 90 : m.before);
        // The tutorial hears of it once, before the key is stored.
        EXPECT_EQ(tutorial->keyAtStep, m.bought ? std::vector<int>{0} : std::vector<int>{});
        Frames(1);
        EXPECT_EQ(Shown(dealer->buyButton), !m.bought);
    }
    // Each category's vehicle goes to its own family; outside the tutorial no step is reported.
    tutorial->training = false;
    // Drops the entry left by the last case, so the list being empty at the end means that none of
    // the three purchases below was reported.
    tutorial->keyAtStep.clear();
    // The truck entry uses vehicle 2 and the others vehicle 0. The Look call below repeats that
    // choice, so change both together.
    const std::pair<int, std::string> families[] = {
        {0, keys::kVehiclePickupBuyed(0)}, {1, keys::kVehicleBuyed(2)}, {2, keys::kVehicleTruckBuyed(0)}};
    for (const auto& [category, key] : families) {
        Look(category, category == 1 ? 2 : 0);
        // Exactly the price of each of these vehicles; the 90 applies to pickup 1 alone. A wallet
        // of 0 afterwards shows the full price was taken.
        SetMoney(100);
        dealer->BuyButton();
        EXPECT_EQ(SaveStore::GetInt(key), 1) << key;
        EXPECT_EQ(Money(), 0) << key;
    }
    EXPECT_TRUE(tutorial->keyAtStep.empty());
    // Owned: nothing more is taken.
    SetMoney(100);
    // The big truck bought last in the loop is still on show, with its key set.
    dealer->BuyButton();
    EXPECT_EQ(Money(), 100);
}

TEST_F(DealerTest, APartIsPreviewedBoughtAndTickedWhileClosingDropsAnUnboughtPreview) {
    Open();
    // The parts button appears only for an owned vehicle, and part 0 is stored as bought so that
    // one row starts out ticked. Both keys go in before Look.
    SaveStore::SetInt(keys::kVehiclePickupBuyed(0), 1);
    SaveStore::SetInt(keys::VehiclePartSave(0, 0, 0), 1);
    Look(0, 0);
    // Opening and closing the parts panel does not change the vehicle, so this pointer holds for
    // the whole test.
    MainVehicleScript* mvs = dealer->activeCar.get();
    ASSERT_TRUE(Shown(dealer->addPartsButton));
    dealer->OpenPartsPanel();
    Frames(1);
    EXPECT_TRUE(Shown(dealer->partsPanel));
    EXPECT_FALSE(Shown(dealer->buyPanel));
    // A row per slot, indexed by part number; the slot this vehicle lacks keeps its row, hidden.
    ASSERT_EQ(dealer->partsUI.size(), 4u);
    for (int p = 0; p < 4; ++p) {
        PartsUIScript* row = dealer->partsUI[static_cast<size_t>(p)].get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->partsID, p);
        EXPECT_EQ(row->partsText->text(), "part " + std::to_string(p));  // the first name, always
        EXPECT_EQ(row->gameObject()->activeSelf(), p != 2);
        EXPECT_EQ(row->isBuyed, p == 0);
        EXPECT_EQ(row->tickObject->activeSelf(), p == 0);
    }
    // Preview 1, then 3: only the owned part and the latest preview show.
    dealer->partsUI[1]->OpenPartFunction();
    dealer->partsUI[3]->OpenPartFunction();
    EXPECT_EQ(VisibleParts(*mvs), (std::set<int>{0, 3}));
    EXPECT_TRUE(Shown(dealer->partsBuyObject));
    EXPECT_EQ(dealer->partPriceText->text(), ":300");
    EXPECT_EQ(dealer->activePartID, 3);
    // An owned row, a slot the vehicle lacks and a number past the slots offer nothing.
    for (int p : {0, 2, 7, -1}) {
        // Closing and reopening drops the offer left from before; in the first round that is the
        // preview of part 3. It also rebuilds the rows, so a row pointer must be fetched from
        // partsUI again after this.
        dealer->ClosePartsPanel();
        dealer->OpenPartsPanel();
        // Calls the dealer directly, because numbers 7 and -1 have no row to click and the row of
        // part 2 is hidden.
        dealer->OpenPartMain(p);
        EXPECT_FALSE(dealer->partOffered()) << p;
        dealer->BuyPart();
        EXPECT_EQ(Money(), 500) << p;
    }
    // Money equal to the price buys it: stored, ticked, still shown after the box goes.
    dealer->partsUI[3]->OpenPartFunction();
    // The money is set after the preview, so what counts is the wallet at the moment of buying.
    SetMoney(300);
    dealer->BuyPart();
    // The offer is used up by the first call. This one must leave the wallet at 0 and not push it
    // below.
    dealer->BuyPart();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(SaveStore::GetInt(keys::VehiclePartSave(0, 0, 3)), 1);
    EXPECT_FALSE(Shown(dealer->partsBuyObject));
    // The row is updated in place: the panel was not closed and reopened after the purchase.
    EXPECT_TRUE(dealer->partsUI[3]->isBuyed);
    EXPECT_TRUE(dealer->partsUI[3]->tickObject->activeSelf());
    EXPECT_EQ(VisibleParts(*mvs), (std::set<int>{0, 3}));
    // Preview 1 and close: the preview goes, the bought parts stay.
    dealer->partsUI[1]->OpenPartFunction();
    dealer->ClosePartsPanel();
    // Gives the removed rows a frame to leave partsParent before its children are counted.
    Frames(1);
    EXPECT_EQ(VisibleParts(*mvs), (std::set<int>{0, 3}));
    EXPECT_FALSE(Shown(dealer->partsPanel));
    EXPECT_TRUE(Shown(dealer->buyPanel));
    EXPECT_TRUE(dealer->partsUI.empty());
    EXPECT_EQ(dealer->partsParent->childCount(), 0);
}

TEST_F(DealerTest, TheRefrigerationUnitBoughtHereIsOwnedByEveryLaterCopy) {
    Open();
    SaveStore::SetInt(keys::kVehiclePickupBuyed(0), 1);
    Look(0, 0);
    dealer->OpenPartsPanel();
    // The part's number serves directly as the row's index, which works because slots that are not
    // fitted keep their rows.
    dealer->partsUI[kRefrigerationPart]->OpenPartFunction();
    dealer->BuyPart();
    // A separate copy made after the purchase and set 30 units from the display. It shares nothing
    // with the vehicle on show, so its flag can only come from the stored key.
    MainVehicleScript* fresh = SpawnForDrive(0, 0, {30.0f, 0.1f, 0.0f});
    ASSERT_NE(fresh, nullptr);
    // The information flags are read at a vehicle's first frame, not while it is being created.
    Frames(1);
    EXPECT_TRUE(fresh->GetComponent<VehicleInfoScript>()->isCoolBuyed);
}

TEST_F(DealerTest, WithoutTheCatalogueNothingIsOnShowAndOnlyTheWayOutWorks) {
    // Set up before Open, so that messages written while the scene loads are counted as well.
    LogCapture log;
    Open({.wallet = true, .catalogue = false});
    EXPECT_EQ(dealer->activeCar.get(), nullptr);
    EXPECT_FALSE(Shown(dealer->buyButton));
    EXPECT_FALSE(Shown(dealer->addPartsButton));
    // From here on each button is pressed with no vehicle behind it. None of them may fail, spend
    // money or open the parts panel.
    dealer->NextButton();
    dealer->OpenTrucks();
    dealer->BuyButton();
    dealer->OpenPartsPanel();
    dealer->BuyPart();
    // More frames pass so that a message repeated on each frame would push the counts below above
    // 1.
    Frames(3);
    EXPECT_EQ(Money(), 500);
    EXPECT_FALSE(Shown(dealer->partsPanel));
    EXPECT_EQ(log.Count("no vehicle catalogue (VehiclePrefabs)"), 1);
    EXPECT_EQ(log.Count("no tutorial"), 1);
    // Leaving needs no vehicle: both keys are still written.
    dealer->BackToZone();
    EXPECT_EQ(SaveStore::GetInt(keys::kGarageSell), 1);
    EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), 9);
}

TEST_F(DealerTest, WithoutAWalletNothingIsBoughtAndThatIsToldOnce) {
    LogCapture log;
    Open({.wallet = false, .catalogue = true});
    // Owning pickup 0 opens the way to its parts panel, so the test can try both kinds of
    // purchase: vehicle 1 and then part 1 of vehicle 0.
    SaveStore::SetInt(keys::kVehiclePickupBuyed(0), 1);
    Look(0, 1);
    dealer->BuyButton();
    Look(0, 0);
    dealer->OpenPartsPanel();
    dealer->partsUI[1]->OpenPartFunction();
    dealer->BuyPart();
    // The stored keys are checked and not the money, because Money() needs the wallet that this
    // scene lacks.
    EXPECT_EQ(SaveStore::GetInt(keys::kVehiclePickupBuyed(1)), 0);
    EXPECT_EQ(SaveStore::GetInt(keys::VehiclePartSave(0, 0, 1)), 0);
    // Two purchases were refused, yet the message comes once.
    EXPECT_EQ(log.Count("no wallet (MoneyManager)"), 1);
}

}  // namespace
