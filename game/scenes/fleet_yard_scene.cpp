/*
 * Builds the yard scene and runs its vehicle picker. BuildFleetYardScene fills the vehicle
 * catalogue first, then makes the walker, the driving switch and the picker's canvas, whose
 * buttons call back into FleetYardPicker. A change of choice ends in Show, which replaces the
 * vehicle on the pad and rewrites the labels from GameData. Drive hands that same vehicle to
 * GeneralCarManager, and Update reads the manager's state to hide the panel during a drive.
 */
#include "game/scenes/fleet_yard_scene.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/language_manager.h"
#include "game/core/text_ids.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/hub/player_code.h"
#include "game/hub/walking_player.h"
#include "game/scenes/driving_ui.h"
#include "game/scenes/game_data.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/ui_builder.h"
#include "game/scenes/walking_zones.h"

namespace game {
using namespace engine;
using ui::Place;

namespace {

// The yard's vehicle picker: a category tab, Next/Back through the category, and Drive. The vehicle
// on show stands ready on the pad (trailer coupled, cargo loaded); Drive takes the player into it.
class FleetYardPicker : public Behaviour {
public:
    Ref<GameObject> panel;
    Ref<Text> titleText, priceText, speedText, payloadText, partsText;
    Vector3 pad{0.0f, 0.05f, 0.0f};  // where the chosen vehicle stands, facing +Z down the road
    // Category and index together name one catalogue entry. SelectCategory resets index to 0 and
    // Step wraps it, so it stays below Count() whenever the category has vehicles.
    int category = 0;
    int index = 0;
    Ref<MainVehicleScript> shown;

    // The first vehicle waits for Start because the builder sets the pad, the panel and the labels
    // only after it has added this component.
    void Start() override { Show(); }

    void Update() override {
        if (Input::GetKeyDown(KeyCode::Escape)) SceneManager::LoadScene(kMainMenuScene);
        // Back on foot: the picker is offered again.
        GeneralCarManager* m = GeneralCarManager::instance.get();
        const bool driving = m != nullptr && m->activeCar && m->activeCar->enteredCar;
        // This script sits on the canvas, not on the panel, so hiding the panel leaves Update
        // running to show it again.
        if (GameObject* p = panel.get()) p->SetActive(!driving);
    }

