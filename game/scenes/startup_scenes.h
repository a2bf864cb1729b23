#pragma once
// Builders of the scenes around the game's start: the start scene (0), the main menu (11), the three
// loading scenes (8, 15, 16) and, until the company set-up is built, a placeholder for scene 6.
//
// Loading scenes: 8 loads "LoadedLevel" at once; 15 (toward the highway) holds its screen for 3 s
// first and loads "LoadedLevel"; 16 (toward a job's destination) loads "MissionMapGoScene" at once.
#include <vector>

namespace game {

void BuildStartScene();
// The objects the start scene makes that live for the whole run (text table, network watchdog, menu
// music); a developer run that starts in another scene makes them first.
void BuildRunObjects();
void BuildMainMenuScene();
void BuildLoadingScene();
void BuildHighwayLoadingScene();
void BuildMapLoadingScene();
void BuildCompanySetupPlaceholder();

// Text ids of the start-up scenes' labels.
enum TextId : int {
    kTextNewGame = 1,
    kTextContinue = 2,
    kTextSettings = 3,
    kTextQuit = 4,
    kTextResetQuestion = 5,
    kTextYes = 6,
    kTextNo = 7,
    kTextChooseLanguage = 8,
    kTextLoading = 9,
    kTextNoInternet = 10,
    kTextQuality = 11,
    kTextLow = 12,
    kTextMedium = 13,
    kTextHigh = 14,
    kTextControls = 15,
    kTextSteerButtons = 16,
    kTextSteerWheel = 17,
    kTextSensitivity = 18,
    kTextVisualEffects = 19,
    kTextLanguage = 20,
    kTextClose = 21,
    kTextMusic = 22,
    kTextOk = 23,
    kTextLanguageNames = 24,  // 24..27: each language in its own script
    kTextWebsite = 28,
    kTextMoney = 29,
    kTextAbout = 30,
    kTextAboutBody = 31,
    kTextComingSoon = 32,
    kTextMainMenu = 33,
    kTextTouchController = 38,
    kTextCity = 39,
};

// Every text id the scenes above show; the text table must hold them all (checked at start).
std::vector<int> RequiredTextIds();

}  // namespace game
