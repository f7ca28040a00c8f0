#pragma once
// The arrival watcher of the local avatar: the destination and callback of a
// pending move-to. When the avatar stops, a stop within 6 units of the
// destination runs the callback; any stop forgets it.

#include <functional>

#include "engine/Math.h"

class GUnit;

class GArrivalCtrl {
 public:
  using OnArrivalCallback = std::function<void()>;

  void Init(GUnit* /*owner*/) {}
  // Stores the pair (replacing an earlier one) when a callback is given.
  void SetArrived(const engine::Vector3& destination, OnArrivalCallback callback);
  void OnArrived(const engine::Vector3& pos);
  void ResetArrived() { m_Callback = nullptr; }

  bool HasCallback() const { return static_cast<bool>(m_Callback); }
  const engine::Vector3& GetDestination() const { return m_Destination; }

 private:
  engine::Vector3 m_Destination;
  OnArrivalCallback m_Callback;
};
