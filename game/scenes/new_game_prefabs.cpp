// The new game's prefab for level files: BossCharacter {isOffice, isMale, rotSpeed}, the boss on the
// set-up scene's stage (and, with isOffice, in the office). It holds one figure per model of
// data/new_game.json under "MaleModels" and "FemaleModels" and one set of clothing shells. Every
// figure is 1.76 m tall, a capsule-and-box person with eyes, so the same shells fit them all; the
// models differ in skin and in shoulder and hip width. The figure faces its object's -Z.
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/character_customization.h"
#include "game/scenes/game_data.h"
#include "game/scenes/prefab_registry.h"
#include "game/scenes/scene_kit.h"

namespace game {
using namespace engine;

namespace {

using P = PrimitiveType;

GameObject* Part(Transform* parent, P type, const std::string& name, Vector3 position, Vector3 scale,
                 Color color) {
    return kit::Primitive(type, name, position, scale, color, parent);
}

// The same colour in shade, still opaque.
Color Darker(Color c, float f) {
    return Color(c.r * f, c.g * f, c.b * f, 1.0f);
}

// Eye colours are the same for every model; only the skin colour comes from the catalogue.
const Color kEyeWhite{0.95f, 0.95f, 0.95f, 1.0f};
const Color kPupil{0.05f, 0.05f, 0.07f, 1.0f};

// Builds one bare body of 14 primitives, standing on y = 0. Heights are fixed and only the widths
// come from the model, which is what lets one set of shells fit every figure. Neighbouring parts
// overlap or touch, for example hips 0.80 to 0.98 and torso 0.95 to 1.45, so no gaps show.
GameObject* Figure(Transform* parent, const std::string& name, const BossModel& m) {
    GameObject* root = GameObject::Create(name, parent);
    Transform* t = root->transform();
    // Legs are 0.14 wide, so this puts their outer side 1 cm inside the hips: a hip width of 0.36
    // gives 0.10, a leg from 0.03 to 0.17.
    const float legX = m.hipWidth * 0.5f - 0.08f;
    for (float side : {-1.0f, 1.0f}) {
        Part(t, P::Cube, side < 0 ? "LegL" : "LegR", {side * legX, 0.43f, 0.0f}, {0.14f, 0.86f, 0.16f},
             m.skin);
        // Leaves 1 cm between the torso and the 0.1 wide arm: a shoulder width of 0.44 gives 0.28,
        // an arm from 0.23 to 0.33.
        const float armX = m.shoulderWidth * 0.5f + 0.06f;
        Part(t, P::Cube, side < 0 ? "ArmL" : "ArmR", {side * armX, 1.14f, 0.0f}, {0.1f, 0.62f, 0.1f}, m.skin);
        Part(t, P::Sphere, side < 0 ? "HandL" : "HandR", {side * armX, 0.8f, 0.0f}, Vector3(0.1f), m.skin);
        GameObject* eye = Part(t, P::Sphere, side < 0 ? "EyeL" : "EyeR", {side * 0.042f, 1.67f, -0.095f},
                               Vector3(0.04f), kEyeWhite);
        // A child of the eye, so its numbers are in units of the eye's 0.04 scale: it sits 0.012 m
        // forward, is 0.022 m wide and stands about 3 mm proud of the white.
        Part(eye->transform(), P::Sphere, "Pupil", {0.0f, 0.0f, -0.3f}, Vector3(0.55f), kPupil);
    }
    Part(t, P::Cube, "Hips", {0.0f, 0.89f, 0.0f}, {m.hipWidth, 0.18f, 0.22f}, m.skin);
    Part(t, P::Cube, "Torso", {0.0f, 1.2f, 0.0f}, {m.shoulderWidth, 0.5f, 0.24f}, m.skin);
    // Cylinders and capsules are 2 units high at scale 1, so their y scale is half the height. The
    // neck runs from 1.45 to 1.53 and the head from there to 1.76.
    Part(t, P::Cylinder, "Neck", {0.0f, 1.49f, 0.0f}, {0.1f, 0.04f, 0.1f}, m.skin);
    Part(t, P::Capsule, "Head", {0.0f, 1.645f, 0.0f}, {0.2f, 0.115f, 0.22f}, m.skin);
    return root;
}

// The shells are sized for the widest model of the catalogue's ranges.
void HairShell(Transform* t, const ClothingOption& o) {
    const Color c = o.color;
    // Adds no parts, but Options has already made the object, so "none" keeps its index in the
    // list like any other choice.
    if (o.style == "none") return;
    if (o.style == "cap") {
        Part(t, P::Cylinder, "Crown", {0.0f, 1.73f, 0.0f}, {0.235f, 0.035f, 0.245f}, c);
        Part(t, P::Cube, "Peak", {0.0f, 1.715f, -0.15f}, {0.2f, 0.02f, 0.1f}, c);
        return;
    }
    // The base for every remaining style; a style that matches neither branch below gets just this
    // crown and back. The crown reaches 1.775, a little over the top of the head.
    Part(t, P::Sphere, "Crown", {0.0f, 1.7f, 0.012f}, {0.225f, 0.15f, 0.235f}, c);
    Part(t, P::Cube, "Back", {0.0f, 1.63f, 0.07f}, {0.21f, 0.1f, 0.1f}, c);
    if (o.style == "tied") {
        Part(t, P::Sphere, "Bun", {0.0f, 1.67f, 0.14f}, Vector3(0.1f), c);
        Part(t, P::Capsule, "Tail", {0.0f, 1.52f, 0.14f}, {0.06f, 0.1f, 0.06f}, c);
    } else if (o.style == "curly") {
        for (int i = 0; i < 6; ++i) {
            // Six curls from x = -0.1 to 0.1, alternating between heights 1.74 and 1.72.
            const float x = -0.1f + 0.04f * static_cast<float>(i);
            Part(t, P::Sphere, "Curl" + std::to_string(i), {x, 1.74f - 0.02f * (i % 2), -0.02f},
                 Vector3(0.08f), c);
        }
    }
}

// Dresses the torso and arms. Styles are told apart by name: a vest has no sleeves, a shirt or
// jacket has long ones, and any other style gets short ones.
void TopShell(Transform* t, const ClothingOption& o) {
    const Color c = o.color;
    const bool jacket = o.style == "jacket";
    // Runs from 0.93 to 1.47 and is deeper than the 0.24 torso, so it hides the torso on all
    // sides.
    Part(t, P::Cube, "Body", {0.0f, 1.2f, 0.0f}, {jacket ? 0.55f : 0.53f, 0.54f, jacket ? 0.3f : 0.27f}, c);
    const bool longSleeves = o.style == "shirt" || jacket;
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "L" : "R";
        if (o.style == "vest") {
            // The front of a vest's body is at z = -0.135, and the 1 cm thick trim centred on
            // -0.14 rests on it. Changing the body's depth means moving the trim too.
            Part(t, P::Cube, "Stripe" + s, {side * 0.13f, 1.2f, -0.14f}, {0.05f, 0.5f, 0.01f},
                 Color(0.8f, 0.8f, 0.82f, 1.0f));
        } else if (longSleeves) {
            // The sleeve's outer side is at 0.375, which is where the arm ends for a shoulder
            // width of 0.53. Wider shoulders in the catalogue would need wider sleeves.
            Part(t, P::Cube, "Sleeve" + s, {side * 0.305f, 1.15f, 0.0f}, {0.14f, 0.6f, 0.13f}, c);
        } else {
            Part(t, P::Cube, "Sleeve" + s, {side * 0.305f, 1.37f, 0.0f}, {0.14f, 0.18f, 0.13f}, c);
        }
    }
    if (o.style == "vest")
        Part(t, P::Cube, "Band", {0.0f, 1.05f, -0.14f}, {0.5f, 0.05f, 0.01f}, Color(0.8f, 0.8f, 0.82f, 1.0f));
    if (o.style == "polo" || jacket || o.style == "shirt")
        Part(t, P::Cube, "Collar", {0.0f, 1.47f, 0.0f}, {0.2f, 0.05f, 0.17f}, Darker(c, 0.85f));
    if (o.style == "shirt")
        Part(t, P::Cube, "Check", {0.0f, 1.25f, -0.137f}, {0.5f, 0.04f, 0.005f},
             Color(0.15f, 0.05f, 0.05f, 1.0f));
}

// Covers hips and legs. The trouser legs end at 0.08, just below the 0.09 top of a low shoe, so no
// skin shows between them.
void BottomShell(Transform* t, const ClothingOption& o) {
    const Color c = o.color;
    Part(t, P::Cube, "Seat", {0.0f, 0.89f, 0.0f}, {0.44f, 0.2f, 0.25f}, c);
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "L" : "R";
        Part(t, P::Cube, "Leg" + s, {side * 0.11f, 0.46f, 0.0f}, {0.19f, 0.76f, 0.19f}, c);
        if (o.style == "cargos")
            Part(t, P::Cube, "Pocket" + s, {side * 0.2f, 0.58f, 0.0f}, {0.03f, 0.16f, 0.13f},
                 Darker(c, 0.8f));
        if (o.style == "joggers")
            Part(t, P::Cube, "Cuff" + s, {side * 0.11f, 0.12f, 0.0f}, {0.2f, 0.05f, 0.2f}, Darker(c, 0.7f));
    }
}

