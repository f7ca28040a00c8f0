/*
 * Serves two kinds of request from the world. Changes to a unit's frame are addressed by object id
 * and go to the HUD manager, which finds the frame. Head-ups and chat balloons are addressed by
 * their owner: the show call returns a component, and later calls read it back from the character
 * and cast it to its real type. No handle is stored here, so the owner has to keep what it was
 * given for the follow, refresh and hide calls to have any effect.
 */
#include "ui/bind/GUIHudWindows.h"

#include "engine/GameObject.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GUIChatBalloon.h"
#include "ui/hud/headup/GHeadupUIMgr.h"
#include "ui/hud/headup/GUIHeadupBase.h"
#include "ui/social/chat/GChatBalloonMgr.h"
#include "world/objects/GUnit.h"
#include "world/players/GPlayer.h"

namespace {
// Gives a reference, so the callers below do no null test. This relies on Get returning a manager
// whenever a HUD call comes in.
GHUDMgr& Hud() { return *GHUDMgr::Get(); }

// The character's head-up: the handle this binding handed out, so always a
// head-up when set.
GUIHeadupBase* HeadupOf(GCharacter& owner) { return static_cast<GUIHeadupBase*>(owner.GetHeadup()); }
// The cast is unchecked, as in HeadupOf, so a player's balloon handle must be one that
// ShowChatBalloon returned, or null.
GUIChatBalloon* BalloonOf(GPlayer& owner) { return static_cast<GUIChatBalloon*>(owner.GetChatBalloon()); }
}  // namespace

bool GUIHudWindows::RegisterUnit(const HudFrameArgs& frame, std::function<void()> onRegist) {
  return Hud().RegisterUI(frame.unit, frame.type, frame.isChange, std::move(onRegist));
}

void GUIHudWindows::UnregisterUnit(const std::shared_ptr<GUnitData>& unit) { Hud().UnRegisterUI(unit); }

void GUIHudWindows::ChangeUnitName(uint64_t objID, const std::string& name) { Hud().OnChangeName(objID, name); }

void GUIHudWindows::ChangeUnitHp(uint64_t objID, int32_t hp, int32_t hpMax) { Hud().OnChangeHp(objID, hp, hpMax); }

// The maximum comes first here, while ChangeUnitHp takes the current value first. For a unit with
// 50 of 100 HP the calls are ChangeUnitHp(id, 50, 100) and ChangeUnitHpMax(id, 100, 50). Both are
// plain integers, so the compiler won't notice a swap. The two MP methods follow the same pattern.
void GUIHudWindows::ChangeUnitHpMax(uint64_t objID, int32_t hpMax, int32_t hp) {
  Hud().OnChangeHpMax(objID, hpMax, hp);
}

void GUIHudWindows::ChangeUnitMp(uint64_t objID, int32_t mp, int32_t mpMax) { Hud().OnChangeMp(objID, mp, mpMax); }

void GUIHudWindows::ChangeUnitMpMax(uint64_t objID, int32_t mpMax, int32_t mp) {
  Hud().OnChangeMpMax(objID, mpMax, mp);
}

void GUIHudWindows::ChangeUnitLevel(uint64_t objID, int32_t oldLevel, int32_t newLevel) {
  Hud().OnChangeLv(objID, oldLevel, newLevel);
}

void GUIHudWindows::ChangeUnitSchool(uint64_t objID, int32_t school) { Hud().OnChangeSchool(objID, school); }

void GUIHudWindows::ChangeUnitAuras(uint64_t objID, const std::vector<int32_t>& auras) {
  // The manager gets a pointer to the caller's vector, not a copy, so it can be relied on only for
  // the length of this call.
  Hud().OnChangeAuras(objID, &auras);
}

void GUIHudWindows::ChangeUnitPortrait(uint64_t objID, int32_t costumeID, int32_t job) {
  Hud().OnChangePortrait(objID, costumeID, job);
}

