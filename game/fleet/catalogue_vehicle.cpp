#include "game/fleet/catalogue_vehicle.h"

#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_factory.h"
#include "engine/vehicle/vehicle_paint.h"
#include "game/fleet/car_copy_material_script.h"
#include "game/fleet/config_on_attach_detach.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/truck_color.h"
#include "game/fleet/vehicle_catalogue.h"
#include "game/fleet/vehicle_info_script.h"

namespace game {
using namespace engine;

namespace {

const Color kFrameColor{0.18f, 0.18f, 0.2f, 1.0f};
const Color kTyreColor{0.08f, 0.08f, 0.08f, 1.0f};
const Color kPartColor{0.72f, 0.74f, 0.78f, 1.0f};
const Color kBoxColor{0.86f, 0.86f, 0.88f, 1.0f};
const Color kFlatColor{0.35f, 0.3f, 0.26f, 1.0f};

constexpr float kExitSide = 1.5f;    // metres left of the cab's side
constexpr float kExitHeight = 0.1f;  // just above the road, where a walker's feet go
constexpr float kTrailerFloor = 1.65f;
constexpr float kTrailerNose = 1.2f;         // metres the trailer's body reaches ahead of its kingpin
constexpr float kTrailerGuardBottom = 0.6f;  // the rear guard's lower edge above the road

GameObject* Look(Transform* parent, const std::string& name, const Vector3& center, const Vector3& size,
                 const Color& color) {
    GameObject* go = CreatePrimitive(PrimitiveType::Cube, name, parent);
    go->transform()->SetLocalPosition(center);
    go->transform()->SetLocalScale(size);
    go->GetComponent<MeshRenderer>()->material()->SetColor(color);
    return go;
}

GameObject* Hidden(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);
    return go;
}

// A wheel's tyre: a cylinder turned so its round side rolls along +Z; `pivot` follows the wheel.
GameObject* Tyre(Transform* parent, float radius) {
    GameObject* pivot = GameObject::Create("TyrePivot", parent);
    GameObject* tyre = CreatePrimitive(PrimitiveType::Cylinder, "Tyre", pivot->transform());
    tyre->transform()->SetLocalRotation(quat::Euler(0, 0, 90));
    tyre->transform()->SetLocalScale(Vector3(2.0f * radius, 0.2f, 2.0f * radius));
    tyre->GetComponent<MeshRenderer>()->material()->SetColor(kTyreColor);
    return pivot;
}

VehicleBlueprint BlueprintFor(const VehicleSpec& desc) {
    VehicleBlueprint bp = desc.blueprint == "pickup" ? VehicleBlueprint::Pickup() : VehicleBlueprint::Truck();
    const float r = desc.mass / bp.mass;
    bp.name = desc.model;
    bp.mass = desc.mass;
    bp.spring.spring *= r;
    bp.spring.damper *= r;
    bp.tuning.maxEngineTorque *= r;
    bp.tuning.brakeTorque *= r;
    bp.tuning.handbrakeTorque *= r;
    bp.tuning.rollingResistance *= r;
    bp.tuning.maxSpeed = desc.speedValue;
    bp.canTow = desc.blueprint == "tractor";
    bp.paint = desc.color;
    return bp;
}

TrailerBlueprint TrailerFor(const TrailerSpec& desc) {
    TrailerBlueprint bp = TrailerBlueprint::Default();
    const float r = desc.mass / bp.mass;
    const float len = desc.bodySize.z;
    const float zc = bp.kingpin.z + kTrailerNose - 0.5f * len;
    const float rear = zc - 0.5f * len;
    bp.mass = desc.mass;
    bp.body = {{{0.0f, kTrailerFloor + 0.5f * desc.bodySize.y, zc}, desc.bodySize},
               // The rear underride guard: without it a car (1.6 m tall) fits under the 1.65 m floor,
               // and traffic queueing behind the rig would drive under it.
               {{0.0f, 0.5f * (kTrailerGuardBottom + kTrailerFloor), rear + 0.1f},
                {0.9f * desc.bodySize.x, kTrailerFloor - kTrailerGuardBottom, 0.15f}}};
    bp.centerOfMass = {0.0f, kTrailerFloor + 0.3f * desc.bodySize.y, zc};
    bp.axles = {rear + 2.1f, rear + 0.8f};
    bp.spring.spring *= r;
    bp.spring.damper *= r;
    return bp;
}

// The parts, positioned around the cab `cab` and the load body `load` (both in the vehicle's frame);
// the refrigeration unit of a big truck goes on its trailer's front (`trailerFront` in the trailer's
// frame, with `trailer` its object).
struct PartPlaces {
    BodyBox cab;
    BodyBox load;
    float frameTop = 1.3f;
    float wheelRadius = 0.4f;
    float frontZ = 2.6f;
    Transform* trailer = nullptr;
    BodyBox trailerBody;
};

void BuildPart(int part, GameObject* holder, const PartPlaces& at) {
    Transform* t = holder->transform();
    const Vector3 c = at.cab.center;
    const Vector3 s = at.cab.size;
    const float roof = c.y + 0.5f * s.y;
    switch (part) {
        case 0: {  // refrigeration unit: on the front of the load body, or of the trailer
            const BodyBox& b = at.trailer != nullptr ? at.trailerBody : at.load;
            const float top = b.center.y + 0.5f * b.size.y;
            Look(t, "RefrigerationUnit", {0.0f, top - 0.45f, b.center.z + 0.5f * b.size.z + 0.2f},
                 {std::min(1.4f, b.size.x * 0.7f), 0.7f, 0.4f}, kPartColor);
            break;
        }
        case 1:  // roof light bar
            Look(t, "LightBar", {0.0f, roof + 0.08f, c.z + 0.35f * s.z}, {s.x * 0.8f, 0.14f, 0.22f},
                 Color(1.0f, 0.78f, 0.2f, 1.0f));
            break;
        case 2:  // bull bar
            Look(t, "BullBar", {0.0f, at.wheelRadius + 0.35f, at.frontZ + 0.12f}, {s.x * 0.9f, 0.55f, 0.1f},
                 kPartColor);
            break;
        case 3:  // side skirts, one each side between the axles
            for (int side = -1; side <= 1; side += 2)
                Look(t, side < 0 ? "SkirtLeft" : "SkirtRight",
                     {side * (0.5f * s.x - 0.05f), at.frameTop - 0.45f, at.load.center.z},
                     {0.06f, 0.5f, std::max(1.0f, at.load.size.z * 0.6f)}, kPartColor);
            break;
        case 4:  // air deflector on the cab roof
            Look(t, "AirDeflector", {0.0f, roof + 0.3f, c.z - 0.1f * s.z}, {s.x * 0.9f, 0.6f, 0.7f * s.z},
                 Color(0.9f, 0.9f, 0.92f, 1.0f));
            break;
        default:
            Look(t, "Part", {0.0f, roof + 0.1f, c.z}, {0.4f, 0.2f, 0.4f}, kPartColor);
    }
}

void BuildCatalogueVehicle(GameObject& root, const VehicleSpec& desc, int category, int index) {
    const VehicleBlueprint bp = BlueprintFor(desc);
    root.name = desc.model;
    root.SetTag("Car");
    BuildVehicle(root, bp, FleetPaintKey(category, index));
    Transform* rt = root.transform();

    // The blueprints' first box is the frame (or chassis and bed), the second the cab.
    const BodyBox frame = bp.body[0];
    const BodyBox cab = bp.body[1];
    const float frameTop = frame.center.y + 0.5f * frame.size.y;
    const float cabRear = cab.center.z - 0.5f * cab.size.z;
    BodyBox load;
    load.size = desc.bodySize;
    // A pickup's chassis box is its bed floor already: the bed's sides rise 0.2 m above it.
    const float loadBottom = desc.blueprint == "pickup" ? frameTop + 0.2f - desc.bodySize.y : frameTop;
    load.center = {0.0f, loadBottom + 0.5f * desc.bodySize.y, cabRear - 0.15f - 0.5f * desc.bodySize.z};
    auto* loadShape = root.AddComponent<BoxCollider>();
    loadShape->SetCenter(load.center);
    loadShape->SetSize(load.size);

    // Looks: frame, the painted cab with its doors, the load body, the tyres.
    Look(rt, "Frame", frame.center, frame.size, kFrameColor);
    GameObject* cabLook = Look(rt, "Cab", cab.center, cab.size, desc.color);
    auto paint = std::make_shared<Material>("Paint");
    paint->SetColor(desc.color);
    auto glass = std::make_shared<Material>("Glass");
    glass->SetColor(Color(0.2f, 0.25f, 0.3f, 1.0f));
    auto* cabRenderer = cabLook->GetComponent<MeshRenderer>();
    cabRenderer->SetMaterials({paint, glass});
    auto* tint = cabLook->AddComponent<TruckColor>();
    tint->car_color = desc.color;
    tint->car_main_color = paint;
    for (int side = -1; side <= 1; side += 2) {
        GameObject* door =
            Look(rt, side < 0 ? "DoorLeft" : "DoorRight",
                 {side * (0.5f * cab.size.x + 0.03f), cab.center.y - 0.1f * cab.size.y, cab.center.z},
                 {0.06f, 0.6f * cab.size.y, 0.5f * cab.size.z}, desc.color);
        auto* dr = door->GetComponent<MeshRenderer>();
        auto panel = std::make_shared<Material>("DoorPanel");
        panel->SetColor(kPartColor);
        dr->SetMaterials({panel, paint});  // slot 1 is the cab's paint itself, so a repaint shows too
        auto* copy = door->AddComponent<CarCopyMaterialScript>();
        copy->rendererComponent = dr;
        copy->fromCount = 1;
        copy->toCount = 0;
    }
    Look(rt, "LoadBody", load.center, load.size, desc.bodySize.y > 1.5f ? kBoxColor : kFlatColor);
    if (auto* vc = root.GetComponent<VehicleController>())
        for (VehicleController::Wheel& w : vc->wheels)
            if (WheelCollider* wc = w.collider.get()) w.visual = Tyre(rt, wc->radius)->transform();
    if (auto* paintApplier = root.GetComponent<VehiclePaint>())
        paintApplier->onColorChanged.AddListener(tint, [tint](const Color& c) { tint->SetColor(c); });

    auto* mvs = root.AddComponent<MainVehicleScript>();
    mvs->carType = category;
    mvs->carID = index;
    mvs->isPickup = category == 0;
    mvs->isTruck = category != 0;
    GameObject* exitPoint = GameObject::Create("EnterExit", rt);
    exitPoint->transform()->SetLocalPosition({-(0.5f * cab.size.x + kExitSide), kExitHeight, cab.center.z});
    mvs->enterExitTransform = exitPoint->transform();

    // A big truck's trailer: a hidden child, kingpin on the hitch, ready to be shown and coupled.
    PartPlaces places{cab, load, frameTop, bp.wheelRadius, frame.center.z + 0.5f * frame.size.z, nullptr, {}};
    Transform* cargoParent = rt;
    BodyBox cargoBed = load;
    if (desc.trailer) {
        const TrailerBlueprint tb = TrailerFor(*desc.trailer);
        GameObject* trailer = Hidden(rt, desc.model + " trailer");
        trailer->transform()->SetLocalPosition(bp.hitchPoint - tb.kingpin);
        BuildTrailer(*trailer, tb);
        Look(trailer->transform(), "TrailerBody", tb.body[0].center, tb.body[0].size, desc.trailer->color);
        Look(trailer->transform(), "RearGuard", tb.body[1].center, tb.body[1].size, kFrameColor);
        if (auto* tr = trailer->GetComponent<Trailer>())
            if (GameObject* legs = tr->landingGear.get())
                Look(legs->transform(), "Legs", vec3::zero, tb.landingGear.size, kFrameColor);
        for (WheelCollider* wc : trailer->GetComponentsInChildren<WheelCollider>(true)) {
            GameObject* tyre = Tyre(trailer->transform(), wc->radius);
            tyre->transform()->SetLocalPosition(wc->transform()->localPosition() -
                                                Vector3(0.0f, wc->suspensionDistance * 0.5f, 0.0f));
        }
        mvs->trailerObject = trailer;
        places.trailer = trailer->transform();
        places.trailerBody = tb.body[0];
        cargoParent = trailer->transform();
        cargoBed = tb.body[0];
        cargoBed.center.y = kTrailerFloor + 0.5f * cargoBed.size.y;

        auto* retune = root.AddComponent<ConfigOnAttachDetach>();
        retune->suspensionSpring_Attached = desc.trailer->springAttached;
        retune->suspensionSpring_Detached = desc.trailer->springDetached;
        retune->suspensionDamp_Attached = desc.trailer->damperAttached;
        retune->suspensionDamp_Detached = desc.trailer->damperDetached;
    }

    // The cargo shown on a delivery: on the bed, inside the box, or on the trailer's floor.
    GameObject* cargo = Hidden(cargoParent, "LoadObject");
    const float floor = cargoBed.center.y - 0.5f * cargoBed.size.y;
    const float bedFloor =
        desc.trailer ? kTrailerFloor : (desc.bodySize.y > 1.5f ? floor : floor + cargoBed.size.y);
    Look(cargo->transform(), "Cargo", {0.0f, bedFloor + 0.5f * desc.cargoSize.y, cargoBed.center.z},
         desc.cargoSize, desc.cargoColor);
    mvs->loadObject = cargo;

    mvs->partsPrices.assign(desc.partsPrices.size(), 0);
    mvs->vehicleParts.resize(desc.partsPrices.size());
    for (size_t p = 0; p < desc.partsPrices.size(); ++p) {
        if (!desc.partsPrices[p]) continue;  // not fitted to this vehicle
        Transform* parent = (p == kRefrigerationPart && places.trailer != nullptr) ? places.trailer : rt;
        GameObject* holder = Hidden(parent, "Part" + std::to_string(p));
        BuildPart(static_cast<int>(p), holder, places);
        mvs->vehicleParts[p] = holder;
        mvs->partsPrices[p] = *desc.partsPrices[p];
    }
    mvs->isPartAvailable = !desc.partsPrices.empty();

    auto* info = root.AddComponent<VehicleInfoScript>();
    info->dontAllowedLoads = desc.dontAllowedLoads;
    info->missionMoneyBonus = desc.missionMoneyBonus;
}

}  // namespace

std::string FleetPaintKey(int category, int index) {
    return "fleet." + std::to_string(category) + "." + std::to_string(index);
}

Prefab CatalogueVehicle(const VehicleSpec& desc, int category, int index) {
    return [desc, category, index](GameObject& root) { BuildCatalogueVehicle(root, desc, category, index); };
}

}  // namespace game
