#pragma once
// The ranking reward popups, one per ranking kind: the reward of each rank
// bracket and the reward for rising, with the reward item of the player's own
// class and the row's text; the arena popup adds the first-promotion reward
// of every league and lists only the brackets of the player's league. They
// only show what the master data pays out; rewards are claimed on the
// ranking pages.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class GUIItemSlot;
class GUIKavraFont;
class GUIScrollView;
class GUITabCtrl;
class DBC_Reward_RankingArena;
class DBC_Reward_RankingFame;
class DBC_Reward_RankingPowerPoint;
class DBC_Reward_RankingRaid;
class DBC_Reward_RankingTrain;

class GUIScrollViewRankPopupBase : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::GameObject> DummyPos;
  BOOST_DESCRIBE_CLASS(GUIScrollViewRankPopupBase, (), (DummyPos), (), ())

  engine::Ref<GUIItemSlot> ItemIcon;
  bool m_IsAlloc = false;

  void SetValue(const ObjectArray&) override {}
  void OnAlloc() override;
  void OnFree() override;

 protected:
  // A new small icon under DummyPos in place of the one held.
  void AllocIcon();
  void ShowItem(int32_t itemId);
};

class GUIScrollViewRankPopupRank : public GUIScrollViewRankPopupBase {
 public:
  engine::Ref<engine::Sprite> m_RankSprite;
  engine::Ref<engine::Label> m_RankLabel;
  engine::Ref<engine::Label> m_RewardLabel;
  BOOST_DESCRIBE_CLASS(GUIScrollViewRankPopupRank, (GUIScrollViewRankPopupBase),
                       (m_RankSprite, m_RankLabel, m_RewardLabel), (), ())

  // A medal sprite in place of the bracket's name, or the name.
  void SetRow(const std::string& mark, const std::string& name, const std::string& text, int32_t itemId);
};

class GUIScrollViewRankPopupFirst : public GUIScrollViewRankPopupBase {
 public:
  engine::Ref<engine::Sprite> m_RankSprite;
  engine::Ref<engine::Sprite> m_NumberSprite;
  engine::Ref<engine::Label> m_RankLabel;
  engine::Ref<engine::Label> m_RewardLabel;
  engine::Ref<engine::GameObject> m_MyLeagueSprite;
  BOOST_DESCRIBE_CLASS(GUIScrollViewRankPopupFirst, (GUIScrollViewRankPopupBase),
                       (m_RankSprite, m_NumberSprite, m_RankLabel, m_RewardLabel, m_MyLeagueSprite), (), ())

  void SetRow(const std::string& leagueIcon, const std::string& numberIcon, const std::string& name,
              const std::string& text, int32_t itemId, bool mine);
};

class GUIScrollViewRankPopupUp : public GUIScrollViewRankPopupBase {
 public:
  engine::Ref<engine::Label> m_ClearLabel;
  engine::Ref<engine::Label> m_RewardLabel;
  BOOST_DESCRIBE_CLASS(GUIScrollViewRankPopupUp, (GUIScrollViewRankPopupBase), (m_ClearLabel, m_RewardLabel), (),
                       ())

  void SetRow(int32_t itemId, const std::string& text);
};

// The player's arena league wherever the popup's template places it.
class GUIRankArena_LeagueMark : public engine::Behaviour {
 public:
  engine::Ref<engine::Sprite> m_LeagueSprite;
  engine::Ref<engine::Sprite> m_LeagueNumber;
  engine::Ref<GUIKavraFont> m_LeagueText;
  BOOST_DESCRIBE_CLASS(GUIRankArena_LeagueMark, (), (m_LeagueSprite, m_LeagueNumber, m_LeagueText), (), ())

  void OnEnable() override;
};

class GUIWndRankBase_Popup : public GUIWindow {
 public:
  engine::Ref<GUITabCtrl> m_TabCtrl;
  engine::Ref<GUIScrollView> m_ScrollView;

