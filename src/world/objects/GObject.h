#pragma once
// The component every object of the game world carries: players, monsters,
// NPCs, minions, field portals and the 3D models windows show. It binds one
// server object (its 64-bit id and its data model) to one scene object and
// owns the object's companions:
//   GMoveCtrl        movement: position, yaw and the move states;
//   GShadowCtrl      shows the model's shadow near the avatar;
//   GObjectResProxy  the visual model, its loading and the stored requests;
//   change handlers  one per model property name, for the server's bags.
// The companions are made with the object and live as long as it; Create binds
// them. The companions that later classes add (spell, aura and animation
// controllers, crowd control, the head-up element) are their members, not
// this class's.
//
// Every virtual operation answers neutrally here (nothing, false, none, zero);
// subclasses override what concerns them, and type tests are virtual
// predicates. A pooled object goes through, in this order: Create(model) once
// when its pool makes it; OnAllocItem when taken (activates it, starts its
// model); ChangeObjectData(model) when registered (id, place, heading);
// Spawn; property bags (NotifyChangeProperty) and UpdateData while alive;
// Despawn; OnFreeItem when given back (stops the shake, returns the model,
// deactivates); Destroy with its pool. The data model is shared with the code
// that made it; the handlers are never cleared, so they survive reuse.
// Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/PropertyChangeEventHandler.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "masterdata/types/Type_AvatarEquipPosition.h"
#include "masterdata/types/Type_Job.h"
#include "masterdata/types/Type_Socket.h"
#include "net/protocol/GObjectData.h"
#include "net/protocol/GPropertyNotifier.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/CombatMessages.h"
#include "presentation/signals/eEventType.h"
#include "world/animation/GAnimPlayInfo.h"
#include "world/movement/GMoveInfo.h"

class GAvatarItemInfo;
class GMoveCtrl;
class GObjectResProxy;
class GSEvent_Base;
class GShadowCtrl;
class GSocketInfo;
namespace engine {
class Animation;
class AnimationClip;
class Tween;
}  // namespace engine

class GObject : public engine::Behaviour {
 public:
  GObject();
  ~GObject() override;

  // --- virtual operations, in slot order ---
  // Steps the movement, then the shadow controller, then applies a freshly
  // loaded model.
  void Update() override;
  void LateUpdate() override {}
  void FixedUpdate() override {}
  virtual std::string GetDevName() const;
  virtual std::string GetName() const;
  virtual void SetVisible(bool isVisible);
  virtual engine::Vector3 GetPos() const;
  virtual void SetPos(const engine::Vector3& pos);
  virtual float GetRotate() const;
  virtual void SetRotate(float rotateY);
  virtual float GetScale() const { return 1.0f; }
  virtual bool Create(const std::shared_ptr<GObjectData>& objectData);
  virtual void ChangeObjectData(const std::shared_ptr<GObjectData>& objectData);
  virtual void OnChangeLanguage() {}
  virtual void Destroy();
  virtual bool IsEqual(const GObject* target) const { return target == this; }
  virtual void Spawn() { OnSpawn(); }
  virtual void OnSpawn();
  virtual void Despawn() { OnDespawn(); }
  virtual void OnDespawn() {}
  virtual void OnAllocItem();
  virtual void OnFreeItem();
  virtual Type_Job GetJob() const { return Type_Job::None; }
  virtual void UpdateData(const std::shared_ptr<GObjectData>& objectData);
  virtual void OnUpdateData() {}
  virtual bool IsEnemy(const GObject* targetObj) const;
  virtual bool IsUnit() const { return false; }
  virtual bool IsCharacter() const { return false; }
  virtual bool IsPlayer() const { return false; }
  virtual bool IsMonster() const { return false; }
  virtual bool IsNpc() const { return false; }
  virtual bool IsSimplePlayer() const { return false; }
  virtual bool IsUI3dCharacter() const { return false; }
  virtual bool IsUI3dPlayer() const { return false; }
  virtual bool IsFieldMovePlayer() const { return false; }
  virtual bool IsAvatar() const { return false; }
  virtual bool IsOtherPlayer() const { return false; }
  virtual bool IsMinion() const { return false; }
  virtual bool IsLobbyPlayer() const { return false; }
  virtual bool IsAlive() const { return true; }
  virtual void PreLoad() {}
  virtual void OnChangeAvatarItem(Type_AvatarEquipPosition /*equipSlot*/, const std::shared_ptr<GAvatarItemInfo>& /*item*/) {}
  virtual bool IsMove() const;
  virtual void KnockBack(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed);
  virtual void KnockDown(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed);
  virtual void FallDown(float /*downTime*/) {}
  virtual void Pull(const engine::Vector3& startPos, const engine::Vector3& targetPos, float moveSpeed);
  virtual void JoyMoveStart() {}
  virtual void JoystickMove(const engine::Vector2& /*move*/) {}
  virtual void CheckJoystickMove(const engine::Vector2& /*move*/) {}
  virtual void JoyMoveEnd() {}
  virtual void EditorJoyMoveStart() {}
  virtual void EditorJoystickMove(const engine::Vector2& /*move*/) {}
  // The server's stick move of another player.
  virtual void JoystickMove(const engine::Vector3& /*pos*/, const engine::Vector2& /*move*/) {}
  virtual void MoveNode(const engine::Vector3& targetPos);
  virtual void MoveNode(const engine::Vector3& targetPos, GMoveInfo::OnEndCallback callback);
  virtual void MoveWait(const engine::Vector3& /*targetPos*/) {}
  virtual void StopNode() {}
  virtual void OnMoveStart(const engine::Vector3& /*pos*/, MoveFlags /*moveFlag*/) {}
  virtual void OnMoveUpdate() {}
  virtual void OnMoveDir(const engine::Vector3& /*pos*/) {}
  virtual void OnMoveStop(const engine::Vector3& /*pos*/) {}
  virtual void Move(const engine::Vector3& currentPos, const engine::Vector3& targetPos);
  virtual void MoveStrafe(const engine::Vector3& currentPos, const engine::Vector3& targetPos, MoveFlags flags,
                          float speed);
  virtual void MoveStop(const engine::Vector3& pos, bool bForce);
  virtual bool CanMove() const { return true; }
  virtual float GetDefaultMoveSpeed() const;
  virtual void ChangeMoveSpeed(float moveSpeed);
  virtual void LookAtTarget(const GObject* targetObj);
  virtual void LookAtTarget(const engine::Vector3& destPos);
  virtual void SetAnimationPause(bool isPause);
  virtual bool ChangeAnimation(const GAnimPlayInfo& info);
  virtual void OnCreateResource() {}
  virtual void OnSignalEvent(eEventType type, const GSEvent_Base* data);
  virtual engine::Vector3 GetActiveSpellScale() const { return engine::Vector3::one(); }
  virtual bool CanAnimationPause() const { return true; }
  virtual bool IsAnimationFullLoad() const { return m_AnimFullLoad; }

