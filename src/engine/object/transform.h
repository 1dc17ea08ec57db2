#pragma once
// Position, rotation and scale in a parent/child hierarchy. World values are derived and cached;
// any change marks the subtree dirty so the next read (and the next physics query) sees it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;
class Transform;

enum class Space { World, Self };

// Told when a transform's world matrix changes (its own change or an ancestor's) or its object
// changes layers, so a cache can keep a list of what changed instead of scanning everything.
// Called at every change, also while the transform is already dirty; a watcher must stay cheap
// and touch no transform.
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Hierarchy
    Transform* parent() const { return parent_; }
    Transform* root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by name or by a "a/b/c" path of names.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;

    // Local values
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // World values
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the local scales up the chain (exact without skew).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const {
        return Quaternion::Inverse(rotation()) * d;
    }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return inverseWorld(); }

    // Changes whenever this transform's world matrix changes (own or an ancestor's change).
    uint64_t worldVersion() const;
    // Counts every change to any transform, so a cache can tell cheaply that nothing moved.
    static uint64_t changeCount() { return changes_; }
    // Counts every change of any transform's parent.
    static uint64_t hierarchyChangeCount() { return hierarchyChanges_; }

    // A watcher stays until removed; remove it before it or this transform goes.
    void AddWatcher(TransformWatcher& w);
    void RemoveWatcher(TransformWatcher& w);

private:
    friend class World;
    friend class GameObject;
    void MarkDirty();
    void NotifyWatchers() {
        for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) w->OnTransformChanged();
    }
    void DetachFromParent();
    // The inverse of the world matrix, kept until the world matrix changes: children set their
    // world positions through it, often many to one parent in a frame.
    const Matrix4x4& inverseWorld() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};

    mutable Matrix4x4 world_;
    mutable bool dirty_ = true;
    mutable uint64_t version_ = 0;
    mutable Matrix4x4 inverse_;
    mutable uint64_t inverseVersion_ = 0;  // the world matrix's version inverse_ belongs to
    TransformWatcher* watchers_ = nullptr;
    static inline uint64_t changes_ = 0;
    static inline uint64_t hierarchyChanges_ = 0;
};

}  // namespace engine
