/*
 * Stands between a world object and its visual model, which may arrive later than the object
 * itself. AllocItem gets the model at once or through a later answer to AsyncLoadComplete; the
 * next Update applies it, which sets its owner, replays the stored requests and shows it; FreeItem
 * gives it back. m_LoadState steers these steps. IsSafe decides whether a visual call goes
 * straight to the model or, for the kinds that are kept, into m_ResStateBackup, where the newest
 * value of a kind replaces the older one.
 */
#include "world/objects/GObjectResProxy.h"

#include <vector>

#include "core/GLog.h"
#include "core/GSeams.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "masterdata/tables/DBC_Spell_Minion.h"
#include "startup/GGlobalPool.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"
#include "world/objects/GCharacterRes.h"
#include "world/objects/GCharacterResPool.h"
#include "world/objects/GObject.h"
#include "world/objects/GObjectRes.h"
#include "world/objects/GResPath.h"
#include "world/objects/GSocketCtrl.h"
#include "world/objects/GUnitRes.h"
#include "startup/GMainModeMgr.h"

G_ENUM_TABLE(ResLoadState, G_RES_LOAD_STATE_VALUES)
G_ENUM_TABLE(ResState, G_RES_STATE_VALUES)

namespace {
engine::Transform* TransformOf(const GObject* owner) {
  engine::GameObject* go = owner ? owner->gameObject() : nullptr;
  return go ? go->transform() : nullptr;
}
std::string MinionPath(const DBC_Spell_Minion& row) {
  return GResPath::Under(GPathUtil::Get()->m_FolderMinion, row.ObjectPrefab);
}
}  // namespace

GObjectResProxy::GObjectResProxy() = default;
GObjectResProxy::~GObjectResProxy() = default;

// Keeps a plain pointer and loads nothing; AllocItem later reads the owner's guid to choose the
// model.
bool GObjectResProxy::Create(GObject* owner) {
  m_Owner = owner;
  return true;
}

std::string GObjectResProxy::OwnerName() const { return m_Owner ? m_Owner->GetName() : std::string(); }

// A model that has arrived but is not yet applied is not safe: in LoadComplete the requests are
// still stored. Safe needs a live reference, the applied state and an owner set on the model.
bool GObjectResProxy::IsSafe() const {
  GObjectRes* res = m_Res.Get();
  if (!res) return false;
  if (m_LoadState != ResLoadState::ApplyComplete && m_LoadState < ResLoadState::Max) return false;
  return res->IsSafe();
}

// On null the state stays None, so AllocItem may be tried again. A failed asynchronous load ends
// in LoadFail instead, which FreeItem must clear first.
bool GObjectResProxy::TakeSyncModel(GObjectRes* model) {
  m_Res.Reset(model);
  if (!model) return false;
  ChangeResLoadState(ResLoadState::LoadComplete);
  return true;
}

