/*
 * Turns server events and local requests for a monster into changes of one state machine. Handlers
 * run the GCharacter part first and then ask for a state, some of them only when the Can queries
 * or the allowed transitions agree. Create sets up the machine and binds the table row,
 * ChangeObjectData names, spawns and registers the monster, and Update advances the machine. Name,
 * scale, type and school are read from the row, with fallback values while it is null. For the
 * stronger monster types, casts and channels also open and close battle guide entries.
 */
#include "world/monsters/GMonster.h"

#include "combat/battle/GBattleGuide.h"
#include "core/GFormat.h"
#include "core/GSeams.h"
#include "core/GUniqueKey.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_StageMission.h"
#include "player/GUserDataMgr.h"
#include "player/social/GChatMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPrefabTool.h"
#include "combat/GBattleConst.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/states/GMonsterStateDead.h"
#include "world/monsters/states/GMonsterStateEmotion.h"
#include "world/monsters/states/GMonsterStatePhaseDirectionStart.h"
#include "world/monsters/states/GMonsterStateReactionStart.h"
#include "world/objects/GObjectResProxy.h"
#include "presentation/signals/GSEvent_AniCamera.h"
#include "presentation/camera/GGameCameraManager.h"
#include "world/GHudWindows.h"

namespace {
// The head-up widget kinds of the head-up manager.
}  // namespace

std::shared_ptr<GMonsterData> GMonster::IndexToMonsterData(int32_t tableId) {
  auto data = std::make_shared<GMonsterData>();
  // A new unique key goes into each id, so two models of the same table id still differ.
  data->ObjectId = ObjectGuid::GetMonsterId(GUniqueKey::Get()->NewID(), static_cast<uint32_t>(tableId)).Full;
  data->Hp = 1000;
  return data;
}

GMonster* GMonster::DummyCreate(int32_t tableId, const engine::Vector3& pos, float rotateY) {
  std::shared_ptr<GMonsterData> data = IndexToMonsterData(tableId);
  data->X = pos.x;
  data->Y = pos.y;
  data->Z = pos.z;
  data->Head = rotateY;
  GMonster* monster = GPrefabTool::CreateInstance<GMonster>(nullptr, "");
  // The steps run in a fixed order: Create, OnAllocItem, ChangeObjectData. On failure the instance
  // is destroyed here, because the caller gets only null and could not do it.
  if (!monster->Create(data)) {
    monster->Destroy();
    return nullptr;
  }
  monster->OnAllocItem();
  monster->ChangeObjectData(data);
  return monster;
}

void GMonster::Update() {
  GCharacter::Update();
  m_StateCtrl.Update();
}

std::string GMonster::GetName() const { return m_tableInfo ? std::string(m_tableInfo->MonName()) : std::string(); }
float GMonster::GetScale() const { return m_tableInfo ? m_tableInfo->Scale : 1.0f; }

bool GMonster::Create(const std::shared_ptr<GObjectData>& objectData) {
  if (!GCharacter::Create(objectData)) return false;
  // Set up before the row lookup, so a monster that fails for want of a row already has its
  // machine when it is destroyed.
  m_StateCtrl.Init(this);
  m_tableInfo = DBC_Monster::GetById(GetTableIndex());
  if (!m_tableInfo) {
    GLog::LogWarning("DBC_Monster not find {0}", GetTableIndex());
    return false;
  }
  SetScale(m_tableInfo->Scale);
  return true;
}

void GMonster::ChangeObjectData(const std::shared_ptr<GObjectData>& objectData) {
  GCharacter::ChangeObjectData(objectData);
  // Prefab "Wolf", ID 12 and a low guid part of 7 give the name "Wolf_12_7".
  if (m_tableInfo)
    SetGameObjectName(GFormat::Format("{0}_{1}_{2}", m_tableInfo->Prefab, m_tableInfo->ID, m_ObjectGuid.Low()));
  Spawn();
  RegistHUD();
  auto data = GetUnitData();
  if (!data) return;
  // Reported as a change from zero so that the first values go through the normal update path: Hp
  // 1000 arrives as old 0, new 1000.
  OnUpdateHp(GBagValue(int64_t{0}), GBagValue(int64_t{data->Hp}));
  OnUpdateMp(GBagValue(int64_t{0}), GBagValue(int64_t{data->Mp}));
}

