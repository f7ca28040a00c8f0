/*
 * Whichever half of a rush arrives second completes the pair. Add stores the message and, if a
 * signal is already waiting, replays it through ActiveRush, which takes the oldest message and
 * moves the unit. A pair is consumed as soon as it forms, so between calls at most one of the two
 * queues holds entries.
 */
#include "combat/spells/GSpellRushCtrl.h"

#include "combat/spells/GSpellStateCtrl.h"
#include "core/GLog.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GUnit.h"

void GSpellRushCtrl::Clear() {
  m_Infos.clear();
  m_RemindRush.clear();
}

void GSpellRushCtrl::Add(const NDRush& info) {
  m_Infos.push_back(info);
  if (m_RemindRush.empty()) return;
  // The signal leaves its queue before the replay. ActiveRush then finds the message stored above
  // and does not queue the signal again.
  GSEvent_Rush signal = m_RemindRush.front();
  m_RemindRush.pop_front();
  ActiveRush(signal);
}

std::optional<NDRush> GSpellRushCtrl::GetInfo() {
  if (m_Infos.empty()) return std::nullopt;
  NDRush info = m_Infos.front();
  m_Infos.pop_front();
  return info;
}

void GSpellRushCtrl::ActiveRush(const GSEvent_Rush& eventRush) {
  std::optional<NDRush> info = GetInfo();
  if (!info) {
    m_RemindRush.push_back(eventRush);
    return;
  }
  GUnit* unit = m_SpellCtrl ? m_SpellCtrl->GetUnit() : nullptr;
  // Both halves are already taken here, so without a unit the rush is dropped, not retried.
  if (!unit) return;
  const auto start = static_cast<engine::Vector3>(info->CurrPos);
  const auto dest = static_cast<engine::Vector3>(info->DestPos);
  const engine::Quaternion facing = eventRush.UseCurRotation ? unit->GetRotateQuat()
                                                             : engine::Quaternion::LookRotation(dest - start);
  unit->MoveDirection(start, dest, facing, info->MoveSpeed);
}

void GSpellRushCtrl::GlobalRush(const NDRush& rush) {
  GObjectMgr* objects = GObjectMgr::Get();
  GUnit* unit = objects ? objects->Find<GUnit>(rush.ObjectId) : nullptr;
  if (!unit) {
    GLog::LogWarning("GlobalRush Target not find. ID[{0}]", rush.ObjectId);
    return;
  }
  unit->MoveDirection(static_cast<engine::Vector3>(rush.CurrPos), static_cast<engine::Vector3>(rush.DestPos),
                      unit->GetRotateQuat(), rush.MoveSpeed);
}