// Starts a load only from None, so a second call while a model is loading or present answers false
// and takes no second one. True means that a model was taken or a request entered, not that
// anything is visible yet.
bool GObjectResProxy::AllocItem() {
  if (m_LoadState != ResLoadState::None || !m_Owner) return false;
  engine::Transform* parent = TransformOf(m_Owner);
  const ObjectGuid& id = m_Owner->GetObjectGuid();
  const int32_t entry = static_cast<int32_t>(id.Entry());
  // The answer reaches this proxy through its owner, which may be gone by then.
  engine::Ref<GObject> owner(m_Owner);
  auto answer = [owner](const std::string& path, engine::GameObject* instance, const std::any& customData) {
    if (GObject* o = owner.Get()) {
      o->GetObjectRes()->AsyncLoadComplete(path, instance, customData);
    } else if (instance) {
      // No owner is left to take or release the model, so it goes back to the character pool that
      // both asynchronous requests use.
      if (GCharacterResPool* pool = GCharacterResPool::Get()) pool->FreeItem(instance);
    }
  };
  switch (id.ObjectType()) {
    case ObjectTypeId::Player: {
      // Set before the pool is asked, because AsyncLoadComplete takes an instance only in this
      // state and an answer could come inside the call.
      m_LoadState = ResLoadState::AsyncRequest;
      if (GCharacterResPool* pool = GCharacterResPool::Get()) pool->AysncCreatePlayer(m_Owner->GetJob(), answer, parent);
      return true;
    }
    case ObjectTypeId::Monster: {
      GCharacterResPool* pool = GCharacterResPool::Get();
      return TakeSyncModel(pool ? pool->CreateMonster(entry, parent) : nullptr);
    }
    case ObjectTypeId::Npc: {
      GCharacterResPool* pool = GCharacterResPool::Get();
      // The model is requested asynchronously only once the mode change has finished. During a
      // change, or without a mode manager, it is taken inside this call and waits in LoadComplete
      // for the next Update.
      if (GMainModeMgr* modes = GMainModeMgr::Get(); modes && modes->IsModeChangeFinish()) {
        m_LoadState = ResLoadState::AsyncRequest;
        if (pool) pool->AsyncCreateNpc(entry, answer, parent);
        return true;
      }
      return TakeSyncModel(pool ? pool->CreateNpc(entry, parent) : nullptr);
    }
    case ObjectTypeId::GameObject: {
      GGlobalPool* pool = GGlobalPool::Get();
      return TakeSyncModel(pool ? pool->AllocItem<GObjectRes>(GPathUtil::Get()->BuildUI3dResPath("BF_Potal_A"), parent)
                                : nullptr);
    }
    case ObjectTypeId::Minion: {
      const DBC_Spell_Minion* row = DBC_Spell_Minion::GetById(entry);
      if (!row) {
        GLog::LogWarning("DBC_Spell_Minion not find {0}", entry);
        return false;
      }
      // A row without a prefab gets an empty model made on the spot, outside the pools. FreeItem
      // repeats this test to know that it must destroy the model.
      if (row->ObjectPrefab.empty()) return TakeSyncModel(GPrefabTool::CreateInstance<GUnitRes>(parent, ""));
      std::string path = MinionPath(*row);
      GGlobalPool* pool = GGlobalPool::Get();
      return TakeSyncModel(pool && !path.empty() ? pool->AllocItem<GObjectRes>(path, parent) : nullptr);
    }
    default:
      GLog::LogWarning("AllocItem not support Type {0}", id.ObjectType());
      return false;
  }
}

// Acts on the state at arrival, not at request time. If FreeItem came first, AsyncRequest has
// become FreeItemReq: the instance goes straight to the pool and the state returns to None, ready
// for a new AllocItem.
void GObjectResProxy::AsyncLoadComplete(const std::string& resPath, engine::GameObject* instance,
                                        const std::any& customData) {
  if (m_LoadState == ResLoadState::FreeItemReq) {
    m_Res.Reset();
    if (instance)
      if (GCharacterResPool* pool = GCharacterResPool::Get()) pool->FreeItem(instance);
    m_LoadState = ResLoadState::None;
    return;
  }
  if (m_LoadState != ResLoadState::AsyncRequest) return;
  if (!instance) {
    GLog::LogWarning("AsyncLoadComplete prefab is null. {0}", resPath);
    // AllocItem refuses to run in this state; FreeItem brings it back to None.
    m_LoadState = ResLoadState::LoadFail;
    return;
  }
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing, so without a parent in customData the instance stays where the pool put it.
  if (const auto* parent = std::any_cast<engine::GameObject*>(&customData); parent && *parent)
    instance->transform()->SetParent((*parent)->transform(), false);
  GCharacterRes* res = instance->GetComponent<GCharacterRes>();
  m_Res.Reset(res);
  if (!res) {
    GLog::LogWarning("GetComponent GCharacterRes fail. {0}", resPath);
    // Back to its pool rather than left in use under the owner.
    if (GCharacterResPool* pool = GCharacterResPool::Get()) pool->FreeItem(instance);
    m_LoadState = ResLoadState::LoadFail;
    return;
  }
  // Only marks the model as loaded and hides it; the owner hook and the replay wait for the next
  // Update.
  ChangeResLoadState(ResLoadState::LoadComplete);
}

