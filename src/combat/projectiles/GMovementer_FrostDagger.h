#pragma once
// The frost-blade daggers of a magician: up to four hover around their owner,
// one per slot (0 to 3, the sockets FrostBlade01 to 04), as many as the aura's
// stack count (Update); each aura fire shoots a dagger-shaped missile from
// the oldest dagger's place at a point (Shot).
//
// Contract: daggers leave in the order they came, and a new one takes the
// lowest free slot. The mover holds its daggers until it removes them; one
// that has gone meanwhile (removed with every projectile at a mode's end, or
// one whose set-up failed) is no longer touched: its removal is skipped and a
// shot from it fires nothing. Made by GContentsEffectMgr for CFx::FrostBlade;
// held by shared pointer. Main thread only.

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "combat/projectiles/GMovementData.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/effects/GContent_Movementer.h"

class GProjectile_FrostDagger;

class GMovementer_FrostDagger : public GContent_Movementer {
 public:
  using OnCompletedFunc = GMovementData::OnCompletedFunc;

  // A hovering dagger, and the use of it the mover started.
  struct Dagger {
    GProjectile_FrostDagger* projectile = nullptr;
    uint32_t serial = 0;
  };

  // Without an owner: a warning and false, and no slot is free later.
  bool Begin(const std::string& path, float prewaitTime, const engine::Vector3& startPos,
             engine::GameObject* targetObj, const engine::Vector3& scale, engine::GameObject* owner,
             const engine::Vector4& customData, std::function<void()> onComplete) override;
  // As many hovering daggers as `count` (below 0 as 0).
  void Update(int32_t count);
  // A missile from the oldest dagger to the point; `complete` and `data` are
  // not attached to it. Always true.
  bool Shot(const engine::Vector3& targetPoint, float speed, OnCompletedFunc complete, std::any data);
  // The oldest dagger itself, sent at the object (no part of the client asks for it).
  bool Shot(engine::GameObject* targetObject, float speed, OnCompletedFunc complete, std::any data);
  bool Shot() override { return true; }
  // Every hovering dagger removed; the slots keep their marks.
  void Clear();

  static engine::Quaternion CalculateRot(float basic, float& result);

  std::deque<Dagger> m_Data;
  std::deque<int32_t> m_Index;
  std::string m_Path;
  engine::Vector3 m_Scale = engine::Vector3::one();
  float m_PrewaitTime = 0;
  engine::Ref<engine::GameObject> m_Owner;
  std::map<int32_t, bool> m_Indexer;
  engine::Ref<engine::GameObject> TargetObj;

 private:
  bool IsHere(const Dagger& dagger) const;
  void RemoveDagger(const Dagger& dagger);
};
