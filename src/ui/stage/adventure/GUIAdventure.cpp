/*
 * Turns the open field's stage rows and the player's clear scores into records, then draws one
 * area's records into the slots. Opening the window runs InitializeData before ShowData, because
 * drawing reads the area list, the records and the cleared difficulty prepared there. The page and
 * difficulty buttons change only the index or the selection and call ShowData again, without
 * rebuilding the records. A slot tap comes back through OnShowStageInfo, which fills the popup;
 * BackEvt, onSelect and onClose put it away again.
 */
#include "ui/stage/adventure/GUIAdventure.h"

#include <algorithm>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/enumtables/DBC_Type_DifficultyBattle.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Map_Area.h"
#include "masterdata/tables/DBC_Map_Stage.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Quest.h"
#include "net/protocol/GQuestData.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"
#include "stage/missions/GQuestMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/adventure/GUIAdventurePageBtnCtrl.h"
#include "ui/stage/adventure/GUIAdventureQuestIcon.h"
#include "ui/stage/adventure/GUIAdventureStageInfo.h"
#include "ui/stage/adventure/GUIAdventureStageSlot.h"
#include "ui/stage/reward/GUIStageAreaReward.h"
#include "ui/stage/reward/GUIStageStarReward.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

namespace {

constexpr Type_DifficultyBattle kOrder[] = {Type_DifficultyBattle::Normal, Type_DifficultyBattle::Hard,
                                            Type_DifficultyBattle::Hell};

// A missing player store, a field id of 0 and a field without clear info all score 0, so callers
// need no checks of their own.
int32_t Score(int32_t fieldId) {
  GUserDataMgr* user = GUserDataMgr::Get();
  std::shared_ptr<GStageClearInfo> info = user && fieldId ? user->GetStageClearInfo(fieldId) : nullptr;
  return info ? info->Score : 0;
}

int32_t FieldAt(const GAdventureNpcData& d, Type_DifficultyBattle diff) {
  switch (diff) {
    case Type_DifficultyBattle::Normal: return d.NormalFieldId;
    case Type_DifficultyBattle::Hard: return d.HardFieldId;
    case Type_DifficultyBattle::Hell: return d.HellFieldId;
    default: return 0;
  }
}

}  // namespace

void GUIAdventure::onInitialize() {
  GUIWndBase::onInitialize();
  m_AllowDiff.clear();
  // With every entry false, StepDiff does nothing until SetAllowDiff has run for an area.
  for (Type_DifficultyBattle d : kOrder) m_AllowDiff[d] = false;
}

int GUIAdventure::CurrentPage() const {
  GUserDataMgr* user = GUserDataMgr::Get();
  return user ? user->m_AdventureSelectIndex : 0;
}

void GUIAdventure::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  ClosePopup();
  InitializeData();
  ShowData(CurrentPage());
}

void GUIAdventure::ClosePopup() {
  if (GUIAdventureStageInfo* popup = m_Popup.Get(); popup && popup->gameObject()->activeSelf()) popup->Close(false);
}

