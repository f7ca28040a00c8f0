#pragma once
// A row of pips that shows a small count as filled and empty slots (the mana
// of the battle player frames: one row for 0 to 10, one for the points above
// 10). Initialize sets the row without effects; UpdateData moves it to a new
// count with a fill or empty effect per changed pip and a filling effect on
// the next pip to fill, played over one regeneration interval; Clear removes
// effects only. Pips beyond the list, or beyond FixedMaxSize, are skipped.

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/widgets/Widget.h"
#include "ui/hud/GUISlotEmptyOrFillBase.h"

class GUIFx;

class GUISlotEmptyOrFillMgr : public engine::Behaviour {
 public:
  static constexpr const char* kNextFx = "EF_Battle_MP_Create_01";

  std::vector<engine::Ref<GUISlotEmptyOrFillBase>> Data;
  bool m_IsReverse = false;
  engine::Ref<engine::Widget> m_PreviewTexture;
  BOOST_DESCRIBE_CLASS(GUISlotEmptyOrFillMgr, (), (Data, m_IsReverse, m_PreviewTexture), (), ())

  std::vector<engine::Ref<engine::ParticleSystem>> m_FxTimes;
  float m_TickTime = 1.0f;
  std::shared_ptr<GUIFx> MyFx;

  int32_t Amount() const { return m_Amount; }
  void SetAmount(int32_t v) { m_Amount = v; }
  int32_t Max() const { return m_Max; }
  void SetMax(int32_t v) { m_Max = v; }
  int32_t FixedMaxSize() const { return m_FixedMaxSize; }
  void SetFixedMaxSize(int32_t v) { m_FixedMaxSize = v; }

  void Awake() override;
  void Initialize(int32_t amonut, int32_t curMax, int32_t fixedMax);
  void UpdateData(int32_t newAmount, int32_t otherVal);
  // 1 takes the speed from the avatar's regeneration interval.
  void SetRegenTime(float time);
  void ShowFx(const std::string& fx, engine::Widget* widget);
  void HideFx();
  void Clear();

 private:
  GUISlotEmptyOrFillBase* Pip(int32_t i) const;
  int32_t m_Amount = 0;
  int32_t m_Max = 0;
  int32_t m_FixedMaxSize = 10;
};
