/*
 * Runs the countdown of a driven job on a value kept in the save, so it carries over from scene to
 * scene. Start reads the stored seconds; Update writes them back, shows them and takes off the
 * frame's time until nothing is left, when the panel opens and the count stops. GetTimeChange
 * reloads the stored value and sets the count going again. Start and Update do nothing on an
 * object that isn't the one held in instance, so a duplicate's own count doesn't reach the save.
 */
#include "game/runs/mission_time_manager.h"

#include <climits>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

namespace {
// Whole units of a non-negative value, held at INT_MAX: a corrupt huge value must not overflow.
int SaturatedFloor(double v) {
    // Written as a negated test so that NaN, which fails the comparison, also gives 0.
    if (!(v > 0.0)) return 0;
    // Tested before the cast, since converting a double beyond int's range is undefined.
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(std::floor(v));
}

std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return s;
}
}  // namespace

std::string MissionTimeManager::FormatTime(float seconds) {
    const double t = std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
    std::string out = TwoDigits(SaturatedFloor(t / 60.0));
    out += ':';
    out += TwoDigits(SaturatedFloor(std::fmod(t, 60.0)));
    return out;
}

float MissionTimeManager::StoredSeconds() {
    const float stored = SaveStore::GetFloat(keys::kMissionTimeManagerGetTime, 0.0f);
    if (std::isfinite(stored)) return stored;
    Debug::LogOnce("runs.MissionTimeManager.stored", LogLevel::Warning,
                   "MissionTimeManager: the stored countdown is not a number; it reads as 0");
    return 0.0f;
}

void MissionTimeManager::Awake() {
    TakeInstance(instance, this);
}

void MissionTimeManager::Start() {
    if (instance.get() != this) return;
    timeRemaining = StoredSeconds();
    timerIsRunning = true;
}

void MissionTimeManager::Update() {
    if (instance.get() != this) return;
    // Written before the decrease, every frame, also once the time is out.
    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, timeRemaining);
    if (!timerIsRunning) return;
    // The count can end a frame below zero, say 0.01 - 0.016 = -0.006; the next Update stores
    // that, then sets 0 and opens the panel.
    if (timeRemaining > 0.0f) {
        ShowTime();
        timeRemaining -= Time::deltaTime();
        return;
    }
    Debug::Log("Time has run out!");
    timeRemaining = 0.0f;
    if (GameObject* panel = timeOutPanel.get()) panel->SetActive(true);
    timerIsRunning = false;
}

void MissionTimeManager::ShowTime() {
    if (Text* text = missionTimeText.get()) text->SetText(FormatTime(timeRemaining));
}

// The new seconds must be in the save before this call, with no Update between the two, or Update
// writes the old count over them.
void MissionTimeManager::GetTimeChange() {
    timeRemaining = StoredSeconds();
    timerIsRunning = true;
    if (GameObject* panel = timeOutPanel.get()) panel->SetActive(false);
}

void MissionTimeManager::WatchAdAndContinue() {
    // The rewarded-ad service grants reward 4 by writing 600 s and calling GetTimeChange; until the
    // game has that service the button leaves the panel as it is.
    Debug::LogOnce("runs.MissionTimeManager.ads", LogLevel::Warning,
                   "MissionTimeManager: no rewarded-ad service in this build; reward " +
                       std::to_string(kMoreTimeRewardId) + " (10 more minutes) is not offered");
}

void MissionTimeManager::GoHome() {
    SaveStore::SetInt(keys::kLoadedLevel, kBusinessZoneScene);
    SceneManager::LoadScene(kLoadingScene);
}

}  // namespace game
