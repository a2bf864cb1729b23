/*
 * Turns a saved preset number into a weather and a time state, then writes the records matching
 * them into the global RenderSettings. Awake only picks the states; Start applies them through
 * ChangeWeather and ChangeTime, which share one helper for sky and fog. The other two components
 * stand apart: one registers a scene-wide instance, the other moves its object along with the
 * player.
 */
#include "game/core/weather_time_system.h"

#include "engine/core/game_object.h"
#include "engine/render/render_settings.h"
#include "engine/save/save_database.h"
#include "game/core/save_keys.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

namespace {
// A record without a skybox keeps the current one, but its fog values overwrite the old ones even
// when isFog is false.
template <typename Record>
void ApplySkyAndFog(const Record& r) {
    if (r.skybox) RenderSettings::skybox = r.skybox;
    RenderSettings::fog = r.isFog;
    RenderSettings::fogDensity = r.fogDensity;
    RenderSettings::fogColor = r.fogColor;
}
}  // namespace

void WeatherTimeSystem::Awake() {
    struct Preset {
        WeatherState weather;
        TimeState time;
    };
    // The saved number is the index into this table, so the order must not change: 1 gives Rain
    // with Fog.
    static constexpr Preset kPresets[] = {{WeatherState::None, TimeState::Monday},
                                          {WeatherState::Rain, TimeState::Fog},
                                          {WeatherState::None, TimeState::Night},
                                          {WeatherState::None, TimeState::Sunset}};
    int pick = SaveStore::GetInt(keys::kWeatherTimeRandom);
    if (pick >= 0 && pick < 4) {
        weatherState = kPresets[pick].weather;
        timeState = kPresets[pick].time;
    }
}

void WeatherTimeSystem::Start() {
    ChangeWeather(static_cast<int>(weatherState));
    ChangeTime(static_cast<int>(timeState));
}

void WeatherTimeSystem::ChangeWeather(int nowState) {
    // The loop has no early exit: records sharing a state all apply, and the last one's fog
    // stands.
    for (const WeatherData& w : weatherDatas) {
        if (static_cast<int>(w.state) != nowState) continue;
        ApplySkyAndFog(w);
        if (w.particle) w.particle->SetActive(true);
        if (w.light) w.light->SetActive(true);
    }
}

void WeatherTimeSystem::ChangeTime(int nowState) {
    for (const TimeData& t : timeDatas) {
        if (static_cast<int>(t.state) != nowState) continue;
        ApplySkyAndFog(t);
        RenderSettings::ambientIntensity = t.intensityMultipler;
        if (t.light) t.light->SetActive(true);
    }
}

void WeatherTimeDatas::Awake() {
    TakeInstance(instance, this);
}

void WeatherEffect::Start() {
    GameObject* player = GameObject::FindWithTag("Player");
    playerTransform = player ? player->transform() : nullptr;
}

void WeatherEffect::LateUpdate() {
    // Without a player (a scene with no walker) the particles stay where the scene put them.
    Transform* p = playerTransform.get();
    if (p == nullptr) return;
    Vector3 here = transform()->position();
    Vector3 there = p->position();
    // Only x and z follow the player; the object keeps its own height.
    transform()->SetPosition(Vector3(there.x, here.y, there.z));
}

}  // namespace game
