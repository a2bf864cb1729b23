#include "game/company/accepted_works.h"

#include <algorithm>
#include <array>

#include "engine/core/debug.h"
#include "engine/save/save_database.h"
#include "game/company/depo_manager.h"
#include "game/company/save_keys.h"

namespace game {
using namespace engine;

namespace {
// Every cell of an accepted row, the start day included.
constexpr std::array<const SaveKeyFamily*, 8> kCells = {
    &keys::kActiveWorkRows.specialName,   &keys::kActiveWorkRows.mapName,  &keys::kActiveWorkRows.companyName,
    &keys::kActiveWorkRows.time,          &keys::kActiveWorkRows.profit,   &keys::kActiveWorkRows.loadType,
    &keys::kActiveWorkRows.childLoadType, &keys::kActiveWorkPieceStartDay,
};
// The depot never holds more than a few dozen jobs; a damaged count of millions is not walked.
constexpr int kMaxRows = 10000;

// Key `to` takes what key `from` holds, of whatever kind; an absent `from` leaves `to` absent.
void MoveCell(const std::string& from, const std::string& to) {
    std::optional<SaveKind> kind = SaveStore::KindOf(from);
    if (!kind) {
        SaveStore::DeleteKey(to);
    } else if (*kind == SaveKind::Int) {
        SaveStore::SetInt(to, SaveStore::GetInt(from));
    } else if (*kind == SaveKind::Float) {
        SaveStore::SetFloat(to, SaveStore::GetFloat(from));
    } else {
        SaveStore::SetString(to, SaveStore::GetString(from));
    }
}
}  // namespace

bool RemoveStoredAcceptedWork(const std::string& specialCode) {
    if (specialCode.empty()) return false;
    const int count = std::clamp(SaveStore::GetInt(keys::kActiveWorkRows.count), 0, kMaxRows);
    const SaveKeyFamily& ids = keys::kActiveWorkRows.specialName;
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i)
        if (SaveStore::HasKey(ids(i), SaveKind::String) && SaveStore::GetString(ids(i)) == specialCode)
            found = i;
    if (found < 0) return false;
    for (int i = found; i + 1 < count; ++i)
        for (const SaveKeyFamily* cell : kCells) MoveCell((*cell)(i + 1), (*cell)(i));
    for (const SaveKeyFamily* cell : kCells) SaveStore::DeleteKey((*cell)(count - 1));
    SaveStore::SetInt(keys::kActiveWorkRows.count, count - 1);
    return true;
}

void RemoveAcceptedWork(const std::string& specialCode) {
    if (specialCode.empty()) return;
    if (DepoManager* depot = DepoManager::instance.get()) {
        depot->DeleteActiveWorkItemSingle(depot->activeWorks, specialCode);
        return;
    }
    RemoveStoredAcceptedWork(specialCode);
}

}  // namespace game
