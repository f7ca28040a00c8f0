#pragma once
// The badge of one ranking's tab: that ranking's reward flag.

#include <boost/describe/class.hpp>

#include "player/badges/GNewMarkUI.h"
#include "net/protocol/RankType.h"

class GNewMarkUI_RankTab : public GNewMarkUI {
 public:
  RankType m_eRankType = RankType::BP;
  bool IsNew() const { return true; }

 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
  BOOST_DESCRIBE_CLASS(GNewMarkUI_RankTab, (), (m_eRankType), (), ())
};
