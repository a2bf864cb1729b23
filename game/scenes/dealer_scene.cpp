/*
 * Builds the dealer's managers and its user interface in code and hands the finished pieces to
 * GarageSellManager, whose methods the buttons then call. The managers come first, then the
 * stage's transforms and camera, then the canvas, because later steps store pointers to earlier
 * objects or write into their fields. Part rows are not made here: the manager receives
 * BuildPartRow as a function, and a row built by it reports its presses through its own
 * PartsUIScript. A small component on the canvas rescales three of the controls when touch mode
 * changes.
 */
#include "game/scenes/dealer_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/vehicle/orbit_camera.h"
#include "game/core/money_manager.h"
#include "game/core/text_ids.h"
#include "game/fleet/garage_sell_manager.h"
#include "game/fleet/orbit_drag_field.h"
#include "game/fleet/parts_ui_script.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/scenes/game_data.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;
using ui::Place;

namespace {

const Color kRowColor{0.16f, 0.19f, 0.25f, 1.0f};
const Color kTickColor{0.2f, 0.75f, 0.35f, 1.0f};
constexpr float kTouchScale = 1.3f;  // the same controls, larger under a finger

// A stand-in picture per part type: a rounded badge in a colour of its own.
std::shared_ptr<Sprite> PartIcon(int part) {
    static const Color kColors[] = {{0.45f, 0.75f, 0.95f, 1.0f},
                                    {1.0f, 0.78f, 0.2f, 1.0f},
                                    {0.7f, 0.72f, 0.78f, 1.0f},
                                    {0.55f, 0.85f, 0.45f, 1.0f},
                                    {0.9f, 0.5f, 0.35f, 1.0f}};
    // The colours repeat after five parts, so part 5 gets the colour of part 0; the sprite's name
    // still tells them apart.
    const Color c = kColors[static_cast<size_t>(part) % std::size(kColors)];
    constexpr int kSize = 32;
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distances are doubled so that the centre, 15.5, stays a whole number. Past 22 from
            // the centre the corner arc begins, with radius 9 (81 squared). Pixel (0, 16) gives dx
            // 9, dy 0, so 81 and filled; pixel (1, 1) gives 7 and 7, so 98 and clear.
            const int dx = std::max(std::abs(2 * x - 31) - 22, 0);
            const int dy = std::max(std::abs(2 * y - 31) - 22, 0);
            texture->SetPixel(x, y, dx * dx + dy * dy <= 81 ? c : Color(c.r, c.g, c.b, 0.0f));
        }
    texture->Apply();
    return Sprite::Create("part_icon_" + std::to_string(part), texture);
}

// One row of the parts panel: picture, name and the owned tick; pressing it previews the part.
void BuildPartRow(GameObject& row) {
    // The row is wired to itself: the press handler, the picture, the name and the tick all belong
    // to the PartsUIScript on the same object, so whoever calls this needs just that component to
    // fill the row.
    RectTransform* rt = RequireRectTransform(&row);
    rt->sizeDelta = {400.0f, 52.0f};
    row.AddComponent<Image>()->color = kRowColor;
    auto* script = row.AddComponent<PartsUIScript>();
    auto* button = row.AddComponent<Button>();
    button->onClick.AddListener(script, [script] { script->OpenPartFunction(); });
    Transform* t = row.transform();
    GameObject* icon = ui::Panel(t, "Icon", {{0.0f, 0.5f}, {34, 0}, {40, 40}}, Color::white());
    // The picture lies over the row's button; with raycasts off, a press on it goes to the button
    // instead of stopping here. The tick below is treated the same way.
    icon->GetComponent<Image>()->raycastTarget = false;
    script->partsImage = icon->GetComponent<Image>();
    Text* name = ui::Label(t, "Name", {{0.0f, 0.5f}, {200, 0}, {260, 48}}, -1, 22);
    name->alignment = TextAnchor::MiddleLeft;
    script->partsText = name;
    GameObject* tick = ui::Panel(t, "Tick", {{1.0f, 0.5f}, {-34, 0}, {30, 30}}, kTickColor);
    tick->GetComponent<Image>()->raycastTarget = false;
    tick->SetActive(false);
    script->tickObject = tick;
}

