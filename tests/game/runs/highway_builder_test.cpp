// The road builder on small recording pieces, and the lane traffic on the stitched lanes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/ui/world_text.h"
#include "game/hub/car_ai_script.h"
#include "game/hub/traffic_prefabs.h"
#include "game/hub/way_point_script.h"
#include "game/runs/highway_creator.h"
#include "game/runs/highway_levels.h"
#include "game/runs/highway_manager.h"
#include "game/runs/highway_road_part.h"
#include "game/runs/highway_traffic.h"

namespace {
using namespace engine;
using namespace game;

// Logs "<what>" when switched on, so the test reads the build's order from the log.
class Recorder : public Behaviour {
public:
    // Empty until the piece builder fills it in; being enabled before then logs nothing, which
    // keeps stray lines out of the compared log.
    std::string what;
    void OnEnable() override {
        if (!what.empty()) Debug::Log(what);
    }
};

// Which template a placed piece came from.
class PieceKind : public Behaviour {
public:
    // The number of the template in Specs, not a road type.
    int kind = 0;
};

// The recipe for one exit of a test piece: the road type it answers to, its local position, and
// the Specs number of the piece that is placed there.
struct Anchor {
    RoadType type;
    Vector3 at;
    int templateKind;
};

// What BuildPiece makes of one kind. The defaults give three lanes of ten nodes and three
// gantries, numbered 0 to 2.
struct PieceSpec {
    std::vector<Anchor> anchors;
    int lanes = 3;
    int nodesPerLane = 10;
    int gantries = 3;
};

// Looked up when a piece is placed, so a test can change a kind up to the call of Build. Indexing
// an unknown kind adds a default one, which has no anchors.
std::map<int, PieceSpec>& Specs() {
    static std::map<int, PieceSpec> specs;
    return specs;
}

// Shared by the pieces of a test and counted up as each is placed; the fixture resets it so that
// the start part is piece 0.
int& PlacedCount() {
    static int n = 0;
    return n;
}

// Declared ahead because BuildPiece and Piece need each other: a piece holds the templates of its
// possible successors.
Prefab Piece(int kind);

// A 100 m piece along +Z with `lanes` lanes of nodes 10 m apart, gantries and finish objects
// (hidden), barriers, and a sign; its last node of every lane links back to its first.
void BuildPiece(GameObject& root, int kind) {
    const PieceSpec& desc = Specs()[kind];
    const int index = PlacedCount()++;
    root.AddComponent<PieceKind>()->kind = kind;
    auto* part = root.AddComponent<HighwayRoadPart>();
    for (size_t a = 0; a < desc.anchors.size(); ++a) {
        GameObject* t = GameObject::Create("anchor" + std::to_string(a), root.transform());
        t->transform()->SetLocalPosition(desc.anchors[a].at);
        part->spawnRoads.push_back(
            {desc.anchors[a].type, Piece(desc.anchors[a].templateKind), t->transform()});
    }
    for (int lane = 0; lane < desc.lanes; ++lane) {
        RoadWaypoint road;
        WayPointScript* first = nullptr;
        WayPointScript* last = nullptr;
        for (int k = 0; k < desc.nodesPerLane; ++k) {
            // Lanes lie 3.75 m apart from x = -3.75, so lane 1 is at 0 and a fourth lane at 7.5.
            // Nodes run from z = 5 to 95 inside the piece, which keeps the 10 m spacing across a
            // border: 95, then 105.
            last = MakeWayPoint(
                "lane" + std::to_string(lane) + "_" + std::to_string(k),
                {-3.75f + 3.75f * static_cast<float>(lane), 0.5f, 5.0f + 10.0f * static_cast<float>(k)},
                root.transform());
            if (first == nullptr) first = last;
            road.waypoints.emplace_back(last->transform());
        }
        // This is the one link set here; the traffic has to make the others. The null check covers
        // a kind with no nodes in its lanes.
        if (last != nullptr) last->nextPoint = first;
        part->trafficWaypoints.push_back(road);
    }
    for (int g = 0; g < desc.gantries; ++g) {
        GameObject* bridge = GameObject::Create("gantry" + std::to_string(g), root.transform());
        bridge->AddComponent<Recorder>()->what =
            "gantry " + std::to_string(g) + " on piece " + std::to_string(index);
        // Hidden only after its text is set, so the log line appears when the build switches the
        // gantry on.
        bridge->SetActive(false);
        part->signBridges.emplace_back(bridge);
    }
    GameObject* finish = GameObject::Create("finish", root.transform());
    finish->AddComponent<Recorder>()->what = "finish on piece " + std::to_string(index);
    finish->SetActive(false);
    part->finishLaneObjects = finish;
    part->normalColliders = GameObject::Create("barriers", root.transform());
    part->finishMapText = GameObject::Create("sign", root.transform())->AddComponent<WorldText>();
    // Written last, so the line marks a finished piece and the log shows the order of placing.
    Debug::Log("placed piece " + std::to_string(index));
}

Prefab Piece(int kind) {
    // The kind is stored and nothing is built until the template is placed. That is what lets kind
    // 0 name itself as its own successor without endless recursion.
    return [kind](GameObject& root) { BuildPiece(root, kind); };
}

class HighwayBuild : public ::testing::Test {
public:
    Engine engine;
    HighwayLevels* levels = nullptr;
    HighwayCreator* creator = nullptr;
    HighwayTraffic* traffic = nullptr;

