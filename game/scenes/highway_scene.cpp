#include "game/scenes/highway_scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/world_text.h"
#include "engine/vehicle/chase_camera.h"
#include "game/core/language_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/core/text_ids.h"
#include "game/core/time_controller.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/hub/car_ai_script.h"
#include "game/hub/traffic_prefabs.h"
#include "game/hub/way_point_script.h"
#include "game/runs/highway_creator.h"
#include "game/runs/highway_levels.h"
#include "game/runs/highway_manager.h"
#include "game/runs/highway_road_part.h"
#include "game/runs/highway_traffic.h"
#include "game/scenes/driving_ui.h"
#include "game/scenes/game_data.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/prefab_registry.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;
using G = HighwayGeometry;

namespace {

constexpr float kRoadHalfWidth = 0.5f * G::kLanes * G::kLaneWidth + 1.0f;  // lanes plus shoulders
const Color kAsphalt{0.2f, 0.2f, 0.22f, 1.0f};
const Color kBarrier{0.72f, 0.72f, 0.7f, 1.0f};
const Color kSignGreen{0.05f, 0.42f, 0.2f, 1.0f};
const Color kSteel{0.45f, 0.47f, 0.5f, 1.0f};
constexpr float kPi = 3.14159265f;

// A pose along a piece of `length` metres that turns by `turn` degrees (positive to the right),
// `d` metres in: the road's centre line is a circular arc.
struct Pose {
    Vector3 position;
    float yaw = 0.0f;  // degrees
    Vector3 Right() const {
        const float r = yaw * kPi / 180.0f;
        return {std::cos(r), 0.0f, -std::sin(r)};
    }
    Quaternion Rotation() const { return quat::Euler(0.0f, yaw, 0.0f); }
};

Pose Along(float length, float turn, float d) {
    Pose p;
    p.yaw = turn * d / length;
    if (std::fabs(turn) < 1e-4f) {
        p.position = {0.0f, 0.0f, d};
        return p;
    }
    const float radius = length / (turn * kPi / 180.0f);  // signed: negative bends left
    const float a = p.yaw * kPi / 180.0f;
    p.position = {radius * (1.0f - std::cos(a)), 0.0f, radius * std::sin(a)};
    return p;
}

GameObject* Block(const std::string& name, const Pose& at, const Vector3& offset, const Vector3& scale,
                  Color color, Transform* parent, bool solid) {
    GameObject* go = kit::Primitive(PrimitiveType::Cube, name, vec3::zero, scale, color, parent);
    go->transform()->SetLocalPosition(at.position + at.Right() * offset.x + Vector3(0.0f, offset.y, 0.0f));
    go->transform()->SetLocalRotation(at.Rotation());
    if (solid) go->AddComponent<BoxCollider>();
    return go;
}

// Road surface and barriers in 10 m segments from `from` to `to` metres along the piece; a barrier
// side can be left out (where a slip road leaves).
void Surface(Transform* parent, float length, float turn, float from, float to, bool leftBarrier,
             bool rightBarrier) {
    for (float d = from; d < to - 0.01f; d += 10.0f) {
        const float seg = std::fmin(10.0f, to - d);
        const Pose mid = Along(length, turn, d + 0.5f * seg);
        Block("Asphalt", mid, {0.0f, 0.02f, 0.0f}, {2.0f * kRoadHalfWidth, 0.04f, seg + 0.3f}, kAsphalt,
              parent, false);
        for (int line = 1; line < G::kLanes; ++line)
            Block("LaneLine", mid, {(line - 0.5f * G::kLanes) * G::kLaneWidth, 0.045f, 0.0f},
                  {0.15f, 0.01f, 0.5f * seg}, Color(0.9f, 0.9f, 0.85f, 1.0f), parent, false);
        if (leftBarrier)
            Block("BarrierL", mid, {-kRoadHalfWidth - 0.2f, 0.45f, 0.0f}, {0.3f, 0.9f, seg + 0.3f}, kBarrier,
                  parent, true);
        if (rightBarrier)
            Block("BarrierR", mid, {kRoadHalfWidth + 0.2f, 0.45f, 0.0f}, {0.3f, 0.9f, seg + 0.3f}, kBarrier,
                  parent, true);
    }
}

// White lettering just in front of a board's face (the side a driver sees), shrunk to its width.
WorldText* BoardText(Transform* board, const Vector3& centre, float boardWidth, float height,
                     const std::string& text) {
    GameObject* go = GameObject::Create("Text", board);
    go->transform()->SetLocalPosition(centre);
    auto* label = go->AddComponent<WorldText>();
    label->characterSize = height;
    label->maxWidth = boardWidth - 0.4f;
    label->fontStyle = FontStyle::Bold;
    label->SetText(text);
    return label;
}

// A gantry across the road: two posts, a beam and a green board with the distance to the exit.
// Hidden until an entry shows it.
GameObject* Gantry(Transform* parent, const Pose& at, const std::string& name, const std::string& distance) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at.position);
    g->transform()->SetLocalRotation(at.Rotation());
    Transform* t = g->transform();
    kit::Primitive(PrimitiveType::Cube, "PostL", {-kRoadHalfWidth - 0.8f, 3.0f, 0.0f}, {0.4f, 6.0f, 0.4f},
                   kSteel, t);
    kit::Primitive(PrimitiveType::Cube, "PostR", {kRoadHalfWidth + 0.8f, 3.0f, 0.0f}, {0.4f, 6.0f, 0.4f},
                   kSteel, t);
    kit::Primitive(PrimitiveType::Cube, "Beam", {0.0f, 6.0f, 0.0f},
                   {2.0f * kRoadHalfWidth + 2.0f, 0.4f, 0.4f}, kSteel, t);
    kit::Primitive(PrimitiveType::Cube, "Board", {3.0f, 6.6f, -0.3f}, {6.0f, 2.0f, 0.15f}, kSignGreen, t);
    BoardText(t, {3.0f, 6.6f, -0.4f}, 6.0f, 1.1f, distance);
    g->SetActive(false);
    return g;
}

