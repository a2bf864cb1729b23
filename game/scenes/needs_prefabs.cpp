// The walking hub's food and drink: an item the player buys by looking at it, the city's street
// stall and the business zone's vending machine (whose items stand on them as FoodItem children).
#include <variant>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "game/hub/food_settings.h"
#include "game/scenes/needs_prefabs.h"
#include "game/scenes/prefab_registry.h"
#include "game/scenes/scene_kit.h"

namespace game {
using namespace engine;

namespace {

constexpr float kFoodBox = 0.3f;  // metres: the item's look box, whatever it looks like

// A solid box on `go` with its visible mesh on a child, sized `size` and standing on the origin.
void SolidBlock(GameObject& go, const std::string& name, Vector3 centre, Vector3 size, Color color) {
    kit::Primitive(PrimitiveType::Cube, name, centre, size, color, go.transform());
    auto* box = go.AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
}

}  // namespace

void CheckFoodItems(const LevelFile& level) {
    for (const LevelObject* o : level.All()) {
        if (o->prefab != "FoodItem") continue;
        auto amount = [o](const char* field) {
            auto it = o->params.find(field);
            const float* v = it != o->params.end() ? std::get_if<float>(&it->second) : nullptr;
            return v != nullptr ? *v : 0.0f;
        };
        if (amount("eatValues") == 0.0f && amount("drinkValues") == 0.0f)
            throw CatalogueError(level.file + ": " + o->path +
                                 ": field 'params.eatValues': a food item must give some eat or drink");
    }
}

void RegisterNeedsPrefabs(PrefabRegistry& r) {
    // A buyable food or drink: what it costs and gives, and how it looks. Tagged "Food".
    r.Add("FoodItem",
          [](PrefabContext& ctx) {
              GameObject& go = ctx.object();
              go.SetTag("Food");
              auto* food = go.AddComponent<FoodSettings>();
              food->moneyValue = ctx.Int("moneyValue");
              food->eatValues = ctx.Number("eatValues");
              food->drinkValues = ctx.Number("drinkValues");
              auto* box = go.AddComponent<BoxCollider>();
              box->SetSize(Vector3(kFoodBox));
              box->SetCenter({0.0f, kFoodBox * 0.5f, 0.0f});
              const std::string look = ctx.String("look");
              Color c = ctx.Color("color");
              if (look == "cylinder")
                  kit::Primitive(PrimitiveType::Cylinder, "Look", {0, 0.12f, 0}, {0.12f, 0.12f, 0.12f}, c,
                                 go.transform());
              else if (look == "sphere")
                  kit::Primitive(PrimitiveType::Sphere, "Look", {0, 0.1f, 0}, Vector3(0.2f), c,
                                 go.transform());
              else if (look == "panel")  // a picture on a machine's front
                  kit::Primitive(PrimitiveType::Cube, "Look", {0, 0.15f, 0}, {0.28f, 0.28f, 0.03f}, c,
                                 go.transform());
              else
                  kit::Primitive(PrimitiveType::Cube, "Look", {0, 0.08f, 0}, {0.24f, 0.16f, 0.16f}, c,
                                 go.transform());
          })
        .Int("moneyValue")
        .Required()
        .Range(1, 100000)
        .Number("eatValues")
        .Range(0, 100)
        .Number("drinkValues")
        .Range(0, 100)
        .String("look", "box")
        .OneOf({"box", "cylinder", "sphere", "panel"})
        .Color("color", Color(0.9f, 0.7f, 0.3f, 1.0f))
        .Dynamic();

    // A street stall: a 1 m counter (its front faces the object's +Z) under an awning; its items
    // stand on the counter.
    r.Add("FoodStall",
          [](PrefabContext& ctx) {
              GameObject& go = ctx.object();
              SolidBlock(go, "Counter", {0, 0.5f, 0}, {2.4f, 1.0f, 0.8f}, ctx.Color("color"));
              Color awning = ctx.Color("awningColor");
              kit::Primitive(PrimitiveType::Cube, "Awning", {0, 2.45f, 0.2f}, {2.8f, 0.08f, 1.4f}, awning,
                             go.transform());
              for (float x : {-1.3f, 1.3f})
                  kit::Primitive(PrimitiveType::Cube, "Post", {x, 1.2f, -0.35f}, {0.08f, 2.4f, 0.08f},
                                 Color(0.3f, 0.3f, 0.32f, 1.0f), go.transform());
          })
        .Color("color", Color(0.55f, 0.38f, 0.22f, 1.0f))
        .Color("awningColor", Color(0.8f, 0.2f, 0.15f, 1.0f));

    // A vending machine: a 1.8 m cabinet whose front faces the object's +Z; its items are panels on
    // that front.
    r.Add("VendingMachine", [](PrefabContext& ctx) {
         GameObject& go = ctx.object();
         SolidBlock(go, "Cabinet", {0, 0.9f, 0}, {1.0f, 1.8f, 0.8f}, ctx.Color("color"));
         kit::Primitive(PrimitiveType::Cube, "Slot", {0, 0.3f, 0.41f}, {0.6f, 0.16f, 0.02f},
                        Color(0.1f, 0.1f, 0.1f, 1.0f), go.transform());
     }).Color("color", Color(0.15f, 0.35f, 0.7f, 1.0f));
}

}  // namespace game
