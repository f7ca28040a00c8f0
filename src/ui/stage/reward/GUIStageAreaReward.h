#pragma once
// The adventure map's area card reward: for an area and a difficulty, the
// reward row's card (name, icon, rarity stars) of the player's job, how many
// of the area's stages are cleared at that difficulty, and the claim state:
// claimable with every stage cleared (confirm on), claimable before that
// (confirm off), or taken (confirm off and the completion group). The claim
// sends REWARD_TAKE_ITEM; the reward refresh that follows shows the card-pack
// message once and draws the part again. Registered with the reward notifier
// while shown.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "ui/framework/GUIWndBase.h"

class DBC_Map_Area;
class DBC_Reward_Area;
class GUIKavraFont;
namespace engine {
class GameObject;
class Grid;
class TextureWidget;
}  // namespace engine

class GUIStageAreaReward : public GUIWndBase {
 public:
  static constexpr const char* kCardWindow = "GUIWindowAdventureCardInfo";

  std::vector<engine::Ref<engine::GameObject>> m_Stars;
  engine::Ref<engine::Grid> m_Grid;
  engine::Ref<engine::TextureWidget> CardIcon;
  engine::Ref<GUIKavraFont> AreaName;
  engine::Ref<GUIKavraFont> CardRewardName;
  engine::Ref<GUIKavraFont> GuideLabel;
  engine::Ref<engine::GameObject> Btn_ConfirmOn;
  engine::Ref<engine::GameObject> Btn_ConfirmOff;
  engine::Ref<engine::GameObject> CompleteGroup;
  BOOST_DESCRIBE_CLASS(GUIStageAreaReward, (),
                       (m_Stars, m_Grid, CardIcon, AreaName, CardRewardName, GuideLabel, Btn_ConfirmOn, Btn_ConfirmOff,
                        CompleteGroup),
                       (), ())

  const DBC_Reward_Area* m_RewardData = nullptr;
  std::string m_RewardItemName;
  const DBC_Map_Area* m_AreaData = nullptr;
  Type_DifficultyBattle m_SelectDiff = Type_DifficultyBattle::None;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void OnDestroy() override;

  void Begin(const DBC_Map_Area* areaData, Type_DifficultyBattle diff);
  void End();
  void OnConfirm();
  void CARDZOOM();
  int32_t GetRewardCardID() const;
  int32_t GetRewardItemID() const;
  void ShowRewardPopup();
  void RefreshUI();

  // The stages of the area whose field at the difficulty has a clear record.
  static int ClearedStages(int32_t areaId, Type_DifficultyBattle diff);

 private:
  bool m_AllCleared = false;
  engine::Action m_Refresh;
  engine::Action m_Popup;
  void Unregister();
};