GameObject* Zone(Transform* parent, const std::string& tag, const Vector3& at, const Vector3& size) {
    GameObject* z = GameObject::Create(tag, parent);
    z->SetTag(tag);
    z->transform()->SetLocalPosition(at);
    auto* box = z->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter({0.0f, 0.5f * size.y, 0.0f});
    box->SetIsTrigger(true);
    return z;
}

// The common part of every piece: surface, lanes of nodes, gantries and the anchors at its end.
HighwayRoadPart* BuildPiece(GameObject& root, float length, float turn, bool rightBarrier = true) {
    auto* part = root.AddComponent<HighwayRoadPart>();
    Transform* t = root.transform();
    Surface(t, length, turn, 0.0f, length, true, rightBarrier);
    GameObject* lanes = GameObject::Create("Lanes", t);
    for (int lane = 0; lane < G::kLanes; ++lane) {
        RoadWaypoint road;
        const float x = (lane - 0.5f * (G::kLanes - 1)) * G::kLaneWidth;
        for (float d = 0.5f * G::kNodeSpacing; d < length; d += G::kNodeSpacing) {
            const Pose p = Along(length, turn, d);
            // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + temporary.
            std::string nodeName = "L";
            nodeName += std::to_string(lane);
            nodeName += '_';
            nodeName += std::to_string(static_cast<int>(d));
            WayPointScript* node = MakeWayPoint(nodeName, vec3::zero, lanes->transform());
            node->transform()->SetLocalPosition(p.position + p.Right() * x +
                                                Vector3(0.0f, G::kNodeHeight, 0.0f));
            node->transform()->SetLocalRotation(p.Rotation());
            road.waypoints.emplace_back(node->transform());
        }
        part->trafficWaypoints.push_back(road);
    }
    const char* distances[] = {"2000 m", "1000 m", "500 m"};
    for (int g = 0; g < 3; ++g)
        part->signBridges.emplace_back(Gantry(t, Along(length, turn, length * (0.25f + 0.25f * g)),
                                              "SignBridge" + std::to_string(g), distances[g]));
    const Pose end = Along(length, turn, length);
    for (int type = 0; type < kRoadTypeCount; ++type) {
        GameObject* a = GameObject::Create("Anchor" + std::to_string(type), t);
        a->transform()->SetLocalPosition(end.position);
        a->transform()->SetLocalRotation(end.Rotation());
        part->spawnRoads.push_back({static_cast<RoadType>(type), HighwayPiece(type), a->transform()});
    }
    return part;
}

