/*
 * Stores each transform's pose relative to its parent and works out world values on demand by
 * recursing up the parent chain. World setters convert into the parent's space and store local
 * values, and pose changes end in MarkChanged, which carries the change down the subtree. Nothing
 * caches a world pose, so the version counters exist for observers that want to know whether
 * anything moved.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
uint64_t changeCount = 0;
}  // namespace

uint64_t Transform::anyPoseChangeCount() {
    return changeCount;
}

// Recurses because a child's world pose moves with its parent. Moving a transform with two leaf
// children raises the global count by 3 and each of the three versions by 1.
void Transform::MarkChanged() {
    ++changeCount;
    ++version_;
    hasChanged = true;
    for (Transform* c : children_) c->MarkChanged();
}

uint64_t Transform::poseVersion() const {
    // Every pose change (a move, a new parent) goes through MarkChanged, which bumps this transform
    // and every one below it, so its own count already covers its ancestors. Physics asks it of
    // every static collider each step: it must not walk the chain.
    return version_;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // The inverse and vector rotation used below rely on a unit quaternion, so rounding drift is
    // removed on every write.
    localRotation_ = glm::normalize(q);
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Column-vector order: the rightmost factor applies first, so a point is scaled, then rotated,
    // then translated.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    // The parent's scale and rotation act on the local offset: under an unrotated parent at (10,
    // 0, 0) with scale 2, local (1, 0, 0) lies at (12, 0, 0).
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vector3 Transform::lossyScale() const {
    // A per-axis product that ignores rotation, so it is only approximate when a rotated child
    // sits under a non-uniformly scaled parent.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

// Writes both parts before a single MarkChanged, so the subtree is walked once rather than twice
// as with the separate setters.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(p);
        localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * q);
    } else {
        localPosition_ = p;
        localRotation_ = glm::normalize(q);
    }
    MarkChanged();
}

Vector3 Transform::forward() const {
    return rotation() * vec3::forward;
}
Vector3 Transform::right() const {
    return rotation() * vec3::right;
}
Vector3 Transform::up() const {
    return rotation() * vec3::up;
}

void Transform::Translate(const Vector3& delta, Space space) {
    // TransformDirection rotates without scaling, so a Self move covers the length of delta in
    // world units whatever the scale.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& e, Space space) {
    Quaternion q = quat::Euler(e);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world branch
        // multiplies on the left to turn about world axes.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * quat::AngleAxis(degrees, axis));
    } else {
        SetRotation(quat::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = quat::AngleAxis(degrees, axis);
    // Swings the offset from the pivot and turns the transform by the same rotation. From (1, 0,
    // 0), 180 degrees about Y around the origin ends at (-1, 0, 0), facing the opposite way.
    SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    // The current rotation is the fallback for a zero direction, so looking at its own position
    // leaves the transform as it was.
    SetRotation(quat::LookRotation(worldPoint - position(), worldUp, rotation()));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target != nullptr) LookAt(target->position(), worldUp);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 local = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::TransformDirection(const Vector3& d) const {
    return rotation() * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // Like TransformPoint but without the translation, so scale and rotation still affect the
    // result.
    Vector3 local = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Undoes the outermost ancestor first, then this transform's translation, rotation and scale,
    // the reverse of TransformPoint. An axis with zero scale yields 0 instead of a division by
    // zero.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf walks up from the new parent; linking to a descendant would form a loop and the
    // recursive walks would never end.
    if (newParent == this || (newParent != nullptr && newParent->IsChildOf(this))) {
        Debug::LogError("SetParent: '" + gameObject()->name +
                        "' cannot become a child of its own descendant");
        return;
    }
    Vector3 wp{};
    Quaternion wr{};
    Vector3 ws{};
    // The world pose must be read while the old parent is still linked. Without worldPositionStays
    // the local values are kept, so the world pose may jump.
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    detail::HierarchyChanged();
    if (worldPositionStays) {
        SetPositionAndRotation(wp, wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        // World scale 3 under a parent of scale 2 becomes local 1.5; where the parent's scale is
        // 0, the old world scale is stored as is. This direct write is covered by the MarkChanged
        // below.
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    }
    MarkChanged();
    GameObject* go = gameObject();
    // A transform without a parent counts as having an active one, so only its own state decides.
    go->RecomputeActive(parent_ ? parent_->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogOnce("GetChild:" + gameObject()->name, LogLevel::Error,
                       "Transform::GetChild: index " + std::to_string(index) + " out of range on '" +
                           gameObject()->name + "' (" + std::to_string(childCount()) + " children)");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Matches one path segment per level against direct children, taking the first with that name and
// never backtracking to a later namesake. An empty path returns this transform, and "A/" finds the
// same child as "A".
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_) {
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        t = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(t);
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& list = parent_->children_;
    // Removing first means the index counts positions among the remaining siblings: in [A, B, C],
    // moving A to 1 gives [B, A, C]. The pose is unaffected, so MarkChanged isn't called.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    detail::HierarchyChanged();
}

void Transform::SetAsLastSibling() {
    // The size still counts this transform, so it is one past the end after removal and gets
    // clamped to the last place.
    if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent erases from children_, which would invalidate a loop running over it directly.
    std::vector<Transform*> copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace engine
