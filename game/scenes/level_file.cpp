/*
 * Turns the JSON text of a level into a LevelFile, or throws CatalogueError at the first problem,
 * so a caller gets a fully checked level or nothing. Loading goes from a name through LevelPath to
 * a file's text, then Parse, which gives a new Reader the text. Reader walks the document from the
 * top: the environment first, then the object tree by mutual recursion between Object and Objects.
 * References to other objects are gathered in the Reader on the way and checked once the whole
 * tree is known, which lets an object name one that comes later in the file. LoadAll repeats this
 * for each file of the folder in name order.
 */
#include "game/scenes/level_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/utf8.h"

namespace game {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Also the limit for vector parameters and for the fog's start and end, so raising it loosens
// those checks too.
constexpr float kMaxPosition = 100000.0f;  // 100 km from the level's origin
constexpr float kMinScale = 1e-4f;
constexpr float kMaxScale = 1e5f;

// Builds the name lists in error messages. {"a", "b"} gives "a, b", and an empty list gives
// "none", so a message never ends in an empty pair of brackets.
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

// Reads one level's JSON, throwing at the first problem with the file, the place and the field.
class Reader {
public:
    // Keeps a reference to the registry, not a copy, so the registry must outlive the Reader.
    Reader(std::string file, const PrefabRegistry& prefabs) : file_(std::move(file)), prefabs_(prefabs) {}

    // The single exit for errors inside a level. `where` is an object path, or a position such as
    // "objects[2]" while the object has no name yet. An empty `field` is left out of the message.
    // Being noreturn, it lets callers use a value right after the check without an else branch.
    [[noreturn]] void Fail(const std::string& where, const std::string& field,
                           const std::string& what) const {
        std::string msg = file_ + ": " + where;
        if (!field.empty()) msg += ": field '" + field + "'";
        throw CatalogueError(msg + ": " + what);
    }

