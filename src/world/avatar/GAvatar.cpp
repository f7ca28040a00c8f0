/*
 * Ties the local player's character to the server, the interface and the camera. Overrides mostly
 * run the GPlayer version first, then pass the change to the card hand, HUD, chat, badges or
 * camera. Move-to requests go to the server while their callback waits in m_ArrivalCtrl, and
 * MoveStop later hands it the stop position. Property-bag changes arrive through handlers
 * registered in Create, and level subscriptions wait in m_LvEvent until OnChangeLevel reaches
 * them. Create fills two party records, the avatar's own and the party manager's, and OnFreeItem
 * clears both.
 */
#include "world/avatar/GAvatar.h"

#include "cards/hand/GHandWindows.h"
#include <algorithm>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "core/EnumFlags.h"
#include "combat/spells/GSpellCtrl.h"
#include "combat/auras/GAuraCtrl.h"
#include "combat/auras/GCrowdCtrl.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/GTCPSender.h"
#include "net/protocol/ModelEnums.h"
#include "player/GUserDataMgr.h"
#include "masterdata/tables/DBC_Spell_Aura.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GChatMgr.h"
#include "player/social/GPartyMgr.h"
#include "presentation/signals/GSEvent_AniCamera.h"
#include "presentation/signals/GSEvent_BlackMode.h"
#include "presentation/signals/GSEvent_RadialBlurEnd.h"
#include "presentation/signals/GSEvent_RadialBlurStart.h"
#include "presentation/signals/GSEvent_ShakeCamera.h"
#include "presentation/signals/GSEvent_WeekCamera.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/rendering/GGlobalShader.h"
#include "startup/GMainModeMgr.h"
#include "startup/eModeType.h"
#include "world/GWorldWindows.h"
#include "world/movement/GMoveCtrl.h"
#include "world/movement/GNavPathFinder.h"
#include "world/objects/GBagConvert.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/states/GPlayerStateCtrl.h"
#include "world/sectors/GSectorControl.h"
#include "world/GHudWindows.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "tutorial/GTutorialMgr.h"
#include "net/GGameEvents.h"

namespace {
GUserDataMgr* UserData() { return GUserDataMgr::Get(); }
}  // namespace

// When the player part fails, nothing below is registered or initialized.
bool GAvatar::Create(const std::shared_ptr<GObjectData>& objectData) {
  if (!GPlayer::Create(objectData)) return false;
  // Binds a bag property name to a member handler. The call goes through a member pointer, so a
  // subclass override of a virtual handler is the one that runs.
  auto add = [this](const char* name, void (GAvatar::*handler)(const GBagValue&, const GBagValue&)) {
    AddPropertyChangeEvent<GPlayerData>(name, [this, handler](const GBagValue& o, const GBagValue& n) {
      (this->*handler)(o, n);
    });
  };
  add("Mileage", &GAvatar::OnChangeMileage);
  add("Gold", &GAvatar::OnChangeGold);
  add("Crystal", &GAvatar::OnChangeCrystal);
  add("Medal", &GAvatar::OnChangeMedal);
  add("Dena", &GAvatar::OnChangeDena);
  add("Vp", &GAvatar::OnChangeVP);
  add("Exp", &GAvatar::OnChangeExp);
  add("CombatPoint", &GAvatar::OnChangeCombatPoint);
  add("NewMarkFlags", &GAvatar::OnChangeNewMarkFlags);
  add("RegenMP", &GAvatar::OnChangeRegen);
  m_ArrivalEffet.Init(this);
  // Stays empty when there is no player data yet; the party records are then initialized with the
  // id alone.
  std::string name;
  if (auto player = GetPlayerData()) name = player->Name;
  m_PartyCtrl.Initialize(GetObjectID(), name);
  // The party manager's record is the one the party requests and windows use.
  if (GPartyMgr* party = GPartyMgr::Get()) party->GetPartyCtrl().Initialize(GetObjectID(), name);
  // Create runs on every creation while the avatar is kept, so an existing component is reused
  // instead of adding a second one.
  GSectorControl* sectors = gameObject()->GetComponent<GSectorControl>();
  if (!sectors) sectors = gameObject()->AddComponent<GSectorControl>();
  sectors->SetVisibleSize(engine::Vector3(kVisibleSectorSize[0], kVisibleSectorSize[1], kVisibleSectorSize[2]));
  return true;
}

