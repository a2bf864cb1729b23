/*
 * Connects game objects and components to the running engine, which owns the objects and runs
 * their callbacks. Lookups scan the engine's object list, while creation and destruction are
 * handed on to it. Switching an object on or off walks down its subtree from RecomputeActive,
 * telling the engine about each behaviour whose object really changed state. Those callbacks can
 * change the hierarchy during the walk, so the walk checks its state again as it goes.
 */
#include "engine/core/game_object.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine {

namespace {
// Stops the process when no engine is current, so callers can use the returned reference without a
// check. `what` names the public function in the log.
Engine& RequireEngine(const char* what) {
    Engine* e = Engine::current();
    if (e == nullptr) {
        Debug::LogError(std::string(what) + " called with no engine running");
        std::abort();
    }
    return *e;
}
}  // namespace

GameObject::GameObject(Engine* engine, std::string n) : name(std::move(n)), engine_(engine) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return RequireEngine("GameObject::Create").NewGameObject(std::move(name), parent);
}

// Only the root's flag counts, so an object moved under another root takes on that root's answer.
bool GameObject::persistent() const {
    const Transform* r = transform_->root();
    return r->gameObject()->dontDestroy_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    detail::HierarchyChanged();
    Transform* p = transform_->parent();
    // A root has no parent to hold it inactive, so it counts as having an active one.
    RecomputeActive(p ? p->gameObject()->activeInHierarchy_ : true);
}

// Stops at the first object whose effective state stays the same. If a parent is switched on over
// a child with activeSelf_ false, the child computes false, already holds false, and its subtree
// is left alone.
void GameObject::RecomputeActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    // Stored before any callback runs, so a nested SetActive compares against the new state.
    activeInHierarchy_ = now;
    detail::HierarchyChanged();
    // Index loops: callbacks may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->isBehaviour_) continue;
        auto* b = static_cast<Behaviour*>(c);
        if (now) {
            engine_->ActivateBehaviour(b);
        } else {
            engine_->DeactivateBehaviour(b);
            // Routines stop when the object goes inactive; SetEnabled(false) makes no such call.
            engine_->StopRoutinesOf(b);
        }
        if (activeInHierarchy_ != now) return;  // a callback flipped us again; that call finished the job
    }
    // Walks a copy because callbacks may reparent children; the parent test below skips those that
    // have moved away.
    std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) {
        if (child->parent() == transform_) child->gameObject()->RecomputeActive(activeInHierarchy_);
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, uint32_t typeIndex, uint8_t callbacks,
                                 int order) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->typeIndex_ = typeIndex;
    detail::HierarchyChanged();
    components_.push_back(std::move(c));
    if (raw->isBehaviour_) {
        auto* b = static_cast<Behaviour*>(raw);
        b->callbacks_ = callbacks;
        b->executionOrder_ = order;
        // Comes last, since the engine receives the behaviour with its owner, callback bits and
        // order already filled in.
        engine_->OnComponentAttached(this, b);
    }
}

// Matches the exact name and returns the first hit in the engine's list order, so duplicates
// further on are not seen.
GameObject* GameObject::Find(std::string_view n) {
    Engine& e = RequireEngine("GameObject::Find");
    for (const auto& go : e.objects())
        if (!go->IsMarkedForDestroy() && go->activeInHierarchy_ && go->name == n) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    Engine& e = RequireEngine("GameObject::FindWithTag");
    for (const auto& go : e.objects())
        if (!go->IsMarkedForDestroy() && go->activeInHierarchy_ && go->tag_ == t) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    Engine& e = RequireEngine("GameObject::FindGameObjectsWithTag");
    std::vector<GameObject*> out;
    for (const auto& go : e.objects())
        if (!go->IsMarkedForDestroy() && go->activeInHierarchy_ && go->tag_ == t) out.push_back(go.get());
    return out;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent, std::string name) {
    Engine& e = RequireEngine("Instantiate");
    GameObject* root = nullptr;
    {
        // Awake is held back while this scope is open, so the pose set below is in place first.
        Engine::BuildScope scope(e);
        root = GameObject::Create(std::move(name), parent);
        if (prefab) prefab(*root);
        // Runs after the builder, so it replaces any pose the builder gave the root.
        root->transform()->SetPositionAndRotation(position, rotation);
    }
    return root;
}

void Destroy(Object* object, float delaySeconds) {
    if (object == nullptr) return;
    RequireEngine("Destroy").DestroyObject(object, delaySeconds);
}

void DontDestroyOnLoad(GameObject* root) {
    if (root == nullptr) return;
    Transform* r = root->transform()->root();
    if (r != root->transform()) {
        Debug::LogWarning("DontDestroyOnLoad: '" + root->name + "' is not a root object; keeping its root '" +
                          r->gameObject()->name + "'");
    }
    // Set on the root because persistent() reads it there.
    r->gameObject()->dontDestroy_ = true;
}

namespace detail {
uint32_t NextComponentTypeIndex() {
    // Starts at 1 because ComponentAs takes index 0 as "no index" and falls back to dynamic_cast.
    static uint32_t next = 1;
    return next++;
}

// Returns an empty list without an engine instead of aborting, and includes inactive and marked
// objects; callers filter them.
std::vector<GameObject*> AllObjects() {
    std::vector<GameObject*> out;
    Engine* e = Engine::current();
    if (e == nullptr) return out;
    out.reserve(e->objects().size());
    for (const auto& go : e->objects()) out.push_back(go.get());
    return out;
}
}  // namespace detail

// ---- Component / Behaviour ---------------------------------------------------------------------

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name;
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view t) const {
    return gameObject_->CompareTag(t);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !IsMarkedForDestroy() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    detail::HierarchyChanged();
    // The flag is already stored, but on an inactive object the engine is not called.
    if (!gameObject()->activeInHierarchy() || IsMarkedForDestroy()) return;
    Engine& e = *gameObject()->engine_;
    if (value) {
        e.ActivateBehaviour(this);
    } else {
        e.DeactivateBehaviour(this);
    }
}

}  // namespace engine
