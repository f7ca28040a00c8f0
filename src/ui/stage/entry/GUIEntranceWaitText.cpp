/*
 * Runs a countdown from a polled timer: Begin or BeginOnlyTimer arms it, and Update compares the
 * number due with the white label's text to notice a new second. That text is therefore state as
 * well as display. Both begin calls drop a pending text change, so SubStringChange has to come
 * after them.
 */
#include "ui/stage/entry/GUIEntranceWaitText.h"

#include <cmath>

#include "engine/GameObject.h"
#include "world/animation/GAnimCurveMgr.h"

namespace {
void SetActive(const engine::Ref<GUIKavraFont>& label, bool on) {
  if (GUIKavraFont* l = label.Get()) l->gameObject()->SetActive(on);
}
void SetText(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}
}  // namespace

void GUIEntranceWaitText::ResetUI() {
  m_SubTask.reset();
  SetActive(NumText_White, true);
  SetActive(NumText_Red, false);
}

// Both labels get the number, also the hidden one, so the comparison in Update keeps working after
// the switch to red.
void GUIEntranceWaitText::SetInitNumLabel(const std::string& value) {
  SetText(NumText_White, value);
  SetText(NumText_Red, value);
}

void GUIEntranceWaitText::Init(int startTime, const std::string& text) {
  ResetUI();
  SetText(MainText, text);
  SetInitNumLabel(std::to_string(startTime));
}

void GUIEntranceWaitText::BeginOnlyTimer(int duration, Action act) {
  ResetUI();
  m_SetTimeLabel = false;
  m_Act = std::move(act);
  m_Timer.Start(static_cast<float>(duration));
}

void GUIEntranceWaitText::Begin(int duration, const std::string& text, Action act) {
  ResetUI();
  SetText(MainText, text);
  SetInitNumLabel(std::to_string(duration));
  m_SetTimeLabel = true;
  m_Act = std::move(act);
  m_Timer.Start(static_cast<float>(duration));
}

void GUIEntranceWaitText::SubStringChange(int changeTime, const std::string& changeText, Action subAct) {
  m_SubTask = GEntranceSubTask{changeTime, changeText, std::move(subAct)};
}

void GUIEntranceWaitText::NumTextTweenBegin() {
  const engine::AnimationCurve* curve =
      GAnimCurveMgr::IsSafe() ? GAnimCurveMgr::Get()->GetData(GAnimCurveMgr::eType::Linear) : nullptr;
  for (engine::TweenAlpha* tween : {m_NumTextTweenAlpha_White.Get(), m_NumTextTweenAlpha_Red.Get()}) {
    if (!tween || !tween->isActiveAndEnabled()) continue;
    if (curve) tween->curve = [curve](float t) { return curve->Evaluate(t); };
    tween->duration = 1.0f;
    tween->ResetToBeginning();
    tween->SetEnabled(true);
  }
}

void GUIEntranceWaitText::Update() {
  if (!m_Timer.IsStart()) return;
  if (m_Timer.IsFinish()) {
    m_Timer.Stop();
    // The timer is stopped first and a copy of the action runs, so the action may start a new
    // countdown that replaces m_Act.
    if (Action act = m_Act) act();
    return;
  }
  // With 2.9 s left the cast gives 2 and the number is 3, so a change time of 3 matches from here.
  const std::string n = std::to_string(static_cast<int>(m_Timer.CalcLeftTime()) + 1);
  const GUIKavraFont* white = NumText_White.Get();
  if (!white || white->GetText() != n) {
    NumTextTweenBegin();
    if (m_SubTask && std::to_string(m_SubTask->ChangeTime) == n) {
      SetActive(NumText_White, false);
      SetActive(NumText_Red, true);
      SetText(MainText, m_SubTask->ChangeText);
      // Moved out and cleared before the call, so the change runs once and its action can register
      // another.
      Action sub = std::move(m_SubTask->m_SubAct);
      m_SubTask.reset();
      if (sub) sub();
    }
  }
  if (m_SetTimeLabel) SetInitNumLabel(n);
}
