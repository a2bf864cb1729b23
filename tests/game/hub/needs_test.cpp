// The walking player's needs frame by frame, the drawer's labels and buttons, the kiosk's rows and
// purchases, a food item's purchase through the look, the needs' gate on the touch-run refill, and
// the checks of data/needs.json.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/core/sound_manager.h"
#include "game/hub/food_settings.h"
#include "game/hub/kiosk_manager.h"
#include "game/hub/needs_catalogue.h"
#include "game/hub/player_stats.h"
#include "game/hub/save_keys.h"
#include "game/hub/stats_panel.h"
#include "walker_fixture.h"

using namespace engine;
using namespace game;
using testing_support::HeadlessEngine;
using testing_support::WalkerTest;

namespace {

// A sound player whose only clip is effect `id`, so its one-shot count is how often `id` played.
AudioSource* SoundsCounting(int id) {
    // The source sits on the same object as the manager, so the returned pointer is good only
    // while "SoundManager" lives. A test that destroys that object has to call this again for a
    // new one.
    GameObject* go = GameObject::Create("SoundManager");
    auto* sounds = go->AddComponent<SoundManager>();
    sounds->soundSource = go->AddComponent<AudioSource>();
    // Eight slots are made and the indexing below is unchecked, so `id` has to lie between 0 and
    // 7.
    sounds->soundClips.resize(8);
    sounds->soundClips[static_cast<size_t>(id)] = ToneGenerator::Tone("effect", 440.0f, 30.0f);
    return sounds->soundSource.get();
}

// Shared set-up for the needs tests. `stats` and `effect` stay null until a test calls MakeStats,
// so a test can write its save first or run the drawer alone.
class Needs : public HeadlessEngine {
public:
    PlayerStats* stats = nullptr;
    GameObject* effect = nullptr;

    // A frame of 0.1 s turns a rate per second into a tenth of it per frame, which keeps the
    // expected values short decimals.
    Needs() { frame = 0.1f; }
    // The needs with a drain of `perFrame` for each frame of the fixture.
    void MakeStats(float perFrame) {
        // The drop values are rates per second, hence the division: a `perFrame` of 0.5 with
        // frames of 0.1 s gives a rate of 5, and 5 * 0.1 takes 0.5 off again each frame. `frame`
        // therefore has to be set before this call.
        stats = GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
        stats->eatDropValue = perFrame / frame;
        stats->drinkDropValue = perFrame / frame;
        effect = GameObject::Create("NeedsEffect");
        // The effect starts hidden, so finding it active later shows that the stats turned it on.
        effect->SetActive(false);
        stats->globalVolumeObject = effect;
    }
};

}  // namespace

// With no kPlayerStats flag in the save the needs begin at 100. Each frame stores the values first
// and drains them afterwards, so the save trails the fields by one frame: after frame one the
// field is 99.5 and the save 100, after frame two the save has 99.5.
TEST_F(Needs, AFirstRunStartsFullAndNeedsAreKeptInTheSave) {
    MakeStats(0.5f);
    Frames(1);
    EXPECT_EQ(SaveStore::GetInt(keys::kPlayerStats), 1);
    EXPECT_FLOAT_EQ(stats->eatValue, 99.5f);
    EXPECT_FLOAT_EQ(SaveStore::GetFloat(keys::kEatValue), 100.0f) << "saved before the frame's drain";
    Frames(1);
    EXPECT_FLOAT_EQ(SaveStore::GetFloat(keys::kEatValue), 99.5f);
    EXPECT_FLOAT_EQ(SaveStore::GetFloat(keys::kHealthValue), 100.0f);
}