void GMonster::Destroy() {
  RemoveHeadUpUI();
  GCharacter::Destroy();
}

void GMonster::Spawn() {
  GCharacter::Spawn();
  m_StateCtrl.Change(eMonsterState::Spawn);
}

void GMonster::OnSpawn() {
  GCharacter::OnSpawn();
  // Environment pieces stay out of the camera's range check. Despawn makes the same test, so
  // adding and removing must be kept in step.
  if (GetMonsterType() != Type_Monster::Environment && GGameCameraManager::IsSafe())
    GGameCameraManager::Get()->AddRangeCheckObject(this);
}

void GMonster::Despawn() {
  GCharacter::Despawn();
  // A repeated Despawn does not enter the state again, though the removals below run each time.
  if (!m_StateCtrl.IsEqualState(eMonsterState::Despawn)) m_StateCtrl.Change(eMonsterState::Despawn);
  RemoveHeadUpUI();
  if (GetMonsterType() != Type_Monster::Environment && GGameCameraManager::IsSafe())
    GGameCameraManager::Get()->RemoveRangeCheckObject(this);
}

bool GMonster::IsAlive() const {
  // Decided by the state alone: Hp is not consulted, so a monster at 0 Hp counts as alive until
  // its state becomes Dead or Despawn.
  return !m_StateCtrl.IsEqualState(eMonsterState::Dead) && !m_StateCtrl.IsEqualState(eMonsterState::Despawn);
}

bool GMonster::IsMove() const { return m_StateCtrl.IsEqualState(eMonsterState::Move); }

void GMonster::KnockBack(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed) {
  GCharacter::KnockBack(startPos, targetPos, moveSpeed);
  m_StateCtrl.Change(eMonsterState::KnockBack);
}

void GMonster::KnockDown(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed) {
  GCharacter::KnockDown(startPos, targetPos, moveSpeed);
  m_StateCtrl.Change(eMonsterState::KnockDown);
}

void GMonster::FallDown(float downTime) {
  GCharacter::FallDown(downTime);
  // The down time goes along as the data the state begins with.
  m_StateCtrl.Change(eMonsterState::FallDown, downTime);
}

void GMonster::OnMoveStart(const engine::Vector3& pos, MoveFlags moveFlag) {
  GCharacter::OnMoveStart(pos, moveFlag);
  // A monster already in Move stays in it, so the flag of a second start does not reach the state.
  if (m_StateCtrl.IsEqualState(eMonsterState::Move) || !CanMove()) return;
  m_StateCtrl.Change(eMonsterState::Move, moveFlag);
}

void GMonster::OnMoveUpdate() {
  GCharacter::OnMoveUpdate();
  if (m_StateCtrl.IsEqualState(eMonsterState::Move) || !CanMove()) return;
  // Catches up when the start was refused, for example because the monster could not move at that
  // moment. An update carries no flag, so Straight is used.
  m_StateCtrl.Change(eMonsterState::Move, MoveFlags::Straight);
}

void GMonster::OnMoveStop(const engine::Vector3& pos) {
  GCharacter::OnMoveStop(pos);
  Stand();
}

// In these four queries the character and the current state must both agree; either one can
// refuse.
bool GMonster::CanMove() const { return GCharacter::CanMove() && m_StateCtrl.CanMove(); }
bool GMonster::CanStand() const { return GCharacter::CanStand() && m_StateCtrl.CanStand(); }
bool GMonster::CanHit() const { return GCharacter::CanHit() && m_StateCtrl.CanHit(); }
bool GMonster::CanAnimationPause() const { return GCharacter::CanAnimationPause() && m_StateCtrl.CanAnimationPause(); }

float GMonster::GetDefaultMoveSpeed() const { return m_tableInfo ? m_tableInfo->RunSpeed : 0.0f; }

