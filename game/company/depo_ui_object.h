#pragma once
// DepoUIObject: one job row of the depot board, offered (an Accept button) or accepted (Drive, Send
// worker, and the days left of its 3-day window). The board builds the rows (DepoManager::BuildRows)
// and fills each with SetupUI; the row's buttons call the depot with the row's index and object.
//
// Whenever an accepted row becomes visible it checks its window: once the day counter has reached
// its start day + 3 the job is dropped with its saved row and the row removes itself. A job with no
// start day yet (0) has no window to test and shows 3. A job whose map or cargo the catalogue lacks
// shows blanks and its buttons stay off.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/company/work_item.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class DepoUIObject : public engine::Behaviour {
public:
    int ID = 0;
    bool isNew = false;
    engine::Ref<engine::Text> mapText, timeText, moneyText, companyNameText, loadTypeText, timeWaitText;
    engine::Ref<engine::Image> loadTypeImage, companyLogoImage;
    engine::Ref<engine::GameObject> activeWorkButton, newWorkButton;  // the accepted and the new row's groups
    engine::Ref<engine::GameObject> timeWaitObject;
    WorkItemRef activeWork;
    engine::Ref<engine::Button> workerButton;
    // The accept and drive buttons, switched off for a job that cannot be started.
    engine::Ref<engine::Button> applyButton, driveButton;

    void SetupUI(int id, const std::string& mapName, const std::string& timeName,
                 const std::string& moneyName, const LoadType* childLoadType, bool isNewBool,
                 const std::string& companyLogo, const std::string& companyName);
    void OnEnable() override;

    // The row buttons.
    void ApplyWork();
    void GoWork();
    void GoWorkWorkerButton();
};

// The days an accepted job has left on `day`: start day - day + 3, or nothing once the window is
// over. A job not stamped yet (start day 0) always has 3.
std::optional<int> DaysLeft(int startDay, int day);

// Shows picture `sprite` (a catalogue's picture name) on `image`. No picture files ship yet, so every
// name gets a plain colour of its own, the same each run; an empty name shows nothing.
void ShowPicture(engine::Image* image, const std::string& sprite);

}  // namespace game
