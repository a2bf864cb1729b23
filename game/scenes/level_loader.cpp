/*
 * Builds the game objects of a checked LevelFile and ties levels to the engine's scenes.
 * LevelLoader::Load applies the environment, makes the sun, lets TreeBuilder create the objects
 * depth first, and wires references once they all exist. The results then move into a BuiltLevel,
 * which the scene's hook receives before static objects are batched. RegisterLevelScene puts this
 * behind a build index, taking the level from the ones GameData holds. Problems met here are
 * logged and building goes on.
 */
#include "game/scenes/level_loader.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/scenes/game_data.h"

namespace game {
using namespace engine;

GameObject* BuiltLevel::Find(const std::string& path) const {
    auto it = byPath_.find(path);
    return it == byPath_.end() ? nullptr : it->second;
}

// Logs the missing path but still returns null, so callers have to test the result.
GameObject* BuiltLevel::Require(const std::string& path) const {
    GameObject* go = Find(path);
    if (go == nullptr)
        Debug::LogError(file_ + ": the scene's code asks for object \"" + path +
                        "\", which the level does not have");
    return go;
}

void BuiltLevel::MissingComponent(const std::string& path) const {
    Debug::LogError(file_ + ": the scene's code asks for object \"" + path +
                    "\" with a component its prefab does not give");
}

namespace {

// A section the level doesn't have leaves the matching render settings as they were.
void ApplyEnvironment(const LevelEnvironment& e) {
    if (e.hasSky) {
        // Comes first because the tints and the blend are set through RenderSettings::skybox.
        RenderSettings::skybox = RenderSettings::DefaultSkybox();
        RenderSettings::skybox->SetColor("_Tint", e.skyTint);
        RenderSettings::skybox->SetColor("_Tint2", e.skyTint2);
        RenderSettings::skybox->SetFloat("_Blend", e.skyBlend);
    }
    if (e.fog) {
        RenderSettings::fog = true;
        RenderSettings::fogMode = e.fogMode;
        RenderSettings::fogColor = e.fogColor;
        RenderSettings::fogDensity = e.fogDensity;
        RenderSettings::fogStartDistance = e.fogStart;
        RenderSettings::fogEndDistance = e.fogEnd;
    }
    if (e.hasAmbient) {
        RenderSettings::ambientLight = e.ambient;
        RenderSettings::ambientIntensity = e.ambientIntensity;
    }
}

// Builds the tree depth first, collecting what the loader needs afterwards.
struct TreeBuilder {
    // Both references are borrowed from LevelLoader::Load, so a builder must not outlive that
    // call.
    const PrefabRegistry& prefabs;
    const std::string& file;
    std::map<std::string, GameObject*> byPath;
    std::vector<GameObject*> roots, objects, statics;
    std::vector<PrefabContext::PendingLink> links;

    // Each step relies on the ones before: the object must exist before it is posed, be posed
    // before the prefab's build sees it, and be recorded before its children are built under it.
    void Build(const LevelObject& o, Transform* parent) {
        static const std::vector<ParamSpec> kNoParams;
        const PrefabDef* def = o.prefab.empty() ? nullptr : prefabs.Find(o.prefab);
        if (!o.prefab.empty() && def == nullptr)
            Debug::LogError(file + ": " + o.path + ": prefab \"" + o.prefab +
                            "\" is not registered; an empty object stands in");
        const std::vector<ParamSpec>& specs = def ? def->params : kNoParams;

        GameObject* go = nullptr;
        if (def != nullptr && def->spawn) {
            // The context has no object yet, since spawn is what makes one. A prefab with both
            // functions gets a second context further down, holding the object.
            PrefabContext ctx(nullptr, o.path, specs, o.params);
            go = def->spawn(ctx);
            Keep(ctx);
            if (go != nullptr) {
                go->transform()->SetParent(parent, false);
                go->name = o.name;
            } else {
                Debug::LogError(file + ": " + o.path + ": prefab " + o.prefab + " made no object");
            }
        }
        if (go == nullptr) go = GameObject::Create(o.name, parent);
        Transform* t = go->transform();
        t->SetLocalPosition(o.position);
        t->SetLocalEulerAngles(o.rotation);
        t->SetLocalScale(o.scale);
        go->SetTag(o.tag);
        go->layer = o.layer;
        // Runs with pose, tag and layer set, but before the level's children of this object exist.
        if (def != nullptr && def->build) {
            PrefabContext ctx(go, o.path, specs, o.params);
            def->build(ctx);
            Keep(ctx);
        }
        byPath[o.path] = go;
        objects.push_back(go);
        if (parent == nullptr) roots.push_back(go);
        if (o.isStatic) statics.push_back(go);
        for (const LevelObject& child : o.children) Build(child, t);
        // Comes last, so the subtree is built while this object is still active and then switched
        // off as a whole.
        if (!o.active) go->SetActive(false);
    }