  // --- plain operations ---
  engine::GameObject* GetGameObj() const { return gameObject(); }
  void SetActive(bool isActive);
  void SetGameObjectName(const std::string& name);
  void SetScale(float scale);
  const ObjectGuid& GetObjectGuid() const { return m_ObjectGuid; }
  // 0 without a data model (see IsSafeObjectData).
  uint64_t GetObjectID() const { return m_ObjectData ? m_ObjectData->ObjectId : 0; }
  ObjectTypeId GetObjectType() const { return m_ObjectGuid.ObjectType(); }
  int32_t GetTableIndex() const { return static_cast<int32_t>(m_ObjectGuid.Entry()); }
  bool IsSafeObjectData() const { return m_ObjectData != nullptr; }
  bool IsSafeRes() const;
  GObjectResProxy* GetObjectRes() const { return m_ObjectRes.get(); }
  GMoveCtrl* GetMoveCtrl() const { return m_MoveCtrl.get(); }
  GShadowCtrl* GetShadowCtrl() const { return m_ShadowCtrl.get(); }
  engine::Quaternion GetRotateQuat() const;
  engine::Vector3 GetForward() const;
  float GetServerYaw() const;
  engine::Vector3 GetServerDest() const;
  engine::GameObject* GetSocketObj(Type_Socket typeSocket) const;
  engine::Vector3 GetSocketWorldPos(Type_Socket typeSocket) const;
  const GSocketInfo* GetSocketInfo(Type_Socket typeSocket) const;
  void EnableOutline(const engine::Color& color);
  void DisableOutline();
  void UpdateShadowPlaneHeight(float planeHeight);
  engine::Animation* GetAnimation() const;
  std::shared_ptr<engine::AnimationClip> CallAniClip(const GAnimPlayInfo& info) const;
  void SetAnimFullLoad(bool isFull) { m_AnimFullLoad = isFull; }
  void MoveDirection(const engine::Vector3& startPos, const engine::Vector3& destPos, const engine::Quaternion& rotate,
                     float moveSpeed);
  // Replaces a running shake (stopped where it is) by a new position shake.
  void Shake(float duration, const engine::Vector3& strength, int vibrato, float randomness);
  bool IsShaking() const;

  // The model as a T (T being the model class or one of its bases), or null.
  template <class T>
  std::shared_ptr<T> GetData() const {
    return std::dynamic_pointer_cast<T>(m_ObjectData);
  }
  const std::shared_ptr<GObjectData>& GetObjectData() const { return m_ObjectData; }

  // Registers a change handler for a property of the model class T (T's own or
  // inherited); a name that T lacks warns and registers nothing, a second
  // handler for a name is dropped silently.
  template <class T>
  void AddPropertyChangeEvent(std::string_view property, PropertyChangeEventHandler eventHandler) {
    AddPropertyChangeEvent(protojson::RecordTypeOf<T>(), property, std::move(eventHandler));
  }
  void AddPropertyChangeEvent(const protojson::RecordType& modelType, std::string_view property,
                              PropertyChangeEventHandler eventHandler);
  bool HasPropertyChangeEvent(std::string_view property) const { return m_PropertyHandlers.HasHandler(property); }
  // Applies a server property bag to the model (see GPropertyNotifier): each
  // write is logged on the game-design channel, a value that cannot be
  // converted is skipped with a warning; answers the number skipped.
  size_t NotifyChangeProperty(const GPropertyBag& values);

 protected:
  std::unique_ptr<GMoveCtrl> m_MoveCtrl;
  std::unique_ptr<GShadowCtrl> m_ShadowCtrl;
  std::shared_ptr<GObjectData> m_ObjectData;
  ObjectGuid m_ObjectGuid;
  std::unique_ptr<GObjectResProxy> m_ObjectRes;
  std::shared_ptr<engine::Tween> m_TweenerShake;
  GPropertyNotifier m_PropertyHandlers;
  bool m_AnimFullLoad = false;

 private:
  void KillShake();
};
