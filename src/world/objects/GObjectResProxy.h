#pragma once
// The holder of a world object's visual model, owned by the object.
//
// AllocItem chooses the model by the object type of the owner's id and
// requests it: players asynchronously by job from the character-model pool,
// monsters at once by table id, NPCs asynchronously once no mode change runs
// (at once during one), portals and minions from the global template pool (a
// minion without a template gets the empty model). The load goes None ->
// AsyncRequest -> LoadComplete (model there, hidden) -> ApplyComplete (owner
// set, stored requests replayed, model shown): the owner's per-frame step
// makes that last move. FreeItem gives the model back (a pending load is given
// back when it arrives) and returns to None.
//
// Visual requests are forwarded while the proxy is safe (a model, applied,
// with an owner); otherwise they are stored, at most one per kind (a newer one
// replaces the older; a replaced animation request hears its end with true),
// and replayed when the next model is applied, in ascending order of their
// kind; a stored visibility is not replayed (application ends by showing the
// model). Reads answer none, 0, false, the zero vector or the owner's scene
// object until then. Stored requests survive FreeItem. Main thread only.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "masterdata/types/Type_AuraShader.h"
#include "masterdata/types/Type_Socket.h"
#include "presentation/signals/eEventType.h"
#include "world/animation/GAnimPlayInfo.h"

class GObject;
class GObjectRes;
class GSocketInfo;
namespace engine {
class Animation;
class AnimationClip;
class GameObject;
class Renderer;
}  // namespace engine

#define G_RES_LOAD_STATE_VALUES(X) \
  X(None, 0) \
  X(AsyncRequest, 1) \
  X(LoadComplete, 2) \
  X(ApplyComplete, 3) \
  X(FreeItemReq, 4) \
  X(FreeItem, 5) \
  X(LoadFail, 6) \
  X(Max, 7)
G_ENUM(ResLoadState, int32_t, G_RES_LOAD_STATE_VALUES)

// The kinds of stored visual request, in the order they are replayed.
#define G_RES_STATE_VALUES(X) \
  X(None, 0) \
  X(Outline, 1) \
  X(Shadow, 2) \
  X(Visible, 3) \
  X(AnimInfo, 4) \
  X(AnimPause, 5) \
  X(PlaneHeigh, 6) \
  X(Burn, 7) \
  X(Ghost, 8) \
  X(Pos, 9) \
  X(AnimAlwaysCullMode, 10) \
  X(EnableAuraShader, 11) \
  X(DisableAuraShader, 12) \
  X(LobbyCharacter, 13) \
  X(Max, 14)
G_ENUM(ResState, int32_t, G_RES_STATE_VALUES)

class GObjectResProxy {
 public:
  // The ghost speed of a replayed ghost request.
  static constexpr float kReplayGhostSpeed = 1000.0f;

  GObjectResProxy();
  ~GObjectResProxy();
  GObjectResProxy(const GObjectResProxy&) = delete;
  GObjectResProxy& operator=(const GObjectResProxy&) = delete;

  // Load cycle.
  bool Create(GObject* owner);
  void Destroy() { FreeItem(); }
  bool IsSafe() const;
  bool AllocItem();
  void FreeItem();
  void OnAllocItem() { AllocItem(); }
  void OnFreeItem() { FreeItem(); }
  void AsyncLoadComplete(const std::string& resPath, engine::GameObject* instance, const std::any& customData);
  void ChangeResLoadState(ResLoadState newState);
  void OnCreateResource();
  void PreCreate();
  void Update();
  void Reset();
  bool IsEqual(const GObjectResProxy* target) const { return target == this; }

  // Stored visual requests.
  void SetVisible(bool isVisible);
  void EnableOutline(const engine::Color& color);
  void DisableOutline();
  void ShowShadow(bool isShow);
  void SetPlaneHeight(float planeHeight);
  void SetAnimationPause(bool isPause);
  bool ChangeAnimation(const GAnimPlayInfo& info);
  void EnableBurnShader();
  void DisableBurnShader();
  void EnableGhost(float ghostLowLimit, float ghostSpeed);
  void DisableGhost(float ghostLowLimit, float ghostSpeed);
  void SetUICharacterPos(const engine::Vector3& pos);
  void CullModeAlwaysOn();
  void CullModeAlwaysOff();
  void AuraShaderEnable(Type_AuraShader auraShader);
  void AuraShaderDisable(Type_AuraShader auraShader);
  void SetLobbyCharacter(bool isEnable);

  // Pass-through operations.
  engine::Animation* GetAnimation() const;
  std::shared_ptr<engine::AnimationClip> GetAnimClip(const GAnimPlayInfo& info) const;
  int GetSignalEventAmount(eEventType type) const;
  void ExitSignal();
  float GetSignalTime() const;
  void StartDamage(const engine::Vector3& attackPos);
  engine::Vector3 GetClosestPoint(const engine::Vector3& attackPos) const;
  bool IsShowShadow() const;
  void ModifyShadowSetting(bool isRealTimeShadow);
  void OnModeChange();
  void PreLoadAnimation(const std::string& animName);
  void OnAttachItem(const std::vector<engine::Renderer*>& renderers);
  void OnDetachItem(const std::vector<engine::Renderer*>& renderers);
  engine::GameObject* GetGameObj() const;
  engine::GameObject* GetSocketObj(Type_Socket typeSocket) const;
  engine::Vector3 GetSocketWorldPos(Type_Socket typeSocket) const;
  const GSocketInfo* GetSocketInfo(Type_Socket typeSocket) const;

  // Inspection.
  GObject* GetOwner() const { return m_Owner; }
  GObjectRes* GetRes() const { return m_Res.Get(); }
  ResLoadState GetLoadState() const { return m_LoadState; }
  bool HasBackupState(ResState state) const { return m_ResStateBackup.count(state) != 0; }
  const std::any* GetBackupState(ResState state) const;
  // Takes a model made at once (also one a tool or a test holds already):
  // LoadComplete, or false when there is none.
  bool TakeSyncModel(GObjectRes* model);

 private:
  void AddBackupState(ResState state, std::any newInfo);
  void RemoveBackupState(ResState state) { m_ResStateBackup.erase(state); }
  void ApplyBackupState();
  void ApplyAnimInfo(const GAnimPlayInfo& info);
  std::string OwnerName() const;

  GObject* m_Owner = nullptr;
  engine::Ref<GObjectRes> m_Res;
  ResLoadState m_LoadState = ResLoadState::None;
  std::map<ResState, std::any> m_ResStateBackup;
};
