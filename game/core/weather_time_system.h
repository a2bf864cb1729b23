#pragma once
// Weather and time-of-day presets of a drive scene. The random mission offer stores its pick in
// "WeatherTimeRandom" (0 clear day, 1 rain in fog, 2 night, 3 sunset; anything else keeps the scene's
// own states); at the scene's first frame the matching weather records, then the time records, set the
// sky, the fog and the ambient light and switch their objects on. The time preset runs second, so its
// sky and fog stand.
//
// WeatherTimeDatas holds the presets' names and icons for the mission cards; WeatherEffect keeps the
// weather particles over the player.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/core/catalogue_file.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

enum class WeatherState : int { None = 0, Sun = 1, Rain = 2, Snow = 3 };
enum class TimeState : int { Monday = 0, Sunset = 1, Night = 2, Fog = 3 };

struct WeatherData {
    WeatherState state = WeatherState::None;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::GameObject> light;
    std::shared_ptr<engine::Material> skybox;
    bool isFog = false;
    float fogDensity = 0.0f;
    engine::Color fogColor;
};

struct TimeData {
    TimeState state = TimeState::Monday;
    engine::Ref<engine::GameObject> light;
    std::shared_ptr<engine::Material> skybox;
    bool isFog = false;
    float fogDensity = 0.0f;
    engine::Color fogColor;
    float intensityMultipler = 1.0f;
};

class WeatherTimeSystem : public engine::Behaviour {
public:
    WeatherState weatherState = WeatherState::None;
    TimeState timeState = TimeState::Monday;
    std::vector<WeatherData> weatherDatas;
    std::vector<TimeData> timeDatas;

    void Awake() override;
    void Start() override;
    void ChangeWeather(int nowState);
    void ChangeTime(int nowState);
};

struct WeatherDatas {
    std::string weatherIcon;
    LocalizedText weatherNames;
};

struct TimeDatas {
    std::string timeIcon;
    LocalizedText timeNames;
};

class WeatherTimeDatas : public engine::Behaviour {
public:
    static inline engine::Ref<WeatherTimeDatas> instance;
    std::vector<WeatherDatas> weathers;
    std::vector<TimeDatas> timeDatas;
    void Awake() override;
};

class WeatherEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> playerTransform;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
