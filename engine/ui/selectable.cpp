/*
 * Turns pointer, focus and interactable flags into one selection state, and fades the target
 * graphic's tint towards the colour of that state. The handlers just set flags; Update reads them
 * every frame, so a change of state needs no further call. Button and Toggle add the click action
 * on top. A Toggle and its ToggleGroup hold references to each other and write each other's
 * private state, so membership and the on flags must change through SetGroup, Set and NotifyOn.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_elements.h"

namespace engine {

// ---- Selectable --------------------------------------------------------------------------------

void Selectable::Awake() {
    RequireRectTransform(gameObject());
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::Start() {
    SnapTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && ui::GroupsAllowInteraction(gameObject());
}

SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a control that is held down, focused and hovered shows Pressed,
    // and one that is not interactable shows Disabled whatever its other flags say.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TintFor(SelectionState s) const {
    Color c;
    switch (s) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    return c * colors.colorMultiplier;
}

void Selectable::SnapTint() {
    shownTint_ = TintFor(currentSelectionState());
    if (Graphic* g = targetGraphic.get()) g->tint = shownTint_;
}

void Selectable::Update() {
    Color target = TintFor(currentSelectionState());
    float dt = Engine::current() ? Engine::current()->unscaledDeltaTime() : 0.0f;
    // Each frame covers a share of the gap that is left: with a fade of 0.1 and a frame of 0.02 s,
    // a fifth of it. A frame as long as the fade, or a fade of zero, lands on the target at once.
    // Unscaled time keeps the fade running while game time is paused.
    float t = colors.fadeDuration > 0.0f ? Mathf::Clamp01(dt / colors.fadeDuration) : 1.0f;
    shownTint_ = shownTint_ == target ? target : Color::Lerp(shownTint_, target, t);
    if (Graphic* g = targetGraphic.get()) g->tint = shownTint_;
}

void Selectable::OnDisable() {
    // A control disabled while held or hovered would otherwise come back with that state if the
    // release or exit never reached it. The focus flag is left to OnDeselect.
    pointerDown_ = pointerInside_ = false;
    SnapTint();
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}
void Selectable::OnSelect() {
    selected_ = true;
}
void Selectable::OnDeselect() {
    selected_ = false;
}

// ---- Button ------------------------------------------------------------------------------------

void Button::Press() {
    // Press can be called without a pointer, so the checks sit here rather than in OnPointerClick.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    Press();
}

// ---- Toggle ------------------------------------------------------------------------------------

void Toggle::Start() {
    Selectable::Start();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get())
        std::erase_if(g->toggles_, [this](const Ref<Toggle>& t) { return t.get() == this; });
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool value, bool notify) {
    // Setting the same value again ends here, so a listener that writes the value back does not
    // loop.
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    // The last toggle that is on in a group that must keep one stays on.
    if (!value && g != nullptr && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool othersOn = false;
        for (Toggle* t : g->toggles())
            if (t != this && t->isOn_) othersOn = true;
        if (!othersOn) return;
    }
    // The flag is stored before anyone is told, so listeners see the new value. In a group the
    // others are switched off first: their false events come before this toggle's true event.
    isOn_ = value;
    ShowGraphic();
    if (value && g != nullptr) g->NotifyOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::SetGroup(ToggleGroup* g) {
    // Leaving the old group first also means that joining the same group again does not list the
    // toggle twice.
    if (ToggleGroup* old = group_.get())
        std::erase_if(old->toggles_, [this](const Ref<Toggle>& t) { return t.get() == this; });
    group_ = g;
    if (g == nullptr) return;
    g->toggles_.push_back(this);
    // A toggle that joins while on wins: the others in the group go off and notify.
    if (isOn_) g->NotifyOn(this, true);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

// ---- ToggleGroup -------------------------------------------------------------------------------

std::vector<Toggle*> ToggleGroup::toggles() const {
    // A fresh list without destroyed toggles. Callers loop over this copy, so a listener that
    // changes the group's membership does not disturb their loop.
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (Toggle* p = t.get()) out.push_back(p);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

void ToggleGroup::NotifyOn(Toggle* on, bool notify) {
    for (Toggle* t : toggles()) {
        if (t == on || !t->isOn_) continue;
        // Written directly rather than through Set, so the rule that keeps one toggle on is not
        // consulted.
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff;
    // Set would refuse to switch off the last toggle, so the rule is lifted for the loop.
    // Afterwards no toggle is on, even in a group that normally keeps one.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->Set(false, sendCallback);
    allowSwitchOff = keep;
}

}  // namespace engine
