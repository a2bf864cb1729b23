// The save file is a contract: saves written by earlier builds must keep loading. tests/fixtures holds
// saves written by the game itself, one per set of keys; every build reads each of them back (keys,
// kinds and values as stored) and plays on them. A build that adds a key adds a new fixture (written
// with DISABLED_WriteANewFixture below); an old fixture is never rewritten.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <variant>

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/company/base_manager.h"
#include "game/company/company_infos_manager.h"
#include "game/company/depo_manager.h"
#include "game/company/game_bools_check.h"
#include "game/company/invoice_manager.h"
#include "game/company/load_type_manager.h"
#include "game/company/map_type_manager.h"
#include "game/company/save_keys.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/core/text_ids.h"
#include "game/core/time_controller.h"
#include "game/fleet/garage_sell_manager.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/parts_ui_script.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_catalogue.h"
#include "game/fleet/vehicle_info_script.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/hub/car_script.h"
#include "game/hub/first_person_movement.h"
#include "game/hub/fp_zone.h"
#include "game/hub/player_stats.h"
#include "game/hub/save_keys.h"
#include "game/scenes/boot.h"
#include "game/scenes/game_data.h"
#include "headless_engine.h"
#include "platform/headless/headless_runner.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kDepotScene = 50;  // a depot with the game's catalogues, until the business zone exists

void RegisterDepotScene(Engine& engine) {
    engine.RegisterScene(kDepotScene, "depot", [] {
        const game::GameData& data = game::GameData::Get();
        GameObject::Create("depot")->AddComponent<game::DepoManager>();
        GameObject::Create("cargo")->AddComponent<game::LoadTypeManager>()->mainloadTypes =
            data.cargo.mainloadTypes;
        GameObject::Create("companies")->AddComponent<game::CompanyInfosManager>()->loadCompanys =
            data.companies;
        GameObject::Create("maps")->AddComponent<game::MapTypeManager>()->mapTypes = data.maps;
        GameObject::Create("clock")->AddComponent<game::TimeController>()->timeRunning = false;
    });
}

