#pragma once
// Animator: a small state machine whose states play tween clips, driven by parameters (triggers,
// bools, floats, ints) that game code sets. The machine (AnimatorController) is shared data; each
// Animator keeps its own parameters and current state.
//
// Each frame, after Update and before LateUpdate callbacks of ordinary components: the current
// state's time advances (scaled time, or real time with UnscaledTime) and its clip is applied, then
// the first transition
// whose conditions hold is taken (transitions from any state first, then from the current state, in
// the order they were added); a transition with an exit time also waits until the state has played
// that fraction of its clip. Taking a transition consumes the triggers its conditions read; a trigger
// nothing consumes stays set until ResetTrigger. The new state starts from its beginning, and its
// clip's first pose is applied in the same frame.
//
// A disabled Animator holds still; parameters set meanwhile take effect once it is enabled again.
//
// Layers: a controller holds one or more layers, each a machine of its own (states, transitions, a
// default state) over the shared parameters. Every layer keeps its own current state and time and
// steps each frame, in layer order, so a layer's clip is applied after those of the layers before
// it. A piece of furniture gives each movable part a layer, and a drawer sliding never waits for
// another. The builder calls (AddState, SetDefaultState, AddTransition...) go to the layer added
// last; a controller starts with the base layer, index 0, which the calls without a layer read.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween_clip.h"
#include "engine/core/component.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;  // If/IfNot for bools and triggers, the rest for numbers
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;             // fraction of the source state's clip
    bool canTransitionToSelf = false;  // an any-state transition may restart the state it leads to
};

struct AnimatorStateDef {
    std::string name;
    std::shared_ptr<const TweenClip> clip;  // may be null (an empty state)
    float speed = 1.0f;
};

struct AnimatorLayerDef {
    std::string name;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    const AnimatorStateDef* FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    static constexpr const char* kBaseLayer = "Base Layer";

    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float defaultValue = 0.0f;
    };

    AnimatorController();

    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    // A new, empty layer; the state and transition calls that follow build it.
    AnimatorController& AddLayer(std::string name);
    // The first state added to a layer is where it starts unless SetDefaultState says otherwise.
    AnimatorController& AddState(std::string name, std::shared_ptr<const TweenClip> clip, float speed = 1.0f);
    AnimatorController& SetDefaultState(std::string name);
    AnimatorController& AddTransition(AnimatorTransition t);
    // Shorthands: a trigger-driven transition from `from` ("" = any state) to `to`.
    AnimatorController& AddTriggerTransition(std::string from, std::string to, std::string trigger);
    AnimatorController& AddBoolTransition(std::string from, std::string to, std::string boolean, bool value);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayerDef>& layers() const { return layers_; }
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // The layer's index, or -1 when no layer has that name.
    int GetLayerIndex(std::string_view name) const;
    // The base layer's.
    const std::vector<AnimatorStateDef>& states() const { return layers_.front().states; }
    const std::vector<AnimatorTransition>& transitions() const { return layers_.front().transitions; }
    const std::string& defaultState() const { return layers_.front().defaultState; }
    const AnimatorStateDef* FindState(std::string_view name) const { return layers_.front().FindState(name); }
    const Parameter* FindParameter(std::string_view name) const;

private:
    std::vector<Parameter> parameters_;
    std::vector<AnimatorLayerDef> layers_;  // never empty
};

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;  // 1 after one full play of the clip (keeps growing)
    float length = 0.0f;          // seconds
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Behaviour {
public:
    static constexpr int executionOrder = -1000;  // first in LateUpdate: callbacks see this frame's pose
    enum class UpdateMode { Normal, UnscaledTime };

    float speed = 1.0f;
    UpdateMode updateMode = UpdateMode::Normal;

    // Sets the machine and starts its default state with its parameters at their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Unknown parameter names (or a wrong type) are logged once and ignored; reads give 0/false.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;

    // Jumps to a state of the base layer (or of `layer`) at once, normalizedTime into its clip; false
    // (logged once) for an unknown state or layer.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    bool Play(std::string_view stateName, int layer, float normalizedTime);
    // The base layer's (or `layer`'s) current state; an unknown layer reads as an empty state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentState(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Advances by `seconds` and applies the pose (the frame does this; tests may call it).
    void Step(float seconds);
    void LateUpdate() override;

private:
    struct LayerRun {
        std::string state;
        float time = 0.0f;  // seconds in the current state (before wrapping)
    };
    int ParamIndex(std::string_view name, AnimatorParameterType type) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void StepLayer(const AnimatorLayerDef& def, LayerRun& run, float seconds);
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<LayerRun> layers_;  // one per layer of the controller
};

}  // namespace engine
