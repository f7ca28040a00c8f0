#pragma once
// The player name plate: the player's name with the player's school mark
// beside it, both centred together; in the open field the name alone,
// centred. In the arena another player's plate shows the arena opponent's
// display name.

#include <boost/describe/class.hpp>

#include <string>

#include "ui/hud/headup/GUIHeadupBase.h"

class GUIUserHeadup : public GUIHeadupBase {
 public:
  engine::Ref<engine::GameObject> m_UserID;     // the name label
  engine::Ref<engine::GameObject> m_Propertie;  // the school mark (a sprite)
  BOOST_DESCRIBE_CLASS(GUIUserHeadup, (GUIHeadupBase), (m_UserID, m_Propertie), (), ())

  void Create(GCharacter* Owner) override;
  void CheckObject() override;
  void SetValue(const std::string& UserName);
  // Name and mark side by side, centred together (widths as they are now).
  void Result();
  // Name plates show no party colour, so there is no party to check: the
  // plate stays as it is.
  void CheckParty() {}
};