// The exit piece: the main road goes on; on the right a slip road leaves 20 m in, closed by a barrier
// until the piece is the finish. The slip road carries the near-exit trigger 150 m before its end,
// the exit sign, and the exit trigger at its end behind a bend.
void BuildExitPiece(GameObject& root) {
    HighwayRoadPart* part = BuildPiece(root, G::kExitLength, 0.0f, false);
    Transform* t = root.transform();
    Surface(t, G::kExitLength, 0.0f, 0.0f, 20.0f, false, true);
    GameObject* closed = GameObject::Create("NormalColliders", t);
    Surface(closed->transform(), G::kExitLength, 0.0f, 20.0f, G::kExitLength, false, true);
    part->normalColliders = closed;

    GameObject* slip = GameObject::Create("FinishLane", t);
    slip->transform()->SetLocalPosition({kRoadHalfWidth + 3.0f, 0.0f, 20.0f});
    slip->transform()->SetLocalRotation(quat::Euler(0.0f, 7.0f, 0.0f));
    Transform* s = slip->transform();
    constexpr float kSlipLength = 220.0f;
    for (float d = 0.0f; d < kSlipLength; d += 10.0f) {
        // The last 40 m bend right, so the exit trigger sits out of sight of the main road.
        const float turn = d < kSlipLength - 40.0f ? 0.0f : 25.0f;
        Pose mid{{0.0f, 0.0f, d + 5.0f}, 0.0f};
        if (turn > 0.0f) {
            const Pose bend = Along(40.0f, turn, d + 5.0f - (kSlipLength - 40.0f));
            mid = {{bend.position.x, 0.0f, kSlipLength - 40.0f + bend.position.z}, bend.yaw};
        }
        Block("SlipAsphalt", mid, {0.0f, 0.02f, 0.0f}, {6.0f, 0.04f, 10.3f}, kAsphalt, s, false);
        Block("SlipBarrierR", mid, {3.2f, 0.45f, 0.0f}, {0.3f, 0.9f, 10.3f}, kBarrier, s, true);
        if (d >= 20.0f)
            Block("SlipBarrierL", mid, {-3.2f, 0.45f, 0.0f}, {0.3f, 0.9f, 10.3f}, kBarrier, s, true);
    }
    const Pose bendEnd = Along(40.0f, 25.0f, 40.0f);
    const Vector3 slipEnd{bendEnd.position.x, 0.0f, kSlipLength - 40.0f + bendEnd.position.z};
    Zone(s, "HighwayExitNear", {0.0f, 0.0f, kSlipLength - 150.0f}, {8.0f, 6.0f, 4.0f});
    GameObject* exit = Zone(s, "HighwayExit", slipEnd, {10.0f, 6.0f, 10.0f});
    exit->transform()->SetLocalRotation(bendEnd.Rotation());
    // Where a test run puts the vehicle (the script's teleport): 50 m before the near-exit trigger,
    // and 25 m before the exit trigger on the bend, facing along the road. Only the finished exit
    // shows them, so each name stands once in the scene.
    GameObject* approach = GameObject::Create("HighwayExitApproach", s);
    approach->transform()->SetLocalPosition({0.0f, 0.3f, kSlipLength - 200.0f});
    const Pose bendNear = Along(40.0f, 25.0f, 15.0f);
    GameObject* bend = GameObject::Create("HighwayExitBend", s);
    bend->transform()->SetLocalPosition(
        {bendNear.position.x, 0.3f, kSlipLength - 40.0f + bendNear.position.z});
    bend->transform()->SetLocalRotation(bendNear.Rotation());

    // The exit sign at the slip road's mouth, holding the destination's name.
    GameObject* sign = GameObject::Create("ExitSign", s);
    sign->transform()->SetLocalPosition({4.5f, 0.0f, 8.0f});
    kit::Primitive(PrimitiveType::Cube, "Post", {0.0f, 2.0f, 0.0f}, {0.25f, 4.0f, 0.25f}, kSteel,
                   sign->transform());
    kit::Primitive(PrimitiveType::Cube, "Board", {0.0f, 4.2f, 0.0f}, {4.0f, 1.6f, 0.12f}, kSignGreen,
                   sign->transform());
    part->finishMapText = BoardText(sign->transform(), {0.0f, 4.2f, -0.1f}, 4.0f, 0.8f, "");
    part->finishLaneObjects = slip;
    slip->SetActive(false);
}