void GAvatar::ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) {
  GPlayer::ChangeObjectData(objectData);
  // The flag starts out true and SetWaitCreatePacket raises it again; new object data is what ends
  // the wait.
  m_IsWaitCreatePacket = false;
}

void GAvatar::OnFreeItem() {
  // The open-field buff badge belongs to this character's auras, so its entries go when the
  // character is removed.
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->ClearInfo(NewMarkType::OpenFieldBuff);
  m_PartyCtrl.Clear();
  if (GPartyMgr::IsSafe()) GPartyMgr::Get()->GetPartyCtrl().Clear();
  GPlayer::OnFreeItem();
}

void GAvatar::OnCreateResource() {
  GPlayer::OnCreateResource();
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->ChangeTarget(this, 0.15f);
  // Nothing here sets this back to false, not even OnFreeItem, so it tells of a first model and
  // not of a current one.
  m_bCreated = true;
}

void GAvatar::Update() {
  GPlayer::Update();
  // Read after the player's update, so the shader gets the position as that update left it.
  const engine::Vector3 pos = GetPos();
  GGlobalShader::SetGlobalVector("_CharacterPosition", engine::Vector4(pos.x, pos.y, pos.z, 0));
  m_ArrivalEffet.Update();
  m_NpcFindEffectCtrl.Update(this);
}

// --- movement ---

void GAvatar::MoveArrivedEvent(const engine::Vector3& position, GArrivalCtrl::OnArrivalCallback arrival) {
  // Measures from the avatar to the target. Being near enough runs the callback without sending a
  // move; otherwise the callback is stored and the server is asked for the walk.
  const engine::Vector3 here = transform()->position();
  const engine::Vector3 d = here - position;
  if (d.magnitude() <= kArrivalCallDistance) {
    if (arrival) arrival();
    return;
  }
  // d points from the target back to the avatar, so the aim lies on the near side: from 10 units
  // away it is 2 units before the target and 8 from the avatar. Here d is longer than 3, so it can
  // be normalized and the aim never falls behind the avatar.
  const engine::Vector3 aim = position + d.normalized() * kArrivalShortOf;
  engine::Vector3 destination;
  // Without a point found around the aim, the aim itself is used.
  if (!GNavPathFinder::Get()->FindRandomPointAroundCircle(aim, 1.0f, destination)) destination = aim;
  // The stored destination is the very point sent to the server, not the caller's position,
  // because the stop is compared with it. An empty callback is not stored and leaves an earlier
  // pair in place.
  m_ArrivalCtrl.SetArrived(destination, std::move(arrival));
  GTCPSender::MoveToLocation(here, destination);
}

bool GAvatar::MapRegionSelectMove(engine::Vector2& pos) {
  // The map plane's second coordinate is world z; the height is borrowed from the avatar.
  const engine::Vector3 target(pos.x, GetPos().y, pos.y);
  GNavPathFinder* nav = GNavPathFinder::Get();
  engine::Vector3 nearest;
  bool found = false;
  // Widens the search step by step and keeps the first hit: a point whose nearest walkable spot is
  // found only within 40 fails at 20, succeeds at 40 and never tries 60. On failure pos is left
  // untouched.
  for (float bound : {20.0f, 40.0f, 60.0f})
    if ((found = nav->IsGoalCheck(target, bound, nearest))) break;
  if (!found) return false;
  pos = engine::Vector2(nearest.x, nearest.z);
  std::vector<engine::Vector3> path;
  // The path only refines what is written back: its last point replaces the goal in pos, while the
  // request below still carries the goal.
  if (nav->Pathfinding(GetPos(), nearest, path, false) && !path.empty())
    pos = engine::Vector2(path.back().x, path.back().z);
  GTCPSender::MoveToLocation(GetPos(), nearest);
  return true;
}

