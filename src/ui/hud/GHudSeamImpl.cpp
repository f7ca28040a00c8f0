/*
 * Calls that arrive with plain integers and game objects are turned here into the HUD's own enums
 * and components and passed straight on. Commands and frame calls go to GHUDMgr, while the card
 * hand's calls look for their widget on the object they are given. The floating-text calls go
 * through the window manager. The adapters keep no state, so the order of calls matters only as
 * far as the targets need it.
 */
#include "ui/hud/GHudSeamImpl.h"

#include "cards/hand/GUICardNode.h"
#include "engine/GameObject.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GUICombo.h"
#include "ui/hud/GUIShuffle.h"
#include "ui/hud/GUIWndFontAnimation.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/UIUnitType.h"

// The number must be a value of GUIHUD_Command, as the cast does not check it. With no data given,
// the HUD receives an empty std::any.
void GHudSeamImpl::Command(int32_t command) { GHUDMgr::Get()->Command(static_cast<GUIHUD_Command>(command)); }
void GHudSeamImpl::Command(int32_t command, const std::string& data) {
  // The std::any holds a std::string, and the receiver has to read it as that type.
  GHUDMgr::Get()->Command(static_cast<GUIHUD_Command>(command), data);
}
void GHudSeamImpl::Command(int32_t command, float data) {
  // The data travels as a float; for TimmerUpdate, GHUDMgr also keeps it as the mode's time limit.
  GHUDMgr::Get()->Command(static_cast<GUIHUD_Command>(command), data);
}
void GHudSeamImpl::Show() { GHUDMgr::Get()->Show(); }
void GHudSeamImpl::Hide() { GHUDMgr::Get()->Hide(); }

bool GHudSeamImpl::RegisterUI(const std::shared_ptr<GUnitData>& unitData, UIUnitType type, bool isChange,
                              std::function<void()> registCallBack) {
  return GHUDMgr::Get()->RegisterUI(unitData, type, isChange, std::move(registCallBack));
}

UIUnitType GHudSeamImpl::GetUITypeFromID(uint64_t objID) {
  using K = GUIHUD_Unit::eType;
  // Battle and open-field frames of the same kind fall together: Battle_Party and Open_Party both
  // give Party. The default also covers a missing HUD, for which GHUDMgr answers None.
  switch (GHUDMgr::Get()->GetUITypeFromID(objID)) {
    case K::Battle_Avatar:
    case K::Open_Avatar: return UIUnitType::Avatar;
    case K::Battle_Party:
    case K::Open_Party: return UIUnitType::Party;
    case K::Battle_PlayerEnemy: return UIUnitType::PlayerEnemy;
    case K::Battle_Monster: return UIUnitType::Monster;
    case K::Battle_MonsterBoss: return UIUnitType::MonsterBoss;
    case K::Battle_Alliance_Minion: return UIUnitType::Alliance_Minion;
    case K::Battle_Alliance_Npc: return UIUnitType::Alliance_Npc;
    default: return UIUnitType::None;
  }
}

GUICardNode* GHudSeamImpl::GetShuffleNode(engine::GameObject* shuffle, int32_t path) {
  const GUIShuffle* widget = shuffle ? shuffle->GetComponent<GUIShuffle>() : nullptr;
  if (!widget) return nullptr;
  // Path 0 is the left mix node, 1 the right one and 2 the deck; any other number gives null. The
  // pointer is to the widget's own handle, so nothing is copied, and both an unknown path and an
  // empty handle end as null below.
  const engine::Ref<engine::GameObject>* node = path == 0   ? &widget->m_MixLeftNode
                                               : path == 1 ? &widget->m_MixRightNode
                                               : path == 2 ? &widget->m_CardDeckNode
                                                           : nullptr;
  engine::GameObject* obj = node ? node->Get() : nullptr;
  return obj ? obj->GetComponent<GUICardNode>() : nullptr;
}

void GHudSeamImpl::OnCreateSuffleEffect(engine::GameObject* shuffle) {
  // An object that is null or has no shuffle widget is passed over silently.
  if (GUIShuffle* widget = shuffle ? shuffle->GetComponent<GUIShuffle>() : nullptr) widget->OnCreateSuffleEffect();
}

void GHudSeamImpl::ShowCombo(engine::GameObject* combo, int32_t count) {
  if (GUICombo* banner = combo ? combo->GetComponent<GUICombo>() : nullptr) banner->ShowCombo(count);
}

void GHudWindowSeamImpl::LoadFontAnimationWindow() {
  // Loading ahead of time lets ShowFontAnimation find the window, since that call does not load
  // it.
  if (GUIMgr::IsSafe()) GUIMgr::Get()->LoadUI<GUIWndFontAnimation>();
}

void GHudWindowSeamImpl::ShowFontAnimationWindow() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWndFontAnimation>();
}

engine::GameObject* GHudWindowSeamImpl::ShowFontAnimation(int32_t type, GObject* targetUnit,
                                                          engine::GameObject* targetSocket, const std::string& value) {
  // GetUI only looks the window up, so without a window manager or a loaded window the text is
  // skipped and the caller gets null. Callers must be ready for that result.
  GUIWndFontAnimation* window = GUIMgr::IsSafe() ? GUIMgr::Get()->GetUI<GUIWndFontAnimation>() : nullptr;
  return window ? window->Show(static_cast<Type_FontAnimation>(type), targetUnit, targetSocket, value) : nullptr;
}
