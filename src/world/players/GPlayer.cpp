/*
 * Drives a player's state machine, equipment visuals and HUD from the calls that the world and the
 * server's data make. Most event methods run the GCharacter step first and then request a state,
 * and the Can... answers of that state decide which later requests are let through. Create binds
 * what lasts for the object's whole life, the job row and the property handlers; ChangeObjectData
 * brings in each new model and, outside the lobby, spawns the player. Bag changes then reach the
 * equipment and the HUD through the registered handlers, while chat and duel text share one
 * balloon handle that LateUpdate follows.
 */
#include "world/players/GPlayer.h"

#include "cards/hand/GHandWindows.h"
#include "core/GFormat.h"
#include "core/GLog.h"
#include "combat/auras/GAuraCtrl.h"
#include "combat/auras/GCrowdCtrl.h"
#include "engine/Transform.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Player.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/GUserDataMgr.h"
#include "player/social/GChatMgr.h"
#include "presentation/effects/GEffectMgr.h"
#include "stage/entry/GArenaMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPathUtil.h"
#include "world/GHudWindows.h"
#include "world/GWorldWindows.h"
#include "world/avatar/GAvatar.h"
#include "world/avatar/GAvatarItemBooster.h"
#include "world/objects/GBagConvert.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/states/GPlayerStateEmotion.h"
#include "world/players/states/GPlayerStateReactionStart.h"

namespace {
// The head-up kinds and commands of the head-up display.

const DBC_Player* JobRow(Type_Job job) {
  // Null when no row has this job; callers must check, as both uses below do.
  return DBC_Player::First([job](const DBC_Player& r) { return r.Job == static_cast<int32_t>(job); });
}
}  // namespace

std::shared_ptr<GPlayerData> GPlayer::JobToPlayerData(Type_Job typeJob, const engine::Vector3& pos, float rotateY) {
  auto data = std::make_shared<GPlayerData>();
  data->Job = static_cast<int32_t>(typeJob);
  data->X = pos.x;
  data->Y = pos.y;
  data->Z = pos.z;
  data->Head = rotateY;
  data->Hp = 1000;
  if (const DBC_Player* row = JobRow(typeJob)) {
    data->RunSpeed = row->OpenRunSpeed;
    data->WalkSpeed = row->WalkSpeed;
  } else {
    GLog::LogWarning("DBC_Player Find fail. Job[{0}]", typeJob);
  }
  return data;
}

void GPlayer::Update() {
  GCharacter::Update();
  m_StateCtrl.Update();
}

void GPlayer::LateUpdate() {
  GCharacter::LateUpdate();
  if (!m_ChatBalloon) return;
  // A true answer ends the balloon and drops its handle, so following stops with this frame.
  if (GHudWindows::Get().FollowChatBalloon(*this)) EndBalloon();
}

// A false result makes the pool destroy the new object, so a job without a table row never yields
// a usable pooled player.
bool GPlayer::Create(const std::shared_ptr<GObjectData>& objectData) {
  if (!GCharacter::Create(objectData)) return false;
  // The row is looked up here alone; ChangeObjectData does not refresh it. Reuse therefore relies
  // on the new model having the same job, which GOtherPlayerPool ensures by keying its pools by
  // job.
  m_tableInfo = JobRow(GetJob());
  if (!m_tableInfo) {
    GLog::LogWarning("DBC_Player not find {0}", static_cast<int32_t>(GetJob()));
    return false;
  }
  m_StateCtrl.Init(this);
  m_AvatarItemCtrl.Create(this);
  // The handlers belong to the object and not to one model, so they are added here and not in
  // ChangeObjectData, which runs again for later models.
  AddPropertyChangeEvent<GPlayerData>(
      "AvatarArmor", [this](const GBagValue& o, const GBagValue& n) { OnChangeItemAvatarBody(o, n); });
  AddPropertyChangeEvent<GPlayerData>(
      "AvatarWeapon", [this](const GBagValue& o, const GBagValue& n) { OnChangeItemAvatarWeapon(o, n); });
  AddPropertyChangeEvent<GPlayerData>(
      "AvatarBooster", [this](const GBagValue& o, const GBagValue& n) { OnChangeItemAvatarBooster(o, n); });
  AddPropertyChangeEvent<GPlayerData>("Name", [this](const GBagValue& o, const GBagValue& n) { OnUpdateName(o, n); });
  return true;
}

