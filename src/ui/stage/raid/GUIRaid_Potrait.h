#pragma once
// A raid's portrait: level, name, icon and the lock cover with its text
// while the player's level is below the raid's.

#include <boost/describe/class.hpp>

#include "ui/stage/GUIPortrait_Base.h"

class GUIRaid_Potrait : public GUIPortrait_Base {
 public:
  engine::Ref<GUIKavraFont> m_ProtectedReqLvText;
  BOOST_DESCRIBE_CLASS(GUIRaid_Potrait, (), (m_ProtectedReqLvText), (), ())

  // A DBC_Mode_Raid row; anything else is refused with a warning.
  void SetUIData(const std::any& data) override;
};
