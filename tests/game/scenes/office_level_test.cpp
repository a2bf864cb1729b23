// The business zone's office pieces as the level file builds them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/save/save_database.h"
#include "game/company/park_zones.h"
#include "game/hub/fp_zone.h"
#include "game/scenes/game_data.h"
#include "game/scenes/level_loader.h"

using namespace engine;
using namespace game;

// Checks the lot twice: as built, with all nine markings hidden, and after one tick, when only the
// first spot of a new save counts as owned.
TEST(OfficeLevel, TheLotsNineNumberedMarkingsStartHiddenAndTheFirstShowsOnAFreshSave) {
    Engine engine;
    BuiltLevel level;
    {
        Engine::BuildScope scope(engine);
        // A missing business.json makes at() throw, so the test stops here instead of testing an
        // empty level.
        level = LevelLoader::Load(GameData::Get().levels.at("business.json"));
    }
    ASSERT_TRUE(ParkZones::instance);
    ASSERT_TRUE(FPZone::instance);
    const auto& markings = ParkZones::instance->parkZoneObjects;
    const auto& spots = FPZone::instance->parkZones;
    ASSERT_EQ(markings.size(), 9u);
    ASSERT_EQ(spots.size(), 9u);
    for (size_t i = 0; i < markings.size(); ++i) {
        GameObject* m = markings[i].get();
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->activeSelf()) << "marking " << i + 1;
        // Zone n is the parking's n-th spot, and its board carries n stripes.
        EXPECT_EQ(m->transform()->parent(), spots[i]->transform()) << "marking " << i + 1;
        // Stripes are counted by name, so other children of the board don't matter: index 0 needs
        // one stripe, index 8 needs nine.
        int stripes = 0;
        for (int c = 0; c < m->transform()->childCount(); ++c)
            stripes += m->transform()->GetChild(c)->gameObject()->name == "NumberStripe" ? 1 : 0;
        EXPECT_EQ(stripes, static_cast<int>(i) + 1);
    }
    // Runs a frame without advancing time; the stored count and the first marking are read only
    // afterwards.
    engine.Tick(0.0f);
    EXPECT_EQ(SaveStore::GetInt("ParkZoneCount"), 1);
    EXPECT_TRUE(markings[0]->activeSelf());
    EXPECT_FALSE(markings[1]->activeSelf());
}