// Follows one run through the order of work inside a frame. Cap and floor are applied at the start
// of a frame and the drain comes after them, so a value may sit above 100 or below 0 between
// frames.
TEST_F(Needs, OverFramesANeedIsCappedDrainedAndSettlesAtZeroTheFrameAfterCrossingIt) {
    // The flag marks a run already begun. Without it the needs would start at 100 and the three
    // values below would be ignored.
    SaveStore::SetInt(keys::kPlayerStats, 1);
    SaveStore::SetFloat(keys::kHealthValue, 42.0f);
    SaveStore::SetFloat(keys::kEatValue, 95.0f);
    // 0.51 lasts exactly one frame of drain: 0.01 is left after the first, and the second crosses
    // zero to -0.49.
    SaveStore::SetFloat(keys::kDrinkValue, 0.51f);
    MakeStats(0.5f);
    auto* panel = GameObject::Create("Drawer")->AddComponent<StatsPanel>();
    GameObject* badge = GameObject::Create("Badge");
    badge->SetActive(false);
    panel->warningImage = badge;
    panel->drinkValueText = GameObject::Create("DrinkText")->AddComponent<Text>();
    Frames(1);
    // An ASSERT, because the rows below are worked out from 94.5: adding 30 gives 124.5, the next
    // frame caps that to 100 and drains it to 99.5.
    ASSERT_FLOAT_EQ(stats->eatValue, 94.5f);
    stats->eatValue += 30.0f;  // a product of energy 30
    EXPECT_FLOAT_EQ(stats->eatValue, 124.5f);

    struct Step {
        float eat, drink;
        const char* drinkLabel;
        bool badge, effect;
    } steps[] = {
        {99.5f, -0.49f, "%0", true, false},  // capped then drained; drink crossed 0 this frame
        {99.0f, 0.0f, "%0", true, true},     // settled at 0: the effect from here
        {98.5f, 0.0f, "%0", true, true},
    };
    // The row -0.49 is the telling one: the label already reads %0 and the badge is up, while the
    // effect waits one more frame until the need has settled at 0.
    for (const Step& s : steps) {
        // The loop variable is a reference into `steps`, so the pointer difference is the row's
        // index. Looping by value would break this.
        SCOPED_TRACE(&s - steps);
        Frames(1);
        // NEAR rather than FLOAT_EQ, since 0.51 less two drains of 0.5 leaves a rounding error
        // that is large beside so small a result.
        EXPECT_NEAR(stats->eatValue, s.eat, 1e-4f);
        EXPECT_NEAR(stats->drinkValue, s.drink, 1e-4f);
        EXPECT_EQ(panel->drinkValueText->text(), s.drinkLabel);
        EXPECT_EQ(badge->activeSelf(), s.badge);
        EXPECT_EQ(effect->activeSelf(), s.effect);
    }
    stats->drinkValue += 25.0f;  // water
    Frames(1);
    EXPECT_FALSE(effect->activeSelf()) << "cleared the frame after the water";
    // The badge is checked one frame after the effect, so the test does not demand that both clear
    // in the same frame.
    Frames(1);
    EXPECT_FALSE(badge->activeSelf());

    // Paused, nothing drains; health is never touched.
    engine.SetTimeScale(0.0f);
    const float eat = stats->eatValue;
    Frames(5);
    EXPECT_FLOAT_EQ(stats->eatValue, eat);
    EXPECT_FLOAT_EQ(stats->healthValue, 42.0f);
    EXPECT_FLOAT_EQ(SaveStore::GetFloat(keys::kHealthValue), 42.0f);
}

// Sets the flag but leaves health out and stores eat as a string. Both must read 0 and not 100, as
// the full start belongs only to a save without the flag.
TEST_F(Needs, ANeedTheSaveLacksOrHoldsAsAnotherKindReadsEmpty) {
    SaveStore::SetInt(keys::kPlayerStats, 1);
    SaveStore::SetString(keys::kEatValue, "full");
    SaveStore::SetFloat(keys::kDrinkValue, 60.0f);
    MakeStats(0.5f);
    // Drink is still about 59 after two frames (60 less twice 0.5), so the effect checked below
    // comes from the needs that read empty, not from thirst.
    Frames(2);
    EXPECT_FLOAT_EQ(stats->eatValue, 0.0f);
    EXPECT_FLOAT_EQ(stats->healthValue, 0.0f);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(SaveStore::KindOf(keys::kEatValue), SaveKind::Float) << "written back as a float";
}

