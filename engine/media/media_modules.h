#pragma once
// Installs the engine modules of engine_media on an engine: the UI event system, the audio system
// (with a silent mixer until the window backend installs its device), the rendering model's scene
// reset, and the rewarded-ads service (desktop provider). Also registers the headless script's UI
// commands ("click", "type"). The app calls it once after creating its Engine; tests that need the
// UI, audio or ads call it on theirs.
namespace engine {

class AudioSystem;
class Engine;
class EventSystem;
class RenderModel;
class RewardedAds;

struct MediaModules {
    EventSystem* events = nullptr;
    AudioSystem* audio = nullptr;
    RenderModel* render = nullptr;
    RewardedAds* ads = nullptr;
};

MediaModules InstallMediaModules(Engine& engine);

}  // namespace engine
