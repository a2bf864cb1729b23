/*
 * Builds the office's screens and connects them to the managers behind them. Prices, names and
 * limits come from GameData, while buildings, fences and cameras come from the level. The page
 * builders return hidden pages, which BuildCompanyBase puts into BasePanelUIManagers in an order
 * that the index arguments of the open and close calls rely on. Bar and pages hang under one
 * office view, switched as a whole, while the two bills modals stay outside it and can appear
 * without it. Panels are built before the buttons that open them, since the callbacks need the
 * pointers.
 */
#include "game/scenes/company_base.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/company/base_manager.h"
#include "game/company/base_panel_ui_managers.h"
#include "game/company/game_bools_check.h"
#include "game/company/invoice_manager.h"
#include "game/company/worker_manager.h"
#include "game/core/language_manager.h"
#include "game/core/text_ids.h"
#include "game/hub/player_code.h"
#include "game/scenes/game_data.h"
#include "game/scenes/game_sprites.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;
using ui::Place;

namespace {

constexpr int kOfficeSortOrder = 10;
const Color kPage{0.08f, 0.1f, 0.14f, 1.0f};
const Color kRow{0.16f, 0.19f, 0.25f, 1.0f};

// The picture `sprite` names (data/sprites) on `panel`'s image; without the file, the panel's colour.
void ShowPicture(GameObject* panel, const std::string& sprite) {
    Image* image = panel->GetComponent<Image>();
    std::shared_ptr<Sprite> picture = GameSprite(sprite);
    // Either one missing leaves the panel as it was made, so a picture that is not there still
    // shows as a coloured box.
    if (image == nullptr || !picture) return;
    image->sprite = picture;
    // White replaces the placeholder colour, which would otherwise tint the picture.
    image->color = Color::white();
}

// A row text in the language of the moment: "<label>: <value>".
std::string Captioned(const GameData& data, int label, int language, const std::string& value) {
    // The string is put together once, when the row is built, and does not follow a later change
    // of language. The language must be a valid index into the text's translations, as the
    // subscript does not check it.
    return data.Text(label)[static_cast<size_t>(language)] + ": " + value;
}

// The destinations that take cargo category `category`, by name in `language`.
std::string Destinations(const GameData& data, int category, int language) {
    std::string out;
    for (const MapType& m : data.maps) {
        if (std::find(m.availableLoads.begin(), m.availableLoads.end(), category) == m.availableLoads.end())
            continue;
        // The separator goes in front of a name once something is already there, so two matches
        // give "A, B", one gives "A" and none gives an empty string.
        if (!out.empty()) out += ", ";
        out += m.mapTypeName[static_cast<size_t>(language)];
    }
    return out;
}

// One building's row on the buildings page: picture, name, what it opens, price, Buy.
void BuildingRow(Transform* page, int id, const Place& place, BaseManager* base) {
    const GameData& data = GameData::Get();
    const int language = LanguageManager::CurrentLanguage();
    // The id does triple duty: it indexes the building data here, the main cargo types below, and
    // it is the cargo category that Destinations searches for. Reordering one of these lists
    // without the others would pair a building with the wrong cargo or destinations.
    const BaseBuildingDesc& desc = data.base.buildings[static_cast<size_t>(id)];
    const std::string n = std::to_string(id);
    GameObject* row = ui::Panel(page, "BuildingRow" + n, place, kRow);
    Transform* r = row->transform();
    ShowPicture(ui::Panel(r, "Picture", {{0.0f, 0.5f}, {65, 0}, {110, 110}}, Color(0.35f, 0.45f, 0.55f, 1)),
                desc.image);
    ui::Label(r, "Name", {{0.0f, 1.0f}, {290, -22}, {330, 34}}, -1, 24,
              desc.name[static_cast<size_t>(language)]);
    std::string cargo;
    // A building whose id lies past the end of the cargo types keeps an empty cargo name, so its
    // row shows the caption with nothing after it.
    if (id < static_cast<int>(data.cargo.mainloadTypes.size()))
        cargo = data.cargo.mainloadTypes[static_cast<size_t>(id)].loadTypeName[static_cast<size_t>(language)];
    ui::Label(r, "Cargo", {{0.0f, 1.0f}, {290, -58}, {330, 30}}, -1, 18,
              Captioned(data, kTextCargo, language, cargo));
    Text* places = ui::Label(r, "Destinations", {{0.0f, 1.0f}, {290, -96}, {330, 44}}, -1, 16,
                             Captioned(data, kTextDestinations, language, Destinations(data, id, language)));
    places->color = Color(0.8f, 0.85f, 0.9f, 1);
    Text* price = ui::Label(r, "Price", {{1.0f, 1.0f}, {-85, -28}, {150, 36}}, -1, 24,
                            ":" + std::to_string(desc.price));
    Button* buy = ui::Button(r, "BuyBuilding" + n, {{1.0f, 0.0f}, {-85, 35}, {150, 50}}, kTextBuy, base,
                             [base, id] { base->BuyBuilding(id); });
    auto* ui = row->AddComponent<BaseUIObject>();
    // This must be the same id that the Buy callback captured, or the row would show the state of
    // one building and buy another.
    ui->baseID = id;
    ui->buyButton = buy;
    ui->buyButtonText = buy->GetComponentInChildren<Text>(true);
    ui->priceText = price;
}

// The buildings page: the eight rows, the way to the fence and Back.
GameObject* BuildingsPage(Transform* canvas, BaseManager* base, BasePanelUIManagers* panels,
                          const std::function<void()>& back) {
    GameObject* page = ui::Panel(canvas, "BasePanel", {{0.5f, 0.5f}, {0, 0}, {1260, 700}}, kPage);
    Transform* p = page->transform();
    ui::Label(p, "BaseTitle", {{0.5f, 1.0f}, {0, -38}, {500, 50}}, kTextBuildings, 34);
    // The 1 is the fence page's position in basePanels: BuildCompanyBase adds the buildings page
    // first and the fence page second. Changing that order changes what this button opens.
    ui::Button(p, "FenceButton", {{0.0f, 1.0f}, {130, -38}, {220, 54}}, kTextFence, panels,
               [panels] { panels->OpenBasePanel(1); });
    ui::Button(p, "BaseBackButton", {{1.0f, 1.0f}, {-130, -38}, {220, 54}}, kTextBack, panels, back);
    const int count = static_cast<int>(GameData::Get().base.buildings.size());
    for (int id = 0; id < count; ++id) {
        // Two columns, filled left to right and then down. Id 5 is odd and 5 / 2 = 2, so it lands
        // at x = 312 and y = 200 - 296 = -96, lowered by 25 to -121. Rows are 138 high and 148
        // apart, which leaves a gap of 10. The fourth line ends at -269 - 69 = -338, just inside
        // the page's lower edge at -350, so a ninth building would need a new layout.
        const float x = id % 2 == 0 ? -312.0f : 312.0f;
        const float y = 200.0f - 148.0f * static_cast<float>(id / 2);
        BuildingRow(p, id, {{0.5f, 0.5f}, {x, y - 25.0f}, {610, 138}}, base);
    }
    page->SetActive(false);
    return page;
}

// The fence page: its level, the price of the next raise and Buy.
GameObject* FencePage(Transform* canvas, BaseManager* base, const std::function<void()>& back) {
    // As large as the buildings page it opens from, so nothing of that page shows or takes a press.
    GameObject* page = ui::Panel(canvas, "FencePanel", {{0.5f, 0.5f}, {0, 0}, {1260, 700}}, kPage);
    Transform* p =
        ui::Panel(page->transform(), "FenceBox", {{0.5f, 0.5f}, {0, 0}, {720, 380}}, kRow)->transform();
    ui::Label(p, "FenceTitle", {{0.5f, 1.0f}, {0, -45}, {600, 50}}, kTextFence, 34);
    Text* level = ui::Label(p, "FenceLevelText", {{0.5f, 0.5f}, {-150, 30}, {200, 60}}, -1, 40, "1/3");
    Text* price = ui::Label(p, "FencePriceText", {{0.5f, 0.5f}, {150, 30}, {240, 60}}, -1, 32);
    Button* buy = ui::Button(p, "BuyFenceButton", {{0.5f, 0.0f}, {-130, 60}, {220, 60}}, kTextBuy, base,
                             [base] { base->BuyFence(); });
    ui::Button(p, "FenceBackButton", {{0.5f, 0.0f}, {130, 60}, {220, 60}}, kTextBack, base, back);
    auto* ui = page->AddComponent<BaseUIObject>();
    // The same component serves the building rows, which carry a baseID; this flag sets the fence
    // apart, and no baseID is given here.
    ui->isFence = true;
    ui->buyButton = buy;
    ui->buyButtonText = buy->GetComponentInChildren<Text>(true);
    ui->fenceLevelText = level;
    ui->priceText = price;
    page->SetActive(false);
    return page;
}

// The bar of the office: Base, Workers (opens with the hired workers), Bills, Back, and the date.
GameObject* OfficeBar(Transform* canvas, BasePanelUIManagers* panels, PlayerCode* player, GameObject* bills) {
    GameObject* bar = ui::Panel(canvas, "OfficeBar", {{0.5f, 1.0f}, {0, -50}, {1280, 100}}, kPage);
    Transform* b = bar->transform();
    // The argument picks a group of pages: 0 is the base pages and 1 the workers' pages. The Back
    // callbacks made in BuildCompanyBase pass the same numbers to ClosePanels, so the two places
    // must agree.
    ui::Button(b, "OfficeBaseButton", {{0.5f, 0.5f}, {-480, 0}, {210, 60}}, kTextBase, panels,
               [panels] { panels->OpenButtonPanel(0); });
    ui::Button(b, "OfficeWorkersButton", {{0.5f, 0.5f}, {-250, 0}, {210, 60}}, kTextWorkers, panels,
               [panels] { panels->OpenButtonPanel(1); });
    // The bills panel lies outside the office canvas and so does not share the lifetime of the
    // button or its owner. The Ref is looked up at each press, and a panel that is gone makes the
    // press do nothing.
    Ref<GameObject> billsPanel(bills);
    ui::Button(b, "OfficeBillsButton", {{0.5f, 0.5f}, {-20, 0}, {210, 60}}, kTextBills, panels, [billsPanel] {
        if (GameObject* panel = billsPanel.get()) panel->SetActive(true);
    });
    ui::Button(b, "OfficeBackButton", {{0.5f, 0.5f}, {210, 0}, {210, 60}}, kTextBack, player,
               [player] { player->BackOfficeArea(); });
    Text* date = ui::Label(b, "DateText", {{0.5f, 0.5f}, {490, 0}, {240, 60}}, -1, 30);
    // The component sits on the label it writes to, so the two are shown, hidden and destroyed
    // together.
    date->gameObject()->AddComponent<DateDisplay>()->dateText = date;
    return bar;
}

// The hiring page: the workers hired of the most, the price of one more, Hire and Back. The scene's
// WorkerManager keeps the count and the button's state.
GameObject* WorkerHirePanel(Transform* canvas, WorkerManager* workers, const std::function<void()>& back) {
    GameObject* page = ui::Panel(canvas, "WorkerHirePanel", {{0.5f, 0.5f}, {0, 0}, {1260, 700}}, kPage);
    Transform* p =
        ui::Panel(page->transform(), "WorkerHireBox", {{0.5f, 0.5f}, {0, 0}, {720, 380}}, kRow)->transform();
    ui::Label(p, "WorkerHireTitle", {{0.5f, 1.0f}, {0, -45}, {600, 50}}, kTextHireWorkers, 34);
    ui::Panel(p, "WorkerIcon", {{0.5f, 0.5f}, {-250, 30}, {90, 90}}, Color(0.35f, 0.55f, 0.45f, 1));
    // The manager gets the label and, below, the Hire button, so it can refresh both after a
    // purchase without searching the page.
    workers->workerCountText =
        ui::Label(p, "WorkerCountText", {{0.5f, 0.5f}, {-60, 30}, {200, 60}}, -1, 40, "0/0");
    // The cost is read once, here, so workerCost has to be set before this function is called, as
    // BuildCompanyBase does. Set later, the label would keep the component's earlier value.
    ui::Label(p, "WorkerPriceText", {{0.5f, 0.5f}, {170, 30}, {240, 60}}, -1, 32,
              ":" + std::to_string(workers->workerCost));
    workers->buyWorkerButton = ui::Button(p, "HireWorkerButton", {{0.5f, 0.0f}, {-130, 60}, {220, 60}},
                                          kTextHire, workers, [workers] { workers->BuyWorker(); });
    ui::Button(p, "HireBackButton", {{0.5f, 0.0f}, {130, 60}, {220, 60}}, kTextBack, workers, back);
    page->SetActive(false);
    return page;
}

// The bills panel: one row per bill, the notice that none are due, Pay all and Close.
GameObject* BillsPanel() {
    GameObject* panel = ui::Modal("BillsPanel");
    Transform* box =
        ui::Panel(panel->transform(), "BillsBox", {{0.5f, 0.5f}, {0, 0}, {760, 600}}, kPage)->transform();
    ui::Label(box, "BillsTitle", {{0.5f, 1.0f}, {0, -45}, {600, 50}}, kTextBills, 34);
    GameObject* rows = GameObject::Create("InvoiceRows", box);
    // The holder fills the whole box, so rows anchored to its top centre are measured from the top
    // of the box, below the title.
    RequireRectTransform(rows)->Stretch();
    Text* none = ui::Label(box, "NoInvoiceText", {{0.5f, 0.5f}, {0, 20}, {640, 60}}, kTextNoBillsDue, 28);
    auto* bills = panel->AddComponent<InvoiceManager>();
    bills->invoiceTypes = GameData::Get().bills;
    bills->invoiceUITransform = rows->transform();
    bills->noInvoiceTextObject = none->gameObject();
    // The manager calls this to make a row, so the layout stays here and the manager needs to know
    // only the index. The index sets both the position and the picture: index 3 sits at -120 - 186
    // = -306. Rows are 54 high and 62 apart. Index 5 ends at -457, while index 6 would end at
    // -519, past the top of the buttons at -514, so the box has room for six.
    bills->invoiceUIObject = [](Transform* parent, int index) {
        const float y = -120.0f - 62.0f * static_cast<float>(index);
        GameObject* row =
            ui::Panel(parent, "InvoiceRow" + std::to_string(index), {{0.5f, 1.0f}, {0, y}, {680, 54}}, kRow);
        Transform* r = row->transform();
        auto* ui = row->AddComponent<InvoiceUI>();
        GameObject* icon =
            ui::Panel(r, "Icon", {{0.0f, 0.5f}, {32, 0}, {44, 44}}, Color(0.9f, 0.7f, 0.25f, 1));
        const std::vector<InvoiceTypes>& types = GameData::Get().bills;
        // An index outside the bill types still gets a row, with the plain coloured icon instead
        // of a picture.
        if (index >= 0 && index < static_cast<int>(types.size()))
            ShowPicture(icon, types[static_cast<size_t>(index)].invoiceSprite);
        ui->invoiceSpriteImage = icon->GetComponent<Image>();
        ui->invoiceNameText = ui::Label(r, "InvoiceName", {{0.0f, 0.5f}, {260, 0}, {380, 48}}, -1, 24);
        ui->invoicePriceText = ui::Label(r, "InvoicePrice", {{1.0f, 0.5f}, {-100, 0}, {180, 48}}, -1, 26);
        // The name and price labels go back without text; the caller fills them through this
        // pointer.
        return ui;
    };
    bills->payButton = ui::Button(box, "PayAllButton", {{0.5f, 0.0f}, {-140, 55}, {240, 62}}, kTextPayAll,
                                  bills, [bills] { bills->PayInvoices(); });
    // The button starts out disabled, so a press does nothing until code holding payButton enables
    // it.
    bills->payButton->SetInteractable(false);
    Ref<GameObject> self(panel);
    ui::Button(box, "CloseBillsButton", {{0.5f, 0.0f}, {140, 55}, {240, 62}}, kTextClose, bills, [self] {
        // Closing hides the panel and keeps it alive, so the office bar and the due notice can
        // open the same one again.
        if (GameObject* p = self.get()) p->SetActive(false);
    });
    return panel;
}

// The notice the depot shows while bills are due: pay them, or close it.
GameObject* BillsDueNotice(GameObject* billsPanel) {
    GameObject* notice = ui::Modal("BillsDueNotice");
    Transform* box =
        ui::Panel(notice->transform(), "BillsDueBox", {{0.5f, 0.5f}, {0, 0}, {720, 340}}, kPage)->transform();
    ui::Label(box, "BillsDueTitle", {{0.5f, 1.0f}, {0, -45}, {600, 50}}, kTextBillsDue, 34);
    ui::Label(box, "BillsDueText", {{0.5f, 0.5f}, {0, 20}, {640, 100}}, kTextBillsDueNotice, 26);
    Ref<GameObject> self(notice), panel(billsPanel);
    // The notice has no component of its own to answer for the callbacks, so the object itself is
    // passed as their owner.
    const Object* owner = notice;
    ui::Button(box, "PayBillsButton", {{0.5f, 0.0f}, {-140, 55}, {240, 62}}, kTextPayBills, owner,
               [self, panel] {
                   // The notice goes away before the bills open, so the two modal layers are not
                   // up together. Each Ref is tested by itself, so one missing panel does not stop
                   // the other from being handled.
                   if (GameObject* n = self.get()) n->SetActive(false);
                   if (GameObject* p = panel.get()) p->SetActive(true);
               });
    ui::Button(box, "CloseBillsNoticeButton", {{0.5f, 0.0f}, {140, 55}, {240, 62}}, kTextClose, owner,
               [self] {
                   if (GameObject* n = self.get()) n->SetActive(false);
               });
    return notice;
}

// The base's buildings from the level's plots, by id, priced from data/base.json.
std::vector<BaseBuilding> PlotBuildings(const BuiltLevel& level) {
    const std::vector<BaseBuildingDesc>& desc = GameData::Get().base.buildings;
    // Sized by the data and not by the plots found, so a building without a plot still has its
    // price, with its object and camera left at their defaults. The position in the list is the
    // building's id.
    std::vector<BaseBuilding> out(desc.size());
    for (size_t i = 0; i < desc.size(); ++i) out[i].price = desc[i].price;
    for (BasePlot* plot : level.All<BasePlot>()) {
        // The loader has checked the ids against the data; a plot outside it is a level for another build.
        if (plot->id < 0 || plot->id >= static_cast<int>(out.size())) continue;
        // The plot's own id decides the slot, so the order in which the level lists its plots does
        // not matter. If two plots share an id, the later one replaces the earlier.
        out[static_cast<size_t>(plot->id)].buildingObject = plot->building;
        out[static_cast<size_t>(plot->id)].buildingCamera = plot->showcaseCamera;
    }
    return out;
}

}  // namespace

