/*
 * Builds the needs screens in code and wires each control to the component that acts on it.
 * BuildNeeds makes the PlayerStats object, fills its drop rates, hands it the vignette object and,
 * when there is a HUD, adds the drawer with its StatsPanel. BuildKioskPanel gives a KioskManager
 * the products and a card factory, then registers the modal panel with the player. BuildKeyMessage
 * makes one hidden label and returns it for the caller to keep. The first two read the catalogue
 * through GameData, so its contents must be in place by then.
 */
#include "game/scenes/needs_ui.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/language_manager.h"
#include "game/core/text_ids.h"
#include "game/hub/kiosk_manager.h"
#include "game/hub/needs_icons.h"
#include "game/hub/player_code.h"
#include "game/hub/player_stats.h"
#include "game/hub/stats_panel.h"
#include "game/scenes/game_data.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;
using ui::Place;

namespace {

constexpr float kDrawerWidth = 250.0f;
constexpr float kDrawerSlide = 0.3f;  // seconds
const Color kVignette{0.45f, 0.0f, 0.02f, 0.85f};
const Color kWarning{0.9f, 0.15f, 0.1f, 1.0f};
const Color kCard{0.16f, 0.18f, 0.24f, 1.0f};

// Raycasts are off so that an icon lying over a button, like the warning badge on the drawer's
// toggle, doesn't take the button's clicks.
Image* Icon(Transform* parent, const std::string& name, const Place& place, const std::string& icon,
            Color tint) {
    Image* image = ui::Panel(parent, name, place, tint)->GetComponent<Image>();
    image->sprite = NeedsIcon(icon);
    image->raycastTarget = false;
    return image;
}

// The drawer slides in from the right edge: "Open" from anywhere brings it in, "Close" takes it out.
std::shared_ptr<AnimatorController> DrawerMachine(Vector2 shut, Vector2 open) {
    // Both clips have fixed end points and an empty target path, which means the animator's own
    // object: the drawer itself.
    auto in = std::make_shared<TweenClip>("Open");
    in->Slide("", shut, open, 0.0f, kDrawerSlide);
    auto out = std::make_shared<TweenClip>("Close");
    out->Slide("", open, shut, 0.0f, kDrawerSlide);
    // "Shut" has no clip, so until the first trigger the drawer stays where BuildDrawer put it.
    // That place must be the same `shut` the clips use, or the first slide would start with a
    // jump.
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Open", AnimatorParameterType::Trigger)
        .AddParameter("Close", AnimatorParameterType::Trigger)
        .AddState("Shut", nullptr)
        .AddState("Opening", in)
        .AddState("Closing", out)
        .AddTriggerTransition("", "Opening", "Open")
        .AddTriggerTransition("", "Closing", "Close");
    return c;
}

void BuildDrawer(Transform* hud) {
    // Shut, only the toggle button sticks out at the screen's right edge.
    const Vector2 shut{kDrawerWidth * 0.5f, 40.0f}, open{-kDrawerWidth * 0.5f - 10.0f, 40.0f};
    // Anchored to the middle of the right edge. Shut, the centre is 125 units past the edge, so
    // the 250-wide panel lies just outside the screen; open, it is at -135, which leaves a margin
    // of 10.
    GameObject* drawer = ui::Panel(hud, "NeedsDrawer", {{1.0f, 0.5f}, shut, {kDrawerWidth, 250}});
    Transform* d = drawer->transform();
    auto* panel = drawer->AddComponent<StatsPanel>();
    auto* animator = drawer->AddComponent<Animator>();
    animator->SetController(DrawerMachine(shut, open));
    panel->statsPanelAnimator = animator;

    // The toggle hangs outside the panel's left side, from 60 to 4 units before it, and so stays
    // on screen while the drawer is shut.
    Button* toggle = ui::Button(
        d, "NeedsDrawerButton", {{0.0f, 0.5f}, {-32, 0}, {56, 90}}, -1, panel,
        [panel] { panel->FunctionButton(); }, "<");
    // The caption is handed over so that the panel can change it. The search includes inactive
    // children, so it also works under a hidden HUD.
    panel->statsButtonText = toggle->GetComponentInChildren<Text>(true);
    GameObject* badge =
        Icon(toggle->transform(), "NeedsWarning", {{1.0f, 1.0f}, {-6, -6}, {26, 26}}, "warning", kWarning)
            ->gameObject();
    badge->SetActive(false);
    panel->warningImage = badge;

    // `label` is a pointer to the StatsPanel field that receives the row's text, so one loop can
    // build the rows and fill a different field for each.
    struct Row {
        const char* name;
        const char* icon;
        Color tint;
        Ref<Text> StatsPanel::*label;
    } rows[] = {
        {"Health", "heart", Color(0.9f, 0.25f, 0.3f, 1.0f), &StatsPanel::healthValueText},
        {"Eat", "fork", Color(0.95f, 0.7f, 0.3f, 1.0f), &StatsPanel::eatValueText},
        {"Drink", "drop", Color(0.35f, 0.65f, 1.0f, 1.0f), &StatsPanel::drinkValueText},
    };
    // Rows sit at -40, -92 and -144 from the top. The last icon ends at -164 and the ad button
    // starts at -182, so a fourth row would need a taller drawer.
    float y = -40.0f;
    for (const Row& r : rows) {
        std::string name = r.name;
        Icon(d, name + "Icon", {{0.0f, 1.0f}, {40, y}, {40, 40}}, r.icon, r.tint);
        panel->*(r.label) = ui::Label(d, name + "ValueText", {{0.0f, 1.0f}, {150, y}, {150, 44}}, -1, 30);
        y -= 52.0f;
    }
    Button* ad = ui::Button(d, "NeedsAdButton", {{0.5f, 0.0f}, {0, 40}, {kDrawerWidth - 20, 56}},
                            kTextNeedsRefillAd, panel, [panel] { panel->ShowRewaredButton(); });
    ad->GetComponentInChildren<Text>(true)->fontSize = 17;
}

}  // namespace

