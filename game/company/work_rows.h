#pragma once
// The stored rows of depot jobs, shared by every list that keeps jobs in the save: the depot's offered
// and accepted jobs and the hired workers' running jobs. A list is one WorkRowKeys (its count and its
// seven cell families); a job restored from a row finds its catalogue links again, and a cell the game
// could not read is written back exactly as the file held it (see WorkItem).
#include <optional>
#include <string>
#include <type_traits>

#include "engine/save/save_database.h"
#include "game/company/save_keys.h"
#include "game/company/work_item.h"

namespace game {

// A stored row count, bounded: a damaged save holding a count of millions must not stall the game in a
// loop over rows that were never written (no list holds more than a few dozen jobs). Below 0 reads 0.
int RowCount(const SaveKey& countKey);

// One line when the stored count names rows that are not there, for each damaged value.
void ReportMissingRows(const SaveKey& countKey, size_t rowsFound);

// A job rebuilt from row i; null when the row holds no stored cell at all (a count larger than the
// rows written). Links missing from the catalogues are logged once and left empty.
WorkItemRef ReadWorkRow(const WorkRowKeys& rows, int i);
// Writes the seven cells of row i from the job (its unread cells as they were read).
void WriteWorkRow(const WorkRowKeys& rows, int i, const WorkItem& w);
// Deletes the cells of rows 0 to the stored count - 1.
void DeleteWorkRows(const WorkRowKeys& rows);

// Reads cell i of `family` when it holds the family's kind. Otherwise the cell goes into the job's
// unread cells as the file holds it (absent included), under the family's name, and the field keeps
// its empty value.
template <typename T>
T ReadCell(WorkItem& w, const SaveKeyFamily& family, int i) {
    using engine::SaveKind;
    using engine::SaveStore;
    const std::string key = family(i);
    std::optional<SaveKind> kind = SaveStore::KindOf(key);
    if (kind == family.kind) {
        if constexpr (std::is_same_v<T, int>) {
            return SaveStore::GetInt(key);
        } else {
            return SaveStore::GetString(key);
        }
    }
    SavedCell& cell = w.unreadCells[std::string(family.prefix)];
    if (kind == SaveKind::Int) {
        cell = SaveStore::GetInt(key);
    } else if (kind == SaveKind::Float) {
        cell = SaveStore::GetFloat(key);
    } else if (kind == SaveKind::String) {
        cell = SaveStore::GetString(key);
    }
    return T{};
}

// Writes cell i of `family`: what the job holds, or the cell as it was read when the game could not
// read it (an absent cell stays absent).
template <typename T>
void WriteCell(const WorkItem& w, const SaveKeyFamily& family, int i, const T& value) {
    using engine::SaveStore;
    const std::string key = family(i);
    auto it = w.unreadCells.find(std::string(family.prefix));
    if (it == w.unreadCells.end()) {
        if constexpr (std::is_same_v<T, int>) {
            SaveStore::SetInt(key, value);
        } else {
            SaveStore::SetString(key, value);
        }
        return;
    }
    const SavedCell& cell = it->second;
    if (const int* n = std::get_if<int>(&cell)) {
        SaveStore::SetInt(key, *n);
    } else if (const float* f = std::get_if<float>(&cell)) {
        SaveStore::SetFloat(key, *f);
    } else if (const std::string* s = std::get_if<std::string>(&cell)) {
        SaveStore::SetString(key, *s);
    } else {
        SaveStore::DeleteKey(key);  // a stale key from an old, longer list must not fill it
    }
}

}  // namespace game
