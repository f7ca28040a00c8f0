/*
 * Builds the list of star rewards and feeds it to a recycling scroll view. Begin empties Infos,
 * fills it from one of two reward tables for the player's class, and hands the new row count to
 * the list. The list then calls ChangeScroll for the rows it needs, which reads Infos by index.
 * Infos and m_MaxIndex are the state shared between these steps, so they must be set before
 * RefreshUI.
 */
#include "ui/stage/reward/GUIReward.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Reward_StageStar.h"
#include "masterdata/tables/DBC_Reward_TrainStar.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ModelEnums.h"
#include "ui/stage/reward/GUIRewardInfoBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/avatar/GAvatar.h"

namespace {

// Returns 0 without player data, a job that matches no case below, so item, count and reward text
// stay empty.
int32_t PlayerJob() {
  const GPlayerData* player = GAvatar::FindPlayerData();
  return player ? player->Job : 0;
}

// The row's item and count for the job (Warrior 1, Magician 2, Assassin 3);
// another job leaves them empty.
template <class Row>
void JobReward(const Row& row, int32_t job, GUIReward::RewardInfo& info) {
  switch (job) {
    case 1: info.ItemId = row.RewardItem_Warrior; info.ItemCount = row.ItemCount_Warrior; break;
    case 2: info.ItemId = row.RewardItem_Magician; info.ItemCount = row.ItemCount_Magician; break;
    case 3: info.ItemId = row.RewardItem_Assassin; info.ItemCount = row.ItemCount_Assassin; break;
    default: break;
  }
}

// Gives a text id, not the text; 0 means there is none and AddStageStar skips the lookup.
int32_t StageStarRewardText(const DBC_Reward_StageStar& row, int32_t job) {
  switch (job) {
    case 1: return row.Reward_Warrior;
    case 2: return row.Reward_Magician;
    case 3: return row.Reward_Assassin;
    default: return 0;
  }
}

}  // namespace

void GUIReward::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  RefreshUI();
}

void GUIReward::onClose() {
  GUIWndBase::onClose();
  ResetUI();
}

void GUIReward::ResetUI() {
  Infos.clear();
  m_MaxIndex = 0;
  SetTitle("");
}

void GUIReward::Begin(RewardCategoryType category, int32_t maxIndex, int32_t fieldId) {
  // Cleared first because the Add methods only append; a second Begin would otherwise list the
  // earlier rows as well.
  Infos.clear();
  m_MaxIndex = maxIndex;
  switch (category) {
    case RewardCategoryType::StageStar: AddStageStar(fieldId); break;
    case RewardCategoryType::Train: AddTrain(); break;
    default: break;
  }
  RefreshUI();
}

void GUIReward::AddStageStar(int32_t fieldId) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  const int32_t job = PlayerJob();
  for (const DBC_Reward_StageStar* row : DBC_Reward_StageStar::Select()) {
    // The table holds the steps of many fields, so only those opened by this field are kept, in
    // table order.
    if (row->OpenFieldID != fieldId) continue;
    RewardInfo info;
    JobReward(*row, job, info);
    if (const int32_t text = StageStarRewardText(*row, job); text && texts) info.Script = texts->FindByContent(text);
    // The row's script is a format string that receives the star number as its argument.
    info.GoalString = GFormat::Format(row->Script(), row->StarNumber);
    Infos.push_back(std::move(info));
    // Set inside the loop, so the title changes only when the field has at least one reward row.
    if (const DBC_Field* field = DBC_Field::GetById(fieldId); field && texts)
      SetTitle(texts->FormatByUIString(Type_UIGameString::Map_Local_StarTitle, field->StageTitle()));
  }
}

void GUIReward::AddTrain() {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  const int32_t job = PlayerJob();
  // No field filter here: every row of the training table becomes a step.
  for (const DBC_Reward_TrainStar* row : DBC_Reward_TrainStar::Select()) {
    RewardInfo info;
    JobReward(*row, job, info);
    // The reward text is the same for all three classes, so the job is checked by range to leave
    // it empty where JobReward leaves the item empty.
    if (job >= 1 && job <= 3) info.Script = row->Reward();
    if (texts)
      info.GoalString = texts->FormatByUIString(Type_UIGameString::Contents_Train_StarRewardInfo, row->StarNumber);
    Infos.push_back(std::move(info));
    if (texts) SetTitle(texts->FindByUIString(Type_UIGameString::Mode_Train_StarReward_Title));
  }
}

void GUIReward::RefreshUI() {
  GUIScrollView* list = m_ScrollView.Get();
  if (!list) return;
  // The list keeps this callback beyond the call, so it holds a Ref and checks it on each use
  // instead of capturing a raw pointer.
  list->SetScrollItem(
      static_cast<int>(Infos.size()),
      [self = engine::Ref<GUIReward>(this)](engine::GameObject* obj, int wrapIndex, int realIndex) {
        if (GUIReward* reward = self.Get()) reward->ChangeScroll(obj, wrapIndex, realIndex);
      },
      TypeScollReset::Top, 0);
}

void GUIReward::ChangeScroll(engine::GameObject* obj, int /*wrapIndex*/, int realIndex) {
  GUIRewardInfoBase* row = obj ? obj->GetComponent<GUIRewardInfoBase>() : nullptr;
  if (!row) {
    GLog::LogWarning("[RewardWindow ScrollView] Null Index Error");
    return;
  }
  // An index outside Infos blanks the row, so a recycled object doesn't go on showing an earlier
  // reward.
  if (realIndex < 0 || realIndex >= static_cast<int>(Infos.size())) {
    row->SetEmpty();
    return;
  }
  const RewardInfo& info = Infos[static_cast<size_t>(realIndex)];
  // Received steps are told by position, not by star number: with m_MaxIndex 2, rows 0 and 1 are
  // marked and row 2 is not.
  row->SetInfo(info.ItemId, info.ItemCount, info.GoalString, info.Script, realIndex < m_MaxIndex);
}

void GUIReward::OnBack() { CloseWindow(false); }

void GUIReward::SetTitle(const std::string& title) {
  if (GUIKavraFont* label = TitleLabel.Get()) label->SetText(title);
}