void GUIAdventure::InitializeData() {
  GUserDataMgr* user = GUserDataMgr::Get();
  const DBC_Field* field = user ? user->GetFieldTable() : nullptr;
  // The field table row's id wins; without a row the player's current field id is used, and
  // without a player store the id is 0.
  m_FieldId = field ? field->ID : (user ? user->GetCurrentField() : 0);
  // onShow reads the page index only after this, so a reset for a new field already applies to the
  // page about to be drawn.
  if (user && m_FieldId != user->m_OldOpenFieldID) {
    user->m_OldOpenFieldID = m_FieldId;
    user->m_AdventureSelectIndex = 0;
  }
  // The order of this list is the page order: ShowData uses the page index directly as a position
  // in it.
  m_Area = DBC_Map_Area::OfField(m_FieldId);
  m_Stages = DBC_Map_Stage::OfField(m_FieldId);
  m_Container.Initialize();
  for (const DBC_Map_Stage* stage : m_Stages) {
    GAdventureNpcData d;
    d.NpcID = stage->NPCID;
    d.PortalID = stage->PotalID;
    d.StageNumber = stage->StageNumber;
    d.AreaID = stage->MapArea;
    d.StageId = stage->ID;
    if (const DBC_Npc* npc = DBC_Npc::GetById(stage->NPCID)) {
      d.NormalFieldId = npc->FieldNormal;
      d.HardFieldId = npc->FieldHard;
      d.HellFieldId = npc->FieldHell;
    }
    d.NormalScore = Score(d.NormalFieldId);
    d.HardScore = Score(d.HardFieldId);
    d.HellScore = Score(d.HellFieldId);
    // Finds the position of the stage's area in the page list. With area ids 11, 12 and 13, a
    // stage in area 13 gets index 2; a stage whose area is not listed gets -1.
    const auto area = std::find_if(m_Area.begin(), m_Area.end(),
                                   [&](const DBC_Map_Area* a) { return a->ID == stage->MapArea; });
    d.AreaIndex = area == m_Area.end() ? -1 : static_cast<int32_t>(area - m_Area.begin());
    m_Container.AddData(d);
  }
  m_MaxIndex = static_cast<int>(m_Area.size());
  if (GUIAdventurePageBtnCtrl* pages = m_BottomBtnCtrl.Get()) pages->Initialize(m_MaxIndex);
  if (GUIStageStarReward* stars = m_RewardWindow.Get()) stars->Begin(m_FieldId);
  // None tells the next SetAllowDiff to pick a difficulty. Turning pages does not come through
  // here, so the selection carries over from page to page.
  m_SelectDiff = Type_DifficultyBattle::None;
}

void GUIAdventure::SetAllowDiff(const DBC_Map_Area& area) {
  m_AllowDiff[Type_DifficultyBattle::Normal] = area.Normal;
  m_AllowDiff[Type_DifficultyBattle::Hard] = area.Hard;
  m_AllowDiff[Type_DifficultyBattle::Hell] = area.Hell;
  int allowed = 0;
  // Walks from Normal to Hell and fills the selection only while it is still None. If only Hard
  // and Hell are allowed, Hard is picked and the count is 2, so the switch buttons show; with a
  // count of 1 or 0 they are hidden.
  for (Type_DifficultyBattle d : kOrder) {
    if (!m_AllowDiff[d]) continue;
    ++allowed;
    if (m_SelectDiff == Type_DifficultyBattle::None) m_SelectDiff = d;
  }
  if (engine::GameObject* buttons = DiffButtonGroup.Get()) buttons->SetActive(allowed > 1);
}