    void SelectCategory(int c) {
        category = c;
        index = 0;
        Show();
    }
    void Next() { Step(1); }
    void Back() { Step(-1); }
    void Drive() {
        GeneralCarManager* m = GeneralCarManager::instance.get();
        if (m == nullptr || !shown) return;
        // The vehicle driven off stays in shown, so picking another one after stepping out removes
        // it wherever it was left.
        m->EnterCar(shown->gameObject());
    }

private:
    int Count() const {
        const VehiclePrefabs* c = VehiclePrefabs::instance.get();
        const std::vector<Trucks>* list = c != nullptr ? c->List(category) : nullptr;
        return list != nullptr ? static_cast<int>(list->size()) : 0;
    }
    void Step(int by) {
        const int n = Count();
        if (n == 0) return;
        // Adding n before the second remainder keeps the index from going negative, as -1 % 5 is
        // -1 in C++: Back from index 0 of 5 gives (-1 + 5) % 5 = 4, and Next from 4 gives 0.
        index = ((index + by) % n + n) % n;
        Show();
    }
    void Show() {
        // The trailer is an object of its own, reached through the old vehicle, so it has to be
        // destroyed along with it or it would stay on the pad.
        if (MainVehicleScript* old = shown.get()) {
            if (GameObject* trailer = old->trailerObject.get()) Destroy(trailer);
            Destroy(old->gameObject());
        }
        shown = SpawnForDrive(category, index, pad);
        if (MainVehicleScript* mvs = shown.get())
            if (auto* car = mvs->GetComponent<VehicleController>()) car->canControl = false;
        const VehicleSpec* desc = GameData::Get().vehicles.Find(category, index);
        // The vehicle has already been replaced by now; without a catalogue entry the labels keep
        // their previous text.
        if (desc == nullptr) return;
        const int language = LanguageManager::CurrentLanguage();
        // A language number outside the table falls back to 1. The check comes before the cast,
        // which would turn a negative number into a huge index.
        const auto lang = static_cast<size_t>(language >= 0 && language < kLanguageCount ? language : 1);
        // The category is added to the text id, so the category names must hold consecutive ids
        // from kTextPickups on, in tab order.
        if (Text* t = titleText.get())
            t->SetText(GameData::Get().Text(kTextPickups + category)[lang] + "  " +
                       std::to_string(index + 1) + " / " + std::to_string(Count()));
        if (Text* t = priceText.get()) t->SetText(std::to_string(desc->price));
        if (Text* t = speedText.get()) t->SetText(std::to_string(static_cast<int>(desc->speedValue)));
        if (Text* t = payloadText.get()) {
            // std::to_string writes six decimals and the cut keeps one without rounding: 2.79
            // becomes "2.790000", then "2.7".
            std::string s = std::to_string(desc->loadValue);
            t->SetText(s.substr(0, s.find('.') + 2));
        }
        std::string parts;
        const auto& types = GameData::Get().vehicles.partTypes;
        for (size_t p = 0; p < desc->partsPrices.size() && p < types.size(); ++p) {
            if (!desc->partsPrices[p]) continue;
            if (!parts.empty()) parts += ", ";
            parts += types[p].name[lang];
        }
        if (Text* t = partsText.get())
            t->SetText(parts.empty() ? GameData::Get().Text(kTextNoParts)[lang] : parts);
    }
};

Text* InfoRow(Transform* p, const std::string& name, int caption, float y, float height = 36.0f) {
    Text* c = ui::Label(p, name + "Caption", {{0.0f, 1.0f}, {130, y}, {220, 36}}, caption, 20);
    c->alignment = TextAnchor::MiddleLeft;
    // Extra height goes downwards: a 90 high box for y -330 is centred on -357, so its top edge
    // stays level with that of a 36 high one.
    Text* v = ui::Label(p, name + "Value", {{0.0f, 1.0f}, {390, y - 0.5f * (height - 36.0f)}, {300, height}},
                        -1, 22);
    v->alignment = TextAnchor::UpperLeft;
    return v;
}

}  // namespace

void BuildFleetYardScene(const BuiltLevel& level) {
    kit::Fade();
    GameObject* pad = level.Require("VehiclePad");
    GameObject* start = level.Require("WalkerStart");

    auto* catalogue = GameObject::Create("VehiclePrefabs")->AddComponent<VehiclePrefabs>();
    catalogue->Fill(GameData::Get().vehicles);

    // The walking player, beside the pad, looking at the vehicle on show; E at a parked vehicle gets in.
    GameObject* walker = GameObject::Create("Player");
    if (start != nullptr)
        walker->transform()->SetPositionAndRotation(start->transform()->position(),
                                                    start->transform()->rotation());
    MakeWalkingPlayer(*walker);
    auto* player = walker->GetComponent<PlayerCode>();
    player->mobile = Input::touchMode();
    // The yard's picker needs the pointer, so the cursor stays free here.
    BuildOnFootScreen(player, nullptr, nullptr, false);
    BuildDrivingSwitch(player);

    // The picker.
    GameObject* canvas = ui::Canvas("FleetYardCanvas");
    Transform* c = canvas->transform();
    auto* picker = canvas->AddComponent<FleetYardPicker>();
    if (pad != nullptr) picker->pad = pad->transform()->position();
    GameObject* panel = ui::Panel(c, "PickerPanel", {{0.0f, 1.0f}, {300, -265}, {560, 500}});
    Transform* p = panel->transform();
    picker->panel = panel;
    ui::Label(p, "Title", {{0.5f, 1.0f}, {0, -36}, {520, 50}}, kTextFleetYard, 32);
    const int tabs[3] = {kTextPickups, kTextTrucks, kTextBigTrucks};
    const char* tabNames[3] = {"PickupsTab", "TrucksTab", "BigTrucksTab"};
    // The lambda copies cat because a click comes after the loop has ended. The offsets -180, 0
    // and 180 leave a gap of 10 between tabs 170 wide.
    for (int cat = 0; cat < 3; ++cat)
        ui::Button(p, tabNames[cat], {{0.5f, 1.0f}, {-180.0f + 180.0f * cat, -100}, {170, 50}}, tabs[cat],
                   picker, [picker, cat] { picker->SelectCategory(cat); });
    picker->titleText = ui::Label(p, "VehicleTitle", {{0.5f, 1.0f}, {0, -160}, {520, 44}}, -1, 28);
    picker->priceText = InfoRow(p, "Price", kTextPrice, -210);
    picker->speedText = InfoRow(p, "Speed", kTextTopSpeed, -250);
    picker->payloadText = InfoRow(p, "Payload", kTextPayload, -290);
    picker->partsText = InfoRow(p, "Parts", kTextParts, -330, 90.0f);
    picker->partsText->wrap = true;
    ui::Button(p, "BackButton", {{0.5f, 0.0f}, {-180, 50}, {160, 56}}, kTextBack, picker,
               [picker] { picker->Back(); });
    ui::Button(p, "DriveButton", {{0.5f, 0.0f}, {0, 50}, {170, 56}}, kTextDrive, picker,
               [picker] { picker->Drive(); });
    ui::Button(p, "NextButton", {{0.5f, 0.0f}, {180, 50}, {160, 56}}, kTextNext, picker,
               [picker] { picker->Next(); });
    ui::Label(p, "WalkHint", {{0.5f, 0.0f}, {0, -24}, {540, 36}}, kTextWalkHint, 20);
    // The parent is the canvas, not the panel, so this button stays on screen while the picker is
    // hidden during a drive.
    ui::Button(c, "MainMenuButton", {{1.0f, 0.0f}, {-130, 50}, {220, 60}}, kTextMainMenu, picker,
               [] { SceneManager::LoadScene(kMainMenuScene); });
}

}  // namespace game