void GAvatar::MoveWait(const engine::Vector3& targetPos) {
  // A goal off the walkable area or a phase not yet started changes nothing, so a pending arrival
  // callback survives a refused click.
  if (!GNavPathFinder::Get()->IsGoalCheck(targetPos) || !GetPhaseStart()) return;
  m_MoveCtrl->Change(eMoveType::MoveWait, GMoveInfo(targetPos, nullptr));
  m_ArrivalEffet.Move(targetPos);
  // An accepted click replaces the earlier move-to, whose callback must not run when this walk
  // stops.
  m_ArrivalCtrl.ResetArrived();
}

void GAvatar::JoyMoveStart() {
  // Begins the move locally at once; no start message is sent from here.
  OnMoveStart(GetPos(), MoveFlags::Straight);
  m_MoveCtrl->Change(eMoveType::MoveJoystick);
}

void GAvatar::JoystickMove(const engine::Vector2& move) {
  // Steering by hand gives up a pending move-to, so its callback cannot fire where the stick is
  // released.
  m_ArrivalCtrl.ResetArrived();
  m_MoveCtrl->JoystickForceUpdate(move);
}

void GAvatar::CheckJoystickMove(const engine::Vector2& move) {
  if (CanMove()) m_MoveCtrl->CheckJoystickMove(move);
}

void GAvatar::JoyMoveEnd() {
  // Stops locally first, then reports the position to the server, and leaves joystick mode last.
  OnMoveStop(GetPos());
  GTCPSender::MoveStop(GetPos());
  m_MoveCtrl->Change(eMoveType::None);
}

void GAvatar::EditorJoyMoveStart() {
  OnMoveStart(GetPos(), MoveFlags::Straight);
  m_MoveCtrl->Change(eMoveType::EditorMoveJoystick);
}

void GAvatar::EditorJoystickMove(const engine::Vector2& move) {
  // Drops the pending arrival just as the normal joystick does.
  m_ArrivalCtrl.ResetArrived();
  m_MoveCtrl->JoystickForceUpdate(move);
}

void GAvatar::MoveStop(const engine::Vector3& pos, bool bForce) {
  GPlayer::MoveStop(pos, bForce);
  // The destination marker is cleared before the arrival callback runs, so a marker set by a new
  // move from that callback is not wiped here.
  m_ArrivalEffet.Stop();
  m_ArrivalCtrl.OnArrived(pos);
  m_NpcFindEffectCtrl.End();
}

// Unlike JoyMoveEnd, this sends no MOVE_STOP itself and leaves the move type alone.
void GAvatar::StopNode() { OnMoveStop(GetPos()); }

// The phase flag lives in the move controller; MoveWait refuses clicks until it is set.
void GAvatar::SetPhaseStart(bool value) { m_MoveCtrl->SetPhaseStart(value); }
bool GAvatar::GetPhaseStart() const { return m_MoveCtrl->IsPhaseStart(); }
void GAvatar::SetForceMoveStop(bool value) { m_MoveCtrl->SetForceMoveStop(value); }

// Get would make the avatar on first use, so IsCreated is asked first here and in the two lookups
// below. The pointer does not own the data: use it at once and do not keep it.
const GPlayerData* GAvatar::FindPlayerData() { return IsCreated() ? Get()->GetPlayerData().get() : nullptr; }

uint32_t GAvatar::FindPlayerId() { return IsCreated() ? Get()->GetPlayerId() : 0; }

std::vector<int32_t> GAvatar::FindAuraIds() {
  if (!IsCreated()) return {};
  GAuraCtrl* auras = Get()->GetAuraCtrl();
  // A missing aura controller gives the same empty list as a missing avatar.
  return auras ? auras->GetAuraIds() : std::vector<int32_t>{};
}