// A copy of a committed fixture in a fresh directory: opening a save may write beside it.
class SaveFixture : public testing_support::HeadlessEngine {
public:
    fs::path dir;
    std::string Copy(const std::string& name) {
        std::string tmpl = (fs::temp_directory_path() / "haulier-fixture-XXXXXX").string();
        EXPECT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        fs::copy_file(fs::path(HAULIER_SOURCE_DIR) / "tests" / "fixtures" / name, dir / "save.db");
        return (dir / "save.db").string();
    }
    ~SaveFixture() override {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
};

using Stored = std::variant<int, float, std::string>;

// save-01-first-launch-city-depot.db: a first launch in English, the settings changed (quality 2,
// the steering wheel, visual effects on), a new game, half a second in the city at 17:00 of
// 2026-12-30, then the depot on day 1 with building 1 owned: three jobs drawn, the first accepted.
const std::map<std::string, Stored>& FirstFixture() {
    static const std::map<std::string, Stored> keys = {
        {"ActiveWorkPieceChildLoadType0", 2},
        {"ActiveWorkPieceCompanyName0", std::string("Anadolu Yapı")},
        {"ActiveWorkPieceLoadType0", 1},
        {"ActiveWorkPieceMapName0", std::string("Liman")},
        {"ActiveWorkPieceProfit0", 494},
        {"ActiveWorkPieceSpecialName0", std::string("WorkItem995137SpecialCode668460NetData830082")},
        {"ActiveWorkPieceStartDay0", 1},
        {"ActiveWorkPieceTime0", 15},
        {"ActiveWorksCount", 1},
        {"BaseBuilding1", 1},
        {"BuyedCar0", 1},
        {"ControlID", 1},
        {"CreatedWorks", 1},
        {"Garage", 1},
        {"GetDayNewWorks", 1},
        {"GetDayValue", 1},
        {"GetInvoiceDay", 15},
        {"Language", 1},
        {"LoadedLevel", 1},
        {"Money", 100},
        {"NewWorkPieceChildLoadType0", 1},
        {"NewWorkPieceChildLoadType1", 2},
        {"NewWorkPieceCompanyName0", std::string("Anadolu Yapı")},
        {"NewWorkPieceCompanyName1", std::string("Anadolu Yapı")},
        {"NewWorkPieceLoadType0", 1},
        {"NewWorkPieceLoadType1", 1},
        {"NewWorkPieceMapName0", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceMapName1", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceProfit0", 336},
        {"NewWorkPieceProfit1", 490},
        {"NewWorkPieceSpecialName0", std::string("WorkItem728640SpecialCode108483NetData453028")},
        {"NewWorkPieceSpecialName1", std::string("WorkItem810661SpecialCode339665NetData474434")},
        {"NewWorkPieceTime0", 17},
        {"NewWorkPieceTime1", 15},
        {"NewWorksCount", 2},
        {"QualityLevelSettings", 2},
        {"SavedDay", 30},
        {"SavedHour", 17.0266666412354f},
        {"SavedMinute", 1},
        {"SavedMonth", 12},
        {"SavedSecond", 36},
        {"SavedYear", 2026},
        {"Sensivity", 0.200000002980232f},
        {"SkyboxBlendSave", 0.03999999538064f},
        {"VisualGraphicsToggle", 1},
        {"ZoneState", 0},
    };
    return keys;
}

// save-02-fleet-garage-dealer-touch-walk.db: save-01's play again, then the double-cab pickup
// (category 0, index 1) with its refrigeration part owned, out on a worker's job and named the job
// vehicle. In the fleet yard that pickup is driven off the pad and into the own-vehicle garage, then
// back on foot to the business zone, into the dealer and back; the window goes to touch, three seconds
// of walking on it and out to the city.
const std::map<std::string, Stored>& SecondFixture() {
    static const std::map<std::string, Stored> keys = {
        {"ActiveWorkPieceChildLoadType0", 2},
        {"ActiveWorkPieceCompanyName0", std::string("Anadolu Yapı")},
        {"ActiveWorkPieceLoadType0", 1},
        {"ActiveWorkPieceMapName0", std::string("Liman")},
        {"ActiveWorkPieceProfit0", 494},
        {"ActiveWorkPieceSpecialName0", std::string("WorkItem995137SpecialCode668460NetData830082")},
        {"ActiveWorkPieceStartDay0", 1},
        {"ActiveWorkPieceTime0", 15},
        {"ActiveWorksCount", 1},
        {"BaseBuilding1", 1},
        {"BuyedCar0", 1},
        {"CarWorkerUsed01", 1},
        {"ControlID", 1},
        {"CreatedWorks", 1},
        {"Garage", 1},
        {"GarageHome", 1},
        {"GarageSell", 1},
        {"GetDayNewWorks", 1},
        {"GetDayValue", 1},
        {"GetInvoiceDay", 15},
        {"InGarageCar", 1},
        {"Language", 1},
        {"LoadedLevel", 1},
        {"MissionEquipTruck", 1},
        {"MissionTruckState", 0},
        {"MobileRunValue", 0.73200112581253052f},
        {"Money", 100},
        {"NewWorkPieceChildLoadType0", 1},
        {"NewWorkPieceChildLoadType1", 2},
        {"NewWorkPieceCompanyName0", std::string("Anadolu Yapı")},
        {"NewWorkPieceCompanyName1", std::string("Anadolu Yapı")},
        {"NewWorkPieceLoadType0", 1},
        {"NewWorkPieceLoadType1", 1},
        {"NewWorkPieceMapName0", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceMapName1", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceProfit0", 336},
        {"NewWorkPieceProfit1", 490},
        {"NewWorkPieceSpecialName0", std::string("WorkItem728640SpecialCode108483NetData453028")},
        {"NewWorkPieceSpecialName1", std::string("WorkItem810661SpecialCode339665NetData474434")},
        {"NewWorkPieceTime0", 17},
        {"NewWorkPieceTime1", 15},
        {"NewWorksCount", 2},
        {"PlayerGoScene", 1},
        {"QualityLevelSettings", 2},
        {"SavedDay", 30},
        {"SavedHour", 8.1522226333618164f},
        {"SavedMinute", 9},
        {"SavedMonth", 12},
        {"SavedSecond", 8},
        {"SavedYear", 2026},
        {"Sensivity", 0.20000000298023224f},
        {"SkyboxBlendSave", 0.91333252191543579f},
        {"VehiclePartSave010", 1},
        {"VisualGraphicsToggle", 1},
        {"ZoneState", 0},
    };
    return keys;
}

// save-03-dealer-vehicles-and-part.db: save-02's play again (through the company set-up, which now
// comes between the new game and the city), then in the dealer, with 100000 to spend: the first
// pickup and its light bar (part 1), the second truck (which takes no parts) and the first big truck;
// out to the business zone, the touch walk and the city.
const std::map<std::string, Stored>& ThirdFixture() {
    static const std::map<std::string, Stored> keys = {
        {"ACompanyColor", 1.0f},
        {"ActiveWorkPieceChildLoadType0", 2},
        {"ActiveWorkPieceCompanyName0", std::string("Anadolu Yapı")},
        {"ActiveWorkPieceLoadType0", 1},
        {"ActiveWorkPieceMapName0", std::string("Liman")},
        {"ActiveWorkPieceProfit0", 494},
        {"ActiveWorkPieceSpecialName0", std::string("WorkItem995137SpecialCode668460NetData830082")},
        {"ActiveWorkPieceStartDay0", 1},
        {"ActiveWorkPieceTime0", 15},
        {"ActiveWorksCount", 1},
        {"BCompanyColor", 0.75f},
        {"BaseBuilding1", 1},
        {"BuyedCar0", 1},
        {"CarWorkerUsed01", 1},
        {"CharacterBottom", 0},
        {"CharacterCustomization", 1},
        {"CharacterHair", 0},
        {"CharacterShoes", 0},
        {"CharacterTop", 0},
        {"CompanyName", std::string("Kuzey Nakliyat")},
        {"CompanyOwnerName", std::string("Ayla Demir")},
        {"ControlID", 1},
        {"CreatedWorks", 1},
        {"EquipCharacterDesign", 0},
        {"GCompanyColor", 0.30000001192092896f},
        {"Garage", 1},
        {"GarageHome", 1},
        {"GarageSell", 1},
        {"GetDayNewWorks", 1},
        {"GetDayValue", 1},
        {"GetInvoiceDay", 15},
        {"InGarageCar", 1},
        {"Language", 1},
        {"LoadedLevel", 1},
        {"Male", 1},
        {"MissionEquipTruck", 1},
        {"MissionTruckState", 0},
        {"MobileRunValue", 0.73500114679336548f},
        {"Money", 65010},
        {"NewWorkPieceChildLoadType0", 1},
        {"NewWorkPieceChildLoadType1", 2},
        {"NewWorkPieceCompanyName0", std::string("Anadolu Yapı")},
        {"NewWorkPieceCompanyName1", std::string("Anadolu Yapı")},
        {"NewWorkPieceLoadType0", 1},
        {"NewWorkPieceLoadType1", 1},
        {"NewWorkPieceMapName0", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceMapName1", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceProfit0", 336},
        {"NewWorkPieceProfit1", 490},
        {"NewWorkPieceSpecialName0", std::string("WorkItem728640SpecialCode108483NetData453028")},
        {"NewWorkPieceSpecialName1", std::string("WorkItem810661SpecialCode339665NetData474434")},
        {"NewWorkPieceTime0", 17},
        {"NewWorkPieceTime1", 15},
        {"NewWorksCount", 2},
        {"PlayerGoScene", 1},
        {"QualityLevelSettings", 2},
        {"RCompanyColor", 0.11999999731779099f},
        {"SavedDay", 30},
        {"SavedGame", 1},
        {"SavedHour", 8.1777782440185547f},
        {"SavedMinute", 10},
        {"SavedMonth", 12},
        {"SavedSecond", 40},
        {"SavedYear", 2026},
        {"Sensivity", 0.20000000298023224f},
        {"SkyboxBlendSave", 1.0016658306121826f},
        {"VehicleBuyed1", 1},
        {"VehiclePartSave001", 1},
        {"VehiclePartSave010", 1},
        {"VehiclePickupBuyed0", 1},
        {"VehicleTruckBuyed0", 1},
        {"VisualGraphicsToggle", 1},
        {"ZoneState", 0},
    };
    return keys;
}

// save-04-needs-stall-corn.db: save-03's play again, then in the city at the food stall: a grilled
// corn bought by looking at it (5 off the wallet; hunger, still nearly full, capped at 100 again).
const std::map<std::string, Stored>& FourthFixture() {
    static const std::map<std::string, Stored> keys = {
        {"ACompanyColor", 1.0000000000000000f},
        {"ActiveWorkPieceChildLoadType0", 2},
        {"ActiveWorkPieceCompanyName0", std::string("Anadolu Yapı")},
        {"ActiveWorkPieceLoadType0", 1},
        {"ActiveWorkPieceMapName0", std::string("Liman")},
        {"ActiveWorkPieceProfit0", 494},
        {"ActiveWorkPieceSpecialName0", std::string("WorkItem995137SpecialCode668460NetData830082")},
        {"ActiveWorkPieceStartDay0", 1},
        {"ActiveWorkPieceTime0", 15},
        {"ActiveWorksCount", 1},
        {"BCompanyColor", 0.75000000000000000f},
        {"BaseBuilding1", 1},
        {"BuyedCar0", 1},
        {"CarWorkerUsed01", 1},
        {"CharacterBottom", 0},
        {"CharacterCustomization", 1},
        {"CharacterHair", 0},
        {"CharacterShoes", 0},
        {"CharacterTop", 0},
        {"CompanyName", std::string("Kuzey Nakliyat")},
        {"CompanyOwnerName", std::string("Ayla Demir")},
        {"ControlID", 1},
        {"CreatedWorks", 1},
        {"DrinkValue", 99.461120605468750f},
        {"EatValue", 99.998840332031250f},
        {"EquipCharacterDesign", 0},
        {"GCompanyColor", 0.30000001192092896f},
        {"Garage", 1},
        {"GarageHome", 0},
        {"GarageSell", 0},
        {"GetDayNewWorks", 1},
        {"GetDayValue", 1},
        {"GetInvoiceDay", 15},
        {"HealthValue", 100.00000000000000f},
        {"InGarageCar", 1},
        {"Language", 1},
        {"LoadedLevel", 1},
        {"Male", 1},
        {"MissionEquipTruck", 1},
        {"MissionTruckState", 0},
        {"MobileRunValue", 0.73500114679336548f},
        {"Money", 65005},
        {"NewWorkPieceChildLoadType0", 1},
        {"NewWorkPieceChildLoadType1", 2},
        {"NewWorkPieceCompanyName0", std::string("Anadolu Yapı")},
        {"NewWorkPieceCompanyName1", std::string("Anadolu Yapı")},
        {"NewWorkPieceLoadType0", 1},
        {"NewWorkPieceLoadType1", 1},
        {"NewWorkPieceMapName0", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceMapName1", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceProfit0", 336},
        {"NewWorkPieceProfit1", 490},
        {"NewWorkPieceSpecialName0", std::string("WorkItem728640SpecialCode108483NetData453028")},
        {"NewWorkPieceSpecialName1", std::string("WorkItem810661SpecialCode339665NetData474434")},
        {"NewWorkPieceTime0", 17},
        {"NewWorkPieceTime1", 15},
        {"NewWorksCount", 2},
        {"PlayerGoScene", 0},
        {"PlayerStats", 1},
        {"QualityLevelSettings", 2},
        {"RCompanyColor", 0.11999999731779099f},
        {"SavedDay", 30},
        {"SavedGame", 1},
        {"SavedHour", 8.1800003051757812f},
        {"SavedMinute", 10},
        {"SavedMonth", 12},
        {"SavedSecond", 48},
        {"SavedYear", 2026},
        {"Sensivity", 0.20000000298023224f},
        {"SkyboxBlendSave", 1.0016658306121826f},
        {"VehicleBuyed1", 1},
        {"VehiclePartSave001", 1},
        {"VehiclePartSave010", 1},
        {"VehiclePickupBuyed0", 1},
        {"VehicleTruckBuyed0", 1},
        {"VisualGraphicsToggle", 1},
        {"ZoneState", 0},
    };
    return keys;
}

// save-05-base-bills-office.db: save-04's play, then back in the business zone on day 15 with 8,000:
// the bills paid from the depot's notice, the timber yard (building 2) and the first fence raise
// bought in the office; on day 30 the next bills drawn in the office and left unpaid.
const std::map<std::string, Stored>& FifthFixture() {
    static const std::map<std::string, Stored> keys = {
        {"ACompanyColor", 1.0000000000000000f},
        {"ActiveWorkPieceChildLoadType0", 2},
        {"ActiveWorkPieceCompanyName0", std::string("Anadolu Yapı")},
        {"ActiveWorkPieceLoadType0", 1},
        {"ActiveWorkPieceMapName0", std::string("Liman")},
        {"ActiveWorkPieceProfit0", 494},
        {"ActiveWorkPieceSpecialName0", std::string("WorkItem995137SpecialCode668460NetData830082")},
        {"ActiveWorkPieceStartDay0", 1},
        {"ActiveWorkPieceTime0", 15},
        {"ActiveWorksCount", 1},
        {"BCompanyColor", 0.75000000000000000f},
        {"BaseBuilding1", 1},
        {"BaseBuilding2", 1},
        {"BaseFenceLevel", 1},
        {"BuyedCar0", 1},
        {"CarWorkerUsed01", 1},
        {"CharacterBottom", 0},
        {"CharacterCustomization", 1},
        {"CharacterHair", 0},
        {"CharacterShoes", 0},
        {"CharacterTop", 0},
        {"CompanyName", std::string("Kuzey Nakliyat")},
        {"CompanyOwnerName", std::string("Ayla Demir")},
        {"ControlID", 1},
        {"CreatedWorks", 1},
        {"DrinkValue", 98.820785522460938f},
        {"EatValue", 99.552368164062500f},
        {"EquipCharacterDesign", 0},
        {"GCompanyColor", 0.30000001192092896f},
        {"Garage", 1},
        {"GarageHome", 0},
        {"GarageSell", 0},
        {"GetDayNewWorks", 1},
        {"GetDayValue", 30},
        {"GetInvoiceDay", 30},
        {"HealthValue", 100.00000000000000f},
        {"InGarageCar", 1},
        {"InvoiceCreated", 1},
        {"InvoiceValue0", 312},
        {"InvoiceValue1", 73},
        {"InvoiceValue2", 66},
        {"InvoiceValue3", 437},
        {"InvoiceValue4", 483},
        {"Language", 1},
        {"LoadedLevel", 9},
        {"Male", 1},
        {"MissionEquipTruck", 1},
        {"MissionTruckState", 0},
        {"MobileRunValue", 0.73500114679336548f},
        {"Money", 2177},
        {"NewWorkPieceChildLoadType0", 1},
        {"NewWorkPieceChildLoadType1", 2},
        {"NewWorkPieceCompanyName0", std::string("Anadolu Yapı")},
        {"NewWorkPieceCompanyName1", std::string("Anadolu Yapı")},
        {"NewWorkPieceLoadType0", 1},
        {"NewWorkPieceLoadType1", 1},
        {"NewWorkPieceMapName0", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceMapName1", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceProfit0", 336},
        {"NewWorkPieceProfit1", 490},
        {"NewWorkPieceSpecialName0", std::string("WorkItem728640SpecialCode108483NetData453028")},
        {"NewWorkPieceSpecialName1", std::string("WorkItem810661SpecialCode339665NetData474434")},
        {"NewWorkPieceTime0", 17},
        {"NewWorkPieceTime1", 15},
        {"NewWorksCount", 2},
        {"PlayerGoScene", 0},
        {"PlayerStats", 1},
        {"QualityLevelSettings", 2},
        {"RCompanyColor", 0.11999999731779099f},
        {"SavedDay", 30},
        {"SavedGame", 1},
        {"SavedHour", 8.3938884735107422f},
        {"SavedMinute", 23},
        {"SavedMonth", 12},
        {"SavedSecond", 38},
        {"SavedYear", 2026},
        {"Sensivity", 0.20000000298023224f},
        {"SkyboxBlendSave", 1.0016658306121826f},
        {"VehicleBuyed1", 1},
        {"VehiclePartSave001", 1},
        {"VehiclePartSave010", 1},
        {"VehiclePickupBuyed0", 1},
        {"VehicleTruckBuyed0", 1},
        {"VisualGraphicsToggle", 1},
        {"ZoneState", 0},
    };
    return keys;
}

// Every key of `table` stored with its kind and value, and no key the table does not list.
// save-06: save-05's play, then the accepted job's truck coming back to the business zone (the job
// gone from the accepted rows), a bus ride's arrival in the city and hub car 2 driven into the
// business zone and left there.
const std::map<std::string, Stored>& SixthFixture() {
    static const std::map<std::string, Stored> keys = {
        {"ACompanyColor", 1.0000000000000000f},
        {"ActiveSpecialName", std::string("WorkItem995137SpecialCode668460NetData830082")},
        {"ActiveWorkPieceStartDay0", 1},
        {"ActiveWorksCount", 0},
        {"BCompanyColor", 0.75000000000000000f},
        {"BaseBuilding1", 1},
        {"BaseBuilding2", 1},
        {"BaseFenceLevel", 1},
        {"BusStop", 0},
        {"BuyedCar0", 1},
        {"CarGo", 2},
        {"CarGoScene", 0},
        {"CarWorkerUsed01", 1},
        {"CharacterBottom", 0},
        {"CharacterCustomization", 1},
        {"CharacterHair", 0},
        {"CharacterShoes", 0},
        {"CharacterTop", 0},
        {"CompanyName", std::string("Kuzey Nakliyat")},
        {"CompanyOwnerName", std::string("Ayla Demir")},
        {"ControlID", 1},
        {"CreatedWorks", 1},
        {"DrinkValue", 98.327644348144531f},
        {"EatValue", 99.208526611328125f},
        {"EquipCharacterDesign", 0},
        {"GCompanyColor", 0.30000001192092896f},
        {"Garage", 1},
        {"GarageHome", 0},
        {"GarageSell", 0},
        {"GetDayNewWorks", 1},
        {"GetDayValue", 30},
        {"GetInvoiceDay", 30},
        {"HealthValue", 100.00000000000000f},
        {"InGarageCar", 1},
        {"InvoiceCreated", 1},
        {"InvoiceValue0", 312},
        {"InvoiceValue1", 73},
        {"InvoiceValue2", 66},
        {"InvoiceValue3", 437},
        {"InvoiceValue4", 483},
        {"Language", 1},
        {"LoadedLevel", 9},
        {"Male", 1},
        {"MissionEquipTruck", 1},
        {"MissionTruckState", 1},
        {"MobileRunValue", 0.73500114679336548f},
        {"Money", 2177},
        {"NewWorkPieceChildLoadType0", 1},
        {"NewWorkPieceChildLoadType1", 2},
        {"NewWorkPieceCompanyName0", std::string("Anadolu Yapı")},
        {"NewWorkPieceCompanyName1", std::string("Anadolu Yapı")},
        {"NewWorkPieceLoadType0", 1},
        {"NewWorkPieceLoadType1", 1},
        {"NewWorkPieceMapName0", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceMapName1", std::string("Sanayi Bölgesi")},
        {"NewWorkPieceProfit0", 336},
        {"NewWorkPieceProfit1", 490},
        {"NewWorkPieceSpecialName0", std::string("WorkItem728640SpecialCode108483NetData453028")},
        {"NewWorkPieceSpecialName1", std::string("WorkItem810661SpecialCode339665NetData474434")},
        {"NewWorkPieceTime0", 17},
        {"NewWorkPieceTime1", 15},
        {"NewWorksCount", 2},
        {"PlayerGoScene", 0},
        {"PlayerStats", 1},
        {"QualityLevelSettings", 2},
        {"RCompanyColor", 0.11999999731779099f},
        {"SavedDay", 30},
        {"SavedGame", 1},
        {"SavedHour", 8.5586109161376953f},
        {"SavedMinute", 33},
        {"SavedMonth", 12},
        {"SavedSecond", 31},
        {"SavedYear", 2026},
        {"Sensivity", 0.20000000298023224f},
        {"SkyboxBlendSave", 1.0016658306121826f},
        {"VehicleBuyed1", 1},
        {"VehiclePartSave001", 1},
        {"VehiclePartSave010", 1},
        {"VehiclePickupBuyed0", 1},
        {"VehicleTruckBuyed0", 1},
        {"VisualGraphicsToggle", 1},
        {"ZoneState", 0},
    };
    return keys;
}

void ExpectHoldsExactly(SaveDatabase& save, const std::map<std::string, Stored>& table) {
    std::map<std::string, std::string> unexpected = save.Snapshot();
    for (const auto& [key, value] : table) {
        unexpected.erase(key);
        ASSERT_EQ(save.KindOf(key), static_cast<SaveKind>(value.index())) << key;
        if (const int* i = std::get_if<int>(&value)) {
            EXPECT_EQ(save.GetInt(key), *i) << key;
        } else if (const float* f = std::get_if<float>(&value)) {
            EXPECT_EQ(save.GetFloat(key), *f) << key;
        } else {
            EXPECT_EQ(save.GetString(key), std::get<std::string>(value)) << key;
        }
    }
    EXPECT_TRUE(unexpected.empty()) << "a key the table does not list: " << unexpected.begin()->first;
}

}  // namespace

TEST_F(SaveFixture, DISABLED_WriteANewFixture) {
    // HAULIER_NEW_FIXTURE=tests/fixtures/<name>.db tests_game --gtest_also_run_disabled_tests
    //   --gtest_filter=SaveFixture.DISABLED_WriteANewFixture
    const char* out = std::getenv("HAULIER_NEW_FIXTURE");
    ASSERT_NE(out, nullptr) << "set HAULIER_NEW_FIXTURE to the new fixture's path";
    ASSERT_FALSE(fs::exists(out)) << "a fixture is never rewritten: give the new one a new name";
    Application::OverrideSystemLanguage(SystemLanguage::English);
    Random::InitState(2026);
    {
        Engine game;
        game.UseSave(SaveDatabase::Open(out));
        ASSERT_TRUE(game::Boot(game));
        RegisterDepotScene(game);
        HeadlessOptions script;
        script.scriptText =
            "wait 5\n"
            "click SettingsButton\nwait 2\nclick Quality2\nclick Control1\nclick VisualToggle\nwait 2\n"
            "click CloseSettingsButton\nwait 2\n"
            "click NewGameButton\nwait 6s\n"
            "click CompanyNameField\ntype Kuzey Nakliyat\nwait 1\nclick CompanyNextButton\nwait 1\n"
            "click RoyalBlueSwatch\nwait 1\nclick FoundButton\nwait 3s\n"
            "click BossNameField\ntype Ayla Demir\nwait 1\nclick StartButton\nwait 3s\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        ASSERT_EQ(game.activeSceneIndex(), game::kCityZoneScene);
        SaveStore::SetInt("BaseBuilding1", 1);  // the first building, so the depot has cargo to offer
        game.LoadSceneImmediate(kDepotScene);
        game.Tick(1.0f / 60);
        game::DepoManager& depot = *game::DepoManager::instance;
        depot.OpenNewWorkPanel();
        ASSERT_FALSE(depot.newWorks.empty());
        // Accepting a job moves it from the offer to the accepted list and saves both.
        depot.activeWorks.push_back(depot.newWorks.front());
        depot.newWorks.erase(depot.newWorks.begin());
        depot.DeleteNewWorksItem(depot.newWorks);
        depot.DeleteActiveWorkItem(depot.activeWorks);
        game.Tick(1.0f / 60);

        // No dealer, job start or workers' manager writes these yet: they go in through their named
        // keys, for the double-cab pickup the yard shows second, as those will store them.
        SaveStore::SetInt(game::keys::VehiclePartSave(0, 1, game::kRefrigerationPart), 1);
        SaveStore::SetInt(game::keys::CarWorkerUsed(0, 1), 1);
        SaveStore::SetInt(game::keys::kMissionTruckState, 0);
        SaveStore::SetInt(game::keys::kMissionEquipTruck, 1);
        // The fleet yard: the double-cab driven off the pad, then into the own-vehicle garage (the
        // approach nothing in the game starts yet) and out again on foot to the business zone.
        game.LoadSceneImmediate(game::kFleetYardScene);
        script.scriptText = "wait 5\nclick NextButton\nwait 2\nclick DriveButton\nwait 30\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        game::MainVehicleScript* driven = game::GeneralCarManager::instance->activeCar.get();
        ASSERT_NE(driven, nullptr);
        ASSERT_EQ(driven->carID, 1);
        driven->StopMove();
        script.scriptText = "wait 3s\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        ASSERT_EQ(game.activeSceneIndex(), game::kGarageScene);
        script.scriptText = "click BackButton\nwait 2s\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        ASSERT_EQ(game.activeSceneIndex(), game::kBusinessZoneScene);
        // Into the dealer with money to spend: the first pickup with its light bar, the second truck
        // (which takes no parts) and the first big truck; then out, and the window goes to touch: a
        // few seconds' walk on it, off to the city.
        ASSERT_NE(game::MoneyManager::instance.get(), nullptr);
        game::MoneyManager::instance->moneyValue = 100000;  // the zone's wallet stores it as it goes
        script.scriptText = "teleport Dealer/Entrance\nwait 2s\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        ASSERT_EQ(game.activeSceneIndex(), game::kDealerScene);
        script.scriptText =
            "wait 2\nclick BuyButton\nwait 2\nclick AddPartsButton\nwait 2\nclick PartRow1\nwait 2\n"
            "click BuyPartButton\nwait 2\nclick ClosePartsButton\nwait 2\n"
            "click TrucksTab\nwait 2\nclick NextButton\nwait 2\nclick BuyButton\nwait 2\n"
            "click BigTrucksTab\nwait 2\nclick BuyButton\nwait 2\n"
            "click BackToZoneButton\nwait 2s\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        ASSERT_EQ(game.activeSceneIndex(), game::kBusinessZoneScene);
        Input::state().SetTouchMode(true);
        script.scriptText = "wait 3s\nteleport Exits/ToCity\nwait 2s\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        Input::state().SetTouchMode(false);
        ASSERT_EQ(game.activeSceneIndex(), game::kCityZoneScene);
        // At the city's stall: a grilled corn, bought by looking at it, feeds the needs.
        script.scriptText = "teleport NeedsSpots/StallFront\nface Stall/Corn\nwait 5\nkey tap E\nwait 3\n";
        ASSERT_EQ(RunHeadless(game, script), 0);

        // The base: back in the business zone on day 15 with money for the timber yard and a fence
        // raise; the bills paid from the depot's notice, the timber yard and the fence bought in the
        // office, then on day 30 the next bills drawn in the office and left unpaid.
        script.scriptText = "teleport Exits/ToBusiness\nwait 2s\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        ASSERT_EQ(game.activeSceneIndex(), game::kBusinessZoneScene);
        SaveStore::SetInt(game::keys::kGetDayValue, 15);
        game::MoneyManager::instance->moneyValue = 8000;
        script.scriptText =
            "teleport Base/AtTheBoard\nwait 5\nkey tap E\nwait 5\nclick PayBillsButton\nwait 5\n"
            "click PayAllButton\nwait 5\nclick CloseBillsButton\nwait 5\n"
            "teleport Base/AtTheOffice\nwait 5\nkey tap E\nwait 150\nclick OfficeBaseButton\nwait 5\n"
            "click BuyBuilding2\nwait 2.5s\nclick FenceButton\nwait 5\nclick BuyFenceButton\nwait 2.5s\n"
            "click FenceBackButton\nwait 5\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        SaveStore::SetInt(game::keys::kGetDayValue, 30);
        script.scriptText =
            "click OfficeBillsButton\nwait 5\nclick CloseBillsButton\nwait 5\nclick OfficeBackButton\nwait "
            "150\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        // The accepted job delivered by the second truck (no job start on this road writes these
        // yet): its return through the loading scene to the business zone, which removes the job;
        // then a bus ride's arrival in the city, and hub car 2 driven into the business zone and left
        // there with F.
        SaveStore::SetString(game::keys::kActiveSpecialName,
                             SaveStore::GetString(game::keys::kActiveWorkRows.specialName(0)));
        SaveStore::SetInt(game::keys::kMissionTruckState, 1);
        SaveStore::SetInt(game::keys::kMissionEquipTruck, 1);
        SaveStore::SetInt(game::keys::kZoneState, 1);
        SaveStore::SetInt(game::keys::kLoadedLevel, game::kBusinessZoneScene);
        game.LoadSceneImmediate(game::kLoadingScene);
        script.scriptText = "wait 7s\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        ASSERT_EQ(game.activeSceneIndex(), game::kBusinessZoneScene);
        ASSERT_EQ(SaveStore::GetInt(game::keys::kActiveWorkRows.count), 0);
        SaveStore::SetInt(game::keys::kBusStop, 1);
        game.LoadSceneImmediate(game::kCityZoneScene);
        script.scriptText = "wait 1s\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
        SaveStore::SetInt(game::keys::kCarGoScene, 1);
        SaveStore::SetInt(game::keys::kCarGo, 2);
        game.LoadSceneImmediate(game::kBusinessZoneScene);
        script.scriptText = "wait 1s\nkey tap F\nwait 1s\n";
        ASSERT_EQ(RunHeadless(game, script), 0);
    }
    Application::ClearLanguageOverride();
    Random::ClearOverride();
    auto written = SaveDatabase::Open(out);
    ASSERT_NE(written, nullptr);
    // The new fixture's table, to paste next to FirstFixture() (floats to the last bit of the double).
    for (const auto& [k, text] : written->Snapshot()) {
        switch (*written->KindOf(k)) {
            case SaveKind::Int:
                std::printf("        {\"%s\", %s},\n", k.c_str(), text.c_str());
                break;
            case SaveKind::Float: {
                // %#g keeps the point, so a whole number still reads as a float literal ("1.0000f").
                std::printf("        {\"%s\", %#.17gf},\n", k.c_str(),
                            static_cast<double>(written->GetFloat(k)));
                break;
            }
            case SaveKind::String:
                std::printf("        {\"%s\", std::string(\"%s\")},\n", k.c_str(), text.c_str());
                break;
        }
    }
}

TEST_F(SaveFixture, EveryKeyOfTheFirstFixtureReadsBackWithItsKindAndValue) {
    auto save = SaveDatabase::Open(Copy("save-01-first-launch-city-depot.db"));
    ASSERT_NE(save, nullptr);
    std::map<std::string, std::string> unexpected = save->Snapshot();
    for (const auto& [key, value] : FirstFixture()) {
        unexpected.erase(key);
        const auto kind = static_cast<SaveKind>(value.index());
        ASSERT_EQ(save->KindOf(key), kind) << key;
        if (const int* i = std::get_if<int>(&value)) {
            EXPECT_EQ(save->GetInt(key), *i) << key;
        } else if (const float* f = std::get_if<float>(&value)) {
            EXPECT_EQ(save->GetFloat(key), *f) << key;
        } else {
            EXPECT_EQ(save->GetString(key), std::get<std::string>(value)) << key;
        }
    }
    EXPECT_TRUE(unexpected.empty()) << "a key the table does not list: " << unexpected.begin()->first;
}

TEST_F(SaveFixture, TheGamePlaysOnTheFirstFixture) {
    engine.UseSave(SaveDatabase::Open(Copy("save-01-first-launch-city-depot.db")));
    ASSERT_TRUE(game::Boot(engine, game::kCityZoneScene));
    RegisterDepotScene(engine);
    Frames(1);
    // The clock goes on from the saved time, and the day counter from the saved day.
    EXPECT_EQ(game::TimeController::instance->currentTime.ToString("yyyy-MM-dd HH:mm"), "2026-12-30 17:01");
    EXPECT_EQ(SaveStore::GetInt("GetDayValue"), 1);

    // This save founded no company: the set-up scene opens at its name step, in the stored language.
    engine.LoadSceneImmediate(game::kCompanySetupScene);
    Frames(1);
    EXPECT_TRUE(GameObject::Find("NameStep")->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("NameTitle")->GetComponent<Text>()->text(),
              game::GameData::Get().Text(game::kTextNameYourCompany)[1]);

    // The depot finds both lists again, links and all, and draws nothing more on the same day.
    engine.LoadSceneImmediate(kDepotScene);
    Frames(1);
    game::DepoManager& depot = *game::DepoManager::instance;
    ASSERT_EQ(depot.activeWorks.size(), 1u);
    const game::WorkItem& accepted = *depot.activeWorks[0];
    EXPECT_TRUE(accepted.IsComplete());
    EXPECT_EQ(accepted.specialWorkCode, "WorkItem995137SpecialCode668460NetData830082");
    EXPECT_EQ(accepted.startDay, 1);
    EXPECT_EQ(accepted.maps->mapTypeName[0], "Liman");
    depot.OpenNewWorkPanel();
    ASSERT_EQ(depot.newWorks.size(), 2u);
    EXPECT_EQ(depot.newWorks[1]->specialWorkCode, "WorkItem810661SpecialCode339665NetData474434");
    EXPECT_TRUE(depot.newWorks[1]->IsComplete());
    EXPECT_EQ(SaveStore::GetInt("NewWorksCount"), 2);
}

TEST_F(SaveFixture, EveryKeyOfTheSecondFixtureReadsBackWithItsKindAndValue) {
    auto save = SaveDatabase::Open(Copy("save-02-fleet-garage-dealer-touch-walk.db"));
    ASSERT_NE(save, nullptr);
    ExpectHoldsExactly(*save, SecondFixture());
}

TEST_F(SaveFixture, TheGamePlaysOnTheSecondFixture) {
    engine.UseSave(SaveDatabase::Open(Copy("save-02-fleet-garage-dealer-touch-walk.db")));
    ASSERT_TRUE(game::Boot(engine, game::kFleetYardScene));
    Frames(2);
    // The job vehicle is the stored pickup, with its owned refrigeration part on show and nothing
    // else, and it knows it is out on a worker's job.
    game::MainVehicleScript* job = game::SpawnJobVehicle(Vector3(10, 0.05f, 0), Quaternion(1, 0, 0, 0));
    ASSERT_NE(job, nullptr);
    Frames(1);
    EXPECT_EQ(job->carType, 0);
    EXPECT_EQ(job->carID, 1);
    ASSERT_EQ(job->vehicleParts.size(), 3u);
    EXPECT_TRUE(job->vehicleParts[game::kRefrigerationPart]->activeSelf());
    EXPECT_FALSE(job->vehicleParts[1]->activeSelf());
    EXPECT_FALSE(job->vehicleParts[2]->activeSelf());
    auto* info = job->GetComponent<game::VehicleInfoScript>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isCoolBuyed);
    EXPECT_TRUE(info->isUsedWorker);

