// Level files: the checks at start (one message naming file, object path and field), references
// across the tree, the build order (tree, references, hook, then Awake), a level built from file
// against the same tree built by hand, and level names that must stay inside data/levels.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/debug.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/street_lights_manager.h"
#include "game/hub/way_point_script.h"
#include "game/scenes/generated_level.h"
#include "game/scenes/level_loader.h"
#include "headless_engine.h"

using namespace game;
using namespace engine;
using testing_support::HeadlessEngine;

namespace {

// Parses the text under the name bad.json and hands back the error's message. A text that parses
// yields "(no error)", which begins like none of the expected messages, so a file accepted by
// mistake fails the comparison. Only CatalogueError is caught; another exception type would leave
// the helper and fail the test.
std::string Fail(const std::string& text) {
    try {
        LevelFile::Parse("bad.json", text);
    } catch (const CatalogueError& e) {
        return e.what();
    }
    return "(no error)";
}

// One object in an otherwise valid level.
std::string One(const std::string& object) {
    // The object text is pasted in unchanged: {"name": "A"} becomes {"objects": [{"name": "A"}]}.
    // Being first in the list, it is the one reported as objects[0] when its name can't be used.
    return R"({"objects": [)" + object + "]}";
}

}  // namespace

// Table-driven: a new rule of the checker needs only a new row. Where the name was accepted, the
// message gives the path from the root, as in A/B/C; with a missing or refused name, or an unknown
// object field, it gives the list position, as in objects[0].
TEST(LevelFileCheck, EachBrokenFileStopsWithFileObjectAndField) {
    struct Case {
        const char* what;
        std::string text;
        // The expected start of the message, not necessarily the whole of it, so a row may stop
        // before a long tail such as the list of permitted values.
        std::string message;
    };
    // Elements inside a field are counted from zero: the colour [1, 2, 0] fails at color[1],
    // because the 2 is its second entry. Most rows break a single rule, so that the message can't
    // come from another check.
    const std::vector<Case> cases = {
        {"not JSON", "{", "data/levels/bad.json: is not valid JSON"},
        {"not an object", "[]", "data/levels/bad.json: the top level must be an object"},
        {"unknown top field", R"({"objcts": []})",
         "data/levels/bad.json: top level: field 'objcts': is not a field here"},
        {"unknown prefab", One(R"({"name": "A", "prefab": "Lampost"})"),
         "data/levels/bad.json: A: field 'prefab': \"Lampost\" is not a known prefab"},
        {"unknown parameter", One(R"({"name": "A", "prefab": "Box", "params": {"colour": [1, 0, 0]}})"),
         "data/levels/bad.json: A: field 'params.colour': is not a parameter of Box (it takes: color, unlit, "
         "solid)"},
        {"mistyped parameter", One(R"({"name": "A", "prefab": "PointLight", "params": {"range": "far"}})"),
         "data/levels/bad.json: A: field 'params.range': must be a number, is a string"},
        {"parameter out of range", One(R"({"name": "A", "prefab": "PointLight", "params": {"range": 0}})"),
         "data/levels/bad.json: A: field 'params.range': must be between 0.1 and 1000, is 0"},
        {"choice not offered", One(R"({"name": "A", "prefab": "Vehicle", "params": {"model": "Tank"}})"),
         "data/levels/bad.json: A: field 'params.model': must be one of Truck, Pickup, is \"Tank\""},
        {"bad colour", One(R"({"name": "A", "prefab": "Box", "params": {"color": [1, 2, 0]}})"),
         "data/levels/bad.json: A: field 'params.color[1]': must be between 0 and 1, is 2"},
        {"missing name", One(R"({"prefab": "Box"})"),
         "data/levels/bad.json: objects[0]: field 'name': is missing"},
        {"slash in a name", One(R"({"name": "A/B"})"),
         "data/levels/bad.json: objects[0]: field 'name': must be a non-empty"},
        {"duplicate siblings",
         One(R"({"name": "Street", "children": [{"name": "House"}, {"name": "Lamp"}, {"name": "House"}]})"),
         "data/levels/bad.json: Street/House: field 'name': \"House\" is already the name of a sibling"},
        {"a root named like the sun", R"({"environment": {"sun": {}}, "objects": [{"name": "Sun"}]})",
         "data/levels/bad.json: Sun: field 'name': \"Sun\" is already the name of a sibling"},
        {"misspelt object field", One(R"({"name": "A", "postion": [0, 0, 0]})"),
         "data/levels/bad.json: objects[0]: field 'postion': is not a field here"},
        {"zero scale", One(R"({"name": "A", "scale": [1, 0, 1]})"),
         "data/levels/bad.json: A: field 'scale': must be between"},
        {"position beyond 100 km", One(R"({"name": "A", "position": [0, 0, 100001]})"),
         "data/levels/bad.json: A: field 'position[2]': must be between -100000 and 100000"},
        {"a number too large for a float", One(R"({"name": "A", "position": [1e39, 0, 0]})"),
         "data/levels/bad.json: A: field 'position[0]': must be a finite number"},
        {"vector of two", One(R"({"name": "A", "rotation": [0, 90]})"),
         "data/levels/bad.json: A: field 'rotation': must be a vector [x, y, z]"},
        {"layer out of range", One(R"({"name": "A", "layer": 32})"),
         "data/levels/bad.json: A: field 'layer': must be a whole number 0..31"},
        {"parameters without a prefab", One(R"({"name": "A", "params": {"color": "#ffffff"}})"),
         "data/levels/bad.json: A: field 'params': are given, but the object has no prefab"},
        {"static code", One(R"({"name": "A", "prefab": "LampPost", "static": true})"),
         "data/levels/bad.json: A: field 'static': LampPost moves or runs code, so it can't be static"},
        {"a reference to a missing object",
         One(R"({"name": "Route", "children": [{"name": "W1", "prefab": "WayPoint", "params": {"randomPoints": ["Route/W2", "Route/W9"]}}, {"name": "W2", "prefab": "WayPoint"}]})"),
         "data/levels/bad.json: Route/W1: field 'params.randomPoints[1]': names \"Route/W9\", which the "
         "level does "
         "not have"},
        {"an empty reference", One(R"({"name": "T", "prefab": "Trailer", "params": {"towedBy": ""}})"),
         "data/levels/bad.json: T: field 'params.towedBy': must name an object"},
        {"a bad fog mode", R"({"environment": {"fog": {"mode": "thick"}}})",
         "data/levels/bad.json: environment.fog: field 'mode': must be \"linear\""},
        {"deep in the tree",
         One(R"({"name": "A", "children": [{"name": "B", "children": [{"name": "C", "prefab": "Sphere", "params": {"unlit": 1}}]}]})"),
         "data/levels/bad.json: A/B/C: field 'params.unlit': must be true or false, is an integer"},
        // A highway the builder cannot build: a piece type it has no template for, a layout the
        // scene does not hold.
        {"road type past the exit piece",
         One(R"({"name": "L", "prefab": "HighwayLevels", "params": {"roadTypes0": [0, 4], "signValues0": [-1, -1],
             "finished0": [0, 0]}})"),
         "data/levels/bad.json: L: field 'params.roadTypes0[1]': must be between 0 and 3, is 4"},
        {"layout outside the list",
         One(R"({"name": "C", "prefab": "HighwayCreator", "params": {"mainRoadParent": "C", "startRoad": "C",
             "activeHighway": 2}})"),
         "data/levels/bad.json: C: field 'params.activeHighway': must be between 0 and 1, is 2"},
    };
    for (const Case& c : cases) {
        // Adds the row's label to a failure, which would otherwise point at the same line for
        // every row.
        SCOPED_TRACE(c.what);
        std::string got = Fail(c.text);
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // when the message begins as expected and npos otherwise. This is a prefix test that
        // doesn't scan the rest of the string.
        EXPECT_EQ(got.rfind(c.message, 0), 0u) << got;
    }
}