void GPlayer::ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) {
  // The base goes first because the object name and the equipment below are read back through
  // GetPlayerData, which must already answer with the new model.
  GCharacter::ChangeObjectData(objectData);
  SetGameObjectName(GFormat::Format("{0}_{1}", GetJob(), GetPlayerName()));
  if (auto data = GetPlayerData()) m_AvatarItemCtrl.OnChangePlayerData(*data);
  // Lobby players are display only and skip the spawn state and all that follows from it.
  if (!IsLobbyPlayer()) Spawn();
}

void GPlayer::Destroy() {
  m_AvatarItemCtrl.Destroy();
  GCharacter::Destroy();
}

void GPlayer::Spawn() {
  GCharacter::Spawn();
  // A pooled player may still carry the state its last life ended in, such as Dead or DeSpawn, so
  // the machine is reset before it is asked to enter Spawn.
  m_StateCtrl.Reset();
  m_StateCtrl.Change(ePlayerState::Spawn);
}

void GPlayer::OnSpawn() {
  GCharacter::OnSpawn();
  GMainModeMgr* modes = GMainModeMgr::Get();
  // The local avatar is left out here; a frame is registered only for other players, and only in a
  // combat field.
  if (!modes->IsGameMode() || IsAvatar() || !modes->IsCombatField()) return;
  // Hostility is judged against the local avatar. While there is none, the test stops at IsSafe
  // and the frame is registered as Party.
  const bool enemy = GAvatar::IsSafe() && IsEnemy(GAvatar::Get());
  std::function<void()> onRegist;
  // The callback holds a Ref and tests it instead of keeping a bare pointer, so a call that comes
  // after the player is destroyed does nothing.
  if (IsArenaOpponent())
    onRegist = [self = engine::Ref<GPlayer>(this)] {
      if (self) self->ChangeBotName();
    };
  GHudWindows::Get().RegisterUnit(HudFrameArgs{GetUnitData(), enemy ? UIUnitType::PlayerEnemy : UIUnitType::Party, false},
                                  std::move(onRegist));
}

void GPlayer::Despawn() {
  GCharacter::Despawn();
  m_StateCtrl.Change(ePlayerState::DeSpawn);
}

void GPlayer::OnDespawn() {
  GCharacter::OnDespawn();
  // The balloon must not outlive the player's time in the field, or a pooled object would carry it
  // into its next life.
  EndBalloon();
}

void GPlayer::OnAllocItem() {
  GCharacter::OnAllocItem();
  m_StateCtrl.Reset();
}

void GPlayer::OnFreeItem() {
  m_AvatarItemCtrl.OnFreeItem();
  GCharacter::OnFreeItem();
}

Type_Job GPlayer::GetJob() const {
  auto data = GetPlayerData();
  return data ? static_cast<Type_Job>(data->Job) : Type_Job::None;
}

bool GPlayer::IsAlive() const {
  // Life is read from the state, not from the hit points: a player at 0 Hp counts as alive until
  // the Dead state is entered, and one that is despawning counts as not alive whatever its Hp.
  return !m_StateCtrl.IsEqualState(ePlayerState::Dead) && !m_StateCtrl.IsEqualState(ePlayerState::DeSpawn);
}

void GPlayer::OnChangeAvatarItem(Type_AvatarEquipPosition equipSlot, const std::shared_ptr<GAvatarItemInfo>& item) {
  m_StateCtrl.OnChangeAvatarItem(equipSlot, item);
}

