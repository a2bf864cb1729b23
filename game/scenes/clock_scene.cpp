/*
 * Sets a loaded street running through day and night: the level supplies the lights, and this code
 * adds the managers that drive them and the UI that talks to the managers. A manager with buttons
 * is created before them, because their callbacks capture its pointer. Control then runs from a
 * press to the manager, which holds pointers to the labels and panels it works on.
 */
#include "game/scenes/clock_scene.h"

#include "engine/render/light.h"
#include "engine/ui/graphic.h"
#include "game/core/event_manager.h"
#include "game/core/sleeping_manager.h"
#include "game/core/street_lights_manager.h"
#include "game/core/text_ids.h"
#include "game/core/time_controller.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;
using ui::Place;

void BuildClockStreetScene(const BuiltLevel& level) {
    auto* lamps = GameObject::Create("StreetLightsManager")->AddComponent<StreetLightsManager>();
    // Lamps are gathered by type, so a level without them just leaves the list empty, while the
    // sun and moon are looked up by name.
    for (StreetLight* lamp : level.All<StreetLight>()) lamps->lights.emplace_back(lamp);
    Light* sun = level.Require<Light>("Sun");
    Light* moon = level.Require<Light>("Moon");

    GameObject* canvas = ui::Canvas("Canvas");
    Transform* c = canvas->transform();
    auto* clock = GameObject::Create("TimeController")->AddComponent<TimeController>();
    clock->sunLigth = sun;
    clock->moonLight = moon;
    // At this rate a game hour takes 3600 / 240 = 15 real seconds.
    clock->timeMultipler = 240.0f;  // a game day in six real minutes, to watch it turn
    clock->startHour = 17.0f;
    clock->timeText = ui::Label(c, "TimeText", {{1.0f, 1.0f}, {-110, -45}, {180, 60}}, -1, 40);

    kit::Fade();
    auto* sleep = GameObject::Create("SleepingManager")->AddComponent<SleepingManager>();
    GameObject* chooser = ui::Modal("SleepCountPanel");
    Transform* p =
        ui::Panel(chooser->transform(), "SleepCountBox", {{0.5f, 0.5f}, {0, 0}, {520, 300}})->transform();
    ui::Label(p, "SleepQuestion", {{0.5f, 1.0f}, {0, -50}, {480, 60}}, kTextSleepHours, 28);
    // The sign is a literal passed after the callback, with -1 in place of a text id, so it needs
    // no translated text.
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
    // The callbacks above hold the manager rather than the panels, so filling these in after the
    // buttons exist is soon enough.
    sleep->sleepingCountPanel = chooser;
    sleep->sleepingPanel = sleeping;
    // Until the house exists, a button stands in for the bed: it opens the chooser at 1 hour.
    ui::Button(c, "BedButton", {{0.0f, 0.0f}, {130, 60}, {220, 60}}, kTextBed, sleep, [sleep, chooser] {
        // Set before the panel opens, so a count left from an earlier visit does not carry over.
        sleep->plusTime = 1;
        chooser->SetActive(true);
    });
    auto* events = GameObject::Create("EventManager")->AddComponent<EventManager>();
    ui::Button(c, "MainMenuButton", {{1.0f, 0.0f}, {-130, 60}, {220, 60}}, kTextMainMenu, events,
               [events] { events->ChangeScene(kMainMenuScene); });
}

}  // namespace game
