#include "engine/media/media_modules.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/render/render_model.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rewarded_ads.h"
#include "engine/ui/ui_script_commands.h"

namespace engine {

MediaModules InstallMediaModules(Engine& engine) {
    MediaModules m;
    // Ads first: their notices reach game code at frame begin, before the UI sees the frame's input.
    m.ads = engine.GetModule<RewardedAds>();
    if (m.ads == nullptr) m.ads = engine.AddModule(std::make_unique<RewardedAds>());
    m.render = engine.GetModule<RenderModel>();
    if (m.render == nullptr) m.render = engine.AddModule(std::make_unique<RenderModel>());
    m.events = engine.GetModule<EventSystem>();
    if (m.events == nullptr) m.events = engine.AddModule(std::make_unique<EventSystem>());
    m.audio = engine.GetModule<AudioSystem>();
    if (m.audio == nullptr) m.audio = engine.AddModule(std::make_unique<AudioSystem>());
    RegisterUiScriptCommands();
    return m;
}

}  // namespace engine
