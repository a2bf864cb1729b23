#pragma once
// The build indices of the game's scenes, for code that loads a scene by number (menus, the loading
// screen, the sound manager). They live with the game's core so any subsystem can name a scene; the
// scene list (game/scenes/scene_list.h) registers a builder under each of them.
namespace game {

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
inline constexpr int kShowroomHallScene = 13;
inline constexpr int kHighwayScene = 14;
inline constexpr int kHighwayLoadingScene = 15;
inline constexpr int kMapLoadingScene = 16;
inline constexpr int kDealerScene = 18;
// Engine demos from 100 on, not part of the game's flow: a developer starts one with --scene, and
// nothing in the game leads to them (a demo has no way back into the game).
inline constexpr int kFirstDemoScene = 100;
inline constexpr int kPhysicsDemoScene = 100;
inline constexpr int kUiDemoScene = 101;
// The fleet yard: a developer's test road for the catalogue vehicles.
inline constexpr int kFleetYardScene = 102;
inline constexpr int kTrafficDemoScene = 103;

inline bool IsDemoScene(int buildIndex) {
    return buildIndex >= kFirstDemoScene;
}

// The loading scenes 8, 15 and 16, which must never be the target of a load.
inline bool IsLoadingScene(int buildIndex) {
    return buildIndex == kLoadingScene || buildIndex == kHighwayLoadingScene ||
           buildIndex == kMapLoadingScene;
}

}  // namespace game