// The state is stored before its actions run, because the replay goes through IsSafe, which needs
// ApplyComplete. The model is hidden on load and shown after the replay, so it does not appear
// without its stored outline, shadow or animation.
void GObjectResProxy::ChangeResLoadState(ResLoadState newState) {
  m_LoadState = newState;
  GObjectRes* res = m_Res.Get();
  if (newState == ResLoadState::LoadComplete) {
    if (res) res->SetVisible(false);
  } else if (newState == ResLoadState::ApplyComplete) {
    OnCreateResource();
    if (GObjectRes* shown = m_Res.Get()) shown->SetVisible(true);
  }
}

// The order matters: IsSafe needs the owner on the model before anything else can reach it. The
// owner's hook then runs ahead of the replay, so stored requests land on top of what the hook has
// set, and the model's own hook comes last.
void GObjectResProxy::OnCreateResource() {
  GObjectRes* res = m_Res.Get();
  if (!res) return;
  res->SetOwner(m_Owner);
  if (m_Owner) m_Owner->OnCreateResource();
  ApplyBackupState();
  // Read again, because the owner's hook or an animation callback in the replay may have given the
  // model back.
  if (GObjectRes* still = m_Res.Get()) still->OnCreateResource();
}

// Applies a model taken synchronously within this call, without waiting for Update. One requested
// asynchronously is applied by Update after it arrives.
void GObjectResProxy::PreCreate() {
  AllocItem();
  if (m_LoadState == ResLoadState::LoadComplete) ChangeResLoadState(ResLoadState::ApplyComplete);
}

void GObjectResProxy::Update() {
  // Runs once for each load, as applying moves the state on to ApplyComplete.
  if (m_LoadState == ResLoadState::LoadComplete) ChangeResLoadState(ResLoadState::ApplyComplete);
}

void GObjectResProxy::Reset() {
  if (IsSafe()) m_Res->Reset();
}

// The state decides what there is to give back: a pending load is only marked, None has nothing to
// return, and the other states hand over the model if one is still there.
void GObjectResProxy::FreeItem() {
  GObjectRes* res = m_Res.Get();
  switch (m_LoadState) {
    case ResLoadState::AsyncRequest:
      // The model cannot be returned before it arrives. Until then AllocItem refuses a new load,
      // since the state is not None.
      m_LoadState = ResLoadState::FreeItemReq;
      return;
    case ResLoadState::FreeItemReq:
      return;  // given back again while loading: the model still goes to its pool on arrival
    case ResLoadState::None:
      if (res) GLog::LogWarning("m_Res is not null.! {0}", OwnerName());
      return;
    default:
      break;
  }
  // Reached after a failed load or when the model was destroyed elsewhere; going back to None lets
  // the next AllocItem start afresh.
  if (!res) {
    GLog::LogWarning("m_Res is null. {0}-{1}", OwnerName(), m_LoadState);
    m_LoadState = ResLoadState::None;
    m_Res.Reset();
    return;
  }
  // Cleared before the model is handed over, so requests made during the hand-over are not sent to
  // a model that is leaving.
  m_LoadState = ResLoadState::None;
  const ObjectTypeId type = m_Owner ? m_Owner->GetObjectType() : ObjectTypeId::Object;
  switch (type) {
    case ObjectTypeId::Player:
    case ObjectTypeId::Monster:
    case ObjectTypeId::Npc:
      if (GCharacterResPool* pool = GCharacterResPool::GetIfSafe()) pool->FreeItem(res->gameObject());
      break;
    case ObjectTypeId::GameObject:
      if (GGlobalPool* pool = GGlobalPool::GetIfSafe()) pool->FreeItem(res->gameObject());
      break;
    case ObjectTypeId::Minion: {
      const int32_t entry = static_cast<int32_t>(m_Owner->GetObjectGuid().Entry());
      const DBC_Spell_Minion* row = DBC_Spell_Minion::GetById(entry);
      if (!row) {
        GLog::LogWarning("DBC_Spell_Minion not find {0}", entry);
        return;  // the model reference stays
      }
      // The same test as in AllocItem, so the model leaves the way it came: one made on the spot
      // is destroyed, a pooled one is returned.
      if (row->ObjectPrefab.empty()) {
        // The empty model was made for this load; a new one is made at the next.
        res->OnFreeItem();
        engine::Object::Destroy(res->gameObject());
      } else if (GGlobalPool* pool = GGlobalPool::Get()) {
        pool->FreeItem(res->gameObject());
      }
      break;
    }
    default:
      GLog::LogWarning("FreeItem not support Type {0}", type);
      break;
  }
  m_Res.Reset();
}

