#pragma once
// The rank-up result: the new rank's icon, name and buff, and the list of the
// buffs earned so far (every rank up to the new one). Leaving it resumes the
// music the rank-up paused.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class DBC_MilitaryRank;
class GUIKavraFont;
class GUIScrollView;
namespace engine {
class Sprite;
}  // namespace engine

class GUIMilitaryRank_GrowRank : public GUIWndBase {
 public:
  engine::Ref<engine::Sprite> RankIcon;
  engine::Ref<GUIKavraFont> Title;
  engine::Ref<GUIKavraFont> Explain;
  engine::Ref<GUIScrollView> m_ScrollView;
  BOOST_DESCRIBE_CLASS(GUIMilitaryRank_GrowRank, (), (RankIcon, Title, Explain, m_ScrollView), (), ())

  std::vector<const DBC_MilitaryRank*> m_Data;

  // Without a row the window closes.
  void SetInfo(const DBC_MilitaryRank* row);
  void OnExit();
};

// A row of the earned buffs.
class GUIMilitaryRank_GrowRankSlot : public GUIScrollViewItemBase {
 public:
  engine::Ref<GUIKavraFont> Label;
  BOOST_DESCRIBE_CLASS(GUIMilitaryRank_GrowRankSlot, (), (Label), (), ())

  void SetValue(const ObjectArray&) override {}
};
