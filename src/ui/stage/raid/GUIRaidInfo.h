#pragma once
// The raid entry's cost part: sets the raid field (Normal) on the stage-entry
// lobby and shows the field's VP cost after the reduction.

#include <cstdint>

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUITimmer.h"

class GUIRaidInfo : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_RaidCost;
  BOOST_DESCRIBE_CLASS(GUIRaidInfo, (), (m_RaidCost), (), ())

  GUITimmer m_Timmer;
  int32_t FieldID = 0;

  void Initialize(int32_t fieldId);
};
