#pragma once
// The badge of one world-map challenge (id 0: any challenge); hidden for an id
// without a table row.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "player/badges/GNewMarkUI.h"

class GNewMarkUI_Challenge : public GNewMarkUI {
 public:
  int32_t m_ChallengeID = 0;
  int32_t ChallengeTableID() const { return m_ChallengeID; }
  void SetChallengeTableID(int32_t id) { m_ChallengeID = id; }

 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
  BOOST_DESCRIBE_CLASS(GNewMarkUI_Challenge, (), (m_ChallengeID), (), ())
};