// Shoes are centred 4 cm forward, towards -Z, so that the toes stick out in front of the legs.
// Boots differ in height and in their dark sole.
void ShoeShell(Transform* t, const ClothingOption& o) {
    const Color c = o.color;
    const bool boots = o.style == "boots";
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "L" : "R";
        const float h = boots ? 0.17f : 0.09f;
        Part(t, P::Cube, "Shoe" + s, {side * 0.11f, h * 0.5f, -0.04f}, {0.15f, h, 0.28f}, c);
        Part(t, P::Cube, "Sole" + s, {side * 0.11f, 0.012f, -0.04f}, {0.16f, 0.025f, 0.29f},
             boots ? Color(0.08f, 0.08f, 0.08f, 1.0f) : Color(0.9f, 0.9f, 0.9f, 1.0f));
        if (o.style == "runners")
            Part(t, P::Cube, "Stripe" + s, {side * 0.11f, 0.05f, -0.04f}, {0.155f, 0.02f, 0.2f},
                 Color(1.0f, 0.5f, 0.1f, 1.0f));
    }
}

// Makes one object per catalogue entry under a holder and returns them in catalogue order, so an
// index in the result is also the index of the option. `build` adds the parts of one option.
// Nothing is hidden here; all options come out active.
template <typename Build>
CharacterCustomization::Objects Options(Transform* root, const std::string& holder, const std::string& prefix,
                                        const std::vector<ClothingOption>& options, Build build) {
    GameObject* group = GameObject::Create(holder, root);
    CharacterCustomization::Objects out;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* go = GameObject::Create(prefix + std::to_string(i), group->transform());
        build(go->transform(), options[i]);
        out.emplace_back(go);
    }
    return out;
}

}  // namespace

