#pragma once
// Carries an NPC type in a field scene (set in the editor; the client does not read it).

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "masterdata/types/Type_NPC.h"

class GBgTriggerMenu : public engine::Behaviour {
 public:
  Type_NPC m_NpcType{};
  BOOST_DESCRIBE_CLASS(GBgTriggerMenu, (), (m_NpcType), (), ())
};