void GPlayer::KnockBack(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed) {
  GCharacter::KnockBack(startPos, targetPos, moveSpeed);
  m_StateCtrl.Change(ePlayerState::KnockBack);
}

void GPlayer::KnockDown(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed) {
  GCharacter::KnockDown(startPos, targetPos, moveSpeed);
  m_StateCtrl.Change(ePlayerState::KnockDown);
}

// GUnitStateFallDown reads its data with any_cast<float>, which needs the exact type. The time
// must stay a float; passed as an int or a double it would be read as no time at all, leaving 0.
void GPlayer::FallDown(float downTime) { m_StateCtrl.Change(ePlayerState::FallDown, downTime); }

void GPlayer::OnMoveStart(const engine::Vector3& /*pos*/, MoveFlags moveFlag) {
  // Moves arrive repeatedly, so a player already in Move is left alone and its state does not
  // restart. A different flag that arrives while moving is ignored for the same reason.
  if (m_StateCtrl.IsEqualState(ePlayerState::Move) || !CanMove()) return;
  m_StateCtrl.Change(ePlayerState::Move, moveFlag);
}

// Repeating the start lets a player whose state was changed mid-move, for example by a hit, go
// back to Move on the next update once CanMove agrees.
void GPlayer::OnMoveUpdate() { OnMoveStart(GetPos(), MoveFlags::Straight); }

void GPlayer::OnMoveStop(const engine::Vector3& /*pos*/) { Stand(); }

bool GPlayer::CanMove() const {
  // The character, the current game mode and the current state can each veto a move.
  return GCharacter::CanMove() && GMainModeMgr::Get()->CanMove() && m_StateCtrl.CanMove();
}

float GPlayer::GetDefaultMoveSpeed() const {
  if (!m_tableInfo) return 0;
  // Open field and battle use separate run speeds from the same job row.
  return GMainModeMgr::Get()->IsOpenFieldMode() ? m_tableInfo->OpenRunSpeed : m_tableInfo->BattleRunSpeed;
}

void GPlayer::SetAnimationPause(bool isPause) {
  GCharacter::SetAnimationPause(isPause);
  m_AvatarItemCtrl.SetAnimationPause(isPause);
}

void GPlayer::OnCreateResource() {
  GCharacter::OnCreateResource();
  if (IsLobbyPlayer()) RemoveHeadUpUI();
  m_AvatarItemCtrl.OnPlayerCreateResource();
}

void GPlayer::OnSignalEvent(eEventType type, const GSEvent_Base* data) {
  // The cube and foot events are used up here; only the remaining types reach the base.
  switch (type) {
    case eEventType::Cube_Hide: m_AvatarItemCtrl.CubeHide(); return;
    case eEventType::Cube_Show: m_AvatarItemCtrl.CubeShow(); return;
    case eEventType::FootWalk_Right: PlayFootStep(Type_Socket::RightFoot); return;
    case eEventType::FootWalk_Left: PlayFootStep(Type_Socket::LeftFoot); return;
    default: GCharacter::OnSignalEvent(type, data); return;
  }
}

void GPlayer::PlayFootStep(Type_Socket foot) {
  const DBC_Field* field = GUserDataMgr::Get()->GetFieldTable();
  if (!field || field->FootStepEffect.empty()) return;
  const engine::Vector3 step = GetSocketWorldPos(foot);
  // The effect takes x and z from the foot but its height from the player, so a raised foot does
  // not lift it: foot (2, 0.3, 5) with the player at height 0 gives (2, 0, 5).
  const engine::Vector3 pos(step.x, GetPos().y, step.z);
  GEffectMgr::Get()->Play(GPathUtil::Get()->BuildEffectPath(field->FootStepEffect), pos, GetRotateQuat(),
                          engine::Vector3::zero(), false);
}

bool GPlayer::CanAnimationPause() const { return m_StateCtrl.CanAnimationPause(); }

