#pragma once
// A move request handed to the movement controller's state change: the state
// copies what it needs and keeps no reference to the record. Each constructor
// sets only what it takes; the rest stays zero or empty.

#include <functional>

#include "engine/Math.h"
#include "net/protocol/records/CombatMessages.h"

class GMoveInfo {
 public:
  using OnEndCallback = std::function<void(bool isArrived)>;

  GMoveInfo() = default;
  // MoveDirection.
  GMoveInfo(const engine::Vector3& current, const engine::Vector3& destination, const engine::Quaternion& rotation,
            float speed, OnEndCallback callback)
      : Destination(destination), CurrentLocation(current), Rotation(rotation), DirectionSpeed(speed),
        Callback(std::move(callback)) {}
  // MoveStrafe.
  GMoveInfo(const engine::Vector3& current, const engine::Vector3& destination, ::MoveFlags flags, float speed,
            OnEndCallback callback)
      : Destination(destination), CurrentLocation(current), DirectionSpeed(speed), MoveFlags(flags),
        Callback(std::move(callback)) {}
  // Move.
  GMoveInfo(const engine::Vector3& current, const engine::Vector3& destination, OnEndCallback callback)
      : Destination(destination), CurrentLocation(current), Callback(std::move(callback)) {}
  // OtherMoveJoystick.
  GMoveInfo(const engine::Vector3& current, const engine::Vector2& direction, OnEndCallback callback)
      : CurrentLocation(current), MoveDirection(direction), Callback(std::move(callback)) {}
  // Stop, ForceStop, MoveNode, MoveWait.
  GMoveInfo(const engine::Vector3& destination, OnEndCallback callback)
      : Destination(destination), Callback(std::move(callback)) {}
  explicit GMoveInfo(float yaw) : Yaw(yaw) {}

  engine::Vector3 Destination;
  engine::Vector3 CurrentLocation;
  engine::Vector2 MoveDirection;
  engine::Quaternion Rotation = engine::Quaternion::identity();
  float DirectionSpeed = 0;
  ::MoveFlags MoveFlags{};
  OnEndCallback Callback;
  float Yaw = 0;
};
