#pragma once
// The item badge of one bag tab (None: any tab); items in the warehouse light nothing.

#include <boost/describe/class.hpp>

#include "player/badges/GNewMarkUI.h"
#include "masterdata/types/Type_ItemInven.h"

class GNewMarkUI_Item : public GNewMarkUI {
 public:
  Type_ItemInven m_Type = Type_ItemInven::None;

 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
  BOOST_DESCRIBE_CLASS(GNewMarkUI_Item, (), (m_Type), (), ())
};
