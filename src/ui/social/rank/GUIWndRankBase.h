#pragma once
// The ranking pages, one per ranking kind: the top list, the own rank with
// its top percentage, this week's values against last week's, the bar graph
// of both weeks' rank percentage (drawn into a render texture) and the time
// left in the season, refreshed every frame while the page's tab is
// selected. The buttons open the kind's reward popup, claim the rank or the
// rise reward while the ranking manager says it may be claimed, or lead to
// the kind's game mode once the player's level allows it.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "net/protocol/RankType.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

namespace engine {
class Button;
class Label;
class Sprite;
class TextureWidget;
}  // namespace engine
class GUIGraphCtrlRank;
class GUIScrollView;

// A reward button's enabled state and its normal sprite.
class GUIRankButtonCtrl : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> m_Button;
  BOOST_DESCRIBE_CLASS(GUIRankButtonCtrl, (), (m_Button), (), ())

  void ChangeEnabled(bool enabled, const std::string& spriteName);
  bool GetStatus() const;
  // False for an object without the component.
  static bool GetCtrlStatusInGameObj(const engine::GameObject* object);
};

// One row of a top list.
class GUIScrollViewRankItem : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::Sprite> m_SpriteMark;
  engine::Ref<engine::GameObject> m_PortraitObj;
  engine::Ref<engine::Label> m_lbRanking;
  engine::Ref<engine::Label> m_lbUserLevel;
  engine::Ref<engine::Label> m_lbGuild;
  engine::Ref<engine::Label> m_lbPlayer;
  engine::Ref<engine::Label> m_lbDetailInfo;
  BOOST_DESCRIBE_CLASS(GUIScrollViewRankItem, (),
                       (m_SpriteMark, m_PortraitObj, m_lbRanking, m_lbUserLevel, m_lbGuild, m_lbPlayer, m_lbDetailInfo),
                       (), ())

  // rank text, mark sprite, level text, guild, name, detail text, avatar, job.
  void SetValue(const ObjectArray& Param) override;
  void OnFree() override;

 private:
  GUIPrefab_Ctrl m_PortraitUICtrl;
};

class GUIWndRankBase : public GUIWndBase {
 public:
  engine::Ref<GUIScrollView> m_ScrollView;
  RankType m_RankType = RankType::BP;
  engine::Ref<engine::Label> m_lbRemainTime;
  engine::Ref<engine::GameObject> m_GraphObj;
  engine::Ref<engine::GameObject> LeftFrame;
  engine::Ref<engine::GameObject> LeftBanFrame;
  engine::Ref<engine::GameObject> RightFrame;
  engine::Ref<engine::GameObject> RightBanFrame;
  engine::Ref<engine::TextureWidget> m_GraphTexture;
  engine::Ref<GUIGraphCtrlRank> m_GraphCtrl;
  BOOST_DESCRIBE_CLASS(GUIWndRankBase, (),
                       (m_ScrollView, m_RankType, m_lbRemainTime, m_GraphObj, LeftFrame, LeftBanFrame, RightFrame,
                        RightBanFrame, m_GraphTexture, m_GraphCtrl),
                       (), ())

  void onCreate() override;
  void onClose() override;
  void onUpdate() override;
  bool onClick(engine::GameObject* go) override;

  void Running();
  void StopRunning();
  void ChangeEnable(bool enable) { m_bOnEnable = enable; }
  bool IsRunning() const { return m_bOnEnable; }
  virtual void OnGraph() {}
  void OnGraph(int32_t ranking, int32_t prevRanking, int32_t totalCount, int32_t prevTotalCount);

 protected:
  // The kind's own buttons ("Button_Go..."); true when handled.
  virtual bool OnModeButton(const std::string&) { return false; }
  static void SetLabel(const engine::Ref<engine::Label>& label, const std::string& text);
  // The level gate of a mode: false (with the level box) while the player is
  // below the mode's level, or without the mode's row.
  static bool CheckMode(int32_t modeType);
  void LogNoRecord(const char* page) const;

 private:
  void UpdateList();
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex);
  void ShowPopup();
  void RequestReward(engine::GameObject* go, Reward_Type reward);

  bool m_bOnEnable = false;
};

class GUIWndRankBP : public GUIWndRankBase {
 public:
  engine::Ref<engine::Label> m_lbMyRank, m_lbLastWeekBP, m_lbCurBP;
  BOOST_DESCRIBE_CLASS(GUIWndRankBP, (GUIWndRankBase), (m_lbMyRank, m_lbLastWeekBP, m_lbCurBP), (), ())
  void OnGraph() override;

 protected:
  bool OnModeButton(const std::string& name) override;
};

class GUIWndRankTrain : public GUIWndRankBase {
 public:
  engine::Ref<engine::Label> m_lbMyRank, m_lbLastWeekRoom, m_lbCurRoom, m_lbLastWeekStars, m_lbCurStars,
      m_lbLastWeekClearScore, m_lbCurClearScore;
  BOOST_DESCRIBE_CLASS(GUIWndRankTrain, (GUIWndRankBase),
                       (m_lbMyRank, m_lbLastWeekRoom, m_lbCurRoom, m_lbLastWeekStars, m_lbCurStars,
                        m_lbLastWeekClearScore, m_lbCurClearScore),
                       (), ())
  void OnGraph() override;

 protected:
  bool OnModeButton(const std::string& name) override;
};

class GUIWndRankRaid : public GUIWndRankBase {
 public:
  engine::Ref<engine::Label> m_lbMyRank, m_lbLastWeekKill, m_lbCurKill, m_lbLastWeekRaidPoint, m_lbCurRaidPoint;
  BOOST_DESCRIBE_CLASS(GUIWndRankRaid, (GUIWndRankBase),
                       (m_lbMyRank, m_lbLastWeekKill, m_lbCurKill, m_lbLastWeekRaidPoint, m_lbCurRaidPoint), (), ())
  void OnGraph() override;

 protected:
  bool OnModeButton(const std::string& name) override;
};

class GUIWndRankArena : public GUIWndRankBase {
 public:
  engine::Ref<engine::Label> m_lbMyRank, m_lbLastWeekLeague, m_lbCurLeague, m_lbLastWeekScore, m_lbCurScore;
  BOOST_DESCRIBE_CLASS(GUIWndRankArena, (GUIWndRankBase),
                       (m_lbMyRank, m_lbLastWeekLeague, m_lbCurLeague, m_lbLastWeekScore, m_lbCurScore), (), ())
  void OnGraph() override;

 protected:
  bool OnModeButton(const std::string& name) override;
};

class GUIWndRankFame : public GUIWndRankBase {
 public:
  engine::Ref<engine::Label> m_lbMyRank, m_lbLastWeekVersus, m_lbCurVersus, m_lbLastWeekParty, m_lbCurParty,
      m_lbLastWeekFame, m_lbCurFame;
  BOOST_DESCRIBE_CLASS(GUIWndRankFame, (GUIWndRankBase),
                       (m_lbMyRank, m_lbLastWeekVersus, m_lbCurVersus, m_lbLastWeekParty, m_lbCurParty,
                        m_lbLastWeekFame, m_lbCurFame),
                       (), ())
  void OnGraph() override;
};
