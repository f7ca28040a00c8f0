/*
 * Holds one pending move-to: a new one replaces it, and an arrival report uses it up.
 */
#include "world/avatar/GArrivalCtrl.h"

void GArrivalCtrl::SetArrived(const engine::Vector3& destination, OnArrivalCallback callback) {
  // An empty callback leaves the pending move-to in place.
  if (!callback) return;
  m_Destination = destination;
  m_Callback = std::move(callback);
}

void GArrivalCtrl::OnArrived(const engine::Vector3& pos) {
  // Forgotten first: the callback may start the next move-to.
  OnArrivalCallback callback = std::move(m_Callback);
  m_Callback = nullptr;
  // Stopping exactly 6 units away still counts; at 6.1 the callback is dropped without running.
  if (callback && engine::Vector3::Distance(m_Destination, pos) <= 6.0f) callback();
}
