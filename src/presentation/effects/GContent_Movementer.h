#pragma once
// A small flight of several pieces (a loot soul, frost daggers): the kinds,
// made by combat, launch their pieces as projectiles and count them home; the
// completion callback runs when the last one arrives.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

// The kinds of flights.
enum class CFx : int32_t {
  None = 0,
  Looting = 1,
  FrostBlade = 2,
};

class GContent_Movementer {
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
  // One piece has arrived (its projectile and data, opaque here): the
  // callback runs when it was the last one, or beyond.
  virtual void CompleteFunc(void* proj, const void* data);
  int32_t GetRemainCnt() const { return m_RemainCnt; }
};