// --- stored visual requests ---

void GObjectResProxy::AddBackupState(ResState state, std::any newInfo) {
  auto it = m_ResStateBackup.find(state);
  if (it == m_ResStateBackup.end()) {
    m_ResStateBackup.emplace(state, std::move(newInfo));
    return;
  }
  // The new value is in place before the old callback runs, so that callback may ask for yet
  // another animation. If animation A and then B are requested during loading, A's callback hears
  // true although A was not played, and B waits for the model.
  std::any replaced = std::move(it->second);
  it->second = std::move(newInfo);
  if (state == ResState::AnimInfo)
    if (const auto* old = std::any_cast<GAnimPlayInfo>(&replaced); old && old->m_OnAnimationEnd) old->m_OnAnimationEnd(true);
}

// The pointer leads into the map, so it must not be kept past a removal of that kind or the
// replay, which clears the map.
const std::any* GObjectResProxy::GetBackupState(ResState state) const {
  auto it = m_ResStateBackup.find(state);
  return it == m_ResStateBackup.end() ? nullptr : &it->second;
}

// The caller was already told true when the request was stored, so a refusal by the model can only
// be reported through the callback, which hears false.
void GObjectResProxy::ApplyAnimInfo(const GAnimPlayInfo& info) {
  if (!ChangeAnimation(info) && info.m_OnAnimationEnd) info.m_OnAnimationEnd(false);
}

// Replays by kind in enum order, not in the order of the calls. The kinds are listed first and
// each is looked up again, and its value copied, because a callback may change the map meanwhile.
void GObjectResProxy::ApplyBackupState() {
  std::vector<ResState> kinds;
  kinds.reserve(m_ResStateBackup.size());
  for (const auto& [kind, value] : m_ResStateBackup) kinds.push_back(kind);  // ascending: the map's order
  for (ResState kind : kinds) {
    auto it = m_ResStateBackup.find(kind);
    if (it == m_ResStateBackup.end()) continue;
    std::any value = it->second;
    // Each case must read exactly the type its setter stored, since any_cast throws on another
    // one; reading the float of PlaneHeigh as an int would fail.
    switch (kind) {
      case ResState::Outline: EnableOutline(std::any_cast<engine::Color>(value)); break;
      case ResState::Shadow: ShowShadow(std::any_cast<bool>(value)); break;
      case ResState::Visible: break;  // the model is shown right after the replay
      case ResState::AnimInfo: ApplyAnimInfo(std::any_cast<GAnimPlayInfo>(value)); break;
      case ResState::AnimPause: SetAnimationPause(std::any_cast<bool>(value)); break;
      case ResState::PlaneHeigh: SetPlaneHeight(std::any_cast<float>(value)); break;
      case ResState::Burn:
        if (std::any_cast<bool>(value)) EnableBurnShader();
        else DisableBurnShader();
        break;
      // Only the low limit was stored, so the replay uses a fixed speed, not the one given to
      // EnableGhost.
      case ResState::Ghost: EnableGhost(std::any_cast<float>(value), kReplayGhostSpeed); break;
      case ResState::Pos: SetUICharacterPos(std::any_cast<engine::Vector3>(value)); break;
      // The stored true is only a marker; the presence of the entry is the request.
      case ResState::AnimAlwaysCullMode: CullModeAlwaysOn(); break;
      case ResState::EnableAuraShader: AuraShaderEnable(std::any_cast<Type_AuraShader>(value)); break;
      case ResState::DisableAuraShader: AuraShaderDisable(std::any_cast<Type_AuraShader>(value)); break;
      case ResState::LobbyCharacter: SetLobbyCharacter(std::any_cast<bool>(value)); break;
      default: break;
    }
  }
  m_ResStateBackup.clear();
}

void GObjectResProxy::SetVisible(bool isVisible) {
  if (IsSafe()) m_Res->SetVisible(isVisible);
  else AddBackupState(ResState::Visible, isVisible);
}

