/*
 * Fills the stage popup from one adventure record and a difficulty, and carries out the player's
 * choice. SetInfo goes from the record to the NPC row, from there to the field id of the
 * difficulty and on to the field row, then picks the confirm button and fills in texts,
 * requirements and rewards. It keeps the record and difficulty in m_Data and m_Diff, which
 * OnMoveToNpc and OnBattle read later. Dispose gives back the icon and reward slots before each
 * refill and on close.
 */
#include "ui/stage/adventure/GUIAdventureStageInfo.h"

#include <string>

#include "core/EnumNames.h"
#include "core/GFormat.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"
#include "ui/stage/info/GUIInfoMgr.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemSlotType.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"
#include "world/GWorldWindows.h"
#include "world/avatar/GAvatar.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Activates the label as well as setting its text, because SetInfo hides the requirement labels
// beforehand.
void ShowNumber(const engine::Ref<GUIKavraFont>& font, int32_t value) {
  if (GUIKavraFont* f = font.Get()) {
    f->gameObject()->SetActive(true);
    f->SetText(std::to_string(value));
  }
}

void Hide(const engine::Ref<GUIKavraFont>& font) {
  if (GUIKavraFont* f = font.Get()) f->gameObject()->SetActive(false);
}

// SetInfo reads a null result, which is also what comes back without user data, as "not cleared".
std::shared_ptr<GStageClearInfo> ClearOf(int32_t fieldId) {
  GUserDataMgr* user = GUserDataMgr::Get();
  return user ? user->GetStageClearInfo(fieldId) : nullptr;
}

}  // namespace

void GUIAdventureStageInfo::onClose() {
  GUIWndBase::onClose();
  Dispose();
}

// Runs before every refill, so the slots of the previous stage do not pile up in the grid.
// Clearing m_RewardSlots keeps a second call from freeing the same slots again.
void GUIAdventureStageInfo::Dispose() {
  if (engine::TextureWidget* icon = Icon.Get()) GUITextureUtil::FreeIcon(icon);
  for (const engine::Ref<GUIItemSlot>& slot : m_RewardSlots)
    if (GUIItemSlot* s = slot.Get()) GItemIconMgr::FreeItemIcon(s);
  m_RewardSlots.clear();
}

// The popup is closed when this returns, so SetInfo leaves right after calling it.
void GUIAdventureStageInfo::Refuse(const std::string& text) {
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, std::string("확인"), text);
  Close(false);
}

