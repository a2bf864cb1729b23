// Every level shipped in data/levels belongs to a scene, and every level scene runs headless for
// 300 frames through its real entry (the level and its code hook) with no error logged, so a
// scene's wiring is tested, not only its file.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "game/scenes/game_data.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/startup_scenes.h"

using namespace engine;

TEST(ShippedLevels, EveryLevelSceneRuns300FramesWithoutAnError) {
    std::set<std::string> used;
    {
        Engine probe;
        game::RegisterScenes(probe);
    }
    ASSERT_FALSE(game::LevelScenes().empty());
    for (const auto& [index, entry] : game::LevelScenes()) {
        SCOPED_TRACE("scene " + std::to_string(index) + " (" + entry.levelFile + ")");
        used.insert(entry.levelFile);
        EXPECT_EQ(game::GameData::Get().levels.count(entry.levelFile), 1u)
            << "names a level that is not shipped";
        LogCapture log;
        {
            Engine engine;
            game::InstallEngineModules(engine);
            game::RegisterScenes(engine);
            {
                Engine::BuildScope scope(engine);
                game::BuildRunObjects();
            }
            engine.LoadSceneImmediate(index);
            for (int f = 0; f < 300; ++f) engine.Tick(1.0f / 60.0f);
            EXPECT_GT(engine.objects().size(), 3u);
        }
        for (const LogCapture::Line& l : log.lines()) EXPECT_NE(l.level, LogLevel::Error) << l.text;
    }
    for (const auto& [file, level] : game::GameData::Get().levels)
        EXPECT_EQ(used.count(file), 1u) << "data/levels/" << file << " is loaded by no scene";
}
