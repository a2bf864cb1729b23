// Waypoint chains and the random junction: how cars walk the node graph.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/hub/way_point_manager.h"
#include "traffic_fixture.h"

using namespace game;
using namespace engine;
using testing_support::TrafficWorld;

namespace {
class Chains : public TrafficWorld {};
class Junctions : public TrafficWorld {};
}  // namespace

// Each row lists the expected successor of every child, so a loop runs forwards or, when mirrored,
// backwards. A finish node is linked by hand and has to survive the chain's own linking: in the
// mirrored row with finish 1, child 1 would get child 0 but keeps child 3, giving {3, 3, 1, 2}.
TEST_F(Chains, ChildrenLinkIntoALoopAndEndNodesKeepTheirSuccessor) {
    struct Case {
        bool mirror;
        int finish;             // child marked isFinish (its scene successor is child 3), -1 none
        bool plainChild;        // a fifth child without a node, left out with a warning
        std::vector<int> next;  // successor of child i
    };
    for (const Case& c : std::vector<Case>{
             {false, -1, false, {1, 2, 3, 0}},
             {true, -1, false, {3, 0, 1, 2}},
             {true, 1, false, {3, 3, 1, 2}},
             {false, 1, false, {1, 3, 3, 0}},
             {false, -1, true, {1, 2, 3, 0}},
         }) {
        SCOPED_TRACE(testing::Message() << "mirror " << c.mirror << " finish " << c.finish);
        LogCapture log;
        GameObject* root = GameObject::Create("Chain");
        WayPointManager* chain = BuildWayPointChain(*root, c.mirror);
        std::vector<WayPointScript*> nodes;
        for (int i = 0; i < 4; ++i)
            nodes.push_back(MakeWayPoint("N" + std::to_string(i), {10.0f * i, 0.5f, 0}, root->transform()));
        if (c.plainChild) GameObject::Create("Sign", root->transform());
        if (c.finish >= 0) {
            // The mark and the hand-made link must both be in place before the step below, because
            // the chain has done its linking by the time that step returns.
            nodes[static_cast<size_t>(c.finish)]->isFinish = true;
            nodes[static_cast<size_t>(c.finish)]->nextPoint = nodes[3];
        }
        Step();
        // The count stays at four in the row with the extra child too, so a child without a node
        // takes no place in the loop.
        ASSERT_EQ(chain->wayPoints.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(nodes[static_cast<size_t>(i)]->started);
            EXPECT_EQ(nodes[static_cast<size_t>(i)]->nextPoint.get(),
                      nodes[static_cast<size_t>(c.next[static_cast<size_t>(i)])])
                << "child " << i;
        }
        EXPECT_EQ(log.Contains("'Sign' has no WayPointScript"), c.plainChild);
        // All rows share one engine, so the chain is cleared away before the next row builds nodes
        // with the same names.
        engine.DestroyAll();
    }
}

// A junction J with branches B0 and B1 (each with a successor), an ordinary node X elsewhere.
TEST_F(Junctions, ACarTakesTheDrawnBranchIgnoresOtherNodesThenFollowsTheBranch) {
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        LogCapture log;
        WayPointScript* j = Node("J");
        WayPointScript* b[2] = {Node("B0"), Node("B1")};
        WayPointScript* after[2] = {Node("After0"), Node("After1")};
        WayPointScript* x = Node("X");
        // This link gives the last check its answer: once the turn is over, entering X must send
        // the car to J.
        x->nextPoint = j;
        j->nextPoint = x;  // never followed: a junction hands out branches
        j->isRandom = true;
        j->randomPoints = {b[0], b[1]};
        b[0]->nextPoint = after[0];
        b[1]->nextPoint = after[1];
        GameObject* go = GameObject::Create("CarA");
        auto* car = go->AddComponent<CarAIScript>();
        // Only a draw over a range of two, the pick between the branches, returns k. Other ranges
        // get their lower bound, so unrelated draws stay fixed as well.
        Random::Override([k](int lo, int hi) { return hi - lo == 2 ? k : lo; }, {});
        Step();

        // The node's collider is handed straight to the car's sensor handler, so no driving or
        // physics contact is needed and the order of entries is exact.
        auto enter = [&](WayPointScript* n) { car->SensorEnter(n->GetComponent<Collider>()); };
        enter(j);
        EXPECT_TRUE(car->isRot);
        EXPECT_EQ(car->point.get(), b[k]);
        EXPECT_EQ(car->rotAxis.get(), b[k]);
        EXPECT_EQ(log.Count("WSD CarA"), 1);
        // During a turn only the drawn branch counts. The junction itself and the branch that was
        // not drawn are tried as well as X, and none of them may change the point or end the turn.
        for (WayPointScript* ignored : {x, j, b[1 - k]}) {
            enter(ignored);
            EXPECT_EQ(car->point.get(), b[k]) << ignored->gameObject()->name;
            EXPECT_TRUE(car->isRot);
        }
        // Reaching the drawn branch ends the turn and moves the target on to that branch's
        // successor in the same call.
        enter(b[k]);
        EXPECT_FALSE(car->isRot);
        EXPECT_EQ(car->point.get(), after[k]);
        EXPECT_EQ(car->rotationPoint.get(), after[k]);
        enter(x);  // an ordinary node again
        EXPECT_EQ(car->point.get(), j);
        EXPECT_EQ(log.Count("WSD"), 1);
        engine.DestroyAll();
        // The override is static and would outlive this pass, so it is removed before the next one
        // installs its own.
        Random::ClearOverride();
    }
}

TEST_F(Junctions, ABranchThatIsItselfAJunctionStartsTheNextTurnAndAnEmptyJunctionIsAPlainNode) {
    LogCapture log;
    WayPointScript* j = Node("J");
    WayPointScript* inner = Node("Inner");
    WayPointScript* target = Node("Target");
    WayPointScript* empty = Node("Empty");
    WayPointScript* afterEmpty = Node("AfterEmpty");
    j->isRandom = true;
    // With a single branch the draw has one possible result, so this test needs no random
    // override.
    j->randomPoints = {inner};
    inner->isRandom = true;
    inner->randomPoints = {target};
    empty->isRandom = true;
    empty->nextPoint = afterEmpty;
    auto* car = GameObject::Create("CarA")->AddComponent<CarAIScript>();
    Step();
    car->SensorEnter(j->GetComponent<Collider>());
    // Inner ends the first turn and, being a junction itself, starts the second at once. That is
    // why the car is still turning here and two log lines are expected.
    car->SensorEnter(inner->GetComponent<Collider>());
    EXPECT_TRUE(car->isRot);
    EXPECT_EQ(car->point.get(), target);
    EXPECT_EQ(car->rotAxis.get(), target);
    EXPECT_EQ(log.Count("WSD CarA"), 2);

    // Target has to be entered first: while the turn lasts, the car would ignore Empty.
    car->SensorEnter(target->GetComponent<Collider>());
    car->SensorEnter(empty->GetComponent<Collider>());
    EXPECT_FALSE(car->isRot);
    EXPECT_EQ(car->point.get(), afterEmpty);
    EXPECT_TRUE(log.Contains("'Empty' is a random junction without branches"));
}
