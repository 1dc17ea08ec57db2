/*
 * Keeps local position, rotation and scale and derives world values from them on demand. A setter
 * stores a local value and calls MarkDirty, which flags the subtree, bumps the shared change
 * counter and tells watchers. The next localToWorldMatrix call rebuilds dirty ancestors first,
 * then this transform, and takes a new version. The cached inverse is tied to that version, so
 * world setters can convert through the parent without inverting again. SetParent relinks the
 * tree, then passes the active state to the World.
 */
#include "engine/object/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
uint64_t NextVersion() {
    // The first version handed out is 1, so a version_ of 0 means the matrix was never built.
    static uint64_t v = 0;
    return ++v;
}
// A parent scale of zero on an axis yields a local scale of 0 there instead of infinity or NaN.
float SafeDiv(float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; }

// Column 3 of parent * TRS(t, any rotation, any scale), bit for bit as operator* sums it.
Vector3 TranslationOf(const Matrix4x4& parent, Vector3 t) {
    float out[3];
    for (int r = 0; r < 3; ++r) {
        float s = 0;
        s += parent.at(r, 0) * t.x;
        s += parent.at(r, 1) * t.y;
        s += parent.at(r, 2) * t.z;
        s += parent.at(r, 3);  // times the local matrix's 1
        out[r] = s;
    }
    return {out[0], out[1], out[2]};
}
}  // namespace

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Matches direct children only, one path part per turn: "a/b" looks for a among the children, then
// b among a's. The first match in sibling order is final, so a second "a" that does hold b is not
// tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_.name == part && !c->owner_.destroyRequested()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        // A trailing slash leaves an empty rest and ends the walk, so "a/" finds a.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // Only an empty path leaves cur at this transform, and that gives null.
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
    // Clamped after the erase, when the list is one shorter: with 3 siblings the highest slot is
    // 2, which is last. Order affects no world value, so nothing is marked dirty.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // childCount is one past the last slot; the clamp in SetSiblingIndex brings it back.
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// A transform counts as its own child, which is how SetParent also refuses to parent one to
// itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    parent_ = nullptr;
    ++hierarchyChanges_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: " + owner_.name + " cannot become a child of its own descendant");
        return;
    }
    // Taken while the old parent is still linked: the world values are computed through parent_,
    // and OnActiveChanged needs the state from before the move.
    bool wasActive = owner_.activeInHierarchy();
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    DetachFromParent();
    parent_ = parent;
    ++hierarchyChanges_;
    if (parent) {
        parent->children_.push_back(this);
        // A child follows its parent's scene. Unparenting skips this call.
        owner_.world_->MoveToScene(&owner_, parent->owner_.scene_);
    }
    if (worldPositionStays) {
        if (parent) {
            // With an unrotated parent at x = 10 scaled by 2, a child at world x = 14 gets local x
            // = (14 - 10) / 2 = 2. A world scale of 6 becomes 3.
            localPosition_ = parent->InverseTransformPoint(wp);
            localRotation_ = (Quaternion::Inverse(parent->rotation()) * wr).normalized();
            Vector3 ps = parent->lossyScale();
            localScale_ = {SafeDiv(ws.x, ps.x), SafeDiv(ws.y, ps.y), SafeDiv(ws.z, ps.z)};
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    // Needed even when the local values are kept, since the new parent changes the world matrix.
    MarkDirty();
    owner_.world_->OnActiveChanged(owner_, wasActive);
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Rotate multiplies onto the stored value again and again; normalizing keeps rounding errors
    // from building up in its length.
    localRotation_ = q.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

Vector3 Transform::position() const {
    if (!dirty_) return {world_.m[12], world_.m[13], world_.m[14]};
    // Only the world matrix's translation: the sums its full product would make, in the same
    // order, so a transform moved every frame and read only for its position (a scrolling
    // tile) skips the rest. The matrix stays dirty until something reads it whole.
    if (!parent_) return localPosition_;
    return TranslationOf(parent_->localToWorldMatrix(), localPosition_);
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Parents multiply from the left, so the local rotation applies first and the root's last. No
    // matrix is read or rebuilt.
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion q) {
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
    MarkDirty();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

// Self turns the offset without scaling it: a step of 1 is 1 world unit even under a parent scaled
// by 2.
void Transform::Translate(Vector3 d, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(position() + d);
    else
        SetPosition(position() + TransformDirection(d));
}

void Transform::Rotate(Vector3 e, Space relativeTo) {
    // The side of the product picks the axes: q on the right turns about the object's own axes, on
    // the left about the world's.
    Quaternion q = Quaternion::Euler(e);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return inverseWorld().MultiplyPoint(p);
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return inverseWorld().MultiplyVector(v);
}

const Matrix4x4& Transform::inverseWorld() const {
    // Has to come before the comparison, because a rebuild changes version_ and an older inverse
    // would otherwise pass as current.
    const Matrix4x4& world = localToWorldMatrix();
    if (inverseVersion_ != version_) {
        inverse_ = world.inverse();
        inverseVersion_ = version_;
    }
    return inverse_;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The climb stops at the first clean ancestor and reuses its matrix, so moving one leaf of
        // a deep tree costs one product.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
        // Taken per rebuild, not per change: ten moves between two reads give one new version.
        version_ = NextVersion();
    }
    return world_;
}

uint64_t Transform::worldVersion() const {
    localToWorldMatrix();
    return version_;
}

void Transform::MarkDirty() {
    // A dirty transform always has a dirty subtree (reading a child cleans its parents first),
    // so an already dirty child needs no visit.
    ++changes_;
    dirty_ = true;
    NotifyWatchers();
    for (Transform* c : children_)
        if (!c->dirty_) c->MarkDirty();
}

// The list runs through the watcher's own nextWatcher_, so a watcher can sit on one transform at a
// time. Linking it twice would close the list into a loop, hence the search first.
void Transform::AddWatcher(TransformWatcher& w) {
    for (TransformWatcher* o = watchers_; o; o = o->nextWatcher_)
        if (o == &w) return;
    w.nextWatcher_ = watchers_;
    watchers_ = &w;
}

void Transform::RemoveWatcher(TransformWatcher& w) {
    // link is the address of the pointer leading to the current watcher, so removing the head
    // needs no special case. A watcher not in the list changes nothing.
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_)
        if (*link == &w) {
            *link = w.nextWatcher_;
            w.nextWatcher_ = nullptr;
            return;
        }
}

}  // namespace engine