TEST(LevelFileCheck, RequiredParametersAreNamedWithTheirType) {
    // A registry of its own keeps this test independent of the game's prefabs. The builders are
    // empty because parsing checks parameters without building objects.
    PrefabRegistry r;
    // Required() applies to the parameter added just before it, so screen must be given while rows
    // may be left out and has 8 as its default. Both texts below omit rows, and only the missing
    // screen is reported.
    r.Add("Board", [](PrefabContext&) {}).Int("rows", 8).Ref("screen").Required();
    r.Add("Screen", [](PrefabContext&) {});
    try {
        LevelFile::Parse("bad.json", One(R"({"name": "B", "prefab": "Board"})"), r);
        // Reached only when parsing accepted the text. FAIL() records the failure and returns from
        // the test, so the valid text below is not tried.
        FAIL() << "no error";
    } catch (const CatalogueError& e) {
        EXPECT_STREQ(
            e.what(),
            "data/levels/bad.json: B: field 'params.screen': is missing (Board needs an object path)");
    }
    // The board names a screen that comes after it in the file, so this also shows that references
    // are checked against the complete level and not just the objects read so far.
    EXPECT_NO_THROW(LevelFile::Parse(
        "ok.json", R"({"objects": [{"name": "B", "prefab": "Board", "params": {"screen": "S"}},
        {"name": "S", "prefab": "Screen"}]})",
        r));
}

