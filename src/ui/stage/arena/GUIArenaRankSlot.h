#pragma once
// One league of the league list.

#include <boost/describe/class.hpp>

#include "engine/widgets/Sprite.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIKavraFont.h"

class DBC_ArenaLeague;

class GUIArenaRankSlot : public GUIWndBase {
 public:
  engine::Ref<engine::Sprite> LeagueMark;
  engine::Ref<engine::Sprite> LeagueNumIcon;
  engine::Ref<GUIKavraFont> LeagueTypeLabel;
  engine::Ref<GUIKavraFont> LeagueTypeScoreLabel;
  BOOST_DESCRIBE_CLASS(GUIArenaRankSlot, (), (LeagueMark, LeagueNumIcon, LeagueTypeLabel, LeagueTypeScoreLabel), (), ())

  // The lowest league shows where the next one begins; the others their own score.
  void SetInfo(const DBC_ArenaLeague& row);
};
