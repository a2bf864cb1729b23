#pragma once
// Controls: Selectable (the shared part: interactable, colour tints, focus), Button, Toggle and
// ToggleGroup. Events are engine::Event lists; add listeners with the listening component as owner
// so they drop out when it is destroyed: button->onClick.AddListener(this, [this] { Buy(); });
//
// A control is interactable when its own flag is set and no CanvasGroup above it says otherwise.
// A non-interactable control still catches pointers (its graphic is a raycast target) but does not
// act, and shows its disabled tint.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of real time
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // The own flag, and every CanvasGroup above allows interaction.
    bool IsInteractable() const;

    // The graphic the tints colour (the control's own Image when not set).
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    SelectionState currentSelectionState() const;
    // Gives this control the keyboard focus.
    void Select();
    bool isPointerDown() const { return pointerDown_; }

    void Awake() override;
    // Shows the tint of the starting state at once; subclasses that override Start call it.
    void Start() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    // Applies the tint of the current state at once (no fade).
    void SnapTint();

private:
    Color TintFor(SelectionState s) const;
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
    Color shownTint_ = Color::white();
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& data) override;
    // What a click does, without a pointer (keyboard submit, tests). Ignored when not interactable.
    void Press();
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    // The checkmark: shown (enabled) exactly while the toggle is on.
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Notifies onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& data) override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on; with allowSwitchOff false one always stays on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool sendCallback = true);
    std::vector<Toggle*> toggles() const;

private:
    friend class Toggle;
    void NotifyOn(Toggle* on, bool notify);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