TEST(LevelFileCheck, ShippedLevelsAllLoadAndValidate) {
    // Declared outside the macro, because a variable declared inside ASSERT_NO_THROW would be gone
    // before the loop.
    std::map<std::string, LevelFile> levels;
    ASSERT_NO_THROW(levels = LevelFile::LoadAll());
    // A lower bound, so that adding a level doesn't break the test, while an empty or nearly empty
    // folder does.
    EXPECT_GE(levels.size(), 3u);
    for (const auto& [name, level] : levels) {
        SCOPED_TRACE(name);
        // The map key is the file name with its extension, and the level's own file field adds the
        // folder: city.json gives data/levels/city.json. Error messages start with that longer
        // form.
        EXPECT_EQ(level.file, "data/levels/" + name);
        EXPECT_FALSE(level.All().empty());
    }
}

TEST(LevelFileCheck, LevelNamesStayInsideTheLevelsFolder) {
    // The name must be a plain file name ending in .json. Even ./city.json is refused, though it
    // would lead to an existing level, and so is a path that steps out through a folder.
    for (const char* bad : {"", "../strings.json", "/etc/passwd.json", "city", "a\\b.json",
                            "x/../../cargo.json", "./city.json", "city.json/"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(LevelPath(bad), "");
    }
    EXPECT_NE(LevelPath("city.json"), "");
    // LevelPath reports a refused name with an empty string; Load turns the same refusal into an
    // exception.
    EXPECT_THROW(LevelFile::Load("../cargo.json"), CatalogueError);

    // A link inside the folder that leads out of it is refused as well.
    auto dir = std::filesystem::temp_directory_path() / ("haulier-levels-" + std::to_string(::getpid()));
    // The process id in the folder name keeps test processes running side by side from sharing or
    // deleting each other's files.
    std::filesystem::create_directories(dir / "levels");
    std::ofstream(dir / "secret.json") << "{}";
    // The link's own name passes the plain-name rule, but its target lies one folder above levels.
    // Only following the link reveals that, so this covers a different check from the list of
    // names above.
    std::filesystem::create_symlink(dir / "secret.json", dir / "levels" / "escape.json");
    std::ofstream(dir / "levels" / "fine.json") << "{}";
    // The variable holds for the whole process, so it has to be removed again before other tests
    // look for the shipped data.
    setenv("HAULIER_DATA_DIR", dir.c_str(), 1);
    EXPECT_EQ(LevelPath("escape.json"), "");
    // The ordinary file beside the link is found, which proves the temporary folder is in use and
    // that the link was refused for where it leads.
    EXPECT_NE(LevelPath("fine.json"), "");
    EXPECT_THROW(LevelFile::LoadAll(), CatalogueError);  // escape.json is in the folder but not a level
    unsetenv("HAULIER_DATA_DIR");
    std::filesystem::remove_all(dir);
}

namespace {

// Records when it wakes, so a test can see the hook ran first.
std::vector<std::string>& Order() {
    // Created on first use and shared by the builder, the link callback, Awake and the hook, so
    // that one list holds their relative order. It outlives a single test, which is why the
    // fixture clears it.
    static std::vector<std::string> order;
    return order;
}
class Waker : public Behaviour {
public:
    void Awake() override { Order().push_back("Awake " + gameObject()->name); }
};

// Gives each test a fresh headless engine and a registry with the game's prefabs plus Waker, a
// probe that records its build, its link and its Awake.
class LevelBuild : public HeadlessEngine {
public:
    PrefabRegistry prefabs;
    LevelBuild() {
        RegisterGamePrefabs(prefabs);
        prefabs
            .Add("Waker",
                 [](PrefabContext& ctx) {
                     // Adding the component does not yet log an Awake: the build line comes first,
                     // and the order test expects Awake only after the links and the hook.
                     ctx.object().AddComponent<Waker>();
                     Order().push_back("build " + ctx.path());
                     // The callback runs later, once the named object exists, so it carries its
                     // own copy of the path instead of reaching back into ctx.
                     ctx.Link("friend", [from = ctx.path()](GameObject& other) {
                         Order().push_back("link " + from + " -> " + other.name);
                     });
                 })
            .Ref("friend")
            .Dynamic();
        Order().clear();
    }
    // Parses first, so a refused text throws before any object is made. Hook and options can be
    // left out; the prefabs go to both calls, because parsing and building must agree on the same
    // registry.
    BuiltLevel Load(const std::string& text, const LevelHook& hook = {}, LevelLoadOptions options = {}) {
        LevelFile file = LevelFile::Parse("test.json", text, prefabs);
        // Directs object creation to the fixture's engine and stays open through the whole load,
        // hook included, until the function returns.
        Engine::BuildScope scope(engine);
        return LevelLoader::Load(file, hook, options, prefabs);
    }
};

}  // namespace

TEST_F(LevelBuild, TreeThenReferencesThenHookThenAwake) {
    // A names B, which comes later in the file, so the link can't be made while A is being built.
    // That is what forces tree building and linking into two separate passes.
    Load(R"({"objects": [{"name": "A", "prefab": "Waker", "params": {"friend": "B"}},
                         {"name": "B", "prefab": "Waker"}]})",
         [](const BuiltLevel& level) {
             // The hook already finds both components although neither has woken, so it can still
             // set fields that Awake will read.
             Order().push_back("hook sees " + std::to_string(level.All<Waker>().size()) + " wakers");
         });
    EXPECT_EQ(Order(), (std::vector<std::string>{"build A", "build B", "link A -> B", "hook sees 2 wakers",
                                                 "Awake A", "Awake B"}));
}

