/*
 * Applies the player's control, quality, look and visual-effect choices, with the save store as
 * the meeting point. A control or effects choice is written to its key first, and the object that
 * uses it is then asked to reread the key, so ControlManager and VisualEffectsManager take no
 * value as an argument. ControlManager may be absent, as in the menus; the choice then waits in
 * the save until its OnEnable. Quality also goes straight to the engine's settings, and the
 * sensitivity slider is copied to the save on each update.
 */
#include "game/core/settings_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/graphics_optimizer.h"
#include "engine/render/render_settings.h"
#include "engine/save/save_database.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "game/core/save_keys.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

// ---- driving controls --------------------------------------------------------------------------

void ControlManager::Awake() {
    TakeInstance(instance, this);
}

void ControlManager::OnEnable() {
    ChangeControls();
}

// Reads the scheme from the save, so a caller must store a new choice before calling. An id
// besides 0 and 1 lands in `state` but leaves the three objects as they were.
void ControlManager::ChangeControls() {
    state = SaveStore::GetInt(keys::kControlId);
    if (state == 0) {
        Show(steer, false);
        Show(buttonone, true);
        Show(buttontwo, true);
    } else if (state == 1) {
        Show(steer, true);
        Show(buttonone, false);
        Show(buttontwo, false);
    }
}

// ---- settings screen ---------------------------------------------------------------------------

const SettingsManager::QualityLimits* SettingsManager::LimitsFor(int level) {
    // The index is the level: 2 gives {125, 0.3}, while -1 or 3 gives null, which callers must
    // check before use. Static storage keeps the returned pointer valid after the call.
    static constexpr QualityLimits kLimits[] = {{60.0f, 0.1f}, {80.0f, 0.2f}, {125.0f, 0.3f}};
    return level >= 0 && level < 3 ? &kLimits[level] : nullptr;
}

void SettingsManager::Awake() {
    TakeInstance(instance, this);
}

void SettingsManager::OnEnable() {
    ShowTicks(SaveStore::GetInt(keys::kControlId));
    if (ControlManager* c = ControlManager::instance.get()) c->ChangeControls();
}

void SettingsManager::Start() {
    // Asking for the key's own kind makes a value stored as another kind count as absent, so level
    // 1 replaces it.
    if (!SaveStore::HasKey(keys::kQualityLevelSettings, keys::kQualityLevelSettings.kind))
        SaveStore::SetInt(keys::kQualityLevelSettings, 1);
    int level = SaveStore::GetInt(keys::kQualityLevelSettings);
    if (LimitsFor(level) == nullptr) {
        // A level this build does not have (an edited save): keep the running quality.
        Debug::LogOnce("Settings:quality", LogLevel::Warning,
                       "settings: stored quality level " + std::to_string(level) + " is not 0..2; ignored");
        return;
    }
    ApplyQualitySettings(level);
}

void SettingsManager::ApplyQualitySettings(int id) {
    SaveStore::SetInt(keys::kQualityLevelSettings, id);
    if (GraphicsOptimizer* opt = GraphicsOptimizer::active()) {
        if (const QualityLimits* l = LimitsFor(id)) {
            opt->minimumFarClipDistance = l->renderDistance;
            opt->minimumLodBias = l->lodBias;
        }
    }
    QualitySettings::SetQualityLevel(id);
}

void SettingsManager::ShowTicks(int id) {
    if (id == 1) {
        Show(tickTwo, true);
        Show(tickOne, false);
    } else if (id == 0) {
        Show(tickOne, true);
        Show(tickTwo, false);
    }
}

void SettingsManager::ApplyControlSettings(int id) {
    SaveStore::SetInt(keys::kControlId, id);
    if (id != 0 && id != 1) return;
    ShowTicks(id);
    // The menus have no driving controls to switch; the next driving scene reads the key.
    if (ControlManager* c = ControlManager::instance.get()) c->ChangeControls();
}

void SettingsManager::OpenSettingsPanel() {
    Show(settingsPanel, true);
}
void SettingsManager::CloseSettingsPanel() {
    Show(settingsPanel, false);
}

// ---- look sensitivity --------------------------------------------------------------------------

void SensivitySettings::Awake() {
    TakeInstance(instance, this);
}

void SensivitySettings::OnEnable() {
    if (!SaveStore::HasKey(keys::kSensivity, keys::kSensivity.kind))
        SaveStore::SetFloat(keys::kSensivity, 0.2f);
    // Has to come before Update copies the slider back: without it the slider's own starting value
    // would overwrite the stored one.
    if (Slider* s = sensivitySlider.get()) s->SetValue(SaveStore::GetFloat(keys::kSensivity));
}

void SensivitySettings::Update() {
    if (Slider* s = sensivitySlider.get()) SaveStore::SetFloat(keys::kSensivity, s->value());
}

// ---- visual effects toggle ---------------------------------------------------------------------

void VisualEffectsManager::OnEnable() {
    ChangeVisuals();
}

void VisualEffectsManager::ChangeVisuals() {
    visualsOn = SaveStore::GetInt(keys::kVisualGraphicsToggle) == 1;
}

void AutoGraphicsSetting::Collect() {
    // Cleared first, since both Start and ChangeSettings collect, and a second pass would
    // otherwise list the same objects twice.
    vem.clear();
    for (VisualEffectsManager* v : FindObjectsOfType<VisualEffectsManager>()) vem.push_back(v);
}

void AutoGraphicsSetting::Start() {
    // Shows the stored choice without running the toggle's change listeners, as the player has
    // changed nothing.
    if (Toggle* t = myToggle.get())
        t->SetIsOnWithoutNotify(SaveStore::GetInt(keys::kVisualGraphicsToggle) == 1);
    Collect();
}

void AutoGraphicsSetting::ChangeSettings() {
    Collect();
    Toggle* t = myToggle.get();
    // Stored before the loop because ChangeVisuals reads the key back. A missing toggle counts as
    // off and stores 0.
    SaveStore::SetInt(keys::kVisualGraphicsToggle, t != nullptr && t->isOn() ? 1 : 0);
    for (const Ref<VisualEffectsManager>& v : vem)
        if (v) v->ChangeVisuals();
}

}  // namespace game