// The label drops the fraction towards zero, so 99.99 shows %99 and -1.5 shows %-1. Converting a
// float beyond the int range, or NaN, is undefined behaviour in C++, so the label has to pin such
// values to the int limits and NaN to 0 before it converts.
TEST(StatsPanelLabels, ConvertEveryFloatWithoutOverflow) {
    struct Case {
        float value;
        const char* label;
    } cases[] = {
        {100.0f, "%100"},
        {99.99f, "%99"},
        {-0.49f, "%0"},
        {-1.5f, "%-1"},
        {3e38f, "%2147483647"},
        {-3e38f, "%-2147483648"},
        {std::numeric_limits<float>::infinity(), "%2147483647"},
        {std::numeric_limits<float>::quiet_NaN(), "%0"},
    };
    for (const Case& c : cases) EXPECT_EQ(StatsPanel::PercentLabel(c.value), c.label) << c.value;
}

TEST_F(Needs, TheDrawerToggleSlidesAndRelabelsAndTheAdButtonOnlyLogsOncePerScene) {
    GameObject* drawer = GameObject::Create("Drawer");
    auto* panel = drawer->AddComponent<StatsPanel>();
    auto* animator = drawer->AddComponent<Animator>();
    auto machine = std::make_shared<AnimatorController>();
    // The two trigger transitions name no source state, and the presses below rely on that: "Open"
    // has to lead to "In" from "Shut" as well as from "Out".
    machine->AddParameter("Open", AnimatorParameterType::Trigger)
        .AddParameter("Close", AnimatorParameterType::Trigger)
        .AddState("Shut", nullptr)
        .AddState("In", nullptr)
        .AddState("Out", nullptr)
        .AddTriggerTransition("", "In", "Open")
        .AddTriggerTransition("", "Out", "Close");
    animator->SetController(machine);
    panel->statsPanelAnimator = animator;
    panel->statsButtonText = GameObject::Create("Label")->AddComponent<Text>();
    // Three presses, so that reopening after a close is covered too. Each pair holds the animator
    // state and the button label expected after that press.
    const char* expected[][2] = {{"In", ">"}, {"Out", "<"}, {"In", ">"}};
    for (auto& e : expected) {
        panel->FunctionButton();
        // The state is read only after a frame, which gives the animator an update in which to
        // take the trigger.
        Frames(1);
        EXPECT_EQ(animator->currentState(), e[0]);
        EXPECT_EQ(panel->statsButtonText->text(), e[1]);
    }
    EXPECT_TRUE(panel->isOpened);

    // A drain of 0 keeps eat at exactly 10 through the frame. The save may be written after
    // MakeStats because the stats read it during that first frame, not when the component is
    // added.
    MakeStats(0.0f);
    SaveStore::SetInt(keys::kPlayerStats, 1);
    SaveStore::SetFloat(keys::kEatValue, 10.0f);
    Frames(1);
    // Capturing starts after the set-up frame, so the count covers the two presses alone.
    LogCapture log;
    panel->ShowRewaredButton();
    panel->ShowRewaredButton();
    EXPECT_EQ(log.Count("rewarded ad for a refill"), 1);
    EXPECT_FLOAT_EQ(stats->eatValue, 10.0f) << "no ad service yet: nothing is granted";
}

namespace {

// A kiosk with two products, a wallet and the needs, either of which Build can leave out. The rows
// hang under `rows`, so their order there is the product order.
class Kiosk : public HeadlessEngine {
public:
    KioskManager* kiosk = nullptr;
    MoneyManager* wallet = nullptr;
    PlayerStats* stats = nullptr;
    AudioSource* sounds = nullptr;
    GameObject* rows = nullptr;