void GUIHudWindows::ChangeUnitExp(uint64_t objID, int32_t exp) { Hud().OnChangeExp(objID, exp); }

void GUIHudWindows::ChangeUnitCombatPoint(uint64_t objID, int32_t combatPoint) {
  Hud().OnChangeCombatPoint(objID, combatPoint);
}

bool GUIHudWindows::IsAllyNpcFrame(uint64_t objID) {
  return Hud().GetUITypeFromID(objID) == GUIHUD_Unit::eType::Battle_Alliance_Npc;
}

void GUIHudWindows::ShowBattleFrames() { Hud().Command(GUIHUD_Command::Battle_Show); }

void GUIHudWindows::HideBattleFrames() { Hud().Command(GUIHUD_Command::Battle_Hide); }

void GUIHudWindows::SetMpRegen(int32_t mpRegen) { Hud().Command(GUIHUD_Command::MpRegen, mpRegen); }

void GUIHudWindows::SetOppositeName(const std::string& name) {
  Hud().Command(GUIHUD_Command::ChangeOppositeData, name);
}

engine::Component* GUIHudWindows::ShowHeadup(GCharacter& owner, const HeadupArgs& args) {
  engine::GameObject* obj = GHeadupUIMgr::Get()->Show(args.type, args.subType);
  // Show may give no object, or one without a head-up component. Both cases return null, and the
  // owner then has no head-up to follow.
  GUIHeadupBase* headup = obj ? obj->GetComponent<GUIHeadupBase>() : nullptr;
  if (!headup) return nullptr;
  // The head-up is tied to its owner before the handle goes back, so the later calls find it
  // already set up.
  headup->Create(&owner);
  return headup;
}

void GUIHudWindows::HideHeadup(GCharacter& owner) {
  GUIHeadupBase* headup = HeadupOf(owner);
  // IsSafe is asked before Get so that hiding a head-up does not reach for the overlay manager
  // when that is unavailable.
  if (headup && GHeadupUIMgr::IsSafe()) GHeadupUIMgr::Get()->Hide(headup->gameObject());
}

void GUIHudWindows::FollowHeadup(GCharacter& owner) {
  if (GUIHeadupBase* headup = HeadupOf(owner)) headup->SetPos();
}

void GUIHudWindows::RefreshHeadup(GCharacter& owner) {
  if (GUIHeadupBase* headup = HeadupOf(owner)) headup->UpdateData();
}

void GUIHudWindows::RideHeadupBooster(GCharacter& owner, bool ride) {
  if (GUIHeadupBase* headup = HeadupOf(owner)) headup->RideBooster(ride);
}

void GUIHudWindows::ChangeHeadupPartyColor(GCharacter& owner) {
  if (GUIHeadupBase* headup = HeadupOf(owner)) headup->ChangePartyColor();
}

engine::Component* GUIHudWindows::ShowChatBalloon(GPlayer& owner, const ChatBalloonArgs& args) {
  GUIChatBalloon* balloon = BalloonOf(owner);
  // A balloon the player already has is reused and gets the new text, so one speaker does not pile
  // up balloons. A new one is requested only when there is none.
  if (!balloon) balloon = GChatBalloonMgr::Get()->Show();
  if (balloon) balloon->ShowText(args.text, &owner, args.isDuel);
  return balloon;
}

bool GUIHudWindows::FollowChatBalloon(GPlayer& owner) {
  GUIChatBalloon* balloon = BalloonOf(owner);
  if (!balloon) return false;
  balloon->SetPos();
  // True tells the caller that the balloon has run its course and can be ended with
  // EndChatBalloon. A player without a balloon gets false, the same as one whose balloon is still
  // running.
  return balloon->IsFinish();
}

void GUIHudWindows::EndChatBalloon(GPlayer& owner) {
  if (GUIChatBalloon* balloon = BalloonOf(owner)) GChatBalloonMgr::Get()->EndBalloon(balloon);
}
