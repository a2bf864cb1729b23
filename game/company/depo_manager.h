#pragma once
// DepoManager: the depot of the business zone. It holds the jobs on offer (`newWorks`) and the
// accepted jobs (`activeWorks`), generates the day's 2 or 3 jobs when the new-jobs page opens (at
// most once per game day), and keeps both lists in the save as rows:
//   "NewWorksCount", "NewWorkPiece<Field>" + i      the jobs on offer
//   "ActiveWorksCount", "ActiveWorkPiece<Field>" + i  the accepted jobs (+ "ActiveWorkPieceStartDay")
// with <Field> SpecialName, MapName, CompanyName, Time, Profit, LoadType, ChildLoadType (every key is
// in game/company/save_keys.h).
//
// The board (depo_board.cpp) is optional: a scene without it (the city, where a job's truck comes
// back) leaves its references empty and the hooks unset, and every board step does nothing there.
// With it, the manager runs the board's pages and tabs, the accept dialog, the loading cut-scene's
// start and end, and the vehicle chooser that starts an accepted job (depo_chooser.cpp).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/company/work_item.h"

namespace engine {
class Button;
class OrbitCamera;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct WorkRowKeys;

struct WorkItemMain {};
struct WorkType {
    bool onlyWorksCar = false;
    int onlyWorkCarType = 0;
};

class DepoManager : public engine::Behaviour {
public:
    // First of the depot's managers: the map catalogue's creation reloads our accepted jobs.
    static constexpr int executionOrder = -100;
    static inline engine::Ref<DepoManager> instance;

    std::vector<WorkItemRef> newWorks;
    std::vector<WorkItemRef> activeWorks;
    bool createdNewWorks = false;
    std::vector<WorkType> workTypes;
    std::vector<WorkType> usableWorkTypes;

    // The board's parts of opening the page: filling its cargo and map tiles, building the rows of a
    // list (0 new, 1 accepted) and showing the page. Set by the board; empty until it exists.
    std::function<void()> fillTiles;
    std::function<void(int)> spawnWorksPrefabs;
    std::function<void()> showNewWorksPage;

    // The board's canvas. The walking player opens it (and steps away) at the board; its Close runs
    // depoClosedEvent, through which the walking player comes back.
    engine::Ref<engine::GameObject> depoGameObject;
    engine::Event<> depoClosedEvent;

    // ---- the board's pages, tabs, rows and tiles ----
    engine::Ref<engine::GameObject> mainWorkPanel;
    engine::Ref<engine::GameObject> newWorkPanel, activeWorkPanel;
    engine::Ref<engine::GameObject> newWorksPanel, activeWorksPanel;  // the tabs' highlights
    engine::Ref<engine::Button> newWorksButton, activeWorksButton;
    bool isNewWorksTab = false;
    engine::Prefab spawnWorksPrefab;  // a job row, carrying DepoUIObject
    engine::Ref<engine::Transform> worksTransform, activeWorksTransform;
    engine::Ref<engine::GameObject> acceptPanelObject;
    std::array<engine::Ref<engine::Text>, 4> acceptPanelText;  // destination, time, pay, cargo category
    engine::Ref<engine::GameObject> acceptPanelUIObject;
    int acceptPanelID = 0;
    engine::Prefab availableLoadsObject, availableMapsObject;  // tiles: an image child and a label
    engine::Ref<engine::Transform> availableLoadsTransform, availableMapsTransform;
    // ---- the loading cut-scene ----
    engine::Ref<engine::GameObject> loadGetObjects;
    engine::Ref<engine::GameObject> loadGetCamera, loadGetCameraTwo;

