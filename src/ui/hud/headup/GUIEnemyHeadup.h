#pragma once
// The enemy HP bar over a monster, with the monster's school mark. The bar's
// full width is the template's, taken when the object is first made; the bar
// shows the share of HP left, never wider than full and empty for a maximum
// of 0. A change while the bar is hidden (far from the avatar) is not shown.

#include <boost/describe/class.hpp>

#include "ui/hud/headup/GUIHeadupBase.h"

namespace engine {
class Sprite;
}

class GUIEnemyHeadup : public GUIHeadupBase {
 public:
  engine::Ref<engine::Widget> m_HealthBarWidget;
  engine::Ref<engine::Sprite> Property;
  BOOST_DESCRIBE_CLASS(GUIEnemyHeadup, (GUIHeadupBase), (m_HealthBarWidget, Property), (), ())

  float m_HPMaxWidth = 0;

  void onCreate() override;
  void Create(GCharacter* Owner) override;
  void CheckObject() override;
  void UpdateHP(int32_t CurHP, int32_t MaxHP);
  void UpdateSchool(int32_t school);
  // The owner's HP against its unit data's maximum.
  void UpdateData() override;

  // The bar's width for the HP and the full width.
  static int BarWidth(int32_t CurHP, int32_t MaxHP, float fullWidth);
};
