#pragma once
// LevelFile: one scene layout from data/levels/ (the format is in docs/levels.md), read and checked
// in full before anything is built. The game reads every shipped level at start (GameData::LoadAll),
// so a broken file stops the game there with one message naming the file, the object path and the
// field, never halfway through a scene load in front of the player.
//
// What is checked: the JSON itself, unknown fields, every prefab name against the registry, every
// parameter (unknown, mistyped, missing when required, out of its range or choices), duplicate
// sibling names, references to objects the level lacks, NaN or absurd poses (a scale of 0, a
// position beyond 100 km). Level names from a file must stay inside data/levels.
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_settings.h"
#include "game/core/catalogue_file.h"
#include "game/scenes/prefab_registry.h"

namespace game {

struct LevelEnvironment {
    bool hasSky = false;  // else the scene keeps the default sky
    engine::Color skyTint{0.5f, 0.7f, 0.95f, 1.0f}, skyTint2{0.02f, 0.03f, 0.08f, 1.0f};  // day, night
    float skyBlend = 0.0f;
    bool fog = false;
    engine::FogMode fogMode = engine::FogMode::ExponentialSquared;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;                // per metre
    float fogStart = 0.0f, fogEnd = 300.0f;  // metres
    bool hasAmbient = false;
    engine::Color ambient{0.21f, 0.23f, 0.26f, 1.0f};
    float ambientIntensity = 1.0f;
    bool hasSun = false;                               // a directional light named "Sun" at the level's top
    engine::Vector3 sunRotation{50.0f, -30.0f, 0.0f};  // Euler degrees
    float sunIntensity = 1.0f;
    engine::Color sunColor{1.0f, 0.96f, 0.88f, 1.0f};
};

struct LevelObject {
    std::string name;
    std::string path;    // "Street/Lamp3": names from the top of the level
    std::string prefab;  // empty: a plain group node
    engine::Vector3 position{0.0f};
    engine::Vector3 rotation{0.0f};  // Euler degrees
    engine::Vector3 scale{1.0f};
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    bool isStatic = false;  // may join a static batch (only when every parent is static too)
    std::map<std::string, ParamValue> params;  // as given in the file; defaults come from the prefab
    std::vector<LevelObject> children;
};

struct LevelFile {
    std::string file;  // "data/levels/city.json", for messages
    LevelEnvironment environment;
    std::vector<LevelObject> objects;

    // Every object, parents before children.
    std::vector<const LevelObject*> All() const;
    const LevelObject* Find(const std::string& path) const;

    // Reads and checks data/levels/<name>. Throws CatalogueError.
    static LevelFile Load(const std::string& name, const PrefabRegistry& prefabs = Prefabs());
    // Checks `text` as if it were data/levels/<name> (tests, generated levels).
    static LevelFile Parse(const std::string& name, const std::string& text,
                           const PrefabRegistry& prefabs = Prefabs());
    // Every *.json in data/levels, by file name ("city.json"), in name order. Throws CatalogueError.
    static std::map<std::string, LevelFile> LoadAll(const PrefabRegistry& prefabs = Prefabs());
};

// The path of level `name` ("city.json"), or an empty string when the name would leave
// data/levels: an absolute path, "..", a backslash, a name that isn't *.json, or a link that leads
// outside the folder.
std::string LevelPath(const std::string& name);
// The levels folder, data/levels in the data folder.
std::string LevelDirectory();

}  // namespace game
