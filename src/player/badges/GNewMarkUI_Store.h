#pragma once
// The store badge of one shop tab: always hidden.

#include <boost/describe/class.hpp>

#include "player/badges/GNewMarkUI.h"
#include "masterdata/types/Type_ShopTab.h"

class GNewMarkUI_Store : public GNewMarkUI {
 public:
  Type_ShopTab m_Type = Type_ShopTab::Max;

 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
  BOOST_DESCRIBE_CLASS(GNewMarkUI_Store, (), (m_Type), (), ())
};
