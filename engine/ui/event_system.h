#pragma once
// EventSystem: hit-tests pointers (the mouse, every touch, the headless script's clicks) against the
// UI and sends pointer events to the controls they land on, and keeps the keyboard focus (the
// selected object; a focused InputField reads the typed text). It is an engine module: it runs in
// OnPreUpdate, after input edges and physics and before Update, so a button's onClick runs before any
// Update of the frame in which the pointer was released.
//
// Hit testing: the graphics of every enabled canvas, topmost first (see Canvas for the draw order).
// The first graphic that is a raycast target, is not under a CanvasGroup that stops blocking
// raycasts, and whose rectangle (clipped by RectMask2D parents) holds the point, is hit. Pointers stop
// there: a non-interactable button, an invisible blocker image or a panel's background all catch the
// pointer without acting, so nothing beneath them is touched.
//
// Handlers: a component receives an event by deriving from the handler interface below. The event
// goes to the first object, from the hit graphic's object up through its parents, that has an
// enabled component handling it. A click is a press and release on the same click handler with no
// drag taken by another handler in between.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

class Graphic;

enum class PointerButton { Left, Right, Middle };

// One pointer's event as a handler sees it. Object pointers are valid during the call only.
struct PointerEventData {
    int pointerId = -1;  // -1/-2/-3 mouse buttons, 0.. touches (finger id), -100 the script
    PointerButton button = PointerButton::Left;
    Vector2 position{0.0f};  // screen pixels
    Vector2 delta{0.0f};     // since the previous event of this pointer
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};
    int clickCount = 0;  // 2 for the second press within 0.3 s on the same object
    bool dragging = false;
    // A down handler that wants every move at once (a joystick) clears it; otherwise a drag starts
    // once the pointer has moved dragThreshold pixels from where it pressed.
    bool useDragThreshold = true;
    GameObject* pointerEnter = nullptr;  // the hit object under the pointer
    GameObject* pointerPress = nullptr;  // the object that took the press
    GameObject* pointerDrag = nullptr;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
// Keyboard focus.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Every frame while selected (an input field reads the frame's typed text here).
struct IUpdateSelectedHandler {
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

// What a pointer at a point would hit.
struct UiHit {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

class EventSystem final : public EngineModule {
public:
    static constexpr int kScriptPointerId = -100;
    static constexpr int kMouseLeft = -1, kMouseRight = -2, kMouseMiddle = -3;

    EventSystem() = default;
    // The current engine's event system, or null when the media modules are not installed.
    static EventSystem* current();

    float dragThreshold = 10.0f;  // pixels
    // Mouse input; off in touch mode (Input::state().touchMode()), where the mouse is not a pointer.
    bool sendMouseEvents = true;

    void OnPreUpdate() override;
    void OnSceneUnloading(int oldIndex) override;

    // The topmost raycast target under a screen point.
    UiHit Raycast(const Vector2& screenPoint) const;
    // Every raycast target under the point, topmost first.
    std::vector<UiHit> RaycastAll(const Vector2& screenPoint) const;
    // True while the pointer (mouse -1, or a touch's finger id) is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = kMouseLeft) const;

    GameObject* currentSelectedGameObject() const;
    // Moves the keyboard focus (deselect the old object, then select the new; null clears it).
    void SetSelectedGameObject(GameObject* go);

    // A full press and release at `screenPoint` with the left button, as a mouse click there would
    // be, dispatched now. Returns what the press hit (null for empty space).
    GameObject* ClickAt(const Vector2& screenPoint);
    // Low-level pointer steps for backends and tests that drive a pointer by hand.
    void PointerPress(int pointerId, const Vector2& screenPoint, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, const Vector2& screenPoint);
    void PointerRelease(int pointerId, const Vector2& screenPoint);
    void PointerScroll(int pointerId, const Vector2& screenPoint, const Vector2& delta);

private:
    struct Pointer {
        int id = 0;
        PointerButton button = PointerButton::Left;
        bool pressed = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool useDragThreshold = true;
        Vector2 position{0.0f};
        Vector2 pressPosition{0.0f};
        WeakRef enter, press, drag, rawPress;
        WeakRef lastClickObject;
        double lastClickTime = -1.0;
        int clickCount = 0;
    };
    Pointer& PointerFor(int id);
    PointerEventData MakeData(const Pointer& p) const;
    void UpdateHover(Pointer& p, GameObject* hit);
    // `uiChanged`: the UI may have moved under a resting pointer since the last frame.
    void ProcessMouse(bool uiChanged);
    void ProcessTouches();
    void ForgetPointer(int id);

    std::vector<Pointer> pointers_;
    WeakRef selected_;
    std::vector<int> seenTouches_;
    uint64_t seenGeneration_ = 0;  // UiGeneration() at the last frame
};

// ---- helpers for handlers and code that sends events by hand ----
namespace ui {
// The first object from `go` up through its parents with an enabled component implementing H.
template <typename H>
GameObject* GetEventHandler(GameObject* go);
// Calls `fn` on every enabled component of `go` implementing H; true when there was one.
template <typename H>
bool Execute(GameObject* go, const std::function<void(H&)>& fn);
}  // namespace ui

}  // namespace engine

// ---- template implementations ------------------------------------------------------------------
namespace engine::ui {

template <typename H>
bool Execute(GameObject* go, const std::function<void(H&)>& fn) {
    if (go == nullptr || go->IsMarkedForDestroy() || !go->activeInHierarchy()) return false;
    std::vector<H*> targets;
    for (const auto& c : go->components()) {
        if (c->IsMarkedForDestroy()) continue;
        if (auto* b = ComponentAs<Behaviour>(c.get()); b != nullptr && !b->enabled()) continue;
        if (H* h = ComponentAs<H>(c.get())) targets.push_back(h);
    }
    // Collected first: a handler may add components to its own object.
    WeakRef keep(go);
    for (H* h : targets) {
        if (!keep.usable()) break;
        fn(*h);
    }
    return !targets.empty();
}

template <typename H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
        GameObject* g = t->gameObject();
        if (g->IsMarkedForDestroy() || !g->activeInHierarchy()) continue;
        for (const auto& c : g->components()) {
            if (c->IsMarkedForDestroy()) continue;
            if (auto* b = ComponentAs<Behaviour>(c.get()); b != nullptr && !b->enabled()) continue;
            if (ComponentAs<H>(c.get()) != nullptr) return g;
        }
    }
    return nullptr;
}

}  // namespace engine::ui