    HighwayBuild() {
        // The counter and the specs are static and outlive a test, so they are reset here before
        // each one.
        PlacedCount() = 0;
        Specs().clear();
        // Kind 0: straight ahead for every type but the 15° bend, which goes off to the left.
        Specs()[0] = {{{RoadType::Straight, {0, 0, 100}, 0},
                       {RoadType::Fifhteendegreerotation, {-20, 0, 100}, 1},
                       {RoadType::ExitLane, {0, 0, 100}, 3}}};
        // Kinds 1 and 3 get copies of kind 0's anchors, so the road can go on after a bend or an
        // exit. Later changes to kind 0 do not reach them.
        Specs()[1] = Specs()[0];
        Specs()[3] = Specs()[0];
    }
    ~HighwayBuild() override {
        // An override set by one test is global and would otherwise steer the random choices of
        // the next.
        Random::ClearOverride();
        engine.DestroyAll();
    }

    // The managers and the start part (kind 0, placed first), then one frame: the build.
    void Build(const HighwayLevel& level, int startKind = 0) {
        GameObject* managers = GameObject::Create("managers");
        levels = managers->AddComponent<HighwayLevels>();
        levels->levels = {level};
        traffic = managers->AddComponent<HighwayTraffic>();
        traffic->cars = {[](GameObject& root) { BuildTrafficCar(root); }};
        creator = managers->AddComponent<HighwayCreator>();
        creator->mainRoadParent = GameObject::Create("Road")->transform();
        GameObject* start =
            Instantiate(Piece(startKind), vec3::zero, Quaternion(1, 0, 0, 0), nullptr, "start");
        // Must be set before the tick below, as the build starts from this part in the first
        // frame.
        creator->startRoad = start->GetComponent<HighwayRoadPart>();
        engine.Tick(engine.fixedDeltaTime());
    }
    // Without a car count the level asks for no traffic, which keeps tests about the road alone
    // free of it.
    static HighwayLevel Layout(std::vector<HighwayRoad> roads, int cars = 0) {
        HighwayLevel l;
        l.roads = std::move(roads);
        l.trafficCarCount = cars;
        return l;
    }
    static std::vector<std::string> Lines(const LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& l : log.lines()) out.push_back(l.text);
        return out;
    }
};

TEST_F(HighwayBuild, PiecesFirstToLastThenTrafficAndLogThenGantriesAndFinishLastFirst) {
    // Starts capturing before Build, or the lines for the placed pieces would be missed.
    LogCapture log;
    Build(Layout(
        {{RoadType::Straight, 0, false}, {RoadType::ExitLane, 2, true}, {RoadType::Straight, 1, false}}));
    // The start part is piece 0; the layout's pieces are 1 to 3.
    const std::vector<std::string> expected = {
        "placed piece 0",
        "placed piece 1",
        "placed piece 2",
        "placed piece 3",
        "Tüm Yollar Oluşturuldu!3",
        "gantry 1 on piece 3",
        "finish on piece 2",
        "Highway: the finish piece 'RoadPart' has no HighwayManager; the exit sign stays blank",
        "gantry 2 on piece 2",
        "gantry 0 on piece 1"};
    // The whole log is compared, so an extra line fails the test as well. Entry i of the layout is
    // piece i + 1: the last entry's gantry 1 shows first, on piece 3, and on piece 2 the finish
    // comes before the gantry.
    EXPECT_EQ(Lines(log), expected);
    ASSERT_EQ(creator->spawnedRoads.size(), 3u);
    EXPECT_EQ(creator->spawnedID, 3);
    // Each piece is 100 m long and the start part stands at 0, so the third one stands at 300.
    EXPECT_EQ(creator->spawnedRoads[2]->transform()->position(), Vector3(0, 0, 300));
    EXPECT_EQ(creator->spawnedRoads[0]->transform()->parent(), creator->mainRoadParent.get());
}