    // Must run before the caller looks up keys in `v`, because it is also the check that `v` is an
    // object at all. A misspelt key fails here with the list of allowed ones; otherwise it would
    // be skipped and the default kept without a word.
    void Fields(const json& v, const std::string& where, std::initializer_list<const char*> allowed) const {
        if (!v.is_object()) Fail(where, "", std::string("must be an object, is ") + TypeName(v));
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; })) {
                std::vector<std::string> names(allowed.begin(), allowed.end());
                Fail(where, it.key(), "is not a field here (fields: " + Join(names) + ")");
            }
        }
    }

    // Reads as double first, so the size can be judged before narrowing to float. `lo` and `hi`
    // are both inclusive, and the defaults of 1e30 either way amount to no practical range.
    float Number(const json& v, const std::string& where, const std::string& field, float lo = -1e30f,
                 float hi = 1e30f) const {
        if (!v.is_number()) Fail(where, field, std::string("must be a number, is ") + TypeName(v));
        double d = v.get<double>();
        // Converting a double beyond float's range (about 3.4e38) is undefined behaviour, so this
        // must come before the cast below.
        if (!std::isfinite(d) || std::fabs(d) > 3e38) Fail(where, field, "must be a finite number");
        auto f = static_cast<float>(d);
        // Compares after narrowing, so a value is judged by the float that will be stored.
        if (f < lo || f > hi)
            Fail(where, field, "must be between " + Num(lo) + " and " + Num(hi) + ", is " + Num(f));
        return f;
    }

    // Stream formatting keeps limits short in messages: 100000 prints as "100000", where
    // std::to_string would give "100000.000000".
    static std::string Num(float f) {
        std::ostringstream s;
        s << f;
        return s.str();
    }

    // Each component must lie in -limit..limit. An error names the component, for example
    // "position[1]" for y.
    engine::Vector3 Vector(const json& v, const std::string& where, const std::string& field,
                           float limit = kMaxPosition) const {
        if (!v.is_array() || v.size() != 3) Fail(where, field, "must be a vector [x, y, z]");
        engine::Vector3 out;
        for (int i = 0; i < 3; ++i)
            out[i] = Number(v[static_cast<size_t>(i)], where, field + "[" + std::to_string(i) + "]", -limit,
                            limit);
        return out;
    }

    engine::Color Colour(const json& v, const std::string& where, const std::string& field) const {
        // Opaque white to begin with, so a colour given without alpha keeps an alpha of 1.
        float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        if (v.is_string()) {
            std::string s = v.get<std::string>();
            // Both the length and the digits are settled here, which is what lets std::stoi below
            // run without throwing and keeps the pair count at 3 or 4, within c.
            bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                       std::all_of(s.begin() + 1, s.end(), [](char ch) {
                           return std::isxdigit(static_cast<unsigned char>(ch)) != 0;
                       });
            if (!hex) Fail(where, field, "must be a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
            // Two hex digits per channel. "#ff8000" has 7 characters, so 3 pairs: "ff" gives 1.0,
            // "80" gives 128/255 or about 0.502, "00" gives 0, and alpha stays 1.
            for (size_t i = 0; i < (s.size() - 1) / 2; ++i)
                c[i] = static_cast<float>(std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16)) / 255.0f;
            return {c[0], c[1], c[2], c[3]};
        }
        if (!v.is_array() || (v.size() != 3 && v.size() != 4))
            Fail(where, field, "must be a colour [r, g, b] or [r, g, b, a] (each 0..1) or \"#rrggbb\"");
        for (size_t i = 0; i < v.size(); ++i)
            c[i] = Number(v[i], where, field + "[" + std::to_string(i) + "]", 0.0f, 1.0f);
        return {c[0], c[1], c[2], c[3]};
    }

    // Refuses invalid UTF-8 but lets an empty string through; callers that need a name check for
    // that themselves.
    std::string Text(const json& v, const std::string& where, const std::string& field) const {
        if (!v.is_string()) Fail(where, field, std::string("must be a string, is ") + TypeName(v));
        std::string s = v.get<std::string>();
        if (!engine::IsValidUtf8(s)) Fail(where, field, "is not valid UTF-8");
        return s;
    }

    bool Flag(const json& v, const std::string& where, const std::string& field) const {
        if (!v.is_boolean()) Fail(where, field, std::string("must be true or false, is ") + TypeName(v));
        return v.get<bool>();
    }

    // A section that is present sets its flag even when it is empty: "fog": {} turns fog on with
    // the defaults of LevelEnvironment. Keys left out of a section keep those defaults as well.
    LevelEnvironment Environment(const json& v) const {
        LevelEnvironment e;
        const std::string where = "environment";
        Fields(v, where, {"sky", "fog", "ambient", "sun"});
        if (v.contains("sky")) {
            const json& s = v["sky"];
            Fields(s, "environment.sky", {"tint", "tint2", "blend"});
            e.hasSky = true;
            if (s.contains("tint")) e.skyTint = Colour(s["tint"], "environment.sky", "tint");
            if (s.contains("tint2")) e.skyTint2 = Colour(s["tint2"], "environment.sky", "tint2");
            if (s.contains("blend")) e.skyBlend = Number(s["blend"], "environment.sky", "blend", 0.0f, 1.0f);
        }
        if (v.contains("fog")) {
            const json& f = v["fog"];
            const std::string w = "environment.fog";
            Fields(f, w, {"mode", "color", "density", "start", "end"});
            e.fog = true;
            if (f.contains("mode")) {
                std::string mode = Text(f["mode"], w, "mode");
                if (mode == "linear") {
                    e.fogMode = engine::FogMode::Linear;
                } else if (mode == "exponential") {
                    e.fogMode = engine::FogMode::Exponential;
                } else if (mode == "exponentialSquared") {
                    e.fogMode = engine::FogMode::ExponentialSquared;
                } else {
                    Fail(
                        w, "mode",
                        "must be \"linear\", \"exponential\" or \"exponentialSquared\", is \"" + mode + "\"");
                }
            }
            if (f.contains("color")) e.fogColor = Colour(f["color"], w, "color");
            if (f.contains("density")) e.fogDensity = Number(f["density"], w, "density", 0.0f, 10.0f);
            if (f.contains("start")) e.fogStart = Number(f["start"], w, "start", 0.0f, kMaxPosition);
            if (f.contains("end")) e.fogEnd = Number(f["end"], w, "end", 0.0f, kMaxPosition);
            // Runs after both reads and whatever the mode, so a default can take part: a start of
            // 400 with no end is compared with the default end of 300 and fails.
            if (e.fogEnd < e.fogStart) Fail(w, "end", "must not be nearer than start");
        }
        if (v.contains("ambient")) {
            const json& a = v["ambient"];
            Fields(a, "environment.ambient", {"color", "intensity"});
            e.hasAmbient = true;
            if (a.contains("color")) e.ambient = Colour(a["color"], "environment.ambient", "color");
            if (a.contains("intensity"))
                e.ambientIntensity = Number(a["intensity"], "environment.ambient", "intensity", 0.0f, 8.0f);
        }
        if (v.contains("sun")) {
            const json& s = v["sun"];
            const std::string w = "environment.sun";
            Fields(s, w, {"rotation", "intensity", "color"});
            e.hasSun = true;
            // 36000 degrees is 100 full turns either way, the same limit that object rotations
            // have.
            if (s.contains("rotation")) e.sunRotation = Vector(s["rotation"], w, "rotation", 36000.0f);
            if (s.contains("intensity")) e.sunIntensity = Number(s["intensity"], w, "intensity", 0.0f, 8.0f);
            if (s.contains("color")) e.sunColor = Colour(s["color"], w, "color");
        }
        return e;
    }

    // Returns the alternative of ParamValue that matches the declared type, so code that reads the
    // parameter can rely on the type in the spec. Reference types also leave an entry in refs_ for
    // Read to check at the end.
    ParamValue Param(const ParamSpec& desc, const json& v, const std::string& where) const {
        const std::string field = "params." + desc.name;
        switch (desc.type) {
            case ParamType::Number:
                return Number(v, where, field, desc.min, desc.max);
            case ParamType::Int: {
                // Judges how the number is written, not its value: 3 passes, 3.0 is stored as
                // floating point and fails.
                if (!v.is_number_integer())
                    Fail(where, field, std::string("must be a whole number, is ") + TypeName(v));
                // The range is tested on the wide value, before narrowing to int, so that a huge
                // number is reported as written and not as what narrowing left of it.
                auto n = v.get<long long>();
                if (static_cast<double>(n) < desc.min || static_cast<double>(n) > desc.max)
                    Fail(where, field,
                         "must be between " + Num(desc.min) + " and " + Num(desc.max) + ", is " +
                             std::to_string(n));
                return static_cast<int>(n);
            }
            case ParamType::Bool:
                return Flag(v, where, field);
            case ParamType::String: {
                std::string s = Text(v, where, field);
                // An empty list of choices means that any text will do.
                if (!desc.choices.empty() &&
                    std::find(desc.choices.begin(), desc.choices.end(), s) == desc.choices.end())
                    Fail(where, field, "must be one of " + Join(desc.choices) + ", is \"" + s + "\"");
                return s;
            }
            case ParamType::Color:
                return Colour(v, where, field);
            case ParamType::Vector3:
                return Vector(v, where, field);
            case ParamType::Numbers: {
                if (!v.is_array())
                    Fail(where, field, std::string("must be a list of numbers, is ") + TypeName(v));
                std::vector<float> out;
                // The spec's range applies to each element. An empty list passes, as it does for
                // the string and reference lists below.
                for (size_t i = 0; i < v.size(); ++i)
                    out.push_back(
                        Number(v[i], where, field + "[" + std::to_string(i) + "]", desc.min, desc.max));
                return out;
            }
            case ParamType::Strings:
            case ParamType::References: {
                if (!v.is_array()) Fail(where, field, std::string("must be a list, is ") + TypeName(v));
                std::vector<std::string> out;
                for (size_t i = 0; i < v.size(); ++i) {
                    std::string f = field + "[" + std::to_string(i) + "]";
                    out.push_back(Text(v[i], where, f));
                    // The index is part of the stored field, so a bad target found later is still
                    // reported as, say, "params.name[1]".
                    if (desc.type == ParamType::References) refs_.push_back({where, f, out.back()});
                }
                return out;
            }
            case ParamType::Reference: {
                std::string s = Text(v, where, field);
                if (s.empty()) Fail(where, field, "must name an object");
                // Only noted here, since the target may stand further down the file and not have
                // been read yet.
                refs_.push_back({where, field, s});
                return s;
            }
        }
        // The cases above all return or throw; this gives the function a value for a type outside
        // them.
        return 0.0f;
    }

    // Reads one object and everything below it. `place` locates it by index until its name is
    // known; from then on errors use its path. The order matters: the prefab must be known before
    // "static" and "params" can be judged, and isStatic must be settled before the children
    // inherit it.
    LevelObject Object(const json& v, const std::string& parentPath, const std::string& place,
                       bool parentStatic) const {
        LevelObject o;
        Fields(v, place,
               {"name", "prefab", "position", "rotation", "scale", "tag", "layer", "active", "static",
                "params", "children"});
        if (!v.contains("name")) Fail(place, "name", "is missing");
        o.name = Text(v["name"], place, "name");
        // '/' separates names in a path, so a name containing one would make "A/B" mean both a
        // single object and a child B of A.
        if (o.name.empty() || o.name.find('/') != std::string::npos)
            Fail(place, "name", "must be a non-empty name without '/'");
        o.path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
        // A reference to o.path, so the path must not change from here on.
        const std::string& where = o.path;

        const PrefabDef* def = nullptr;
        if (v.contains("prefab")) {
            o.prefab = Text(v["prefab"], where, "prefab");
            def = prefabs_.Find(o.prefab);
            if (def == nullptr)
                Fail(where, "prefab",
                     "\"" + o.prefab + "\" is not a known prefab (prefabs: " + Join(prefabs_.Names()) + ")");
        }
        if (v.contains("position")) o.position = Vector(v["position"], where, "position");
        if (v.contains("rotation")) o.rotation = Vector(v["rotation"], where, "rotation", 36000.0f);
        if (v.contains("scale")) {
            const json& s = v["scale"];
            // A single number stands for the same scale on all three axes. Its bounds are checked
            // in the loop below, together with those of the vector form.
            o.scale = s.is_number() ? engine::Vector3(Number(s, where, "scale"))
                                    : Vector(s, where, "scale", kMaxScale);
            for (int i = 0; i < 3; ++i)
                if (std::fabs(o.scale[i]) < kMinScale || std::fabs(o.scale[i]) > kMaxScale)
                    Fail(where, "scale",
                         "must be between " + Num(kMinScale) + " and " + Num(kMaxScale) +
                             " (not 0) in every axis");
        }
        if (v.contains("tag")) o.tag = Text(v["tag"], where, "tag");
        // Catches an explicit "", since an object without the field keeps "Untagged".
        if (o.tag.empty()) Fail(where, "tag", "must not be empty");
        if (v.contains("layer")) {
            const json& l = v["layer"];
            if (!l.is_number_integer() || l.get<long long>() < 0 || l.get<long long>() > 31)
                Fail(where, "layer", "must be a whole number 0..31");
            o.layer = l.get<int>();
        }
        if (v.contains("active")) o.active = Flag(v["active"], where, "active");

        // A plain group has no prefab that could move it, so it counts as static by default. For
        // the others the prefab decides, and the file may turn static off but not on.
        bool canBeStatic = def == nullptr || def->staticByDefault;
        bool wantStatic = canBeStatic;
        if (v.contains("static")) {
            wantStatic = Flag(v["static"], where, "static");
            if (wantStatic && !canBeStatic)
                Fail(where, "static", o.prefab + " moves or runs code, so it can't be static");
        }
        // A static object under a moving parent would move with it. Asking for static there is not
        // an error; the flag just ends up false, and that passes on to the whole subtree.
        o.isStatic = wantStatic && parentStatic;

        if (v.contains("params")) {
            const json& p = v["params"];
            if (!p.is_object()) Fail(where, "params", std::string("must be an object, is ") + TypeName(p));
            // Also what makes def->Param below valid: with no prefab, params is either absent or
            // empty, and the loop doesn't run.
            if (def == nullptr && !p.empty())
                Fail(where, "params", "are given, but the object has no prefab");
            for (auto it = p.begin(); it != p.end(); ++it) {
                const ParamSpec* desc = def->Param(it.key());
                if (desc == nullptr) {
                    std::vector<std::string> names;
                    for (const ParamSpec& s : def->params) names.push_back(s.name);
                    Fail(where, "params." + it.key(),
                         "is not a parameter of " + o.prefab + " (it takes: " + Join(names) + ")");
                }
                o.params[desc->name] = Param(*desc, it.value(), where);
            }
        }
        // Outside the "params" block, so that an object which leaves out "params" altogether still
        // fails when its prefab has a required parameter.
        if (def != nullptr) {
            for (const ParamSpec& s : def->params)
                if (s.required && o.params.count(s.name) == 0)
                    Fail(where, "params." + s.name,
                         std::string("is missing (") + o.prefab + " needs " + ParamTypeName(s.type) + ")");
        }
        if (v.contains("children"))
            o.children = Objects(v["children"], o.path, where, "children", o.isStatic);
        return o;
    }

    // Reads a list of siblings. `taken` holds names already used at this level by something
    // outside the list; Read passes "Sun" through it. Names need to differ only among siblings,
    // which is enough to make every path unique.
    std::vector<LevelObject> Objects(const json& v, const std::string& parentPath, const std::string& where,
                                     const std::string& field, bool parentStatic,
                                     const std::set<std::string>& taken = {}) const {
        if (!v.is_array()) Fail(where, field, std::string("must be an array, is ") + TypeName(v));
        std::vector<LevelObject> out;
        std::set<std::string> names = taken;
        for (size_t i = 0; i < v.size(); ++i) {
            // Gives "objects[0]" at the top and "Street/children[2]" below an object named Street.
            std::string place =
                (parentPath.empty() ? "" : parentPath + "/") + field + "[" + std::to_string(i) + "]";
            LevelObject o = Object(v[i], parentPath, place, parentStatic);
            // The check comes after Object returns, so a fault inside the second of two equal
            // siblings, or in its children, is reported before the repeated name.
            if (!names.insert(o.name).second)
                Fail(o.path, "name", "\"" + o.name + "\" is already the name of a sibling");
            out.push_back(std::move(o));
        }
        return out;
    }

    // Runs once per Reader, as refs_ is filled along the way and isn't cleared. Parse makes a new
    // Reader for each text.
    LevelFile Read(const std::string& text) const {
        json doc;
        try {
            doc = json::parse(text);
        } catch (const json::parse_error& e) {
            throw CatalogueError(file_ + ": is not valid JSON (" + e.what() + ")");
        }
        if (!doc.is_object()) throw CatalogueError(file_ + ": the top level must be an object");
        Fields(doc, "top level", {"environment", "objects"});
        LevelFile level;
        level.file = file_;
        if (doc.contains("environment")) level.environment = Environment(doc["environment"]);
        std::set<std::string> taken;
        // The sun becomes an object named "Sun" at the top of the level, so with a sun no top
        // object may have that name. Without one the name is free.
        if (level.environment.hasSun) taken.insert("Sun");
        if (doc.contains("objects"))
            level.objects = Objects(doc["objects"], "", "top level", "objects", true, taken);

        std::set<std::string> paths;
        // All() covers only the objects of the file, so the sun is added by hand to let references
        // name it.
        if (level.environment.hasSun) paths.insert("Sun");
        for (const LevelObject* o : level.All()) paths.insert(o->path);
        // Targets are full paths from the top: "Street/Lamp3" matches, "Lamp3" alone doesn't
        // unless it is a top object.
        for (const PendingRef& r : refs_)
            if (paths.count(r.target) == 0)
                Fail(r.where, r.field, "names \"" + r.target + "\", which the level does not have");
        return level;
    }

