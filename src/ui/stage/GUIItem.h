#pragma once
// One reward card of the reward frame: it waits face down, is turned over by
// the frame (never by a touch), and shows its reward face up: the item icon
// for gold and items, the card's face for a card reward. Bonus cards show the
// bonus mark. Its effects and sound are released with it.

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/framework/GUIWndBase.h"

class GUIContentSlot;
class GUIFx;

class GUIItem : public GUIWndBase {
 public:
  static constexpr const char* kSlotTemplate = "Char_ItemRewardSlot";
  static constexpr const char* kTurnSound = "SO_Ui_Result_Auto_Card_01";
  static constexpr float kTurnTime = 1.0f;

  engine::Ref<engine::GameObject> m_Front;
  engine::Ref<engine::GameObject> m_Back;
  engine::Ref<engine::GameObject> Item;
  engine::Ref<engine::TextureWidget> CardIcon;
  engine::Ref<engine::Widget> EffectWidget;
  BOOST_DESCRIBE_CLASS(GUIItem, (), (m_Front, m_Back, Item, CardIcon, EffectWidget), (), ())

  std::string FrontMirrorEffect = "EF_UI_Reward_SelectCardFlip_Front";
  std::string BackLoopEffect = "EF_UI_Reward_SelectCardFlip_Back";
  std::string AutoOpenEffect = "EF_UI_Reward_UnSelectCardFlip_Front";
  std::vector<std::shared_ptr<GUIFx>> m_FxList;
  engine::Ref<GUIContentSlot> ItemIcon;
  BattleRewardItemType m_RewardType = BattleRewardItemType::Item;
  RewardItemInfo m_Info;
  engine::Ref<engine::AudioSource> fxSound;
  bool IsClicked = false;
  bool m_IsBonus = false;

  void Update() override;
  void Initialize();
  void SetInfo(const RewardItemInfo& rewardItemInfo, bool isBonus);
  void ManualSlotAction();
  void SetClick();
  void OpenEvent();
  void OnEndFx();
  void SetColliderStatus(bool isActive);
  bool GetClick() const { return IsClicked; }
  const RewardItemInfo& GetInfo() const { return m_Info; }
  void ShowObject();
  void HideObject();
  // Face up: the front shown and the back hidden (the card's turn past the
  // quarter either way).
  bool IsFaceUp() const;
};
