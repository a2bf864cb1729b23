#include "game/scenes/clock_scene.h"

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/graphic.h"
#include "game/core/event_manager.h"
#include "game/core/sleeping_manager.h"
#include "game/core/street_lights_manager.h"
#include "game/core/text_ids.h"
#include "game/core/time_controller.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;
using ui::Place;

void BuildClockStreetScene() {
    kit::MainCamera({1, 7, -24}, {0, 2, 10});
    kit::Ground();
    kit::Primitive(PrimitiveType::Cube, "Road", {0, 0.02f, 10}, {8, 0.04f, 80},
                   Color(0.25f, 0.25f, 0.27f, 1.0f));
    for (int i = 0; i < 4; ++i) {
        kit::Primitive(PrimitiveType::Cube, "House" + std::to_string(i), {-12.0f, 3.0f, -5.0f + 12.0f * i},
                       {8, 6, 8}, Color(0.75f - 0.08f * i, 0.62f, 0.5f, 1.0f));
    }
    RenderSettings::skybox = RenderSettings::DefaultSkybox();

    Light* sun = kit::Sun({50, 0, 0}, 1.0f);
    Light* moon = kit::Sun({120, 30, 0}, 0.0f);
    moon->gameObject()->name = "Moon";
    moon->color = Color(0.55f, 0.62f, 0.85f, 1.0f);

    auto* lamps = GameObject::Create("StreetLightsManager")->AddComponent<StreetLightsManager>();
    for (int i = 0; i < 6; ++i) {
        float z = -10.0f + 8.0f * i;
        GameObject* post =
            kit::Primitive(PrimitiveType::Cylinder, "LampPost" + std::to_string(i), {5.0f, 2.5f, z},
                           {0.2f, 2.5f, 0.2f}, Color(0.3f, 0.3f, 0.32f, 1.0f));
        auto* lamp = post->AddComponent<StreetLight>();
        GameObject* bulb = GameObject::Create("Bulb", nullptr);
        bulb->transform()->SetPosition({4.5f, 5.2f, z});
        auto* light = bulb->AddComponent<Light>();
        light->type = LightType::Point;
        light->range = 12.0f;
        light->intensity = 2.0f;
        light->color = Color(1.0f, 0.85f, 0.55f, 1.0f);
        GameObject* glow = kit::Primitive(PrimitiveType::Sphere, "Glow", vec3::zero, Vector3(0.5f),
                                          Color(1.0f, 0.9f, 0.6f, 1.0f), bulb->transform());
        glow->GetComponent<MeshRenderer>()->material()->shader = "Unlit";  // a lamp shines; nothing lights it
        bulb->SetActive(false);
        lamp->streetLight = light;
        lamps->lights.push_back(lamp);
    }

    GameObject* canvas = ui::Canvas("Canvas");
    Transform* c = canvas->transform();
    auto* clock = GameObject::Create("TimeController")->AddComponent<TimeController>();
    clock->sunLigth = sun;
    clock->moonLight = moon;
    clock->timeMultipler = 240.0f;  // a game day in six real minutes, to watch it turn
    clock->startHour = 17.0f;
    clock->timeText = ui::Label(c, "TimeText", {{1.0f, 1.0f}, {-110, -45}, {180, 60}}, -1, 40);

    kit::Fade();
    auto* sleep = GameObject::Create("SleepingManager")->AddComponent<SleepingManager>();
    GameObject* chooser = ui::Modal("SleepCountPanel");
    Transform* p =
        ui::Panel(chooser->transform(), "SleepCountBox", {{0.5f, 0.5f}, {0, 0}, {520, 300}})->transform();
    ui::Label(p, "SleepQuestion", {{0.5f, 1.0f}, {0, -50}, {480, 60}}, kTextSleepHours, 28);
    ui::Button(
        p, "MinusHourButton", {{0.5f, 0.5f}, {-140, 0}, {80, 70}}, -1, sleep, [sleep] { sleep->MinusHour(); },
        "-");
    sleep->timeCountText = ui::Label(p, "HoursText", {{0.5f, 0.5f}, {0, 0}, {120, 70}}, -1, 44);
    ui::Button(
        p, "PlusHourButton", {{0.5f, 0.5f}, {140, 0}, {80, 70}}, -1, sleep, [sleep] { sleep->PlusHour(); },
        "+");
    ui::Button(p, "SleepButton", {{0.5f, 0.0f}, {-110, 55}, {200, 60}}, kTextSleep, sleep,
               [sleep] { sleep->SleepButton(); });
    ui::Button(p, "CloseSleepButton", {{0.5f, 0.0f}, {110, 55}, {200, 60}}, kTextClose, sleep,
               [sleep] { sleep->CloseSleepPanel(); });
    // The sleep screen is a modal layer of its own, opaque: nothing of the street shows or answers.
    GameObject* sleeping = ui::Modal("SleepingPanel", Color(0.02f, 0.02f, 0.06f, 1.0f));
    ui::Label(sleeping->transform(), "SleepingText", {{0.5f, 0.5f}, {0, 0}, {600, 80}}, kTextSleeping, 40);
    sleep->sleepingCountPanel = chooser;
    sleep->sleepingPanel = sleeping;
    // Until the house exists, a button stands in for the bed: it opens the chooser at 1 hour.
    ui::Button(c, "BedButton", {{0.0f, 0.0f}, {130, 60}, {220, 60}}, kTextBed, sleep, [sleep, chooser] {
        sleep->plusTime = 1;
        chooser->SetActive(true);
    });
    auto* events = GameObject::Create("EventManager")->AddComponent<EventManager>();
    ui::Button(c, "MainMenuButton", {{1.0f, 0.0f}, {-130, 60}, {220, 60}}, kTextMainMenu, events,
               [events] { events->ChangeScene(kMainMenuScene); });
}

}  // namespace game
