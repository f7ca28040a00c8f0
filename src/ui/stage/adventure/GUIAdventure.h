#pragma once
// The adventure map's body: the open field's map areas, one page each, with
// the area's stages as slots (stars at the shown difficulty, grey when not
// cleared), the marker on the stage after the highest cleared one, the
// area's card reward and the field's star reward. A slot tap opens the stage
// popup; the page and the difficulty are stepped by buttons.
//
// The page index is kept in the player data store with the open field it was
// set for: it survives reopening in the same field and restarts at 0 in
// another. Each show rebuilds the stage records from the master data and the
// player's clear records and picks the area's first allowed difficulty.

#include <boost/describe/class.hpp>

#include <map>
#include <vector>

#include "engine/Object.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "stage/entry/GAdventureNpcData.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/stage/adventure/GUIAdventureData.h"

class DBC_Map_Area;
class DBC_Map_Stage;
class GUIAdventurePageBtnCtrl;
class GUIAdventureQuestIcon;
class GUIAdventureStageInfo;
class GUIAdventureStageSlot;
class GUIKavraFont;
class GUIStageAreaReward;
class GUIStageStarReward;
namespace engine {
class GameObject;
class Sprite;
class TextureWidget;
}  // namespace engine

class GUIAdventure : public GUIWndBase {
 public:
  static constexpr const char* kWorldMap = "GUIWorldMapWindow";
  static constexpr const char* kEpicPopup = "GUIQuestEpicPopUpWindow";

  std::vector<engine::Ref<GUIAdventureStageSlot>> m_Slots;
  engine::Ref<GUIAdventureStageInfo> m_Popup;
  engine::Ref<GUIAdventureQuestIcon> m_Quest;
  engine::Ref<GUIAdventurePageBtnCtrl> m_BottomBtnCtrl;
  engine::Ref<GUIStageStarReward> m_RewardWindow;
  engine::Ref<GUIKavraFont> AreaName;
  engine::Ref<GUIKavraFont> DiffName;
  engine::Ref<engine::Sprite> DiffSprite;
  engine::Ref<engine::TextureWidget> BG;
  engine::Ref<engine::GameObject> DiffButtonGroup;
  engine::Ref<GUIStageAreaReward> m_AreaReward;
  BOOST_DESCRIBE_CLASS(GUIAdventure, (),
                       (m_Slots, m_Popup, m_Quest, m_BottomBtnCtrl, m_RewardWindow, AreaName, DiffName, DiffSprite, BG,
                        DiffButtonGroup, m_AreaReward),
                       (), ())

  GUIAdventureData m_Container;
  Type_DifficultyBattle m_SelectDiff = Type_DifficultyBattle::Normal;
  std::map<Type_DifficultyBattle, bool> m_AllowDiff;
  std::vector<const DBC_Map_Area*> m_Area;
  std::vector<const DBC_Map_Stage*> m_Stages;
  int m_MaxIndex = 0;

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onSelect(engine::GameObject* go, bool bSelect) override;

  void InitializeData();
  void ShowData(int showIndex);
  void SetAllowDiff(const DBC_Map_Area& area);
  void OnNormal();
  void OnHard();
  void OnHell();
  void OnPrevDiff();
  void OnNextDiff();
  void OnLeftPage();
  void OnRightPage();
  void OnWorldMap();
  void OnShowReward() {}
  void OnShowRewardPanel(bool /*isShow*/) {}
  void CheckQuest(int32_t fieldId);
  void CheckReward(const DBC_Map_Area* area, Type_DifficultyBattle diff);
  bool BackEvt();
  void OnShowStageInfo(const GAdventureNpcData& data, Type_DifficultyBattle diff);

  // The page shown (the player data store's index).
  int CurrentPage() const;

 private:
  void SetDifficulty(Type_DifficultyBattle diff);
  void StepDiff(int step);
  void ClosePopup();
  int32_t m_FieldId = 0;
};
