/*
 * Shows a level-up as a pop-up whose gauge fills from the old experience to the new. Begin closes
 * at once without a real level-up; otherwise it takes item slots, lets InitData show the old state
 * and then gives the gauge its new total. The gauge reports levels to SetLevelLabel, which swaps
 * statistics and rewards and moves prevLevel on. OnEnd continues the gauge until prevLevel reaches
 * newLevel, and onClose raises m_IsEnd and gives the slots back.
 */
#include "ui/stage/battleresult/GUIBattleResult_LevelUp.h"

#include <string>
#include <utility>

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "masterdata/tables/DBC_Player_LevelAbility.h"
#include "masterdata/tables/DBC_Player_LevelEXP.h"
#include "masterdata/tables/DBC_Reward_PlayerLevel.h"
#include "net/protocol/GPlayerData.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "world/avatar/GAvatar.h"

namespace {

void Set(const engine::Ref<GUIKavraFont>& label, int value) {
  if (GUIKavraFont* l = label.Get()) l->SetText(std::to_string(value));
}

void PauseNotices(bool pause) {
  if (GNoticePopupMgr::IsSafe()) GNoticePopupMgr::Get()->SetPause<GUIBattleResult_LevelUp>(pause);
}

}  // namespace

bool GUIBattleResult_LevelUp::IsRealLevelUp() {
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  GUserDataMgr* user = GUserDataMgr::Get();
  if (!avatar || !user) return false;
  // A level of 0 on either side is no level-up: 0 to 5 gives false, 5 to 6 gives true.
  return user->m_OldLevel != avatar->Level && user->m_OldLevel != 0 && avatar->Level != 0;
}

bool GUIBattleResult_LevelUp::InOpenField() const {
  return GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsEqualMode(eModeType::OpenField);
}

void GUIBattleResult_LevelUp::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Notices are held back while the frame is open; onClose lifts the pause.
  PauseNotices(true);
  // Cleared before Begin, which may close the window at once; clearing it afterwards would wipe
  // the end that onClose sets.
  m_IsEnd = false;
  // The exchange puts the default back, so a later show without its own step time does not inherit
  // this one.
  Begin(std::exchange(m_NextStep, kNoParamStepTime));
}

void GUIBattleResult_LevelUp::Begin(float stepTime) {
  if (!IsRealLevelUp()) {
    CloseWindow(false);
    return;
  }
  // InitData divides this value, so it has to be set first.
  m_StepTime = stepTime;
  // Gives back the slots of an earlier Begin before new ones are taken, or rewardItems would grow
  // with each call.
  Release();
  if (engine::Table* grid = RewardItemGrid.Get()) {
    for (int i = 0; i < MaxRewardItemCount; ++i)
      if (GUIItemSlot* slot = GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, grid->gameObject(), nullptr)) {
        slot->gameObject()->SetActive(false);
        slot->SetClickAction(nullptr);
        rewardItems.emplace_back(slot);
      }
    grid->Reposition();
  }
  InitData();
  ShowConfirm();
  engine::Transform* t = transform();
  engine::Tweens::Kill(t);
  t->SetLocalPosition(engine::Vector3{0, 0, 0});
  t->SetLocalScale(engine::Vector3{0, 0, 0});
  auto pop = engine::Tweens::Sequence();
  pop->Append(engine::Tweens::LocalScale(t, engine::Vector3{1.2f, 1.2f, 1.2f}, 0.2f))
      .Append(engine::Tweens::LocalScale(t, engine::Vector3{1, 1, 1}, 0.1f));
  // InitData has set the gauge to the old total, and this sets the new one; the difference is what
  // fills.
  SetGaugeExp(DBC_Player_LevelEXP::ExpBelowLevel(newLevel) + newExp);
  m_Timer.Start(m_StepTime);
  // In the open field no step timer runs, so there the levels do not advance by themselves.
  if (!InOpenField()) m_NextStepTimer.Start(m_DivStepTime);
}