// Registers the boss. Every model and every clothing option is built up front, so a longer
// catalogue makes each boss heavier to create.
void RegisterNewGamePrefabs(PrefabRegistry& r) {
    r.Add("BossCharacter",
          [](PrefabContext& ctx) {
              GameObject& root = ctx.object();
              Transform* t = root.transform();
              const NewGameCatalogue& data = GameData::Get().newGame;
              auto* boss = root.AddComponent<CharacterCustomization>();
              boss->isOffice = ctx.Bool("isOffice");
              boss->isMale = ctx.Bool("isMale");
              // On the root, so that body and clothes turn together.
              root.AddComponent<RotatePlayer>()->rotSpeed = ctx.Number("rotSpeed");

              GameObject* male = GameObject::Create("MaleModels", t);
              GameObject* female = GameObject::Create("FemaleModels", t);
              boss->maleObject = male;
              boss->femaleObject = female;
              // Names and list positions both follow the catalogue's order: the first male model
              // is "Male0" at index 0.
              for (size_t i = 0; i < data.maleModels.size(); ++i)
                  boss->maleCharacters.emplace_back(
                      Figure(male->transform(), "Male" + std::to_string(i), data.maleModels[i]));
              for (size_t i = 0; i < data.femaleModels.size(); ++i)
                  boss->femaleCharacters.emplace_back(
                      Figure(female->transform(), "Female" + std::to_string(i), data.femaleModels[i]));
              boss->hairs = Options(t, "Hair", "Hair", data.hair, HairShell);
              boss->tops = Options(t, "Tops", "Top", data.top, TopShell);
              boss->bottoms = Options(t, "Bottoms", "Bottom", data.bottom, BottomShell);
              boss->shoes = Options(t, "Shoes", "Shoes", data.shoes, ShoeShell);
              // Has to stay last: before this point the component's model and clothing lists are
              // not yet complete.
              boss->ShowInitial();
          })
        .Bool("isOffice", false)
        .Bool("isMale", true)
        .Number("rotSpeed", 10.0f)
        .Range(0.0f, 1000.0f)
        .Dynamic();
}

}  // namespace game