void GUIAdventure::ShowData(int showIndex) {
  // Also covers a field with no areas, where even page 0 is out of range and nothing is drawn.
  if (showIndex < 0 || showIndex >= static_cast<int>(m_Area.size())) return;
  const DBC_Map_Area* area = m_Area[static_cast<size_t>(showIndex)];
  if (engine::TextureWidget* bg = BG.Get()) GUITextureUtil::SetAdventureBG(bg, area->Adventure_BG);
  // Must come before the slots are filled, since it may set the difficulty that they and the name
  // lookup below read.
  SetAllowDiff(*area);
  if (GUIKavraFont* name = AreaName.Get()) name->SetText(std::string(area->AreaName()));
  std::vector<GAdventureNpcData> records = m_Container.GetNpcDataByAreaId(area->ID);
  if (records.empty()) return;
  if (GUIAdventurePageBtnCtrl* pages = m_BottomBtnCtrl.Get()) pages->On(showIndex);
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    GUIAdventureStageSlot* slot = m_Slots[i].Get();
    if (!slot) continue;
    slot->Close(false);
    // The callback holds a raw pointer to this window, so the window has to outlive any call the
    // slot makes through it.
    slot->SetAction([this](const GAdventureNpcData& d, Type_DifficultyBattle diff) { OnShowStageInfo(d, diff); });
    // Slots past the last record get null: with 3 records and 5 slots, the last two are empty. The
    // pointer leads into a local vector and is valid only until ShowData returns.
    slot->SetInfo(i < records.size() ? &records[i] : nullptr, m_SelectDiff);
    const DBC_Type_DifficultyBattle* row = DBC_Type_DifficultyBattle::GetById(static_cast<uint8_t>(m_SelectDiff));
    if (!row) return;
    if (GUIKavraFont* diffName = DiffName.Get()) diffName->SetText(std::string(row->Name()));
    if (engine::Sprite* icon = DiffSprite.Get()) icon->SetSpriteName(row->Icon);
  }
  // The stage after the highest one cleared at the shown difficulty.
  std::vector<GAdventureNpcData> byNumber = records;
  // Descending order makes the first cleared record the highest one. If stages 1 and 3 of 5 are
  // cleared, the search stops at 3 and the slot for stage 4 gets the effect, while the gap at 2 is
  // ignored.
  std::stable_sort(byNumber.begin(), byNumber.end(),
                   [](const GAdventureNpcData& a, const GAdventureNpcData& b) { return a.StageNumber > b.StageNumber; });
  GUserDataMgr* user = GUserDataMgr::Get();
  const auto highest = std::find_if(byNumber.begin(), byNumber.end(), [&](const GAdventureNpcData& d) {
    return DBC_Npc::GetById(d.NpcID) && user && user->GetStageClearInfo(FieldAt(d, m_SelectDiff));
  });
  // With nothing cleared no slot is marked, and the same holds when the highest cleared stage is
  // the last on the page. The m_Data test skips empty slots before their stage number is read.
  if (highest != byNumber.end())
    for (const engine::Ref<GUIAdventureStageSlot>& ref : m_Slots)
      if (GUIAdventureStageSlot* slot = ref.Get(); slot && slot->m_Data && slot->GetStageNumber() == highest->StageNumber + 1)
        slot->SetNextEffect();
  CheckReward(area, m_SelectDiff);
  CheckQuest(m_FieldId);
}

void GUIAdventure::CheckReward(const DBC_Map_Area* area, Type_DifficultyBattle diff) {
  if (GUIStageAreaReward* reward = m_AreaReward.Get()) reward->Begin(area, diff);
}

void GUIAdventure::CheckQuest(int32_t fieldId) {
  GUIAdventureQuestIcon* mark = m_Quest.Get();
  if (!mark) return;
  // Hidden first, so every early return below, and a page without the quest's stage, leaves no
  // marker from an earlier page.
  mark->gameObject()->SetActive(false);
  const GQuestData* quest = GQuestMgr::IsSafe() ? GQuestMgr::Get()->GetCurData() : nullptr;
  const DBC_Quest* row = quest ? DBC_Quest::GetById(quest->QuestId) : nullptr;
  if (!row || row->OpenFieldID != fieldId) return;
  const int64_t number = DBC_Map_Stage::StageNumberOfCheckStage(row->CheckStage, row->OpenFieldID);
  for (const engine::Ref<GUIAdventureStageSlot>& ref : m_Slots) {
    GUIAdventureStageSlot* slot = ref.Get();
    if (!slot || !slot->GetQuestStage(row->CheckStage, static_cast<int32_t>(number))) continue;
    mark->gameObject()->SetActive(true);
    // There is one marker for the whole window, so it is moved under the matching slot and its
    // local position zeroed to sit at that slot's origin. The return then keeps it on the first
    // match.
    mark->transform()->SetParent(slot->transform(), false);
    mark->transform()->SetLocalPosition({0, 0, 0});
    mark->SetStatus(quest->CompleteStatus);
    return;
  }
}

// The choice survives the redraw because SetAllowDiff replaces only None.
void GUIAdventure::SetDifficulty(Type_DifficultyBattle diff) {
  m_SelectDiff = diff;
  ShowData(CurrentPage());
}

void GUIAdventure::OnNormal() { SetDifficulty(Type_DifficultyBattle::Normal); }
void GUIAdventure::OnHard() { SetDifficulty(Type_DifficultyBattle::Hard); }
void GUIAdventure::OnHell() { SetDifficulty(Type_DifficultyBattle::Hell); }

