#pragma once
// The card badge of one card usage (None: any).

#include <boost/describe/class.hpp>

#include "player/badges/GNewMarkUI.h"
#include "masterdata/types/Type_SpellUsage.h"

class GNewMarkUI_Card : public GNewMarkUI {
 public:
  Type_SpellUsage m_Type = Type_SpellUsage::None;

 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
  BOOST_DESCRIBE_CLASS(GNewMarkUI_Card, (), (m_Type), (), ())
};