// The start part: a straight piece whose right barrier opens where the on-ramp merges. The ramp
// comes in from the right at about 10 degrees, runs on as a 50 m acceleration lane beside lane 2 and
// tapers into it behind a slanted barrier; the job vehicle starts on it (the level's spawn point).
void BuildStartPiece(GameObject& root) {
    BuildPiece(root, G::kStraightLength, 0.0f, false);
    Transform* t = root.transform();
    GameObject* ramp = GameObject::Create("OnRamp", t);
    Transform* r = ramp->transform();
    const float barrierX = kRoadHalfWidth + 0.2f;
    for (float d = 0.0f; d < G::kStraightLength; d += 10.0f)
        if (d < 20.0f || d >= 90.0f)
            Block("BarrierR", {{0.0f, 0.0f, d + 5.0f}, 0.0f}, {barrierX, 0.45f, 0.0f}, {0.3f, 0.9f, 10.3f},
                  kBarrier, t, true);

    constexpr float kRampWidth = 5.0f;
    constexpr float kLaneX = 9.0f;  // the acceleration lane's centre, its left edge on the shoulder
    const Vector3 from{27.0f, 0.0f, -80.0f}, to{kLaneX, 0.0f, 25.0f};
    const Vector3 along = to - from;
    const float rampLength = vec3::Magnitude(along);
    const float yaw = std::atan2(along.x, along.z) * 180.0f / kPi;
    for (float d = 0.0f; d < rampLength - 0.01f; d += 10.0f) {
        const float seg = std::fmin(10.0f, rampLength - d);
        const Pose mid{from + along * ((d + 0.5f * seg) / rampLength), yaw};
        Block("RampAsphalt", mid, {0.0f, 0.02f, 0.0f}, {kRampWidth, 0.04f, seg + 0.3f}, kAsphalt, r, false);
        Block("RampBarrierR", mid, {0.5f * kRampWidth + 0.2f, 0.45f, 0.0f}, {0.3f, 0.9f, seg + 0.3f},
              kBarrier, r, true);
        // The left barrier stops where the ramp meets the main road's shoulder.
        if (mid.position.z < 15.0f)
            Block("RampBarrierL", mid, {-0.5f * kRampWidth - 0.2f, 0.45f, 0.0f}, {0.3f, 0.9f, seg + 0.3f},
                  kBarrier, r, true);
    }
    Block("RampEnd", {from, yaw}, {0.0f, 0.45f, 0.0f}, {kRampWidth + 0.7f, 0.9f, 0.3f}, kBarrier, r, true);
    // The acceleration lane, its outer barrier, and the taper back to the main road's barrier.
    Block("LaneAsphalt", {{kLaneX, 0.0f, 57.5f}, 0.0f}, {0.0f, 0.02f, 0.0f}, {kRampWidth, 0.04f, 65.0f},
          kAsphalt, r, false);
    const float outerX = kLaneX + 0.5f * kRampWidth + 0.2f;
    Block("LaneBarrierR", {{outerX, 0.0f, 47.5f}, 0.0f}, {0.0f, 0.45f, 0.0f}, {0.3f, 0.9f, 45.3f}, kBarrier,
          r, true);
    const Vector3 taperFrom{outerX, 0.0f, 70.0f}, taperTo{barrierX, 0.0f, 90.0f};
    const Vector3 taper = taperTo - taperFrom;
    Block("TaperBarrier", {(taperFrom + taperTo) * 0.5f, std::atan2(taper.x, taper.z) * 180.0f / kPi},
          {0.0f, 0.45f, 0.0f}, {0.3f, 0.9f, vec3::Magnitude(taper) + 0.3f}, kBarrier, r, true);
}