bool GAvatar::IsMe(const engine::GameObject* sceneObject) const {
  if (!sceneObject) return false;
  // Two scene objects count as the avatar: its own and that of its loaded model, which is read
  // only once the model is there.
  if (sceneObject == gameObject()) return true;
  return IsSafeRes() && sceneObject == m_ObjectRes->GetGameObj();
}

bool GAvatar::CanSelectedObject(const GObject* target) const {
  if (!target || !target->IsAlive()) return false;
  if (target->IsUnit()) {
    // Flags is a bit set, so the one bit is masked out. A unit without data skips this test, as
    // does a target that is not a unit, and IsEnemy decides.
    if (auto unit = target->GetData<GUnitData>();
        unit && (static_cast<int32_t>(unit->Flags) & static_cast<int32_t>(UnitFlags::NotSelectable)) != 0)
      return false;
  }
  return IsEnemy(target);
}

int32_t GAvatar::GetMyMemberShipGrade() const {
  auto player = GetPlayerData();
  return player ? player->MemberShipGrade : 0;
}

// --- the unit's hooks ---

void GAvatar::OnSpellCast(const NDSpellCast& dataCast) {
  GPlayer::OnSpellCast(dataCast);
  // Cleared after the player's handler, so a forced stop raised during that handler does not
  // outlast it. Firing a spell and dying clear it too.
  SetForceMoveStop(false);
}

void GAvatar::OnSpellFire(const NDSpellFire& dataFire) {
  GPlayer::OnSpellFire(dataFire);
  SetForceMoveStop(false);
}

void GAvatar::OnSpawn() {
  GPlayer::OnSpawn();
  GHandWindows::Get().OnSpawn();
  // The hand is told in every mode, but the unit frame is registered only in a game mode.
  if (GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsGameMode())
    GHudWindows::Get().RegisterUnit(HudFrameArgs{GetUnitData(), UIUnitType::Avatar, false}, nullptr);
}

void GAvatar::OnUpdateHp(const GBagValue& oldValue, const GBagValue& newValue) {
  GPlayer::OnUpdateHp(oldValue, newValue);
  GHandWindows::Get().OnChangeHp(bagconvert::ToInt32(newValue));
}

void GAvatar::OnUpdateMp(const GBagValue& oldValue, const GBagValue& newValue) {
  GPlayer::OnUpdateMp(oldValue, newValue);
  GHandWindows::Get().OnChangeMp(bagconvert::ToInt32(newValue));
}

void GAvatar::OnUpdateSilenced() {
  GPlayer::OnUpdateSilenced();
  // The flags are read after the player's handler has run, and the sense is inverted: silenced
  // means the hand gets false.
  const bool silenced = gflags::HasAny(GetCrowdCtrl()->GetUnitFlags(), UnitFlags::Silenced);
  GHandWindows::Get().OnUpdateRaction(!silenced);
}

namespace {
// Without a mode manager both helpers answer false, so battle chat messages are sent while the
// open-field badge stays untouched.
bool InTutorialField() { return GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsTutorialFieldMode(); }
bool InOpenField() { return GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsEqualMode(eModeType::OpenField); }
}  // namespace

void GAvatar::OnDamage(GObject* attacker, const DamageInfo& damageInfo, const engine::Vector3& attackPos) {
  GPlayer::OnDamage(attacker, damageInfo, attackPos);
  if (!InTutorialField())
    GChatMgr::Get()->OnBattleMessage(GChatBattleType::Mine, damageInfo);
}

void GAvatar::OnAuraAdd(int32_t auraId, int32_t spellId) {
  GPlayer::OnAuraAdd(auraId, spellId);
  // The chat takes the spell id first, the reverse of this method's parameters. Both are plain
  // integers, so swapping them would still compile.
  if (!InTutorialField()) GChatMgr::Get()->OnBattleAuraMessage(spellId, auraId);
  if (!InOpenField()) return;
  const DBC_Spell_Aura* aura = DBC_Spell_Aura::GetById(auraId);
  // An aura id without a table row, or of another type, never reaches the badge.
  if (aura && aura->AuraType == kOpenFieldBuffAuraType)
    if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnAddNewData(NewMarkType::OpenFieldBuff, auraId);
}