private:
    // Keeps the place and field of the reference along with its target, since by the time it is
    // checked the reader has long left that object.
    struct PendingRef {
        std::string where, field, target;
    };
    std::string file_;
    const PrefabRegistry& prefabs_;
    // Mutable because the reading methods are const and still have to record references.
    mutable std::vector<PendingRef> refs_;
};

// Puts an object ahead of its children, which gives All() its order. The pointers lead into the
// level's own vectors, so they hold only while those stay unchanged and alive.
void Collect(const std::vector<LevelObject>& objects, std::vector<const LevelObject*>& out) {
    for (const LevelObject& o : objects) {
        out.push_back(&o);
        Collect(o.children, out);
    }
}

}  // namespace

std::vector<const LevelObject*> LevelFile::All() const {
    std::vector<const LevelObject*> out;
    Collect(objects, out);
    return out;
}

// Walks down one name at a time. For "Street/Lamp3" the slash is at 6, so "Street" is looked up at
// the top; start becomes 7, no slash follows, and "Lamp3" is looked up among Street's children. An
// empty path looks for an empty name, which a checked level doesn't contain, and gives null.
const LevelObject* LevelFile::Find(const std::string& path) const {
    const std::vector<LevelObject>* list = &objects;
    const LevelObject* found = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto it =
            std::find_if(list->begin(), list->end(), [&](const LevelObject& o) { return o.name == name; });
        if (it == list->end()) return nullptr;
        found = &*it;
        list = &it->children;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return found;
}