void BuildByType(GameObject& root, int roadType) {
    switch (roadType) {
        case 1:
            BuildPiece(root, G::kStraightLength, -15.0f);
            break;
        case 2:
            BuildPiece(root, G::kStraightLength, 30.0f);
            break;
        case 3:
            BuildExitPiece(root);
            break;
        default:
            BuildPiece(root, G::kStraightLength, 0.0f);
            break;
    }
}

// One layout's entries from the level file's three parallel lists.
HighwayLevel LayoutFrom(const PrefabContext& ctx, const std::string& suffix) {
    HighwayLevel level;
    const std::vector<float> types = ctx.Numbers("roadTypes" + suffix);
    const std::vector<float> signs = ctx.Numbers("signValues" + suffix);
    const std::vector<float> finished = ctx.Numbers("finished" + suffix);
    if (signs.size() != types.size() || finished.size() != types.size())
        Debug::LogError("level object " + ctx.path() + ": layout " + suffix +
                        " has lists of different lengths; missing values read as -1 (sign) and false");
    for (size_t i = 0; i < types.size(); ++i) {
        HighwayRoad road;
        road.roadType = static_cast<RoadType>(static_cast<int>(types[i]));
        road.signValue = i < signs.size() ? static_cast<int>(signs[i]) : -1;
        road.isFinished = i < finished.size() && finished[i] != 0.0f;
        level.roads.push_back(road);
    }
    level.trafficCarCount = ctx.Int("trafficCarCount" + suffix);
    level.sep = ctx.Number("sep" + suffix);
    return level;
}

// The spoken exit announcement by language: a chime whose notes differ per language, so each
// language's clip is its own until recorded voices exist.
const std::vector<std::shared_ptr<const AudioClip>>& ExitAnnouncements() {
    static const std::vector<std::shared_ptr<const AudioClip>> made = [] {
        const std::vector<std::vector<float>> notes = {{659.3f, 523.3f, 784.0f},
                                                       {523.3f, 659.3f, 784.0f},
                                                       {587.3f, 740.0f, 880.0f},
                                                       {493.9f, 622.3f, 740.0f}};
        const char* codes[] = {"tr", "en", "ar", "hi"};
        std::vector<std::shared_ptr<const AudioClip>> clips;
        for (size_t l = 0; l < notes.size(); ++l)
            clips.push_back(
                ToneGenerator::Chime(std::string("highway_exit_") + codes[l], notes[l], 0.25f, 0.8f));
        return clips;
    }();
    return made;
}

// The tunnel the road ends in. Traffic is placed once and never taken away, so the cars that reach
// the last piece's lane ends stop there: the last piece runs inside a tunnel, and a dark curtain a
// little way in hides them. Placed once the road is built (after the creator's first frame), over
// whatever piece came last, following its centre lane.
class HighwayTunnelPortal : public Behaviour {
public:
    static constexpr int executionOrder = 100;  // after HighwayCreator has built the road

    void Start() override {
        HighwayCreator* creator = HighwayCreator::instance.get();
        HighwayRoadPart* last = nullptr;
        if (creator != nullptr)
            for (const Ref<HighwayRoadPart>& part : creator->spawnedRoads)
                if (part.get() != nullptr) last = part.get();
        if (last == nullptr) {
            Debug::LogWarning("Highway: no road was built; the tunnel at its end is left out");
            return;
        }
        const size_t centre = static_cast<size_t>(HighwayGeometry::kLanes / 2);
        if (last->trafficWaypoints.size() <= centre || last->trafficWaypoints[centre].waypoints.empty()) {
            Debug::LogWarning("Highway: the last road piece has no centre lane; the tunnel is left out");
            return;
        }
        Transform* t = transform();
        Transform* start = last->transform();
        t->SetPosition(start->position());
        t->SetRotation(start->rotation());
        BuildPortal(t);
        // The tube follows the centre lane's nodes, 10 m a segment, so it bends with a curved piece.
        const std::vector<Ref<Transform>>& nodes = last->trafficWaypoints[centre].waypoints;
        for (size_t i = 0; i < nodes.size(); ++i) {
            Transform* node = nodes[i].get();
            if (node == nullptr) continue;
            Segment(node->position(), node->rotation(), i == 1);
        }
        Transform* end = last->spawnRoads.empty() ? nullptr : last->spawnRoads[0].roadTransform.get();
        if (end != nullptr) {
            GameObject* wall = kit::Primitive(PrimitiveType::Cube, "TunnelEnd", end->position(),
                                              {2.0f * kHalfWidth, kHeight, 1.0f}, kTunnelDark);
            wall->transform()->SetParent(t, true);
            wall->transform()->SetRotation(end->rotation());
            wall->transform()->SetPosition(end->position() + Vector3(0.0f, 0.5f * kHeight, 0.0f));
            wall->AddComponent<BoxCollider>();
        }
    }

private:
    static constexpr float kHalfWidth = kRoadHalfWidth + 1.5f;
    static constexpr float kHeight = 7.0f;
    static inline const Color kConcrete{0.62f, 0.6f, 0.56f, 1.0f};
    static inline const Color kTunnelDark{0.09f, 0.09f, 0.1f, 1.0f};

