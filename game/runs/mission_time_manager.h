#pragma once
// MissionTimeManager: the countdown of the depot job the player is driving. The job start writes the
// limit ("MissionTimeManagerGetTime", seconds) and every scene of the run that shows the countdown
// carries one of these: it picks the stored seconds up when it starts, writes them back every frame
// (before the frame's decrease, so a scene change never loses more than a frame) and, at zero, logs
// "Time has run out!" once and shows the time-out panel. Running out only shows the panel: the job
// can still be delivered. Loading scenes have none, so the clock stands still there.
//
// One per scene (static `instance`; a second removes itself). Callers: the time-out panel's buttons
// (WatchAdAndContinue, GoHome), the ad service's grant for the extra 10 minutes and the job start of
// a second drive in the same visit (GetTimeChange, after they wrote the new seconds).
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/company/job_countdown.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class MissionTimeManager : public engine::Behaviour, public JobCountdown {
public:
    static inline engine::Ref<MissionTimeManager> instance;
    static constexpr int kMoreTimeRewardId = 4;  // the ad service's "10 more minutes"

    engine::Ref<engine::Text> missionTimeText;
    engine::Ref<engine::GameObject> timeOutPanel;
    float timeRemaining = 10.0f;  // seconds; replaced by the stored value when the scene starts
    bool timerIsRunning = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Counts on from the stored seconds and closes the time-out panel.
    void GetTimeChange() override;
    // The panel's "10 more minutes" button: asks the ad service for reward 4.
    void WatchAdAndContinue();
    // The panel's "Go home" button: the business zone on foot, through the loading scene.
    void GoHome();

    // "mm:ss" with at least two digits each ("00:07", "10:05", "100:00"); minutes saturate instead of
    // overflowing and anything not above zero (NaN too) shows "00:00".
    static std::string FormatTime(float seconds);
    // The stored seconds; absent, of another kind or not a finite number, 0 (which times out at once).
    static float StoredSeconds();

private:
    void ShowTime();
};

}  // namespace game