TEST_F(LevelBuild, ReferencesResolveAcrossTheTree) {
    // Covers a link to a later sibling, a cycle between W1 and W2, a link into another root's
    // children and a trailer listed before its truck. Paths run from the root even between
    // siblings: W1 says Route/W2, not W2.
    BuiltLevel level = Load(R"({"objects": [
        {"name": "Route", "children": [
            {"name": "W1", "prefab": "WayPoint",
             "params": {"nextPoint": "Route/W2", "randomPoints": ["Route/W2", "Other/W3"]}},
            {"name": "W2", "prefab": "WayPoint", "params": {"nextPoint": "Route/W1"}}]},
        {"name": "Other", "children": [{"name": "W3", "prefab": "WayPoint"}]},
        {"name": "Trailer", "prefab": "Trailer", "position": [0, 0.05, -8], "params": {"towedBy": "Truck"}},
        {"name": "Truck", "prefab": "Vehicle", "position": [0, 0.05, 0]}]})");
    auto* w1 = level.Require<WayPointScript>("Route/W1");
    ASSERT_NE(w1, nullptr);
    // The reference holds the target's way-point component rather than its object, so it is
    // compared with the typed lookup.
    EXPECT_EQ(w1->nextPoint.get(), level.Require<WayPointScript>("Route/W2"));
    ASSERT_EQ(w1->randomPoints.size(), 2u);
    EXPECT_EQ(w1->randomPoints[0].get(), level.Require<WayPointScript>("Route/W2"));
    EXPECT_EQ(w1->randomPoints[1].get(), level.Require<WayPointScript>("Other/W3"));
    EXPECT_EQ(level.Require<WayPointScript>("Route/W2")->nextPoint.get(), w1);

    // A spawned prefab takes the level's name, parent and pose; the trailer couples to the truck.
    GameObject* truck = level.Require("Truck");
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->name, "Truck");
    EXPECT_NE(truck->GetComponent<VehicleController>(), nullptr);
    // The coupling is checked on a running simulation, so the frames must pass before
    // attachedTrailer is read.
    Frames(30);
    EXPECT_EQ(truck->GetComponent<VehicleController>()->attachedTrailer(), level.Require<Trailer>("Trailer"));
}