  void onCreate() override;
  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  bool onClick(engine::GameObject* go) override;
  bool onBack() override;
  bool onChangeSelectedTabItem(GUITabItem* Item, bool bSelect) override;

  // The reward item of the player's class in a reward row; 0 for none.
  template <class Row>
  static int32_t ItemOfMyJob(const Row& row);

 protected:
  // The selected tab's content object and its position.
  virtual void OnTab(int index, engine::GameObject* content) = 0;
  // Fills the rank list under the content with `count` rows.
  void ShowRankList(engine::GameObject* content, int count);
  GUIScrollViewRankPopupUp* FindUpPage(engine::GameObject* content);
  virtual void FillRankRow(engine::GameObject* obj, int index) = 0;
  // One rank row from its bracket, text and item.
  static void SetRankRow(engine::GameObject* obj, int index, int32_t rankingOrder, const std::string& text,
                         int32_t itemId);
  static void SetUpPage(GUIScrollViewRankPopupUp* page, int32_t itemId, const std::string& text);
};

// The popups of the kinds with two tabs (rank brackets, rise reward): rows of
// `Row` whose RankingRewardType is the bracket kind or `UpType`, by ID,
// highest first.
template <class Row, int32_t UpType>
class GUIWndRankTablePopup : public GUIWndRankBase_Popup {
 public:
  std::vector<const Row*> m_DataList;
  std::vector<const Row*> m_DataUpList;
  engine::Ref<GUIScrollViewRankPopupUp> m_UpRewardScript;

  void onCreate() override;

 protected:
  virtual const char* TemplateName() const = 0;
  void OnTab(int index, engine::GameObject* content) override;
  void FillRankRow(engine::GameObject* obj, int index) override;
};

class GUIWndRankBP_Popup : public GUIWndRankTablePopup<DBC_Reward_RankingPowerPoint, 2> {
 public:
  static constexpr const char* kTemplateName = "Rank_BPRewardPopup";
  void onCreate() override;

 protected:
  const char* TemplateName() const override { return kTemplateName; }
};

class GUIWndRankTrain_Popup : public GUIWndRankTablePopup<DBC_Reward_RankingTrain, 4> {
 public:
  static constexpr const char* kTemplateName = "Rank_TrainModeRewardPopup";

 protected:
  const char* TemplateName() const override { return kTemplateName; }
};

class GUIWndRankRaid_Popup : public GUIWndRankTablePopup<DBC_Reward_RankingRaid, 5> {
 public:
  static constexpr const char* kTemplateName = "Rank_RaidModeRewardPopup";

 protected:
  const char* TemplateName() const override { return kTemplateName; }
};

class GUIWndRankFame_Popup : public GUIWndRankTablePopup<DBC_Reward_RankingFame, 10> {
 public:
  static constexpr const char* kTemplateName = "Rank_FameRewardPopup";

 protected:
  const char* TemplateName() const override { return kTemplateName; }
};

class GUIWndRankArena_Popup : public GUIWndRankBase_Popup {
 public:
  static constexpr const char* kTemplateName = "Rank_ArenaModeRewardPopup";

  std::vector<const DBC_Reward_RankingArena*> m_DataList;
  std::vector<const DBC_Reward_RankingArena*> m_DataUpList;
  std::vector<const DBC_Reward_RankingArena*> m_DataFirst;
  engine::Ref<GUIScrollView> m_ScrollViewFirst;
  engine::Ref<GUIScrollViewRankPopupUp> m_UpRewardScript;
  int32_t m_MyArenaLeagueIndex = 0;

  void onCreate() override;
  void onInitialize() override;

 protected:
  void OnTab(int index, engine::GameObject* content) override;
  void FillRankRow(engine::GameObject* obj, int index) override;

 private:
  void FillFirstRow(engine::GameObject* obj, int index);
  int32_t m_MyLeague = 0;
};