std::string LevelDirectory() {
    return CatalogueFile::DataDirectory() + "/levels";
}

// Checks the text of the name first, then where it really leads on disk. The shortest name
// accepted has 6 characters, such as "a.json". A name with a subfolder is allowed, and the file
// need not exist: Load reports that when opening it.
std::string LevelPath(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos || name.size() < 6 || name.substr(name.size() - 5) != ".json")
        return "";
    for (const auto& part : fs::path(name))
        if (part == ".." || part == "." || part.empty()) return "";
    std::error_code ec;
    // Both paths are resolved in the same way, links included, so that the prefix comparison below
    // compares like with like. The weak form accepts a path whose last parts don't exist.
    fs::path dir = fs::weakly_canonical(LevelDirectory(), ec);
    if (ec) return "";
    fs::path full = fs::weakly_canonical(dir / name, ec);
    if (ec) return "";
    // A link inside the folder may still lead out of it.
    std::string d = dir.string() + "/";
    if (full.string().compare(0, d.size(), d) != 0) return "";
    return full.string();
}

// `name` serves only for messages here and no file is touched, so it doesn't go through LevelPath.
LevelFile LevelFile::Parse(const std::string& name, const std::string& text, const PrefabRegistry& prefabs) {
    return Reader("data/levels/" + name, prefabs).Read(text);
}

LevelFile LevelFile::Load(const std::string& name, const PrefabRegistry& prefabs) {
    std::string path = LevelPath(name);
    if (path.empty())
        throw CatalogueError("data/levels/" + name + ": is not a level file inside data/levels");
    // Binary mode hands the bytes to the parser as they are on disk, without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CatalogueError("data/levels/" + name + ": cannot be read (looked in " + LevelDirectory() + ")");
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(name, ss.str(), prefabs);
}

// Looks at the folder itself, not at subfolders. One broken level throws out of the loop, so there
// is no partial result.
std::map<std::string, LevelFile> LevelFile::LoadAll(const PrefabRegistry& prefabs) {
    std::map<std::string, LevelFile> out;
    std::error_code ec;
    fs::directory_iterator it(LevelDirectory(), ec);
    if (ec) throw CatalogueError("data/levels: cannot be read (looked in " + LevelDirectory() + ")");
    std::vector<std::string> names;
    for (const fs::directory_entry& e : it)
        if (e.path().extension() == ".json") names.push_back(e.path().filename().string());
    // Directory order is unspecified. Sorting makes the same broken file the first one reported on
    // every machine.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) out.emplace(n, Load(n, prefabs));
    return out;
}

}  // namespace game