void GAvatar::OnAuraRemove(int32_t auraId, int32_t spellId) {
  GPlayer::OnAuraRemove(auraId, spellId);
  // The badge manager is told of each aura removed in the open field, without the type check made
  // on adding.
  if (InOpenField())
    if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnRemoveNewData(NewMarkType::OpenFieldBuff, auraId);
}

void GAvatar::OnAuraReplace(int32_t auraId, int32_t spellId) {
  GPlayer::OnAuraReplace(auraId, spellId);
  if (!InTutorialField()) GChatMgr::Get()->OnBattleAuraMessage(spellId, auraId);
}

void GAvatar::OnSignalEvent(eEventType type, const GSEvent_Base* data) {
  GLog::LogVestrel("GAvatar OnSignalEvent {0}", type);
  // May be null; camera cues are then skipped while the hand cues still work.
  GGameCameraManager* camera = GGameCameraManager::GetIfSafe();
  // Forgets the running camera animation even without a camera, so a stale one is never ended
  // later. Callers check first that one is stored.
  auto endCameraAnimation = [&] {
    if (camera) camera->EndCameraAnimation(m_AnimationCameraInfo);
    m_AnimationCameraInfo.reset();
  };
  switch (type) {
    case eEventType::BlackMode_Start: {
      // The cast gives null for missing data and for data of another type, so both end in the same
      // warning.
      auto* black = dynamic_cast<const GSEvent_BlackMode*>(data);
      if (!black) {
        GLog::LogWarning("Signal Event Data is Null");
        return;
      }
      if (camera) camera->StartBlackMode(black->StartColor, black->EndColor, black->FadeTime);
      return;
    }
    case eEventType::BlackMode_End:
      if (camera) camera->EndBlackMode();
      return;
    case eEventType::AniCamera_Start: {
      auto* anim = dynamic_cast<const GSEvent_AniCamera*>(data);
      if (!anim) {
        GLog::LogWarning("Signal Event Data is Null");
        return;
      }
      // A second start without an end closes the running animation first; overwriting the stored
      // info would leave nothing to end it with.
      if (m_AnimationCameraInfo) endCameraAnimation();
      if (camera) m_AnimationCameraInfo = camera->StartCameraAnimation(this, anim->CameraSocketInfo.m_TargetBone.Get());
      return;
    }
    case eEventType::AniCamera_End:
      // Only the presence of data matters here; its type is not checked and no field is read.
      if (!data) {
        GLog::LogWarning("Signal Event Data is Null");
        return;
      }
      if (m_AnimationCameraInfo) endCameraAnimation();
      else GLog::LogWarning("m_AnimationCameraInfo is Null");
      return;
    case eEventType::WeekCamera_Start:
      // For the weak zoom, shake and blur cues, unsuitable data is ignored without a warning.
      if (auto* weak = dynamic_cast<const GSEvent_WeekCamera*>(data); weak && camera)
        camera->StartEventActionWeak(weak->ZoomRatio, weak->Duration);
      return;
    case eEventType::WeekCamera_End:
      if (auto* weak = dynamic_cast<const GSEvent_WeekCamera*>(data); weak && camera)
        camera->EndEventActionWeak(weak->Duration);
      return;
    case eEventType::Hand_Down:
      GHandWindows::Get().OnSignalHandDown();
      return;
    case eEventType::Hand_Up:
      GHandWindows::Get().OnSignalHandUp();
      return;
    case eEventType::Camera_Shake:
      if (auto* shake = dynamic_cast<const GSEvent_ShakeCamera*>(data); shake && camera)
        camera->EventActionShake(shake->Duration, shake->Strength, shake->Vibrato, shake->Randomness);
      return;
    case eEventType::RadialBlurStart:
      // Time is a point on the signal's clock, so the blur gets what is left of it: Time 1.5 at
      // signal time 1.0 leaves 0.5, and at 2.0 the difference of -0.5 is raised to 0.
      if (auto* blur = dynamic_cast<const GSEvent_RadialBlurStart*>(data); blur && camera)
        camera->StartRadialBlur(blur->Strength, std::max(0.0f, blur->Time - m_ObjectRes->GetSignalTime()));
      return;
    case eEventType::RadialBlurEnd:
      if (auto* blur = dynamic_cast<const GSEvent_RadialBlurEnd*>(data); blur && camera)
        camera->EndRadialBlur(std::max(0.0f, blur->Time - m_ObjectRes->GetSignalTime()));
      return;
    // Only events without a case above reach the player; a handled cue is not passed on.
    default: GPlayer::OnSignalEvent(type, data); return;
  }
}