    // On a touch screen the walker starts the business zone with the stamina it left with.
    const float stamina = std::get<float>(SecondFixture().at("MobileRunValue"));
    Input::state().SetTouchMode(true);
    engine.LoadSceneImmediate(game::kBusinessZoneScene);
    ASSERT_NE(game::FirstPersonMovement::instance.get(), nullptr);
    EXPECT_EQ(game::FirstPersonMovement::instance->runValue, stamina);
    Frames(3);
    EXPECT_GT(SaveStore::GetFloat(game::keys::kMobileRunValue), stamina) << "refills while standing";
    Input::state().SetTouchMode(false);
}

TEST_F(SaveFixture, EveryKeyOfTheThirdFixtureReadsBackWithItsKindAndValue) {
    auto save = SaveDatabase::Open(Copy("save-03-dealer-vehicles-and-part.db"));
    ASSERT_NE(save, nullptr);
    ExpectHoldsExactly(*save, ThirdFixture());
}

TEST_F(SaveFixture, TheDealerPlaysOnTheThirdFixture) {
    engine.UseSave(SaveDatabase::Open(Copy("save-03-dealer-vehicles-and-part.db")));
    ASSERT_TRUE(game::Boot(engine, game::kDealerScene));
    Frames(2);
    game::GarageSellManager* dealer = game::GarageSellManager::instance.get();
    ASSERT_NE(dealer, nullptr);
    auto shows = [](const char* name) {
        GameObject* go = GameObject::Find(name);
        return go != nullptr && go->activeInHierarchy();
    };
    // The first pickup is owned with its light bar: Parts instead of Buy, the bar on the vehicle and
    // ticked in its row.
    EXPECT_FALSE(shows("BuyButton"));
    ASSERT_TRUE(shows("AddPartsButton"));
    ASSERT_EQ(dealer->activeCar->vehicleParts.size(), 2u);
    EXPECT_TRUE(dealer->activeCar->vehicleParts[1]->activeSelf());
    EXPECT_FALSE(dealer->activeCar->vehicleParts[game::kRefrigerationPart]->activeSelf());
    dealer->OpenPartsPanel();
    ASSERT_EQ(dealer->partsUI.size(), 2u);
    EXPECT_TRUE(dealer->partsUI[1]->isBuyed);
    EXPECT_FALSE(dealer->partsUI[0]->isBuyed);
    dealer->ClosePartsPanel();
    // The second truck is owned and takes no parts: neither button; the first truck is for sale.
    dealer->OpenTrucks();
    Frames(1);
    EXPECT_TRUE(shows("BuyButton"));
    dealer->NextButton();
    Frames(1);
    EXPECT_FALSE(shows("BuyButton"));
    EXPECT_FALSE(shows("AddPartsButton"));
    dealer->OpenBigTrucks();
    Frames(1);
    EXPECT_FALSE(shows("BuyButton"));
    EXPECT_EQ(game::MoneyManager::instance->moneyValue, 65010);
}

