#pragma once
// The auto-spell button's effect: while the auto-spell AI runs, the effect
// "EF_UI_HUD_AutoSkill_Button" sits on m_FxSpr and the widget spins by m_Speed
// degrees a second of real time; otherwise the effect is removed.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/Object.h"

class GUIFx;
namespace engine {
class Widget;
}

class GUIRotFxBtn : public engine::Behaviour {
 public:
  static constexpr const char* kFxName = "EF_UI_HUD_AutoSkill_Button";
#define G_ROT_FX_TYPE_VALUES(X) X(Off, 0) X(On, 1)
  enum class eFxType : int32_t { G_ROT_FX_TYPE_VALUES(G_ENUM_X_ENUMERATOR) };

  engine::Ref<engine::Widget> m_FxSpr;
  float m_Speed = 90;
  bool m_IsRot = false;
  BOOST_DESCRIBE_CLASS(GUIRotFxBtn, (), (m_FxSpr, m_Speed, m_IsRot), (), ())

  std::shared_ptr<GUIFx> m_Fx;

  void Update() override;
  void SetActive(bool active);
  virtual void SetUIActive(eFxType type);
  void RemoveFx();
};
