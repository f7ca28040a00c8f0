/*
 * Runs a result frame from its slide-in to the raised IsEnd flag. BeginFrame clears what an
 * earlier show left, moves the frame and leads to Count, which fills one of the two panels through
 * Fill and can start the SetStars coroutine. SetStars and PlaySound hand over through isWait: the
 * coroutine sets it and waits, the landing clears it. onUpdate then polls the step timer and the
 * button timer that Count and Fill started.
 */
#include "ui/stage/battleresult/GUIBattleResultCountUp.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/stage/battleresult/GUIBattleResultMainFrame.h"
#include "ui/widgets/GUIGoldFlow.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {
const engine::Vector3 kSlideFrom{1280, 0, 0};
const engine::Vector3 kStarStart{15, 15, 1};
constexpr float kStarTurn = 0.5f;
constexpr float kStarShrink = 0.3f;
constexpr float kStarPause = 0.3f;

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

// One star goes to slot 2, two go to slots 0 and 2, three to 0, 2 and 1. Arguments out of range
// also give 0, so 0 does not signal an error.
int GUIBattleResultCountUp::GetStarIndex(int curIndex, int maxStarCount) {
  static const int kOrder[3][3] = {{2, 0, 0}, {0, 2, 0}, {0, 2, 1}};
  if (maxStarCount < 1 || maxStarCount > 3 || curIndex < 0 || curIndex >= maxStarCount) return 0;
  return kOrder[maxStarCount - 1][curIndex];
}

void GUIBattleResultCountUp::ResetUI() {
  IsEnd = false;
  SetActive(ClearGroup, false);
  SetActive(NoClearGroup, false);
  SetActive(ConfirmButton, false);
  for (const auto& star : FullStars) SetActive(star, false);
  m_Timer.Stop();
  m_ButtonShowTimer.Stop();
  for (GUIGoldFlow* label : Labels())
    if (label) {
      // The running count is stopped before the zero is written, or it could put its next value
      // over it.
      label->StopAllCoroutines();
      label->m_ShowAmount = 0;
      if (GUIKavraFont* text = label->m_label.Get()) text->SetText("0");
    }
}

void GUIBattleResultCountUp::BeginFrame(const Layout& layout, float stepTime, int starCount, bool countAfterSlide) {
  m_Layout = layout;
  m_StepTime = stepTime;
  ReleaseEffects();
  ResetUI();
  engine::Transform* t = transform();
  // A slide still running from an earlier show would keep moving the frame, and its callback would
  // count a second time.
  engine::Tweens::Kill(t);
  t->SetLocalPosition(kSlideFrom);
  auto slide = engine::Tweens::LocalMove(t, engine::Vector3{0, 0, 0}, layout.slideTime);
  if (countAfterSlide) {
    slide->OnComplete([this, starCount] { Count(starCount); });
  } else {
    Count(starCount);
  }
}

void GUIBattleResultCountUp::Count(int starCount) {
  if (Success()) {
    Fill(ClearGroup.Get(), ClearEntries(), m_Layout.clearStep);
    if (m_Layout.stars) m_StarRoutine = StartCoroutine(SetStars(starCount));
    OnClearShown();
  } else {
    Fill(NoClearGroup.Get(), FailEntries(), m_Layout.failStep);
  }
  // The step time starts with the counting, so with countAfterSlide the slide is not part of it.
  m_Timer.Start(m_StepTime);
}

// Entries whose gate is not positive take no time slot. Gates 5, 0 and 7 with a step of 0.3 start
// counting at 0 and 0.3 s; d ends at 0.6, so with the default delay of 2 s the button timer runs
// 2.6 s.
void GUIBattleResultCountUp::Fill(engine::GameObject* group, const std::vector<Entry>& entries, float step) {
  if (group) group->SetActive(true);
  float d = 0;
  for (const Entry& e : entries) {
    if (e.gate <= 0) continue;
    for (const auto& [label, value] : e.labels)
      if (label) label->Begin(value, d, e.isTime);
    d += step;
  }
  m_ButtonShowTimer.Start(d + m_ButtonShowDelayTime);
}

