// The wallet: the first-run amount, persistence, negative amounts, and purchases that cannot wrap.
#include <limits>

#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/money_manager.h"
#include "headless_engine.h"

using namespace game;
using namespace engine;
using testing_support::HeadlessEngine;

namespace {
// The pointers are set by the scene's builder, so loading scene 1 again aims them at the new
// objects; a copy taken before a load must not be used after it.
class WalletScene : public HeadlessEngine {
public:
    MoneyManager* wallet = nullptr;
    Text* label = nullptr;
    void Build() {
        engine.RegisterScene(1, "wallet", [this] {
            GameObject* go = GameObject::Create("wallet");
            wallet = go->AddComponent<MoneyManager>();
            label = GameObject::Create("MoneyText")->AddComponent<Text>();
            wallet->moneyText = label;
        });
        engine.LoadSceneImmediate(1);
        Frames(1);
    }
};
}  // namespace

TEST_F(WalletScene, AFreshSaveStartsWithAHundredAndTheAmountIsKeptAcrossScenes) {
    Build();
    EXPECT_EQ(wallet->moneyValue, 100);
    EXPECT_EQ(SaveStore::GetInt("Money"), 100);
    EXPECT_EQ(label->text(), "100");
    // 100 + 250 gives 350. No frame runs between this call and the reload, so a wallet that saved
    // only in its per-frame update would come back with 100.
    wallet->AddMoney(250);
    // A change after the wallet's last frame (the frame of a scene load) is still saved.
    engine.LoadSceneImmediate(1);
    Frames(1);
    EXPECT_EQ(SaveStore::GetInt("Money"), 350);
    EXPECT_EQ(wallet->moneyValue, 350);
}

TEST_F(WalletScene, APurchaseNeedsAtLeastThePriceAndNegativeMoneyShowsItsSign) {
    Build();
    wallet->moneyValue = 500;
    // One short is refused and takes nothing, while a price equal to the balance passes and leaves
    // 0.
    EXPECT_FALSE(wallet->TryPurchase(501));
    EXPECT_EQ(wallet->moneyValue, 500);
    EXPECT_TRUE(wallet->TryPurchase(500));
    EXPECT_EQ(wallet->moneyValue, 0);
    EXPECT_FALSE(wallet->TryPurchase(-20)) << "a negative price is not a purchase";
    // Unlike a purchase, AddMoney does not stop at zero: 0 - 35 leaves a debt of 35, which is
    // shown and saved with its sign.
    wallet->AddMoney(-35);  // a food item bought by looking at it
    Frames(1);
    EXPECT_EQ(label->text(), "-35");
    EXPECT_EQ(SaveStore::GetInt("Money"), -35);
    EXPECT_FALSE(wallet->TryPurchase(1));
}

TEST_F(WalletScene, AmountsSaturateInsteadOfWrapping) {
    Build();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    // The sum would pass the top of the range by 90, and the one below would pass the bottom by
    // 95; both must stop at the limit.
    wallet->moneyValue = kMax - 10;
    wallet->AddMoney(100);
    EXPECT_EQ(wallet->moneyValue, kMax);
    wallet->moneyValue = kMin + 5;
    wallet->AddMoney(-100);
    EXPECT_EQ(wallet->moneyValue, kMin);
    wallet->moneyValue = 10;
    // Cut to 32 bits this price would read as -1; it has to be refused with the 10 untouched.
    EXPECT_FALSE(wallet->TryPurchase(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(wallet->moneyValue, 10);
}
