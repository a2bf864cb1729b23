#pragma once
// DepoManager: the depot of the business zone. It holds the jobs on offer (`newWorks`) and the
// accepted jobs (`activeWorks`), generates the day's 2 or 3 jobs when the new-jobs page opens (at
// most once per game day), and keeps both lists in the save as rows:
//   "NewWorksCount", "NewWorkPiece<Field>" + i      the jobs on offer
//   "ActiveWorksCount", "ActiveWorkPiece<Field>" + i  the accepted jobs (+ "ActiveWorkPieceStartDay")
// with <Field> SpecialName, MapName, CompanyName, Time, Profit, LoadType, ChildLoadType (every key is
// in game/company/save_keys.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/company/work_item.h"

namespace engine {
class GameObject;
}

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

    void Awake() override;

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

    // One job drawn the way CreateNewWorks draws it; null when the catalogues leave nothing to draw
    // from (no unlocked category, a category without variants, no map for it).
    WorkItemRef DrawWork();
    // A job rebuilt from saved row i of the offered or the accepted jobs; null when the row holds no
    // stored cell at all (a count larger than the rows written).
    WorkItemRef LoadRow(const WorkRowKeys& rows, int i) const;

private:
    // Rebuilds `activeWorks` from the stored rows, without the board's rows.
    void ReadActiveWorks();
    bool activeWorksLoaded_ = false;
};

}  // namespace game
