/*
 * Works out which milestone of a reward track comes next and draws it. SetRewardInfo reads the
 * received count from GUserDataMgr, finds the row of the next step in the table for the category,
 * sets the confirm button, stores the result in rewards and ends in InitializeInfo, which fills
 * the labels, icon and gauge from it. onShow registers for reward notices, and onClose undoes
 * that, clears rewards and frees the icon. A derived window has to supply the progress count,
 * since it is not looked up here.
 */
#include "ui/widgets/GRewardBase.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/Widget.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_RewardStep.h"
#include "masterdata/tables/DBC_Reward_ArenaEntry.h"
#include "masterdata/tables/DBC_Reward_StageStar.h"
#include "masterdata/tables/DBC_Reward_StageVenture.h"
#include "masterdata/tables/DBC_Reward_TrainStar.h"
#include "net/protocol/GPlayerData.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GRewardNotifyMgr.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/stage/reward/GUIReward.h"
#include "ui/stage/reward/GUIWindowReward.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  return texts ? texts->FormatByUIString(id) : std::string();
}

// The row's item and count of the local player's job; {0, 0} for no job.
template <class Row>
std::pair<int32_t, int32_t> JobItem(const Row& row) {
  const GPlayerData* player = GAvatar::FindPlayerData();
  switch (player ? player->Job : 0) {
    case 1: return {row.RewardItem_Warrior, row.ItemCount_Warrior};
    case 2: return {row.RewardItem_Magician, row.ItemCount_Magician};
    case 3: return {row.RewardItem_Assassin, row.ItemCount_Assassin};
    default: return {0, 0};
  }
}

// The step shown next: received + 1 while below the number of rows, else the last.
int32_t NextIndex(int32_t received, int64_t rows) {
  // With 5 rows, 3 received gives step 4, while 5 received stays at 5, so a finished track goes on
  // showing its last milestone.
  return received < rows ? received + 1 : static_cast<int32_t>(rows);
}

}  // namespace

void GRewardBase::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // The action is bound once and kept, so that Unregister removes the very action that was added
  // here.
  if (!m_CompletePopup) m_CompletePopup = engine::Action::Bind(this, &GRewardBase::RewardCompletePopup);
  GRewardNotifyMgr::Get()->AddRefreshAction(m_CompletePopup);
}

// Runs from both onClose and OnDestroy, so it has to cope with an action never bound and with a
// notify manager that is already gone.
void GRewardBase::Unregister() {
  if (m_CompletePopup && GRewardNotifyMgr::IsSafe()) GRewardNotifyMgr::Get()->RemoveRefreshAction(m_CompletePopup);
}

void GRewardBase::onClose() {
  GUIWndBase::onClose();
  Unregister();
  rewards.Clear();
  m_Gauge.ClearGauge(this);
  if (GUIItemSlot* icon = ItemIcon.Get()) {
    GItemIconMgr::FreeItemIcon(icon);
    // Emptying the reference makes InitItemIcon take a new slot at the next show instead of using
    // the one given back.
    ItemIcon.Reset();
  }
}

void GRewardBase::OnDestroy() {
  Unregister();
  GUIWndBase::OnDestroy();
}

// The categories follow one pattern: received count, number of rows, next step, its row, then the
// required count and the job's item. The track is finished once received reaches rows. Without
// user data or a matching row the call ends before the button, labels or rewards change.
void GRewardBase::SetRewardInfo(RewardCategoryType type, int gaugeMaxWidth, int curCount, int fieldId) {
  m_QuestStringValue.clear();
  m_GaugeMaxWidth = gaugeMaxWidth;
  currentCount = curCount;
  gaugeString = Type_UIGameString::Contents_Train_StarCount;
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!user) return;

  int32_t required = 0, rowId = 0;
  int64_t rows = 0;
  int32_t received = 0;
  std::pair<int32_t, int32_t> item;
  switch (type) {
    case RewardCategoryType::Train: {
      received = user->GetTrainRewardIndex();
      rows = DBC_Reward_TrainStar::RawCount();
      rewardIndex = NextIndex(received, rows);
      // Here the step number is used directly as the row id, so the ids of this table must run
      // from 1 without gaps.
      const DBC_Reward_TrainStar* row = DBC_Reward_TrainStar::GetById(rewardIndex);
      if (!row) return;
      required = row->StarNumber;
      SetButtonActive(currentCount, required, received >= rows);
      questString = UIText(Type_UIGameString::Mode_Train_Main_StarObject);
      rowId = row->ID;
      item = JobItem(*row);
      break;
    }
    case RewardCategoryType::StageStar: {
      received = user->GetOpenfieldRewardIndex(RewardCategoryType::StageStar, fieldId);
      // Only rows of this field are counted, because steps are numbered within a field; the total
      // of the whole table would let NextIndex run past the field's last step.
      rows = DBC_Reward_StageStar::RawCount([&](const DBC_Reward_StageStar& r) { return r.OpenFieldID == fieldId; });
      rewardIndex = NextIndex(received, rows);
      const DBC_Reward_StageStar* row = DBC_Reward_StageStar::FindStep(fieldId, rewardIndex);
      if (!row) return;
      required = row->StarNumber;
      SetButtonActive(currentCount, required, received >= rows);
      questString = row->Script();
      m_QuestStringValue = std::to_string(row->StarNumber);
      rowId = row->ID;
      item = JobItem(*row);
      break;
    }
    case RewardCategoryType::StageEnter: {
      // Entry progress is stored per scenario type, so the field id is translated first, while the
      // rows are still picked by field.
      received = user->GetScenarioFieldEnterIndex(GUtil::GetScenarioTypeByFieldId(fieldId));
      rows = DBC_Reward_StageVenture::RawCount(
          [&](const DBC_Reward_StageVenture& r) { return r.OpenFieldID == fieldId; });
      rewardIndex = NextIndex(received, rows);
      const DBC_Reward_StageVenture* row = DBC_Reward_StageVenture::FindStep(fieldId, rewardIndex);
      if (!row) return;
      required = row->RequireNumber;
      SetButtonActive(currentCount, required, received >= rows);
      questString = row->Script();
      m_QuestStringValue = std::to_string(row->RequireNumber);
      rowId = row->ID;
      item = JobItem(*row);
      break;
    }
    case RewardCategoryType::ArenaEnter: {
      received = user->GetArenaRewardIndex();
      // Rows with an id of 0 or less are left out of the count and so do not lengthen the track.
      rows = DBC_Reward_ArenaEntry::RawCount([](const DBC_Reward_ArenaEntry& r) { return r.ID > 0; });
      rewardIndex = NextIndex(received, rows);
      const DBC_Reward_ArenaEntry* row = DBC_Reward_ArenaEntry::FindStep(rewardIndex);
      if (!row) return;
      required = row->EntryCount;
      SetButtonActive(currentCount, required, received >= rows);
      questString = UIText(Type_UIGameString::Mode_Arena_EnterArenaCount);
      m_QuestStringValue = std::to_string(row->EntryCount);
      rowId = row->ID;
      item = JobItem(*row);
      break;
    }
    case RewardCategoryType::StageArea:
      InitializeInfo();
      return;
    default:
      GLog::LogWarning("Not exist rewardusage Type");
      InitializeInfo();
      return;
  }
  if (item.first <= 0 || item.second <= 0) {
    InitializeInfo();
    return;
  }
  rewards.SetInfo(rowId, required, item.first, item.second, received >= rows);
  InitializeInfo();
}