void GUIBattleResult_LevelUp::InitData() {
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  GUserDataMgr* user = GUserDataMgr::Get();
  job = static_cast<Type_Job>(avatar ? avatar->Job : 0);
  oldLevel = user ? user->m_OldLevel : 0;
  oldExp = user ? user->m_OldExp : 0;
  prevLevel = oldLevel;
  newLevel = avatar ? avatar->Level : 0;
  newExp = avatar ? avatar->Exp : 0;
  // Splits the step time over the levels gained: 60 s from level 3 to 6 gives 20 s each. A single
  // level gives 0.
  m_DivStepTime = newLevel - oldLevel > 1 ? m_StepTime / static_cast<float>(newLevel - oldLevel) : 0.0f;
  // Both columns start with the old level; the first level change fills them with different rows.
  SetStats(oldLevel, true);
  SetStats(oldLevel, false);
  std::vector<int> perLevel;
  for (const DBC_Player_LevelEXP* row : DBC_Player_LevelEXP::Select()) perLevel.push_back(row->RequireEXP);
  m_Gauage.ClearGauge(this);
  // The callback holds this, so Release clears the gauge when the window closes.
  if (engine::Sprite* bar = Gauage.Get())
    m_Gauage.AddGaugeForLevel(
        bar, m_MaxGauageWidth, oldLevel, kMaxLevel, perLevel, 1.5f,
        [this](int level, int fill) { SetLevelLabel(level, fill); }, true, false);
  SetGaugeExp(DBC_Player_LevelEXP::ExpBelowLevel(oldLevel) + oldExp);
  if (GUIKavraFont* label = LevelLabel.Get()) label->SetText(std::to_string(oldLevel));
}

void GUIBattleResult_LevelUp::SetGaugeExp(int64_t exp) {
  // The gauge takes an int, so the running total must not exceed 2147483647.
  m_Gauage.SetMaterialCount2(static_cast<int>(exp), 0);
  m_Gauage.SetGauge2(this, -1);
}

void GUIBattleResult_LevelUp::SetStats(int level, bool before) {
  const DBC_Player_LevelAbility* row = DBC_Player_LevelAbility::Find(job, level);
  const auto& labels = before ? std::vector{&prevStr, &prevInt, &prevVital, &prevWisdom, &prevConcent, &prevMp, &prevCard}
                              : std::vector{&nextStr, &nextInt, &nextVital, &nextWisdom, &nextConcent, &nextMp, &nextCard};
  if (!row) {
    // A level without its statistics shows none rather than another level's.
    GLog::LogWarning("[not exist level ability] job:{0} level:{1}", static_cast<int>(job), level);
    for (auto* label : labels)
      if (GUIKavraFont* l = label->Get()) l->SetText("");
    return;
  }
  // Matched to the labels by index, so a new statistic needs the same place here and in both label
  // lists.
  const int values[] = {row->Strength, row->Intelligence, row->Vitality, row->Wisdom,
                        row->Concentration, row->MP, row->CardCount};
  for (size_t i = 0; i < labels.size(); ++i) Set(*labels[i], values[i]);
}

void GUIBattleResult_LevelUp::SetNextReward(int level) {
  RewardItemList.clear();
  const DBC_Reward_PlayerLevel* row = DBC_Reward_PlayerLevel::First([&](const DBC_Reward_PlayerLevel& r) {
    return r.Level == level && r.Job == static_cast<int32_t>(job);
  });
  if (!row) {
    GLog::LogWarning("[not exist reward table] job:{0} level:{1}", static_cast<int>(job), level);
  } else {
    const std::pair<int, int> items[] = {
        {row->Item01, row->Count01}, {row->Item02, row->Count02}, {row->Item03, row->Count03}, {row->Item04, row->Count04}};
    for (const auto& [id, count] : items)
      if (id > 0) RewardItemList.push_back({BattleRewardItemType::Item, id, count});
    for (int card : {row->Card05, row->Card06})
      if (card > 0) RewardItemList.push_back({BattleRewardItemType::Card, card, 0});
  }
  // Two items and one card show the first three slots and hide the rest, which may still carry the
  // previous level's rewards. Without a table row the list is empty and all slots are hidden.
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    GUIItemSlot* slot = rewardItems[i].Get();
    if (!slot) continue;
    const bool shown = i < RewardItemList.size();
    slot->gameObject()->SetActive(shown);
    if (shown) slot->SetInfobyTableId(RewardItemList[i].m_Id, RewardItemList[i].m_Count);
  }
  if (engine::Table* grid = RewardItemGrid.Get()) grid->Reposition();
}