    // ---- the vehicle chooser ----
    engine::Ref<engine::GameObject> selectCarPanel, selectCarObject;
    engine::Ref<engine::Transform> vehicleSpawnTransform;
    std::vector<engine::Ref<engine::GameObject>> pickupList, trucksList, bigTrucksList;
    engine::Ref<engine::Transform> pickupsTransform, trucksTransform, bigTruckTransform;
    bool isSpawnedCars = false;
    int truckState = 0;
    int lookedID = 0;
    std::array<engine::Ref<engine::Button>, 3> vehicleButtons;
    engine::Ref<engine::OrbitCamera> garageCamera;
    engine::Ref<engine::GameObject> activeCar;
    WorkItemRef startedWorkItem;
    bool selectWorker = false;
    bool dontAllowCar = false, coolNeed = false;
    // The shown vehicle is out with a worker (read from the save when it is shown).
    bool shownAway = false;
    engine::Ref<engine::GameObject> dontAllowObject, coolObject, dontAllowWorkerObject;
    // Shown instead of a vehicle when the company owns none.
    engine::Ref<engine::GameObject> noVehicleObject;
    engine::Ref<engine::Button> selectCarButton;
    engine::Ref<engine::Text> missionGetMoneyText, activeWorkerText;
    engine::Ref<engine::GameObject> workerSendedPanel, acceptMissionPanel;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OpenDepoCanvas();
    void CloseDepoCanvas();
    void OpenNewWorkPanel();
    void CreateNewWorks();
    void LoadNewWorks();
    void SaveNewWorks(const std::vector<WorkItemRef>& getData);
    void DeleteNewWorksItem(const std::vector<WorkItemRef>& getData);
    void SaveActiveWorks(const std::vector<WorkItemRef>& getData);
    void DeleteActiveWorkItem(const std::vector<WorkItemRef>& getData);
    void DeleteActiveWorkItemSingle(const std::vector<WorkItemRef>& getData, const std::string& specialCode);
    void LoadActiveWorks();
    void SpawnWorksPrefabs(int list);
    void CheckWorkTypes() {}

    // ---- the board (depo_board.cpp) ----
    void ChangeTab();
    void OpenActiveWorkPanel();
    void BackMainPanel();
    // The rows of list 1 (accepted) or any other (offered), rebuilt under their parent.
    void BuildRows(int list);
    // The tiles of the unlocked cargo and the available maps, once per scene.
    void FillTiles();
    void ShowNewWorksPage();
    void ApplyWork(int id, engine::GameObject* uiObject);
    void CloseAcceptPanel();
    void ApplyWorkButton();
    void GetLoadAnimation();
    void GetLoadAnimationChangeCamera();
    void GetLoadAnimationComplete();
    bool loadAnimationRunning() const { return loadAnimationRunning_; }

    // ---- the chooser (depo_chooser.cpp) ----
    void GoWork(int id, engine::GameObject* uiObject);
    void GoWorker(int id, engine::GameObject* uiObject);
    void SpawnCars();
    void OpenSelectPanel();
    void CloseSelectCarTab();
    void OpenPickups();
    void OpenTrucks();
    void OpenBigTrucks();
    // Shows the first vehicle of category 0, 1 or 2.
    void OpenCategory(int category);
    void NextSelectCar();
    void BackSelectCar();
    void BackSelectPanel() {}
    void ChangeCar(int vehicleID);
    void StartWork();
    // The copies of category 0, 1 or 2; null for another number.
    std::vector<engine::Ref<engine::GameObject>>* CarList(int category);

    // One job drawn the way CreateNewWorks draws it; null when the catalogues leave nothing to draw
    // from (no unlocked category, a category without variants, no map for it).
    WorkItemRef DrawWork();
    // A job rebuilt from saved row i of the offered or the accepted jobs; null when the row holds no
    // stored cell at all (a count larger than the rows written).
    WorkItemRef LoadRow(const WorkRowKeys& rows, int i) const;

private:
    // Rebuilds `activeWorks` from the stored rows, without the board's rows.
    void ReadActiveWorks();
    void MakeRow(engine::Transform* parent, int index, const WorkItemRef& job, bool isNew);
    void OpenChooser(engine::GameObject* uiObject, int id, bool worker);
    // The chooser's per-frame part: tabs, pay preview, notes and the workers' count.
    void UpdateChooser();
    bool activeWorksLoaded_ = false;
    bool tilesFilled_ = false;
    bool loadAnimationRunning_ = false;
};

}  // namespace game
