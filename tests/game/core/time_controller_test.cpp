// The game clock: restoring, first-run keys, the day count, the sun, the lamps and the presets.
#include "game/core/time_controller.h"

#include <limits>

#include "engine/core/debug.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/save/save_database.h"
#include "game/core/street_lights_manager.h"
#include "game/core/weather_time_system.h"
#include "headless_engine.h"

using namespace game;
using namespace engine;
using testing_support::HeadlessEngine;

namespace {

class ClockScene : public HeadlessEngine {
public:
    TimeController* clock = nullptr;
    Light* sun = nullptr;
    Light* moon = nullptr;

    // A clock with a sun and a moon; one game minute per real second unless told otherwise.
    void Build(float multiplier = 60.0f) {
        engine.RegisterScene(1, "clock", [this, multiplier] {
            sun = GameObject::Create("sun")->AddComponent<Light>();
            moon = GameObject::Create("moon")->AddComponent<Light>();
            clock = GameObject::Create("clock")->AddComponent<TimeController>();
            clock->timeMultipler = multiplier;
            clock->sunLigth = sun;
            clock->moonLight = moon;
            clock->sunriseHour = 6;
            clock->sunsetHour = 18;
            clock->startHour = 9;
        });
        engine.LoadSceneImmediate(1);
        Frames(1);  // the clock's first frame restores it
    }
    void SetClock(int h, int m, int s = 0) { clock->currentTime = DateTime(2026, 3, 10, h, m, s); }
    int Day() const { return SaveStore::GetInt("GetDayValue"); }
};

void SaveClock(float hour, int minute, int second, int y = 2026, int mo = 3, int d = 10) {
    SaveStore::SetFloat("SavedHour", hour);
    SaveStore::SetInt("SavedMinute", minute);
    SaveStore::SetInt("SavedSecond", second);
    SaveStore::SetInt("SavedYear", y);
    SaveStore::SetInt("SavedMonth", mo);
    SaveStore::SetInt("SavedDay", d);
}

class CountsEnables : public Behaviour {
public:
    int on = 0, off = 0;
    void OnEnable() override { ++on; }
    void OnDisable() override { ++off; }
};

}  // namespace