void GMonster::OnSignalEvent(eEventType type, const GSEvent_Base* data) {
  // Only the two camera cues are handled here; the base class gets the others and does not see
  // these.
  if (type != eEventType::AniCamera_Start && type != eEventType::AniCamera_End) {
    GCharacter::OnSignalEvent(type, data);
    return;
  }
  if (!data) {
    GLog::LogWarning("Signal Event Data is Null");
    return;
  }
  // The camera cues have meaning only during the introduction; in another state they are logged
  // and dropped.
  auto* state = m_StateCtrl.GetCurrentState<GMonsterStatePhaseDirectionStart>();
  if (!state) {
    GLog::LogWarning(type == eEventType::AniCamera_Start ? "AniCamera_Start fail. PhaseDirectionStart !={0}. {1}"
                                                         : "AniCamera_End fail. PhaseDirectionStart !={0}. {1}",
                     m_StateCtrl.GetCurrentStateType(), GetDevName());
    return;
  }
  const auto* camera = dynamic_cast<const GSEvent_AniCamera*>(data);
  if (type == eEventType::AniCamera_Start) {
    // The bone of the signal's camera socket; a cue of another payload uses the AnimCamera socket.
    engine::GameObject* node = nullptr;
    if (camera)
      node = camera->CameraSocketInfo.m_SocketType != Type_Socket::None ? GetSocketObj(camera->CameraSocketInfo.m_SocketType)
                                                                         : camera->CamDummy.m_Target.Get();
    // The fallback also serves when the named socket or the dummy target yields no object.
    state->AnimationCameraStart(node ? node : GetSocketObj(Type_Socket::AnimCamera));
  } else {
    // A cue with another payload ends the camera with a fade time of 0.
    state->AnimationCameraEnd(camera ? camera->FadeTime : 0.0f);
  }
}

void GMonster::Dead(GObject* attacker, DamageMotionType damageMotionType) {
  GCharacter::Dead(attacker, damageMotionType);
  // The widget goes at death, without waiting for Despawn, which asks for the removal again.
  RemoveHeadUpUI();
  // If the current state does not allow Dead, the machine stays where it is and IsAlive keeps
  // answering true.
  if (m_StateCtrl.IsAllowState(eMonsterState::Dead))
    m_StateCtrl.Change(eMonsterState::Dead, GMonsterStateDead::Data(attacker, damageMotionType));
}

void GMonster::SpellCast(const NDSpellCast& dataCast) { GCharacter::SpellCast(dataCast); }

void GMonster::OnSpellCast(const NDSpellCast& dataCast) {
  GCharacter::OnSpellCast(dataCast);
  m_StateCtrl.Change(eMonsterState::Spell);
  // The guide entry opened here is closed by object id and spell id, from whichever comes: the
  // fire, the end or the cancel of the spell.
  if (IsBattleGuideMonster()) GBattleGuide::Get()->CastBegin(&dataCast, this);
}

void GMonster::SpellFire(const NDSpellFire& dataFire) {
  GCharacter::SpellFire(dataFire);
  if (IsBattleGuideMonster() && GBattleGuide::IsSafe()) GBattleGuide::Get()->End(GetObjectID(), dataFire.SpellId);
}

void GMonster::OnSpellFire(const NDSpellFire& dataFire) {
  GCharacter::OnSpellFire(dataFire);
  m_StateCtrl.Change(eMonsterState::Spell);
}

void GMonster::SpellChannelStart(const NDSpellChannelStart& data) {
  GCharacter::SpellChannelStart(data);
  if (IsBattleGuideMonster()) GBattleGuide::Get()->ChannelBegin(&data, this);
}

void GMonster::SpellChannelUpdate(const NDSpellChannelUpdate& data) {
  GCharacter::SpellChannelUpdate(data);
  // A Duration of 0 marks the end of the channel; an update with time left keeps the guide entry
  // open.
  if (IsBattleGuideMonster() && data.Duration == 0 && GBattleGuide::IsSafe())
    GBattleGuide::Get()->End(GetObjectID(), data.SpellId);
}

