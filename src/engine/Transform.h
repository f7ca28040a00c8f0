#pragma once
// Position, rotation and scale of a game object, local to its parent, and the
// hierarchy of game objects. Every game object has exactly one transform.
//
// The world matrix, its inverse and the world rotation are kept once computed
// (the inverse on first use) and computed again only after the transform's own
// pose, its parent or an ancestor's pose changed:
// every change marks the transform and those below it (down to the ones
// already marked), and worldVersion() moves on for each of them.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform final : public Component {
 public:
  Transform() { m_kind = Kind::Transform; }
  Transform* parent() const { return m_parent; }
  // Re-parents; with worldPositionStays the world pose is kept. During a walk
  // of the tree (see Engine.h) the move waits until the walk ends.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(m_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return m_children; }
  int GetSiblingIndex() const;
  // Moves among its siblings; during a walk of the tree, once the walk ends.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Transform* parent) const;
  // Depth-first search by name among the direct children; "a/b" walks a path.
  Transform* Find(const std::string& path) const;

  const Vector3& localPosition() const { return m_localPosition; }
  void SetLocalPosition(const Vector3& v) {
    m_localPosition = v;
    WorldChanged();
  }
  const Quaternion& localRotation() const { return m_localRotation; }
  void SetLocalRotation(const Quaternion& q) {
    m_localRotation = q.normalized();
    WorldChanged();
  }
  const Vector3& localScale() const { return m_localScale; }
  void SetLocalScale(const Vector3& v) {
    m_localScale = v;
    WorldChanged();
  }
  Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) {
    m_localRotation = Quaternion::Euler(e);
    WorldChanged();
  }

  Vector3 position() const;
  void SetPosition(const Vector3& world);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

  void Translate(const Vector3& delta, bool relativeToSelf = true);
  void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up());

  // Moves on whenever the world pose may have changed (this transform's or an
  // ancestor's local pose, or its parent): a reader that kept something
  // computed from the world pose compares it with the value it kept.
  uint32_t worldVersion() const { return m_worldVersion; }

 private:
  friend class GameObject;
  friend class Engine;
  void SetParentNow(Transform* parent, bool worldPositionStays);
  void SetSiblingIndexNow(int index);
  // Marks the world pose of this transform and those below it for computing again.
  void WorldChanged();
  // Computes the kept world matrix and rotation (the parent's first).
  void ComputeWorld() const;
  Transform* m_parent = nullptr;
  std::vector<Transform*> m_children;
  Vector3 m_localPosition;
  Quaternion m_localRotation;
  Vector3 m_localScale = Vector3::one();
  mutable Matrix4x4 m_localToWorld;
  mutable Matrix4x4 m_worldToLocal;  // the inverse of m_localToWorld, once m_inverseDirty is clear
  mutable Quaternion m_rotation;
  mutable bool m_worldDirty = true;
  mutable bool m_inverseDirty = true;
  uint32_t m_worldVersion = 0;
};

}  // namespace engine
