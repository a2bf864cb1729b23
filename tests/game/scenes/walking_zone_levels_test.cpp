// The walking zones' level files, built from the shipped data: each holds the places and tags its
// scene's code and the player rely on, its zone triggers sit on the layer the look ray passes
// through, and the player starts well away from every trigger.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "game/hub/back_to_zone.h"
#include "game/hub/player_code.h"
#include "game/hub/sell_area_entrance.h"
#include "game/scenes/game_data.h"
#include "game/scenes/level_loader.h"

using namespace engine;
using namespace game;

namespace {

struct Zone {
    const char* file;
    std::vector<const char*> tags;  // every one must be on some object
};

float DistanceToBox(const Vector3& p, const Vector3& lo, const Vector3& hi) {
    Vector3 d(std::max({lo.x - p.x, 0.0f, p.x - hi.x}), 0.0f, std::max({lo.z - p.z, 0.0f, p.z - hi.z}));
    return std::sqrt(d.x * d.x + d.z * d.z);
}

}  // namespace

TEST(WalkingZoneLevels, EachZoneHoldsItsPlacesAndTagsWithTriggersOnTheRaysLayerAwayFromTheStart) {
    const Zone zones[] = {
        {"city.json", {"Bed", "Kiosk", "BusinessZone", "CityCenterZone"}},
        {"business.json", {"OfficeZone", "Depo", "SellOffice", "Garage", "CityZone", "CityCenterZone"}},
        {"city_centre.json", {"Kiosk", "CityZone", "BusinessZone"}},
        {"showroom_hall.json", {"CityZone"}},
    };
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.file);
        const auto& levels = GameData::Get().levels;
        ASSERT_EQ(levels.count(z.file), 1u);
        Engine engine;
        BuiltLevel level;
        {
            Engine::BuildScope scope(engine);
            level = LevelLoader::Load(levels.at(z.file));
        }
        engine.Tick(0.0f);
        std::map<std::string, int> tags;
        for (GameObject* go : level.objects()) ++tags[go->tag()];
        for (const char* tag : z.tags) EXPECT_GT(tags[tag], 0) << "no object tagged " << tag;
        EXPECT_NE(level.Find("Sun"), nullptr);
        EXPECT_NE(level.Find("Moon"), nullptr);

        std::vector<PlayerCode*> walkers = level.All<PlayerCode>();
        ASSERT_EQ(walkers.size(), 1u);
        const Vector3 start = walkers.front()->transform()->position();
        int triggers = 0;
        for (GameObject* go : level.objects()) {
            for (Collider* c : go->GetComponents<Collider>()) {
                if (!c->isTrigger()) continue;
                ++triggers;
                EXPECT_EQ(go->layer, Layers::kIgnoreRaycast) << go->name << " would stop the look ray";
                Vector3 lo, hi;
                ASSERT_TRUE(c->GetWorldBounds(lo, hi));
                EXPECT_GE(DistanceToBox(start, lo, hi), 15.0f) << go->name << " is too near the start";
            }
        }
        EXPECT_GT(triggers, 0) << "a zone needs a way out";
    }
    // The city's showroom door leads to the hall.
    Engine engine;
    BuiltLevel city;
    {
        Engine::BuildScope scope(engine);
        city = LevelLoader::Load(GameData::Get().levels.at("city.json"));
    }
    EXPECT_EQ(city.All<SellAreaEntrance>().size(), 1u);
}

TEST(WalkingZoneLevels, ThePlaceholdersGoBackToTheBusinessZoneWithTheirArrivalFlag) {
    const std::pair<const char*, const char*> places[] = {{"garage.json", "GarageHome"}};
    for (const auto& [file, flag] : places) {
        SCOPED_TRACE(file);
        Engine engine;
        BuiltLevel level;
        {
            Engine::BuildScope scope(engine);
            level = LevelLoader::Load(GameData::Get().levels.at(file));
        }
        std::vector<BackToZone*> backs = level.All<BackToZone>();
        ASSERT_EQ(backs.size(), 1u);
        EXPECT_EQ(backs.front()->flag, flag);
        EXPECT_EQ(backs.front()->scene, 9);
    }
}
