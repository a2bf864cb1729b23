/*
 * Fills one job row and passes its button presses on to the depot. SetupUI records the index and
 * the kind of row and draws the texts; OnEnable later reads that kind, together with activeWork,
 * to set the worker button and, on an accepted row, the days left. So activeWork has to be
 * assigned before SetupUI, and both have to be done before the row becomes visible. The row edits
 * no job itself: accepting, driving, sending a worker and dropping an expired job all go through
 * the DepoManager instance.
 */
#include "game/company/depo_ui_object.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/company/depo_manager.h"
#include "game/company/worker_manager.h"
#include "game/core/game_days.h"
#include "game/core/language_manager.h"
#include "game/core/save_keys.h"

namespace game {
using namespace engine;

namespace {
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->SetText(text);
}

DepoManager* Depot() {
    DepoManager* depot = DepoManager::instance.get();
    if (depot == nullptr)
        Debug::LogOnce("DepoUIObject:noDepot", LogLevel::Error,
                       "depot row: the scene has no DepoManager; the row's buttons do nothing");
    return depot;
}
}  // namespace

// With start day 10, day 10 gives 3, day 12 gives 1 and day 13 gives nothing, so a returned count
// is at least 1. Start day 0 is tested first because the subtraction would treat such a job as
// long expired.
std::optional<int> DaysLeft(int startDay, int day) {
    if (startDay == 0) return 3;
    const int left = AddDays(DaysFrom(day, startDay), 3);
    if (left <= 0) return std::nullopt;
    return left;
}

void ShowPicture(Image* image, const std::string& sprite) {
    if (image == nullptr) return;
    if (sprite.empty()) {
        image->color = Color(0, 0, 0, 0);
        return;
    }
    uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
    for (unsigned char ch : sprite) h = (h ^ ch) * 16777619u;
    // Each channel takes its own byte of the hash and maps 0..255 onto 0.3..0.9, so no name comes
    // out black or fully white.
    auto part = [h](int shift) { return 0.3f + 0.6f * static_cast<float>((h >> shift) & 0xff) / 255.0f; };
    image->color = Color(part(0), part(8), part(16), 1.0f);
}

void DepoUIObject::SetupUI(int id, const std::string& mapName, const std::string& timeName,
                           const std::string& moneyName, const LoadType* childLoadType, bool isNewBool,
                           const std::string& companyLogo, const std::string& companyName) {
    isNew = isNewBool;
    ID = id;
    // The other group is not switched off here; a row reused for the other kind would keep it if
    // it was on.
    if (GameObject* b = (isNew ? newWorkButton : activeWorkButton).get()) b->SetActive(true);
    const auto lang = static_cast<size_t>(LanguageManager::CurrentLanguage());
    ShowPicture(loadTypeImage.get(), childLoadType != nullptr ? childLoadType->loadTypeImage : "");
    SetLabel(loadTypeText, childLoadType != nullptr ? childLoadType->loadTypeName[lang] : "");
    SetLabel(mapText, ":" + mapName);
    SetLabel(timeText, ":" + timeName);
    SetLabel(moneyText, ":" + moneyName);
    SetLabel(companyNameText, companyName);
    ShowPicture(companyLogoImage.get(), companyLogo);
    // A job that lost its map or cargo (the catalogue changed) can be neither accepted nor started.
    const bool complete = activeWork && activeWork->IsComplete();
    if (Button* b = applyButton.get()) b->SetInteractable(complete);
    if (Button* b = driveButton.get()) b->SetInteractable(complete);
}

void DepoUIObject::OnEnable() {
    const WorkerManager* workers = WorkerManager::instance.get();
    if (workers == nullptr)
        Debug::LogOnce("DepoUIObject:noWorkers", LogLevel::Warning,
                       "depot row: the scene has no WorkerManager; no worker can be sent");
    const bool complete = activeWork && activeWork->IsComplete();
    if (Button* b = workerButton.get())
        b->SetInteractable(complete && workers != nullptr && workers->usableWorkers > 0);
    if (isNew) return;
    if (GameObject* w = timeWaitObject.get()) w->SetActive(true);
    const int startDay = activeWork ? activeWork->startDay : 0;
    const std::optional<int> left = DaysLeft(startDay, SaveStore::GetInt(keys::kGetDayValue));
    if (!left) {
        // The job is named by its code, not by ID, so the right one goes even if the list has
        // shifted since the row was built.
        if (DepoManager* depot = Depot(); depot != nullptr && activeWork)
            depot->DeleteActiveWorkItemSingle(depot->activeWorks, activeWork->specialWorkCode);
        Destroy(gameObject());
        return;
    }
    SetLabel(timeWaitText, std::to_string(*left));
}

void DepoUIObject::ApplyWork() {
    if (DepoManager* depot = Depot()) depot->ApplyWork(ID, gameObject());
}

void DepoUIObject::GoWork() {
    if (DepoManager* depot = Depot()) depot->GoWork(ID, gameObject());
}

void DepoUIObject::GoWorkWorkerButton() {
    if (DepoManager* depot = Depot()) depot->GoWorker(ID, gameObject());
}

}  // namespace game
