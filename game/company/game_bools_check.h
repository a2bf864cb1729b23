#pragma once
// GameBoolsCheck: the bills' gate of a walking zone with the depot (one per scene, static `instance`).
// While the company's bills are due ("GetDayValue" >= "GetInvoiceDay") `isInvoiceProblem` is set, and
// the walking player's depot action shows `invoiceObject` (the bills-due notice) instead of the
// board. Worked out when the gate is created and again every frame, so a payment opens the depot
// from the next frame on.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class GameBoolsCheck : public engine::Behaviour {
public:
    static inline engine::Ref<GameBoolsCheck> instance;

    bool isInvoiceProblem = false;
    engine::Ref<engine::GameObject> invoiceObject;

    void Awake() override;
    void Update() override;

    // The due test, straight from the store.
    static bool BillsDue();
};

}  // namespace game
