#pragma once
// PrefabRegistry: the things a level file (data/levels/*.json, docs/levels.md) can place, by name.
// Each prefab declares the parameters it takes (type, default, required, range or choices) and a
// factory that builds it; the level loader checks every object's parameters against the
// declaration when the game starts, so a factory only ever sees complete, well-typed values.
//
// Registering a prefab (a later subsystem does it in its own .cpp and adds one call to
// RegisterGamePrefabs in game/scenes/builtin_prefabs.cpp):
//
//   void RegisterDepotPrefabs(PrefabRegistry& r) {
//       r.Add("DepotBoard", [](PrefabContext& ctx) {
//            auto* board = ctx.object().AddComponent<DepotBoard>();
//            board->rows = ctx.Int("rows");
//            ctx.Link("screen", [board](engine::GameObject& screen) { board->screen = &screen; });
//        })
//           .Int("rows", 8).Range(1, 40)  // optional, 8 when the file leaves it out
//           .Ref("screen").Required()       // an object path, resolved once the level is built
//           .Dynamic();                     // it has a script: never merged into a static batch
//   }
//
// A prefab whose object comes from an existing spawn function (the vehicle templates) uses
// AddSpawner: the factory makes the object itself and the loader names, parents and poses it.
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace game {

enum class ParamType {
    Number,      // a float
    Int,         // a whole number
    Bool,        // true or false
    String,      // UTF-8 text
    Color,       // [r, g, b] or [r, g, b, a], each 0..1, or "#rrggbb" / "#rrggbbaa"
    Vector3,     // [x, y, z]
    Numbers,     // [1, 2.5, ...]
    Strings,     // ["a", "b", ...]
    Reference,   // the path of another object in the same level: "Street/Lamp3"
    References,  // a list of such paths
};
const char* ParamTypeName(ParamType type);

// A parameter's value as the loader hands it over (references as their paths).
using ParamValue = std::variant<float, int, bool, std::string, engine::Color, engine::Vector3,
                                std::vector<float>, std::vector<std::string>>;

struct ParamSpec {
    std::string name;
    ParamType type = ParamType::Number;
    bool required = false;
    ParamValue fallback;               // used when the file leaves an optional parameter out
    float min = -1e30f, max = 1e30f;   // Number, Int and each of Numbers
    std::vector<std::string> choices;  // String: when not empty, the value must be one of them
};

// What a factory works with: the object the loader made (named, parented, posed, tagged), the
// object's parameters, and a way to wire references once the whole level exists.
class PrefabContext {
public:
    PrefabContext(engine::GameObject* object, const std::string& path, const std::vector<ParamSpec>& specs,
                  const std::map<std::string, ParamValue>& values);

    // The object being built; only a spawner's factory, which makes its own, must not call it.
    engine::GameObject& object() const { return *object_; }
    const std::string& path() const { return path_; }

    // A parameter the prefab declared, as its declared type. Asking for an undeclared name or the
    // wrong type is a bug in the factory: it logs once and gives the type's zero.
    float Number(const std::string& name) const;
    int Int(const std::string& name) const;
    bool Bool(const std::string& name) const;
    std::string String(const std::string& name) const;
    engine::Color Color(const std::string& name) const;
    engine::Vector3 Vector(const std::string& name) const;
    std::vector<float> Numbers(const std::string& name) const;
    std::vector<std::string> Strings(const std::string& name) const;
    // True when the file gives the parameter (false: the declared default is in use).
    bool Has(const std::string& name) const { return values_.count(name) != 0; }

    // Runs `wire` with the object a Reference parameter names (for References, once per path, in
    // order) after every object of the level is built and before the scene's own code runs. An
    // optional reference the file leaves out runs nothing.
    void Link(const std::string& name, std::function<void(engine::GameObject&)> wire);

    struct PendingLink {
        std::string path;
        std::function<void(engine::GameObject&)> wire;
    };
    std::vector<PendingLink>& links() { return links_; }

private:
    const ParamValue* Find(const std::string& name, ParamType type) const;
    engine::GameObject* object_;
    std::string path_;
    const std::vector<ParamSpec>& specs_;
    const std::map<std::string, ParamValue>& values_;
    std::vector<PendingLink> links_;
};

using PrefabFactory = std::function<void(PrefabContext&)>;
using PrefabSpawner = std::function<engine::GameObject*(PrefabContext&)>;

// One prefab's declaration. The chained calls add parameters; Required, Range and OneOf refine the
// parameter added last.
class PrefabDef {
public:
    std::string name;
    std::vector<ParamSpec> params;
    PrefabFactory build;  // builds onto the loader's object
    PrefabSpawner spawn;  // or makes the object itself
    // Plain geometry (a mesh, maybe a static collider, no body, no script) may be merged into the
    // level's static batches unless the file says "static": false.
    bool staticByDefault = true;

    PrefabDef& Number(const std::string& param, float fallback = 0.0f);
    PrefabDef& Int(const std::string& param, int fallback = 0);
    PrefabDef& Bool(const std::string& param, bool fallback = false);
    PrefabDef& String(const std::string& param, const std::string& fallback = "");
    PrefabDef& Color(const std::string& param, engine::Color fallback = engine::Color::white());
    PrefabDef& Vector(const std::string& param, engine::Vector3 fallback = engine::Vector3(0.0f));
    PrefabDef& Numbers(const std::string& param);
    PrefabDef& Strings(const std::string& param);
    PrefabDef& Ref(const std::string& param);
    PrefabDef& Refs(const std::string& param);
    PrefabDef& Required();
    PrefabDef& Range(float min, float max);
    PrefabDef& OneOf(std::vector<std::string> choices);
    // The prefab moves or runs code: its objects (and everything under them) are never batched.
    PrefabDef& Dynamic();

    const ParamSpec* Param(const std::string& param) const;

private:
    PrefabDef& Add(const std::string& param, ParamType type, ParamValue fallback);
};

class PrefabRegistry {
public:
    // Adds a prefab; a second prefab of the same name replaces the first and logs an error.
    PrefabDef& Add(const std::string& name, PrefabFactory build);
    PrefabDef& AddSpawner(const std::string& name, PrefabSpawner spawn);
    const PrefabDef* Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    PrefabDef& Insert(PrefabDef def);
    std::map<std::string, PrefabDef> prefabs_;
};

// The game's registry, filled by RegisterGamePrefabs on first use.
const PrefabRegistry& Prefabs();
// Every prefab of the game: the built-in ones (builtin_prefabs.cpp) and each subsystem's.
void RegisterGamePrefabs(PrefabRegistry& registry);
// The fleet's catalogue vehicles (fleet_prefabs.cpp).
void RegisterFleetPrefabs(PrefabRegistry& registry);
// The walking hub's prefabs (hub_prefabs.cpp).
void RegisterHubPrefabs(PrefabRegistry& registry);
// The walking hub's food items, stall and vending machine (needs_prefabs.cpp).
void RegisterNeedsPrefabs(PrefabRegistry& registry);
// The walking hub's doors, keys and openable furniture (door_prefabs.cpp).
void RegisterDoorPrefabs(PrefabRegistry& registry);
// The walking hub's bus stop and interiors (interior_prefabs.cpp).
void RegisterInteriorPrefabs(PrefabRegistry& registry);
// The new game's boss character (new_game_prefabs.cpp).
void RegisterNewGamePrefabs(PrefabRegistry& registry);
// The screen markers, the minimap and the job countdown (marker_prefabs.cpp).
void RegisterMarkerPrefabs(PrefabRegistry& registry);
// The depot's board, cut-scene, chooser stage and departure (depot_prefabs.cpp).
void RegisterDepotPrefabs(PrefabRegistry& registry);
// The office's parking capacity and private car (office_prefabs.cpp).
void RegisterOfficePrefabs(PrefabRegistry& registry);

}  // namespace game