void GMonster::OnSpellEnd(int32_t spellID) {
  GCharacter::OnSpellEnd(spellID);
  if (IsBattleGuideMonster() && GBattleGuide::IsSafe()) GBattleGuide::Get()->End(GetObjectID(), spellID);
}

void GMonster::SpellCancel(int32_t spellID) {
  GCharacter::SpellCancel(spellID);
  Stand();
}

void GMonster::OnSpellCancel(int32_t spellID) {
  GCharacter::OnSpellCancel(spellID);
  Stand();
  if (IsBattleGuideMonster() && GBattleGuide::IsSafe()) GBattleGuide::Get()->End(GetObjectID(), spellID);
}

void GMonster::Stand() {
  GCharacter::Stand();
  // The common way back after a move stop or a spell cancel. It does nothing while standing is
  // refused, and it does not restart a stand already running.
  if (CanStand() && !m_StateCtrl.IsEqualState(eMonsterState::Stand)) m_StateCtrl.Change(eMonsterState::Stand);
}

void GMonster::OnDamage(GObject* attacker, const DamageInfo& damageInfo, const engine::Vector3& attackPos) {
  GCharacter::OnDamage(attacker, damageInfo, attackPos);
  const HitFlags flags = damageInfo.packet.HitFlags;
  // A miss or an immune target causes no hit reaction, nor does a hit while the monster cannot
  // take one. The steps below do not depend on this test.
  if (!gflags::HasAny(flags, HitFlags::Miss) && !gflags::HasAny(flags, HitFlags::Immunity) && CanHit())
    m_StateCtrl.Change(eMonsterState::Hit);
  // Only damage dealt by the avatar is written to the battle chat, and none in the tutorial field.
  if (attacker && attacker->IsAvatar() && GMainModeMgr::Get()->GetCurrentMode() != eModeType::TutorialField)
    GChatMgr::Get()->OnBattleMessage(GChatBattleType::Monster, damageInfo);
  const GBattleConst* constants = GBattleConst::Get();
  Shake(constants->HitShakeDuration, constants->HitShakeDirection, constants->HitShakeVibrato,
        constants->HitShakeRandomness);
}

bool GMonster::IsUseHeadUpUI() const { return m_tableInfo && !m_tableInfo->Prefab.empty(); }

void GMonster::CreateHeadUpUI() {
  // May be called repeatedly: an existing widget ends it, so no second one is made.
  if (!GMainModeMgr::Get()->IsGameMode() || m_CharHeadup || !IsSafeRes() || !m_tableInfo) return;
  ShowHeadUpUI(Type_HeadupUI::Enemy, m_tableInfo->MonsterType);
}

void GMonster::ReactionStart(UnitFlags unitFlags) {
  GCharacter::ReactionStart(unitFlags);
  // The flags go to the new state as its starting data; later changes reach it through
  // ReactionUpdate.
  if (m_StateCtrl.IsAllowState(eMonsterState::ReactionStart)) m_StateCtrl.Change(eMonsterState::ReactionStart, unitFlags);
}

void GMonster::ReactionUpdate(UnitFlags unitFlags) {
  GCharacter::ReactionUpdate(unitFlags);
  // Flags can be updated only while the ReactionStart state is current; otherwise the update is
  // logged and dropped.
  auto* state = m_StateCtrl.GetCurrentState<GMonsterStateReactionStart>();
  if (!state) {
    GLog::LogWarning("{0} is not Reaction state.", GetName());
    return;
  }
  state->UpdateUnitFlags(unitFlags);
}

void GMonster::ReactionEnd() {
  GCharacter::ReactionEnd();
  m_StateCtrl.Change(eMonsterState::ReactionEnd);
}

bool GMonster::IsReactionState() const { return m_StateCtrl.IsEqualState(eMonsterState::ReactionStart); }

Type_Monster GMonster::GetMonsterType() const {
  return m_tableInfo ? static_cast<Type_Monster>(m_tableInfo->MonsterType) : Type_Monster::None;
}