    // Everything the kiosk uses is assigned before the closing frame, because the rows are filled
    // in during that frame. Leaving out the wallet or the needs keeps that pointer as it was, so a
    // second Build needs both reset to null first.
    void Build(bool withWallet = true, bool withStats = true) {
        if (withWallet) wallet = GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
        if (withStats) stats = GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
        sounds = SoundsCounting(kSoundFood);
        kiosk = GameObject::Create("KioskManager")->AddComponent<KioskManager>();
        rows = GameObject::Create("Rows");
        kiosk->productSpawnTransform = rows->transform();
        // Makes one empty row under the given parent. The kiosk writes the product's id and texts
        // into the KioskProductUI it finds there, so all four text fields have to be set here.
        kiosk->productObject = [](Transform* parent, int i) {
            GameObject* row = GameObject::Create("KioskRow" + std::to_string(i), parent);
            auto* ui = row->AddComponent<KioskProductUI>();
            ui->productTitleText = GameObject::Create("Title", row->transform())->AddComponent<Text>();
            ui->productWaterText = GameObject::Create("Water", row->transform())->AddComponent<Text>();
            ui->productEnergyText = GameObject::Create("Energy", row->transform())->AddComponent<Text>();
            ui->productPriceText = GameObject::Create("Price", row->transform())->AddComponent<Text>();
            return row;
        };
        // The numbers are water, energy and price in that order: the first product gives 25 water
        // for 5, the second 20 energy for 6. The title is picked by the stored language, 1 being
        // the second entry.
        kiosk->products = {{{"Su", "Water", "ماء", "पानी"}, "bottle", 25, 0, 5},
                           {{"Simit", "Simit", "سميط", "सिमित"}, "bread", 0, 20, 6}};
        Frames(1);
    }
    // Gives null when the i-th child is null, so tests assert the child count before they use a
    // row.
    KioskProductUI* Row(int i) const {
        Transform* t = rows->transform()->GetChild(i);
        return t != nullptr ? t->GetComponent<KioskProductUI>() : nullptr;
    }
};

}  // namespace

TEST_F(Kiosk, RowsShowTheProductsAndARebuildInAnotherLanguageReplacesThem) {
    // The language has to be stored before Build, whose frame already writes the titles.
    SaveStore::SetInt(keys::kLanguage, 1);
    Build();
    ASSERT_EQ(rows->transform()->childCount(), 2);
    KioskProductUI* water = Row(0);
    EXPECT_EQ(water->productID, 0);
    EXPECT_EQ(water->productTitleText->text(), "Water");
    EXPECT_EQ(water->productWaterText->text(), ":%25");
    EXPECT_EQ(water->productEnergyText->text(), ":%0");
    EXPECT_EQ(water->productPriceText->text(), ":5");
    EXPECT_EQ(Row(1)->productID, 1);

    SaveStore::SetInt(keys::kLanguage, 2);
    kiosk->SetupProducts();
    // A frame passes before counting, so that the replaced rows have left the parent. Four
    // children here would mean the new rows were added to the old ones.
    Frames(1);
    ASSERT_EQ(rows->transform()->childCount(), 2) << "the old rows are gone";
    EXPECT_EQ(Row(0)->productTitleText->text(), "ماء");
}

// A refused purchase must change nothing: no money, no need and no sound. The price itself is
// enough, so 5 buys the product at 5 and leaves 0, while drink goes from 50 to 75.
TEST_F(Kiosk, APurchaseNeedsTheWholePriceAndFeedsTheNeeds) {
    struct Case {
        int money;
        int id;
        int moneyAfter;
        float drinkAfter;
        int sounds;
    } cases[] = {
        {5, 0, 0, 75.0f, 1},    // exactly the price: bought, nothing left
        {4, 0, 4, 50.0f, 0},    // one short: nothing at all
        {20, 2, 20, 50.0f, 0},  // no such product
        {20, -1, 20, 50.0f, 0},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE("money " + std::to_string(c.money) + " product " + std::to_string(c.id));
        wallet->moneyValue = c.money;
        stats->drinkValue = 50.0f;
        // The one-shot count keeps growing over the cases, so each case looks at the difference
        // only.
        const int before = sounds->oneShotCount();
        LogCapture log;
        kiosk->BuyProduct(c.id);
        EXPECT_EQ(wallet->moneyValue, c.moneyAfter);
        EXPECT_FLOAT_EQ(stats->drinkValue, c.drinkAfter);
        EXPECT_EQ(sounds->oneShotCount() - before, c.sounds);
        if (c.id >= 2 || c.id < 0) {
            EXPECT_TRUE(log.Contains("no product " + std::to_string(c.id)));
        }
    }
    // The last case left 20 in the wallet, so 20 - 6 gives 14. Eat was never touched since the
    // full start and becomes 100 + 20. It stays over 100 because no frame has run to cap it.
    Row(1)->BuyButton();  // the row's own button buys its product
    EXPECT_EQ(wallet->moneyValue, 14);
    EXPECT_FLOAT_EQ(stats->eatValue, 120.0f);
}

