#pragma once
// The rows of the text table (data/strings.json) that the game shows, by the id the table gives them.
// Code names a row only through these constants; kShownTextIds lists every one, and the data loader
// refuses a table that lacks any of them, so a label can never come up empty in front of the player.
// A new row gets its id in the table and its constant here, then joins kShownTextIds.
namespace game {

enum TextId : int {
    // main menu and start-up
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
    // settings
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
    kTextLanguageNames = 24,  // 24..27: Turkish, English, Arabic, Hindi, each in its own script
    kTextWebsite = 28,
    kTextMoney = 29,
    kTextAbout = 30,
    kTextAboutBody = 31,
    kTextComingSoon = 32,
    kTextMainMenu = 33,
    // sleeping
    kTextSleepHours = 34,
    kTextSleep = 35,
    kTextSleeping = 36,
    kTextBed = 37,
    kTextTouchController = 38,
    kTextCity = 39,
    // 185..188: the on-screen controller types (touch screen, tilt, steering wheel, joystick)
    kTextControllerNames = 185,
    // the notice about a save that could not be used as usual, one row per trouble
    kTextSaveMovedForeign = 2800,
    kTextSaveMovedDamaged = 2801,
    kTextSaveReadOnly = 2802,
    kTextSaveInUse = 2803,
    kTextSaveUnavailable = 2804,
};

inline constexpr int kControllerNameCount = 4;

inline constexpr int kShownTextIds[] = {
    kTextNewGame,
    kTextContinue,
    kTextSettings,
    kTextQuit,
    kTextResetQuestion,
    kTextYes,
    kTextNo,
    kTextChooseLanguage,
    kTextLoading,
    kTextNoInternet,
    kTextQuality,
    kTextLow,
    kTextMedium,
    kTextHigh,
    kTextControls,
    kTextSteerButtons,
    kTextSteerWheel,
    kTextSensitivity,
    kTextVisualEffects,
    kTextLanguage,
    kTextClose,
    kTextMusic,
    kTextOk,
    kTextLanguageNames,
    kTextLanguageNames + 1,
    kTextLanguageNames + 2,
    kTextLanguageNames + 3,
    kTextWebsite,
    kTextMoney,
    kTextAbout,
    kTextAboutBody,
    kTextComingSoon,
    kTextMainMenu,
    kTextSleepHours,
    kTextSleep,
    kTextSleeping,
    kTextBed,
    kTextTouchController,
    kTextCity,
    kTextControllerNames,
    kTextControllerNames + 1,
    kTextControllerNames + 2,
    kTextControllerNames + 3,
    kTextSaveMovedForeign,
    kTextSaveMovedDamaged,
    kTextSaveReadOnly,
    kTextSaveInUse,
    kTextSaveUnavailable,
};

}  // namespace game
