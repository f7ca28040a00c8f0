/*
 * Fills the stage detail panel from master data and the player's clear records. SetNPCID looks up
 * the NPC row and shows the panel, and onShow draws what is common to all difficulties, including
 * the stars. A tab change goes through onChangeSelectedTabItem to Fill, which draws one difficulty
 * and remembers it for On_Battle. The reward and monster cells are borrowed from their prefab
 * paths, so Fill returns the old ones before taking new ones and onClose returns the last.
 */
#include "ui/stage/GUIWndStageInfo.h"

#include <memory>
#include <string>

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"
#include "ui/stage/info/GUIInfoMgr.h"
#include "ui/stage/info/GUIInfoSlot_Monster.h"
#include "ui/widgets/GUICheckCtrl.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/tabs/GUIRadioCtrl.h"
#include "ui/widgets/tabs/GUIRadioItem.h"
#include "ui/framework/GUITabCtrl.h"
#include "ui/framework/GUITabItem.h"
#include "ui/widgets/texture/GUITextureUtil.h"
#include "world/GWorldWindows.h"
#include "world/avatar/GAvatar.h"

namespace {

// Null means no record is available: no user data, a field id of 0, or nothing found for the
// field.
std::shared_ptr<GStageClearInfo> ClearOf(int32_t fieldId) {
  GUserDataMgr* user = GUserDataMgr::Get();
  return user && fieldId ? user->GetStageClearInfo(fieldId) : nullptr;
}

// Selects item `index` of the group and shows `value` on its label.
void Pick(const engine::Ref<GUIRadioCtrl>& group, int index, int32_t value) {
  GUIRadioCtrl* ctrl = group.Get();
  if (!ctrl) return;
  ctrl->SetSelectedItemByIndex(index);
  // The label is looked up under the selected item, so the selection has to be made first.
  if (GUIRadioItem* item = ctrl->SelectedItem())
    if (GUIKavraFont* label = item->gameObject()->GetComponentInChildren<GUIKavraFont>(true))
      label->SetText(std::to_string(value));
}

int32_t FieldOf(const DBC_Npc& npc, Type_DifficultyBattle diff) {
  switch (diff) {
    case Type_DifficultyBattle::Normal: return npc.FieldNormal;
    case Type_DifficultyBattle::Hard: return npc.FieldHard;
    case Type_DifficultyBattle::Hell: return npc.FieldHell;
    // Id 0 stands for no field; ClearOf treats it the same way.
    default: return 0;
  }
}

void GiveBack(engine::Grid* grid, const GPrefabPath& path) {
  if (!grid) return;
  // The children are copied to a list first, because freeing a cell may change the child list
  // being walked.
  std::vector<engine::GameObject*> children;
  for (engine::Transform* child : grid->transform()->children()) children.push_back(child->gameObject());
  for (engine::GameObject* child : children) path.Free(child);
}

}  // namespace

// A gap of exactly 5 still counts as about equal. For a minimum level of 30, an avatar at 24 gives
// 0, at 25 to 35 gives 1, and at 36 gives 2.
int GUIWndStageInfo::LevelLook(int32_t minLevel, int32_t avatarLevel) {
  if (minLevel - avatarLevel > 5) return 0;
  if (avatarLevel - minLevel > 5) return 2;
  return 1;
}

void GUIWndStageInfo::onCreate() {
  GUIWndBase::onCreate();
  // UpdateStar finds its star root through this map, so it must be filled before the first
  // RefreshStarCount.
  m_mapStarRoot[Type_DifficultyBattle::Normal] = StarRoot_Normal;
  m_mapStarRoot[Type_DifficultyBattle::Hard] = StarRoot_Hard;
  m_mapStarRoot[Type_DifficultyBattle::Hell] = StarRoot_Hell;
  if (GUITabCtrl* tabs = TabCtrl_Difficulty.Get())
    tabs->onItemChange = [self = engine::Ref<GUIWndStageInfo>(this)](GUITabItem* item, bool on) {
      if (GUIWndStageInfo* part = self.Get()) part->onChangeSelectedTabItem(item, on);
    };
}

void GUIWndStageInfo::SetNPCID(int32_t id) {
  m_NPCID = id;
  m_tblNPC = DBC_Npc::GetById(id);
  gameObject()->SetActive(true);  // also before its first start
  onShow({});
}

void GUIWndStageInfo::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // An id without an NPC row closes the panel here, before the code below reads the row.
  if (!m_tblNPC) {
    Close(false);
    return;
  }
  if (GUITabCtrl* tabs = TabCtrl_Difficulty.Get()) tabs->SetSelectedItem(tabs->SelectedItem());
  if (engine::TextureWidget* face = NPCFace.Get()) GUITextureUtil::SetMonsterIcon(face, m_tblNPC->Icon);
  if (GUIKavraFont* name = MonsterName.Get()) name->SetText(std::string(m_tblNPC->NPCName()));
  if (GUIKavraFont* sub = MonsterPrevName.Get()) sub->SetText(std::string(m_tblNPC->SubName()));
  RefreshStarCount();
}

void GUIWndStageInfo::RefreshStarCount() {
  for (Type_DifficultyBattle d : {Type_DifficultyBattle::Normal, Type_DifficultyBattle::Hard, Type_DifficultyBattle::Hell})
    UpdateStar(d);
}

