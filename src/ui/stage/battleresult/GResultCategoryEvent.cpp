/*
 * Switches each bonus category between its two looks and tracks the effects and sound started on
 * the way. ResetUI puts all pairs to off, SetOn lights one category at a time, and End, also
 * called on closing, removes what SetOn started without changing the looks.
 */
#include "ui/stage/battleresult/GResultCategoryEvent.h"

#include "engine/widgets/Widget.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIFxMgr.h"

namespace {
// A list too short for the index gives null, which the local SetActive accepts.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& pair, size_t i) {
  return i < pair.size() ? pair[i].Get() : nullptr;
}
void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

// Matches one single category; a value not listed gives null, which IsOn reads as not lit.
const std::vector<engine::Ref<engine::GameObject>>* GResultCategoryEvent::Of(Type_RewardFlag type) const {
  switch (type) {
    case Type_RewardFlag::Group: return &Party;
    case Type_RewardFlag::StagePerfectClear: return &Grade;
    case Type_RewardFlag::Event: return &Event;
    case Type_RewardFlag::MemberShip: return &MemberShip;
    case Type_RewardFlag::HotTime: return &HotTime;
    default: return nullptr;
  }
}

void GResultCategoryEvent::ResetUI() {
  for (const auto* pair : {&Party, &Grade, &Event, &MemberShip, &HotTime}) {
    SetActive(At(*pair, Off), true);
    SetActive(At(*pair, On), false);
  }
}

bool GResultCategoryEvent::IsOn(Type_RewardFlag type) const {
  const auto* pair = Of(type);
  engine::GameObject* on = pair ? At(*pair, On) : nullptr;
  return on && on->activeSelf();
}

void GResultCategoryEvent::SetOn(Type_RewardFlag type) {
  // Only one sound is tracked, so the previous one is stopped before its reference is replaced
  // below.
  if (engine::AudioSource* s = effectSound.Get()) s->Stop();
  if (const auto* pair = Of(type)) {
    SetActive(At(*pair, Off), false);
    engine::GameObject* on = At(*pair, On);
    SetActive(on, true);
    engine::Widget* widget = on ? on->GetComponent<engine::Widget>() : nullptr;
    if (widget && GUIFxMgr::IsSafe())
      if (auto fx = GUIFxMgr::Get()->AddFx(widget, kEffect, true, false, GUIWindowBase::eZLayer::eMax))
        m_FxList.push_back(std::move(fx));
  }
  // The sound plays even when the type has no pair to light.
  if (GSoundMgr* sound = GSoundMgr::Get())
    effectSound.Reset(sound->Play(GPathUtil::Get()->m_Sound_UI + kSound, false, -1.0f));
}

void GResultCategoryEvent::End() {
  // The effects are removed from their manager before the list drops its shared pointers; clearing
  // both makes a repeated End harmless.
  if (GUIFxMgr::IsSafe())
    for (const auto& fx : m_FxList) GUIFxMgr::Get()->Remove(fx);
  m_FxList.clear();
  if (engine::AudioSource* s = effectSound.Get()) s->Stop();
  effectSound.Reset(nullptr);
}

void GResultCategoryEvent::onClose() {
  GUIWndBase::onClose();
  End();
}