void GPlayer::OnChangeLevel(const GBagValue& oldValue, const GBagValue& newValue) {
  GCharacter::OnChangeLevel(oldValue, newValue);
  // Only a rise plays the effect: 11 to 12 does, while 12 to 12 and 12 to 11 return here.
  if (bagconvert::ToInt32(oldValue) >= bagconvert::ToInt32(newValue)) return;
  GEffectMgr::Get()->Play(GPathUtil::Get()->BuildEffectPath(kLevelUpEffect), GetSocketObj(Type_Socket::Root),
                          engine::Vector3::zero(), engine::Vector3::zero(), false);
}

bool GPlayer::CanStand() const { return GCharacter::CanStand() && m_StateCtrl.CanStand(); }
bool GPlayer::CanHit() const { return GCharacter::CanHit() && m_StateCtrl.CanHit(); }

void GPlayer::Dead(GObject* attacker, DamageMotionType damageMotionType) {
  GCharacter::Dead(attacker, damageMotionType);
  if (m_StateCtrl.IsEqualState(ePlayerState::Dead)) return;
  // OnDead runs only when the machine accepts the change, and the check above stops a repeated
  // death message from running it twice for one death. The base step has no such guard and runs on
  // every call.
  if (m_StateCtrl.Change(ePlayerState::Dead)) OnDead();
}

void GPlayer::SpellCancel(int32_t spellID) {
  GCharacter::SpellCancel(spellID);
  Stand();
}

void GPlayer::OnSpellCast(const NDSpellCast& dataCast) {
  GCharacter::OnSpellCast(dataCast);
  m_StateCtrl.Change(ePlayerState::Spell);
}

void GPlayer::Stand() {
  GCharacter::Stand();
  // Stops, spell cancels and similar calls all end here, so this is the one gate for standing. A
  // request made while the state refuses, such as during a knock, is dropped and not queued;
  // GUnitStateKnock stands by itself when its clip has ended.
  if (CanStand()) m_StateCtrl.Change(ePlayerState::Stand);
}

void GPlayer::OnSpellFire(const NDSpellFire& dataFire) {
  GCharacter::OnSpellFire(dataFire);
  m_StateCtrl.Change(ePlayerState::Spell);
}

void GPlayer::OnSpellCancel(int32_t spellID) {
  GCharacter::OnSpellCancel(spellID);
  Stand();
}

void GPlayer::OnDamage(GObject* attacker, const DamageInfo& damageInfo, const engine::Vector3& attackPos) {
  GCharacter::OnDamage(attacker, damageInfo, attackPos);
  const HitFlags flags = damageInfo.packet.HitFlags;
  // A miss or an immune hit still goes through the base step above but causes no flinch.
  if (gflags::HasAny(flags, HitFlags::Miss) || gflags::HasAny(flags, HitFlags::Immunity)) return;
  if (CanHit()) m_StateCtrl.Change(ePlayerState::Hit);
}

void GPlayer::OnAuraAdd(int32_t auraId, int32_t spellId) {
  GCharacter::OnAuraAdd(auraId, spellId);
  ChangeAuraUI();
}

void GPlayer::OnAuraRemove(int32_t auraId, int32_t spellId) {
  GCharacter::OnAuraRemove(auraId, spellId);
  ChangeAuraUI();
}

void GPlayer::OnAuraReplace(int32_t auraId, int32_t spellId) {
  GCharacter::OnAuraReplace(auraId, spellId);
  ChangeAuraUI();
}

void GPlayer::CreateHeadUpUI() {
  GMainModeMgr* modes = GMainModeMgr::Get();
  // The last test keeps a second call from making another plate while one exists.
  if (!modes->IsGameMode() || modes->IsTutorialFieldMode() || m_CharHeadup) return;
  ShowHeadUpUI(Type_HeadupUI::Player, 0);
  // ShowHeadUpUI may leave no plate, hence the second test. The booster is applied now because
  // OnChangeItemAvatarBooster skips the plate while there is none, so an earlier change would
  // otherwise not show.
  if (m_CharHeadup) GHudWindows::Get().RideHeadupBooster(*this, IsBoosterMode());
}