    void Keep(PrefabContext& ctx) {
        // Moved out because the context is local to Build and ends long before the links are
        // wired.
        for (PrefabContext::PendingLink& l : ctx.links()) links.push_back(std::move(l));
    }
};

}  // namespace

BuiltLevel LevelLoader::Load(const LevelFile& level, const LevelHook& hook, const LevelLoadOptions& options,
                             const PrefabRegistry& prefabs) {
    BuiltLevel out;
    out.file_ = level.file;
    ApplyEnvironment(level.environment);
    // Filled by position, so the empty braces must match the order and number of TreeBuilder's
    // containers.
    TreeBuilder tree{prefabs, level.file, {}, {}, {}, {}, {}};
    if (level.environment.hasSun) {
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->SetEulerAngles(level.environment.sunRotation);
        auto* light = sun->AddComponent<Light>();
        light->type = LightType::Directional;
        light->intensity = level.environment.sunIntensity;
        light->color = level.environment.sunColor;
        tree.byPath["Sun"] = sun;
        tree.objects.push_back(sun);
        tree.roots.push_back(sun);
    }
    for (const LevelObject& o : level.objects) tree.Build(o, nullptr);

    // References resolve once every object exists, so an object may name one built after it.
    for (const PrefabContext::PendingLink& l : tree.links) {
        auto it = tree.byPath.find(l.path);
        if (it == tree.byPath.end()) {
            Debug::LogError(level.file + ": a reference names \"" + l.path +
                            "\", which the level does not have");
            // One bad reference is skipped and the remaining ones are still wired.
            continue;
        }
        l.wire(*it->second);
    }
    // Must come before the hook, which finds its objects through `out`.
    out.byPath_ = std::move(tree.byPath);
    out.roots_ = std::move(tree.roots);
    out.objects_ = std::move(tree.objects);
    out.static_ = std::move(tree.statics);

    // Before batching, so what the hook changes is in place when the static objects are combined.
    if (hook) hook(out);
    if (options.batchStatic) out.batching_ = StaticBatching::Combine(out.static_, options.batchCellSize);
    return out;
}

namespace {
// A local static is created on first use, so registration works however early it is called.
std::map<int, LevelSceneEntry>& Entries() {
    static std::map<int, LevelSceneEntry> entries;
    return entries;
}
}  // namespace

const std::map<int, LevelSceneEntry>& LevelScenes() {
    return Entries();
}

void RegisterLevelScene(Engine& engine, int buildIndex, std::string name, std::string levelFile,
                        LevelHook hook) {
    LevelSceneEntry entry{buildIndex, name, levelFile, hook};
    // Registering an index again replaces its entry here.
    Entries()[buildIndex] = entry;
    // The lambda outlives this call, so it captures copies. The level is looked up each time the
    // scene loads, not at registration, so scenes can be registered before the levels are read.
    engine.RegisterScene(buildIndex, std::move(name), [buildIndex, levelFile, hook] {
        const auto& levels = GameData::Get().levels;
        auto it = levels.find(levelFile);
        if (it == levels.end()) {
            Debug::LogError("Scene " + std::to_string(buildIndex) + ": its level data/levels/" + levelFile +
                            " was not among the levels read at start; the scene is empty");
            return;
        }
        LevelLoader::Load(it->second, hook);
    });
}

}  // namespace game