TEST_F(HighwayBuild, OneEntryPlacesOnePieceAndLogsOne) {
    LogCapture log;
    Build(Layout({{}}));
    EXPECT_EQ(creator->spawnedRoads.size(), 1u);
    EXPECT_TRUE(log.Contains("Tüm Yollar Oluşturuldu!1"));
}

TEST_F(HighwayBuild, AnchorChoiceLaterMatchWinsNoMatchTakesAnchorZero) {
    // Two straight anchors: the later (to the right) wins. No 30° anchor: anchor 0's template (the
    // 15° piece, kind 1) stands at anchor 0.
    Specs()[0] = {{{RoadType::Fifhteendegreerotation, {-20, 0, 100}, 1},
                   {RoadType::Straight, {0, 0, 100}, 0},
                   {RoadType::Straight, {20, 0, 100}, 0}}};
    Build(Layout({{RoadType::Straight}, {RoadType::Thirtydegreerotation}}));
    ASSERT_EQ(creator->spawnedRoads.size(), 2u);
    EXPECT_EQ(creator->spawnedRoads[0]->transform()->position(), Vector3(20, 0, 100));
    EXPECT_EQ(creator->spawnedRoads[1]->GetComponent<PieceKind>()->kind, 1);
    // Anchor 0 lies at (-20, 0, 100) from the piece before it, which stands at (20, 0, 100);
    // together that is (0, 0, 200).
    EXPECT_EQ(creator->spawnedRoads[1]->transform()->position(), Vector3(0, 0, 200));
}

TEST_F(HighwayBuild, APieceWithoutAnchorsEndsTheRoadAndTrafficRunsOnWhatWasPlaced) {
    Specs()[5] = {};  // no anchors
    // The start part is of kind 0, so its straight exit now leads to the piece without anchors,
    // and the second entry has nowhere to attach.
    Specs()[0].anchors[0].templateKind = 5;
    LogCapture log;
    Build(Layout({{RoadType::Straight}, {RoadType::Straight}, {RoadType::Straight}}, 1));
    EXPECT_EQ(creator->spawnedRoads.size(), 1u);
    EXPECT_TRUE(log.Contains("has no anchors"));
    EXPECT_TRUE(log.Contains("Tüm Yollar Oluşturuldu!1"));
    // Ten nodes are those of the one placed piece; the start part's own lanes are not counted in.
    EXPECT_EQ(traffic->roadWaypoints[0].points.size(), 10u);
}

TEST_F(HighwayBuild, FinishFlagActsOnlyOnTheExitAndGantryIndexIsChecked) {
    auto* manager = GameObject::Create("hm")->AddComponent<HighwayManager>();
    manager->mapName = "Mountain Town";
    LogCapture log;
    // The first entry is an exit without the flag and the second has the flag but is no exit, so
    // neither may show a finish. The last two have both, and a gantry number that is too high must
    // not stop the third from showing its own.
    Build(Layout({{RoadType::ExitLane, -1, false},
                  {RoadType::Straight, -1, true},
                  {RoadType::ExitLane, 7, true},
                  {RoadType::ExitLane, 0, true}}));
    ASSERT_EQ(creator->spawnedRoads.size(), 4u);
    auto finished = [](HighwayRoadPart* p) {
        return p->finishLaneObjects->activeSelf() && !p->normalColliders->activeSelf() &&
               p->finishMapText->text() == "Mountain Town";
    };
    EXPECT_FALSE(finished(creator->spawnedRoads[0].get()));
    EXPECT_FALSE(finished(creator->spawnedRoads[1].get()));
    EXPECT_TRUE(finished(creator->spawnedRoads[2].get()));
    EXPECT_TRUE(finished(creator->spawnedRoads[3].get()));
    EXPECT_EQ(creator->spawnedRoads[0]->finishMapText->text(), "");
    // These pieces asked for gantry -1, -1 and 7, none of which exists, so their gantries stay
    // hidden.
    for (int p = 0; p < 3; ++p)
        for (int g = 0; g < 3; ++g)
            EXPECT_FALSE(creator->spawnedRoads[static_cast<size_t>(p)]
                             ->signBridges[static_cast<size_t>(g)]
                             ->activeSelf());
    EXPECT_TRUE(creator->spawnedRoads[3]->signBridges[0]->activeSelf());
    EXPECT_EQ(log.Count("has no gantry 7"), 1);
}

