/*
 * Runs layered state machines that pose a game object with tween clips. An AnimatorController
 * holds the shared definition (parameters, layers, states, transitions) and is filled by chained
 * calls, while each Animator keeps its own parameter values and the current state and time of each
 * layer. Setters only write values; LateUpdate calls Step, and there each layer advances, fires
 * events, poses the object and takes at most one transition. Values and layer runs are matched to
 * the controller by index, so the controller must be complete before SetController.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

// ---- controller --------------------------------------------------------------------------------

const AnimatorStateDef* AnimatorLayerDef::FindState(std::string_view stateName) const {
    for (const AnimatorStateDef& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

AnimatorController::AnimatorController() {
    // The base layer exists from the start, so the calls that work on layers_.back() have a layer
    // even before AddLayer.
    layers_.push_back({kBaseLayer, {}, {}, {}});
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float v) {
    parameters_.push_back({std::move(name), type, v});
    return *this;
}

AnimatorController& AnimatorController::AddLayer(std::string name) {
    // States, defaults and transitions added from now on go to this new layer, so finish one layer
    // before opening the next.
    layers_.push_back({std::move(name), {}, {}, {}});
    return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const TweenClip> clip,
                                                 float speed) {
    AnimatorLayerDef& layer = layers_.back();
    // The first state becomes the default unless SetDefaultState has already named one. The name
    // must be copied here, before the next line moves it away.
    if (layer.states.empty() && layer.defaultState.empty()) layer.defaultState = name;
    layer.states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
    layers_.back().defaultState = std::move(name);
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition t) {
    layers_.back().transitions.push_back(std::move(t));
    return *this;
}

AnimatorController& AnimatorController::AddTriggerTransition(std::string from, std::string to,
                                                             std::string trigger) {
    // The single If condition holds while the trigger's value is non-zero. StepLayer sets it back
    // to zero when the transition is taken.
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions.push_back({std::move(trigger), AnimatorCondition::Mode::If, 0.0f});
    return AddTransition(std::move(t));
}

AnimatorController& AnimatorController::AddBoolTransition(std::string from, std::string to, std::string b,
                                                          bool value) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions.push_back(
        {std::move(b), value ? AnimatorCondition::Mode::If : AnimatorCondition::Mode::IfNot, 0.0f});
    return AddTransition(std::move(t));
}

int AnimatorController::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// ---- animator ----------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    // Everything is rebuilt from the new controller: old parameter values, current states and
    // times are dropped, even if the same controller is set again. A null controller leaves both
    // lists empty.
    controller_ = std::move(c);
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    // One float is stored per parameter, whatever its kind, in the controller's order. Triggers
    // start unset, whatever default they were given.
    for (const auto& p : controller_->parameters())
        values_.push_back(p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue);
    for (const AnimatorLayerDef& layer : controller_->layers()) layers_.push_back({layer.defaultState, 0.0f});
}

// Finds the slot in values_ for a parameter of the wanted kind, or logs once and returns -1. Float
// and Int accept each other, so SetFloat works on an Int parameter; Bool and Trigger must match
// exactly. The setters then do nothing and the getters return false or zero.
int Animator::ParamIndex(std::string_view name, AnimatorParameterType type) const {
    if (controller_) {
        const auto& ps = controller_->parameters();
        for (size_t i = 0; i < ps.size(); ++i) {
            if (ps[i].name != name) continue;
            bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
            bool isNumeric =
                ps[i].type == AnimatorParameterType::Float || ps[i].type == AnimatorParameterType::Int;
            if (ps[i].type == type || (numeric && isNumeric)) return static_cast<int>(i);
            break;
        }
    }
    Debug::LogOnce(
        "Animator.param." + gameObject()->name + "." + std::string(name), LogLevel::Warning,
        "Animator on '" + gameObject()->name + "': no parameter '" + std::string(name) + "' of that kind");
    return -1;
}

// The trigger stays set across steps until a transition that tests it is taken or ResetTrigger is
// called. Reading it with IsTriggerSet does not use it up.
void Animator::SetTrigger(std::string_view n) {
    if (int i = ParamIndex(n, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(std::string_view n) {
    if (int i = ParamIndex(n, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 0.0f;
}
bool Animator::IsTriggerSet(std::string_view n) const {
    int i = ParamIndex(n, AnimatorParameterType::Trigger);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (int i = ParamIndex(n, AnimatorParameterType::Bool); i >= 0)
        values_[static_cast<size_t>(i)] = v ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view n) const {
    int i = ParamIndex(n, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}
void Animator::SetFloat(std::string_view n, float v) {
    if (int i = ParamIndex(n, AnimatorParameterType::Float); i >= 0) values_[static_cast<size_t>(i)] = v;
}
float Animator::GetFloat(std::string_view n) const {
    int i = ParamIndex(n, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (int i = ParamIndex(n, AnimatorParameterType::Int); i >= 0)
        values_[static_cast<size_t>(i)] = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view n) const {
    int i = ParamIndex(n, AnimatorParameterType::Int);
    // An Int parameter may hold a fraction written by SetFloat, so the value is rounded, not cut:
    // 2.6 reads as 3.
    return i >= 0 ? static_cast<int>(std::lround(values_[static_cast<size_t>(i)])) : 0;
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    return Play(stateName, 0, normalizedTime);
}

// Jumps to a state without testing any transition. Nothing is posed here; the next Step advances
// from the new time. Asking for the current state again moves its time too.
bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const std::string& owner = gameObject()->name;
    if (!controller_ || layer < 0 || layer >= layerCount()) {
        Debug::LogOnce("Animator.layer." + owner + "." + std::to_string(layer), LogLevel::Warning,
                       "Animator on '" + owner + "': no layer " + std::to_string(layer));
        return false;
    }
    const AnimatorStateDef* s = controller_->layers()[static_cast<size_t>(layer)].FindState(stateName);
    if (s == nullptr) {
        Debug::LogOnce("Animator.Play." + owner + "." + std::string(stateName), LogLevel::Warning,
                       "Animator on '" + owner + "': no state '" + std::string(stateName) + "'");
        return false;
    }
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    run.state = s->name;
    // The start is a fraction of the clip's length: 0.5 of a 2 s clip starts at 1 s.
    run.time = s->clip ? normalizedTime * s->clip->length() : 0.0f;
    return true;
}

const std::string& Animator::currentState(int layer) const {
    // The result is a reference, so the name returned for a bad layer has to outlive the call.
    static const std::string kNone;
    if (layer < 0 || layer >= layerCount()) return kNone;
    return layers_[static_cast<size_t>(layer)].state;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!controller_ || layer < 0 || layer >= layerCount()) return info;
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    info.name = run.state;
    const AnimatorStateDef* s = controller_->layers()[static_cast<size_t>(layer)].FindState(run.state);
    if (s != nullptr && s->clip) {
        info.length = s->clip->length();
        // Not wrapped, so a 2 s clip that has run for 3 s reports 1.5. A clip of zero length
        // counts as finished.
        info.normalizedTime = info.length > 0.0f ? run.time / info.length : 1.0f;
    }
    return info;
}

// All conditions must hold, and a transition with none passes. Needs a controller, which Step has
// checked.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    const auto& ps = controller_->parameters();
    for (const AnimatorCondition& c : t.conditions) {
        int i = -1;
        for (size_t k = 0; k < ps.size(); ++k)
            if (ps[k].name == c.parameter) i = static_cast<int>(k);
        if (i < 0) return false;  // a condition on a missing parameter never holds
        float v = values_[static_cast<size_t>(i)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorCondition::Mode::If:
                ok = v != 0.0f;
                break;
            case AnimatorCondition::Mode::IfNot:
                ok = v == 0.0f;
                break;
            case AnimatorCondition::Mode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorCondition::Mode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorCondition::Mode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorCondition::Mode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Step(float seconds) {
    if (!controller_) return;
    const auto& defs = controller_->layers();
    // Layers run in order and share values_, so a trigger used up by one layer is already clear
    // for the layers after it.
    for (size_t i = 0; i < defs.size() && i < layers_.size(); ++i) StepLayer(defs[i], layers_[i], seconds);
}

void Animator::StepLayer(const AnimatorLayerDef& def, LayerRun& run, float seconds) {
    const AnimatorStateDef* cur = def.FindState(run.state);
    // Kept so that FireEvents gets the span of time covered by this step.
    const float before = run.time;
    // Both speeds multiply: a 0.1 s step with speed 2 and a state speed of 0.5 advances the state
    // by 0.1 s.
    if (cur != nullptr) run.time += seconds * speed * cur->speed;
    if (cur != nullptr && cur->clip) {
        cur->clip->FireEvents(*gameObject(), before, run.time);
        // The state being left still reaches this frame's pose (a fade ends fully dark).
        cur->clip->Sample(*gameObject(), cur->clip->WrapTime(run.time));
    }

    // Any-state transitions are tried first, then those leaving the current state.
    for (int pass = 0; pass < 2; ++pass) {
        bool taken = false;
        for (const AnimatorTransition& t : def.transitions) {
            bool fromAny = t.from.empty();
            if ((pass == 0) != fromAny) continue;
            if (!fromAny && t.from != run.state) continue;
            // Without this, an any-state transition on a bool that stays true would restart its
            // own target on every step.
            if (fromAny && t.to == run.state && !t.canTransitionToSelf) continue;
            if (!ConditionsHold(t)) continue;
            if (t.hasExitTime) {
                float len = (cur && cur->clip) ? cur->clip->length() : 0.0f;
                // Uses the unwrapped time: with a 2 s clip and an exitTime of 0.75 the transition
                // opens at 1.5 s and stays open on later loops. A state with no clip, or an empty
                // one, counts as 1.
                float norm = len > 0.0f ? run.time / len : 1.0f;
                if (norm < t.exitTime) continue;
            }
            // Checked before any trigger is cleared, so a transition to an unknown state uses
            // nothing up and the next one is tried.
            if (def.FindState(t.to) == nullptr) {
                Debug::LogOnce(
                    "Animator.to." + def.name + "." + t.to, LogLevel::Warning,
                    "Animator: transition to unknown state '" + t.to + "' in layer '" + def.name + "'");
                continue;
            }
            // Only the triggers this transition tests are cleared; bools and numbers keep their
            // values.
            for (const AnimatorCondition& c : t.conditions) {
                const auto* p = controller_->FindParameter(c.parameter);
                if (p != nullptr && p->type == AnimatorParameterType::Trigger)
                    for (size_t k = 0; k < controller_->parameters().size(); ++k)
                        if (controller_->parameters()[k].name == c.parameter) values_[k] = 0.0f;
            }
            run.state = t.to;
            // The new state starts at zero; time by which the old one overran is not carried over.
            run.time = 0.0f;
            taken = true;
            break;
        }
        if (taken) break;
    }

    const AnimatorStateDef* now = def.FindState(run.state);
    // Poses the new state in the same frame, over the pose of the state just left, so its start is
    // not a frame late. Its events wait for the next step. With no clip, the old pose stays.
    if (now != cur && now != nullptr && now->clip)
        now->clip->Sample(*gameObject(), now->clip->WrapTime(run.time));
}

void Animator::LateUpdate() {
    Engine* e = Engine::current();
    if (e == nullptr) return;
    // Unscaled time lets an animator keep its pace while scaled time is slowed or stopped.
    Step(updateMode == UpdateMode::UnscaledTime ? e->unscaledDeltaTime() : e->deltaTime());
}

}  // namespace engine