void GAvatar::GameResultAction(bool isWin) { GetStateCtrl().Change(ePlayerState::GameResultStart, isWin); }

void GAvatar::OnDead() {
  GPlayer::OnDead();
  GHandWindows::Get().OnDead();
  // Battle frames go in every mode, the death window comes only where reviving is allowed.
  GHudWindows::Get().HideBattleFrames();
  if (GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsAllowRevive())
    GWorldWindows::Get().ShowDeath();
  SetForceMoveStop(false);
}

void GAvatar::OnChangeLevel(const GBagValue& oldValue, const GBagValue& newValue) {
  const int32_t oldLv = bagconvert::ToInt32(oldValue);
  const int32_t newLv = bagconvert::ToInt32(newValue);
  // Published before the player's handler and for every change reported, including the first fill
  // from 0.
  GEventHub::Publish(GameEvent::LevelReached{newLv});
  GPlayer::OnChangeLevel(oldValue, newValue);
  if (GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsOpenFieldMode()) {
    // A real level-up: the level changed and both are known.
    const bool real = oldLv != newLv && oldLv != 0 && newLv != 0;
    // This return skips the subscriptions as well as the window. In the open field a fill from 0
    // to 12 runs none; a later change from 12 to 13 runs those for 12 too, since every level up to
    // the new one is due.
    if (!real || GTutorialMgr::IsPlayingNow()) return;
    GWorldWindows::Get().ShowLevelUp();
  }
  RunLevelSubscriptions(newLv);
}

// --- modes ---

void GAvatar::OnModeChange() {
  m_ObjectRes->OnModeChange();
  if (GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsCombatField()) {
    // Spells are loaded ahead for the own default deck, if there is one, and then for the jobs of
    // the entry's members, which have no caster to pass.
    if (GCardDeckMgr* cards = GCardDeckMgr::Get())
      if (auto deck = cards->Deck_GetDefaultMDBList()) GSpellCtrl::PreLoad(&*deck, this);
    if (GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get()) {
      for (Type_Job job : entry->GetCurMembersJob()) GSpellCtrl::PreLoadJob(job, nullptr);
      // Must follow the loop, which reads the members' jobs from this manager.
      entry->DataClear();
    }
  }
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->ChangeTarget(this, 0.15f);
}

void GAvatar::OnModeEnd() {
  if (IsSafeRes()) {
    m_ObjectRes->Reset();
    OnMoveStop(GetPos());
  }
  // The marker is stopped even when there is no model to reset.
  m_ArrivalEffet.Stop();
}

// --- level subscriptions ---

int GAvatar::StartSubscribeLv(int lv, LvAction act) {
  // One counter serves all levels, so a key is never shared between two of them. Removal still
  // needs the level, because only that level's list is searched.
  const int key = m_LvEventNextKey++;
  m_LvEvent[lv].emplace_back(key, std::move(act));
  return key;
}

void GAvatar::StopSubscribeLv(int lv, int key) {
  auto it = m_LvEvent.find(lv);
  // Only an unknown level is warned about; an unknown key under a known level is passed over
  // silently.
  if (it == m_LvEvent.end()) {
    GLog::LogWarning("This Action does not contain");
    return;
  }
  auto& list = it->second;
  for (auto a = list.begin(); a != list.end(); ++a)
    if (a->first == key) {
      list.erase(a);
      break;
    }
  // A level without subscriptions is not kept, which keeps SubscribedLevelCount and the empty
  // check in RunLevelSubscriptions correct.
  if (list.empty()) m_LvEvent.erase(it);
}

