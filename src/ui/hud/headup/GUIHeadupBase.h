#pragma once
// The base of every head-up over a character (name plates, HP bars): it binds
// to its owner (Create), sits on the owner's head-mark stack at the head-up
// layer, and each frame after all updates (SetPos) follows that node, hides
// itself 10 units or more from the own avatar, orders its widgets by the
// owner's screen depth (a nearer owner draws in front) and fades in from 6
// units in front of the camera. Head-ups are recycled objects: Create is
// called on every reuse and sets everything anew.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "ui/framework/GUIWndBase.h"

namespace engine {
class Transform;
class Widget;
}  // namespace engine

class GCharacter;
class GHeadupOffsetCtrl;

class GUIHeadupBase : public GUIWndBase {
 public:
  // Squared distance to the own avatar from which a head-up hides (10 units).
  static constexpr float kVisibleDistanceSq = 100.0f;
  static constexpr float kBoosterRaise = 0.5f;

  engine::Ref<engine::GameObject> m_Root;  // optional: the root of the content
  BOOST_DESCRIBE_CLASS(GUIHeadupBase, (), (m_Root), (), ())

  engine::Ref<engine::Transform> m_UIOutputObject;
  engine::Ref<engine::Transform> m_CharTransform;
  uint64_t m_ObjectId = 0;
  std::vector<engine::Ref<engine::Widget>> m_arrWidget;
  engine::Ref<GCharacter> m_OwnerChar;
  engine::Ref<GHeadupOffsetCtrl> m_OffsetCtrl;
  engine::Ref<engine::Widget> m_RootWidget;
  engine::Ref<engine::Transform> m_Transform;

  void onCreate() override;
  virtual void Create(GCharacter* Owner);
  // Each kind tests its template fields.
  virtual void CheckObject() {}
  virtual void SetPos();
  // Raises the layers above the head-up by the head-up's own height.
  void Resize();
  void RideBooster(bool bRide);
  // Name plates show no party colour.
  virtual void ChangePartyColor() {}

  // Widget depths and alpha for an owner `z` in front of the camera: widget i
  // at i - trunc(z * 100), the whole faded in from z 6 to z 7.25.
  void Arrange(float z);
  static float AlphaAt(float z);
};