void BuildCompanyBase(const BuiltLevel& level, PlayerCode* player) {
    auto* base = GameObject::Create("BaseManager")->AddComponent<BaseManager>();
    base->baseBuildings = PlotBuildings(level);
    base->fenceCost = GameData::Get().base.fenceCosts;
    base->fenceCamera = level.Require("Base/FenceCamera");
    for (FenceMain* f : level.All<FenceMain>()) base->fences.emplace_back(f);

    // The panel comes first because the notice's Pay button, and later the office bar, keep a
    // reference to it.
    GameObject* billsPanel = BillsPanel();
    GameObject* notice = BillsDueNotice(billsPanel);
    auto* gate = GameObject::Create("GameBoolsCheck")->AddComponent<GameBoolsCheck>();
    gate->invoiceObject = notice;
    // Both modals are outside the office view, so hiding the view does not close them; the player
    // is given them separately. A new modal for the base would need to be added here too.
    player->modalPanels.emplace_back(notice);
    player->modalPanels.emplace_back(billsPanel);

    // The office view: shown by the office visit, hidden while a purchase's showcase camera draws.
    GameObject* view = GameObject::Create("OfficeView");
    if (GameObject* cam = level.Require("Base/OfficeCamera")) {
        // Under the view, the camera goes on and off with it. Its own switch is then turned on, so
        // that the view alone decides whether it draws.
        cam->transform()->SetParent(view->transform());
        cam->SetActive(true);
    }
    // Over the zone's walking overlays (the minimap sorts at 5), under the modal layers.
    GameObject* canvas = ui::Canvas("OfficeCanvas", kOfficeSortOrder);
    canvas->transform()->SetParent(view->transform(), false);
    Transform* c = canvas->transform();
    auto* panels = canvas->AddComponent<BasePanelUIManagers>();
    // Shared by the Back buttons of both base pages: it closes group 0 and then the main panel.
    // The pointer is captured by value, so the copies the buttons keep stay usable after this
    // function ends.
    std::function<void()> back = [panels] {
        panels->ClosePanels(0);
        panels->ClosePanelsMain();
    };
    panels->buttons = OfficeBar(c, panels, player, billsPanel);
    // Position 0 is the buildings page and position 1 the fence page, the number FenceButton
    // passes to OpenBasePanel.
    panels->basePanels.emplace_back(BuildingsPage(c, base, panels, back));
    panels->basePanels.emplace_back(FencePage(c, base, back));
    auto* workers = GameObject::Create("WorkerManager")->AddComponent<WorkerManager>();
    // Both limits must be in place before WorkerHirePanel runs, because it writes the cost into
    // its price label.
    workers->maxWorkerCount = GameData::Get().workers.maxWorkerCount;
    workers->workerCost = GameData::Get().workers.workerCost;
    panels->workerPanels.emplace_back(WorkerHirePanel(c, workers, [panels] {
        panels->ClosePanels(1);
        panels->ClosePanelsMain();
    }));
    // Hidden once everything is attached, so the office does not show at the start. The player and
    // the BaseManager hold the same object, so a change made by one is seen by the other.
    view->SetActive(false);
    base->officeObject = view;
    player->officeObject = view;
}

}  // namespace game