void GObjectResProxy::EnableOutline(const engine::Color& color) {
  if (IsSafe()) m_Res->EnableOutline(color);
  else AddBackupState(ResState::Outline, color);
}

// Without a safe model, switching off just cancels the waiting request, so nothing is replayed for
// the outline.
void GObjectResProxy::DisableOutline() {
  if (IsSafe()) m_Res->DisableOutline();
  else RemoveBackupState(ResState::Outline);
}

void GObjectResProxy::ShowShadow(bool isShow) {
  if (IsSafe()) m_Res->ShowShadow(isShow);
  else AddBackupState(ResState::Shadow, isShow);
}

// Calls made before the model is safe collapse into the last one: heights 1 and then 3 leave only
// 3 to replay.
void GObjectResProxy::SetPlaneHeight(float planeHeight) {
  if (IsSafe()) m_Res->SetPlaneHeight(planeHeight);
  else AddBackupState(ResState::PlaneHeigh, planeHeight);
}

void GObjectResProxy::SetAnimationPause(bool isPause) {
  if (IsSafe()) m_Res->SetAnimationPause(isPause);
  else AddBackupState(ResState::AnimPause, isPause);
}

// Without a safe model, true only means that the request was stored. Its end callback comes later,
// from the model, from a refusal in the replay or from a newer request that replaces it.
bool GObjectResProxy::ChangeAnimation(const GAnimPlayInfo& info) {
  if (IsSafe()) return m_Res->ChangeAnimation(info);
  AddBackupState(ResState::AnimInfo, info);
  return true;
}

void GObjectResProxy::EnableBurnShader() {
  if (IsSafe()) m_Res->EnableBurnShader();
  else AddBackupState(ResState::Burn, true);
}

// On and off share one kind, so the later call wins. Unlike the outline, off is stored as false
// and replayed as a call to the model.
void GObjectResProxy::DisableBurnShader() {
  if (IsSafe()) m_Res->DisableBurnShader();
  else AddBackupState(ResState::Burn, false);
}

void GObjectResProxy::EnableGhost(float ghostLowLimit, float ghostSpeed) {
  if (IsSafe()) m_Res->EnableGhost(ghostLowLimit, ghostSpeed);
  else AddBackupState(ResState::Ghost, ghostLowLimit);
}

// Drops a waiting ghost request; the two parameters count only when the model is safe.
void GObjectResProxy::DisableGhost(float ghostLowLimit, float ghostSpeed) {
  if (IsSafe()) m_Res->DisableGhost(ghostLowLimit, ghostSpeed);
  else RemoveBackupState(ResState::Ghost);
}

void GObjectResProxy::SetUICharacterPos(const engine::Vector3& pos) {
  if (IsSafe()) m_Res->SetUICharacterPos(pos);
  else AddBackupState(ResState::Pos, pos);
}

void GObjectResProxy::CullModeAlwaysOn() {
  if (IsSafe()) m_Res->CullModeAlwaysOn();
  else AddBackupState(ResState::AnimAlwaysCullMode, true);
}

void GObjectResProxy::CullModeAlwaysOff() {
  if (IsSafe()) m_Res->CullModeAlwaysOff();
}

void GObjectResProxy::AuraShaderEnable(Type_AuraShader auraShader) {
  if (IsSafe()) m_Res->AuraShaderEnable(auraShader);
  else AddBackupState(ResState::EnableAuraShader, auraShader);
}

void GObjectResProxy::AuraShaderDisable(Type_AuraShader auraShader) {
  if (IsSafe()) m_Res->AuraShaderDisable(auraShader);
  else AddBackupState(ResState::DisableAuraShader, auraShader);
}

void GObjectResProxy::SetLobbyCharacter(bool isEnable) {
  if (IsSafe()) m_Res->SetLobbyCharacter(isEnable);
  else AddBackupState(ResState::LobbyCharacter, isEnable);
}

// --- pass-through operations ---

engine::Animation* GObjectResProxy::GetAnimation() const { return IsSafe() ? m_Res->GetAnimation() : nullptr; }

