/*
 * Puts a quest's rewards and NPC portrait into a popup, takes them out again and leads the player
 * to the quest's field. ShowItem takes icons from the shared icon manager and keeps two handles,
 * one for the fixed reward and one for the job rewards; CloseItem gives both back, before each
 * refill and on closing. The way to the field is static and uses no popup state: ConfirmMove asks,
 * and its OK button runs MoveField, which looks up the active quest itself.
 */
#include "ui/quest/GUIQuest_PopupBase.h"

#include <array>

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Quest.h"
#include "masterdata/types/Type_Job.h"
#include "net/GTCPSender.h"
#include "player/GUserDataMgr.h"
#include "stage/missions/GQuestMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/stage/adventure/GUIWindowAdventure.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

struct JobReward {
  int32_t id = 0;
  int32_t count = 0;
};

// The three rewards of the job in reward order; none for a job outside 1 to 3.
bool JobRewards(const DBC_Quest& q, Type_Job job, std::array<JobReward, 3>& out) {
  // The reward columns are separate per job, so the job picks the set. For a job without a set,
  // out is not written and the caller must not read it.
  switch (job) {
    case Type_Job::Warrior:
      out = {{{q.RewardItem_Warrior01, q.RewardItemCount_Warrior01},
              {q.RewardItem_Warrior02, q.RewardItemCount_Warrior02},
              {q.RewardItem_Warrior03, q.RewardItemCount_Warrior03}}};
      return true;
    case Type_Job::Magician:
      out = {{{q.RewardItem_Magician01, q.RewardItemCount_Magician01},
              {q.RewardItem_Magician02, q.RewardItemCount_Magician02},
              {q.RewardItem_Magician03, q.RewardItemCount_Magician03}}};
      return true;
    case Type_Job::Assassin:
      out = {{{q.RewardItem_Assassin01, q.RewardItemCount_Assassin01},
              {q.RewardItem_Assassin02, q.RewardItemCount_Assassin02},
              {q.RewardItem_Assassin03, q.RewardItemCount_Assassin03}}};
      return true;
    default: GLog::LogWarning("Job is not Correct"); return false;
  }
}

}  // namespace

void GUIQuest_PopupBase::onInitialize() {
  GUIWndBase::onInitialize();
  m_PortraitPath = GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Npc_BigSquare);
  // The portrait control outlives a single showing, so it is set up only if that has not happened
  // yet.
  if (!m_PortraitUICtrl.m_IsInit) m_PortraitUICtrl.Initialize(1);
}

void GUIQuest_PopupBase::onClose() {
  // The icons and the portrait are given back before the base class closes the window.
  CloseItem();
  m_PortraitUICtrl.Close();
  GUIWndBase::onClose();
}

// Both handles go back to -1 even when the icon manager is already gone, so a later call cannot
// free an old handle a second time.
void GUIQuest_PopupBase::CloseItem() {
  if (GItemIconMgr* icons = GItemIconMgr::Get()) {
    icons->FreeIcon(m_SlotsIndex);
    icons->FreeIcon(m_SlotIndex);
  }
  m_SlotsIndex = -1;
  m_SlotIndex = -1;
}

