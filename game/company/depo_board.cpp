// DepoManager's board: the pages and tabs, the job rows and tiles, the accept dialog and the loading
// cut-scene's start and end. Every step switches only the page objects it names.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/company/depo_manager.h"
#include "game/company/depo_ui_object.h"
#include "game/company/depot_targets.h"
#include "game/company/load_type_manager.h"
#include "game/company/map_type_manager.h"
#include "game/company/mission_manager.h"
#include "game/core/language_manager.h"

namespace game {
using namespace engine;

namespace {
// An unset or destroyed reference is skipped, so a scene without one of the pages still runs the
// other steps.
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

void ClearChildren(Transform* parent) {
    // Counting upward relies on Destroy leaving a child attached until later. If children left the
    // parent at once, the indices would shift and every second child would be missed.
    for (int i = 0; i < parent->childCount(); ++i) Destroy(parent->GetChild(i)->gameObject());
}

size_t Lang() {
    return static_cast<size_t>(LanguageManager::CurrentLanguage());
}

// A tile: the picture on the copy's first child, the name on the first label within it.
void MakeTile(const Prefab& tile, Transform* parent, const std::string& picture, const std::string& name) {
    GameObject* copy = Instantiate(tile, vec3::zero, quat::Identity(), parent, "Tile");
    Transform* t = copy->transform();
    // A tile prefab without children gets no picture but can still get its name from a label on
    // the copy itself.
    if (t->childCount() > 0) ShowPicture(t->GetChild(0)->GetComponent<Image>(), picture);
    if (Text* label = copy->GetComponentInChildren<Text>(true)) label->SetText(name);
}
}  // namespace

void DepoManager::Start() {
    // ChangeTab flips the flag before using it, so the tab first shown is the opposite of
    // isNewWorksTab's starting value.
    ChangeTab();
}

void DepoManager::Update() {
    UpdateChooser();
}

void DepoManager::ChangeTab() {
    isNewWorksTab = !isNewWorksTab;
    Show(newWorksPanel, isNewWorksTab);
    Show(activeWorksPanel, !isNewWorksTab);
    // The open tab's button is switched off because ChangeTab only toggles: a click on it would
    // lead away from the tab it names.
    if (Button* b = newWorksButton.get()) b->SetInteractable(!isNewWorksTab);
    if (Button* b = activeWorksButton.get()) b->SetInteractable(isNewWorksTab);
}

void DepoManager::OpenActiveWorkPanel() {
    SpawnWorksPrefabs(1);
    Show(mainWorkPanel, false);
    Show(activeWorkPanel, true);
}

void DepoManager::BackMainPanel() {
    // Hides both job pages, so it works as the way back from either one.
    Show(mainWorkPanel, true);
    Show(newWorkPanel, false);
    Show(activeWorkPanel, false);
}

void DepoManager::ShowNewWorksPage() {
    Show(mainWorkPanel, false);
    Show(newWorkPanel, true);
}

void DepoManager::FillTiles() {
    if (tilesFilled_) return;  // once per scene: what is unlocked later waits for the next visit
    // Set before the parents and managers are looked up. If one is absent now, its tiles stay
    // missing, as later calls return at once.
    tilesFilled_ = true;
    const size_t lang = Lang();
    if (Transform* parent = availableLoadsTransform.get(); parent != nullptr && availableLoadsObject) {
        if (const LoadTypeManager* cargo = LoadTypeManager::instance.get())
            for (const MainLoads& m : cargo->availableLoadTypes)
                MakeTile(availableLoadsObject, parent, m.loadTypeImage, m.loadTypeName[lang]);
    }
    if (Transform* parent = availableMapsTransform.get(); parent != nullptr && availableMapsObject) {
        if (const MapTypeManager* maps = MapTypeManager::instance.get())
            for (const MapType& m : maps->availableMaps)
                MakeTile(availableMapsObject, parent, m.mapTypeImage, m.mapTypeName[lang]);
    }
}

void DepoManager::BuildRows(int list) {
    // List 1 is the accepted jobs; any other number means the jobs on offer.
    const bool accepted = list == 1;
    Transform* parent = (accepted ? activeWorksTransform : worksTransform).get();
    if (parent == nullptr || !spawnWorksPrefab) return;
    ClearChildren(parent);
    const std::vector<WorkItemRef>& jobs = accepted ? activeWorks : newWorks;
    // The index is the job's position at the time of building. It is not updated when an earlier
    // job leaves the list.
    for (size_t i = 0; i < jobs.size(); ++i) MakeRow(parent, static_cast<int>(i), jobs[i], !accepted);
}

void DepoManager::MakeRow(Transform* parent, int index, const WorkItemRef& job, bool isNew) {
    GameObject* row = Instantiate(spawnWorksPrefab, vec3::zero, quat::Identity(), parent, "JobRow");
    auto* ui = row->GetComponent<DepoUIObject>();
    // The copy is already under the parent at this point, so a prefab without DepoUIObject or an
    // empty job leaves a row that is not filled in.
    if (ui == nullptr || !job) return;
    const size_t lang = Lang();
    // The row carries its own reference to the job. Accepting goes by this reference and not by
    // the index, which may be out of date by then.
    ui->activeWork = job;
    // A job that lost a link shows blanks there; minutes and pay show as stored.
    ui->SetupUI(index, job->maps ? job->maps->mapTypeName[lang] : "", std::to_string(job->timeMinute) + ":00",
                "$" + std::to_string(job->profitValue), job->childLoadType ? &*job->childLoadType : nullptr,
                isNew, job->companyLogo, job->companyName);
}

void DepoManager::ApplyWork(int id, GameObject* uiObject) {
    auto* row = uiObject != nullptr ? uiObject->GetComponent<DepoUIObject>() : nullptr;
    // The labels below follow the job's map and cargo links directly, so an incomplete job has to
    // stop here.
    if (row == nullptr || !row->activeWork || !row->activeWork->IsComplete()) {
        Debug::LogOnce("DepoManager:applyWithoutJob", LogLevel::Warning,
                       "depot: Accept on a row without a complete job does nothing");
        return;
    }
    const WorkItem& job = *row->activeWork;
    const size_t lang = Lang();
    // The order must match acceptPanelText: map, time, pay, cargo. A job of 45 minutes paying 1200
    // gives "45:00" and "$1200".
    const std::string labels[4] = {job.maps->mapTypeName[lang], std::to_string(job.timeMinute) + ":00",
                                   "$" + std::to_string(job.profitValue), job.loadsType->loadTypeName[lang]};
    for (size_t i = 0; i < acceptPanelText.size(); ++i)
        if (Text* t = acceptPanelText[i].get()) t->SetText(labels[i]);
    // Remembered for ApplyWorkButton, which takes the job from this row. No job changes lists
    // until that button is pressed.
    acceptPanelUIObject = uiObject;
    acceptPanelID = id;
    Show(acceptPanelObject, true);
}

void DepoManager::CloseAcceptPanel() {
    // The remembered row stays set; the next ApplyWork overwrites it.
    Show(acceptPanelObject, false);
}

// Moves the dialog's job from the offered list to the accepted one and starts the cut-scene. The
// dialog closes in every case, including those where nothing is accepted.
void DepoManager::ApplyWorkButton() {
    GameObject* rowObject = acceptPanelUIObject.get();
    auto* row = rowObject != nullptr ? rowObject->GetComponent<DepoUIObject>() : nullptr;
    Show(acceptPanelObject, false);
    if (row == nullptr || !row->activeWork) {
        Debug::LogWarning("depot: the accepted row is gone; nothing is accepted");
        return;
    }
    // Taken before the row is destroyed, so the job stays reachable once the row and its entry in
    // newWorks are gone.
    WorkItemRef job = row->activeWork;
    // The row goes even if the job turns out to be no longer on offer, which clears a stale row
    // from the page.
    Destroy(rowObject);
    acceptPanelUIObject = nullptr;
    // The dialog may outlive its row's job (a later generation replaced the list): only a job still
    // on offer moves, so it can never be accepted twice.
    auto it = std::find(newWorks.begin(), newWorks.end(), job);
    if (it == newWorks.end()) {
        Debug::LogWarning("depot: job '" + job->specialWorkCode +
                          "' is no longer on offer; nothing is accepted");
        return;
    }
    // Added before the row is made, because the row's index is the new size minus one: a third
    // accepted job gets index 2. Growing activeWorks does not disturb `it`, which points into
    // newWorks.
    activeWorks.push_back(job);
    if (Transform* parent = activeWorksTransform.get(); parent != nullptr && spawnWorksPrefab)
        MakeRow(parent, static_cast<int>(activeWorks.size()) - 1, job, false);
    newWorks.erase(it);
    // Both lists are handed on only after the move is complete, so neither call sees the job in
    // two lists or in none.
    DeleteNewWorksItem(newWorks);
    DeleteActiveWorkItem(activeWorks);
    GetLoadAnimation();
}

void DepoManager::GetLoadAnimation() {
    Show(loadGetObjects, true);
    // Arms GetLoadAnimationComplete, which ignores calls while this is false.
    loadAnimationRunning_ = true;
    if (MissionManager* mission = MissionManager::instance.get())
        mission->ResetLoadAnimation();
    else
        Debug::LogOnce("DepoManager:noMission", LogLevel::Warning,
                       "depot: the scene has no MissionManager; the cut-scene truck stays where it is");
    Show(newWorkPanel, false);
}

void DepoManager::GetLoadAnimationChangeCamera() {
    // The wide camera goes off before the close one comes on, so the two are not active together.
    Show(loadGetCamera, false);
    Show(loadGetCameraTwo, true);
}

void DepoManager::GetLoadAnimationComplete() {
    // A late end (the skip came first, or the set was hidden) must not switch the pages again.
    if (!loadAnimationRunning_) return;
    // Cleared before the pages switch, so whichever end comes first, the truck's or the skip, does
    // the work and the other returns above.
    loadAnimationRunning_ = false;
    Show(newWorkPanel, true);
    Show(loadGetObjects, false);
    if (auto* tutorial = FindObjectOfType<DepotTutorialTarget>();
        tutorial != nullptr && tutorial->isTraining()) {
        // During training the player lands on the main page, so the two calls below undo the job
        // page shown a few lines earlier.
        tutorial->TenTraining();
        Show(newWorkPanel, false);
        Show(mainWorkPanel, true);
    }
}

}  // namespace game
