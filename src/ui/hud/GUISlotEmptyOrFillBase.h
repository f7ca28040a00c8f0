#pragma once
// One pip of a slot row (GUISlotEmptyOrFillMgr): a fill picture shown while
// the pip is filled, an optional empty picture, and at most one interface
// effect played next to its preview widget when it fills or empties.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

class GUIFx;

class GUISlotEmptyOrFillBase : public engine::Behaviour {
 public:
  static constexpr const char* kFillFx = "EF_Battle_MP_Create_02";
  static constexpr const char* kEmptyFx = "EF_Battle_MP_Delete";

  engine::Ref<engine::Sprite> SprEmpty;  // optional
  engine::Ref<engine::Sprite> SprFill;
  engine::Ref<engine::Widget> m_PreviewTexture;  // optional: no effects without it
  BOOST_DESCRIBE_CLASS(GUISlotEmptyOrFillBase, (), (SprEmpty, SprFill, m_PreviewTexture), (), ())

  std::shared_ptr<GUIFx> MyFx;

  engine::Widget* GetWidget() const { return m_PreviewTexture.Get(); }
  // The fill picture shown or hidden, without effect.
  void SetActive(bool value);
  // Filled (true) or emptied (false) with its effect.
  void SetUpdate(bool value);
  // The empty picture hidden (true) or shown (false).
  void SetHide(bool value);
  bool GetHide() const { return false; }
  bool IsFilled() const;
  void ShowFx(const std::string& fx);
  void HideFx();
  virtual void End() { HideFx(); }
};
