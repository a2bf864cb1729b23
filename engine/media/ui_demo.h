#pragma once
// A demo scene of the engine's media side: a camera, a light and a turning cube, and a canvas with
// one of every UI control, wired to log what the player does ("demo: ..." lines). The headless
// runner registers it so a script can drive it with click and type; the window backend uses it as
// its first picture. Register with engine.RegisterScene(index, "UiDemo", BuildUiDemoScene).
//
// Controls by object name (labels in brackets): "Start" [Start] counts clicks into "Counter";
// "NameField" takes a name, shown in "Greeting" when the edit ends; "MusicToggle" [Music] plays a
// chime loop; "VolumeSlider" sets its volume; "LanguageDropdown" picks English, Turkish, Arabic or
// Hindi; "OpenPopup" [Open popup] shows a popup whose blocker covers everything until "Close";
// "Locked" sits under a CanvasGroup that forbids interaction; "FadeButton" [Fade] fades the screen
// out and back in; "List" scrolls eight rows "Row 0".."Row 7"; "Stick" is an on-screen joystick.
namespace engine {

void BuildUiDemoScene();

}  // namespace engine
