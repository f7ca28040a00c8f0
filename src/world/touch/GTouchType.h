#pragma once
// The base of the touch types of touch picking: a touch that no widget took
// reaches the registered touch type through the interface's background
// catcher; the type first picks (a ray from the game camera through the
// touch, every hit on its layers, sorted nearest first and, at equal
// distance, lower layer first) and then acts on the hits. The base acts by
// the callbacks bound at OnBegin: the nearest hit's scene object and point go
// to the matching callback, when there is one.
//
// The hits of the last pick are shared by all touch types and kept between
// touches (emptied and refilled); the layer mask of the next pick is set by
// each type when it begins. Main thread only.

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/RaycastHit.h"
#include "world/touch/IGTouchType.h"

namespace engine {
class GameObject;
}

class GTouchType : public IGTouchType {
 public:
  using OnDragStart = std::function<void(engine::GameObject* pickedObj, const engine::Vector3& vPickedPosition)>;
  using OnDrag = OnDragStart;
  using OnDragEnd = OnDragStart;
  using OnClick = OnDragStart;
  using OnToolTip = OnDragStart;
  using OnPress =
      std::function<void(bool bPress, engine::GameObject* pickedObj, const engine::Vector3& vPickedPosition)>;

  ~GTouchType() override = default;

  // Registers with the catcher, keeps the callbacks and becomes active.
  virtual void OnBegin(OnDragStart dragStart, OnDrag drag, OnDragEnd dragEnd, OnClick click, OnPress press,
                       OnToolTip toolTip);
  virtual void _OnDragStart();
  virtual void _OnDrag();
  virtual void _OnDragEnd();
  virtual void _OnClick();
  virtual void _OnPress(bool bPress);
  virtual void _OnToolTip();
  // Empties the hits, withdraws from the catcher and drops the callbacks.
  virtual void OnEnd();

  // The catcher's entry points: pick, then act.
  void onDragStart() override;
  void onDrag() override;
  void onDragEnd() override;
  void onClick() override;
  void onPress(bool bPress) override;
  void onToolTip();

  // Fills the hits of the touch; false without a touch, while inactive, or
  // without any hit.
  bool PickProcess();
  // Picks along a ray (what PickProcess does once it has its ray).
  bool PickRay(const engine::Ray& ray, float maxDistance);
  // The first hit of the last pick (leaving out the avatar when asked).
  bool GetNearestObj(engine::RaycastHit& hitObj, bool excludeAvatar) const;

  bool Active = false;

  static const std::vector<engine::RaycastHit>& PickedObjects() { return s_listPickedObject; }
  static int PickableLayers() { return s_PickableLayers3D; }
  // Orders two hits of a pick: nearer first, then the lower layer.
  static bool PickOrder(const engine::RaycastHit& a, const engine::RaycastHit& b);

 protected:
  // Withdraws from the catcher only.
  void Withdraw();
  static void SetPickableLayers(std::initializer_list<std::string_view> layers);
  static engine::GameObject* HitObject(const engine::RaycastHit& hit);

  OnDragStart m_CallDragStart;
  OnDrag m_CallDrag;
  OnDragEnd m_CallDragEnd;
  OnPress m_CallPress;
  OnClick m_CallClick;
  OnToolTip m_CallToolTip;

  static inline engine::RaycastHit s_DefaultRaycastHit{};
  static inline std::vector<engine::RaycastHit> s_listPickedObject;
  static inline int s_PickableLayers3D = 1;

 private:
  void CallNearest(const OnDragStart& callback);
};