void GAvatar::StopSubscribeLv(int lv) { m_LvEvent.erase(lv); }

// With subscriptions at 5, 10 and 20, reaching 12 runs those of 5 and then 10, as the map is
// ordered, and keeps 20.
void GAvatar::RunLevelSubscriptions(int newLevel) {
  if (m_LvEvent.empty()) return;
  // Copies: an action may subscribe or unsubscribe.
  std::vector<std::pair<int, std::vector<std::pair<int, LvAction>>>> due;
  for (const auto& [lv, actions] : m_LvEvent)
    if (lv <= newLevel) {
      due.emplace_back(lv, actions);
      // Levels are only noted here, because erasing from the map inside this loop would invalidate
      // its iterator.
      m_LvEventDeleteKeys.push_back(lv);
    }
  // Erased before any action runs: an action may subscribe to the same level again without losing
  // it, and a nested run does not repeat the actions in hand. An action already copied still runs
  // if another one unsubscribes it.
  for (int lv : m_LvEventDeleteKeys) m_LvEvent.erase(lv);
  m_LvEventDeleteKeys.clear();
  for (auto& [lv, actions] : due)
    for (auto& [key, act] : actions)
      if (act) act();
}

// --- account values ---

void GAvatar::OnChangeRegen(const GBagValue&, const GBagValue& newValue) {
  GHudWindows::Get().SetMpRegen(bagconvert::ToInt32(newValue));
}

void GAvatar::OnChangeMileage(const GBagValue&, const GBagValue&) {
  // The account handlers ignore the bag values and pass on the field of the player data, so that
  // field must already hold the new value when they run.
  if (auto p = GetPlayerData()) UserData()->UpdateMileage(p->Mileage);
}
void GAvatar::OnChangeGold(const GBagValue&, const GBagValue&) {
  if (auto p = GetPlayerData()) UserData()->UpdateGold(p->Gold);
}
void GAvatar::OnChangeCrystal(const GBagValue&, const GBagValue&) {
  if (auto p = GetPlayerData()) UserData()->UpdateCrystal(p->Crystal);
}
void GAvatar::OnChangeMedal(const GBagValue&, const GBagValue&) {
  if (auto p = GetPlayerData()) UserData()->UpdateMedal(p->Medal);
}
void GAvatar::OnChangeDena(const GBagValue&, const GBagValue&) {
  if (auto p = GetPlayerData()) UserData()->UpdateDena(p->Dena);
}
void GAvatar::OnChangeVP(const GBagValue&, const GBagValue&) {
  // Only the amount changes; the regeneration time already stored is handed back as it is.
  if (auto p = GetPlayerData()) UserData()->UpdateVP(p->Vp, UserData()->VPRegenTime);
}
void GAvatar::OnChangeExp(const GBagValue&, const GBagValue& newValue) {
  // Experience and combat points go to the unit frame by object id and take the new bag value
  // directly.
  GHudWindows::Get().ChangeUnitExp(GetObjectID(), bagconvert::ToInt32(newValue));
}
void GAvatar::OnChangeCombatPoint(const GBagValue&, const GBagValue& newValue) {
  GHudWindows::Get().ChangeUnitCombatPoint(GetObjectID(), bagconvert::ToInt32(newValue));
}

void GAvatar::OnChangeNewMarkFlags(const GBagValue&, const GBagValue&) {
  GNewMarkMgr* marks = GNewMarkMgr::Get();
  if (!marks) return;
  // The flags are not compared to see what changed; these four badges are refreshed on every
  // change.
  for (NewMarkType type : {NewMarkType::Guild, NewMarkType::Mail, NewMarkType::Friend, NewMarkType::Rank})
    marks->OnModifyData(type);
}
