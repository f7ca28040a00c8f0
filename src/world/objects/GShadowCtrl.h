#pragma once
// Shows a world object's model shadow only while the object is alive and near
// the local avatar: every 0.5 s (every step for a dead object whose shadow is
// still shown) it shows the shadow of a living object closer than 10 units to
// the avatar and hides it otherwise. Nothing happens before the avatar exists;
// the avatar's own shadow is left alone. Owned by its object, bound by Init.

class GObject;

class GShadowCtrl {
 public:
  static constexpr float kShadowUpdateTime = 0.5f;
  static constexpr float kShadowDistance = 10.0f;

  void Init(GObject* owner) { m_Owner = owner; }
  void Update();

 private:
  void UpdateShdow();

  GObject* m_Owner = nullptr;
  float m_ShadowUpdateTime = kShadowUpdateTime;
  float m_ShadowUpdateDeltaTime = 0;
};