void GUIAdventureStageInfo::SetInfo(const GAdventureNpcData* data, Type_DifficultyBattle diff) {
  Dispose();
  if (data)
    m_Data = *data;
  else
    m_Data.reset();
  m_Diff = diff;
  const DBC_Npc* npc = data ? DBC_Npc::GetById(data->NpcID) : nullptr;
  if (!npc) {
    Close(false);
    return;
  }
  gameObject()->SetActive(true);  // also before its first start
  int32_t fieldId = 0;
  switch (diff) {
    case Type_DifficultyBattle::Hell: fieldId = npc->FieldHell; break;
    case Type_DifficultyBattle::Hard: fieldId = npc->FieldHard; break;
    case Type_DifficultyBattle::Normal: fieldId = npc->FieldNormal; break;
    default: break;
  }
  // The id is 0 when the NPC row has no field for this difficulty, and also for a difficulty
  // outside the three cases, such as None.
  if (fieldId == 0) {
    Refuse(GFormat::Format("[기획팀에러] {0}몬스터의 {1} 필드가 없음", std::string(npc->NPCName()),
                           std::string(EnumName(diff))));
    return;
  }
  const DBC_Field* field = DBC_Field::GetById(fieldId);
  if (!field) {
    Refuse(GFormat::Format("[기획팀에러] 해당하는 필드가 없어요 FieldID = {0}", fieldId));
    return;
  }
  SetActive(ConfirmButton_Nothing, false);
  // A clear record of any score is enough to offer the fight button; the star count matters only
  // for the difficulty below.
  const bool cleared = ClearOf(fieldId) != nullptr;
  SetActive(ConfirmButton_FightTo, cleared);
  SetActive(ConfirmButton_MovoTo, !cleared);
  if (diff == Type_DifficultyBattle::Hard || diff == Type_DifficultyBattle::Hell) {
    const int32_t lowerId = diff == Type_DifficultyBattle::Hell ? npc->FieldHard : npc->FieldNormal;
    if (!DBC_Field::GetById(lowerId)) {
      Close(false);
      return;
    }
    std::shared_ptr<GStageClearInfo> lower = ClearOf(lowerId);
    // Overrides the buttons set above unless the lower difficulty has a score of exactly 3. For
    // Hell with FieldHard scored 2, both the fight and move buttons go and ConfirmButton_Nothing
    // appears. Normal has nothing below it and skips this check.
    if (!lower || lower->Score != 3) {
      SetActive(ConfirmButton_FightTo, false);
      SetActive(ConfirmButton_MovoTo, false);
      SetActive(ConfirmButton_Nothing, true);
    }
  }
  if (engine::TextureWidget* icon = Icon.Get()) GUITextureUtil::SetMonsterIcon(icon, npc->Icon);
  if (GUIKavraFont* title = NpcTitle.Get()) title->SetText(std::string(npc->SubName()));
  if (GUIKavraFont* name = NpcName.Get()) name->SetText(std::string(npc->NPCName()));
  // Both looks of each requirement are hidden first, since ShowNumber turns on only the chosen one
  // and the other could remain from the previous stage.
  for (const auto* font : {&ReqLevel_Fit, &ReqLevel_Hard, &ReqCombat_Fit, &ReqCombat_Hard}) Hide(*font);
  const GPlayerData* me = GAvatar::FindPlayerData();
  // Equality meets the requirement: with MinLevel 30, level 30 shows ReqLevel_Fit and level 29
  // shows ReqLevel_Hard. Without player data, level and combat power both count as 0.
  ShowNumber((me ? me->Level : 0) < field->MinLevel ? ReqLevel_Hard : ReqLevel_Fit, field->MinLevel);
  ShowNumber((me ? me->CombatPoint : 0) < field->ReqPowerPoint ? ReqCombat_Hard : ReqCombat_Fit, field->ReqPowerPoint);
  if (GUIKavraFont* conceptLabel = StageConcept.Get()) conceptLabel->SetText(std::string(field->StageConcept()));
  if (GUIKavraFont* guide = StageGuide.Get())
    guide->SetText(std::string(field->StageGuide01()) + std::string(field->StageGuide02()));
  engine::Table* grid = RewardItemGrid.Get();
  for (int32_t id : {field->GuideRewardItem01, field->GuideRewardItem02, field->GuideRewardItem03,
                     field->GuideRewardItem04, field->GuideRewardItem05, field->GuideRewardItem06}) {
    // An id of 0 or below means no reward in that column, so a field may show fewer than six
    // slots.
    if (id <= 0 || !grid) continue;
    GUIItemSlot* slot = GItemIconMgr::AllocItemIcon(GItemSlotType::Small, grid->gameObject(), nullptr);
    if (!slot) continue;
    slot->SetSimplePopup();
    slot->SetInfobyTableId(id, 1);
    // Remembered so that Dispose can hand the slot back to GItemIconMgr.
    m_RewardSlots.emplace_back(slot);
  }
  if (grid) grid->Reposition();
}

void GUIAdventureStageInfo::OnMoveToNpc() {
  if (!m_Data) return;
  // The difficulty is left with the entry manager because SearchNpc is not passed it.
  if (GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get()) entry->SetReservedLv(m_Diff);
  GUIInfoMgr::SearchNpc(m_Data->NpcID, true);
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->CloseUIByName(kAdventureWindow, false);
}

void GUIAdventureStageInfo::OnBattle() {
  // Only the record is kept between calls, so the NPC row is looked up again; without a record or
  // row no entry starts.
  const DBC_Npc* npc = m_Data ? DBC_Npc::GetById(m_Data->NpcID) : nullptr;
  if (!npc) return;
  GUIEntryCommonWindow::FadeEntry(StageEntryArgs{.npc = npc, .difficulty = m_Diff, .fixedLevel = true});
}
