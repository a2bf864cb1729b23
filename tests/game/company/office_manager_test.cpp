// The office panel: the names it shows, selling the private car, and the garage behind the fade.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/company/office_manager.h"
#include "game/core/fade_controller.h"
#include "game/core/save_keys.h"
#include "office_fixture.h"

namespace {
using namespace engine;
using testing_support::OfficeScene;

// Builds the office panel beside the private car and its bay, then presses its buttons through the
// public methods and checks the wallet, the save and the objects shown. The car is built first, in
// its own build scope, and the office with its labels and button follows in a second one. Tests
// then run a frame, so that the panel has started, before acting on it. The car manager and the
// fade can be left out to check how the panel behaves without them.
class OfficeManagerTest : public OfficeScene {
public:
    game::OfficeManager* office = nullptr;

    void BuildOffice(bool withCarManager = true, bool withFade = false) {
        BuildCar(withCarManager);
        Engine::BuildScope scope(engine);
        if (withFade) GameObject::Create("Fade")->AddComponent<game::FadeController>();
        office = GameObject::Create("OfficeView")->AddComponent<game::OfficeManager>();
        // The panel's main object is the one that carries the manager, so closing the panel
        // switches off the manager's own object.
        office->officeObjectMain = office->gameObject();
        office->companyText = GameObject::Create("CompanyNameLabel")->AddComponent<Text>();
        office->nameText = GameObject::Create("OwnerNameLabel")->AddComponent<Text>();
        office->buyPrivateCarButton = GameObject::Create("BuyPrivateCarButton")->AddComponent<Button>();
    }
};

TEST_F(OfficeManagerTest, ShowsTheStoredNamesAsPlainText) {
    // The literal is split after the escape because the next letter, e, is a hex digit and would
    // otherwise be read as part of it.
    SaveStore::SetString(game::keys::kCompanyName,
                         "Ay\xC5\x9F"
                         "e Nakliyat\n%s");
    SaveStore::SetString(game::keys::kCompanyOwnerName,
                         "Ay\xC5\x9F"
                         "e Demir");
    BuildOffice();
    Frames(1);
    // The line break becomes a space so the name stays on one line, and "%s" comes through
    // untouched because the name is not used as a format.
    EXPECT_EQ(office->companyText->text(),
              "Ay\xC5\x9F"
              "e Nakliyat %s");
    EXPECT_EQ(office->nameText->text(),
              "Ay\xC5\x9F"
              "e Demir");
}

TEST_F(OfficeManagerTest, SellsThePrivateCarOnceForItsPrice) {
    struct Case {
        int money;
        bool owned;
        bool withManager;
        int moneyAfter;
        bool ownedAfter;
    };
    const Case cases[] = {
        {2499, false, true, 2499, false},
        {2500, false, true, 0, true},
        {9000, true, true, 9000, true},
        {9000, false, false, 9000, false},  // no manager: refused before any charge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("money " + std::to_string(c.money) + (c.owned ? ", owned" : "") +
                     (c.withManager ? "" : ", no manager"));
        SaveStore::DeleteAll();
        // Ownership is stored before the build, so an owned car is already shown and its button
        // off when the panel starts.
        if (c.owned) SaveStore::SetInt(game::keys::kBuyedCar(9), 1);
        BuildOffice(c.withManager);
        Frames(1);
        // The wallet survives from one case to the next, so its money is set anew each time.
        wallet().moneyValue = c.money;
        office->BuyPrivateCar();
        Frames(1);
        EXPECT_EQ(wallet().moneyValue, c.moneyAfter);
        EXPECT_EQ(SaveStore::GetInt(game::keys::kBuyedCar(9)) == 1, c.ownedAfter);
        EXPECT_EQ(car->activeSelf(), c.ownedAfter && c.withManager);
        EXPECT_EQ(office->buyPrivateCarButton->interactable(), !c.ownedAfter);
        Destroy(bay);
        if (carManager != nullptr) Destroy(carManager->gameObject());
        // A build without a manager does not touch this pointer, so it is cleared here; otherwise
        // the next case would destroy an object already gone.
        carManager = nullptr;
        Destroy(office->gameObject());
        Frames(1);
    }
}

TEST_F(OfficeManagerTest, TheGarageEventRunsBehindTheFadeOrAtOnceWithoutOne) {
    for (bool withFade : {true, false}) {
        SCOPED_TRACE(withFade ? "with a fade" : "no fade");
        BuildOffice(true, withFade);
        Frames(1);
        int ran = 0;
        office->garageButton.AddListener([&ran] { ++ran; });
        office->GarageButton();
        if (withFade) {
            EXPECT_EQ(ran, 0);
            // 1.1 seconds' worth of frames, enough for the fade to reach the point where the event
            // runs. Expecting exactly one run also rules out a repeat.
            Frames(static_cast<int>(1.1f / frame));
        }
        EXPECT_EQ(ran, 1);
        Destroy(bay);
        Destroy(carManager->gameObject());
        Destroy(office->gameObject());
        // The fade must be gone before the second pass, which checks that the event runs at once.
        if (GameObject* f = GameObject::Find("Fade")) Destroy(f);
        Frames(1);
    }
}

TEST_F(OfficeManagerTest, ClosingHidesThePanelAndHandsBackToTheWalkingView) {
    BuildOffice();
    Frames(1);
    int handedBack = 0;
    office->closedOffice.AddListener([&handedBack] { ++handedBack; });
    office->CloseOfficePanel();
    EXPECT_FALSE(office->gameObject()->activeSelf());
    EXPECT_EQ(handedBack, 1);
}

}  // namespace
