#pragma once
// Component and Behaviour: the pieces of behaviour attached to a GameObject, called by the engine at
// fixed moments. Game classes derive from Behaviour and override the callbacks they need.
//
// Lifecycle (docs/architecture.md has the full table):
//  - Awake: once, when the component exists on an object that is active in the hierarchy (or at the
//    object's first activation). Inside a scene build or Instantiate, Awake waits until the whole
//    hierarchy is built and posed, then runs in (executionOrder, creation) order.
//  - OnEnable: after Awake, and on every later activation (component enabled, or object activated,
//    directly or through a parent). OnDisable mirrors it.
//  - Start: once, before the first FixedUpdate/Update/LateUpdate, only while active and enabled.
//  - Destroy takes effect at the end of the frame: OnDisable (if enabled), then OnDestroy.
//  - A component marked for destruction gets no further callbacks and its timers and routines stop.
// Per-class order: declare `static constexpr int executionOrder = N;` (lower runs first, default 0);
// ties run in creation order.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// What caches of the object tree compare: a number that changes whenever an object is created,
// destroyed, reparented, reordered, activated or deactivated, or a component is added, removed,
// enabled or disabled (process-wide, so it also moves when one engine ends and another begins).
// Values of fields (a rectangle's size, a group's alpha) do not move it.
uint64_t HierarchyVersion();

namespace detail {
inline uint64_t hierarchyVersion = 1;
inline void HierarchyChanged() {
    ++hierarchyVersion;
}

// A small dense number per concrete component class, handed out the first time one is added; 0 for
// a component made some other way (its lookups fall back to dynamic_cast).
uint32_t NextComponentTypeIndex();
template <typename T>
uint32_t ComponentTypeIndex() {
    static const uint32_t index = NextComponentTypeIndex();
    return index;
}
}  // namespace detail

inline uint64_t HierarchyVersion() {
    return detail::hierarchyVersion;
}

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    template <typename T>
    friend T* ComponentAs(Component* c);
    GameObject* gameObject_ = nullptr;
    uint32_t typeIndex_ = 0;  // detail::ComponentTypeIndex of its concrete class
    bool isBehaviour_ = false;
};

// `c` as a T (a component class or an interface it implements), or null: what dynamic_cast gives,
// learned once per (concrete class, T) pair and then answered by comparing the class's type index,
// so the UI's per-frame lookups never walk the class hierarchy comparing type names.
template <typename T>
T* ComponentAs(Component* c);

// Identifies a member function for Invoke/CancelInvoke/IsInvoking, the way the method name does in
// engines that look methods up by name.
struct MethodKey {
    std::type_index type = typeid(void);
    std::array<unsigned char, 16> bytes{};
    bool operator==(const MethodKey& o) const { return type == o.type && bytes == o.bytes; }

    template <typename T>
    static MethodKey Of(void (T::*method)()) {
        static_assert(sizeof(method) <= 16, "member pointer too large");
        MethodKey k;
        k.type = typeid(T);
        std::memcpy(k.bytes.data(), &method, sizeof(method));
        return k;
    }
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and not marked for destruction.
    bool isActiveAndEnabled() const;

    // ---- callbacks ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnGUI() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // ---- delayed calls (scaled time; survive disable and deactivation; die with the object) ----
    template <typename T>
    void Invoke(void (T::*method)(), float seconds) {
        ScheduleInvoke(MethodKey::Of(method), BindMethod(method), seconds, -1.0f, false);
    }
    template <typename T>
    void InvokeRepeating(void (T::*method)(), float firstSeconds, float periodSeconds) {
        ScheduleInvoke(MethodKey::Of(method), BindMethod(method), firstSeconds, periodSeconds, true);
    }
    template <typename T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeKey(MethodKey::Of(method));
    }
    void CancelInvoke();
    template <typename T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKey(MethodKey::Of(method));
    }
    bool IsInvoking() const;

    // ---- routines ----
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

protected:
    Behaviour() { isBehaviour_ = true; }

private:
    friend class Engine;
    friend class GameObject;
    template <typename T>
    std::function<void()> BindMethod(void (T::*method)()) {
        static_assert(std::is_base_of_v<Behaviour, T>);
        T* self = static_cast<T*>(this);
        return [self, method] { (self->*method)(); };
    }
    void ScheduleInvoke(const MethodKey& key, std::function<void()> fn, float first, float period,
                        bool repeating);
    void CancelInvokeKey(const MethodKey& key);
    bool IsInvokingKey(const MethodKey& key) const;

    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool awakeQueued_ = false;
    uint8_t callbacks_ = 0;  // which per-frame callbacks the class overrides (CallbackBits)
    int executionOrder_ = 0;
    uint64_t sequence_ = 0;  // creation order
};

using MonoBehaviour = Behaviour;

}  // namespace engine
