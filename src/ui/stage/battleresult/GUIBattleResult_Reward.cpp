/*
 * Presents the rewards of a result as cards. Begin stores the data, lays out the cards through
 * InitData and starts a coroutine that lights the bonus categories one by one, then moves the
 * cards into place. End turns the cards and starts a short closing timer. The frame only raises
 * isEnd, when either that timer or the step timer runs out; cards go back to the UI manager's pool
 * on close or before a new set is made.
 */
#include "ui/stage/battleresult/GUIBattleResult_Reward.h"

#include <utility>

#include "core/GLog.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/battleresult/GResultCategoryEvent.h"
#include "ui/stage/battleresult/GResultPosPreset.h"
#include "ui/stage/GUIItem.h"

namespace {
// The bonus categories in the order they light up.
constexpr Type_RewardFlag kCategories[] = {Type_RewardFlag::Group, Type_RewardFlag::StagePerfectClear,
                                           Type_RewardFlag::Event, Type_RewardFlag::MemberShip,
                                           Type_RewardFlag::HotTime};
bool Has(Type_RewardFlag flags, Type_RewardFlag f) { return (flags & f) == f; }
}  // namespace

void GUIBattleResult_Reward::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  const GResultFrameShow<GResultRewardInfo> next = std::exchange(m_Next, {});
  // With no record handed over, the frame runs on an empty reward list.
  Begin(next.record.value_or(GResultRewardInfo{}), next.stepTime);
}

// The number of cards at the end of the reward list to mark as bonus. It skips the perfect clear
// in raids, as NewResultStep does; the two conditions must stay alike.
int GUIBattleResult_Reward::CheckBonusCount() const {
  int n = 0;
  for (Type_RewardFlag f : kCategories)
    if (Has(m_Data.RewardFlag, f) && !(f == Type_RewardFlag::StagePerfectClear && IsRaid())) ++n;
  return n;
}

void GUIBattleResult_Reward::Begin(const GResultRewardInfo& data, float stepTime) {
  m_Data = data;
  // Must come before the hiding below, since InitData switches both groups on again.
  InitData();
  m_StepTime = stepTime;
  // A coroutine left from an earlier Begin would light categories and move cards a second time.
  if (m_MainEvent) StopCoroutine(m_MainEvent);
  m_MainEvent = {};
  if (IsRaid()) {
    if (engine::GameObject* perfect = PerfectClearGroup.Get()) perfect->SetActive(false);
    // Closes the gap left by the hidden perfect clear entry.
    if (engine::Grid* grid = CategoryGroup.Get()) grid->Reposition();
  } else if (m_Data.FieldType == Type_Field::WeekdayField) {
    if (engine::Grid* grid = CategoryGroup.Get()) grid->gameObject()->SetActive(false);
  }
  m_MainEvent = StartCoroutine(NewResultStep());
  m_Timer.Start(stepTime);
}

void GUIBattleResult_Reward::InitData() {
  isEnd = false;
  m_SubTimer.Stop();
  if (engine::Grid* grid = CategoryGroup.Get()) {
    grid->gameObject()->SetActive(true);
    if (engine::GameObject* perfect = PerfectClearGroup.Get()) perfect->SetActive(true);
    grid->Reposition();
  }
  if (GResultCategoryEvent* categories = LeftCategoryEvent.Get()) categories->ResetUI();
  // The old cards are handed back first, as CreateGUIItem only appends to rewardCards.
  DisposeItem();
  CreateGUIItem();
}

void GUIBattleResult_Reward::CreateGUIItem() {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  GResultPosPreset* preset = PositionPreset.Get();
  if (!ui || !preset) return;
  const int bonus = CheckBonusCount();
  int n = static_cast<int>(m_Data.RewardLists.size());
  // Rewards beyond the available places get no card, only a warning.
  if (n > GResultPosPreset::kPresets) {
    GLog::LogWarning("[BattleResult] {0} rewards, places for {1}", n, GResultPosPreset::kPresets);
    n = GResultPosPreset::kPresets;
  }
  for (int i = 0; i < n; ++i) {
    // The place depends on the number of cards as well as the index.
    engine::Transform* place = preset->GetTrans(n, i);
    if (!place) continue;
    engine::GameObject* go = ui->AllocRecycleUI(kCardTemplate, place->gameObject());
    GUIItem* card = go ? go->GetComponent<GUIItem>() : nullptr;
    if (!card) continue;
    card->Initialize();
    card->transform()->SetLocalPosition(m_GUIITEM_FIRST_CREATE_POSITION);
    // Bonus rewards sit at the end of the list: with 5 rewards and 2 bonuses, indexes 3 and 4 are
    // marked. The full list size is used, so capping n does not shift the mark.
    card->SetInfo(m_Data.RewardLists[static_cast<size_t>(i)], i >= static_cast<int>(m_Data.RewardLists.size()) - bonus);
    rewardCards.emplace_back(card);
  }
}

