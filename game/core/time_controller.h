#pragma once
// TimeController: the game clock of a scene. It advances a date-time by frame time x
// `timeMultipler` while `timeRunning`, saves it every running frame, turns the sun, sets the sun and
// moon intensities and the ambient light from `lightChangeCurve`, blends the sky toward night, switches
// the street lamps, and counts a game day ("GetDayValue" + 1) when a frame sees the minute 23:59
// (re-armed by a frame inside 12:00; a jump over 23:59 counts nothing).
//
// Other code reads the hour of `currentTime` (the depot), adds hours to it (the drive scenes add 3 at
// their start; the clock restores itself first, as its executionOrder runs its Start before theirs),
// and stops it (sleep).
//
// Saved: "SavedHour" (float, hours with fraction), "SavedMinute", "SavedSecond", "SavedDay",
// "SavedMonth", "SavedYear", "SkyboxBlendSave"; created on first run: "GetDayValue" 1, "GetInvoiceDay" 15.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {
class Light;
class Text;
}  // namespace engine

namespace game {

class TimeController : public engine::Behaviour {
public:
    // Before every other Start: the drive scenes add hours to the restored clock in theirs.
    static constexpr int executionOrder = -50;
    static inline engine::Ref<TimeController> instance;
    // Raised once for every game day the clock counts, after "GetDayValue" has gone up. Subsystems
    // above the core (the workers' pay day) listen with their component as owner, so the clock never
    // names them and a listener dies with its object. Process-wide: a listener added before this
    // scene's clock exists still hears it.
    static inline engine::Event<> dayCounted;

    float timeMultipler = 60.0f;  // game seconds per real second
    float startHour = 8.0f;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Light> sunLigth;
    float sunriseHour = 6.0f;
    float sunsetHour = 20.0f;
    engine::Color dayAmbientLight{0.62f, 0.64f, 0.68f, 1.0f};
    engine::Color nightAmbientLight{0.08f, 0.09f, 0.16f, 1.0f};
    engine::AnimationCurve lightChangeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float maxSunLightIntensity = 1.2f;
    engine::Ref<engine::Light> moonLight;
    float maxMoonLightIntensity = 0.8f;
    engine::DateTime currentTime;
    engine::TimeSpan sunriseTime;
    engine::TimeSpan sunsetTime;
    float skyboxBlendFactor = 0.0f;
    bool timeRunning = true;
    bool isSnow = false;
    bool isNewDay = false;
    std::vector<engine::Color> snowMapFogColors;  // 0 day, 1 night

    void Awake() override;
    void Start() override;
    void Update() override;
    void NewDay();

    // The clock read back from the saved keys, or nothing when they are absent or name no valid date.
    static std::optional<engine::DateTime> RestoreSaved();
    // How far the sun is through the day, 0 at sunrise to 1 at sunset (and after it).
    static float SunRatio(engine::TimeSpan timeOfDay, engine::TimeSpan sunrise, engine::TimeSpan sunset);

private:
    void SaveClock() const;
    void Advance();
    void TurnSun();
    void SetLights();
    float lastLoggedAmbient_ = -1.0f;
};

}  // namespace game