    // The face round the mouth: two piers and a lintel, with the hillside's bank above.
    void BuildPortal(Transform* t) {
        for (float side : {-1.0f, 1.0f}) {
            GameObject* pier =
                kit::Primitive(PrimitiveType::Cube, "Pier", {side * (kHalfWidth + 4.0f), 5.0f, 0.0f},
                               {8.0f, 10.0f, 2.0f}, kConcrete, t);
            pier->AddComponent<BoxCollider>();
        }
        kit::Primitive(PrimitiveType::Cube, "Lintel", {0.0f, kHeight + 1.5f, 0.0f},
                       {2.0f * kHalfWidth + 16.0f, 3.0f, 2.0f}, kConcrete, t);
        const Color grass{0.33f, 0.45f, 0.28f, 1.0f};
        for (float side : {-1.0f, 1.0f})
            kit::Primitive(PrimitiveType::Cube, "Bank", {side * (kHalfWidth + 15.3f), 9.0f, 30.0f},
                           {30.0f, 18.0f, 58.0f}, grass, t);
        kit::Primitive(PrimitiveType::Cube, "Bank", {0.0f, kHeight + 0.3f + 5.35f, 30.0f},
                       {2.0f * kHalfWidth + 0.6f, 10.7f, 58.0f}, grass, t);
    }

    // Walls and roof over one 10 m stretch centred on a lane node; the second carries the curtain.
    void Segment(const Vector3& at, const Quaternion& rotation, bool curtain) {
        GameObject* seg = GameObject::Create("TunnelSegment", transform());
        seg->transform()->SetPosition(Vector3(at.x, 0.0f, at.z));
        seg->transform()->SetRotation(rotation);
        Transform* s = seg->transform();
        for (float side : {-1.0f, 1.0f})
            kit::Primitive(PrimitiveType::Cube, "Wall", {side * kHalfWidth, 0.5f * kHeight, 0.0f},
                           {0.6f, kHeight, 10.4f}, kTunnelDark, s)
                ->AddComponent<BoxCollider>();
        kit::Primitive(PrimitiveType::Cube, "Roof", {0.0f, kHeight, 0.0f}, {2.0f * kHalfWidth, 0.6f, 10.4f},
                       kTunnelDark, s);
        if (!curtain) return;
        GameObject* dark = kit::Primitive(PrimitiveType::Cube, "Darkness", {0.0f, 0.5f * kHeight, 0.0f},
                                          {2.0f * kHalfWidth - 0.6f, kHeight, 0.2f}, Color::black(), s);
        if (auto* mesh = dark->GetComponent<MeshRenderer>()) mesh->material()->shader = "Unlit";
    }
};

}  // namespace

Prefab HighwayPiece(int roadType) {
    return [roadType](GameObject& root) { BuildByType(root, roadType); };
}

