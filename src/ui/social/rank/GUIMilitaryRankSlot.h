#pragma once
// A row of the rank list: icon, name and buff text of one rank; the current
// rank shows its select mark, passed ranks their complete flag, ranks still
// ahead are greyed.

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class DBC_MilitaryRank;
class GUIKavraFont;
namespace engine {
class Sprite;
}  // namespace engine

class GUIMilitaryRankSlot : public GUIWndBase {
 public:
  engine::Ref<engine::Sprite> RankIcon;
  engine::Ref<engine::GameObject> SelectIcon;
  engine::Ref<GUIKavraFont> Title;
  engine::Ref<GUIKavraFont> Explain;
  engine::Ref<engine::GameObject> CompleteFlag;
  BOOST_DESCRIBE_CLASS(GUIMilitaryRankSlot, (), (RankIcon, SelectIcon, Title, Explain, CompleteFlag), (), ())

  void SetInfo(const DBC_MilitaryRank* row);
};
