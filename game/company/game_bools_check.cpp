/*
 * Compares two saved day counters; the due day itself already counts as due, and other classes can
 * ask BillsDue without an instance in the scene.
 */
#include "game/company/game_bools_check.h"

#include "engine/save/save_database.h"
#include "game/core/save_keys.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

bool GameBoolsCheck::BillsDue() {
    return SaveStore::GetInt(keys::kGetDayValue) >= SaveStore::GetInt(keys::kGetInvoiceDay);
}

void GameBoolsCheck::Awake() {
    if (!TakeInstance(instance, this)) return;
    isInvoiceProblem = BillsDue();
}

void GameBoolsCheck::Update() {
    isInvoiceProblem = BillsDue();
}

}  // namespace game