TEST_F(SaveFixture, EveryKeyOfTheFourthFixtureReadsBackWithItsKindAndValue) {
    auto save = SaveDatabase::Open(Copy("save-04-needs-stall-corn.db"));
    ASSERT_NE(save, nullptr);
    ExpectHoldsExactly(*save, FourthFixture());
}

TEST_F(SaveFixture, TheCityPlaysOnTheFourthFixtureWithTheStoredNeeds) {
    engine.UseSave(SaveDatabase::Open(Copy("save-04-needs-stall-corn.db")));
    ASSERT_TRUE(game::Boot(engine, game::kCityZoneScene));
    Frames(1);
    game::PlayerStats* stats = game::PlayerStats::instance.get();
    ASSERT_NE(stats, nullptr);
    // Read as stored, not set up afresh; the first frame's drain is all that changed.
    EXPECT_FLOAT_EQ(stats->healthValue, 100.0f);
    EXPECT_NEAR(stats->drinkValue, std::get<float>(FourthFixture().at("DrinkValue")), 0.01f);
    EXPECT_LT(stats->drinkValue, std::get<float>(FourthFixture().at("DrinkValue")));
    EXPECT_EQ(game::MoneyManager::instance->moneyValue, 65005);
    Frames(3);
    EXPECT_EQ(GameObject::Find("EatValueText")->GetComponent<Text>()->text(), "%99");
}