// The expected nodes fit a start at node 10, one spacing more for each car, and a wrap at the
// lane's end that skips results below 10. With 85 points and spacing 20, the fifth car would be at
// 90, which wraps to 5 and is skipped; the sixth at 110 wraps to 25. An empty lane yields -1
// throughout.
TEST(HighwayCarPoint, PlacementTable) {
    struct Case {
        int points, spacing, cars;
        std::vector<int> nodes;  // -1: skipped
    };
    const std::vector<Case> cases = {
        {100, 20, 6, {10, 30, 50, 70, 90, 10}},
        {85, 20, 6, {10, 30, 50, 70, -1, 25}},
        {100, 30, 3, {10, 40, 70}},
        {0, 20, 3, {-1, -1, -1}},
        {10, 20, 2, {-1, -1}},
        {11, 20, 2, {10, -1}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (int j = 0; j < c.cars; ++j) got.push_back(HighwayTraffic::CarPoint(j, c.spacing, c.points));
        EXPECT_EQ(got, c.nodes) << c.points << " points, spacing " << c.spacing;
    }
}

TEST_F(HighwayBuild, LanesStitchAcrossPiecesCarsOnLanesZeroToTwoOnly) {
    // A fourth lane is added to show that its nodes are set up although no cars are put there.
    for (int k : {0, 1, 3}) Specs()[k].lanes = 4;
    // Random choices now return their lower bound, which makes the cars' spacing, and so the nodes
    // below, predictable.
    Random::Override([](int lo, int) { return lo; }, [](float lo, float) { return lo; });
    // Ten pieces of ten nodes: lanes of 100 nodes.
    Build(Layout(std::vector<HighwayRoad>(10), 6));
    ASSERT_EQ(traffic->roadWaypoints.size(), 4u);
    for (const HighwayRoads& lane : traffic->roadWaypoints) ASSERT_EQ(lane.points.size(), 100u);
    const auto& lane0 = traffic->roadWaypoints[0].points;
    // Across the border of the first and second piece, and the last node's own link (its first node).
    EXPECT_EQ(lane0[9]->nextPoint.get(), lane0[10].get());
    // With no piece after it, the last node keeps the link BuildPiece gave it: node 90 is the
    // first node of the tenth piece.
    EXPECT_EQ(lane0[99]->nextPoint.get(), lane0[90].get());
    EXPECT_EQ(traffic->roadWaypoints[3].points[50]->wayPointID, 3);
    EXPECT_TRUE(traffic->roadWaypoints[3].points[50]->started);
    EXPECT_EQ(traffic->roadWaypoints[3].points[50]->gameObject()->tag(), kWaypointTag);

    // Six cars asked for in each of lanes 0 to 2, none in lane 3. Lane 1's fourth car would need node
    // 100 and is skipped; the others stand on nodes 10, 40, 70, 30, 60.
    ASSERT_EQ(traffic->spawnedCars.size(), 17u);
    // Keyed by lane x; z rounded, as the cars have driven for one step.
    std::map<float, std::vector<float>> zByLaneX;
    for (const auto& car : traffic->spawnedCars) {
        const Vector3 p = car->transform()->position();
        // Rounding x to two decimals gathers the cars of a lane under one key despite small drift.
        zByLaneX[std::round(p.x * 100) / 100].push_back(std::round(p.z));
        EXPECT_TRUE(car->GetComponent<CarAIScript>()->rayNotWork);
    }
    ASSERT_EQ(zByLaneX.size(), 3u);
    // The first piece starts at z = 100 and its first node is 5 m in, so node n is at 105 + 10n:
    // node 10 is at 205 and node 60 at 705. The order is that of spawning.
    EXPECT_EQ(zByLaneX[0.0f], (std::vector<float>{205, 505, 805, 405, 705}));
}

}  // namespace