TEST_F(LevelBuild, WhatTheHookAsksForAndTheLevelLacksIsALoadErrorNamingBoth) {
    LogCapture log;
    // The three requests are a missing object, an object lacking the component, and one that
    // succeeds. The first two return null and the load carries on, so a hook has to cope with
    // null.
    Load(R"({"objects": [{"name": "Lamp", "prefab": "Box"}]})", [](const BuiltLevel& level) {
        EXPECT_EQ(level.Require("Street/Lamp"), nullptr);
        EXPECT_EQ(level.Require<Light>("Lamp"), nullptr);
        EXPECT_NE(level.Require<MeshRenderer>("Lamp"), nullptr);
    });
    EXPECT_TRUE(
        log.Contains("data/levels/test.json: the scene's code asks for object \"Street/Lamp\", which the "
                     "level does not have"));
    EXPECT_TRUE(
        log.Contains("data/levels/test.json: the scene's code asks for object \"Lamp\" with a component"));
    // Two messages for three requests: each miss is logged once and the successful one logs
    // nothing.
    EXPECT_EQ(log.Count("test.json"), 2);
}

TEST_F(LevelBuild, BuiltFromFileMatchesTheSameTreeBuiltByHand) {
    const std::string text = R"({
      "environment": {"sun": {"rotation": [40, 10, 0], "intensity": 0.8},
                      "fog": {"mode": "linear", "start": 10, "end": 90, "color": "#808080"},
                      "ambient": {"color": [0.3, 0.3, 0.3], "intensity": 1.5}},
      "objects": [
        {"name": "Street", "position": [10, 0, 5], "rotation": [0, 90, 0], "children": [
          {"name": "House", "prefab": "Box", "position": [-12, 3, 4], "scale": [8, 6, 8], "tag": "Building",
           "layer": 5, "params": {"color": [0.75, 0.62, 0.5]}},
          {"name": "Lamp", "prefab": "LampPost", "position": [5, 0, 0], "rotation": [0, 180, 0],
           "params": {"height": 4}},
          {"name": "Hidden", "prefab": "Sphere", "active": false, "scale": 2}]}]})";
    BuiltLevel level = Load(text, {}, {false});

    // The same by hand, in a second engine.
    Engine hand;
    // Declared outside the block because the trees are compared after the build scope has closed.
    GameObject* street;
    {
        Engine::BuildScope scope(hand);
        street = GameObject::Create("Street");
        street->transform()->SetLocalPosition({10, 0, 5});
        street->transform()->SetLocalEulerAngles({0, 90, 0});
        GameObject* house = CreatePrimitive(PrimitiveType::Cube, "House", street->transform());
        house->transform()->SetLocalPosition({-12, 3, 4});
        house->transform()->SetLocalScale({8, 6, 8});
        house->SetTag("Building");
        house->layer = 5;
        GameObject* lamp = GameObject::Create("Lamp", street->transform());
        lamp->transform()->SetLocalPosition({5, 0, 0});
        lamp->transform()->SetLocalEulerAngles({0, 180, 0});
        // Repeats by hand what the LampPost prefab makes at height 4: a post centred at 2 with a y
        // scale of 2, and a bulb at 4.2. Plain empty objects will do, since the comparison looks
        // at names, tags, layers and matrices but not at meshes.
        GameObject* post = GameObject::Create("Post", lamp->transform());
        post->transform()->SetLocalPosition({0, 2, 0});
        post->transform()->SetLocalScale({0.2f, 2, 0.2f});
        GameObject* bulb = GameObject::Create("Bulb", lamp->transform());
        bulb->transform()->SetLocalPosition({-0.5f, 4.2f, 0});
        GameObject::Create("Glow", bulb->transform())->transform()->SetLocalScale(Vector3(0.5f));
        // Left active here although the file says otherwise: the walk doesn't compare active
        // flags, so that is checked separately below. The file's single number 2 for scale means 2
        // on all three axes.
        GameObject* hidden = GameObject::Create("Hidden", street->transform());
        hidden->transform()->SetLocalScale(Vector3(2.0f));
    }
    // Walks both trees side by side: names, order, tags, layers and world matrices.
    std::function<void(Transform*, Transform*)> same = [&](Transform* a, Transform* b) {
        SCOPED_TRACE(a->gameObject()->name);
        EXPECT_EQ(a->gameObject()->name, b->gameObject()->name);
        EXPECT_EQ(a->gameObject()->tag(), b->gameObject()->tag());
        EXPECT_EQ(a->gameObject()->layer, b->gameObject()->layer);
        // World matrices include the parents' poses, so a child placed under the wrong parent, or
        // without the street's 90 degree turn, would show here. The tolerance absorbs rounding.
        Matrix4x4 ma = a->localToWorldMatrix(), mb = b->localToWorldMatrix();
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(ma[c][r], mb[c][r], 1e-4f);
        // On a mismatch this leaves the current call, so the loop below never asks the shorter
        // list for a child it lacks.
        ASSERT_EQ(a->childCount(), b->childCount());
        for (int i = 0; i < a->childCount(); ++i) same(a->GetChild(i), b->GetChild(i));
    };
    GameObject* built = level.Require("Street");
    ASSERT_NE(built, nullptr);
    same(built->transform(), street->transform());
    EXPECT_FALSE(level.Require("Street/Hidden")->activeSelf());
    EXPECT_TRUE(level.Require("Street/Lamp")->GetComponent<StreetLight>() != nullptr);
    EXPECT_FALSE(level.Require("Street/Lamp")
                     ->transform()
                     ->GetChild(1)
                     ->gameObject()
                     ->activeSelf());  // lamps start off; the clock lights them
    auto* house = level.Require<MeshRenderer>("Street/House");
    EXPECT_EQ(house->sharedMaterial()->color(), Color(0.75f, 0.62f, 0.5f, 1.0f));

    // The environment.
    Light* sun = level.Require<Light>("Sun");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->type, LightType::Directional);
    EXPECT_FLOAT_EQ(sun->intensity, 0.8f);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogMode, FogMode::Linear);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 90.0f);
    // Hex 80 is 128, so the red channel is 128/255, about 0.502.
    EXPECT_NEAR(RenderSettings::fogColor.r, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity, 1.5f);
    // The render settings are static and not part of an engine, so this fog would otherwise carry
    // over into later tests.
    RenderSettings::Reset();
}

