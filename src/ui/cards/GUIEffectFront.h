#pragma once
// The part of the front effect windows "Com_UIEffectFront": the effect its
// shell's Begin hands over picks one of seven front effects (card enchant,
// flash, synthesis, awakening, card making, a card face, the attendance
// reward); a show without one only warns. One effect at a time: a new one
// replaces the current. Closing removes it, puts the widget
// back at its zero point and returns the card face to the recycle pool.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/Widget.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/effect/GUIWindowGUIEffectTop.h"

class GUIFx;

class GUIEffectFront : public GUIWndBase, public IFrontEffectPart {
 public:
  enum class _FxType : int32_t {
    CardEnchantStart = 0,
    CommonSpecular = 1,
    CardSynthesisFront = 2,
    CardAwakeFront = 3,
    CardGenerateFront = 4,
    CardObj = 5,
    Attendance = 6,
  };

  engine::Ref<engine::Widget> m_Widget;  // set in the template
  BOOST_DESCRIBE_CLASS(GUIEffectFront, (), (m_Widget), (), ())

  std::shared_ptr<GUIFx> m_Fx;
  engine::Ref<engine::GameObject> m_Something;  // the card face shown

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void SetNextEffect(const GFrontEffect& effect) override { m_Next = effect; }

  void CardEnchantResStartFx();
  void EffectStart();
  void CardSynthesisFx();
  void CardAwakeFx();
  void CardGenerateEffectStart();
  void CardGenerateObj(int32_t cardid);
  // Moves the widget to the local point, then plays the attendance effect.
  void AttendanceFx(const engine::Vector3& obj);
  void RemoveFx();

 private:
  void Play(const char* name);
  void Play(const GFrontEffect& effect);

  std::optional<GFrontEffect> m_Next;
};
