/*
 * Connects traffic objects in level files to the code that builds them, and checks the same data
 * for mistakes. Registration pairs a build lambda with the list of fields it reads; the lambda
 * fills a parameter struct, calls the matching Build function and leaves references to other
 * objects to link callbacks. The check works on the parsed level alone, without any built objects,
 * and returns text. Both sides name prefabs and fields by string, so a renamed field must change
 * in the builder, in its declaration and in the check.
 */
#include "game/scenes/traffic_level_prefabs.h"

#include <map>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "game/hub/car_ai_script.h"
#include "game/hub/traffic_light_main.h"
#include "game/hub/traffic_prefabs.h"
#include "game/hub/way_point_manager.h"
#include "game/hub/way_point_script.h"
#include "game/scenes/level_file.h"
#include "game/scenes/prefab_registry.h"

namespace game {
using namespace engine;

namespace {

// The position of a name is cast straight to TrafficLightState, so this order must match the
// enum's values: "YellowLight" becomes value 1. The same list limits what the lightState field
// accepts.
const std::vector<std::string> kLightStates = {"RedLight", "YellowLight", "GreenLight"};

// Shared wording for a link whose target has the wrong component, for example: field 'nextPoint':
// 'Lamp' is not a WayPoint; the link is dropped. It only logs; leaving the link out is up to the
// caller.
void LogDropped(const std::string& path, const char* field, const GameObject& target, const char* what) {
    Debug::LogWarning(path + ": field '" + field + "': '" + target.name + "' is not " + what +
                      "; the link is dropped");
}

// A node link: the target's node, or null (logged) when the target is something else.
WayPointScript* NodeOf(GameObject& target, const std::string& path, const char* field) {
    auto* node = target.GetComponent<WayPointScript>();
    if (node == nullptr) LogDropped(path, field, target, "a WayPoint");
    return node;
}

}  // namespace

// Each entry has two halves that must agree: the names the lambda reads from the context and the
// fields declared in the chain after it. A modifier such as Range or OneOf applies to the field
// declared just before it, so inserting a field between the two would move the limit to the wrong
// one.
void RegisterTrafficPrefabs(PrefabRegistry& r) {
    r.Add("WayPoint",
          [](PrefabContext& ctx) {
              WayPointParams p;
              p.isRandom = ctx.Bool("isRandom");
              p.isFinish = ctx.Bool("isFinish");
              p.isRotate = ctx.Bool("isRotate");
              p.sideWalk = ctx.Bool("sideWalk");
              p.isDestroy = ctx.Bool("isDestroy");
              p.aiChange = ctx.Bool("aiChange");
              p.radius = ctx.Number("radius");
              WayPointScript* node = BuildWayPoint(ctx.object(), p);
              // The link callbacks capture the node and a copy of the path, not `ctx`, so they do
              // not depend on the context still existing when they run.
              const std::string path = ctx.path();
              ctx.Link("nextPoint", [node, path](GameObject& target) {
                  if (WayPointScript* w = NodeOf(target, path, "nextPoint")) node->nextPoint = w;
              });
              ctx.Link("backPoint", [node, path](GameObject& target) {
                  if (WayPointScript* w = NodeOf(target, path, "backPoint")) node->backPoint = w;
              });
              // Appends rather than assigns, since this field can name several targets. There is
              // no duplicate test, so a node linked twice is listed twice, and a target that is
              // not a node adds nothing.
              ctx.Link("randomPoints", [node, path](GameObject& target) {
                  if (WayPointScript* w = NodeOf(target, path, "randomPoints"))
                      node->randomPoints.emplace_back(w);
              });
          })
        .Bool("isRandom")
        .Bool("isFinish")
        .Bool("isRotate")
        .Bool("sideWalk")
        .Bool("isDestroy")
        .Bool("aiChange")
        .Number("radius", 1.0f)
        .Range(0.05f, 50.0f)
        .Ref("nextPoint")
        .Ref("backPoint")
        .Refs("randomPoints")
        .Dynamic();

    r.Add("WayPointChain", [](PrefabContext& ctx) { BuildWayPointChain(ctx.object(), ctx.Bool("mirror")); })
        .Bool("mirror")
        .Dynamic();

    r.Add("TrafficCar",
          [](PrefabContext& ctx) {
              TrafficCarParams p;
              p.speed = ctx.Number("speed");
              p.rotationSpeed = ctx.Number("rotationSpeed");
              p.AIcar = ctx.Bool("AIcar");
              p.rayNotWork = ctx.Bool("rayNotWork");
              p.lookBox = ctx.Vector("lookBox");
              // The field is declared without a default, so when it is absent the colours already
              // in TrafficCarParams stay. When present it replaces them entirely, which is why the
              // list is cleared first.
              if (ctx.Has("colours")) {
                  const std::vector<float> c = ctx.Numbers("colours");
                  if (c.size() % 3 != 0)
                      Debug::LogWarning(ctx.path() + ": field 'colours': " + std::to_string(c.size()) +
                                        " numbers are not whole r, g, b triples; the rest is left out");
                  p.colours.clear();
                  // Takes whole triples only. Seven numbers give a warning and two colours, from i
                  // = 0 and i = 3; at i = 6 the test 8 < 7 fails and the seventh number is
                  // dropped. Writing it as i + 2 < size avoids the unsigned wrap that size - 2
                  // would have on an empty list.
                  for (size_t i = 0; i + 2 < c.size(); i += 3)
                      p.colours.emplace_back(c[i], c[i + 1], c[i + 2], 1.0f);
              }
              CarAIScript* car = BuildTrafficCar(ctx.object(), p);
              const std::string path = ctx.path();
              ctx.Link("point", [car, path](GameObject& target) {
                  if (WayPointScript* w = NodeOf(target, path, "point")) car->point = w;
              });
          })
        .Number("speed", 2.0f)
        .Range(0.0f, 100.0f)
        .Number("rotationSpeed", 4.0f)
        .Range(0.0f, 100.0f)
        .Numbers("colours")
        .Range(0.0f, 1.0f)
        .Ref("point")
        .Bool("AIcar")
        .Bool("rayNotWork")
        .Vector("lookBox", Vector3(1.8f, 1.2f, 3.0f))
        .Dynamic();

    r.Add("TrafficLight",
          [](PrefabContext& ctx) {
              TrafficLightParams p;
              const std::string state = ctx.String("lightState");
              // Turns the name into its index in kLightStates. If nothing matches, p.lightState
              // keeps the struct's own default.
              for (size_t i = 0; i < kLightStates.size(); ++i)
                  if (kLightStates[i] == state) p.lightState = static_cast<TrafficLightState>(i);
              p.blockPosition = ctx.Vector("blockPosition");
              p.blockSize = ctx.Vector("blockSize");
              BuildTrafficLight(ctx.object(), p);
          })
        .String("lightState", "RedLight")
        .OneOf(kLightStates)
        .Vector("blockPosition", Vector3(0.0f, 1.0f, 0.0f))
        .Vector("blockSize", Vector3(3.5f, 2.0f, 0.5f))
        .Dynamic();

    r.Add("TrafficJunction",
          [](PrefabContext& ctx) {
              // Built with an empty list of lights, which the link callback below then fills one
              // at a time. activeLight is therefore passed on before any light is attached.
              TrafficLightMain* junction = BuildTrafficJunction(ctx.object(), {}, ctx.Int("activeLight"));
              const std::string path = ctx.path();
              // A target without a TrafficLight is logged and skipped without leaving a gap, so
              // later lights move up: a light, a node and a light end up at indices 0 and 1.
              ctx.Link("lights", [junction, path](GameObject& target) {
                  if (auto* light = target.GetComponent<TrafficLight>())
                      junction->lights.emplace_back(light);
                  else
                      LogDropped(path, "lights", target, "a TrafficLight");
              });
          })
        .Refs("lights")
        .Int("activeLight", 0)
        .Dynamic();
}

// Reads the level without changing it and returns the warnings in the order level.All() gives the
// objects; an empty result means none of these checks found anything.
std::vector<std::string> CheckTrafficLevel(const LevelFile& level) {
    std::vector<std::string> out;
    auto warn = [&](const LevelObject& o, const std::string& field, const std::string& text) {
        out.push_back(level.file + ": " + o.path + ": field '" + field + "': " + text);
    };
    // Returns a pointer into the object's own parameters, or null when the name is not set there,
    // so callers must test it before use.
    auto param = [](const LevelObject& o, const std::string& name) -> const ParamValue* {
        auto it = o.params.find(name);
        return it == o.params.end() ? nullptr : &it->second;
    };
    auto isRandom = [&](const LevelObject& o) {
        const ParamValue* v = param(o, "isRandom");
        return v != nullptr && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
    };
    // Returns the target even when it is of the wrong prefab, and null only when it is not in the
    // level. Callers that go on to use the result must test the prefab themselves.
    auto check = [&](const LevelObject& o, const std::string& field, const std::string& target,
                     const char* prefab) {
        const LevelObject* t = level.Find(target);
        if (t == nullptr)
            warn(o, field, "'" + target + "' is not in the level");
        else if (t->prefab != prefab)
            warn(o, field, "'" + target + "' is not a " + prefab + "; the link is dropped");
        return t;
    };
    for (const LevelObject* o : level.All()) {
        if (o->prefab == "WayPoint") {
            // Testing the held type first matters, because std::get throws on a mismatch. A value
            // of another type is passed over here without a warning.
            for (const char* field : {"nextPoint", "backPoint"})
                if (const ParamValue* v = param(*o, field); v && std::holds_alternative<std::string>(*v))
                    check(*o, field, std::get<std::string>(*v), "WayPoint");
            if (const ParamValue* v = param(*o, "randomPoints");
                v && std::holds_alternative<std::vector<std::string>>(*v)) {
                for (const std::string& target : std::get<std::vector<std::string>>(*v)) {
                    const LevelObject* t = check(*o, "randomPoints", target, "WayPoint");
                    // Needs both ends to be random: an ordinary node leading to a random junction
                    // is fine. The null and prefab tests come first because check() can return
                    // null or an object of another kind.
                    if (t != nullptr && t->prefab == "WayPoint" && isRandom(*o) && isRandom(*t))
                        warn(*o, "randomPoints",
                             "'" + target +
                                 "' is itself a random junction; a car reaching it turns again at once");
                }
            }
        } else if (o->prefab == "TrafficCar") {
            if (const ParamValue* v = param(*o, "point"); v && std::holds_alternative<std::string>(*v))
                check(*o, "point", std::get<std::string>(*v), "WayPoint");
        } else if (o->prefab == "TrafficJunction") {
            if (const ParamValue* v = param(*o, "lights");
                v && std::holds_alternative<std::vector<std::string>>(*v))
                for (const std::string& target : std::get<std::vector<std::string>>(*v))
                    check(*o, "lights", target, "TrafficLight");
        } else if (o->prefab == "TrafficLight") {
            if (const ParamValue* v = param(*o, "lightState");
                v && std::holds_alternative<std::string>(*v) && std::get<std::string>(*v) != "RedLight")
                warn(*o, "lightState",
                     "starts " + std::get<std::string>(*v) + ", not RedLight with its blocker up");
        } else if (o->prefab == "WayPointChain") {
            int nodes = 0;
            // Counts direct children only; a node nested deeper, or a child of another prefab,
            // does not add to the chain's length.
            for (const LevelObject& child : o->children) nodes += child.prefab == "WayPoint" ? 1 : 0;
            if (nodes < 2)
                warn(*o, "children", "a chain of " + std::to_string(nodes) + " nodes; it needs two or more");
        }
    }
    return out;
}

}  // namespace game