// Lights as many checks as the score, in child order. A score of 2 compares with 1, 2 and 3 and
// gives on, on, off. Without a clear record each check is switched off; without a field row the
// stars keep their state.
void GUIWndStageInfo::UpdateStar(Type_DifficultyBattle difficulty) {
  const DBC_Field* field = m_tblNPC ? DBC_Field::GetById(FieldOf(*m_tblNPC, difficulty)) : nullptr;
  const auto root = m_mapStarRoot.find(difficulty);
  if (!field || root == m_mapStarRoot.end()) {
    GLog::LogWarning("DBC_Field is Null");
    return;
  }
  std::shared_ptr<GStageClearInfo> info = ClearOf(field->ID);
  engine::GameObject* stars = root->second.Get();
  if (!stars) return;
  int position = 0;
  for (GUICheckCtrl* check : stars->GetComponentsInChildren<GUICheckCtrl>(true))
    check->ChangeState(info && info->Score >= ++position);
}

bool GUIWndStageInfo::onChangeSelectedTabItem(GUITabItem* Item, bool bSelect) {
  if (!bSelect || !Item || !GAvatar::IsCreated() || !m_tblNPC) return true;
  // Tabs are told apart by object name, so renaming one in the template needs the same change
  // here. An unknown name leaves the panel as it was.
  const std::string& name = Item->gameObject()->GetName();
  if (name == "TabBtn_Normal")
    Fill(m_tblNPC->FieldNormal, Type_DifficultyBattle::Normal);
  else if (name == "TabBtn_Hard")
    Fill(m_tblNPC->FieldHard, Type_DifficultyBattle::Hard);
  else if (name == "TabBtn_Hell")
    Fill(m_tblNPC->FieldHell, Type_DifficultyBattle::Hell);
  return true;
}

void GUIWndStageInfo::Fill(int32_t fieldId, Type_DifficultyBattle difficulty) {
  // Set before the row lookup, so On_Battle uses the chosen tab's difficulty even if the field row
  // is missing.
  m_eCurrentDifficulty = difficulty;
  const DBC_Field* field = DBC_Field::GetById(fieldId);
  if (!field) {
    GLog::LogWarning("DBC_Field is Null");
    return;
  }
  const GPlayerData* me = GAvatar::FindPlayerData();
  // Without player data the level counts as 0, so a minimum level of 6 or more gets look 0.
  Pick(reqLevel, LevelLook(field->MinLevel, me ? me->Level : 0), field->MinLevel);
  Pick(reqCombatPoint, 1, field->ReqPowerPoint);
  std::shared_ptr<GStageClearInfo> info = ClearOf(field->ID);
  // Index 1 is chosen from a score of 3 upwards; no record counts as not reached.
  if (GUIRadioCtrl* look = btnCombatType.Get()) look->SetSelectedItemByIndex(info && info->Score > 2 ? 1 : 0);
  m_listRewardItemID.clear();
  // Ids of 0 or below are unused places; skipping them leaves no gap in the grid.
  for (int32_t id : {field->GuideRewardItem01, field->GuideRewardItem02, field->GuideRewardItem03,
                     field->GuideRewardItem04, field->GuideRewardItem05, field->GuideRewardItem06})
    if (id > 0) m_listRewardItemID.push_back(id);
  m_listMonsterID.clear();
  for (int32_t id : {field->GuideMonster01, field->GuideMonster02, field->GuideMonster03, field->GuideMonster04,
                     field->GuideMonster05})
    if (id > 0) m_listMonsterID.push_back(id);
  // The previous stage's cells go back first; otherwise each tab change would add to them.
  RemoveGridItem();
  if (engine::Grid* grid = Grid_Reward.Get()) {
    for (int32_t id : m_listRewardItemID)
      if (engine::GameObject* go = RewardItem.GetInstance(grid->gameObject()))
        if (GUIItemSlot* slot = go->GetComponentInChildren<GUIItemSlot>(true)) {
          slot->SetInfobyTableId(id, 1);
          slot->SetSimplePopup();
        }
    // The layout runs once, after the last cell has been added.
    grid->Reposition();
  }
  if (engine::Grid* grid = Grid_Monster.Get()) {
    for (int32_t id : m_listMonsterID)
      if (engine::GameObject* go = MonsterItem.GetInstance(grid->gameObject()))
        if (GUIInfoSlot_Monster* face = go->GetComponentInChildren<GUIInfoSlot_Monster>(true)) face->UpdateData({std::any(id)});
    grid->Reposition();
  }
}

void GUIWndStageInfo::RemoveGridItem() {
  GiveBack(Grid_Reward.Get(), RewardItem);
  GiveBack(Grid_Monster.Get(), MonsterItem);
}

bool GUIWndStageInfo::onClick(engine::GameObject* go) {
  if (!go) return false;
  if (go->GetName() == "btnCombatToMove") {
    SearchAndEntry();
    return true;
  }
  if (go->GetName() == "btnCombat") {
    On_Battle();
    return true;
  }
  return false;
}

void GUIWndStageInfo::SearchAndEntry() {
  if (!m_tblNPC) return;
  // The search is started before closing, while the NPC row is certainly still at hand.
  GUIInfoMgr::SearchNpc(m_tblNPC->ID, true);
  CloseWindow(false);
}

void GUIWndStageInfo::On_Battle() {
  if (!m_tblNPC) return;
  GUIEntryCommonWindow::FadeEntry(
      StageEntryArgs{.npc = m_tblNPC, .difficulty = m_eCurrentDifficulty, .fixedLevel = true});
}

void GUIWndStageInfo::onClose() {
  GUIWndBase::onClose();
  RemoveGridItem();
}
