#pragma once
// The game's scene list: every scene builder registered under its build index. main() calls it once
// at start; tests call it to run whole scenes headless.
namespace engine {
class Engine;
}

namespace game {

// Build indices the code loads by number.
inline constexpr int kStartScene = 0;
inline constexpr int kCityZoneScene = 1;
inline constexpr int kMissionDriveScene = 3;
inline constexpr int kFreeDriveScene = 4;
inline constexpr int kCompanySetupScene = 6;
inline constexpr int kLoadingScene = 8;
inline constexpr int kBusinessZoneScene = 9;
inline constexpr int kCityCentreScene = 10;
inline constexpr int kMainMenuScene = 11;
inline constexpr int kGarageScene = 12;
inline constexpr int kHighwayScene = 14;
inline constexpr int kHighwayLoadingScene = 15;
inline constexpr int kMapLoadingScene = 16;
inline constexpr int kDealerScene = 18;
// Engine demos, not part of the game's flow.
inline constexpr int kPhysicsDemoScene = 100;
inline constexpr int kUiDemoScene = 101;

// The loading scenes 8, 15 and 16, which must never be the target of a load.
inline bool IsLoadingScene(int buildIndex) {
    return buildIndex == kLoadingScene || buildIndex == kHighwayLoadingScene ||
           buildIndex == kMapLoadingScene;
}

// Adds the engine modules the game needs (UI events, audio, rendering model, ads) to `engine`.
void InstallEngineModules(engine::Engine& engine);
void RegisterScenes(engine::Engine& engine);

}  // namespace game