int32_t GMonster::GetSchool() const { return m_tableInfo ? m_tableInfo->School : 0; }

float GMonster::GetMoveAnimSpeedRate() const {
  // A Scale of 2 gives a rate of 0.5 and a Scale of 0.5 gives 2.
  const float scale = m_tableInfo ? m_tableInfo->Scale : 1.0f;
  return scale > 0 ? 1.0f / scale : 1.0f;  // a row without a size walks at the normal rate
}

bool GMonster::IsBoss() const {
  const Type_Monster type = GetMonsterType();
  return type == Type_Monster::Boss || type == Type_Monster::Raid;
}

bool GMonster::IsBattleGuideMonster() const {
  // Wider than IsBoss by the Elite type, so an elite monster drives the guide without getting a
  // boss frame.
  const Type_Monster type = GetMonsterType();
  return type == Type_Monster::Elite || type == Type_Monster::Boss || type == Type_Monster::Raid;
}

void GMonster::RegistHUD() {
  if (!GMainModeMgr::Get()->IsGameMode()) return;
  const DBC_Field* field = GUserDataMgr::Get()->GetFieldTable();
  if (!field) {
    GLog::LogWarning("Avatar Field is Empty");
    return;
  }
  // Without an avatar nothing counts as an enemy, so the ally branches below apply.
  const bool enemy = GAvatar::IsSafe() && IsEnemy(GAvatar::Get());
  UIUnitType type = UIUnitType::None;
  switch (static_cast<Type_StageMission>(field->StageMissionType)) {
    case Type_StageMission::Basic:
      // Ordinary enemies and allies get no frame in a Basic mission.
      if (enemy && IsBoss()) type = UIUnitType::MonsterBoss;
      break;
    case Type_StageMission::Escort:
      if (enemy && IsBoss()) type = UIUnitType::MonsterBoss;
      else if (!enemy) type = UIUnitType::Alliance_Npc;
      break;
    case Type_StageMission::Defence:
      // Only the allies to be defended get a frame here; an enemy boss gets none.
      if (!enemy) type = UIUnitType::Alliance_Minion;
      break;
    default:
      // A battle field has to name one of the mission types above, so this case is logged and left
      // without a frame. Other field types show enemy bosses and allies.
      if (static_cast<Type_Field>(field->FieldType) == Type_Field::BattleField) {
        GLog::LogWarning("Field Must Have Some StageMissionType");
        return;
      }
      if (enemy && IsBoss()) type = UIUnitType::MonsterBoss;
      else if (!enemy) type = UIUnitType::Alliance_Minion;
      break;
  }
  // Ordinary enemies still have None at this point and are not registered.
  if (type != UIUnitType::None) GHudWindows::Get().RegisterUnit(HudFrameArgs{GetUnitData(), type, true}, nullptr);
}

void GMonster::PhaseDirectionStart(std::function<void()> onComplete) {
  // Without a completion the state is not entered at all.
  if (!onComplete) return;
  m_StateCtrl.Change(eMonsterState::PhaseDirectionStart, std::move(onComplete));
}

void GMonster::PhaseDirectionEnd() { m_StateCtrl.Change(eMonsterState::PhaseDirectionEnd); }

void GMonster::EmotionAction(GMonsterAnimName::eAnim typeEmotion, bool isUseCameraAni, bool isLoop) {
  const auto index = static_cast<size_t>(typeEmotion);
  // One test covers both ends: a negative value turns into a huge index and is refused like one
  // past the last name.
  if (index >= std::size(GMonsterAnimName::kNames)) return;
  EmotionAction(std::string(GMonsterAnimName::kNames[index]), isUseCameraAni, isLoop);
}

void GMonster::EmotionAction(const std::string& animationName, bool isUseCameraAni, bool isLoop) {
  // An emotion that the current state does not allow is dropped without a log entry.
  if (!m_StateCtrl.IsAllowState(eMonsterState::Emotion)) return;
  m_StateCtrl.Change(eMonsterState::Emotion, GMonsterStateEmotion::Data(animationName, isUseCameraAni, isLoop));
}