// The dealer's controls grow under a finger, also when the window turns to touch after the scene
// was built (a first touch on the screen).
class TouchSizedControls : public Behaviour {
public:
    // Refs, tested before use, so a control that is gone is skipped. The scale is overwritten, not
    // multiplied, so a control listed here cannot keep a scale of its own.
    std::vector<Ref<GameObject>> controls;
    void Update() override {
        const bool touch = Input::touchMode();
        // Work happens on a change of mode alone. applied_ starts false, matching the unscaled
        // build, so a scene opened in touch mode is enlarged on the first Update. At 1.3 the parts
        // panel of 440 by 500 takes up 572 by 650.
        if (touch == applied_) return;
        applied_ = touch;
        const float k = touch ? kTouchScale : 1.0f;
        for (const Ref<GameObject>& c : controls)
            if (GameObject* go = c.get()) go->transform()->SetLocalScale(Vector3(k, k, 1.0f));
    }

private:
    bool applied_ = false;
};

}  // namespace

void BuildDealerScene(const BuiltLevel& level) {
    kit::Sounds();
    auto* wallet = GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
    auto* catalogue = GameObject::Create("VehiclePrefabs")->AddComponent<VehiclePrefabs>();
    // Filled before GarageSellManager is created, so the catalogue is complete by the time the
    // manager exists.
    catalogue->Fill(GameData::Get().vehicles);
    // The dealer's panels need the pointer: the walking zone's locked cursor is let go.
    Cursor::SetLockState(CursorLockMode::None);
    Cursor::SetVisible(true);

    auto* dealer = GameObject::Create("GarageSellManager")->AddComponent<GarageSellManager>();
    // The stage's spawn point and category parents are the DealerStage prefab's own children.
    if (GameObject* stage = level.Require("Stage")) {
        Transform* t = stage->transform();
        // Looks up a child of the stage by name. A missing child is logged with the level file's
        // name and gives null, and the build carries on, so one run reports every missing child of
        // the four.
        auto part = [&](const char* name) {
            Transform* found = t->Find(name);
            if (found == nullptr)
                Debug::LogError(level.file() + ": Stage is not a DealerStage (it has no " + name + ")");
            return found;
        };
        dealer->vehicleSpawnTransform = part("VehicleSpawn");
        dealer->pickupsParent = part("PickupsParent");
        dealer->trucksParent = part("TrucksParent");
        dealer->bigTrucksParent = part("BigTrucksParent");
    }
    OrbitCamera* orbit = level.Require<OrbitCamera>("DealerCamera");
    dealer->sellAreaCam = orbit;
    // Entries are pushed in the catalogue's order, so entry i pairs the names of part type i with
    // the icon made for i. Reordering the data therefore changes the icon colours too.
    const std::vector<PartType>& types = GameData::Get().vehicles.partTypes;
    for (size_t i = 0; i < types.size(); ++i)
        dealer->partTypes.push_back({PartIcon(static_cast<int>(i)),
                                     std::vector<std::string>(types[i].name.begin(), types[i].name.end())});
    dealer->partsPrefab = BuildPartRow;

    GameObject* canvas = ui::Canvas("DealerCanvas");
    Transform* c = canvas->transform();
    // Behind every panel: a drag on the empty screen turns the view, a click on a panel never does.
    GameObject* field = ui::FullPanel(c, "DragField", Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The transparent panel has to stay the canvas's first child: later siblings are drawn over it
    // and take the pointer first.
    field->AddComponent<OrbitDragField>()->orbit = orbit;

    ui::Panel(c, "TitleBar", {{0.5f, 1.0f}, {0, -40}, {1280, 80}}, Color(0.06f, 0.07f, 0.1f, 0.7f));
    ui::Label(c, "DealerTitle", {{0.5f, 1.0f}, {0, -40}, {600, 56}}, kTextDealer, 36);
    wallet->moneyText = ui::Label(c, "MoneyText", {{1.0f, 1.0f}, {-150, -40}, {260, 50}}, -1, 30);
    GameObject* back = ui::Button(c, "BackToZoneButton", {{0.0f, 1.0f}, {170, -40}, {300, 60}},
                                  kTextToBusinessZone, dealer, [dealer] { dealer->BackToZone(); })
                           ->gameObject();
    ui::Label(c, "DragHint", {{0.5f, 1.0f}, {0, -100}, {500, 30}}, kTextDragToTurn, 20);

    // The buy panel: the categories, the arrows through one, the price with Buy, and Parts.
    GameObject* buy = ui::Panel(c, "BuyPanel", {{0.5f, 0.0f}, {0, 125}, {900, 210}});
    Transform* b = buy->transform();
    dealer->buyPanel = buy;
    // The tabs, index = category.
    dealer->vehicleButtons[0] = ui::Button(b, "PickupsTab", {{0.5f, 1.0f}, {-230, -40}, {210, 56}},
                                           kTextPickups, dealer, [dealer] { dealer->OpenPickups(); });
    dealer->vehicleButtons[1] = ui::Button(b, "TrucksTab", {{0.5f, 1.0f}, {0, -40}, {210, 56}}, kTextTrucks,
                                           dealer, [dealer] { dealer->OpenTrucks(); });
    dealer->vehicleButtons[2] = ui::Button(b, "BigTrucksTab", {{0.5f, 1.0f}, {230, -40}, {210, 56}},
                                           kTextBigTrucks, dealer, [dealer] { dealer->OpenBigTrucks(); });
    ui::Button(b, "BackButton", {{0.0f, 0.0f}, {90, 60}, {140, 70}}, kTextBack, dealer,
               [dealer] { dealer->BackButton(); });
    ui::Button(b, "NextButton", {{1.0f, 0.0f}, {-90, 60}, {140, 70}}, kTextNext, dealer,
               [dealer] { dealer->NextButton(); });
    dealer->priceText = ui::Label(b, "PriceText", {{0.5f, 0.0f}, {-120, 60}, {260, 60}}, -1, 34);
    dealer->buyButton =
        ui::Button(b, "BuyButton", {{0.5f, 0.0f}, {110, 60}, {180, 64}}, kTextDealerBuy, dealer, [dealer] {
            dealer->BuyButton();
        })->gameObject();
    // Buy and Parts share the space beside the price: Buy spans x 20 to 200 from the centre, Parts
    // -110 to 110. They overlap, so the manager is given both objects and has to show one at a
    // time.
    dealer->addPartsButton =
        ui::Button(b, "AddPartsButton", {{0.5f, 0.0f}, {0, 60}, {220, 64}}, kTextAddParts, dealer, [dealer] {
            dealer->OpenPartsPanel();
        })->gameObject();

    // The parts panel: a row per part slot of the vehicle on show, the purchase box, and Close.
    GameObject* parts = ui::Panel(c, "PartsPanel", {{1.0f, 0.5f}, {-300, -30}, {440, 500}});
    Transform* p = parts->transform();
    dealer->partsPanel = parts;
    ui::Label(p, "PartsTitle", {{0.5f, 1.0f}, {0, -26}, {420, 40}}, kTextVehicleParts, 28);
    GameObject* rows = GameObject::Create("PartsParent", p);
    RectTransform* rr = RequireRectTransform(rows);
    // Both anchors sit on one point, which makes sizeDelta the real size instead of a margin
    // around a stretched area.
    rr->anchorMin = rr->anchorMax = {0.5f, 1.0f};
    rr->anchoredPosition = {0.0f, -195.0f};
    rr->sizeDelta = {400.0f, 300.0f};
    auto* column = rows->AddComponent<VerticalLayoutGroup>();
    // Rows are 52 high, so five take 5 * 52 + 4 * 6 = 284 of the column's 300. A sixth would need
    // 342 and reach down towards the purchase box.
    column->spacing = 6.0f;
    dealer->partsParent = rows->transform();
    GameObject* box = ui::Panel(p, "PartsBuyBox", {{0.5f, 0.0f}, {0, 110}, {400, 64}}, kRowColor);
    dealer->partsBuyObject = box;
    dealer->partPriceText =
        ui::Label(box->transform(), "PartPriceText", {{0.0f, 0.5f}, {100, 0}, {180, 56}}, -1, 30);
    ui::Button(box->transform(), "BuyPartButton", {{1.0f, 0.5f}, {-100, 0}, {180, 56}}, kTextBuyPart, dealer,
               [dealer] { dealer->BuyPart(); });
    // Hidden separately from the panel around it, so opening the parts panel does not bring up the
    // purchase box as well.
    box->SetActive(false);
    ui::Button(p, "ClosePartsButton", {{0.5f, 0.0f}, {0, 42}, {200, 56}}, kTextClose, dealer,
               [dealer] { dealer->ClosePartsPanel(); });
    parts->SetActive(false);

    // Placed on the canvas, which stays active, so the size is also kept up to date for the parts
    // panel while that is hidden.
    canvas->AddComponent<TouchSizedControls>()->controls = {back, buy, parts};
}

}  // namespace game