void RegisterHighwayPrefabs(PrefabRegistry& r) {
    const char* pieces[] = {"RoadStraight", "RoadCurve15", "RoadCurve30", "RoadExit"};
    for (int type = 0; type < kRoadTypeCount; ++type)
        r.Add(pieces[type], [type](PrefabContext& ctx) { BuildByType(ctx.object(), type); }).Dynamic();
    // The on-ramp start part, where the chain begins; the level places the job vehicle's start on it.
    r.Add("HighwayStart", [](PrefabContext& ctx) { BuildStartPiece(ctx.object()); }).Dynamic();
    r.Add("HighwayTunnel", [](PrefabContext& ctx) {
         ctx.object().AddComponent<HighwayTunnelPortal>();
     }).Dynamic();
    PrefabDef& levels = r.Add("HighwayLevels", [](PrefabContext& ctx) {
        auto* l = ctx.object().AddComponent<HighwayLevels>();
        for (const char* suffix : {"0", "1"})
            if (ctx.Has(std::string("roadTypes") + suffix)) l->levels.push_back(LayoutFrom(ctx, suffix));
    });
    for (const char* suffix : {"0", "1"}) {
        const std::string s = suffix;
        levels.Numbers("roadTypes" + s)
            .Range(0, kRoadTypeCount - 1)
            .Numbers("signValues" + s)
            .Range(-1, 2)
            .Numbers("finished" + s)
            .Range(0, 1)
            .Int("trafficCarCount" + s, 0)
            .Number("sep" + s, 0.0f);
    }
    levels.Dynamic();
    r.Add("HighwayCreator",
          [](PrefabContext& ctx) {
              auto* c = ctx.object().AddComponent<HighwayCreator>();
              c->activeHighway = ctx.Int("activeHighway");
              ctx.Link("mainRoadParent", [c](GameObject& go) { c->mainRoadParent = go.transform(); });
              ctx.Link("startRoad", [c, path = ctx.path()](GameObject& go) {
                  c->startRoad = go.GetComponent<HighwayRoadPart>();
                  if (!c->startRoad)
                      Debug::LogError("level object " + path + ": startRoad is not a road part");
              });
          })
        .Ref("mainRoadParent")
        .Required()
        .Ref("startRoad")
        .Required()
        .Int("activeHighway", 0)
        .Range(0, 1)
        .Dynamic();
    r.Add("HighwayTraffic",
          [](PrefabContext& ctx) {
              auto* t = ctx.object().AddComponent<HighwayTraffic>();
              TrafficCarParams params;
              params.speed = ctx.Number("speed");
              params.rayNotWork = true;
              t->cars.push_back([params](GameObject& root) { BuildTrafficCar(root, params); });
          })
        .Number("speed", 16.0f)
        .Range(0, 60)
        .Dynamic();
    r.Add("HighwayManager",
          [](PrefabContext& ctx) {
              auto* m = ctx.object().AddComponent<HighwayManager>();
              ctx.Link("spawnVehicleTransform",
                       [m](GameObject& go) { m->spawnVehicleTransform = go.transform(); });
          })
        .Ref("spawnVehicleTransform")
        .Required()
        .Dynamic();
}

void BuildHighwayScene(const BuiltLevel& level) {
    kit::Fade();
    auto* catalogue = GameObject::Create("VehiclePrefabs")->AddComponent<VehiclePrefabs>();
    catalogue->Fill(GameData::Get().vehicles);

    auto* clock = GameObject::Create("TimeController")->AddComponent<TimeController>();
    clock->sunLigth = level.Require<Light>("Sun");

    GameObject* camera = BuildDrivingCamera();
    if (auto* chase = camera->GetComponent<ChaseCamera>()) chase->findTarget = true;
    camera->SetActive(true);

    GameObject* canvas = ui::Canvas("HighwayCanvas");
    GameObject* prompt = ui::Panel(canvas->transform(), "ExitPrompt", {{0.5f, 1.0f}, {0, -70}, {640, 80}},
                                   Color(0.05f, 0.4f, 0.2f, 0.9f));
    ui::Label(prompt->transform(), "ExitPromptText", {{0.5f, 0.5f}, {0, 0}, {620, 70}},
              kTextHighwayExitPrompt, 28);
    prompt->SetActive(false);

    HighwayManager* manager = level.Require<HighwayManager>("HighwayManager");
    if (manager == nullptr) return;
    manager->exitUI = prompt;
    manager->navigationExitClips = ExitAnnouncements();
    manager->soundSource = manager->gameObject()->AddComponent<AudioSource>();
}

}  // namespace game