std::shared_ptr<engine::AnimationClip> GObjectResProxy::GetAnimClip(const GAnimPlayInfo& info) const {
  return IsSafe() ? m_Res->GetAnimClip(info) : nullptr;
}

// Without a safe model this is 0, while the base model's stub answers -1, so the two cases differ
// for the caller.
int GObjectResProxy::GetSignalEventAmount(eEventType type) const {
  return IsSafe() ? m_Res->GetSignalEventAmount(type) : 0;
}

void GObjectResProxy::ExitSignal() {
  if (IsSafe()) m_Res->ExitSignal();
}

float GObjectResProxy::GetSignalTime() const { return IsSafe() ? m_Res->GetSignalTime() : 0.0f; }

void GObjectResProxy::StartDamage(const engine::Vector3& attackPos) {
  if (IsSafe()) m_Res->StartDamage(attackPos);
}

// Zero also stands for no safe model and cannot be told from a real point at the origin; callers
// who care must check IsSafe first.
engine::Vector3 GObjectResProxy::GetClosestPoint(const engine::Vector3& attackPos) const {
  return IsSafe() ? m_Res->GetClosestPoint(attackPos) : engine::Vector3::zero();
}

bool GObjectResProxy::IsShowShadow() const { return IsSafe() && m_Res->IsShowShadow(); }

// Not stored: a model that is still loading does not get this setting when it is applied.
void GObjectResProxy::ModifyShadowSetting(bool isRealTimeShadow) {
  if (IsSafe()) m_Res->ModifyShadowSetting(isRealTimeShadow);
}

void GObjectResProxy::OnModeChange() {
  // Only the avatar's model hears of a mode change; for other owners the call does nothing.
  if (IsSafe() && m_Owner && m_Owner->IsAvatar()) m_Res->OnModeChange();
}

// Needs a safe model: an early request is not kept but lost with a warning, so callers must wait
// until the model is applied.
void GObjectResProxy::PreLoadAnimation(const std::string& animName) {
  if (!IsSafe()) {
    GLog::LogWarning("PreLoadAnimation character resource not safe. {0}", OwnerName());
    return;
  }
  if (!animName.empty()) m_Res->PreLoadAnimation(animName);
}

// The renderers are not remembered either, so an item attached too early must be attached again
// once the model is safe.
void GObjectResProxy::OnAttachItem(const std::vector<engine::Renderer*>& renderers) {
  if (IsSafe()) m_Res->OnAttachItem(renderers);
  else GLog::LogWarning("OnAttachItem character resource not safe. {0}", OwnerName());
}

void GObjectResProxy::OnDetachItem(const std::vector<engine::Renderer*>& renderers) {
  if (IsSafe()) m_Res->OnDetachItem(renderers);
  else GLog::LogWarning("OnDetachItem character resource not safe. {0}", OwnerName());
}

// Falls back to the owner's scene object while no model is safe, so the result can change once the
// model is applied and should not be cached across a load.
engine::GameObject* GObjectResProxy::GetGameObj() const {
  if (IsSafe()) return m_Res->gameObject();
  return m_Owner ? m_Owner->gameObject() : nullptr;
}

// Without a socket controller the answer is the model's own object, and without a safe model the
// owner's, so callers still get something to attach to.
engine::GameObject* GObjectResProxy::GetSocketObj(Type_Socket typeSocket) const {
  if (IsSafe())
    if (GSocketCtrl* sockets = m_Res->GetSocketCtrl()) return sockets->GetSocketObj(typeSocket);
  return GetGameObj();
}

// Unlike GetSocketObj this has no fallback to the owner's place: without a model or sockets it
// gives the world origin.
engine::Vector3 GObjectResProxy::GetSocketWorldPos(Type_Socket typeSocket) const {
  if (IsSafe())
    if (GSocketCtrl* sockets = m_Res->GetSocketCtrl()) return sockets->GetWorldPos(typeSocket);
  return engine::Vector3::zero();
}

const GSocketInfo* GObjectResProxy::GetSocketInfo(Type_Socket typeSocket) const {
  if (IsSafe())
    if (GSocketCtrl* sockets = m_Res->GetSocketCtrl()) return sockets->GetSocketInfo(typeSocket);
  return nullptr;
}
