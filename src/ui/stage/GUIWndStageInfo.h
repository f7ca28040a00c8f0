#pragma once
// A stage NPC in detail: its face and names, a tab per difficulty with the
// star score of that stage, the level asked for (three looks: well above,
// about, well below the avatar's level), the combat power asked for, the
// guide rewards and guide monsters of the chosen stage, the fight button's
// look (three stars or not), and the search and fight buttons.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Object.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "ui/framework/GPrefabPath.h"
#include "ui/framework/GUIWndBase.h"

class DBC_Npc;
class GUIKavraFont;
class GUIRadioCtrl;
class GUITabCtrl;
namespace engine {
class GameObject;
class Grid;
class TextureWidget;
}  // namespace engine

class GUIWndStageInfo : public GUIWndBase {
 public:

  engine::Ref<engine::TextureWidget> NPCFace;
  engine::Ref<GUIKavraFont> MonsterName;
  engine::Ref<GUIKavraFont> MonsterPrevName;
  engine::Ref<GUIRadioCtrl> reqLevel;
  engine::Ref<GUIRadioCtrl> reqCombatPoint;
  engine::Ref<engine::Grid> Grid_Monster;
  GPrefabPath MonsterItem;
  engine::Ref<engine::Grid> Grid_Reward;
  GPrefabPath RewardItem;
  engine::Ref<GUIRadioCtrl> btnCombatType;
  engine::Ref<GUITabCtrl> TabCtrl_Difficulty;
  engine::Ref<engine::GameObject> StarRoot_Normal;
  engine::Ref<engine::GameObject> StarRoot_Hard;
  engine::Ref<engine::GameObject> StarRoot_Hell;
  BOOST_DESCRIBE_CLASS(GUIWndStageInfo, (),
                       (NPCFace, MonsterName, MonsterPrevName, reqLevel, reqCombatPoint, Grid_Monster, MonsterItem,
                        Grid_Reward, RewardItem, btnCombatType, TabCtrl_Difficulty, StarRoot_Normal, StarRoot_Hard,
                        StarRoot_Hell),
                       (), ())

  std::map<Type_DifficultyBattle, engine::Ref<engine::GameObject>> m_mapStarRoot;
  std::vector<int32_t> m_listRewardItemID;
  std::vector<int32_t> m_listMonsterID;
  int32_t m_NPCID = -1;
  const DBC_Npc* m_tblNPC = nullptr;
  Type_DifficultyBattle m_eCurrentDifficulty = Type_DifficultyBattle::Normal;

  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  bool onClick(engine::GameObject* go) override;
  bool onChangeSelectedTabItem(GUITabItem* Item, bool bSelect) override;

  int32_t NPCID() const { return m_NPCID; }
  void SetNPCID(int32_t id);
  void RefreshStarCount();
  void UpdateStar(Type_DifficultyBattle difficulty);
  void RemoveGridItem();
  void SearchAndEntry();
  void On_Battle();

  // The look of the level asked for: 0 more than 5 above the avatar's level,
  // 2 more than 5 below, else 1.
  static int LevelLook(int32_t minLevel, int32_t avatarLevel);

 private:
  void Fill(int32_t fieldId, Type_DifficultyBattle difficulty);
};
