/*
 * Draws the card reward of one area and difficulty and sends its claim. Begin stores the area and
 * difficulty, finds the reward row, counts the cleared stages and sets the buttons and the card.
 * OnConfirm checks that state again, remembers the item's name and sends the request. The
 * notifier's actions then finish the claim: ShowRewardPopup uses the remembered name once, and
 * RefreshUI runs Begin again with the stored area and difficulty.
 */
#include "ui/stage/reward/GUIStageAreaReward.h"

#include "core/GFormat.h"
#include "engine/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Map_Area.h"
#include "masterdata/tables/DBC_Map_Stage.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Reward_Area.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ModelEnums.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GRewardNotifyMgr.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"
#include "world/avatar/GAvatar.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Gives the NPC's field id for the difficulty. Any other difficulty gives 0, which ClearedStages
// takes as no field.
int32_t FieldOf(const DBC_Npc& npc, Type_DifficultyBattle diff) {
  switch (diff) {
    case Type_DifficultyBattle::Normal: return npc.FieldNormal;
    case Type_DifficultyBattle::Hard: return npc.FieldHard;
    case Type_DifficultyBattle::Hell: return npc.FieldHell;
    default: return 0;
  }
}

int Job() {
  const GPlayerData* me = GAvatar::FindPlayerData();
  return me ? me->Job : 0;
}

}  // namespace

// Goes from each stage to its NPC, then to the NPC's field at the difficulty, and counts the
// fields with clear info. A missing NPC row, a field of 0 or missing user data adds nothing:
// fields 11, 0 and 13 with a record for 11 only give 1.
int GUIStageAreaReward::ClearedStages(int32_t areaId, Type_DifficultyBattle diff) {
  GUserDataMgr* user = GUserDataMgr::Get();
  int cleared = 0;
  for (const DBC_Map_Stage* stage : DBC_Map_Stage::OfArea(areaId)) {
    const DBC_Npc* npc = DBC_Npc::GetById(stage->NPCID);
    const int32_t field = npc ? FieldOf(*npc, diff) : 0;
    if (field != 0 && user && user->GetStageClearInfo(field)) ++cleared;
  }
  return cleared;
}

void GUIStageAreaReward::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Each action is bound once and kept, so Unregister hands the notifier the same action that was
  // added here.
  if (!m_Refresh) m_Refresh = engine::Action::Bind(this, &GUIStageAreaReward::RefreshUI);
  if (!m_Popup) m_Popup = engine::Action::Bind(this, &GUIStageAreaReward::ShowRewardPopup);
  // RefreshUI runs Begin, which clears m_RewardItemName, so the popup action is added ahead of the
  // refresh. Run the other way round, ShowRewardPopup would find an empty name and show nothing.
  GRewardNotifyMgr::Get()->AddRefreshAction(m_Popup);
  GRewardNotifyMgr::Get()->AddRefreshAction(m_Refresh);
}

// Reached from both onClose and OnDestroy, so it has to bear being called twice and before the
// first show, when the actions are still empty. The actions are bound to this object and must not
// stay registered after it is gone.
void GUIStageAreaReward::Unregister() {
  if (!GRewardNotifyMgr::IsSafe()) return;
  if (m_Refresh) GRewardNotifyMgr::Get()->RemoveRefreshAction(m_Refresh);
  if (m_Popup) GRewardNotifyMgr::Get()->RemoveRefreshAction(m_Popup);
}

void GUIStageAreaReward::onClose() {
  GUIWndBase::onClose();
  Unregister();
}

void GUIStageAreaReward::OnDestroy() {
  Unregister();
  GUIWndBase::OnDestroy();
}

// Picks the card column by the player's job, 1 to 3. No reward row, no player data or another job
// gives 0.
int32_t GUIStageAreaReward::GetRewardCardID() const {
  if (!m_RewardData) return 0;
  switch (Job()) {
    case 1: return m_RewardData->Card_Warrior;
    case 2: return m_RewardData->Card_Magician;
    case 3: return m_RewardData->Card_Assassin;
    default: return 0;
  }
}

int32_t GUIStageAreaReward::GetRewardItemID() const {
  if (!m_RewardData) return 0;
  switch (Job()) {
    case 1: return m_RewardData->Item_Warrior;
    case 2: return m_RewardData->Item_Magician;
    case 3: return m_RewardData->Item_Assassin;
    default: return 0;
  }
}