void GPlayer::Revive() {
  GCharacter::Revive();
  // Only the local avatar owns the battle frames and the card hand, so other players just change
  // state.
  if (IsAvatar()) {
    GHudWindows::Get().ShowBattleFrames();
    GHandWindows::Get().OnRevive();
  }
  m_StateCtrl.Change(ePlayerState::Revive);
}

void GPlayer::ReactionStart(UnitFlags unitFlags) {
  GCharacter::ReactionStart(unitFlags);
  // The flags travel as the state's data, so the reaction state can tell which effect started it.
  m_StateCtrl.Change(ePlayerState::ReactionStart, unitFlags);
}

void GPlayer::ReactionEnd() {
  GCharacter::ReactionEnd();
  m_StateCtrl.Change(ePlayerState::ReactionEnd);
}

// True only for the start state; it turns false as soon as ReactionEnd has been entered.
bool GPlayer::IsReactionState() const { return m_StateCtrl.IsEqualState(ePlayerState::ReactionStart); }

void GPlayer::PvpChatPopup(bool isShow) {
  // Hiding is handled before the mode test, so a balloon can be taken down in any mode. It ends
  // whichever balloon is up, chat or duel.
  if (!isShow) {
    EndBalloon();
    return;
  }
  if (GMainModeMgr::Get()->IsGameMode()) ShowBalloon(kDuelBalloonText, true);
}

void GPlayer::OnJoystickMove(const engine::Vector3& /*posCurrent*/, const engine::Vector2& /*dir*/, float /*moveSpeed*/) {
  OnMoveStart(GetPos(), MoveFlags::Straight);
}

void GPlayer::OnJoystickMoveStop(const engine::Vector3& /*stopPos*/) { OnMoveStop(GetPos()); }

std::string GPlayer::GetPlayerName() const {
  auto data = GetPlayerData();
  return data ? data->Name : std::string();
}

int32_t GPlayer::GetPlayerLevel() const {
  auto data = GetPlayerData();
  return data ? data->Level : 0;
}

bool GPlayer::IsBoosterMode() const {
  auto data = GetPlayerData();
  return !GMainModeMgr::Get()->IsCombatField() && data && data->AvatarBooster != 0;
}

void GPlayer::EmotionAction(GPlayerAnimName::eAnim typeEmotion, bool isUseCameraAni, bool isLoop) {
  const auto index = static_cast<size_t>(typeEmotion);
  // As an unsigned index a negative value becomes huge, so this one comparison rejects both ends
  // of the range before the name table is read.
  if (index >= GPlayerAnimName::kCount) return;
  EmotionAction(std::string(GPlayerAnimName::kNames[index]), isUseCameraAni, isLoop);
}

void GPlayer::EmotionAction(const std::string& animationName, bool isUseCameraAni, bool isLoop) {
  // Asked first, so a refused emotion leaves the running state untouched.
  if (!m_StateCtrl.IsAllowState(ePlayerState::Emotion)) return;
  m_StateCtrl.Change(ePlayerState::Emotion, GPlayerStateEmotion::Data(animationName, isUseCameraAni, isLoop));
}

void GPlayer::CreateHeadUpChatBalloon(const NDChatReponse& data) {
  if (!GMainModeMgr::Get()->IsGameMode()) return;
  // Chat and duel text share one handle, so a chat line under the PvP flag would take the place of
  // the duel text.
  if (gflags::HasAny(m_CrowdCtrl->GetUnitFlags(), UnitFlags::PvP)) return;
  // Another player's text: shown as text, never as colour markup.
  ShowBalloon(GChatMgr::EscapeMarkup(data.Message), false);
}

void GPlayer::ShowBalloon(const std::string& text, bool isDuel) {
  // A null handle means no balloon: LateUpdate then has nothing to follow and EndBalloon returns
  // at once.
  m_ChatBalloon.Reset(GHudWindows::Get().ShowChatBalloon(*this, ChatBalloonArgs{text, isDuel}));
}

