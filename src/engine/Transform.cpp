/*
 * Keeps the parent and child links of game objects consistent with the scene's root list, and
 * converts poses between local and world space. Setters write local values and call WorldChanged,
 * which marks the subtree; rotation and the matrix getters call ComputeWorld when they find the
 * mark. Changes to the hierarchy made during a tree walk are queued on the engine, and the Now
 * variants do the actual work.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (Engine* e = Engine::Current(); e && e->InTreeWalk()) {
    e->DeferTreeOp({Engine::DeferredTreeOp::Kind::Reparent, Ref<Object>(this), Ref<Transform>(parent),
                    worldPositionStays, 0});
    return;
  }
  SetParentNow(parent, worldPositionStays);
}

void Transform::SetParentNow(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent) return;
  // IsChildOf also covers deeper descendants; accepting one would make a loop, and the walks up
  // through m_parent would not end.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Console::Warning("SetParent refused: '" + GetName() + "' cannot become a child of its own descendant");
    return;
  }
  Vector3 wp;
  Quaternion wr;
  Vector3 ws;
  // The world pose must be read before m_parent changes, since it is computed through the old
  // parent.
  if (worldPositionStays) {
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  GameObject* go = gameObject();
  if (m_parent) {
    auto& sib = m_parent->m_children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  } else if (go->scene()) {
    go->scene()->RemoveRoot(go);
  }
  m_parent = parent;
  // Marking comes after the new link is set: the new parent may itself be marked, and a clean
  // child under it would break the rule WorldChanged relies on.
  WorldChanged();
  if (parent) {
    parent->m_children.push_back(this);
    if (parent->gameObject()->scene() != go->scene()) go->SetSceneRecursive(parent->gameObject()->scene());
  } else if (go->scene()) {
    go->scene()->AddRoot(go);
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    // Local scale is world scale divided by the parent's, per axis: 6 under a parent scale of 2
    // gives 3. An axis where the parent is 0 keeps the world value, avoiding a division by zero.
    m_localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
    WorldChanged();
  }
  TreeWalkGuard walk;
  go->UpdateActiveInHierarchy();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return m_children[static_cast<size_t>(index)];
}

// Roots are looked up in the scene's root list; one without a scene reports 0.
int Transform::GetSiblingIndex() const {
  if (!m_parent) {
    GameObject* go = gameObject();
    if (!go->scene()) return 0;
    const auto& roots = go->scene()->GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), go);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  auto it = std::find(m_parent->m_children.begin(), m_parent->m_children.end(), this);
  return static_cast<int>(it - m_parent->m_children.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (Engine* e = Engine::Current(); e && e->InTreeWalk()) {
    e->DeferTreeOp({Engine::DeferredTreeOp::Kind::SiblingIndex, Ref<Object>(this), {}, false, index});
    return;
  }
  SetSiblingIndexNow(index);
}

// The index counts positions after the transform is taken out: with A, B, C, moving A to 1 gives
// B, A, C. Roots are left as they are.
void Transform::SetSiblingIndexNow(int index) {
  if (!m_parent) return;
  auto& sib = m_parent->m_children;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // SetAsLastSibling passes the full child count, one more than the shortened list holds; the
  // clamp turns that into the end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(m_parent ? m_parent->childCount() : 0); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform* parent) const {
  for (const Transform* t = this; t; t = t->m_parent)
    if (t == parent) return true;
  return false;
}

// Each path segment takes the first living child of that name, without going back to try a second
// one. An empty path returns this transform.
Transform* Transform::Find(const std::string& path) const {
  std::string_view rest = path;
  const Transform* cur = this;
  while (!rest.empty()) {
    size_t slash = rest.find('/');
    std::string_view head = rest.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->m_children)
      if (!c->gameObject()->IsDestroying() && c->GetName() == head) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

// The local position is a point in the parent's space, so the parent's matrix is enough and this
// transform's own need not be computed.
Vector3 Transform::position() const {
  return m_parent ? m_parent->localToWorldMatrix().MultiplyPoint3x4(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& world) {
  m_localPosition = m_parent ? m_parent->InverseTransformPoint(world) : world;
  WorldChanged();
}

Quaternion Transform::rotation() const {
  if (m_worldDirty) ComputeWorld();
  return m_rotation;
}

void Transform::SetRotation(const Quaternion& world) {
  m_localRotation = (m_parent ? Quaternion::Inverse(m_parent->rotation()) * world : world).normalized();
  WorldChanged();
}

Vector3 Transform::lossyScale() const {
  Vector3 s = m_localScale;
  for (const Transform* t = m_parent; t; t = t->m_parent) s = Vector3::Scale(s, t->m_localScale);
  return s;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  if (m_worldDirty) ComputeWorld();
  return m_localToWorld;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  if (m_worldDirty) ComputeWorld();
  if (m_inverseDirty) {
    m_worldToLocal = m_localToWorld.inverse();
    m_inverseDirty = false;
  }
  return m_worldToLocal;
}

// Recurses up only through marked ancestors, then combines parent and local. The inverse is just
// marked stale, so its cost falls on the first worldToLocalMatrix call.
void Transform::ComputeWorld() const {
  const Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
  if (m_parent) {
    if (m_parent->m_worldDirty) m_parent->ComputeWorld();
    m_localToWorld = m_parent->m_localToWorld * local;
    m_rotation = m_parent->m_rotation * m_localRotation;
  } else {
    m_localToWorld = local;
    m_rotation = m_localRotation;
  }
  m_worldDirty = false;
  m_inverseDirty = true;
}

void Transform::WorldChanged() {
  // A clean transform has clean ancestors, so a marked one has marked
  // descendants: the walk stops where it finds one.
  if (m_worldDirty) return;
  m_worldDirty = true;
  ++m_worldVersion;
  for (Transform* child : m_children) child->WorldChanged();
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
  if (relativeToSelf)
    SetPosition(position() + TransformDirection(delta));
  else
    SetPosition(position() + delta);
}

// Multiplying the turn on the right applies it about the transform's own axes, on the left about
// the world axes.
void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
  Quaternion q = Quaternion::Euler(eulerDegrees);
  if (relativeToSelf) {
    m_localRotation = (m_localRotation * q).normalized();
    WorldChanged();
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  Vector3 d = worldTarget - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays.
  if (d.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(d, worldUp));
}

}  // namespace engine
