#pragma once
// The duel loading pages: both fighters' levels and names (GUILoadingPagePvPMode
// from the duel target, GUILoadingPageArena from the arena's prepared opponent,
// with the player's league and both scores). A page closes once both fighters'
// closing motions have ended; a fighter without a model counts as done.

#include "ui/lobby/GUILoadingBase.h"

class GUIKavraFont;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class GUILoadingPagePvPMode : public GUILoadingBase {
 public:
  void onShow(const ObjectArray& Param) override;
  void PreClose(std::function<void()> onEndFinished) override;

  engine::Ref<GUIKavraFont> m_MyLeveltext;
  engine::Ref<GUIKavraFont> m_OpponentLevelText;
  engine::Ref<engine::Label> m_MyNameText;
  engine::Ref<engine::Label> m_OpponentNameText;
  BOOST_DESCRIBE_CLASS(GUILoadingPagePvPMode, (), (m_MyLeveltext, m_OpponentLevelText, m_MyNameText, m_OpponentNameText),
                       (), ())

 protected:
  const char* PageName() const override { return "GUILoadingPagePvPMode"; }
  void FillFighters(int32_t opponentLevel, const std::string& opponentName);
  void NoFighterModels();

  std::function<void()> m_EndAction;
  bool m_EndPlayerAnim = false;
  bool m_EndOpPlayerAnim = false;
};

class GUILoadingPageArena : public GUILoadingPagePvPMode {
 public:
  void onShow(const ObjectArray& Param) override;

  engine::Ref<engine::Sprite> m_LeagueMark;
  engine::Ref<engine::Sprite> m_LeagueNumber;
  engine::Ref<engine::Label> m_LeagueText;
  engine::Ref<GUIKavraFont> m_MyScore;
  engine::Ref<GUIKavraFont> m_OpponentScore;
  BOOST_DESCRIBE_CLASS(GUILoadingPageArena, (), (m_LeagueMark, m_LeagueNumber, m_LeagueText, m_MyScore, m_OpponentScore),
                       (), ())

 protected:
  const char* PageName() const override { return "GUILoadingPageArena"; }
};
