/*
 * Holds the prefab declarations and gives factories checked access to an object's parameters. Add
 * and AddSpawner store a PrefabDef under its name and return it, so the chained calls edit the
 * stored entry in place. A PrefabContext then reads values against that declaration, taking the
 * file's value first and the fallback second. Links are only queued here, for the loader to run
 * later. The context keeps references to the specs and values it is given, so both must outlive
 * it.
 */
#include "game/scenes/prefab_registry.h"

#include "engine/core/debug.h"

namespace game {

// The wording has to fit Find's message, as in "asks for parameter 'rows' as a whole number". The
// return after the switch covers a value outside the enum.
const char* ParamTypeName(ParamType type) {
    switch (type) {
        case ParamType::Number:
            return "a number";
        case ParamType::Int:
            return "a whole number";
        case ParamType::Bool:
            return "true or false";
        case ParamType::String:
            return "a string";
        case ParamType::Color:
            return "a colour";
        case ParamType::Vector3:
            return "a vector [x, y, z]";
        case ParamType::Numbers:
            return "a list of numbers";
        case ParamType::Strings:
            return "a list of strings";
        case ParamType::Reference:
            return "an object path";
        case ParamType::References:
            return "a list of object paths";
    }
    return "something";
}

// ---- PrefabContext -------------------------------------------------------------------------------

PrefabContext::PrefabContext(engine::GameObject* object, const std::string& path,
                             const std::vector<ParamSpec>& specs,
                             const std::map<std::string, ParamValue>& values)
    : object_(object), path_(path), specs_(specs), values_(values) {}

// The pointer returned leads into the caller's value map or spec list, not to a copy. A null
// result means the name or type does not match the declaration and has been logged.
const ParamValue* PrefabContext::Find(const std::string& name, ParamType type) const {
    for (const ParamSpec& s : specs_) {
        if (s.name != name) continue;
        // The declared type is compared, not the type held in the variant, because a String and a
        // Reference both hold a std::string and could not be told apart there.
        if (s.type != type) break;
        auto it = values_.find(name);
        return it != values_.end() ? &it->second : &s.fallback;
    }
    // The key joins object path and parameter name, so a factory that asks in a loop logs one
    // line, while another object with the same mistake still gets its own.
    engine::Debug::LogOnce("prefab.param." + path_ + "." + name, engine::LogLevel::Error,
                           "Prefab code at " + path_ + " asks for parameter '" + name + "' as " +
                               ParamTypeName(type) + ", which its declaration does not give");
    return nullptr;
}

namespace {
template <typename T>
T Get(const ParamValue* v) {
    // Both a failed Find and a variant holding some other type end in T{}, so the getters never
    // throw over a mismatch.
    if (v == nullptr) return T{};
    const T* t = std::get_if<T>(v);
    return t ? *t : T{};
}
}  // namespace

float PrefabContext::Number(const std::string& name) const {
    return Get<float>(Find(name, ParamType::Number));
}
int PrefabContext::Int(const std::string& name) const {
    return Get<int>(Find(name, ParamType::Int));
}
bool PrefabContext::Bool(const std::string& name) const {
    return Get<bool>(Find(name, ParamType::Bool));
}
std::string PrefabContext::String(const std::string& name) const {
    return Get<std::string>(Find(name, ParamType::String));
}
engine::Color PrefabContext::Color(const std::string& name) const {
    return Get<engine::Color>(Find(name, ParamType::Color));
}
engine::Vector3 PrefabContext::Vector(const std::string& name) const {
    return Get<engine::Vector3>(Find(name, ParamType::Vector3));
}
std::vector<float> PrefabContext::Numbers(const std::string& name) const {
    return Get<std::vector<float>>(Find(name, ParamType::Numbers));
}
std::vector<std::string> PrefabContext::Strings(const std::string& name) const {
    return Get<std::vector<std::string>>(Find(name, ParamType::Strings));
}

// Only stores `wire`, which runs long after the factory has returned. It must therefore capture
// pointers by value, as a reference to one of the factory's locals would dangle by then.
void PrefabContext::Link(const std::string& name, std::function<void(engine::GameObject&)> wire) {
    const ParamSpec* desc = nullptr;
    for (const ParamSpec& s : specs_)
        if (s.name == name) desc = &s;
    if (desc == nullptr || (desc->type != ParamType::Reference && desc->type != ParamType::References)) {
        engine::Debug::LogOnce("prefab.link." + path_ + "." + name, engine::LogLevel::Error,
                               "Prefab code at " + path_ + " links parameter '" + name +
                                   "', which its declaration does not give as a reference");
        return;
    }
    auto it = values_.find(name);
    // A parameter the file leaves out queues nothing; the declared fallback is not looked at.
    if (it == values_.end()) return;
    if (desc->type == ParamType::Reference) {
        // std::get throws on the wrong alternative, so a Reference must arrive as a string and
        // References as a list of strings.
        const std::string& p = std::get<std::string>(it->second);
        if (!p.empty()) links_.push_back({p, wire});
    } else {
        for (const std::string& p : std::get<std::vector<std::string>>(it->second))
            links_.push_back({p, wire});
    }
}

// ---- PrefabDef -----------------------------------------------------------------------------------

PrefabDef& PrefabDef::Add(const std::string& param, ParamType type, ParamValue fallback) {
    // The limits and choices are not listed, so they keep ParamSpec's defaults: a range of -1e30
    // to 1e30 and no restriction on the text.
    params.push_back({param, type, false, std::move(fallback)});
    return *this;
}
PrefabDef& PrefabDef::Number(const std::string& param, float fallback) {
    return Add(param, ParamType::Number, fallback);
}
PrefabDef& PrefabDef::Int(const std::string& param, int fallback) {
    return Add(param, ParamType::Int, fallback);
}
PrefabDef& PrefabDef::Bool(const std::string& param, bool fallback) {
    return Add(param, ParamType::Bool, fallback);
}
PrefabDef& PrefabDef::String(const std::string& param, const std::string& fallback) {
    return Add(param, ParamType::String, fallback);
}
PrefabDef& PrefabDef::Color(const std::string& param, engine::Color fallback) {
    return Add(param, ParamType::Color, fallback);
}
PrefabDef& PrefabDef::Vector(const std::string& param, engine::Vector3 fallback) {
    return Add(param, ParamType::Vector3, fallback);
}
PrefabDef& PrefabDef::Numbers(const std::string& param) {
    // The vector type is spelled out to choose the variant's alternative, which is what lets Get
    // find an empty list when the file gives none.
    return Add(param, ParamType::Numbers, std::vector<float>{});
}
PrefabDef& PrefabDef::Strings(const std::string& param) {
    return Add(param, ParamType::Strings, std::vector<std::string>{});
}
PrefabDef& PrefabDef::Ref(const std::string& param) {
    return Add(param, ParamType::Reference, std::string());
}
PrefabDef& PrefabDef::Refs(const std::string& param) {
    return Add(param, ParamType::References, std::vector<std::string>{});
}
// Acts on the parameter added last, so it must follow that parameter in the chain; on a prefab
// with no parameters yet it does nothing. Range and OneOf work the same way.
PrefabDef& PrefabDef::Required() {
    if (!params.empty()) params.back().required = true;
    return *this;
}
// Limits are floats even for an Int parameter, so whole numbers above 16777216 may be rounded.
PrefabDef& PrefabDef::Range(float lo, float hi) {
    if (!params.empty()) {
        params.back().min = lo;
        params.back().max = hi;
    }
    return *this;
}
PrefabDef& PrefabDef::OneOf(std::vector<std::string> choices) {
    if (!params.empty()) params.back().choices = std::move(choices);
    return *this;
}
// Applies to the whole prefab, so unlike Required its place in the chain does not matter.
PrefabDef& PrefabDef::Dynamic() {
    staticByDefault = false;
    return *this;
}

// The pointer leads into `params` and goes stale once another parameter is added.
const ParamSpec* PrefabDef::Param(const std::string& param) const {
    for (const ParamSpec& s : params)
        if (s.name == param) return &s;
    return nullptr;
}

// ---- PrefabRegistry ------------------------------------------------------------------------------

PrefabDef& PrefabRegistry::Insert(PrefabDef def) {
    if (prefabs_.count(def.name) != 0)
        engine::Debug::LogError("Prefab " + def.name + " is registered twice; the later one is kept");
    std::string key = def.name;
    // Map entries stay where they are as others are inserted, so the reference returned holds
    // while more prefabs are registered. A repeated name overwrites the whole entry, parameters
    // included.
    return prefabs_[key] = std::move(def);
}

PrefabDef& PrefabRegistry::Add(const std::string& name, PrefabFactory build) {
    PrefabDef def;
    def.name = name;
    def.build = std::move(build);
    return Insert(std::move(def));
}

// Sets `spawn` and leaves `build` empty, the reverse of Add, so which of the two is set tells how
// the object gets made. Batching is off without a call to Dynamic.
PrefabDef& PrefabRegistry::AddSpawner(const std::string& name, PrefabSpawner spawn) {
    PrefabDef def;
    def.name = name;
    def.spawn = std::move(spawn);
    def.staticByDefault = false;
    return Insert(std::move(def));
}

const PrefabDef* PrefabRegistry::Find(const std::string& name) const {
    auto it = prefabs_.find(name);
    return it == prefabs_.end() ? nullptr : &it->second;
}

// The names come out sorted, as the map is ordered by key.
std::vector<std::string> PrefabRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, def] : prefabs_) out.push_back(name);
    return out;
}

const PrefabRegistry& Prefabs() {
    // The lambda runs once, on the first call, and the registry is read-only afterwards.
    // RegisterGamePrefabs must not call Prefabs() itself, since re-entering a static's
    // initialisation is undefined.
    static const PrefabRegistry registry = [] {
        PrefabRegistry r;
        RegisterGamePrefabs(r);
        return r;
    }();
    return registry;
}

}  // namespace game
