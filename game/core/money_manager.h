#pragma once
// MoneyManager: the player's wallet in a scene. `moneyValue` is read and written directly by every
// spender and earner and saved to "Money" every frame (and when the wallet goes, so a change in the
// frame of a scene load is kept). A fresh save starts with 100.
//
// Purchases and pay-outs go through TryPurchase / AddMoney, which work in 64 bits and saturate to
// the 32-bit range, so no amount can wrap. A purchase goes through when money >= price. Money may be
// negative (a food item bought by looking at it is paid without the test).
#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Text;
class GameObject;
}  // namespace engine

namespace game {

class MoneyManager : public engine::Behaviour {
public:
    static inline engine::Ref<MoneyManager> instance;

    int32_t moneyValue = 0;
    bool displayMoney = true;
    engine::Ref<engine::Text> moneyText;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Subtracts `price` when the money covers it (equal is enough); false, changing nothing, otherwise.
    bool TryPurchase(int64_t price);
    // Adds (or, for a negative amount, takes away) without a test, saturating at the 32-bit limits.
    void AddMoney(int64_t amount);
    // A rewarded ad for 100 money (reward id 0).
    void RewaredCoin();

    static int32_t Saturate(int64_t v);
    // True once the wallet has read "Money": money added before that would be overwritten by the read.
    bool started() const { return started_; }

private:
    bool started_ = false;
};

// The panel that offers money for a rewarded ad.
class MoneyPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> moneyPanel;
    void OpenMoneyPanel();
    void CloseMoneyPanel();
};

}  // namespace game