// Builds the scene twice, first without a wallet and then without the needs. Two attempts must log
// one line between them, and whichever of the two is present keeps its value.
TEST_F(Kiosk, WithoutNeedsOrAWalletItChargesNothing) {
    for (bool withWallet : {false, true}) {
        SCOPED_TRACE(withWallet ? "no needs" : "no wallet");
        Build(withWallet, !withWallet);
        if (wallet != nullptr) wallet->moneyValue = 50;
        LogCapture log;
        kiosk->BuyProduct(0);
        kiosk->BuyProduct(0);
        if (wallet != nullptr) {
            EXPECT_EQ(wallet->moneyValue, 50);
        }
        if (stats != nullptr) {
            EXPECT_FLOAT_EQ(stats->drinkValue, 100.0f);
        }
        EXPECT_EQ(log.Count("KioskManager: no "), 1);
        EXPECT_EQ(sounds->oneShotCount(), 0);
        // The names are looked up afresh because one of them is absent in each pass. All managers
        // go, the kiosk included, so that the next pass starts with a new one that has not logged
        // yet.
        for (GameObject* go : {GameObject::Find("MoneyManager"), GameObject::Find("PlayerStats"),
                               GameObject::Find("KioskManager"), GameObject::Find("SoundManager"), rows})
            if (go != nullptr) Destroy(go);
        Frames(1);
        // Build assigns these only for what it creates. Left alone, `wallet` or `stats` would
        // point at a destroyed object in the next pass and the null checks above would let it
        // through.
        wallet = nullptr;
        stats = nullptr;
    }
}

namespace {
class FoodAndRefill : public WalkerTest {};
}  // namespace

// Unlike the kiosk, the item does not compare its price with the wallet: 3 - 5 gives -2, and the
// second press gives -7. Both presses feed, so eat ends at 50 + 2 * 15 and drink at 50 + 2 * 4.
TEST_F(FoodAndRefill, FoodIsPaidWithoutATestAndFeedsEveryTime) {
    auto* wallet = GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
    auto* stats = GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
    AudioSource* sounds = SoundsCounting(kSoundFood);
    GameObject* item = Ahead("Food", 1.5f);
    auto* food = item->AddComponent<FoodSettings>();
    food->moneyValue = 5;
    food->eatValues = 15.0f;
    food->drinkValues = 4.0f;
    // The first frame loads the starting values, so the money and the needs are set after it. Set
    // earlier, they could be overwritten.
    Frames(1);
    wallet->moneyValue = 3;
    stats->eatValue = 50.0f;
    stats->drinkValue = 50.0f;
    PressE();
    EXPECT_EQ(wallet->moneyValue, -2);
    PressE();
    EXPECT_EQ(wallet->moneyValue, -7);
    EXPECT_EQ(sounds->oneShotCount(), 2);
    // Two frames of drain at the default rate of 0 since the last press: exactly what was added.
    EXPECT_FLOAT_EQ(stats->eatValue, 80.0f);
    EXPECT_FLOAT_EQ(stats->drinkValue, 58.0f);
}

// The limit is strict and applies to each need: 0.1 in either one blocks the refill however full
// the other is, while 0.11 in both allows it.
TEST_F(FoodAndRefill, TheTouchRunRefillWaitsForBothNeedsAboveATenth) {
    struct Case {
        bool stats;
        float eat, drink;
        bool refills;
    } cases[] = {
        {false, 0, 0, true},  // no needs in the scene: nothing holds it back
        {true, 50, 50, true}, {true, 0.1f, 50, false}, {true, 50, 0.1f, false}, {true, 0.11f, 0.11f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.eat) + "/" + std::to_string(c.drink));
        GameObject* go = nullptr;
        if (c.stats) {
            go = GameObject::Create("PlayerStats");
            auto* s = go->AddComponent<PlayerStats>();
            // Lets the stats do their start-up read before the case's values go in. The check then
            // follows with no frame between, so it sees exactly those values.
            Frames(1);
            s->eatValue = c.eat;
            s->drinkValue = c.drink;
        }
        EXPECT_EQ(FirstPersonMovement::NeedsAllowRefill(), c.refills);
        // The stats must be gone before the next case creates its own, or the gate could read the
        // previous ones.
        if (go != nullptr) Destroy(go);
        Frames(1);
    }
}