TEST_F(SaveFixture, EveryKeyOfTheFifthFixtureReadsBackWithItsKindAndValue) {
    auto save = SaveDatabase::Open(Copy("save-05-base-bills-office.db"));
    ASSERT_NE(save, nullptr);
    ExpectHoldsExactly(*save, FifthFixture());
}

TEST_F(SaveFixture, TheBasePlaysOnTheFifthFixture) {
    engine.UseSave(SaveDatabase::Open(Copy("save-05-base-bills-office.db")));
    ASSERT_TRUE(game::Boot(engine, game::kBusinessZoneScene));
    Frames(2);
    // The bought buildings stand on their plots, the fence at its raised level, the bills are due.
    auto* base = game::BaseManager::instance.get();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->fenceLevel, 1);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(base->baseBuildings[static_cast<size_t>(i)].buildingObject->activeSelf(), i == 1 || i == 2)
            << i;
    for (game::FenceMain* f : FindObjectsOfType<game::FenceMain>()) EXPECT_TRUE(f->fences[1]->activeSelf());
    EXPECT_TRUE(game::GameBoolsCheck::instance->isInvoiceProblem);
    std::vector<game::MainLoads> offered = game::LoadTypeManager::instance->availableLoadTypes;
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1].loadType, 2);

    // The bills panel shows the stored amounts again and draws nothing; paying them clears them.
    LogCapture log;
    auto* bills = FindObjectOfType<game::InvoiceManager>(true);
    ASSERT_NE(bills, nullptr);
    bills->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(log.Contains("Fatura Çağrıldı!"));
    int sum = 0;
    for (int i = 0; i < 5; ++i) sum += std::get<int>(FifthFixture().at("InvoiceValue" + std::to_string(i)));
    EXPECT_EQ(SaveStore::GetInt("InvoiceValue4"), std::get<int>(FifthFixture().at("InvoiceValue4")));
    const int money = game::MoneyManager::instance->moneyValue;
    bills->PayInvoices();
    EXPECT_EQ(game::MoneyManager::instance->moneyValue, money - sum);
    EXPECT_EQ(SaveStore::GetInt("GetInvoiceDay"), 45);
}