void GUIBattleResult_LevelUp::SetLevelLabel(int level, int) {
  // Repeated reports of one level only rewrite the label. From 4 to 5 the left column gets 4 and
  // the right one 5, so prevLevel may be moved on only after the statistics are set.
  if (level != prevLevel) {
    SetStats(prevLevel, true);
    SetStats(level, false);
    SetNextReward(level);
    prevLevel = level;
    if (GUIFxMgr::IsSafe()) {
      // The previous level's effect is removed first, so effects do not pile up over several
      // levels.
      if (levelEffect) GUIFxMgr::Get()->Remove(levelEffect);
      levelEffect = GUIFxMgr::Get()->AddFx(effectTargetWidget.Get(), EffectString, false, false,
                                           GUIWindowBase::eZLayer::eTop);
    }
    if (GSoundMgr* sound = GSoundMgr::Get()) sound->Play(GPathUtil::Get()->m_Sound_UI + kLevelSound, false, -1.0f);
    ShowConfirm();
    // Under auto play the button delay replaces the step time and starts again at each level.
    if (GAutoPlayMgr::IsRunning()) m_Timer.Start(m_ButtonShowDelayTime);
  }
  if (GUIKavraFont* label = LevelLabel.Get()) label->SetText(std::to_string(level));
}

void GUIBattleResult_LevelUp::ShowConfirm() {
  if (engine::GameObject* button = ConfirmButton.Get()) button->SetActive(true);
}

// With levels still to show it moves the gauge on; at the last level it closes, unless noExit is
// set, as the step timer does.
void GUIBattleResult_LevelUp::OnEnd(bool noExit) {
  if (prevLevel >= newLevel) {
    if (!noExit) CloseWindow(false);
    return;
  }
  m_Gauage.OnContinue();
  ShowConfirm();
  // Restarting gives the next level its full time, even when this call came before the timer ran
  // out.
  m_NextStepTimer.Stop();
  if (!InOpenField()) m_NextStepTimer.Start(m_DivStepTime);
}

void GUIBattleResult_LevelUp::onUpdate() {
  GUIWndBase::onUpdate();
  if (m_Timer.IsStart() && m_Timer.IsFinish()) {
    m_Timer.Stop();
    CloseWindow(false);
    // After the close the step timer is no longer looked at, so no further step can begin.
    return;
  }
  if (m_NextStepTimer.IsStart() && m_NextStepTimer.IsFinish()) {
    m_NextStepTimer.Stop();
    OnEnd(true);
  }
}

void GUIBattleResult_LevelUp::Release() {
  if (levelEffect && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(levelEffect);
  levelEffect.reset();
  m_Gauage.ClearGauge(this);
  m_Timer.Stop();
  m_NextStepTimer.Stop();
  for (const auto& ref : rewardItems)
    if (GUIItemSlot* slot = ref.Get()) {
      // SetNextReward may have hidden the slot; it goes back active, so its next user does not get
      // a hidden icon.
      slot->gameObject()->SetActive(true);
      GItemIconMgr::FreeItemIcon(slot);
    }
  rewardItems.clear();
}

void GUIBattleResult_LevelUp::onClose() {
  GUIWndBase::onClose();
  // Set on every close, also when Begin found no level-up.
  m_IsEnd = true;
  if (const GPlayerData* avatar = GAvatar::FindPlayerData())
    if (GUserDataMgr* user = GUserDataMgr::Get()) user->SetCurrentLevExp(avatar->Level, avatar->Exp);
  Release();
  if (GItemMgr::IsSafe()) GItemMgr::Get()->ShowNewItemPopupByOldList();
  PauseNotices(false);
}
