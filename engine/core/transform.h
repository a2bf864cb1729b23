#pragma once
// Transform: every GameObject's position, rotation and scale, and its place in the hierarchy.
// Local values are stored; world values are composed from the parents on demand. Units: metres,
// degrees for Euler angles. Children keep a stable order (the order they were attached in, or as set
// with SetSiblingIndex).
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class Space { Self, World };

class Transform final : public Component {
public:
    // ---- local pose ----
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return quat::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(quat::Euler(e)); }

    // ---- world pose ----
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return quat::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(quat::Euler(e)); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& f) { SetRotation(quat::LookRotation(f, vec3::up, rotation())); }

    // ---- movement ----
    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = vec3::up);
    void LookAt(const Transform* target, const Vector3& worldUp = vec3::up);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose (recomputing the local one); false keeps the local pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // The i-th child, or null (with a log line) when i is out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path "a/b/c" of names below this transform; null when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    // Raised by every change of this transform's pose, or of an ancestor's; cleared by whoever reads
    // it (physics clears it after moving a body to match).
    bool hasChanged = true;
    // Bumped by every pose change here or above; cheap change detection without clearing.
    uint64_t poseVersion() const;
    // Bumped by every pose change of any transform: an unchanged count means nothing has moved since
    // (physics queries skip their transform sync then).
    static uint64_t anyPoseChangeCount();

private:
    friend class GameObject;
    friend class Engine;
    void MarkChanged();

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 1;
};

}  // namespace engine