void GPlayer::EndBalloon() {
  if (!m_ChatBalloon) return;
  // The window is told before the handle is cleared, so GetChatBalloon still answers during the
  // call.
  GHudWindows::Get().EndChatBalloon(*this);
  m_ChatBalloon.Reset();
}

void GPlayer::ChangeAuraUI() {
  // In the open field only the local avatar's auras are shown; in other modes every player's are.
  if (GMainModeMgr::Get()->IsOpenFieldMode() && !IsAvatar()) return;
  // The whole list is sent each time, not the single change, which is why adding, removing and
  // replacing can share this method.
  const std::vector<int32_t> auras = m_AuraCtrl->GetAuraIds();
  GHudWindows::Get().ChangeUnitAuras(GetObjectID(), auras);
}

void GPlayer::ChangeBotName() {
  GHudWindows::Get().SetOppositeName(GArenaMgr::Get()->GetTargetName());
}

bool GPlayer::IsArenaOpponent() const {
  const GMainModeMgr* modes = GMainModeMgr::Get();
  // IsSafe must stay ahead of the IsEnemy test, which uses the local avatar.
  return modes->GetCurrentMode() == eModeType::ArenaField && !IsAvatar() && GAvatar::IsSafe() &&
         IsEnemy(GAvatar::Get());
}

void GPlayer::OnUpdateName(const GBagValue& oldValue, const GBagValue& newValue) {
  // The server's bag follows the spawn that bound the frame: the arena's name stays.
  if (IsArenaOpponent()) {
    ChangeBotName();
    return;
  }
  GCharacter::OnUpdateName(oldValue, newValue);
}

void GPlayer::ChangeHeadupUIColor() {
  if (m_CharHeadup) GHudWindows::Get().ChangeHeadupPartyColor(*this);
}

void GPlayer::OnChangeItemAvatarBody(const GBagValue& /*oldValue*/, const GBagValue& newValue) {
  const int32_t id = bagconvert::ToInt32(newValue);
  m_AvatarItemCtrl.ChangeItem(Type_AvatarEquipPosition::AvatarBody, id, false);
  auto data = GetPlayerData();
  if (data) GWorldWindows::Get().RefreshAvatarPreview(*data);
  // Sent even without player data, in which case the job goes out as None. The weapon and booster
  // handlers leave the portrait alone.
  GHudWindows::Get().ChangeUnitPortrait(GetObjectID(), id, static_cast<int32_t>(GetJob()));
}

void GPlayer::OnChangeItemAvatarWeapon(const GBagValue& /*oldValue*/, const GBagValue& newValue) {
  const int32_t id = bagconvert::ToInt32(newValue);
  // One weapon id covers both hands, so the two slots must be changed together.
  m_AvatarItemCtrl.ChangeItem(Type_AvatarEquipPosition::AvatarWeaponLeft, id, false);
  m_AvatarItemCtrl.ChangeItem(Type_AvatarEquipPosition::AvatarWeaponRight, id, false);
  if (auto data = GetPlayerData()) GWorldWindows::Get().RefreshAvatarPreview(*data);
}

void GPlayer::OnChangeItemAvatarBooster(const GBagValue& /*oldValue*/, const GBagValue& newValue) {
  const int32_t id = bagconvert::ToInt32(newValue);
  // Id 0 means no booster, so a change from 5 to 0 takes the plate off the ride. The new value is
  // used directly, and a plate made later gets its setting in CreateHeadUpUI.
  if (m_CharHeadup) GHudWindows::Get().RideHeadupBooster(*this, id != 0);
  m_AvatarItemCtrl.ChangeItem(Type_AvatarEquipPosition::AvatarBooster, id, false);
  if (auto data = GetPlayerData()) GWorldWindows::Get().RefreshAvatarPreview(*data);
}