TEST_F(SaveFixture, EveryKeyOfTheSixthFixtureReadsBackWithItsKindAndValue) {
    auto save = SaveDatabase::Open(Copy("save-06-truck-return-bus-hub-car.db"));
    ASSERT_NE(save, nullptr);
    ExpectHoldsExactly(*save, SixthFixture());
}

TEST_F(SaveFixture, TheBusinessZoneParksTheFleetOfTheSixthFixture) {
    engine.UseSave(SaveDatabase::Open(Copy("save-06-truck-return-bus-hub-car.db")));
    ASSERT_TRUE(game::Boot(engine, game::kBusinessZoneScene));
    Frames(2);
    // A plain arrival: the one owned truck on the lot's first spot, no hub car, "CarGo" still kept.
    game::FPZone* lot = game::FPZone::instance.get();
    ASSERT_NE(lot, nullptr);
    ASSERT_EQ(lot->spawnedCars.size(), 1u);
    EXPECT_TRUE(lot->parkZones[0]->full);
    EXPECT_FALSE(lot->parkZones[1]->full);
    EXPECT_TRUE(FindObjectsOfType<game::CarScript>().empty());
    EXPECT_EQ(SaveStore::GetInt(game::keys::kCarGo), 2);
    EXPECT_EQ(SaveStore::GetInt(game::keys::kActiveWorkRows.count), 0);
}
