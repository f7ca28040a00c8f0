#pragma once
// The window part shared by the milestone reward windows (training stars,
// stage stars, stage entries, arena entries): the next milestone not yet
// taken, its condition text, the progress gauge, the reward item of the
// character's job, the background shown once every milestone is taken, and
// the confirm button enabled when the progress reaches the milestone.
//
// While shown it is told of reward changes by GRewardNotifyMgr (the
// item-earned message); on close it forgets the milestone, clears the gauge
// and gives its item icon back.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/Delegate.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/ModelEnums.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/gauge/GUIGauge.h"

class GUIItemSlot;
class GUIKavraFont;
namespace engine {
class Widget;
}

class GRewardBase : public GUIWndBase {
 public:
  struct RewardItemGroup {
    int32_t TableID = 0;
    int32_t RequireCount = 0;
    int32_t ItemID = 0;
    int32_t ItemCount = 0;
    bool RewardFinish = false;
    void SetInfo(int32_t tableId, int32_t requireCount, int32_t itemTableId, int32_t itemCount, bool isRewardFinish) {
      TableID = tableId;
      RequireCount = requireCount;
      ItemID = itemTableId;
      ItemCount = itemCount;
      RewardFinish = isRewardFinish;
    }
    void Clear() { *this = RewardItemGroup{}; }
  };

  static constexpr Type_UIGameString TrainM = Type_UIGameString::Contents_Train_StarRewardInfo;

  std::string questString;
  Type_UIGameString gaugeString = Type_UIGameString::None;
  engine::Ref<engine::GameObject> ItemIconPos;
  engine::Ref<GUIItemSlot> ItemIcon;
  engine::Ref<GUIKavraFont> QuestLabel;
  std::string m_QuestStringValue;
  engine::Ref<engine::GameObject> ActiveConfirmButton;
  engine::Ref<engine::GameObject> DisActiveConfirmButton;
  engine::Ref<engine::Widget> GaugeSprite;
  engine::Ref<GUIKavraFont> GaugeLabel;
  GUIGauge m_Gauge;
  int m_GaugeMaxWidth = 0;
  engine::Ref<engine::GameObject> AllClearBG;
  BOOST_DESCRIBE_CLASS(GRewardBase, (),
                       (ItemIconPos, QuestLabel, ActiveConfirmButton, DisActiveConfirmButton, GaugeSprite, GaugeLabel,
                        AllClearBG),
                       (), ())
  RewardItemGroup rewards;
  int currentCount = 0;
  int rewardIndex = 0;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void OnDestroy() override;

  virtual void SetRewardInfo(RewardCategoryType type, int gaugeMaxWidth, int curCount, int fieldId);
  void SetButtonActive(int curCount, int requireCount, bool finishReward);
  void SetButtonState(bool canConfirm);
  void InitializeInfo();
  void InitItemIcon();
  // True when the progress reaches the milestone; else a notice box and false.
  bool OnCheckError();
  void RewardCompletePopup();
  // Opens the reward list window (GUIWindowReward), whose show hands the three
  // values to its list's Begin.
  void ShowRewardList(RewardCategoryType type, int rewardIndex, int fieldId);

 private:
  engine::Action m_CompletePopup;
  void Unregister();
};