TEST_F(ClockScene, RestoreCutsTheSavedHourAndRefusesBadDates) {
    struct Case {
        float hour;
        int minute, second, year, month, day;
        const char* expected;  // "" = starts fresh
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (const Case& c : std::vector<Case>{
             {13.75f, 45, 0, 2026, 3, 10, "2026-03-10 13:45:00"},
             {13.99f, 59, 30, 2026, 3, 10, "2026-03-10 13:59:30"},
             {13.9f, 10, 0, 2026, 3, 10, "2026-03-10 13:10:00"},   // the hour is cut, whatever the minute
             {14.0f, 59, 59, 2026, 3, 10, "2026-03-10 13:59:59"},  // 13:59:59.999 rounded up as a float
             {14.0f, 59, 58, 2026, 3, 10, "2026-03-10 14:59:58"},
             {24.0f, 59, 59, 2026, 3, 10, "2026-03-10 23:59:59"},  // 23:59:59.997
             {0.0f, 59, 59, 2026, 3, 10, "2026-03-10 00:59:59"},
             // Damaged hours are held to the day before they become an int.
             {3e9f, 12, 0, 2026, 3, 10, "2026-03-10 23:12:00"},
             {1e30f, 12, 0, 2026, 3, 10, "2026-03-10 23:12:00"},
             {inf, 12, 0, 2026, 3, 10, "2026-03-10 23:12:00"},
             {-2.5f, 12, 0, 2026, 3, 10, "2026-03-10 00:12:00"},
             {-inf, 12, 0, 2026, 3, 10, "2026-03-10 00:12:00"},
             {0.0f, 0, 0, 2024, 2, 29, "2024-02-29 00:00:00"},
             {10.5f, 30, 0, 2026, 2, 30, ""},
             {10.5f, 30, 0, 0, 0, 0, ""},
             {10.5f, 75, 0, 2026, 3, 10, ""},
         }) {
        SaveStore::DeleteAll();
        SaveClock(c.hour, c.minute, c.second, c.year, c.month, c.day);
        auto t = TimeController::RestoreSaved();
        if (std::string(c.expected).empty()) {
            EXPECT_FALSE(t) << c.hour;
        } else {
            ASSERT_TRUE(t) << c.hour;
            EXPECT_EQ(t->ToString("yyyy-MM-dd HH:mm:ss"), c.expected);
        }
    }
    SaveStore::DeleteAll();
    SaveStore::SetFloat("SavedHour", 3.0f);  // the minute and second keys are missing
    EXPECT_FALSE(TimeController::RestoreSaved());
    // A time key of another kind cannot be read, so the clock starts fresh as if it were absent.
    SaveClock(13.75f, 45, 0);
    SaveStore::SetInt("SavedHour", 17);
    EXPECT_FALSE(TimeController::RestoreSaved());
    SaveClock(13.75f, 45, 0);
    SaveStore::SetString("SavedSecond", "0");
    EXPECT_FALSE(TimeController::RestoreSaved());
}

TEST_F(ClockScene, TheDayCounterStopsAtItsLastValueInsteadOfOverflowing) {
    SaveStore::SetInt("GetDayValue", std::numeric_limits<int>::max());
    Build(0.0f);
    SetClock(23, 59, 0);
    Frames(1);
    EXPECT_EQ(Day(), std::numeric_limits<int>::max());
}

TEST_F(ClockScene, AFreshStoreStartsTodayAtTheStartHourWithTheFirstRunKeys) {
    SaveStore::SetInt("GetInvoiceDay", 40);
    LogCapture log;
    Build();
    EXPECT_EQ(clock->currentTime.Date(), DateTime::Today());
    EXPECT_EQ(clock->currentTime.hour(), 9);
    EXPECT_EQ(Day(), 1);
    EXPECT_EQ(SaveStore::GetInt("GetInvoiceDay"), 40) << "an existing invoice day is kept";
    EXPECT_FALSE(log.Contains("Kaydedilmiş zaman yüklendi"));
    Frames(1);  // the running clock is saved every frame
    EXPECT_TRUE(SaveStore::HasKey("SavedHour"));
    EXPECT_EQ(SaveStore::GetInt("SavedYear"), DateTime::Today().year());
}

TEST_F(ClockScene, TheRestoreIsLoggedAndSurvivesHoursAddedInOtherStarts) {
    SaveClock(13.75f, 45, 0);
    class AddsThreeHours : public Behaviour {
    public:
        void Start() override {
            TimeController::instance->currentTime = TimeController::instance->currentTime.AddHours(3);
        }
    };
    engine.RegisterScene(1, "highway", [] {
        GameObject::Create("road")->AddComponent<AddsThreeHours>();  // created before the clock
        GameObject::Create("clock")->AddComponent<TimeController>()->timeRunning = false;
    });
    LogCapture log;
    engine.LoadSceneImmediate(1);
    Frames(1);
    EXPECT_EQ(TimeController::instance->currentTime.hour(), 16);
    EXPECT_TRUE(log.Contains("Kaydedilmiş zaman yüklendi: Saat: 13.75, Dakika: 45, Saniye: 0"));
}

TEST_F(ClockScene, ADayIsCountedByAFrameInsideTheMinuteTwentyThreeFiftyNine) {
    Build();
    SetClock(23, 58, 30);
    Frames(60);  // one game minute per real second: through 23:59
    EXPECT_EQ(Day(), 2);
    Frames(120);  // inside 23:59 and past midnight: counted once
    EXPECT_EQ(Day(), 2);

    // A jump over 23:59 counts nothing.
    SetClock(12, 0, 0);
    Frames(1);
    SetClock(22, 0, 0);
    clock->currentTime = clock->currentTime.AddHours(3);
    Frames(1);
    EXPECT_EQ(Day(), 2);
    SetClock(23, 59, 0);
    Frames(1);
    EXPECT_EQ(Day(), 3);
    // A jump over 12:00 leaves the day counted, so the next 23:59 counts nothing either.
    SetClock(11, 0, 0);
    clock->currentTime = clock->currentTime.AddHours(2);
    Frames(1);
    SetClock(23, 59, 0);
    Frames(1);
    EXPECT_EQ(Day(), 3);

    // A stopped clock inside 23:59 counts at most once.
    SetClock(12, 0, 0);
    Frames(1);
    clock->timeRunning = false;
    SetClock(23, 59, 10);
    Frames(30);
    EXPECT_EQ(Day(), 4);
}

TEST_F(ClockScene, ReenteringTheSceneInsideTwentyThreeFiftyNineCountsAgain) {
    Build(0.0f);
    SetClock(23, 59, 5);
    Frames(2);
    EXPECT_EQ(Day(), 2);
    Build(0.0f);  // restores 23:59:05
    EXPECT_EQ(Day(), 3);
}

// Subsystems above the clock (the workers' pay day) hear each counted day through the event, and a
// listener whose object is gone hears nothing.
TEST_F(ClockScene, EachCountedDayIsAnnouncedToLiveListenersOnly) {
    Build();
    int heard = 0, heardByGone = 0;
    auto* listener = GameObject::Create("listener")->AddComponent<CountsEnables>();
    auto* gone = GameObject::Create("gone")->AddComponent<CountsEnables>();
    TimeController::dayCounted.AddListener(listener, [&heard] { ++heard; });
    TimeController::dayCounted.AddListener(gone, [&heardByGone] { ++heardByGone; });
    Destroy(gone->gameObject());
    SetClock(23, 59, 0);
    Frames(1);
    EXPECT_EQ(Day(), 2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(heardByGone, 0);
    Destroy(listener->gameObject());
    Frames(1);
}

TEST(SunRatio, FollowsTheDayAndHoldsTheSunsetPoseAtNight) {
    struct Case {
        double hour;
        float ratio;
    };
    TimeSpan rise = TimeSpan::FromHours(6), set = TimeSpan::FromHours(18);
    for (const Case& c : std::vector<Case>{{6, 0.0f}, {12, 0.5f}, {18, 1.0f}, {9, 0.25f}}) {
        EXPECT_NEAR(TimeController::SunRatio(TimeSpan::FromHours(c.hour), rise, set), c.ratio, 1e-6)
            << c.hour;
    }
    // Past sunset and before sunrise the raw ratio is above 1, which the sun clamps to its sunset pose.
    EXPECT_GT(TimeController::SunRatio(TimeSpan::FromHours(22), rise, set), 1.0f);
    EXPECT_GT(TimeController::SunRatio(TimeSpan::FromHours(3), rise, set), 1.0f);
    EXPECT_NEAR(
        TimeController::SunRatio(TimeSpan::FromHours(0), TimeSpan::FromHours(20), TimeSpan::FromHours(4)),
        0.5f, 1e-6);
    EXPECT_EQ(TimeController::SunRatio(TimeSpan::FromHours(10), rise, rise), 0.0f);
}

TEST_F(ClockScene, SunMoonAndAmbientFollowTheCurve) {
    Build(0.0f);
    clock->dayAmbientLight = Color(1, 1, 1, 1);
    clock->nightAmbientLight = Color(0, 0, 0, 0);
    SetClock(12, 0);
    Frames(1);
    EXPECT_NEAR(sun->intensity, clock->maxSunLightIntensity, 1e-4) << "noon: the sun points straight down";
    EXPECT_NEAR(moon->intensity, 0.0f, 1e-4);
    EXPECT_NEAR(RenderSettings::ambientLight.r, 1.0f, 1e-4);
    EXPECT_EQ(RenderSettings::ambientIntensity, 1.0f);
    SetClock(23, 0);
    Frames(1);
    // Night: the sunset pose has no down component, so the moon takes the curve's value at 0.
    EXPECT_NEAR(sun->intensity, 0.0f, 1e-4);
    EXPECT_NEAR(moon->intensity, clock->maxMoonLightIntensity, 1e-4);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.61f);
}

TEST_F(HeadlessEngine, LampsSwitchOnlyWhenNightOrDayBegins) {
    std::vector<CountsEnables*> bulbs;
    engine.RegisterScene(1, "street", [&] {
        auto* mgr = GameObject::Create("lamps")->AddComponent<StreetLightsManager>();
        for (int i = 0; i < 3; ++i) {
            GameObject* post = GameObject::Create("lamp");
            auto* lamp = post->AddComponent<StreetLight>();
            GameObject* bulb = GameObject::Create("bulb", post->transform());
            bulb->SetActive(false);
            lamp->streetLight = bulb->AddComponent<Light>();
            bulbs.push_back(bulb->AddComponent<CountsEnables>());
            mgr->lights.push_back(lamp);
        }
        mgr->lights.push_back(nullptr);  // a lamp missing from the scene
        auto* c = GameObject::Create("clock")->AddComponent<TimeController>();
        c->moonLight = GameObject::Create("moon")->AddComponent<Light>();
        c->timeRunning = false;
    });
    engine.LoadSceneImmediate(1);
    Light* moon = TimeController::instance->moonLight.get();
    moon->intensity = 0.0f;
    Frames(3);
    moon->intensity = 0.9f;
    Frames(5);
    for (auto* b : bulbs) EXPECT_EQ(b->on, 1);
    moon->intensity = 0.2f;
    Frames(5);
    for (auto* b : bulbs) {
        EXPECT_EQ(b->on, 1);
        EXPECT_EQ(b->off, 1);
    }
    EXPECT_FALSE(StreetLightsManager::instance->isOpened);
}

TEST_F(HeadlessEngine, WeatherPresetsFollowTheStoredPick) {
    struct Case {
        int stored;
        WeatherState weather;
        TimeState time;
    };
    for (const Case& c : std::vector<Case>{{0, WeatherState::None, TimeState::Monday},
                                           {1, WeatherState::Rain, TimeState::Fog},
                                           {2, WeatherState::None, TimeState::Night},
                                           {3, WeatherState::None, TimeState::Sunset},
                                           {5, WeatherState::Snow, TimeState::Sunset},
                                           {-1, WeatherState::Snow, TimeState::Sunset}}) {
        SaveStore::SetInt("WeatherTimeRandom", c.stored);
        WeatherTimeSystem* w = nullptr;
        {
            Engine::BuildScope scope(engine);
            w = GameObject::Create("weather")->AddComponent<WeatherTimeSystem>();
            w->weatherState = WeatherState::Snow;  // the scene's own states
            w->timeState = TimeState::Sunset;
        }
        EXPECT_EQ(w->weatherState, c.weather) << c.stored;
        EXPECT_EQ(w->timeState, c.time) << c.stored;
        Destroy(w->gameObject());
        Frames(1);
    }
}

TEST_F(HeadlessEngine, TheTimePresetsSkyAndFogReplaceTheWeathers) {
    SaveStore::SetInt("WeatherTimeRandom", 1);
    GameObject* rain = GameObject::Create("rain");
    rain->SetActive(false);
    GameObject* fogLight = GameObject::Create("fog light");
    fogLight->SetActive(false);
    {
        Engine::BuildScope scope(engine);
        auto* w = GameObject::Create("weather")->AddComponent<WeatherTimeSystem>();
        w->weatherDatas = {
            {WeatherState::Rain, rain, nullptr, nullptr, true, 0.02f, Color(0.3f, 0.3f, 0.3f)}};
        w->timeDatas = {{TimeState::Fog, fogLight, nullptr, true, 0.05f, Color(0.8f, 0.8f, 0.8f), 0.7f},
                        {TimeState::Night, nullptr, nullptr, false, 0.0f, Color(), 0.2f}};
    }
    Frames(1);
    EXPECT_TRUE(rain->activeSelf());
    EXPECT_TRUE(fogLight->activeSelf());
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.05f);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 0.7f);
}

// Keys of the wrong kind count as absent at the clock's start: an int "SavedHour" gives a fresh clock
// at the start hour (not 00:19:40 from a default hour and the stored minute and second), and a first-run
// counter of another kind is created afresh.
TEST_F(ClockScene, KeysOfTheWrongKindStartTheClockFresh) {
    SaveClock(17.33f, 19, 40);
    SaveStore::SetInt("SavedHour", 17);
    SaveStore::SetFloat("GetDayValue", 4.0f);
    Build();
    EXPECT_EQ(clock->currentTime.Date(), DateTime::Today());
    EXPECT_EQ(clock->currentTime.ToString("HH:mm"), "09:00");
    EXPECT_EQ(Day(), 1);
}