void GUIQuest_PopupBase::ShowItem(const DBC_Quest& quest) {
  // The handles are overwritten below, so the icons they stand for must be freed first or they
  // could no longer be reached.
  CloseItem();
  GItemIconMgr* icons = GItemIconMgr::Get();
  if (!icons) return;
  m_SlotIndex = icons->AllocIcon(quest.RewardItem_Main, GItemSlotType::Medium, m_FixedRewardDummy.Get(),
                                 quest.RewardItemCount_Main);
  if (const DBC_Item* item = DBC_Item::GetById(quest.RewardItem_Main))
    if (GUIKavraFont* name = m_FixedRewardName.Get()) name->SetText(item->ItemName());

  // Slots a former showing left under the grid go back to the pool.
  if (engine::GameObject* grid = m_JobRewardDummy.Get()) {
    engine::Transform* t = grid->transform();
    // Walks from the last child to the first, so a child that leaves the grid while its slot is
    // freed does not shift those still to be visited.
    for (int i = t->childCount() - 1; i >= 0; --i)
      if (engine::Transform* child = t->GetChild(i))
        if (GUIItemSlot* slot = child->gameObject()->GetComponentInChildren<GUIItemSlot>())
          GItemIconMgr::FreeItemIcon(slot);
  }

  // Without an avatar the job is the zero value, which JobRewards refuses. The fixed reward is
  // already shown by then, no job icons are taken and m_SlotsIndex stays -1.
  const Type_Job job = GAvatar::IsCreated() ? GAvatar::Get()->GetJob() : Type_Job{};
  std::array<JobReward, 3> rewards;
  if (!JobRewards(quest, job, rewards)) return;
  std::vector<int> ids, counts;
  for (size_t i = 0; i < rewards.size(); ++i) {
    // The id and count are added before the row is looked up, so the lists keep all three entries
    // in reward order. If the second reward has no row, its label keeps its text and the third
    // still lands in m_ItemTypes[2].
    ids.push_back(rewards[i].id);
    counts.push_back(rewards[i].count);
    const DBC_Item* item = DBC_Item::GetById(rewards[i].id);
    if (!item) {
      GLog::LogWarning("DBC_Item does not exist Id : {0}", rewards[i].id);
      continue;
    }
    // The label list is filled from the prefab and may be shorter than the three rewards.
    if (i < m_ItemTypes.size())
      if (GUIKavraFont* label = m_ItemTypes[i].Get()) label->SetText(item->ItemName());
  }
  // One handle covers the whole group of job icons, unlike m_SlotIndex, which stands for the
  // single fixed reward.
  m_SlotsIndex = icons->AllocIcons(ids, GItemSlotType::Medium, m_JobRewardDummy.Get(), &counts);
}

void GUIQuest_PopupBase::ShowPortrait(const DBC_Quest& quest) {
  m_PortraitUICtrl.Show(std::any(quest.QuestNPC), m_PortraitPath, m_PortraitDummy.Get(), false);
}

// Without user data the answer is false, so callers take the way through ConfirmMove.
bool GUIQuest_PopupBase::InQuestField(const DBC_Quest& quest) {
  const GUserDataMgr* users = GUserDataMgr::GetIfSafe();
  return users && users->GetCurrentField() == quest.OpenFieldID;
}

void GUIQuest_PopupBase::ConfirmMove(const DBC_Quest& quest) {
  const DBC_Field* field = DBC_Field::GetById(quest.OpenFieldID);
  if (!field) {
    GLog::LogWarning("DBC_Field does not exist Id : {0}", quest.OpenFieldID);
    return;
  }
  // The question names the field by its stage title, which is why the field's row is needed before
  // anything is asked.
  const std::string text =
      GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Quest_InfoWindow_StartText, field->StageTitle());
  GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning, text, [] { MoveField(); });
}

void GUIQuest_PopupBase::MoveField() {
  GQuestMgr* quests = GQuestMgr::Get();
  const GQuestData* active = quests ? quests->GetActiveData() : nullptr;
  // No quest manager or no active quest gives id 0, which then goes through the same failed-lookup
  // warning as a wrong id.
  const int32_t id = active ? active->QuestId : 0;
  const DBC_Quest* quest = DBC_Quest::GetById(id);
  if (!quest) {
    GLog::LogWarning("Quest id is wrong or Table is wrong. QuestID :{0}", id);
    return;
  }
  // Set before the request goes out, so the flag is already in place when the new field arrives.
  quests->SetAutoStateExec(true);
  GTCPSender::MoveOpenField(quest->OpenFieldID);
}

void GUIQuest_PopupBase::CloseAdventure() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWindowAdventure>(false);
}