void GUIAdventure::StepDiff(int step) {
  // Without this check the loop below would run out and select a difficulty that is not allowed.
  if (std::none_of(std::begin(kOrder), std::end(kOrder), [&](Type_DifficultyBattle d) { return m_AllowDiff[d]; }))
    return;
  int d = static_cast<int>(m_SelectDiff);
  // Three steps visit each value from 1 to 3 once and end on the starting one. Stepping +1 from 3
  // gives 4, which wraps to 1; if 1 is not allowed, the next try is 2. When only the current
  // difficulty is allowed, the third step lands back on it.
  for (int i = 0; i < 3; ++i) {
    d += step;
    if (d < 1) d = 3;
    if (d > 3) d = 1;
    if (m_AllowDiff[static_cast<Type_DifficultyBattle>(d)]) break;
  }
  SetDifficulty(static_cast<Type_DifficultyBattle>(d));
}

void GUIAdventure::OnPrevDiff() { StepDiff(-1); }
void GUIAdventure::OnNextDiff() { StepDiff(+1); }

void GUIAdventure::OnLeftPage() {
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!user) return;
  user->m_AdventureSelectIndex = std::max(user->m_AdventureSelectIndex - 1, 0);
  ShowData(user->m_AdventureSelectIndex);
}

void GUIAdventure::OnRightPage() {
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!user) return;
  // The outer max matters when there are no areas: min(1, -1) gives -1, which is raised to 0. With
  // 3 pages, stepping right from index 2 stays at 2.
  user->m_AdventureSelectIndex = std::max(std::min(user->m_AdventureSelectIndex + 1, m_MaxIndex - 1), 0);
  ShowData(user->m_AdventureSelectIndex);
}

void GUIAdventure::OnWorldMap() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUIByName(kWorldMap, {});
}

// Returns false only when it has closed an open popup, and true when there was nothing to close.
bool GUIAdventure::BackEvt() {
  GUIAdventureStageInfo* popup = m_Popup.Get();
  if (!popup || !popup->gameObject()->activeSelf()) return true;
  popup->Close(false);
  for (const engine::Ref<GUIAdventureStageSlot>& slot : m_Slots)
    if (GUIAdventureStageSlot* s = slot.Get()) s->EndSelectEffect();
  return false;
}

bool GUIAdventure::onSelect(engine::GameObject* go, bool bSelect) {
  GUIAdventureStageInfo* popup = m_Popup.Get();
  // Closes the popup on a selection outside it. Deselection, a null object, the popup itself and
  // anything below it in the hierarchy are left out, so its own buttons keep working.
  if (popup && popup->gameObject()->activeSelf() && bSelect && go && go != popup->gameObject() &&
      !go->transform()->IsChildOf(popup->transform())) {
    popup->Close(false);
    for (const engine::Ref<GUIAdventureStageSlot>& slot : m_Slots)
      if (GUIAdventureStageSlot* s = slot.Get()) s->EndSelectEffect();
  }
  return true;
}

void GUIAdventure::OnShowStageInfo(const GAdventureNpcData& data, Type_DifficultyBattle diff) {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUIByName(kEpicPopup, false);
  if (GUIAdventureStageInfo* popup = m_Popup.Get()) popup->SetInfo(&data, diff);
}

void GUIAdventure::onClose() {
  GUIWndBase::onClose();
  // Gives back the background set by ShowData, which sets it again the next time a page is drawn.
  if (engine::TextureWidget* bg = BG.Get()) GUITextureUtil::FreeIcon(bg);
  if (GUIStageAreaReward* reward = m_AreaReward.Get()) reward->End();
  for (const engine::Ref<GUIAdventureStageSlot>& ref : m_Slots)
    if (GUIAdventureStageSlot* slot = ref.Get()) {
      slot->Close(false);
      slot->RemoveGray();
    }
  ClosePopup();
}
