// The depot's prefabs for level files:
//   DepotBoard           the desk with its screen; the look ray's "Depo" target
//   DepotCanvas          the board's pages (main, new jobs, accepted jobs, the chooser's screen) and the
//                        accept dialog, with the code-built job row and tiles; the object is the canvas
//                        the walking player opens
//   LoadingCutscene      the cut-scene's set {truck, start, cameraWide, cameraClose} with its Skip button
//   CutsceneTruck        the truck that drives the route {route, speed, rotationSpeed, minDistance}
//   CutsceneBay          the trigger at the bay that cuts to the close camera {size}
//   VehicleChooserStage  the floor, light, containers, spawn point and orbit camera of the chooser
//   DepotDeparture       the job start (MissionManager) {start, zone, sign, arrows}
#include "game/scenes/depot_prefabs.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/vehicle/orbit_camera.h"
#include "game/company/car_load_get_animation.h"
#include "game/company/depo_manager.h"
#include "game/company/depo_ui_object.h"
#include "game/company/mission_manager.h"
#include "game/core/text_ids.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/prefab_registry.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;
using ui::Place;

namespace {

// Full alpha, so a page hides the world and whatever page lies beneath it. The bars of the vehicle
// chooser use the slightly transparent kBar instead, because that page leaves the stage in view.
const Color kPage{0.07f, 0.08f, 0.11f, 1.0f};
const Color kBar{0.06f, 0.07f, 0.1f, 0.92f};
const Color kRow{0.14f, 0.16f, 0.21f, 1.0f};
const Color kTabLit{0.95f, 0.75f, 0.2f, 1.0f};

// The scene's depot manager at the moment a control is used (its buttons are built before it).
DepoManager* Depot() {
    // Looked up at each call and not cached, so a button built before the manager still finds it.
    // Without a manager the result is null and callers must test it; the error is logged once
    // under its key, however often buttons are pressed.
    DepoManager* depot = DepoManager::instance.get();
    if (depot == nullptr)
        Debug::LogOnce("DepotCanvas:noDepot", LogLevel::Error,
                       "depot board: the scene has no DepoManager; its buttons do nothing");
    return depot;
}

// A button calling `step` on the depot manager.
Button* DepotButton(Transform* parent, const std::string& name, const Place& place, int textId,
                    const Object* owner, void (DepoManager::*step)(), const std::string& literal = "") {
    // The step is a pointer to a DepoManager method without arguments, captured by value. Handlers
    // that need an argument or several calls, such as the category tabs, use ui::Button directly.
    // A literal caption goes with text id -1, as for the chooser's arrows.
    return ui::Button(
        parent, name, place, textId, owner,
        [step] {
            if (DepoManager* d = Depot()) (d->*step)();
        },
        literal);
}

GameObject* Mesh(Transform* parent, const std::string& name, PrimitiveType type, const Vector3& position,
                 const Vector3& scale, Color color, bool unlit = false) {
    GameObject* go = kit::Primitive(type, name, position, scale, color, parent);
    if (unlit) go->GetComponent<MeshRenderer>()->material()->shader = "Unlit";  // the screen shines
    return go;
}

Text* LeftLabel(Transform* parent, const std::string& name, const Place& place, int textId, int size = 22) {
    Text* t = ui::Label(parent, name, place, textId, size);
    t->alignment = TextAnchor::MiddleLeft;
    return t;
}

// A group filling `place` that lines up its children: a column of rows (top first) or a row of tiles.
template <typename Group>
Transform* Lined(Transform* parent, const std::string& name, const Place& place, float spacing,
                 TextAnchor align) {
    // The group type decides the direction, and the rest is shared. Anchoring both corners to one
    // point makes place.size the real size of the area; the group then positions whatever children
    // are added to it later.
    GameObject* go = GameObject::Create(name, parent);
    RectTransform* rt = RequireRectTransform(go);
    rt->anchorMin = rt->anchorMax = place.anchor;
    rt->anchoredPosition = place.position;
    rt->sizeDelta = place.size;
    auto* group = go->AddComponent<Group>();
    group->spacing = spacing;
    group->childAlignment = align;
    return go->transform();
}

// Job rows are 78 high with gaps of 8. The new jobs column, 300 high, holds three (250) but not
// four (336); the accepted jobs column, 520 high, holds six (508) but not seven (594).
Transform* RowColumn(Transform* parent, const std::string& name, const Place& place) {
    return Lined<VerticalLayoutGroup>(parent, name, place, 8.0f, TextAnchor::UpperCenter);
}

// Tiles are 150 wide with gaps of 10, so the 1220 wide areas hold seven (1110); an eighth would
// need 1270.
Transform* TileRow(Transform* parent, const std::string& name, const Place& place) {
    return Lined<HorizontalLayoutGroup>(parent, name, place, 10.0f, TextAnchor::MiddleLeft);
}

// ---- the job row and the tiles, built by code each time the board needs one ----

void BuildJobRow(GameObject& root) {
    // Turns an empty object into a job row. Its DepoUIObject gets pointers to the parts it has to
    // fill or switch, and the row's buttons call that same component, so a row acts on its own job
    // without the board knowing which one was pressed.
    RectTransform* rt = RequireRectTransform(&root);
    rt->sizeDelta = {1160.0f, 78.0f};
    root.AddComponent<Image>()->color = kRow;
    // The preferred height repeats the height in sizeDelta; change the two together, along with
    // the column capacity they imply.
    root.AddComponent<LayoutElement>()->preferredHeight = 78.0f;
    auto* row = root.AddComponent<DepoUIObject>();
    Transform* t = root.transform();
    // The cells are packed from the left edge with small gaps. The company name, centred at 741
    // and 130 wide, ends at 806, and the days-left box, measured from the right edge of the 1160
    // wide row, starts at 810. Widening a cell means moving its neighbours.
    const Vector2 left{0.0f, 0.5f};
    GameObject* picture = ui::Panel(t, "LoadTypeImage", {left, {44, 0}, {60, 60}}, Color::white());
    row->loadTypeImage = picture->GetComponent<Image>();
    row->loadTypeText = LeftLabel(t, "LoadTypeText", {left, {174, 0}, {180, 60}}, -1, 20);
    row->mapText = LeftLabel(t, "MapText", {left, {355, 0}, {170, 60}}, -1, 20);
    row->timeText = LeftLabel(t, "TimeText", {left, {485, 0}, {80, 60}}, -1, 20);
    row->moneyText = LeftLabel(t, "MoneyText", {left, {575, 0}, {90, 60}}, -1, 20);
    GameObject* logo = ui::Panel(t, "CompanyLogoImage", {left, {648, 0}, {40, 40}}, Color::white());
    row->companyLogoImage = logo->GetComponent<Image>();
    row->companyNameText = LeftLabel(t, "CompanyNameText", {left, {741, 0}, {130, 60}}, -1, 18);

    const Vector2 right{1.0f, 0.5f};
    // The button sits in a stretched holder, and the holder is what gets switched. Accept (x 990
    // to 1150) covers the same strip as Send Worker (1000 to 1150), so this holder and
    // ActiveWorkButton must not show together; both start hidden and wait for the row's script to
    // choose.
    GameObject* accept = GameObject::Create("NewWorkButton", t);
    RequireRectTransform(accept)->Stretch();
    row->applyButton = ui::Button(accept->transform(), "AcceptButton", {right, {-90, 0}, {160, 56}},
                                  kTextAccept, row, [row] { row->ApplyWork(); });
    accept->SetActive(false);
    row->newWorkButton = accept;

    GameObject* started = GameObject::Create("ActiveWorkButton", t);
    RequireRectTransform(started)->Stretch();
    row->driveButton = ui::Button(started->transform(), "DriveButton", {right, {-225, 0}, {110, 56}},
                                  kTextDrive, row, [row] { row->GoWork(); });
    row->workerButton = ui::Button(started->transform(), "SendWorkerButton", {right, {-85, 0}, {150, 56}},
                                   kTextSendWorker, row, [row] { row->GoWorkWorkerButton(); });
    started->SetActive(false);
    row->activeWorkButton = started;

    // A holder of its own, apart from the two button groups, so the days left can be shown or
    // hidden independently of them.
    GameObject* wait = GameObject::Create("TimeWait", t);
    RequireRectTransform(wait)->Stretch();
    ui::Label(wait->transform(), "DaysLeftLabel", {right, {-318, 14}, {64, 24}}, kTextDaysLeft, 13);
    row->timeWaitText = ui::Label(wait->transform(), "TimeWaitText", {right, {-318, -12}, {64, 34}}, -1, 28);
    wait->SetActive(false);
    row->timeWaitObject = wait;
}

void BuildTile(GameObject& root) {
    // One builder serves both the cargo tiles and the destination tiles. Unlike a job row, a tile
    // has no script pointing at its picture and label, so the code that fills it has to reach them
    // as children; renaming or reordering "Image" and "Name" can break that.
    RectTransform* rt = RequireRectTransform(&root);
    rt->sizeDelta = {150.0f, 96.0f};
    root.AddComponent<Image>()->color = kRow;
    auto* size = root.AddComponent<LayoutElement>();
    size->preferredWidth = 150.0f;
    size->preferredHeight = 96.0f;
    ui::Panel(root.transform(), "Image", {{0.5f, 1.0f}, {0, -30}, {120, 48}}, Color::white());
    ui::Label(root.transform(), "Name", {{0.5f, 0.0f}, {0, 18}, {146, 30}}, -1, 16);
}

// ---- the board's pages ----

struct BoardParts {
    // Plain pointers collected while the pages are built. They own nothing: BuildDepotCanvas
    // copies the struct into its wire function, which passes them to the DepoManager later, so the
    // board has to be alive at that moment.
    GameObject *mainPage, *newPage, *activePage, *chooserPage, *acceptDialog, *workerSent;
    GameObject *newTabLit, *activeTabLit, *tabs;
    Button *newTab, *activeTab;
    Transform *newRows, *activeRows, *cargoTiles, *mapTiles;
    std::array<Text*, 4> acceptTexts;
    std::array<Button*, 3> categoryTabs;
    GameObject *cargoNote, *coolNote, *awayNote, *noVehicleNote;
    Button* start;
    Text *pay, *workers;
};

// The tab pair over both job pages shows while either page does.
class DepotTabStrip : public Behaviour {
public:
    // This component sits on the canvas and not on the strip it switches. On the strip it would
    // stop updating as soon as it hid itself and could not show itself again.
    Ref<GameObject> strip, newPage, activePage;
    void Update() override {
        GameObject* s = strip.get();
        if (s == nullptr) return;
        // Reads the pages' own active flags each frame, so code that opens or closes a page need
        // not know about the tabs. SetActive is called just when the answer differs from the
        // current state.
        const bool show = (newPage && newPage->activeSelf()) || (activePage && activePage->activeSelf());
        if (s->activeSelf() != show) s->SetActive(show);
    }
};

GameObject* Page(Transform* canvas, const std::string& name) {
    // Pages made here start hidden. The main page is built without this helper and stays active,
    // so it is what the board shows first.
    GameObject* page = ui::FullPanel(canvas, name, kPage);
    page->SetActive(false);
    return page;
}

void BuildMainPage(Transform* canvas, const Object* owner, BoardParts& b) {
    b.mainPage = ui::FullPanel(canvas, "MainWorkPanel", kPage);
    Transform* p = b.mainPage->transform();
    ui::Label(p, "DepotTitle", {{0.5f, 1.0f}, {0, -80}, {900, 70}}, kTextDepot, 48);
    const Vector2 mid{0.5f, 0.5f};
    // The button carries two listeners: one opens the page, the other brings the tab mark into
    // line. ChangeTab takes no target, hence the test of isNewWorksTab: after a visit to the
    // accepted jobs the flag is false and the tab is changed; if it is already true the mark is
    // left alone.
    DepotButton(p, "NewJobsButton", {mid, {0, 120}, {380, 70}}, kTextNewJobs, owner,
                &DepoManager::OpenNewWorkPanel)
        ->onClick.AddListener(owner, [] {
            // The tab pair follows the page the main page opened.
            if (DepoManager* d = Depot(); d != nullptr && !d->isNewWorksTab) d->ChangeTab();
        });
    // The mirror of the button above: the tab is changed if the new jobs are still marked.
    DepotButton(p, "AcceptedJobsButton", {mid, {0, 30}, {380, 70}}, kTextAcceptedJobs, owner,
                &DepoManager::OpenActiveWorkPanel)
        ->onClick.AddListener(owner, [] {
            if (DepoManager* d = Depot(); d != nullptr && d->isNewWorksTab) d->ChangeTab();
        });
    // The workers' page comes with hiring.
    ui::Button(p, "WorkersButton", {mid, {0, -60}, {380, 70}}, kTextWorkers, owner, {})
        ->SetInteractable(false);
    DepotButton(p, "DepoCloseButton", {mid, {0, -170}, {260, 64}}, kTextClose, owner,
                &DepoManager::CloseDepoCanvas);
    // A child of the main page, so even when it is active it can be seen just while that page is.
    b.workerSent = ui::Panel(p, "WorkerSendedPanel", {{0.5f, 0.0f}, {0, 70}, {720, 56}}, kRow);
    ui::Label(b.workerSent->transform(), "WorkerSentText", {mid, {0, 0}, {700, 50}}, kTextWorkerSent, 24);
    b.workerSent->SetActive(false);
}

void BuildJobPages(Transform* canvas, const Object* owner, BoardParts& b) {
    const Vector2 top{0.5f, 1.0f};
    b.newPage = Page(canvas, "NewWorkPanel");
    Transform* n = b.newPage->transform();
    LeftLabel(n, "CargoTilesLabel", {{0.0f, 1.0f}, {180, -110}, {300, 30}}, kTextCargoWeCarry, 20);
    b.cargoTiles = TileRow(n, "CargoTiles", {{0.0f, 1.0f}, {640, -180}, {1220, 100}});
    LeftLabel(n, "MapTilesLabel", {{0.0f, 1.0f}, {180, -245}, {300, 30}}, kTextDestinations, 20);
    b.mapTiles = TileRow(n, "MapTiles", {{0.0f, 1.0f}, {640, -315}, {1220, 100}});
    b.newRows = RowColumn(n, "NewJobRows", {top, {0, -540}, {1160, 300}});
    DepotButton(n, "NewJobsBackButton", {{0.0f, 0.0f}, {110, 45}, {180, 56}}, kTextBack, owner,
                &DepoManager::BackMainPanel);

    b.activePage = Page(canvas, "ActiveWorkPanel");
    Transform* a = b.activePage->transform();
    b.activeRows = RowColumn(a, "AcceptedJobRows", {top, {0, -360}, {1160, 520}});
    DepotButton(a, "AcceptedJobsBackButton", {{0.0f, 0.0f}, {110, 45}, {180, 56}}, kTextBack, owner,
                &DepoManager::BackMainPanel);

    // The tab pair heading both job pages; the lit panel behind a tab marks the page shown.
    b.tabs = GameObject::Create("JobTabs", canvas);
    RequireRectTransform(b.tabs)->Stretch();
    Transform* t = b.tabs->transform();
    // The lit panels are created before the buttons, so they lie behind them. At 390 by 70 against
    // 370 by 56 they show as a border of 10 at the sides and 7 above and below.
    b.newTabLit = ui::Panel(t, "NewWorksTabLit", {top, {-200, -45}, {390, 70}}, kTabLit);
    b.activeTabLit = ui::Panel(t, "ActiveWorksTabLit", {top, {200, -45}, {390, 70}}, kTabLit);
    b.newTab = ui::Button(t, "NewWorksTab", {top, {-200, -45}, {370, 56}}, kTextNewJobs, owner, [] {
        // Changes the tab mark, opens this tab's page and hides the other one. The other page is
        // reached through the manager's field, which the wire function sets to the page built
        // here, so the press depends on wiring having been done.
        if (DepoManager* d = Depot()) {
            d->ChangeTab();
            d->OpenNewWorkPanel();
            if (GameObject* page = d->activeWorkPanel.get()) page->SetActive(false);
        }
    });
    b.activeTab = ui::Button(t, "ActiveWorksTab", {top, {200, -45}, {370, 56}}, kTextAcceptedJobs, owner, [] {
        if (DepoManager* d = Depot()) {
            d->ChangeTab();
            d->OpenActiveWorkPanel();
            if (GameObject* page = d->newWorkPanel.get()) page->SetActive(false);
        }
    });
    // Hidden until DepotTabStrip sees one of the job pages active. The strip is created after both
    // pages so that it is drawn over them.
    b.tabs->SetActive(false);
}

void BuildChooserPage(Transform* canvas, const Object* owner, BoardParts& b) {
    // Clear in the middle: the stage's camera shows the vehicle there.
    b.chooserPage = GameObject::Create("SelectCarPanel", canvas);
    // A bare stretched object instead of Page(), whose opaque background would cover the vehicle.
    // It is hidden at the end of this function.
    RequireRectTransform(b.chooserPage)->Stretch();
    Transform* c = b.chooserPage->transform();
    const Vector2 top{0.5f, 1.0f}, bottom{0.5f, 0.0f}, mid{0.5f, 0.5f};
    Transform* head = ui::Panel(c, "ChooserTopBar", {top, {0, -60}, {1280, 120}}, kBar)->transform();
    ui::Label(head, "ChooserTitle", {top, {0, -25}, {600, 40}}, kTextChooseVehicle, 28);
    // The position in these arrays is the category number given to OpenCategory, and also the
    // index in the manager's vehicleButtons, so both arrays must keep one order. The tabs land at
    // x -260, 0 and 260.
    const int tabText[3] = {kTextPickups, kTextTrucks, kTextBigTrucks};
    const char* tabName[3] = {"PickupsTab", "TrucksTab", "BigTrucksTab"};
    for (int i = 0; i < 3; ++i)
        b.categoryTabs[static_cast<size_t>(i)] = ui::Button(
            head, tabName[i], {top, {-260.0f + 260.0f * i, -82}, {240, 52}}, tabText[i], owner, [i] {
                if (DepoManager* d = Depot()) d->OpenCategory(i);
            });

    DepotButton(c, "PreviousVehicleButton", {{0.0f, 0.5f}, {70, 20}, {90, 90}}, -1, owner,
                &DepoManager::BackSelectCar, "<");
    DepotButton(c, "NextVehicleButton", {{1.0f, 0.5f}, {-70, 20}, {90, 90}}, -1, owner,
                &DepoManager::NextSelectCar, ">");

    Transform* foot = ui::Panel(c, "ChooserBottomBar", {bottom, {0, 90}, {1280, 180}}, kBar)->transform();
    ui::Label(foot, "PayLabel", {{0.0f, 1.0f}, {120, -30}, {200, 36}}, kTextPay, 22);
    b.pay = ui::Label(foot, "MissionGetMoneyText", {{0.0f, 1.0f}, {120, -70}, {200, 44}}, -1, 32);
    ui::Label(foot, "FreeWorkersLabel", {{0.0f, 1.0f}, {340, -30}, {220, 36}}, kTextFreeWorkers, 22);
    b.workers = ui::Label(foot, "ActiveWorkerText", {{0.0f, 1.0f}, {340, -70}, {200, 44}}, -1, 32);
    // Makes a hidden warning and returns it for the manager to switch. The four notes share one
    // place and size, so with two active the one created later would cover the other.
    auto note = [foot, mid](const std::string& name, int text) {
        GameObject* n = ui::Panel(foot, name, {mid, {120, 30}, {560, 56}}, Color(0.55f, 0.15f, 0.12f, 0.95f));
        ui::Label(n->transform(), "Text", {mid, {0, 0}, {550, 52}}, text, 20);
        n->SetActive(false);
        return n;
    };
    b.cargoNote = note("DontAllowObject", kTextCargoNotAllowed);
    b.coolNote = note("CoolObject", kTextNeedsRefrigeration);
    b.awayNote = note("DontAllowWorkerObject", kTextVehicleAway);
    b.noVehicleNote = note("NoVehicleObject", kTextNoVehicleOwned);
    // Kept for the manager as selectCarButton, so that it can control the button as well as
    // receive its press.
    b.start = DepotButton(foot, "StartJobButton", {{1.0f, 0.0f}, {-140, 50}, {220, 64}}, kTextStartJob, owner,
                          &DepoManager::StartWork);
    DepotButton(foot, "ChooserBackButton", {{0.0f, 0.0f}, {110, 50}, {180, 56}}, kTextBack, owner,
                &DepoManager::CloseSelectCarTab);
    b.chooserPage->SetActive(false);
}

void BuildAcceptDialog(Transform* canvasObject, const Object* owner, BoardParts& b) {
    // A modal layer of its own, so nothing under the dialog can be pressed while it shows.
    b.acceptDialog = ui::Modal("AcceptPanel");
    // ui::Modal returns the dialog, whose parent is the modal layer. It is the layer that moves
    // under the board's object, so the dialog comes and goes with the board instead of staying
    // behind in the scene.
    b.acceptDialog->transform()->parent()->SetParent(canvasObject, false);
    Transform* box =
        ui::Panel(b.acceptDialog->transform(), "AcceptBox", {{0.5f, 0.5f}, {0, 0}, {640, 400}}, kPage)
            ->transform();
    ui::Label(box, "AcceptQuestion", {{0.5f, 1.0f}, {0, -45}, {600, 50}}, kTextAcceptQuestion, 28);
    // The order here fixes what acceptPanelText means: 0 destination, 1 time limit, 2 pay, 3
    // cargo. The code that fills the texts relies on it.
    const int captions[4] = {kTextDestination, kTextTimeLimit, kTextPay, kTextCargo};
    for (size_t i = 0; i < 4; ++i) {
        // Lines are 48 apart: y is -105, -153, -201 and -249. Caption and value use the same y, so
        // they stay level.
        const float y = -105.0f - 48.0f * static_cast<float>(i);
        LeftLabel(box, "AcceptCaption" + std::to_string(i), {{0.0f, 1.0f}, {150, y}, {240, 40}}, captions[i]);
        b.acceptTexts[i] = LeftLabel(box, "AcceptPanelText" + std::to_string(i),
                                     {{0.0f, 1.0f}, {420, y}, {300, 40}}, -1, 24);
    }
    DepotButton(box, "AcceptJobButton", {{0.5f, 0.0f}, {-120, 50}, {200, 60}}, kTextAccept, owner,
                &DepoManager::ApplyWorkButton);
    DepotButton(box, "CancelAcceptButton", {{0.5f, 0.0f}, {120, 50}, {200, 60}}, kTextCancel, owner,
                &DepoManager::CloseAcceptPanel);
}

void BuildDepotCanvas(PrefabContext& ctx) {
    // Builds the whole board before a DepoManager is needed. Buttons find the manager when
    // pressed, and the pointers the manager itself needs are delivered later by piece->wire,
    // called from WireDepotPieces.
    GameObject& root = ctx.object();
    auto* piece = root.AddComponent<DepotPiece>();
    // Over the scene's canvases (the on-foot HUD hides while the board shows), under the modal layers.
    GameObject* canvasObject = ui::Canvas("DepotBoardCanvas", 100);
    // As a child of the prefab's object the canvas follows its active state, so switching
    // depoGameObject shows or hides the entire board.
    canvasObject->transform()->SetParent(root.transform(), false);
    Transform* canvas = canvasObject->transform();
    BoardParts b{};
    BuildMainPage(canvas, piece, b);
    BuildJobPages(canvas, piece, b);
    BuildChooserPage(canvas, piece, b);
    BuildAcceptDialog(root.transform(), piece, b);
    auto* strip = canvasObject->AddComponent<DepotTabStrip>();
    strip->strip = b.tabs;
    strip->newPage = b.newPage;
    strip->activePage = b.activePage;

    // The parts are copied into the function because b ends with this builder. The MissionManager
    // stays unnamed: the board has no use for it.
    piece->wire = [b, self = Ref<GameObject>(&root)](DepoManager& d, MissionManager*) {
        d.depoGameObject = self;
        d.mainWorkPanel = b.mainPage;
        d.newWorkPanel = b.newPage;
        d.activeWorkPanel = b.activePage;
        // Mind the similar names: newWorkPanel and activeWorkPanel are the pages, while
        // newWorksPanel and activeWorksPanel are the lit panels behind the tabs.
        d.newWorksPanel = b.newTabLit;
        d.activeWorksPanel = b.activeTabLit;
        d.newWorksButton = b.newTab;
        d.activeWorksButton = b.activeTab;
        // The prefab fields here take builder functions instead of template objects: a new row or
        // tile is an empty object passed through the function.
        d.spawnWorksPrefab = BuildJobRow;
        d.worksTransform = b.newRows;
        d.activeWorksTransform = b.activeRows;
        d.acceptPanelObject = b.acceptDialog;
        for (size_t i = 0; i < 4; ++i) d.acceptPanelText[i] = b.acceptTexts[i];
        d.availableLoadsObject = BuildTile;
        d.availableMapsObject = BuildTile;
        d.availableLoadsTransform = b.cargoTiles;
        d.availableMapsTransform = b.mapTiles;
        d.selectCarPanel = b.chooserPage;
        for (size_t i = 0; i < 3; ++i) d.vehicleButtons[i] = b.categoryTabs[i];
        d.dontAllowObject = b.cargoNote;
        d.coolObject = b.coolNote;
        d.dontAllowWorkerObject = b.awayNote;
        d.noVehicleObject = b.noVehicleNote;
        d.selectCarButton = b.start;
        d.missionGetMoneyText = b.pay;
        d.activeWorkerText = b.workers;
        d.workerSendedPanel = b.workerSent;
        // The same object as newWorkPanel, so switching either field shows or hides the new jobs
        // page.
        d.acceptMissionPanel = b.newPage;
        // These callbacks are stored in the manager they point to, so the plain pointer is good
        // for as long as they are called through that manager.
        DepoManager* self_ = &d;
        d.fillTiles = [self_] { self_->FillTiles(); };
        d.spawnWorksPrefabs = [self_](int list) { self_->BuildRows(list); };
        d.showNewWorksPage = [self_] { self_->ShowNewWorksPage(); };
    };
}

// ---- the loading cut-scene ----

void BuildCutsceneTruck(PrefabContext& ctx) {
    GameObject& root = ctx.object();
    root.SetTag("GetLoadCar");
    Transform* t = root.transform();
    Mesh(t, "Cab", PrimitiveType::Cube, {0, 1.6f, 2.6f}, {2.4f, 2.2f, 1.8f}, Color(0.85f, 0.2f, 0.15f));
    Mesh(t, "Box", PrimitiveType::Cube, {0, 1.9f, -1.0f}, {2.5f, 2.8f, 5.2f}, Color(0.92f, 0.92f, 0.9f));
    auto* drive = root.AddComponent<CarLoadGetAnimation>();
    // Front pair, then rear pair, left before right. The rear axle at z -2.2 lies under the box,
    // the front one under the cab.
    const Vector3 wheelPositions[4] = {
        {-1.2f, 0.5f, 2.6f}, {1.2f, 0.5f, 2.6f}, {-1.2f, 0.5f, -2.2f}, {1.2f, 0.5f, -2.2f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* wheel = GameObject::Create("Wheel" + std::to_string(i), t);
        wheel->transform()->SetLocalPosition(wheelPositions[i]);
        // The cylinder lies on its side inside, so the wheel object itself turns about its local x.
        Mesh(wheel->transform(), "Tyre", PrimitiveType::Cylinder, vec3::zero, {1.0f, 0.2f, 1.0f},
             Color(0.1f, 0.1f, 0.1f))
            ->transform()
            ->SetLocalRotation(quat::Euler(0, 0, 90));
        // The outer object is registered, not the tyre mesh. Turning the mesh itself would mix the
        // spin with the 90 degree tilt that lays the cylinder on its side.
        drive->wheels.emplace_back(wheel);
    }
    // The bay's trigger sees the truck through a kinematic body.
    auto* box = root.AddComponent<BoxCollider>();
    // In z the collider runs from -3.2 to 4.0, while the cab ends at 3.5, so the bay's trigger is
    // reached a little before the visible front of the truck.
    box->SetSize({2.5f, 3.0f, 7.2f});
    box->SetCenter({0, 1.6f, 0.4f});
    root.AddComponent<Rigidbody>()->SetIsKinematic(true);
    // The names have to match those declared for CutsceneTruck in RegisterDepotPrefabs, where the
    // defaults and ranges are set.
    drive->speed = ctx.Number("speed");
    drive->rotationSpeed = ctx.Number("rotationSpeed");
    drive->minDistance = ctx.Number("minDistance");
    ctx.Link("route", [drive](GameObject& route) { drive->waypointParent = route.transform(); });
}

void BuildLoadingCutscene(PrefabContext& ctx) {
    GameObject& root = ctx.object();
    auto* piece = root.AddComponent<DepotPiece>();
    GameObject* canvas = ui::Canvas("CutsceneCanvas", 100);
    canvas->transform()->SetParent(root.transform(), false);
    ui::Button(canvas->transform(), "SkipCutsceneButton", {{1.0f, 0.0f}, {-120, 60}, {200, 64}}, kTextSkip,
               piece, [] {
                   // With a MissionManager in the scene, Skip moves on to the next loading
                   // animation. Without one there are no further steps to go through, so the depot
                   // is told directly that loading is complete.
                   if (MissionManager* m = MissionManager::instance.get())
                       m->NextLoadAnimation();
                   else if (DepoManager* d = Depot())
                       d->GetLoadAnimationComplete();
               });
    struct Parts {
        Ref<GameObject> truck, start, wide, close;
    };
    // Shared storage, because the link callbacks write the four objects and the wire function
    // reads them, and both hold on to it after this builder has returned. The links must be
    // resolved before wiring, or empty refs are passed on.
    auto parts = std::make_shared<Parts>();
    ctx.Link("truck", [parts](GameObject& go) { parts->truck = &go; });
    ctx.Link("start", [parts](GameObject& go) { parts->start = &go; });
    ctx.Link("cameraWide", [parts](GameObject& go) { parts->wide = &go; });
    ctx.Link("cameraClose", [parts](GameObject& go) { parts->close = &go; });
    piece->wire = [parts, self = Ref<GameObject>(&root)](DepoManager& d, MissionManager* m) {
        d.loadGetObjects = self;
        d.loadGetCamera = parts->wide;
        d.loadGetCameraTwo = parts->close;
        // A level without a departure has no MissionManager. The depot's own fields are set above
        // this test so that they are filled in that case too.
        if (m == nullptr) return;
        m->loadTruckObject = parts->truck;
        if (GameObject* start = parts->start.get()) m->loadTruckTransform = start->transform();
        // Wide first, then close, the same order as loadGetCamera and loadGetCameraTwo.
        m->loadCameras = {parts->wide, parts->close};
    };
}

// ---- the chooser's stage ----

void BuildChooserStage(PrefabContext& ctx) {
    GameObject& root = ctx.object();
    auto* piece = root.AddComponent<DepotPiece>();
    Transform* t = root.transform();
    // The slab is 0.5 thick and centred at -0.25, which puts its top at the stage's height 0. The
    // spawn point at 0.6 is thus 0.6 above the floor.
    GameObject* floor =
        Mesh(t, "StageFloor", PrimitiveType::Cube, {0, -0.25f, 0}, {30, 0.5f, 30}, Color(0.3f, 0.32f, 0.36f));
    // Gives the vehicle on show something solid to stand on; the mesh alone is just a picture.
    floor->AddComponent<BoxCollider>();
    GameObject* lamp = GameObject::Create("StageLight", t);
    lamp->transform()->SetLocalPosition({0, 9, -4});
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->intensity = 2.0f;
    light->range = 30.0f;
    GameObject* containers[3];
    // The order of the names matters: the wire function takes containers 0, 1 and 2 as pickups,
    // trucks and big trucks.
    const char* names[3] = {"Pickups", "Trucks", "BigTrucks"};
    for (int i = 0; i < 3; ++i) containers[i] = GameObject::Create(names[i], t);
    GameObject* spawn = GameObject::Create("VehicleSpawn", t);
    spawn->transform()->SetLocalPosition({0, 0.6f, 0});
    GameObject* camera = GameObject::Create("StageCamera", t);
    camera->transform()->SetLocalPosition({0, 3, -9});
    camera->AddComponent<Camera>()->backgroundColor = Color(0.12f, 0.13f, 0.16f, 1.0f);
    auto* orbit = camera->AddComponent<OrbitCamera>();
    orbit->yaw = 150.0f;
    orbit->distance = 11.0f;
    orbit->maxDistance = 18.0f;
    orbit->targetOffset = {0.0f, 0.5f, 0.0f};
    // Holds refs to the stage's objects and follows them without a test, so wiring has to take
    // place while the stage exists.
    piece->wire = [self = Ref<GameObject>(&root), p = Ref<GameObject>(containers[0]),
                   tr = Ref<GameObject>(containers[1]), big = Ref<GameObject>(containers[2]),
                   at = Ref<GameObject>(spawn),
                   cam = Ref<OrbitCamera>(orbit)](DepoManager& d, MissionManager*) {
        d.selectCarObject = self;
        d.pickupsTransform = p->transform();
        d.trucksTransform = tr->transform();
        d.bigTruckTransform = big->transform();
        d.vehicleSpawnTransform = at->transform();
        d.garageCamera = cam;
    };
}

// ---- the departure ----

// The start voice by language: a chime whose notes differ per language until recorded voices exist.
std::vector<std::shared_ptr<const AudioClip>> StartClips() {
    // Made on the first call and kept; later calls return a copy of the list that shares the same
    // clips.
    static const std::vector<std::shared_ptr<const AudioClip>> made = [] {
        const std::vector<std::vector<float>> notes = {{523.3f, 784.0f, 659.3f},
                                                       {587.3f, 784.0f, 987.8f},
                                                       {493.9f, 659.3f, 740.0f},
                                                       {440.0f, 587.3f, 659.3f}};
        // The codes run parallel to the rows of notes: clip 0 is job_start_tr, clip 1
        // job_start_en. The loop counts the notes, so a new row needs its code here, or the read
        // goes past the end of this array.
        const char* codes[] = {"tr", "en", "ar", "hi"};
        std::vector<std::shared_ptr<const AudioClip>> clips;
        for (size_t l = 0; l < notes.size(); ++l)
            clips.push_back(ToneGenerator::Chime(std::string("job_start_") + codes[l], notes[l], 0.2f, 0.7f));
        return clips;
    }();
    return made;
}

void BuildDeparture(PrefabContext& ctx) {
    GameObject& root = ctx.object();
    // The manager is created here, as part of the level, and WireDepotPieces finds it there
    // afterwards to connect it with the depot and the cut-scene.
    auto* mission = root.AddComponent<MissionManager>();
    mission->soundSource = root.AddComponent<AudioSource>();
    mission->startSounds = StartClips();
    ctx.Link("start", [mission](GameObject& go) { mission->missionStartTransform = go.transform(); });
    // The linked zone must have a BoxCollider. If it has none, the error names this object's path,
    // missionGoTrigger stays unset and the rest of the departure is still built. The path is
    // copied because the callback may outlast the context.
    ctx.Link("zone", [mission, path = ctx.path()](GameObject& go) {
        auto* box = go.GetComponent<BoxCollider>();
        if (box == nullptr) {
            Debug::LogError("level object " + path + ": its zone has no box collider");
            return;
        }
        box->SetIsTrigger(false);  // solid until a drive starts
        mission->missionGoTrigger = box;
    });
    // Sized before the links are declared, since their callbacks assign by index: 0 is the sign, 1
    // the arrows. Writing to an empty vector that way would be undefined.
    mission->missionObjects.resize(2);
    ctx.Link("sign", [mission](GameObject& go) { mission->missionObjects[0] = &go; });
    ctx.Link("arrows", [mission](GameObject& go) { mission->missionObjects[1] = &go; });
}

// The departure sign's banner on screen: the direction to drive once the job has started.
void BuildSignBanner(PrefabContext& ctx) {
    GameObject* canvas = ui::Canvas("DepartureBanner");
    // The banner's canvas hangs under the sign object, so the screen text appears and disappears
    // together with the sign in the world.
    canvas->transform()->SetParent(ctx.object().transform(), false);
    GameObject* banner = ui::Panel(canvas->transform(), "ToHighwayBanner",
                                   {{0.5f, 1.0f}, {0, -40}, {360, 48}}, Color(0.05f, 0.4f, 0.2f, 0.9f));
    // The banner is just for reading; with raycasts off it does not catch presses meant for
    // controls beneath it.
    banner->GetComponent<Image>()->raycastTarget = false;
    ui::Label(banner->transform(), "ToHighwayText", {{0.5f, 0.5f}, {0, 0}, {350, 44}}, kTextToHighway, 24);
    Transform* t = ctx.object().transform();
    Mesh(t, "Post", PrimitiveType::Cube, {0, 1.5f, 0}, {0.15f, 3.0f, 0.15f}, Color(0.3f, 0.3f, 0.32f));
    Mesh(t, "Plate", PrimitiveType::Cube, {0, 3.2f, 0}, {2.6f, 1.0f, 0.1f}, Color(0.05f, 0.45f, 0.2f), true);
}

}  // namespace

// Connects the level's separately built pieces to the manager. Call it once the level is built,
// its links are resolved and the DepoManager exists.
void WireDepotPieces(const BuiltLevel& level, DepoManager& depot) {
    std::vector<MissionManager*> missions = level.All<MissionManager>();
    if (missions.size() > 1)
        Debug::LogError(level.file() + ": a depot zone takes one DepotDeparture, it has " +
                        std::to_string(missions.size()));
    // With several departures the error is logged and the first one found is used; with none the
    // pieces receive null, which the cut-scene's wire function tests for.
    MissionManager* mission = missions.empty() ? nullptr : missions.front();
    // Pieces are wired in the order the level returns them. They write to separate fields of the
    // manager, so that order does not matter.
    for (DepotPiece* piece : level.All<DepotPiece>())
        if (piece->wire) piece->wire(depot, mission);
}

// Pairs each prefab name with its builder and its parameters. Required and Range qualify the
// parameter declared just before them, so they must stay directly behind it, and the parameter
// names must equal the strings the builders pass to ctx.
void RegisterDepotPrefabs(PrefabRegistry& r) {
    r.Add("DepotBoard", [](PrefabContext& ctx) {
         GameObject& root = ctx.object();
         root.SetTag("Depo");
         Transform* t = root.transform();
         Mesh(t, "Desk", PrimitiveType::Cube, {0, 0.45f, -0.6f}, {2.6f, 0.9f, 0.9f},
              Color(0.35f, 0.28f, 0.2f));
         Mesh(t, "ScreenFrame", PrimitiveType::Cube, {0, 1.7f, 0}, {3.6f, 2.1f, 0.2f},
              Color(0.12f, 0.12f, 0.14f));
         // The panel's back, at z -0.10, meets the front of the frame, so the screen stands 0.02
         // proud of it and the two front faces do not flicker through each other.
         Mesh(t, "Screen", PrimitiveType::Cube, {0, 1.7f, -0.11f}, {3.3f, 1.8f, 0.02f},
              Color(0.15f, 0.55f, 0.35f), true);
         auto* box = root.AddComponent<BoxCollider>();
         // One box on the tagged root encloses desk and screen: y from 0 to 2.8 and z from -1.1 to
         // 0.3. A look ray that hits either part thus meets the object tagged "Depo".
         box->SetSize({3.6f, 2.8f, 1.4f});
         box->SetCenter({0, 1.4f, -0.4f});
     }).Dynamic();
    r.Add("DepotCanvas", BuildDepotCanvas).Dynamic();
    r.Add("LoadingCutscene", BuildLoadingCutscene)
        .Ref("truck")
        .Required()
        .Ref("start")
        .Required()
        .Ref("cameraWide")
        .Required()
        .Ref("cameraClose")
        .Required()
        .Dynamic();
    // The lower bounds of 0.1 keep speed and minDistance above zero, while rotationSpeed may be 0.
    r.Add("CutsceneTruck", BuildCutsceneTruck)
        .Ref("route")
        .Required()
        .Number("speed", 5.0f)
        .Range(0.1f, 50.0f)
        .Number("rotationSpeed", 5.0f)
        .Range(0.0f, 100.0f)
        .Number("minDistance", 3.0f)
        .Range(0.1f, 50.0f)
        .Dynamic();
    r.Add("CutsceneBay",
          [](PrefabContext& ctx) {
              // Collider and collision script share one object, and the collider is a trigger, so
              // the truck drives through the bay instead of bumping into it. The default size is a
              // cube of 4 by 4 by 4.
              auto* box = ctx.object().AddComponent<BoxCollider>();
              box->SetSize(ctx.Vector("size"));
              box->SetIsTrigger(true);
              ctx.object().AddComponent<CarGetAnimationCollision>();
          })
        .Vector("size", Vector3(4.0f))
        .Dynamic();
    r.Add("VehicleChooserStage", BuildChooserStage).Dynamic();
    r.Add("DepotDeparture", BuildDeparture)
        .Ref("start")
        .Required()
        .Ref("zone")
        .Required()
        .Ref("sign")
        .Required()
        .Ref("arrows")
        .Required()
        .Dynamic();
    r.Add("DepartureSign", BuildSignBanner).Dynamic();
}

}  // namespace game
