#pragma once
// The settings screen and what it drives, all stored in the save:
//   "QualityLevelSettings" 0..2 (created as 1)  graphics level and the optimiser's minimums
//   "ControlID" 0 two steering buttons, 1 steering wheel
//   "Sensivity" (created as 0.2)               look sensitivity, read by the walking player's look
//   "VisualGraphicsToggle" 1 on / 0 off        shown and stored; it changes nothing on screen
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class ControlManager : public engine::Behaviour {
public:
    static inline engine::Ref<ControlManager> instance;

    engine::Ref<engine::GameObject> steer;
    engine::Ref<engine::GameObject> buttonone;
    engine::Ref<engine::GameObject> buttontwo;
    int state = 0;

    void Awake() override;
    void OnEnable() override;
    // Shows the stored scheme's controls in this driving scene.
    void ChangeControls();
};

class SettingsManager : public engine::Behaviour {
public:
    static inline engine::Ref<SettingsManager> instance;

    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> tickOne;  // the two-buttons scheme is chosen
    engine::Ref<engine::GameObject> tickTwo;  // the steering-wheel scheme is chosen

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void ApplyQualitySettings(int id);
    void ApplyControlSettings(int id);
    void OpenSettingsPanel();
    void CloseSettingsPanel();

    // The optimiser's minimum render distance (metres) and level-of-detail bias for a quality level.
    struct QualityLimits {
        float renderDistance;
        float lodBias;
    };
    static const QualityLimits* LimitsFor(int level);

private:
    void ShowTicks(int id);
};

class SensivitySettings : public engine::Behaviour {
public:
    static inline engine::Ref<SensivitySettings> instance;
    engine::Ref<engine::Slider> sensivitySlider;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

class VisualEffectsManager : public engine::Behaviour {
public:
    void OnEnable() override;
    void ChangeVisuals();
    bool visualsOn = false;  // what the toggle says; nothing is drawn differently
};

class AutoGraphicsSetting : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> myToggle;
    std::vector<engine::Ref<VisualEffectsManager>> vem;

    void Start() override;
    void ChangeSettings();

private:
    void Collect();
};

}  // namespace game
