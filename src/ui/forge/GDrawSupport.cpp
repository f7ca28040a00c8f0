/*
 * Wraps the effect, music, sound, label, text and message box services for the draw and shop
 * windows. The functions keep no state: the caller holds the effects and sounds it started, in its
 * own lists, and hands them back to RemoveFx or StopSounds when its presentation ends. A missing
 * service gives null, 0, an empty text or no action.
 */
#include "ui/forge/GDrawSupport.h"

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/audio/AudioSource.h"
#include "engine/GameObject.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_Price.h"
#include "player/GUserDataMgr.h"
#include "presentation/sound/GBgmMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace GDrawSupport {

// Null comes back without a manager or a widget; RemoveFx accepts such a null, so callers can
// store the result unchecked.
std::shared_ptr<GUIFx> AddFx(engine::Component* widget, const char* name, bool renderBack, bool attach,
                             eZLayer layer) {
  GUIFxMgr* fx = GUIFxMgr::Get();
  return fx && widget ? fx->AddFx(widget, name, renderBack, attach, layer) : nullptr;
}

void RemoveFx(std::shared_ptr<GUIFx>& fx) {
  if (fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(fx);
  // The caller's pointer is dropped even when the manager is gone, so it never keeps a finished
  // effect.
  fx.reset();
}

void RemoveFx(std::vector<std::shared_ptr<GUIFx>>& list) {
  std::vector<std::shared_ptr<GUIFx>> all;
  // The list is emptied before the first removal, so code that runs during a removal and touches
  // the list cannot upset this loop.
  all.swap(list);
  for (auto& fx : all) RemoveFx(fx);
}

void PauseMusic(bool pause) {
  if (GBgmMgr::IsSafe()) GBgmMgr::Get()->Pause(pause);
}

// The caller does not own the returned source; it can keep it in a Ref and pass it to StopSounds
// later.
engine::AudioSource* PlayUISound(const char* name) {
  GSoundMgr* sound = GSoundMgr::GetIfSafe();
  return sound ? sound->Play(GPathUtil::Get()->BuildSoundUI(name), false, -1.0f) : nullptr;
}

void StopSounds(std::vector<engine::Ref<engine::AudioSource>>& sounds) {
  std::vector<engine::Ref<engine::AudioSource>> all;
  // Emptied first, as in RemoveFx. A source destroyed in the meantime gives null from its Ref and
  // is skipped.
  all.swap(sounds);
  for (auto& sound : all)
    if (engine::AudioSource* source = sound.Get()) source->Stop();
}

void Shown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

void Shown(const engine::Ref<GUIKavraFont>& label, bool shown) {
  if (GUIKavraFont* l = label.Get()) l->gameObject()->SetActive(shown);
}

void Text(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}

int32_t Balance(Type_Price type) {
  GUserDataMgr* users = GUserDataMgr::Get();
  return users ? users->GetGoodsCount(type) : 0;
}

std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* loc = GLocalizeMgr::Get();
  return loc ? loc->FindByUIString(id) : std::string();
}

void OkBox(const std::string& title, const std::string& text, std::function<void()> ok) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) box->Show(MessageBoxType::Only_OK, title, text, std::move(ok));
}

void OkBox(Type_UIGameString title, const std::string& text, std::function<void()> ok) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) box->Show(MessageBoxType::Only_OK, title, text, std::move(ok));
}

// If the box service is missing neither callback runs, so a flow that waits for an answer gets
// none.
void AskBox(Type_UIGameString title, const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::OK_Cancel, title, text, std::move(ok), std::move(cancel));
}

void AskBox(const std::string& title, const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::OK_Cancel, title, text, std::move(ok), std::move(cancel));
}

}  // namespace GDrawSupport
