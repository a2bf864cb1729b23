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

class AnimatorController {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float defaultValue = 0.0f;
    };

    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    // The first state added is where the machine starts unless SetDefaultState says otherwise.
    AnimatorController& AddState(std::string name, std::shared_ptr<const TweenClip> clip, float speed = 1.0f);
    AnimatorController& SetDefaultState(std::string name);
    AnimatorController& AddTransition(AnimatorTransition t);
    // Shorthands: a trigger-driven transition from `from` ("" = any state) to `to`.
    AnimatorController& AddTriggerTransition(std::string from, std::string to, std::string trigger);
    AnimatorController& AddBoolTransition(std::string from, std::string to, std::string boolean, bool value);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorStateDef>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    const std::string& defaultState() const { return defaultState_; }
    const AnimatorStateDef* FindState(std::string_view name) const;
    const Parameter* FindParameter(std::string_view name) const;

private:
    std::vector<Parameter> parameters_;
    std::vector<AnimatorStateDef> states_;
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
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

    // Jumps to a state at once (normalizedTime into its clip); false for an unknown state.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    const std::string& currentState() const { return state_; }

    // Advances by `seconds` and applies the pose (the frame does this; tests may call it).
    void Step(float seconds);
    void LateUpdate() override;

private:
    int ParamIndex(std::string_view name, AnimatorParameterType type) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Enter(const std::string& state, float time);
    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::string state_;
    float time_ = 0.0f;  // seconds in the current state (before wrapping)
};

}  // namespace engine
