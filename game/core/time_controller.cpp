#include "game/core/time_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/game_days.h"
#include "game/core/save_keys.h"
#include "game/core/scene_singleton.h"
#include "game/core/street_lights_manager.h"

namespace game {
using namespace engine;

namespace {

// A float as the log shows it: the shortest text that reads back as the same float.
std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Whether `key` holds a value of its own kind: the restore trusts only keys it can read as what they
// are meant to be, so a key of another kind counts as absent.
bool Stored(const SaveKey& key) {
    return SaveStore::HasKey(key, key.kind);
}

const Color& Pick(const std::vector<Color>& colors, size_t i, const Color& fallback) {
    return i < colors.size() ? colors[i] : fallback;
}

}  // namespace

void TimeController::Awake() {
    TakeInstance(instance, this);
}

std::optional<DateTime> TimeController::RestoreSaved() {
    if (!Stored(keys::kSavedHour) || !Stored(keys::kSavedMinute) || !Stored(keys::kSavedSecond))
        return std::nullopt;
    float savedHour = SaveStore::GetFloat(keys::kSavedHour);
    int minute = SaveStore::GetInt(keys::kSavedMinute);
    int second = SaveStore::GetInt(keys::kSavedSecond);
    if (std::isnan(savedHour) || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    // The hour is "SavedHour" (hours with the minutes and seconds as a fraction) cut to a whole hour.
    // As a float it can round up to the next hour (13:59:59.999 is stored as 14.0): a whole hour read
    // with 59:59 is the end of the hour before. All of it in double, clamped to a time of day before it
    // becomes an int, so a damaged 3e9 or 1e30 is 23:xx and never an overflow.
    const double saved = savedHour;
    double hour = std::trunc(saved);
    if (minute == 59 && second == 59 && hour == saved && hour >= 1.0) hour -= 1.0;
    hour = std::clamp(hour, 0.0, 23.0);
    auto t = DateTime::TryCreate(SaveStore::GetInt(keys::kSavedYear), SaveStore::GetInt(keys::kSavedMonth),
                                 SaveStore::GetInt(keys::kSavedDay), static_cast<int>(hour), minute, second);
    if (t) {
        Debug::Log("Kaydedilmiş zaman yüklendi: Saat: " + FloatText(savedHour) +
                   ", Dakika: " + std::to_string(minute) + ", Saniye: " + std::to_string(second));
    }
    return t;
}

void TimeController::Start() {
    if (auto saved = RestoreSaved()) {
        skyboxBlendFactor = SaveStore::GetFloat(keys::kSkyboxBlendSave);
        currentTime = *saved;
    } else {
        if (SaveStore::HasKey(keys::kSavedHour))
            Debug::LogWarning("clock: the saved time cannot be restored; starting from today");
        currentTime = DateTime::Today().AddHours(startHour);
    }
    if (!SaveStore::HasKey(keys::kGetDayValue, keys::kGetDayValue.kind))
        SaveStore::SetInt(keys::kGetDayValue, 1);
    if (!SaveStore::HasKey(keys::kGetInvoiceDay, keys::kGetInvoiceDay.kind))
        SaveStore::SetInt(keys::kGetInvoiceDay, 15);
    sunriseTime = TimeSpan::FromHours(sunriseHour);
    sunsetTime = TimeSpan::FromHours(sunsetHour);
}

void TimeController::Update() {
    // The ambient intensity is logged when it changes, not every frame: enough to follow day and night
    // without burying every other line.
    if (RenderSettings::ambientIntensity != lastLoggedAmbient_) {
        lastLoggedAmbient_ = RenderSettings::ambientIntensity;
        Debug::Log("ambient intensity " + FloatText(lastLoggedAmbient_));
    }
    if (timeRunning) {
        SaveClock();
        Advance();
        TurnSun();
        SetLights();
    }

    float moon = moonLight ? moonLight->intensity : 0.0f;
    StreetLightsManager* lamps = StreetLightsManager::instance.get();
    if (moon > 0.5f) {
        RenderSettings::ambientIntensity = 0.61f;
        if (isSnow) RenderSettings::fogColor = Pick(snowMapFogColors, 1, RenderSettings::fogColor);
        if (lamps != nullptr && !lamps->isOpened) lamps->OpenLights();
    } else {
        RenderSettings::ambientIntensity = 1.0f;
        if (isSnow) RenderSettings::fogColor = Pick(snowMapFogColors, 0, RenderSettings::fogColor);
        if (lamps != nullptr && lamps->isOpened) lamps->CloseLights();
    }

    float dt = Time::deltaTime();
    if (moon > 0.1f && skyboxBlendFactor < 1.0f) {
        skyboxBlendFactor += 0.1f * dt;
    } else if (moon <= 0.1f && skyboxBlendFactor > 0.0f) {
        skyboxBlendFactor -= 0.1f * dt;
    }

    if (currentTime.hour() == 23 && currentTime.minute() == 59 && !isNewDay) {
        isNewDay = true;
        NewDay();
    }
    if (currentTime.hour() == 12 && currentTime.minute() == 0) isNewDay = false;

    if (RenderSettings::skybox) RenderSettings::skybox->SetFloat("_Blend", skyboxBlendFactor);
}

void TimeController::SaveClock() const {
    SaveStore::SetFloat(keys::kSkyboxBlendSave, skyboxBlendFactor);
    SaveStore::SetFloat(keys::kSavedHour, static_cast<float>(currentTime.TimeOfDay().TotalHours()));
    SaveStore::SetInt(keys::kSavedMinute, currentTime.minute());
    SaveStore::SetInt(keys::kSavedSecond, currentTime.second());
    SaveStore::SetInt(keys::kSavedDay, currentTime.day());
    SaveStore::SetInt(keys::kSavedMonth, currentTime.month());
    SaveStore::SetInt(keys::kSavedYear, currentTime.year());
}

void TimeController::Advance() {
    float seconds = Time::deltaTime() * timeMultipler;  // the single-precision product
    currentTime =
        currentTime.AddMilliseconds(static_cast<double>(std::llround(static_cast<double>(seconds) * 1000.0)));
    if (Text* t = timeText.get()) t->SetText(currentTime.ToString("HH:mm"));
}

float TimeController::SunRatio(TimeSpan timeOfDay, TimeSpan sunrise, TimeSpan sunset) {
    const TimeSpan day = TimeSpan::FromHours(24);
    TimeSpan length = sunset - sunrise;
    if (length < TimeSpan()) length = length + day;
    TimeSpan elapsed = timeOfDay - sunrise;
    if (elapsed < TimeSpan()) elapsed = elapsed + day;
    // Sunrise equal to sunset leaves no day to be through: the sun stays at its sunrise pose.
    if (length.TotalMinutes() <= 0.0) return 0.0f;
    return static_cast<float>(elapsed.TotalMinutes() / length.TotalMinutes());
}

void TimeController::TurnSun() {
    if (!sunLigth) return;
    float ratio = Mathf::Clamp01(SunRatio(currentTime.TimeOfDay(), sunriseTime, sunsetTime));
    sunLigth->transform()->SetRotation(quat::AngleAxis(180.0f * ratio, vec3::right));
}

void TimeController::SetLights() {
    float d = sunLigth ? glm::dot(sunLigth->transform()->forward(), vec3::down) : 0.0f;
    float w = Mathf::Clamp01(lightChangeCurve.Evaluate(d));
    if (sunLigth) sunLigth->intensity = maxSunLightIntensity * w;
    if (moonLight) moonLight->intensity = maxMoonLightIntensity * (1.0f - w);
    const Color& n = nightAmbientLight;
    const Color& dd = dayAmbientLight;
    RenderSettings::ambientLight = {n.r + (dd.r - n.r) * w, n.g + (dd.g - n.g) * w, n.b + (dd.b - n.b) * w,
                                    n.a + (dd.a - n.a) * w};
}

void TimeController::NewDay() {
    SaveStore::SetInt(keys::kGetDayValue, AddDays(SaveStore::GetInt(keys::kGetDayValue), 1));
    dayCounted.Invoke();
}

}  // namespace game
