// The phone's close: every press is ignored while the handset slides down, and the panel goes once
// the slide is over.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/hub/phone_manager.h"
#include "headless_engine.h"

using namespace engine;
using namespace game;

namespace {

class Phone : public testing_support::HeadlessEngine {
public:
    PhoneManager* phone = nullptr;
    GameObject* panel = nullptr;
    GameObject* info = nullptr;
    Phone() {
        frame = 0.01f;
        phone = GameObject::Create("PhoneManager")->AddComponent<PhoneManager>();
        panel = GameObject::Create("PhonePanel");
        info = GameObject::Create("Info", panel->transform());
        panel->SetActive(false);
        info->SetActive(false);
        phone->phonePanel = panel;
        phone->infoPanel = info;
        Frames(1);
    }
};

}  // namespace

TEST_F(Phone, TheClosingPhoneIgnoresEveryPressAndHidesAfterItsWait) {
    phone->OpenPhonePanel();
    EXPECT_TRUE(panel->activeSelf());
    phone->ClosePhonePanel();
    Frames(20);  // 0.2 s into the close
    EXPECT_TRUE(phone->clicklable);
    phone->OpenInfoPanel();
    EXPECT_FALSE(info->activeSelf()) << "Info during the close";
    phone->OpenPhonePanel();
    phone->ClosePhonePanel();  // a second close must not restart the wait
    Frames(21);                // 0.41 s after the first close
    EXPECT_FALSE(phone->clicklable);
    EXPECT_FALSE(panel->activeSelf()) << "the open pressed during the close was ignored";

    // Closed, the phone answers again; Info opens and closes on the handset.
    phone->OpenPhonePanel();
    phone->OpenInfoPanel();
    EXPECT_TRUE(info->activeSelf());
    phone->CloseInfoPanel();
    EXPECT_FALSE(info->activeSelf());
}