engine::Routine GUIBattleResultCountUp::SetStars(int starCount) {
  m_StarCount = starCount;
  effectCount = 0;
  for (int i = 0; i < starCount; ++i) {
    // Set before the landing can happen, since PlaySound clears it, at once when the star object
    // is missing.
    isWait = true;
    const int slot = GetStarIndex(i, starCount);
    engine::GameObject* star = slot < static_cast<int>(FullStars.size()) ? FullStars[slot].Get() : nullptr;
    if (!star) {
      PlaySound();
    } else {
      engine::Transform* st = star->transform();
      st->SetLocalScale(kStarStart);
      star->SetActive(true);
      const engine::Quaternion start = st->localRotation();
      auto turn = engine::Tweens::Value(
          [] { return 0.0f; },
          [st, start](const float& a) { st->SetLocalRotation(start * engine::Quaternion::Euler(0, 0, a)); }, 360.0f,
          kStarTurn, star);
      // Turn and shrink run together, so a star lands after the longer one, 0.5 s; with the 0.3 s
      // pause three stars take about 2.4 s.
      auto seq = engine::Tweens::Sequence();
      seq->Append(turn).Join(engine::Tweens::LocalScale(st, engine::Vector3{1, 1, 1}, kStarShrink));
      seq->OnComplete([this] { PlaySound(); });
    }
    while (isWait) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{kStarPause};
  }
}

void GUIBattleResultCountUp::PlaySound() {
  // Cleared before the early return below, so a missing widget or effect manager cannot leave
  // SetStars waiting.
  isWait = false;
  if (GSoundMgr* sound = GSoundMgr::Get())
    effectSound.Reset(sound->Play(GPathUtil::Get()->m_Sound_UI + kStarSound, false, -1.0f));
  // effectCount follows the loop index of SetStars, because each star lands before the next one
  // starts.
  const int slot = GetStarIndex(effectCount, m_StarCount);
  ++effectCount;
  engine::GameObject* star = slot < static_cast<int>(FullStars.size()) ? FullStars[slot].Get() : nullptr;
  engine::Widget* widget = star ? star->GetComponent<engine::Widget>() : nullptr;
  if (!widget || !GUIFxMgr::IsSafe()) return;
  if (auto fx = GUIFxMgr::Get()->AddFx(widget, kStarEffect, true, false, GUIWindowBase::eZLayer::eMiddle))
    m_Fx.push_back(std::move(fx));
}

void GUIBattleResultCountUp::onUpdate() {
  GUIWndBase::onUpdate();
  if (m_Timer.IsStart() && m_Timer.IsFinish()) IsEnd = true;
  if (m_ButtonShowTimer.IsStart() && m_ButtonShowTimer.IsFinish()) {
    if (GAutoPlayMgr::IsRunning()) IsEnd = true;
    if (Success()) SetActive(ConfirmButton, true);
    else IsEnd = true;
  }
}

void GUIBattleResultCountUp::OnForceOnEnd() {
  // IsEnd may already be set while the button delay still runs, when the step time is the shorter
  // one.
  if (m_ButtonShowTimer.IsStart() && m_ButtonShowTimer.IsFinish()) IsEnd = true;
  else if (!IsEnd) return;
  if (!Success()) GUIBattleResultMainFrame::OnForceEndMainFrame();
}

void GUIBattleResultCountUp::ReleaseEffects() {
  if (engine::AudioSource* s = effectSound.Get()) s->Stop();
  effectSound.Reset(nullptr);
  if (GUIFxMgr::IsSafe())
    for (const auto& fx : m_Fx) GUIFxMgr::Get()->Remove(fx);
  m_Fx.clear();
  if (m_StarRoutine) StopCoroutine(m_StarRoutine);
  // The emptied handle lets a later call skip the stop.
  m_StarRoutine = {};
}

void GUIBattleResultCountUp::onClose() {
  GUIWndBase::onClose();
  ReleaseEffects();
}