TEST(NeedsCatalogueFile, TheShippedFileLoadsAndBrokenOnesAreRefused) {
    // With a name alone the shipped data is loaded; the calls further down pass the text as a
    // second argument instead.
    NeedsCatalogue shipped = LoadNeedsCatalogue(CatalogueFile("needs.json"));
    ASSERT_EQ(shipped.products.size(), 8u);
    EXPECT_FLOAT_EQ(shipped.eatDropValue, 0.035f);
    EXPECT_FLOAT_EQ(shipped.drinkDropValue, 0.05f);
    EXPECT_EQ(shipped.products[0].productTitle[1], "Water");
    EXPECT_EQ(shipped.products[0].waterAmountValue, 25);
    EXPECT_EQ(shipped.products[5].energyAmountValue, 35);
    EXPECT_EQ(shipped.products[7].productPrice, 15);

    // The one valid product from which the broken ones are derived. Each of those changes a single
    // field, so the fault reported can only be that field's.
    const std::string good =
        R"({"title": ["a", "b", "c", "d"], "icon": "can", "water": 5, "energy": 5, "price": 3})";
    auto file = [](const std::string& rates, const std::string& products) {
        return "{" + rates + R"(, "products": [)" + products + "]}";
    };
    const std::string rates = R"("eatDropValue": 0.1, "drinkDropValue": 0.1)";
    std::string many;
    // 25 copies are one more than the limit of 24. The comma goes before every copy but the first,
    // which keeps the text valid JSON, so the count is what gets refused.
    for (int i = 0; i < 25; ++i) many += (i ? "," : "") + good;
    struct Case {
        std::string text;
        const char* fault;
    } cases[] = {
        {file(rates, ""), "1 to 24 products"},
        {file(rates, many), "1 to 24 products"},
        {file(R"("eatDropValue": 1.5, "drinkDropValue": 0.1)", good), "eatDropValue"},
        {file(R"("eatDropValue": 0.1, "drinkDropValue": -0.1)", good), "drinkDropValue"},
        {file(rates, R"({"title": ["a", "b", "c"], "icon": "can", "water": 5, "energy": 5, "price": 3})"),
         "title"},
        {file(rates,
              R"({"title": ["a", "b", "c", "d"], "icon": "pizza", "water": 5, "energy": 5, "price": 3})"),
         "'pizza'"},
        {file(rates,
              R"({"title": ["a", "b", "c", "d"], "icon": "can", "water": 101, "energy": 5, "price": 3})"),
         "water"},
        {file(rates,
              R"({"title": ["a", "b", "c", "d"], "icon": "can", "water": 0, "energy": 0, "price": 3})"),
         "some water or energy"},
        {file(rates,
              R"({"title": ["a", "b", "c", "d"], "icon": "can", "water": 1, "energy": 0, "price": 0})"),
         "price"},
        {file(rates,
              R"({"title": ["a", "b", "c", "d"], "icon": "can", "water": 1, "energy": 0, "price": 100001})"),
         "price"},
    };
    // Proves that the template itself is accepted. Without this the refusals below could come from
    // a mistake in `good` or `rates`.
    EXPECT_EQ(LoadNeedsCatalogue(CatalogueFile("needs.json", file(rates, good))).products.size(), 1u);
    for (const Case& c : cases) {
        try {
            LoadNeedsCatalogue(CatalogueFile("needs.json", c.text));
            // Reached only if the load did not throw. An exception of another type is not caught
            // below, so only a CatalogueError counts as a refusal.
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const CatalogueError& e) {
            // The message has to name the fault as well, otherwise a file refused for some other
            // reason would pass.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}