// With two categories lit, the cards start moving after kStartDelay plus twice m_CategoryStepTime;
// a weekday field waits only for kStartDelay.
engine::Routine GUIBattleResult_Reward::NewResultStep() {
  co_await engine::WaitForSeconds{kStartDelay};
  if (m_Data.FieldType != Type_Field::WeekdayField) {
    for (Type_RewardFlag f : kCategories) {
      if (!Has(m_Data.RewardFlag, f) || (f == Type_RewardFlag::StagePerfectClear && IsRaid())) continue;
      if (GResultCategoryEvent* categories = LeftCategoryEvent.Get()) categories->SetOn(f);
      co_await engine::WaitForSeconds{m_CategoryStepTime};
    }
  }
  MoveTween();
}

// Cards travel one after another to the zero point of their places, with a pause after each; the
// finished sequence calls End.
void GUIBattleResult_Reward::MoveTween() {
  rewardCardMove = engine::Tweens::Sequence();
  for (const auto& ref : rewardCards)
    if (GUIItem* card = ref.Get())
      rewardCardMove->Append(engine::Tweens::LocalMove(card->transform(), engine::Vector3{0, 0, 0}, kCardMove))
          .AppendInterval(kCardPause);
  rewardCardMove->OnComplete([this] { End(); });
}

void GUIBattleResult_Reward::End() {
  // The handle is moved out first, so an End reached again through the sequence's completion finds
  // nothing left to kill.
  if (auto move = std::move(rewardCardMove)) {
    rewardCardMove.reset();
    if (!move->isComplete()) move->Kill(true);
  }
  for (const auto& ref : rewardCards)
    if (GUIItem* card = ref.Get()) card->ManualSlotAction();
  m_SubTimer.Start(kAfterTurn);
}

// Returns at the first card not yet clicked; once none is left, the frame ends without waiting for
// the step timer.
void GUIBattleResult_Reward::CheckAllRewardOpen() {
  for (const auto& ref : rewardCards)
    if (GUIItem* card = ref.Get(); card && !card->GetClick()) return;
  End();
}

void GUIBattleResult_Reward::PlaySpreadSound() {
  if (GSoundMgr* sound = GSoundMgr::Get())
    sound->Play(GPathUtil::Get()->m_Sound_UI + "SO_Ui_Gift_Spread_Card_01", false, -1.0f);
}

void GUIBattleResult_Reward::onUpdate() {
  GUIWndBase::onUpdate();
  // Whichever timer finishes first ends the frame, and stopping both keeps the other from firing
  // later.
  if ((m_Timer.IsStart() && m_Timer.IsFinish()) || (m_SubTimer.IsStart() && m_SubTimer.IsFinish())) {
    isEnd = true;
    m_Timer.Stop();
    m_SubTimer.Stop();
  }
}

// Effects are ended before a card returns to the pool. Without a UI manager the references are
// just dropped.
void GUIBattleResult_Reward::DisposeItem() {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  for (const auto& ref : rewardCards)
    if (GUIItem* card = ref.Get()) {
      card->OnEndFx();
      if (ui) ui->FreeRecycleUI(card->gameObject());
    }
  rewardCards.clear();
}

void GUIBattleResult_Reward::onClose() {
  GUIWndBase::onClose();
  if (GResultCategoryEvent* categories = LeftCategoryEvent.Get()) categories->End();
  DisposeItem();
  if (m_MainEvent) StopCoroutine(m_MainEvent);
  m_MainEvent = {};
  // Passes false, unlike End, as the cards have already been given back by DisposeItem.
  if (rewardCardMove) rewardCardMove->Kill(false);
  rewardCardMove.reset();
}
