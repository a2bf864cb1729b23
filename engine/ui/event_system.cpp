/*
 * Turns mouse, touch and scripted input into handler calls on UI objects. Each frame OnPreUpdate
 * brings the layout up to date, then feeds the input to the pointer methods, which hit-test the
 * position, ask ui::GetEventHandler who takes the event and call that object through ui::Execute.
 * A record per pointer id in pointers_ carries hover, press and drag from one call to the next,
 * and selected_ holds the focus. Handlers can change the UI or this state while they run, so
 * records are looked up again after handler calls and objects are held as WeakRef between events.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_elements.h"

namespace engine {

EventSystem* EventSystem::current() {
    Engine* e = Engine::current();
    return e ? e->GetModule<EventSystem>() : nullptr;
}

// ---- hit testing -------------------------------------------------------------------------------

std::vector<UiHit> EventSystem::RaycastAll(const Vector2& p) const {
    // Walked from the end, so the element collected last becomes the first hit, which is the one
    // Raycast returns.
    std::vector<ui::Element> elements = ui::CollectElements();
    std::vector<UiHit> hits;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->raycastable) continue;
        if (!it->screenRect.Contains(p)) continue;
        // A clipped element must contain the point in both rectangles, so a row scrolled half out
        // of its mask responds only on the half inside it.
        if (it->clipped && !it->clipRect.Contains(p)) continue;
        hits.push_back({it->graphic, it->graphic->gameObject()});
    }
    return hits;
}

UiHit EventSystem::Raycast(const Vector2& p) const {
    std::vector<UiHit> all = RaycastAll(p);
    return all.empty() ? UiHit{} : all.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Answers from the hover recorded by the latest pointer event, without a new hit test; an id
    // with no record gives false.
    for (const Pointer& p : pointers_)
        if (p.id == pointerId) return p.enter.usable();
    return false;
}

// ---- focus -------------------------------------------------------------------------------------

GameObject* EventSystem::currentSelectedGameObject() const {
    auto* go = static_cast<GameObject*>(selected_.get());
    // An object marked for destruction already counts as no focus, even while the reference still
    // resolves.
    return (go != nullptr && !go->IsMarkedForDestroy()) ? go : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = currentSelectedGameObject();
    if (old == go) return;
    // Stored before OnDeselect runs, so a handler that asks for the focus sees the new one and may
    // itself move it.
    selected_ = WeakRef(go);
    if (old != nullptr) ui::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have moved the focus again; that choice stands.
    if (go != nullptr && currentSelectedGameObject() == go)
        ui::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

// ---- pointers ----------------------------------------------------------------------------------

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    Pointer p;
    p.id = id;
    // Growing the vector can move every record, which invalidates references returned earlier.
    // Code that has run handlers must call PointerFor again instead of reusing its old reference.
    pointers_.push_back(p);
    return pointers_.back();
}

void EventSystem::ForgetPointer(int id) {
    std::erase_if(pointers_, [id](const Pointer& p) { return p.id == id; });
}

PointerEventData EventSystem::MakeData(const Pointer& p) const {
    // The data is a snapshot: handlers see the pointer as it was here, with null for objects no
    // longer usable. What a handler writes into it is lost, except useDragThreshold, which
    // PointerPress copies back.
    PointerEventData d;
    d.pointerId = p.id;
    d.button = p.button;
    d.position = p.position;
    d.pressPosition = p.pressPosition;
    d.clickCount = p.clickCount;
    d.dragging = p.dragging;
    d.useDragThreshold = p.useDragThreshold;
    auto usable = [](const WeakRef& r) { return r.usable() ? static_cast<GameObject*>(r.get()) : nullptr; };
    d.pointerEnter = usable(p.enter);
    d.pointerPress = usable(p.press);
    d.pointerDrag = usable(p.drag);
    return d;
}

namespace {
std::vector<GameObject*> Chain(GameObject* go) {
    // Ordered from the object itself up to its root; a null object gives an empty chain, so
    // hovering nothing exits the whole old chain.
    std::vector<GameObject*> out;
    for (Transform* t = go ? go->transform() : nullptr; t != nullptr; t = t->parent())
        out.push_back(t->gameObject());
    return out;
}
bool In(const std::vector<GameObject*>& v, GameObject* g) {
    return std::find(v.begin(), v.end(), g) != v.end();
}
}  // namespace

void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
    auto* old = p.enter.usable() ? static_cast<GameObject*>(p.enter.get()) : nullptr;
    if (old == hit) return;
    // Moving from a label in button A to button B of the same panel exits the label, then A, and
    // enters B; the panel is in both chains and hears nothing. Exits run from the inside out,
    // enters from the outside in.
    std::vector<GameObject*> oldChain = Chain(old), newChain = Chain(hit);
    // The new hover and the event data are settled before any handler runs, because p may no
    // longer be valid afterwards.
    p.enter = WeakRef(hit);
    PointerEventData d = MakeData(p);
    // Leaving a child for its parent exits only the child; the parent was entered all along.
    for (GameObject* g : oldChain)
        if (!In(newChain, g))
            ui::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!In(oldChain, *it))
            ui::Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::PointerPress(int id, const Vector2& pos, PointerButton button) {
    Pointer& p = PointerFor(id);
    p.position = p.pressPosition = pos;
    p.button = button;
    GameObject* hit = Raycast(pos).gameObject;
    UpdateHover(PointerFor(id), hit);

    // The focus follows presses: onto the selectable pressed, or off when the press lands elsewhere.
    SetSelectedGameObject(ui::GetEventHandler<ISelectHandler>(hit));

    Pointer& r = PointerFor(id);
    // Reset for each press and put into the data, so an OnPointerDown handler can clear it there
    // to make dragging start without the threshold.
    r.useDragThreshold = true;
    PointerEventData d = MakeData(r);
    // An object that takes presses is preferred; failing that, one that takes only clicks is
    // recorded, since PointerRelease clicks nothing but the recorded press.
    GameObject* press = ui::GetEventHandler<IPointerDownHandler>(hit);
    if (press != nullptr)
        ui::Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else
        press = ui::GetEventHandler<IPointerClickHandler>(hit);

    Pointer& s = PointerFor(id);
    Engine* e = Engine::current();
    double now = e ? e->unscaledTime() : 0.0;
    // Each gap is measured from the previous press: presses on one object at 0.0, 0.2 and 0.4
    // seconds count 1, 2 and 3, and another at 0.8 starts again at 1. Unscaled time keeps this
    // independent of the game's time scale.
    if (press != nullptr && s.lastClickObject.get() == press && now - s.lastClickTime < 0.3)
        ++s.clickCount;
    else
        s.clickCount = 1;
    s.lastClickTime = now;
    s.lastClickObject = WeakRef(press);
    s.press = WeakRef(press);
    s.rawPress = WeakRef(hit);
    // Found separately from the press target, so a button can be pressed while an object around it
    // stands ready to take the drag.
    s.drag = WeakRef(ui::GetEventHandler<IDragHandler>(hit));
    s.pressed = true;
    s.dragging = false;
    s.eligibleForClick = true;
    s.useDragThreshold = d.useDragThreshold;
}

void EventSystem::PointerMove(int id, const Vector2& pos) {
    Pointer& p = PointerFor(id);
    Vector2 delta = pos - p.position;
    p.position = pos;
    UpdateHover(p, Raycast(pos).gameObject);
    Pointer& q = PointerFor(id);
    // A pointer that has not moved cannot start a drag, but a drag already running continues with
    // a zero delta.
    if (!q.pressed || !q.drag.usable() || (delta.x == 0.0f && delta.y == 0.0f && !q.dragging)) return;
    auto* drag = static_cast<GameObject*>(q.drag.get());
    if (!q.dragging) {
        // Measured from the press position, not from the last move. With a threshold of 10, moves
        // of 4 along one line reach 4, 8 and 12, so the third begins the drag, and its delta is
        // still 4.
        float moved = vec3::Magnitude(Vector3(pos - q.pressPosition, 0.0f));
        if (q.useDragThreshold && moved < dragThreshold) return;
        q.dragging = true;
        PointerEventData d = MakeData(q);
        d.delta = delta;
        ui::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        Pointer& r = PointerFor(id);
        // Another handler took the drag: the pressed control lets go and will not be clicked.
        if (r.press.get() != drag && r.press.usable()) {
            PointerEventData up = MakeData(r);
            auto* press = static_cast<GameObject*>(r.press.get());
            // Cleared before the call, so PointerRelease finds no press and does not send a second
            // OnPointerUp.
            r.press = WeakRef();
            r.eligibleForClick = false;
            ui::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
        }
    }
    // The move that begins a drag also falls through to OnDrag. The record is fetched again, and
    // the drag dropped, if OnBeginDrag left its object unusable.
    Pointer& s = PointerFor(id);
    if (!s.drag.usable()) return;
    PointerEventData d = MakeData(s);
    d.delta = delta;
    ui::Execute<IDragHandler>(static_cast<GameObject*>(s.drag.get()), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::PointerRelease(int id, const Vector2& pos) {
    Pointer& p = PointerFor(id);
    p.position = pos;
    GameObject* hit = Raycast(pos).gameObject;
    // Copied before the record is cleared below, so the handlers still see the press, drag and
    // dragging state that is ending.
    PointerEventData d = MakeData(p);
    d.pointerEnter = hit;
    auto* press = p.press.usable() ? static_cast<GameObject*>(p.press.get()) : nullptr;
    bool eligible = p.eligibleForClick;
    bool dragging = p.dragging;
    auto* drag = p.drag.usable() ? static_cast<GameObject*>(p.drag.get()) : nullptr;
    // The record is made idle before any handler runs; the locals above carry what the calls below
    // need.
    p.pressed = false;
    p.dragging = false;
    p.eligibleForClick = false;
    p.press = p.drag = p.rawPress = WeakRef();

    if (press != nullptr)
        ui::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the release to resolve to the object that was pressed. Pressing button A and
    // letting go over button B sends A its OnPointerUp and clicks neither.
    GameObject* clickTarget = ui::GetEventHandler<IPointerClickHandler>(hit);
    if (press != nullptr && eligible && clickTarget == press)
        ui::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (dragging && drag != nullptr)
        ui::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    UpdateHover(PointerFor(id), hit);
}

void EventSystem::PointerScroll(int id, const Vector2& pos, const Vector2& delta) {
    Pointer& p = PointerFor(id);
    p.position = pos;
    GameObject* hit = Raycast(pos).gameObject;
    GameObject* target = ui::GetEventHandler<IScrollHandler>(hit);
    // Without a taker the wheel movement is dropped.
    if (target == nullptr) return;
    PointerEventData d = MakeData(p);
    d.scrollDelta = delta;
    ui::Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
}

GameObject* EventSystem::ClickAt(const Vector2& pos) {
    // Hit testing reads screen rectangles, so changes made since the last frame must be laid out
    // first.
    UpdateLayout();
    GameObject* hit = Raycast(pos).gameObject;
    // The click may destroy what it hit, in which case the result is null rather than a stale
    // pointer.
    WeakRef keep(hit);
    PointerPress(kScriptPointerId, pos);
    PointerRelease(kScriptPointerId, pos);
    // The script's pointer leaves the screen after each click, so it never hovers anything.
    UpdateHover(PointerFor(kScriptPointerId), nullptr);
    ForgetPointer(kScriptPointerId);
    return keep.usable() ? static_cast<GameObject*>(keep.get()) : nullptr;
}

// ---- the frame ---------------------------------------------------------------------------------

void EventSystem::ProcessMouse(bool uiChanged) {
    const InputState& in = Input::state();
    const Vector2 pos = in.mousePosition();
    static const int ids[3] = {kMouseLeft, kMouseRight, kMouseMiddle};
    static const PointerButton buttons[3] = {PointerButton::Left, PointerButton::Right,
                                             PointerButton::Middle};
    // A resting mouse over an unchanged UI hovers what it hovered: no hit test, no events. A drag
    // goes on every frame (its handler may scroll on its own), and so do button and wheel edges.
    bool edges = in.mouseScrollDelta().x != 0.0f || in.mouseScrollDelta().y != 0.0f;
    for (int b = 0; b < 3; ++b) edges = edges || in.GetMouseButtonDown(b) || in.GetMouseButtonUp(b);
    bool dragging = false;
    for (const Pointer& p : pointers_) dragging = dragging || (p.id == kMouseLeft && p.pressed);
    bool known = false;
    // False until the left pointer has a record, so the first frame, and the first after a scene
    // unload, does a hit test even with the mouse at rest.
    for (const Pointer& p : pointers_) known = known || (p.id == kMouseLeft && p.position == pos);
    if (!uiChanged && !edges && !dragging && known) return;
    // The left button's pointer carries hover and scroll; the others only press and release.
    PointerMove(kMouseLeft, pos);
    for (int b = 0; b < 3; ++b) {
        if (b > 0) PointerFor(ids[b]).position = pos;
        // Press is handled before release, so a button that went down and up within one frame
        // still gives a complete click.
        if (in.GetMouseButtonDown(b)) PointerPress(ids[b], pos, buttons[b]);
        if (in.GetMouseButtonUp(b)) PointerRelease(ids[b], pos);
    }
    if (in.mouseScrollDelta().x != 0.0f || in.mouseScrollDelta().y != 0.0f)
        PointerScroll(kMouseLeft, pos, in.mouseScrollDelta());
}

void EventSystem::ProcessTouches() {
    const InputState& in = Input::state();
    std::vector<int> live;
    for (const Touch& t : in.touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
                PointerPress(t.fingerId, t.position);
                live.push_back(t.fingerId);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                PointerMove(t.fingerId, t.position);
                live.push_back(t.fingerId);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                PointerRelease(t.fingerId, t.position);
                // A lifted finger hovers nothing.
                UpdateHover(PointerFor(t.fingerId), nullptr);
                // Must come last: with the record gone, PointerFor would create a fresh one
                // without a hover, and the exit events would never be sent.
                ForgetPointer(t.fingerId);
                break;
        }
    }
    // Fingers that vanished without an end (input reset) let go as well.
    for (int id : seenTouches_)
        if (std::find(live.begin(), live.end(), id) == live.end() && in.FindTouch(id) == nullptr) {
            for (const Pointer& p : pointers_)
                if (p.id == id && p.pressed) {
                    PointerRelease(id, p.position);
                    // The release ran handlers that may have changed pointers_, so the iteration
                    // cannot continue.
                    break;
                }
            ForgetPointer(id);
        }
    seenTouches_ = live;
}

void EventSystem::OnPreUpdate() {
    UpdateLayout();
    // Compared after the layout pass, so changes made by it count. The generation is stored before
    // events go out, so a change made by a handler is noticed next frame.
    const bool uiChanged = UiGeneration() != seenGeneration_;
    seenGeneration_ = UiGeneration();
    if (sendMouseEvents && !Input::state().touchMode()) ProcessMouse(uiChanged);
    ProcessTouches();
    // Runs after the pointers, so a control focused by a press in this frame gets its first update
    // in the same frame.
    if (GameObject* sel = currentSelectedGameObject())
        ui::Execute<IUpdateSelectedHandler>(sel, [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

// State is dropped silently: no up, exit, end-drag or deselect handler runs. Clearing the seen
// touches also keeps ProcessTouches from looking for fingers of the old scene.
void EventSystem::OnSceneUnloading(int) {
    // The old scene's controls are about to go; nothing of them may stay pressed or focused.
    pointers_.clear();
    seenTouches_.clear();
    selected_ = WeakRef();
}

}  // namespace engine