void GRewardBase::SetButtonActive(int curCount, int requireCount, bool finishReward) {
  // Reaching the count exactly is enough: 10 of 10 enables the button, 9 of 10 does not, and a
  // finished track never does.
  SetButtonState(curCount >= requireCount && !finishReward);
}

void GRewardBase::SetButtonState(bool canConfirm) {
  if (ActiveConfirmButton) ActiveConfirmButton->SetActive(canConfirm);
  if (DisActiveConfirmButton) DisActiveConfirmButton->SetActive(!canConfirm);
}

void GRewardBase::InitItemIcon() {
  // A slot already held is kept, so repeated SetRewardInfo calls while the window is open do not
  // take more slots from the pool.
  if (ItemIcon) return;
  ItemIcon.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Small, ItemIconPos.Get(), nullptr));
  if (GUIItemSlot* icon = ItemIcon.Get()) icon->SetSimplePopup();
}

void GRewardBase::InitializeInfo() {
  InitItemIcon();
  if (GUIKavraFont* label = QuestLabel.Get()) label->SetText(GFormat::Format(questString, m_QuestStringValue));
  // The label is written before currentCount is capped below, so 12 of 10 is shown as 12 while the
  // gauge stops at full.
  if (GUIKavraFont* label = GaugeLabel.Get()) label->SetText(gaugeString, currentCount, rewards.RequireCount);
  // Without an item row only the two labels are refreshed; the icon contents, the all-clear
  // background and the gauge stay as they were.
  if (!DBC_Item::GetById(rewards.ItemID)) {
    GLog::LogWarning("DBC_Item does not exit Id : {0}", rewards.ItemID);
    return;
  }
  if (GUIItemSlot* icon = ItemIcon.Get()) icon->SetInfobyTableId(rewards.ItemID, rewards.ItemCount);
  if (AllClearBG) AllClearBG->SetActive(rewards.RewardFinish);
  // This caps the member itself, not a copy. OnCheckError still passes afterwards, since the
  // capped value equals the required count.
  if (currentCount > rewards.RequireCount) currentCount = rewards.RequireCount;
  if (engine::Widget* gauge = GaugeSprite.Get()) {
    // A milestone needing nothing counts as reached.
    const float ratio = rewards.RequireCount > 0
                            ? static_cast<float>(currentCount) / static_cast<float>(rewards.RequireCount)
                            : 1.0f;
    // The fraction is cut off: 1 of 8 at a full width of 100 gives 12.5 and so 12.
    gauge->SetWidth(static_cast<int>(static_cast<float>(m_GaugeMaxWidth) * ratio));
    // The width is read back from the widget, and a bar no wider than its minimum is hidden.
    gauge->gameObject()->SetActive(gauge->width() > gauge->minWidth());
  }
}

bool GRewardBase::OnCheckError() {
  if (currentCount >= rewards.RequireCount) return true;
  GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, std::string("알림"), std::string("아직 보상 못받아요 고객님"));
  return false;
}

// Run through m_CompletePopup at a refresh of GRewardNotifyMgr while the window is registered
// there.
void GRewardBase::RewardCompletePopup() {
  GSystemMessageBox::Get()->Show(UIText(Type_UIGameString::Mode_Arena_PopUp_EarnItem), 2.0f);
}

void GRewardBase::ShowRewardList(RewardCategoryType type, int rewardIndex, int fieldId) {
  GUIMgr::OpenIfSafe<GUIWindowReward>(
      [=](GUIWindowReward& w) { w.Begin(type, rewardIndex, fieldId); });
}
