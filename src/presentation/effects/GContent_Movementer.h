#pragma once
// A small flight of several pieces (a loot soul, frost daggers): the kinds,
// combat's GMovementer_LootingFx and GMovementer_FrostDagger, launch their
// pieces as projectiles and count them home; the completion callback runs
// when the last one arrives. Movementers are held by shared pointers (the
// pieces' callbacks reach their movementer through a weak one).

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"

class GProjectile;
namespace engine {
class GameObject;
}

// The kinds of flights.
enum class CFx : int32_t {
  None = 0,
  Looting = 1,
  FrostBlade = 2,
};

class GContent_Movementer : public std::enable_shared_from_this<GContent_Movementer> {
 public:
  virtual ~GContent_Movementer() = default;

  int32_t TotalCnt = 2;  // pieces of a flight unless a kind says otherwise
  int32_t m_RemainCnt = 0;
  std::function<void()> m_OnCompleted;
  engine::Vector4 CustomData;

  // Launches a flight of the pieces at `path`; false in the base class.
  virtual bool Begin(const std::string& path, float prewaitTime, const engine::Vector3& startPos,
                     engine::GameObject* targetObj, const engine::Vector3& scale, engine::GameObject* owner,
                     const engine::Vector4& customdata, std::function<void()> oncomplete);
  virtual bool Shot() { return false; }
  virtual void Preload(const std::string& /*resPath*/) {}
  // One piece has arrived (its projectile and the flight's custom data): the
  // callback runs when it was the last one, or beyond.
  virtual void CompleteFunc(GProjectile* proj, const std::any& data);
  int32_t GetRemainCnt() const { return m_RemainCnt; }

 protected:
  // CompleteFunc of this movementer as a piece's arrival callback; nothing
  // once the movementer is gone.
  std::function<void(GProjectile*, const std::any&)> CompleteCallback();
};