void GUIStageAreaReward::Begin(const DBC_Map_Area* areaData, Type_DifficultyBattle diff) {
  m_RewardItemName.clear();
  m_AreaData = areaData;
  m_SelectDiff = diff;
  m_AllCleared = false;
  if (!areaData) return;
  const int32_t areaId = areaData->ID;
  m_RewardData = DBC_Reward_Area::First([&](const DBC_Reward_Area& r) {
    return r.MapArea == areaId && r.Difficulty == static_cast<int32_t>(diff);
  });
  engine::TextureWidget* icon = CardIcon.Get();
  if (!m_RewardData) {
    if (icon) icon->gameObject()->SetActive(false);
    return;
  }
  if (icon) icon->gameObject()->SetActive(true);
  const int cleared = ClearedStages(areaId, diff);
  const int total = static_cast<int>(DBC_Map_Stage::OfArea(areaId).size());
  // With 4 of 5 stages cleared, 4 >= 5 is false, so a claimable reward shows the disabled button.
  // An area without stages gives 0 >= 0 and counts as cleared.
  m_AllCleared = cleared >= total;
  if (GUIKavraFont* name = AreaName.Get()) name->SetText(std::string(areaData->AreaName()));
  if (GUIKavraFont* guide = GuideLabel.Get()) guide->SetText(Type_UIGameString::Map_Local_Area_ClearCount, cleared, total);
  GUserDataMgr* user = GUserDataMgr::Get();
  const bool claimable = user && user->IsCanGetReward(areaId, static_cast<int32_t>(diff));
  SetActive(Btn_ConfirmOn, claimable && m_AllCleared);
  SetActive(Btn_ConfirmOff, !(claimable && m_AllCleared));
  SetActive(CompleteGroup, !claimable);
  const DBC_Card* card = DBC_Card::GetById(GetRewardCardID());
  if (!card) return;
  if (GUIKavraFont* name = CardRewardName.Get()) name->SetText(std::string(card->CardName()));
  if (icon) GUITextureUtil::SetCardIcon(icon, card->IconName);
  // A CardRare of 3 turns on the stars at indexes 0, 1 and 2 and turns off the rest; the grid is
  // then laid out again for the new set.
  for (size_t k = 0; k < m_Stars.size(); ++k) SetActive(m_Stars[k], static_cast<int32_t>(k) < card->CardRare);
  if (engine::Grid* grid = m_Grid.Get()) grid->Reposition();
}

void GUIStageAreaReward::End() {
  if (engine::TextureWidget* icon = CardIcon.Get()) GUITextureUtil::FreeIcon(icon);
}

// m_AllCleared dates from the last Begin, while the claimable state is asked again at the press.
void GUIStageAreaReward::OnConfirm() {
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!m_AreaData || !m_RewardData || !user) return;
  // Only the enabled claim sends: claimable and every stage of the area cleared.
  if (!m_AllCleared || !user->IsCanGetReward(m_AreaData->ID, static_cast<int32_t>(m_SelectDiff))) return;
  const DBC_Item* item = DBC_Item::GetById(GetRewardItemID());
  if (!item) return;
  // Set just before the request: a name held here is what marks a claim as waiting for its
  // message.
  m_RewardItemName = item->ItemName();
  GTCPSender::OpenfieldReward(RewardCategoryType::StageArea, m_AreaData->ID, Type_ScenarioField{}, m_SelectDiff);
}

// Runs on every reward refresh, so an empty name means the refresh belongs to no claim of this
// part. Clearing the name afterwards keeps the next refresh from repeating the message.
void GUIStageAreaReward::ShowRewardPopup() {
  if (m_RewardItemName.empty()) return;
  GSystemMessageBox::Get()->Show(
      GFormat::Format("카드팩을 수령하였습니다.\n({0})\n우편함을 확인하세요", m_RewardItemName), 2.0f);
  m_RewardItemName.clear();
}

void GUIStageAreaReward::RefreshUI() { Begin(m_AreaData, m_SelectDiff); }

void GUIStageAreaReward::CARDZOOM() { GUIMgr::FadeUIOf(kCardWindow, {std::any(GetRewardCardID())}); }
