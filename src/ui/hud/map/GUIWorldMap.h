#pragma once
// The world map tab: a world picture that zooms six times into an area (a
// slide to the area's icon, a blur layer fading in behind and a close-up of
// the area's field) and back out. A zoom request while a zoom tween runs is
// dropped. Layout bindings call MakeSequence and HideBlur.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Math.h"
#include "ui/hud/map/GUIMapBase.h"

namespace engine {
class Panel;
class Widget;
}  // namespace engine

// An area icon of the world picture: the field it stands for (set in the layout).
class GUIWorldMapArea : public engine::Behaviour {
 public:
  int32_t m_FieldID = 0;
  BOOST_DESCRIBE_CLASS(GUIWorldMapArea, (), (m_FieldID), (), ())
};

class GUIWorldMap : public GUIMapBase {
 public:
  static constexpr float kZoom = 6.0f;

  engine::Ref<engine::GameObject> BlurObj;
  engine::Ref<engine::GameObject> MoveObject;
  engine::Ref<engine::Panel> OffsetValue;
  float IconOffsetX = 60;
  float IconOffsetY = 128;
  float BlurDuration = 1.2f;
  float CloseUIDuration = 0.8f;
  float InScaleTime = 0.5f;
  float InMoveTime = 0.5f;
  float OutScaleTime = 0.5f;
  float OutMoveTime = 0.5f;
  BOOST_DESCRIBE_CLASS(GUIWorldMap, (GUIMapBase),
                       (BlurObj, MoveObject, OffsetValue, IconOffsetX, IconOffsetY, BlurDuration, CloseUIDuration,
                        InScaleTime, InMoveTime, OutScaleTime, OutMoveTime),
                       (), ())

  engine::Vector3 m_PrevPos;
  engine::Vector3 m_InitPos{6, 180, 0};
  bool m_CanUpdate = true;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  void MakeSequence(const engine::Vector3& pos, const engine::Widget* widget, int32_t fieldId);
  void HideBlur();
  void ShowBlur();
  void ShowCloseUpUI(int32_t fieldId);
  void CanClose() { m_CanUpdate = true; }
  void Click(engine::GameObject* obj);
  // The layout's touch on an area icon: the zoom into it (MakeSequence) with
  // the icon's place, its widget and its GUIWorldMapArea's field.
  void ZoomToArea(engine::GameObject* icon);

 private:
  void Zoom(float scale, const engine::Vector3& to, float scaleTime, float moveTime);
};
