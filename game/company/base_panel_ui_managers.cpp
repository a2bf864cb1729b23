/*
 * Keeps the office's shop rows in step with the base, switches its menu pages and writes the date
 * label. Rows are not told about purchases: they poll BaseManager or the save in Update until
 * Finish freezes them. The page methods go through ShowEntry, which ignores an index outside the
 * list, so an empty page list is harmless.
 */
#include "game/company/base_panel_ui_managers.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/company/base_manager.h"
#include "game/core/language_manager.h"
#include "game/core/object_shown.h"

namespace game {
using namespace engine;

namespace {
void ShowEntry(const std::vector<Ref<GameObject>>& panels, int id) {
    if (id >= 0 && id < static_cast<int>(panels.size())) SetShown(panels[static_cast<size_t>(id)], true);
}

void HideAllShowFirst(const std::vector<Ref<GameObject>>& panels) {
    for (const Ref<GameObject>& p : panels) SetShown(p, false);
    ShowEntry(panels, 0);
}
}  // namespace

void BaseUIObject::Update() {
    if (isChecked) return;
    if (isFence) {
        BaseManager* base = BaseManager::instance.get();
        if (base == nullptr) return;
        // Levels count from 0 but are shown from 1: level 0 reads "1/3" and level 2 reads "3/3".
        // The label is set before the top-level test, since Finish stops all later refreshes.
        if (Text* t = fenceLevelText.get()) t->SetText(std::to_string(base->fenceLevel + 1) + "/3");
        if (base->fenceLevel >= BaseManager::kTopFenceLevel) {
            Finish(kTopLevelText);
            return;
        }
        Text* price = priceText.get();
        // Without a price for this level the label keeps the text it had.
        if (price != nullptr && base->fenceLevel >= 0 &&
            base->fenceLevel < static_cast<int>(base->fenceCost.size()))
            price->SetText(":" + std::to_string(base->fenceCost[static_cast<size_t>(base->fenceLevel)]));
        return;
    }
    if (BaseManager::Owned(baseID)) Finish(kBoughtText);
}

void BaseUIObject::Finish(const char* buttonText) {
    // Nothing in this class clears the flag again, so a finished row stays finished for as long as
    // the object lives.
    isChecked = true;
    if (Button* b = buyButton.get()) b->SetInteractable(false);
    if (Text* t = buyButtonText.get()) {
        // The label's own language row would put "Buy" back the next time the page shows.
        if (auto* lang = t->GetComponent<TextLanguageScript>()) lang->SetEnabled(false);
        t->SetText(buttonText);
    }
}

void BasePanelUIManagers::OpenButtonPanel(int id) {
    SetShown(buttons, false);
    if (id == 0) ShowEntry(basePanels, 0);
    if (id == 1) ShowEntry(workerPanels, 0);
}

void BasePanelUIManagers::OpenBasePanel(int id) {
    // Shows the page without hiding the one already open.
    ShowEntry(basePanels, id);
}

void BasePanelUIManagers::OpenWorkerPanel(int id) {
    ShowEntry(workerPanels, id);
}

void BasePanelUIManagers::ClosePanels(int id) {
    if (id == 0) HideAllShowFirst(basePanels);
    if (id == 1) HideAllShowFirst(workerPanels);
}

void BasePanelUIManagers::ClosePanelsMain() {
    SetShown(buttons, true);
    if (!basePanels.empty()) SetShown(basePanels.front(), false);
    if (!workerPanels.empty()) SetShown(workerPanels.front(), false);
}

void DateDisplay::Start() {
    if (Text* t = dateText.get()) t->SetText(Format(DateTime::Now()));
}

std::string DateDisplay::Format(const DateTime& date) {
    // Ten characters and the terminator fit in 16 bytes; snprintf would cut a longer result
    // instead of writing past the buffer.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", date.day(), date.month(), date.year());
    return buf;
}

}  // namespace game