// `hud` may be null: the stats and the vignette are still made, only the drawer is left out.
PlayerStats* BuildNeeds(Transform* hud) {
    const NeedsCatalogue& needs = GameData::Get().needs;
    auto* stats = GameObject::Create("PlayerStats")->AddComponent<PlayerStats>();
    stats->eatDropValue = needs.eatDropValue;
    stats->drinkDropValue = needs.drinkDropValue;

    // Under the HUD, so its prompt and buttons stay readable over the effect.
    GameObject* effect = ui::Canvas("NeedsEffect", ui::kSceneSortOrder - 1);
    Image* vignette = ui::FullPanel(effect->transform(), "NeedsVignette", kVignette)->GetComponent<Image>();
    vignette->sprite = VignetteSprite();
    // The image covers the whole screen; as a raycast target it could catch clicks meant for what
    // lies beneath it.
    vignette->raycastTarget = false;
    effect->SetActive(false);
    stats->globalVolumeObject = effect;

    if (hud != nullptr) BuildDrawer(hud);
    return stats;
}

void BuildKioskPanel(PlayerCode* player) {
    auto* kiosk = GameObject::Create("KioskManager")->AddComponent<KioskManager>();
    kiosk->products = GameData::Get().needs.products;
    GameObject* panel = ui::Modal("KioskPanel");
    Transform* box =
        ui::Panel(panel->transform(), "KioskBox", {{0.5f, 0.5f}, {0, 0}, {1000, 620}}, ui::kPanelColor)
            ->transform();
    ui::Label(box, "KioskTitle", {{0.5f, 1.0f}, {0, -40}, {800, 56}}, kTextKiosk, 36);
    // Stretched over the box, so the cards' centre anchors count from the middle of the box.
    GameObject* list = GameObject::Create("KioskRows", box);
    RequireRectTransform(list)->Stretch();
    kiosk->productSpawnTransform = list->transform();

    // Cards four to a line; more lines make them shorter, so every product of the catalogue fits.
    const int lines = std::max(1, (static_cast<int>(kiosk->products.size()) + 3) / 4);
    // Up to 4 products make one line of height 220, 5 to 8 make two of 210, and 9 to 12 make three
    // of 140. An empty catalogue still counts as one line, which keeps the divisor above zero.
    const float height = std::min(220.0f, 420.0f / static_cast<float>(lines));
    // Makes the card for product `i`. The height is captured by value because the factory is
    // called after this function has returned; it is worked out once, from the product count at
    // build time.
    kiosk->productObject = [height](Transform* parent, int i) {
        // Columns are centred at -345, -115, 115 and 345; with cards 215 wide that leaves gaps of
        // 15.
        const float x = -345.0f + 230.0f * static_cast<float>(i % 4);
        const float y = 130.0f - (height + 12.0f) * static_cast<float>(i / 4) - (220.0f - height) * 0.5f;
        GameObject* card =
            ui::Panel(parent, "KioskRow" + std::to_string(i), {{0.5f, 0.5f}, {x, y}, {215, height}}, kCard);
        Transform* c = card->transform();
        auto* row = card->AddComponent<KioskProductUI>();
        const float s = height / 220.0f;  // everything scales with the card
        Image* image =
            ui::Panel(c, "ProductImage", {{0.5f, 1.0f}, {0, -38 * s}, {56 * s, 56 * s}}, Color::white())
                ->GetComponent<Image>();
        image->raycastTarget = false;
        row->productImage = image;
        // Label widths stay fixed because a card is 215 wide at any height; heights, vertical
        // offsets and font sizes follow `s`. Font sizes are cut to whole numbers: at height 210 a
        // size of 20 becomes 19.
        row->productTitleText = ui::Label(c, "ProductTitle", {{0.5f, 1.0f}, {0, -88 * s}, {205, 30 * s}}, -1,
                                          static_cast<int>(22 * s));
        Icon(c, "WaterIcon", {{0.0f, 1.0f}, {25, -122 * s}, {22 * s, 22 * s}}, "drop",
             Color(0.35f, 0.65f, 1.0f, 1));
        row->productWaterText = ui::Label(c, "ProductWater", {{0.0f, 1.0f}, {70, -122 * s}, {70, 26 * s}}, -1,
                                          static_cast<int>(20 * s));
        Icon(c, "EnergyIcon", {{0.5f, 1.0f}, {10, -122 * s}, {22 * s, 22 * s}}, "fork",
             Color(0.95f, 0.7f, 0.3f, 1));
        row->productEnergyText = ui::Label(c, "ProductEnergy", {{0.5f, 1.0f}, {55, -122 * s}, {70, 26 * s}},
                                           -1, static_cast<int>(20 * s));
        row->productPriceText = ui::Label(c, "ProductPrice", {{0.5f, 1.0f}, {0, -152 * s}, {200, 28 * s}}, -1,
                                          static_cast<int>(22 * s));
        // `row` is a component of this same card, so the button and the pointer it captured go
        // away together.
        ui::Button(c, "KioskBuy" + std::to_string(i), {{0.5f, 0.0f}, {0, 24 * s}, {150, 36 * s}}, kTextBuy,
                   row, [row] { row->BuyButton(); });
        // Made while the panel shows (a rebuild), the captions woke before they were given their
        // rows: show them now. Under a hidden panel they show their rows when it opens.
        for (TextLanguageScript* caption : card->GetComponentsInChildren<TextLanguageScript>(true))
            caption->ChangeText();
        return card;
    };
    ui::Button(box, "KioskBackButton", {{0.5f, 0.0f}, {0, 45}, {240, 60}}, kTextBack, kiosk,
               [kiosk] { kiosk->BackPanel(); });
    player->kioskPanel = panel;
    // The panel is also listed among the player's modal panels, besides being the one the kiosk
    // action shows.
    player->modalPanels.emplace_back(panel);
}

// The label starts inactive and without a text id; whoever writes a message must also activate it.
Text* BuildKeyMessage(Transform* hud) {
    Text* text = ui::Label(hud, "KeyMessage", {{0.5f, 1.0f}, {0, -90}, {600, 50}}, -1, 30);
    text->raycastTarget = false;
    text->gameObject()->SetActive(false);
    return text;
}

}  // namespace game
