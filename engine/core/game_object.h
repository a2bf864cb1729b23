#pragma once
// GameObject: a named node in a scene with a Transform and a list of components. Objects are owned by
// the running Engine; code holds raw pointers only within a call and Ref<T> handles across frames.
//
// Create with GameObject::Create (Awake runs at once for an active object, unless a scene build or
// Instantiate is under way) or build from a Prefab with Instantiate, which poses the new hierarchy
// before any Awake runs.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Engine;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new object, active, as a child of `parent` (or a root of the active scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    std::string name;
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer = 0;  // 0..31

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    // True when this object survives scene loads (it, or its root, was given to DontDestroyOnLoad).
    bool persistent() const;
    // Build index of the scene the object belongs to; -1 for objects kept across loads.
    int sceneIndex() const { return sceneIndex_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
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
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // ---- scene-wide lookups (objects active in the hierarchy unless said otherwise) ----
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class Behaviour;
    friend void DontDestroyOnLoad(GameObject* root);
    GameObject(Engine* engine, std::string name);
    void AttachComponent(std::unique_ptr<Component> c, uint32_t typeIndex, uint8_t callbacks, int order);
    void RecomputeActive(bool parentActive);
    template <typename T>
    static void CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out,
                                  bool first);

    Engine* engine_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroy_ = false;
    int sceneIndex_ = -1;
    uint64_t sequence_ = 0;
};

// A prefab is a function that builds a fresh hierarchy under the given root and returns nothing;
// Instantiate creates the root, runs the builder, poses the root, and only then runs Awake.
using Prefab = std::function<void(GameObject& root)>;

GameObject* Instantiate(const Prefab& prefab, const Vector3& position = vec3::zero,
                        const Quaternion& rotation = Quaternion(1, 0, 0, 0), Transform* parent = nullptr,
                        std::string name = "Prefab");
// Marks an object (with its children) or a component for destruction at the end of the frame, or
// after `delaySeconds` of scaled time.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Keeps a root object (and everything below it) across scene loads.
void DontDestroyOnLoad(GameObject* root);

template <typename T>
T* FindObjectOfType(bool includeInactive = false);
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ================================================================================================
// Template implementations
// ================================================================================================

namespace detail {
enum CallbackBits : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kOnGUI = 8 };

// A class overrides a callback when &T::F is no longer Behaviour's own. An override declared private
// or protected can't be inspected; it is then assumed to be there (costs one empty call a frame,
// nothing worse). The type test sits in a discarded branch: naming an inaccessible &T::F outside the
// requires-expression would not compile.
#define HAULIER_MARK_OVERRIDE(F, BIT)                                               \
    if constexpr (!requires { &T::F; }) {                                           \
        m |= BIT;                                                                   \
    } else if constexpr (!std::is_same_v<decltype(&T::F), void (Behaviour::*)()>) { \
        m |= BIT;                                                                   \
    }

template <typename T>
constexpr uint8_t CallbacksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint8_t m = 0;
        HAULIER_MARK_OVERRIDE(FixedUpdate, kFixedUpdate)
        HAULIER_MARK_OVERRIDE(Update, kUpdate)
        HAULIER_MARK_OVERRIDE(LateUpdate, kLateUpdate)
        HAULIER_MARK_OVERRIDE(OnGUI, kOnGUI)
        return m;
    }
}
#undef HAULIER_MARK_OVERRIDE

template <typename T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::executionOrder; }) {
        return T::executionOrder;
    } else {
        return 0;
    }
}

std::vector<GameObject*> AllObjects();
}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c), detail::ComponentTypeIndex<T>(), detail::CallbacksOf<T>(),
                    detail::ExecutionOrderOf<T>());
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsMarkedForDestroy()) continue;
        if (T* t = ComponentAs<T>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->IsMarkedForDestroy()) continue;
        if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename T>
void GameObject::CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out,
                                   bool first) {
    if (!includeInactive && !go->activeInHierarchy_) return;
    for (const auto& c : go->components_) {
        if (c->IsMarkedForDestroy()) continue;
        if (T* t = ComponentAs<T>(c.get())) {
            out.push_back(t);
            if (first) return;
        }
    }
    for (Transform* child : go->transform_->children()) {
        CollectInChildren<T>(child->gameObject(), includeInactive, out, first);
        if (first && !out.empty()) return;
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(this, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(this, includeInactive, out, false);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t != nullptr; t = t->parent()) {
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : detail::AllObjects()) {
        if (go->IsMarkedForDestroy() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (const auto& c : go->components()) {
            if (c->IsMarkedForDestroy()) continue;
            if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
        }
    }
    return out;
}

template <typename T>
T* FindObjectOfType(bool includeInactive) {
    for (GameObject* go : detail::AllObjects()) {
        if (go->IsMarkedForDestroy() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (const auto& c : go->components()) {
            if (c->IsMarkedForDestroy()) continue;
            if (T* t = ComponentAs<T>(c.get())) return t;
        }
    }
    return nullptr;
}

namespace detail {
// Per T, indexed by component type index: the byte offset from the Component to its T part, or one
// of the two markers below.
constexpr std::ptrdiff_t kCastUnknown = PTRDIFF_MIN, kCastNone = PTRDIFF_MIN + 1;
template <typename T>
std::vector<std::ptrdiff_t>& CastTable() {
    static std::vector<std::ptrdiff_t> table;
    return table;
}
}  // namespace detail

template <typename T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        const uint32_t type = c->typeIndex_;
        if (type == 0) return dynamic_cast<T*>(c);
        std::vector<std::ptrdiff_t>& table = detail::CastTable<T>();
        if (type >= table.size()) table.resize(type + 1, detail::kCastUnknown);
        std::ptrdiff_t& offset = table[type];
        if (offset == detail::kCastUnknown) {
            // The offset of the T part inside the object depends only on its concrete class, so the
            // first answer holds for every component of that class.
            T* t = dynamic_cast<T*>(c);
            offset =
                t == nullptr ? detail::kCastNone : reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
        }
        if (offset == detail::kCastNone) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(c);
        } else {
            return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
        }
    }
}

}  // namespace engine