TEST_F(LevelBuild, StaticGeometryIsMergedAndWhatRunsCodeIsNot) {
    game::GeneratedLevelSize size;
    size.boxes = 300;
    size.lamps = 4;
    size.side = 100.0f;
    BuiltLevel level = Load(GeneratedLevelText(size));
    EXPECT_GT(level.batching().batches, 4);
    // The upper limit is 6 × 4 = 24 batches, reached when every cell contains every colour.
    EXPECT_LE(level.batching().batches, 24);  // six colours in four cells
    EXPECT_GE(level.batching().renderersMerged, 290);
    // A merged box keeps its object and its renderer component, but the renderer is switched off
    // so that the box isn't drawn twice.
    EXPECT_FALSE(level.Require<MeshRenderer>("Town/Box7")->enabled());
    // The lamps' posts and glows stay on their own renderers, under a prefab that runs code.
    for (StreetLight* lamp : level.All<StreetLight>())
        for (MeshRenderer* r : lamp->gameObject()->GetComponentsInChildren<MeshRenderer>(true))
            EXPECT_TRUE(r->enabled());
    // Without this count, the loop above would pass on an empty list and prove nothing.
    EXPECT_EQ(level.All<StreetLight>().size(), 4u);
    // "static": false keeps an object out.
    BuiltLevel kept = Load(R"({"objects": [{"name": "A", "prefab": "Box", "static": false},
                                         {"name": "B", "prefab": "Box", "static": false}]})");
    // The count belongs to this load alone; the town loaded earlier into the same engine doesn't
    // add to it.
    EXPECT_EQ(kept.batching().batches, 0);
}
